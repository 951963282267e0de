/*
 * Fills a reward card either from a reward or from one line of a lootbox's contents, and hands out
 * and orders the cards of a row. Markup comes first: it brings the sprite lookup, the art for each
 * lootbox line type and the row's priority order. Each UpdateView then records the reward type it
 * shows, and SortSlots ranks the cards by that record, so a row has to be filled before it is
 * sorted. Cards are pooled and filled again and again, which is why an update also resets what the
 * previous one may have changed.
 */
#include "game/monetisation/offers/offer_reward_slot.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/data/template_instantiator.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/boosts/i_lootbox_service.h"
#include "game/boosts/lootboxes/lootbox_config.h"
#include "game/framework/helpers/reward_kinds.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/helpers/text_helpers.h"
#include "game/framework/localization/localize.h"
#include "game/hud/markup_lookups.h"
#include "game/monetisation/offers/offer_view_texts.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/skin_type.h"
#include "game/salon/equipment/skins_controller.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/design/gd_math_helper.h"

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace veloria {

VELORIA_COMPONENT(GenericOfferRewardSlot);
VELORIA_COMPONENT(GenericOfferRewardSlotsPool);

namespace {

void SetShown(engine::Component* part, bool shown) {
    if (part) part->SetEnabled(shown);
}

template <class E>
bool ReadEnum(std::string_view name, E& value) {
    return boost::describe::enum_from_string(std::string(name).c_str(), value);
}

}  // namespace

void GenericOfferRewardSlot::Inject(ISalonContainer& salon, ILootboxService& lootboxes) {
    _salonContainer = &salon;
    _lootboxService = &lootboxes;
}

bool GenericOfferRewardSlot::SetAttribute(std::string_view key, std::string_view value,
                                          engine::BuildContext& context, std::string& error) {
    // Rewards name their pictures at run time, so the card keeps the scene's sprite lookup.
    _sprites = context.lookup.sprite;
    // False with `error` untouched means the key is not one of the card's own; false with `error`
    // filled means a bad value.
    if (key != "lineArts") return false;
    // "Type,sheet:sprite,#colour; ...": the picture (and text colour) of each lootbox line type.
    for (std::string_view entry : SplitFields(value, ';')) {
        if (entry.empty()) continue;
        const auto parts = SplitFields(entry, ',');
        ShopArtConfig config;
        // The field count is tested first, so parts[0] and parts[1] exist when they are read.
        // ReadEnum writes the type straight into the config. Entries before a bad one stay in the
        // list.
        if (parts.size() < 2 || !ReadEnum(parts[0], config.Type)) {
            error = "a line art is \"Type,sheet:sprite[,#colour]\", not \"" + std::string(entry) + "\"";
            return false;
        }
        config.AdditionalArt = FindSprite(context, parts[1], error);
        if (!config.AdditionalArt) return false;
        // The colour is optional: "Skin,shop:A" keeps the default white, "Skin,shop:A,#ff0000"
        // gives red text.
        if (parts.size() > 2) config.AlternativeTextColor = engine::Color::FromHex(parts[2]);
        _artConfigsForShop.push_back(config);
    }
    return true;
}

// Remembers the amount label's colour before any update recolours it. All three labels are later
// set back to this one colour; without an amount label it stays white.
void GenericOfferRewardSlot::OnCreate() {
    if (_text) _nativeTextColor = _text->GetColor();
}

const engine::SpriteFrame* GenericOfferRewardSlot::Sprite(const std::string& name) const {
    return _sprites && !name.empty() ? _sprites(name) : nullptr;
}

// Scales both sides by one factor, so the proportions stay. 200x100 is clamped to 85, factor
// 0.425, and becomes 85x42.5; 20x10 is raised to 40x20; 60x30 is in range and stays. A sprite
// without a size gets the full 85x85 square, which also keeps the division below from meeting
// zero.
engine::Vec2 GenericOfferRewardSlot::FitIcon(engine::Vec2 native) {
    if (native.x <= 0 || native.y <= 0) return {kLongestIconSide, kLongestIconSide};
    const float longer = std::max(native.x, native.y);
    const float fitted = std::clamp(longer, kShortestIconSide, kLongestIconSide);
    const float factor = fitted / longer;
    return {native.x * factor, native.y * factor};
}

// The first positive source wins: the given count, then the whole number, then the fraction. For
// the two soft currency types the reward's own data is not the amount, so without a count the
// value worked out by the caller replaces it: a SoftForTimePeriod reward with 30 in its data shows
// `minutesIncome`, not 30.
std::string GenericOfferRewardSlot::AmountText(const RewardConfig& reward, std::int64_t rewardsCount,
                                               std::int64_t minutesIncome, std::int64_t buyablePrice) {
    std::string amount;
    if (rewardsCount > 0) {
        amount = GetShortNumber(rewardsCount, 1000);
    } else if (reward.NumData() > 0) {
        amount = GetShortNumber(reward.NumData(), 10000);
    } else if (reward.DoubleData() > 0) {
        // A stream drops trailing zeros, so 1.5 reads "1.5" and 2.0 reads "2".
        std::ostringstream text;
        text << reward.DoubleData();
        amount = text.str();
    }
    if (rewardsCount <= 0 && reward.GetRewardType() == RewardType::SoftForTimePeriod)
        amount = GetShortNumber(minutesIncome, 1000);
    if (rewardsCount <= 0 && reward.GetRewardType() == RewardType::SoftForBuyablePrice)
        amount = GetShortNumber(buyablePrice, 1000);
    return amount.empty() ? std::string() : "x" + amount;
}

// A skin is looked up in the salon's equipment first. When the equipment, its Pomella look or that
// look's preview picture is not found, the search falls through to the general picture of the
// reward type.
const engine::SpriteFrame* GenericOfferRewardSlot::IconOf(const RewardConfig& reward) const {
    const RewardType type = reward.GetRewardType();
    const bool skin = type == RewardType::Skin ||
                      (type == RewardType::Equipment && SafeContains(reward.AdditionalData(), "pomella"));
    if (skin) {
        // The equipment's own look in gold and pink.
        if (IEquipment* equipment = _salonContainer->GetEquipment(reward.Data())) {
            for (const ISkin* look : equipment->Skins().AllSkins()) {
                if (look && look->Type() == SkinType::Pomella) {
                    if (const engine::SpriteFrame* preview = Sprite(look->Preview())) return preview;
                    break;
                }
            }
        }
    }
    // The simplified type's name in capitals completes the sprite name: with the default sheet,
    // AdTickets would give "shop:REWARD_ADTICKETS" if simplifying leaves it as it is. A value
    // without a described name ends in "REWARD_NONE".
    const std::string name = std::string(boost::describe::enum_to_string(SimplifyRewardType(type), "None"));
    return Sprite(_sheet + ":REWARD_" + UpperCase(name));
}

void GenericOfferRewardSlot::SetIcon(const engine::SpriteFrame* sprite) {
    if (!_icon) return;
    // A null sprite is set as well, so a reused card does not keep the picture of its previous
    // reward; its size is then left alone.
    _icon->SetSprite(sprite);
    if (!sprite) return;
    if (auto* rect = _icon->GetNode().GetComponent<engine::RectTransform>())
        rect->SetSizeDelta(FitIcon(sprite->size));
}

void GenericOfferRewardSlot::SetTextColor(engine::Color color) {
    for (engine::Label* label : {_title, _subtitle, _text}) {
        if (label) label->SetColor(color);
    }
}

// Fills every part even for a locked card, whose parts are merely disabled. Its reward type is
// recorded too, so a place-holder takes part in sorting under the type of the reward passed in.
void GenericOfferRewardSlot::UpdateView(const RewardConfig& reward, std::int64_t rewardsCount,
                                        bool lockedView) {
    _rewardType = reward.GetRewardType();
    SetShown(_icon, !lockedView);
    SetShown(_text, !lockedView);
    SetShown(_title, !lockedView);
    // The subtitle and the alternative colour belong to lootbox lines; a card that showed one
    // before must lose both.
    SetShown(_subtitle, false);
    SetTextColor(_nativeTextColor);
    const engine::SpriteFrame* icon = IconOf(reward);
    if (!icon) engine::log::Error("{}: no reward card picture for {}", GetNode().Name(), reward.ToString());
    SetIcon(icon);
    std::int64_t minutesIncome = 0;
    std::int64_t buyablePrice = 0;
    // Each of these amounts is worked out just for its own type; AmountText ignores the zero
    // passed for the others.
    if (_rewardType == RewardType::SoftForTimePeriod)
        minutesIncome = GDMathHelper::GetSoftForTimePeriod(reward.NumData());
    if (_rewardType == RewardType::SoftForBuyablePrice)
        buyablePrice = _salonContainer->GetPriceOfBuyableInSoft(reward.Data());
    if (_text) _text->SetText(AmountText(reward, rewardsCount, minutesIncome, buyablePrice));
    if (_title) _title->SetText(LocalizeAsTitle(_rewardType));
}

void GenericOfferRewardSlot::UpdateView(const LootBoxReward& line, bool isSmallView) {
    _rewardType = line.RewardType;
    // The first art entry of a type counts; a later duplicate is never reached. The type is
    // recorded before this search, so a card hidden for lack of art still has its rank.
    const auto config = std::ranges::find(_artConfigsForShop, line.RewardType, &ShopArtConfig::Type);
    if (config == _artConfigsForShop.end()) {
        GetNode().SetActive(false);
        return;
    }
    SetShown(_icon, true);
    SetShown(_text, true);
    SetShown(_title, true);
    if (_text) _text->SetText(_lootboxService->GetRewardRangeAsString(line));
    std::string subtitle;
    if (line.RewardType == RewardType::InfluencerCard) subtitle = Localize("INFLUENCER_CARD_SUBTITLE");
    if (line.RewardType == RewardType::AdTickets) subtitle = Localize("OFFER_NOADS_TICKET_TITLE_1");
    // Localized text may hold bytes above 127, and std::tolower needs a value that fits an
    // unsigned char.
    std::ranges::transform(subtitle, subtitle.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (_subtitle) {
        _subtitle->SetText(subtitle);
        _subtitle->SetEnabled(!subtitle.empty());
    }
    if (_title) _title->SetText(LocalizeAsTitle(line.RewardType));
    // Skin lines alone use the alternative text colour; the other types go back to the native one
    // below.
    if (line.RewardType == RewardType::Skin) {
        SetTextColor(config->AlternativeTextColor);
        SetIcon(config->AdditionalArt);
        return;
    }
    SetTextColor(_nativeTextColor);
    // Influencer pictures depend on rarity and view size, so the configured art is not drawn here.
    // The type still needs its art entry, or the card is hidden above.
    if (line.RewardType == RewardType::InfluencerCard) {
        const std::string rarity = std::string(boost::describe::enum_to_string(line.Rarity, "None"));
        SetIcon(Sprite(_sheet + ":INFLUENCER_" + UpperCase(rarity) + (isSmallView ? "_SMALL" : "_BIG")));
        return;
    }
    SetIcon(config->AdditionalArt);
}

bool GenericOfferRewardSlotsPool::SetAttribute(std::string_view key, std::string_view value,
                                               engine::BuildContext&, std::string& error) {
    if (key != "priorityOrder") return false;
    for (std::string_view name : SplitNames(value)) {
        RewardType type = RewardType::None;
        if (!ReadEnum(name, type)) {
            error = "no reward type \"" + std::string(name) + "\"";
            return false;
        }
        // The position in this list is the rank. If a type is listed twice, its first place
        // counts.
        _priorityOrder.push_back(type);
    }
    return true;
}

void GenericOfferRewardSlotsPool::OnCreate() { SetUpWhenFirstUsed(); }

void GenericOfferRewardSlotsPool::SetUpWhenFirstUsed() {
    auto* instantiator = GetRuntime().Find<engine::ITemplateInstantiator>();
    // The maker captures the template's name by value, so changing `_template` after this point
    // does not affect new cards. It yields null when there is no instantiator or the template's
    // root lacks the card component.
    Setup(
        [instantiator, name = _template](engine::Node& parent) -> GenericOfferRewardSlot* {
            engine::Node* node = instantiator ? instantiator->Instantiate(name, parent) : nullptr;
            return node ? node->GetComponent<GenericOfferRewardSlot>() : nullptr;
        },
        &GetNode(), 0);
}

// Switching the node on also undoes the hiding of a lootbox line that had no art.
void GenericOfferRewardSlotsPool::OnGet(GenericOfferRewardSlot& slot) { slot.GetNode().SetActive(true); }

void GenericOfferRewardSlotsPool::OnPool(GenericOfferRewardSlot& slot) { slot.GetNode().SetActive(false); }

// With the order Skin, AdTickets, the cards AdTickets, InfluencerCard, Skin get ranks 1, 2, 0. The
// sorted pairs are (0,2), (1,0), (2,1), so the row becomes Skin, AdTickets, InfluencerCard.
void GenericOfferRewardSlotsPool::SortSlots() {
    if (_priorityOrder.empty()) return;
    std::vector<GenericOfferRewardSlot*> open = OpenList();
    const auto rank = [this](const GenericOfferRewardSlot* slot) {
        const auto at = std::ranges::find(_priorityOrder, slot->GetRewardType());
        // A type that is not listed yields the list's size, one more than the last listed rank.
        return at - _priorityOrder.begin();
    };
    // Ranked with their place as the tie-break, so equal types keep their order.
    std::vector<std::pair<std::ptrdiff_t, std::size_t>> order;
    order.reserve(open.size());
    for (std::size_t i = 0; i < open.size(); ++i) order.emplace_back(rank(open[i]), i);
    std::ranges::sort(order);
    for (std::size_t i = 0; i < order.size(); ++i) open[order[i].second]->GetNode().SetSiblingIndex(i);
}

}  // namespace veloria
