/*
 * Shows one market offer as a tile and takes the payment for it. UpdateView stores the offer and
 * its callbacks and ends in Refresh, which asks DescribeMarketTile for the state and redraws
 * buttons, prices and captions from it. Wallet changes, and a gained item that the offer waits
 * for, lead to the same Refresh. Taps end in Pay, which obeys the state of the last Refresh,
 * charges the player and hands the item to the callback. Inject has to come before UpdateView.
 */
#include "game/salon/market/market_place_slot.h"

#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/helpers/rich_text_tags.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/localization/localize.h"
#include "game/framework/rewards/reward_type.h"
#include "game/salon/equipment/constructable.h"
#include "game/salon/market/shop_parts.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/adverts/is_handler.h"
#include "game/startup/player/player_data.h"

#include <cctype>

namespace veloria {

VELORIA_COMPONENT(MarketPlaceSlot);

namespace {

using shop_parts::SetActive;
using shop_parts::Upper;

constexpr std::string_view kSender = "marketplace_buy";

}  // namespace

// The lookup is taken from the build context here, so a tile built without this call has no
// _sprites; the drawing code tests for that before it asks for a picture.
bool MarketPlaceSlot::SetAttribute(std::string_view, std::string_view, engine::BuildContext& context,
                                   std::string&) {
    // Every attribute is a plain field; the pictures of the items come from the scene's sprites.
    _sprites = context.lookup.sprite;
    return false;
}

void MarketPlaceSlot::OnCreate() {
    if (_softBuy) _softBuy->Clicked.Subscribe(*this, [this] { OnBuy(); });
    // A free item is paid through the coin path too, with a cost of 0.
    if (_freeBuy) _freeBuy->Clicked.Subscribe(*this, [this] { OnBuy(); });
    if (_hardBuy) _hardBuy->Clicked.Subscribe(*this, [this] { OnHardBuy(); });
    // What the player can pay follows the wallet.
    PlayerData::OnSoftMoneyUpdate().Subscribe(*this, [this](std::int64_t) { Refresh(); });
    PlayerData::OnHardMoneyUpdate().Subscribe(*this, [this](std::int32_t) { Refresh(); });
}

void MarketPlaceSlot::OnEnable() {
    // This subscription ends in OnDisable, while the wallet ones made in OnCreate are not undone
    // there. The window calls UpdateView on each tile it shows again, which works out a fresh
    // state, so equipment events missed in between do not matter.
    EventsHolder<OnEquipmentGained>::Subscribe(*this, &MarketPlaceSlot::OnGained);
}

void MarketPlaceSlot::OnDisable() {
    EventsHolder<OnEquipmentGained>::Unsubscribe(*this, &MarketPlaceSlot::OnGained);
}

void MarketPlaceSlot::OnGained(const OnEquipmentGained& record) {
    if (!_offer.item || !record.Equipment) return;
    // The required item goes before the area, the order in which DescribeMarketTile looks at them
    // too.
    const std::string& waitsFor =
        _offer.dependsOnEquipment.empty() ? _offer.dependsOnArea : _offer.dependsOnEquipment;
    if (record.Equipment->ID() == waitsFor) Refresh();
}

float MarketPlaceSlot::Height() const {
    // The window adds these heights up to find a scroll position; a tile with no rectangle counts
    // as 0.
    const auto* rect = _rt ? _rt : GetNode().GetComponent<engine::RectTransform>();
    return rect ? rect->Size().y : 0;
}

void MarketPlaceSlot::UpdateView(const MarketOffer& offer, std::function<bool()> indicatorCheck,
                                 BuyAction onBuy) {
    // The callbacks must be in place before Refresh, which runs the indicator check. offer.item
    // may not be null here, unlike in Refresh, which wallet events can reach on a tile not yet
    // filled.
    _offer = offer;
    _indicatorCheck = std::move(indicatorCheck);
    _onBuy = std::move(onBuy);
    IBuyable& item = *offer.item;
    if (_mainImage && _sprites) {
        const std::string sprite = item.Sprite();
        if (const engine::SpriteFrame* frame = sprite.empty() ? nullptr : _sprites(sprite))
            _mainImage->SetSprite(frame);
    }
    const std::string key = Upper(item.ID());
    if (_title) _title->SetText(Localize(key));
    if (_description) {
        // An item without a description shows none rather than its key.
        const std::string descriptionKey = key + "_DESCRIPTION";
        // For the key SOFA, a lookup that gives back SOFA_DESCRIPTION in any letter case leaves
        // the label empty.
        const std::string description = Localize(descriptionKey);
        _description->SetText(Upper(description) == descriptionKey ? std::string() : description);
    }
    Refresh();
}

void MarketPlaceSlot::Refresh() {
    if (!_offer.item) return;
    CheckIndicator();
    IBuyable& item = *_offer.item;
    _state = DescribeMarketTile(_offer, *_salonContainer, PlayerData::CurrentLevel());
    const bool buy = _state.look == MarketTileState::Look::Buy;
    SetActive(_softBlockGO, buy);
    SetActive(_hardBlockGO, buy && _state.hardBuy);
    // The free button serves both the free and the locked look; its caption says which.
    SetActive(_freeBuy, !buy);
    // A price the player cannot pay yet shows on the disabled face, in alert red; the tap still explains it.
    if (buy && _softPrice) {
        const bool affordable = PlayerData::SoftMoney() >= item.Cost();  // also refreshes the price text
        _softPrice->SetMarkup("<sprite=1>" + PriceText(item.CostString(), affordable));
        ShowFace(_softBuy, affordable ? "ui:button/green" : "ui:button/disabled");
    }
    if (buy && _state.hardBuy && _hardPrice) {
        // The reference cast throws on a wrong type; hardBuy is true only if the same cast
        // succeeded in DescribeMarketTile.
        const auto& hard = dynamic_cast<const IHardBuyable&>(item);
        const bool affordable = PlayerData::HardMoney() >= hard.HardCost();
        _hardPrice->SetMarkup("<sprite=0>" + PriceText(GetShortNumber(hard.HardCost()), affordable));
        ShowFace(_hardBuy, affordable ? "ui:button/violet" : "ui:button/disabled");
    }
    if (!buy) {
        if (_freeText) _freeText->SetText(_state.caption);
        if (_freeBuy) _freeBuy->SetInteractable(_state.interactable);
        // Green while it can be taken, the disabled grey while it waits.
        if (_freeFace && _sprites) {
            if (const engine::SpriteFrame* face =
                    _sprites(_state.interactable ? "ui:button/green" : "ui:button/disabled"))
                _freeFace->SetSprite(face);
        }
    }
}

// A missing button, image or sprite leaves the present face as it is.
void MarketPlaceSlot::ShowFace(engine::Button* button, std::string_view sprite) {
    auto* face = button ? button->GetNode().GetComponent<engine::Image>() : nullptr;
    const engine::SpriteFrame* frame = face && _sprites ? _sprites(sprite) : nullptr;
    if (frame) face->SetSprite(frame);
}

void MarketPlaceSlot::CheckIndicator() { SetActive(_indicator, _indicatorCheck && _indicatorCheck()); }

void MarketPlaceSlot::OnBuy() { Pay(false); }

void MarketPlaceSlot::OnHardBuy() {
    // hardBuy is false for free and locked tiles, so a tap on the gem button does nothing there.
    if (_state.hardBuy) Pay(true);
}

void MarketPlaceSlot::Pay(bool byGems) {
    if (!_offer.item || !_state.interactable) return;
    IBuyable& item = *_offer.item;
    // Equipment without a free slot could not be handed over: nothing is charged.
    if (!CanDeliverMarketPurchase(*_salonContainer, item)) return;
    const bool paid =
        byGems ? PlayerData::TryPurchaseByHard(dynamic_cast<const IHardBuyable&>(item).HardCost(), kSender,
                                               item.ID(), false, false, nullptr)
               : PlayerData::TryPurchaseBySoft(item.Cost(), kSender, item.ID(), false, false, nullptr);
    // The event tells which currency was tried, and the return keeps an unpaid item from being
    // handed over.
    if (!paid) {
        EventsHolder<OnFailedPurchase>::Invoke(
            {byGems ? CurrencyType::Hard : CurrencyType::Soft, nullptr, {}});
        return;
    }
    if (ISHandler* adverts = ISHandler::Instance()) adverts->ShowInterstial("marketplace");
    // This comes last because the window's callback may rebuild the list and fill this tile with
    // another offer. item refers to the thing bought, not to _offer, so it still names the
    // purchase.
    if (_onBuy) _onBuy(item, byGems);
}

}  // namespace veloria
