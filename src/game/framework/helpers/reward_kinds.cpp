/*
 * Translates between reward, lootbox, rarity and currency kinds with plain switches, whose default
 * decides what becomes of an unlisted kind. Only the lootbox kind in a reward's data is parsed
 * from text, and that reader reports failure instead of falling back. The functions keep no state
 * and do not call one another, so a shop lot has to be simplified first to get the title or
 * currency of what it grants.
 */
#include "game/framework/helpers/reward_kinds.h"

#include "engine/text/case_mapping.h"
#include "game/framework/localization/localize.h"
#include "game/framework/rewards/reward_config.h"

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>

#include <charconv>

namespace veloria {

RewardType SimplifyRewardType(RewardType type) {
    switch (type) {
        case RewardType::ShopSoftLot:
            return RewardType::Soft;
        case RewardType::ShopHardLot:
            return RewardType::Hard;
        case RewardType::ShopAdTicketsLot:
            return RewardType::AdTickets;
        default:
            return type;
    }
}

std::string LocalizeAsTitle(RewardType type) {
    switch (type) {
        case RewardType::InfluencerCard:
            return Localize("INFLUENCER_CARD_TITLE");
        case RewardType::Soft:
            return Localize("COINS");
        case RewardType::Hard:
            return Localize("GEMS");
        case RewardType::Skin:
            return Localize("SKIN");
        case RewardType::AdTickets:
            return Localize("OFFER_NOADS_TICKET_TITLE");
        default:
            // Other kinds use their own name in capitals as the key, so renaming one changes the
            // text it looks up. The fixed "en" keeps the key independent of the player's language.
            return Localize(engine::UpperCase(RewardTypeName(type), "en"));
    }
}

CurrencyType ToCurrencyType(LootBoxType type) {
    switch (type) {
        case LootBoxType::Rare:
            return CurrencyType::LootBox_Rare;
        case LootBoxType::Epic:
            return CurrencyType::LootBox_Epic;
        // Every kind but Rare and Epic counts as a regular box here, PinkBox and AzureCase
        // included.
        default:
            return CurrencyType::LootBox_Regular;
    }
}

CurrencyType ToCurrencyType(Rarity rarity) {
    switch (rarity) {
        case Rarity::Rare:
            return CurrencyType::LootBox_Rare;
        case Rarity::Epic:
            return CurrencyType::LootBox_Epic;
        default:
            return CurrencyType::LootBox_Regular;
    }
}

CurrencyType ToCurrencyType(RewardType type) {
    switch (type) {
        case RewardType::Soft:
            return CurrencyType::Soft;
        case RewardType::Hard:
            return CurrencyType::Hard;
        case RewardType::Experience:
            return CurrencyType::Exp;
        case RewardType::AdTickets:
            return CurrencyType::AdTickets;
        // Kinds without a case, such as Skin or ShopSoftLot, come out as a regular box.
        default:
            return CurrencyType::LootBox_Regular;
    }
}

LootBoxType GetReplacementType(LootBoxType type, bool isCollectingEnabled) {
    if (isCollectingEnabled) return type;
    switch (type) {
        case LootBoxType::Regular:
        case LootBoxType::Rare:
            return LootBoxType::PinkBox;
        case LootBoxType::Epic:
            return LootBoxType::AzureCase;
        // PinkBox and AzureCase pass unchanged, so replacing a type twice gives the same result as
        // once.
        default:
            return type;
    }
}

bool TryGetLootBoxTypeFromData(const RewardConfig& reward, LootBoxType& type) {
    const std::string& data = reward.Data();
    if (data.empty()) return false;
    if (boost::describe::enum_from_string(data.c_str(), type)) return true;
    std::underlying_type_t<LootBoxType> number = 0;
    const auto [end, error] = std::from_chars(data.data(), data.data() + data.size(), number);
    // The number has to fill the whole text: "2" is read, while "2x" or " 2" fails, as does one
    // too large for the enum's underlying type. `type` is assigned only after this check.
    if (error != std::errc() || end != data.data() + data.size()) return false;
    type = static_cast<LootBoxType>(number);
    return true;
}

}  // namespace veloria
