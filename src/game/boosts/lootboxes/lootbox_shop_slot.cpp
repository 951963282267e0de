/*
 * Runs a shop slot that shows one of three states: a counted box to open, a free box behind an
 * advert, or a gem price. UpdateView picks the state from the service's count and the free flag,
 * and is called again after each event that may change either the count or the cooldown. The buy
 * button goes straight to opening or buying, while the advert button goes through OnBuy, whose
 * success callback starts the cooldown. Inject has to run before OnCreate, because the first
 * UpdateView uses the services unchecked.
 */
#include "game/boosts/lootboxes/lootbox_shop_slot.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/boosts/i_lootbox_service.h"
#include "game/boosts/lootboxes/i_lootbox_products.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/window_events.h"
#include "game/framework/helpers/time_texts.h"
#include "game/framework/localization/localize.h"
#include "game/framework/windows/button_action.h"
#include "game/hud/ads_button/ads_button.h"
#include "game/startup/persistence/progress_serializer.h"
#include "game/startup/player/player_data.h"

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <chrono>

namespace veloria {

VELORIA_COMPONENT(LootboxShopSlot);

/// The inline icon of a kind of box: 15 epic, 16 rare, 14 the rest.
int LootboxIcon(LootBoxType type) {
    return type == LootBoxType::Epic ? 15 : type == LootBoxType::Rare ? 16 : 14;
}

void LootboxShopSlot::Inject(ILootboxService& lootboxes, ILootboxProducts& products) {
    _lootboxService = &lootboxes;
    _products = &products;
}

void LootboxShopSlot::OnCreate() {
    if (_buyButton) ButtonAction::Set(*_buyButton, [this] { TryToGetAvailableLootBox(); });
    if (_adsButton) {
        _adsButton->Setup([this] { OnBuy(); }, "", _product + "_-in_shop_free", _product);
    }
    ProgressSerializer::IsReady().Subscribe(*this, [this](const bool&) { UpdateView(); });
    EventsHolder<OnClosePopupWindow>::Subscribe(*this, [this](const OnClosePopupWindow&) {
        // A closed popup may have used up or added boxes; a slot that is not on screen skips the
        // refresh.
        if (GetNode().ActiveInHierarchy()) UpdateView();
    });
    UpdateView();
}

std::int64_t LootboxShopSlot::Now() const { return GetRuntime().GetClock().UtcMilliseconds(); }

void LootboxShopSlot::SetCoolDownExpiresAt(std::int64_t expiresAt) {
    _coolDownExpiresAt = std::max<std::int64_t>(expiresAt, 0);
    // OnUpdate goes first so that UpdateView sees the new seconds; it returns early when they are
    // unchanged, hence the explicit refresh after it.
    OnUpdate();
    UpdateView();
}

void LootboxShopSlot::OnUpdate() {
    // Rounds up, so zero is reached only once the time is really over: 1500 ms left gives 2499 /
    // 1000 = 2 seconds, and 1 ms left still gives 1.
    const std::int64_t left = _coolDownExpiresAt > 0 ? (_coolDownExpiresAt - Now() + 999) / 1000 : 0;
    // A clock set back cannot stretch the wait beyond its length.
    const auto longest = static_cast<std::int64_t>(_adCoolDownMinutes * 60);
    const std::int64_t seconds = std::clamp<std::int64_t>(left, 0, std::max<std::int64_t>(longest, 0));
    // The label, the button and the property's subscribers are touched only when the whole second
    // changes.
    if (seconds == _coolDown.Value()) return;
    _coolDown.Set(seconds);
    if (_coolDownText) {
        _coolDownText->GetNode().SetActive(seconds > 0);
        _coolDownText->SetText(GetSimpleTimerString(std::chrono::seconds(seconds)));
    }
    if (_adsButton) _adsButton->SetInteractable(seconds <= 0);
    if (seconds <= 0) UpdateView();
}

void LootboxShopSlot::SetBadge(bool shown) {
    if (_notificator) _notificator->GetNode().SetActive(shown);
}

void LootboxShopSlot::UpdateView() {
    const std::int32_t counted = _lootboxService->GetLootBoxAmountByRarity(_lootBoxType);
    auto* buyNode = _buyButton ? &_buyButton->GetNode() : nullptr;
    // Boxes already owned come before both the advert and the price, so a free slot also shows the
    // buy button while it has some.
    if (counted > 0) {
        if (buyNode) buyNode->SetActive(true);
        if (_adsButton) _adsButton->SetActive(false);
        SetBadge(true);
        if (_buyText)
            _buyText->SetMarkup(fmt::format("<sprite={}> {}/1", LootboxIcon(_lootBoxType), counted));
    } else if (_isFree) {
        SetBadge(_coolDown.Value() <= 0);
        if (buyNode) buyNode->SetActive(false);
        if (_adsButton) _adsButton->SetActive(true);
    } else {
        SetBadge(false);
        if (buyNode) buyNode->SetActive(true);
        if (_adsButton) _adsButton->SetActive(false);
        if (_buyText) _buyText->SetMarkup(_products->GetGemPriceTag(_lootBoxType));
    }
}

void LootboxShopSlot::OnBuy() {
    const bool counted = _lootboxService->HasLootboxInQueue(_lootBoxType);
    if (_notificator) SetBadge(counted);
    if (!_isFree || counted) {
        TryToGetAvailableLootBox();
        return;
    }
    if (_coolDown.Value() > 0) return;
    // The slot may be gone by the time the advert ends, so the callback holds a checked reference
    // instead of a bare pointer.
    _products->OnWatchAds(_product, [self = engine::Ref<LootboxShopSlot>(this)] {
        if (self) self->OnSuccessWatchingAds();
    });
}

void LootboxShopSlot::OnSuccessWatchingAds() {
    // Minutes to milliseconds: a cooldown of 30 gives 1,800,000. Only the wait is started here; no
    // box is added.
    SetCoolDownExpiresAt(Now() + static_cast<std::int64_t>(_adCoolDownMinutes * 60'000));
}

void LootboxShopSlot::TryToGetAvailableLootBox() {
    // An owned box is opened before any gems are spent. The checks below run left to right, so
    // payment is tried only with a positive price, and the box is added only when the payment
    // succeeds.
    if (!_lootboxService->TryOpenLootboxFromQueue(_lootBoxType)) {
        std::int32_t price = 0;
        // A kind without a gem price is not for sale: buying it for nothing would give boxes without end.
        if (_products->TryGetProductGemPrice(_lootBoxType, price) && price > 0 &&
            PlayerData::TryPurchaseByHard(price, kSenderName,
                                          boost::describe::enum_to_string(_lootBoxType, ""), false, true,
                                          nullptr)) {
            _lootboxService->Add(_lootBoxType, TypeIdentity(std::string(kSenderName)));
        }
    }
    UpdateView();
}

}  // namespace veloria
