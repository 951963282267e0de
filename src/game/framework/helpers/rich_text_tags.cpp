/*
 * Builds markup for coloured text and inline sprites. Texts go in exactly as given, without
 * escaping, so tags already in them stay tags and calls can be nested.
 */
#include "game/framework/helpers/rich_text_tags.h"

#include "game/framework/helpers/saturating.h"
#include "game/framework/rewards/reward_type.h"

#include <fmt/format.h>

#include <algorithm>

namespace veloria {
namespace {

int ChannelByte(float channel) { return RoundToInt<int>(std::clamp(channel, 0.0f, 1.0f) * 255.0); }

}  // namespace

std::string AddColorTag(std::string_view text, const engine::Color& color) {
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", ChannelByte(color.r),
                       ChannelByte(color.g), ChannelByte(color.b), ChannelByte(color.a), text);
}

std::string AddColorTag(std::string_view text, std::string_view hex) {
    return fmt::format("<color=#{}>{}</color>", hex, text);
}

std::string PriceText(std::string_view price, bool affordable) {
    // An affordable price gets no tag, so it takes its colour from the surrounding text.
    return affordable ? std::string(price) : AddColorTag(price, "F5475C");
}

std::string AddIcon(std::string_view text, int iconIndex) {
    return fmt::format("<size=90%><sprite={}></size> {}", iconIndex, text);
}

std::string ToCurrencyIcon(CurrencyType currency) {
    constexpr int kCoins = 1, kGems = 0, kStar = 9, kTicket = 13, kEventTicket = 17;
    int sprite = kStar;
    switch (currency) {
        case CurrencyType::Soft:
            sprite = kCoins;
            break;
        case CurrencyType::Hard:
            sprite = kGems;
            break;
        case CurrencyType::AdTickets:
        // LootBoxes shares the ticket sprite; single box currencies such as LootBox_Rare have no
        // case and keep the star.
        case CurrencyType::LootBoxes:
            sprite = kTicket;
            break;
        case CurrencyType::EventTickets:
            sprite = kEventTicket;
            break;
        default:
            break;
    }
    return fmt::format("<sprite={}>", sprite);
}

}  // namespace veloria
