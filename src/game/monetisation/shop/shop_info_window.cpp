/*
 * Fills one detail popup for either a plain shop product or a loot box, and passes its buy press
 * back to the slot that opened it. Each `Open` remembers its slot and clears the other kind, picks
 * the advert or the claim button, lays out the reward cards and ends in `Present`. The cards are
 * existing child nodes that are switched on in turn, with `_shown` counting those in use. One
 * countdown subscription is shared by both kinds of slot and is dropped on every `Open` and
 * `Hide`.
 */
#include "game/monetisation/shop/shop_info_window.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/value_parse.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_resources.h"
#include "game/boosts/lootboxes/lootbox_config.h"
#include "game/boosts/lootboxes/lootbox_service_handler.h"
#include "game/boosts/lootboxes/lootbox_shop_slot.h"
#include "game/framework/helpers/reward_kinds.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/helpers/time_texts.h"
#include "game/framework/localization/localize.h"
#include "game/framework/seams/i_big_event_activity.h"
#include "game/framework/seams/i_notifications_observer.h"
#include "game/framework/seams/i_tutorial_service.h"
#include "game/framework/seams/store_purchases.h"
#include "game/framework/windows/button_action.h"
#include "game/framework/windows/deferred_windows_service_interface.h"
#include "game/hud/ads_button/ads_button.h"
#include "game/hud/markup_lookups.h"
#include "game/monetisation/purchases/granted_receipts.h"
#include "game/monetisation/purchases/i_product_service.h"
#include "game/monetisation/purchases/product_handler.h"
#include "game/monetisation/shop/i_shop_record_part.h"
#include "game/monetisation/shop/shop_slot_horizontal.h"
#include "game/salon/market/shop_parts.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/player/i_bills_data.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>

namespace veloria {

VELORIA_COMPONENT(ShopInfoWindow);

namespace {

using shop_parts::Upper;

}  // namespace

// Has to run before the first `Open`, which uses these services without checking them.
void ShopInfoWindow::Inject(IProductService& products, ILootboxServiceHandler& lootboxes,
                            ISalonContainer& salon) {
    _productService = &products;
    _lootboxServiceHandler = &lootboxes;
    _salonContainer = &salon;
}

// Reads the art for the cards from the layout. An unknown key returns false and leaves `error` as
// it was, while a malformed value returns false with a message.
bool ShopInfoWindow::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                                  std::string& error) {
    if (key == "cardArt") return ReadRewardIcons(value, context, _cardArt, error);
    if (key != "influencerCards") return false;
    for (std::string_view entry : SplitFields(value, ';')) {
        // Empty entries are allowed, so a trailing ';' does no harm.
        if (entry.empty()) continue;
        const auto fields = SplitFields(entry, ',');
        // The size check also guards `fields[1]` below: an entry with one field or three gives no
        // rarity and is rejected before the sprite is looked up.
        const auto rarity = fields.size() == 2 ? engine::ParseValue<Rarity>(fields[0]) : std::nullopt;
        if (!rarity) {
            error = "an influencer card is \"Rarity,sprite\", not \"" + std::string(entry) + "\"";
            return false;
        }
        const engine::SpriteFrame* sprite = FindSprite(context, fields[1], error);
        if (!sprite) return false;
        _influencerArt.emplace_back(*rarity, sprite);
    }
    return true;
}

// Both buttons do the same: close the popup, then buy through whichever slot is set. `Hide` leaves
// the slot pointers alone, so they still name the opener when `OnBuy` is called. At most one of
// the two is set, because each `Open` nulls the other.
void ShopInfoWindow::OnCreate() {
    DeferredWindow::OnCreate();
    if (_claimReward)
        ButtonAction::Set(*_claimReward, [this] {
            Hide();
            if (_currentSlot) _currentSlot->OnBuy();
            if (_currentBoxSlot) _currentBoxSlot->OnBuy();
        });
    if (_buyButtonAds)
        _buyButtonAds->Setup(
            [this] {
                Hide();
                if (_currentSlot) _currentSlot->OnBuy();
                if (_currentBoxSlot) _currentBoxSlot->OnBuy();
            },
            Localize("GAIN"), "ShopInfoWindow", std::string());
}

// Shows a plain product. The slot is kept by address until the next `Open`, so it has to stay
// alive while the popup can still buy through it.
void ShopInfoWindow::Open(ShopSlotHorizontal& slot) {
    _currentSlot = &slot;
    _currentBoxSlot = nullptr;
    const std::string& product = slot.Product();
    if (_title) _title->SetMarkup(Localize(Upper(product) + "_TITLE"));
    const bool free = _productService->IsProductFree(product);
    // A free product gets the advert button only while its slot's own advert button is active;
    // otherwise the claim button shows the slot's text. Exactly one of the two is switched on.
    const bool advert = free && slot.IsAdsButtonActive();
    if (_buyButtonAds) _buyButtonAds->SetActive(advert);
    if (_claimReward) _claimReward->GetNode().SetActive(!advert);
    if (_claimText && !advert) _claimText->SetMarkup(slot.ButtonText());
    if (_buyButtonAds) _buyButtonAds->SetInteractable(slot.CoolDown().Value() <= 0);
    // The old countdown has to end even when the new slot has none, or it would go on writing the
    // previous slot's time on the shared button.
    _coolDown.Dispose();
    if (slot.CoolDown().Value() > 0 && _buyButtonAds)
        _coolDown = slot.CoolDown().Subscribe(*this, [this](const std::int64_t& seconds) {
            _buyButtonAds->ChangeLocalization(GetSimpleTimerString(std::chrono::seconds(seconds)), false);
        });
    ClearCards();
    ShowBoxArt(nullptr);
    if (const ProductConfig* row = _productService->GetProductConfig(product)) {
        for (const RewardConfig& reward : row->Rewards) {
            // Influencer cards are left out here, so for a product they use up no card and never
            // supply the big picture.
            if (reward.GetRewardType() == RewardType::InfluencerCard) continue;
            std::int64_t value = 0;
            _productService->TryGetProductValue(product, value);
            ShowCard(reward.GetRewardType(), Rarity::None, "x" + GetShortNumber(value, 10000));
        }
    } else {
        // The popup still opens without a row, with its title and button but no reward cards.
        engine::log::Error("The shop's product {} has no row to describe", product);
    }
    // The big picture is the product's first reward.
    if (_productIcon && !_shown.empty())
        if (const engine::SpriteFrame* art = IconOf(_cardArt, SimplifyRewardType(_shown.front())))
            _productIcon->SetSprite(art);
    if (_vipMiniBlock) _vipMiniBlock->GetNode().SetActive(false);
    Present("Shop" + product);
}

// Shows a loot box. Here being free is enough for the advert button, and a box that isn't free
// shows its gem price on the claim button.
void ShopInfoWindow::Open(LootboxShopSlot& slot) {
    _currentSlot = nullptr;
    _currentBoxSlot = &slot;
    _coolDown.Dispose();
    const LootBoxType type = slot.GetLootBoxType();
    if (_title)
        _title->SetMarkup(
            Localize("LOOTBOX_WINDOW_SUBTITLE") + " \"" +
            Localize(Upper(std::string("LOOTBOX_TITLE_") + boost::describe::enum_to_string(type, ""))) +
            "\"");
    const bool advert = slot.IsFree();
    if (_buyButtonAds) {
        _buyButtonAds->SetActive(advert);
        _buyButtonAds->SetInteractable(slot.CoolDown().Value() <= 0);
    }
    if (_claimReward) _claimReward->GetNode().SetActive(!advert);
    if (_claimText && !advert) _claimText->SetMarkup(_productService->GetGemPriceTag(type));
    if (advert && slot.CoolDown().Value() > 0 && _buyButtonAds)
        _coolDown = slot.CoolDown().Subscribe(*this, [this](const std::int64_t& seconds) {
            _buyButtonAds->ChangeLocalization(GetSimpleTimerString(std::chrono::seconds(seconds)), false);
        });
    ShowLootboxContents(type);
    Present("Shop" + slot.Product());
}

void ShopInfoWindow::ShowLootboxContents(LootBoxType type) {
    ClearCards();
    const LootboxConfig& contents = _lootboxServiceHandler->GetConfig(type, true);
    for (const LootBoxReward& line : contents.LootboxRewards()) {
        // A skin line is dropped when the salon has no skin left to buy, so the popup doesn't
        // promise one.
        if (line.RewardType == RewardType::Skin && !_salonContainer->HasAvailableSkinsForPurchase()) continue;
        ShowCard(line.RewardType, line.Rarity, "");
    }
    ShowBoxArt(&type);
    if (_vipMiniBlock) _vipMiniBlock->GetNode().SetActive(type == LootBoxType::Regular);
}

// Null stands for a plain product. For example, Epic switches on `_epicArt` and turns the other
// three pictures off, while null leaves only `_productArt` on.
void ShopInfoWindow::ShowBoxArt(const LootBoxType* type) {
    const auto show = [](engine::RectTransform* art, bool on) {
        if (art) art->GetNode().SetActive(on);
    };
    show(_regularArt, type && *type == LootBoxType::Regular);
    show(_rareArt, type && *type == LootBoxType::Rare);
    show(_epicArt, type && *type == LootBoxType::Epic);
    show(_productArt, !type);
}

// Has to run before a new set of cards: it resets the count that `ShowCard` uses as its index and
// hides what the last opening left visible.
void ShopInfoWindow::ClearCards() {
    _shown.clear();
    if (!_cards) return;
    for (const auto& card : _cards->GetNode().Children()) card->SetActive(false);
}

// Puts one reward on the next unused card. Influencer cards take their art by rarity, where the
// first matching entry wins; the other kinds use their simplified type.
void ShopInfoWindow::ShowCard(RewardType type, Rarity rarity, const std::string& amount) {
    if (!_cards) return;
    const engine::SpriteFrame* art = nullptr;
    if (type == RewardType::InfluencerCard) {
        const auto found =
            std::ranges::find(_influencerArt, rarity, &std::pair<Rarity, const engine::SpriteFrame*>::first);
        art = found == _influencerArt.end() ? nullptr : found->second;
    } else {
        art = IconOf(_cardArt, SimplifyRewardType(type));
    }
    // Returning before `_shown` grows means a reward without art leaves no gap, and the next one
    // takes the same card.
    if (!art) {
        engine::log::Error("The shop's detail popup has no card for {}", RewardTypeName(type));
        return;
    }
    const auto& cards = _cards->GetNode().Children();
    // The size of `_shown` is the next free index. With three child cards, the third reward goes
    // to index 2, and a fourth is logged and dropped.
    if (_shown.size() >= cards.size()) {
        engine::log::Error("The shop's detail popup has no room for a card of {}", RewardTypeName(type));
        return;
    }
    engine::Node& card = *cards[_shown.size()];
    card.SetActive(true);
    if (engine::Node* icon = card.FindDeep("Icon"))
        if (auto* image = icon->GetComponent<engine::Image>()) image->SetSprite(art);
    if (engine::Node* label = card.FindDeep("Amount")) {
        // Box contents pass an empty amount, which hides the label; it has to be switched back on
        // when the card is reused with a number.
        label->SetActive(!amount.empty());
        if (auto* text = label->GetComponent<engine::Label>()) text->SetMarkup(amount);
    }
    _shown.push_back(type);
}

void ShopInfoWindow::Present(const std::string& source) {
    if (_sparks) _sparks->GetNode().SetActive(true);
    OnOpenFromQueue(source);
}

// Ends the countdown too, so a closed popup no longer updates its button.
void ShopInfoWindow::Hide() {
    if (_sparks) _sparks->GetNode().SetActive(false);
    _coolDown.Dispose();
    DeferredWindow::Hide();
}

// False as well when the layout has no such block.
bool ShopInfoWindow::VipBlockShown() const { return _vipMiniBlock && _vipMiniBlock->GetNode().ActiveSelf(); }

}  // namespace veloria
