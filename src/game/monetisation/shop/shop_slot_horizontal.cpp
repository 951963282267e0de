/*
 * Runs one product row of the shop: it gathers the row's parts, wires the buttons and sends a
 * press either to the store or into the advert flow. A finished advert starts a cooldown held in
 * two fields, the end in game-clock milliseconds and the whole seconds left, and each update
 * derives the second from the first until it completes. A granted advert and a loaded save both go
 * through BeginAdTimer. The injected services are mostly used unchecked, so Inject has to come
 * before the first press, store event or load.
 */
#include "game/monetisation/shop/shop_slot_horizontal.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/boosts/lootboxes/lootbox_service_handler.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/helpers/date_time.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/helpers/time_texts.h"
#include "game/framework/seams/i_big_event_activity.h"
#include "game/framework/seams/i_notifications_observer.h"
#include "game/framework/seams/i_tutorial_service.h"
#include "game/framework/seams/store_purchases.h"
#include "game/framework/windows/button_action.h"
#include "game/framework/windows/deferred_windows_service_interface.h"
#include "game/framework/windows/fullscreen_window.h"
#include "game/framework/windows/popup_window.h"
#include "game/hud/ads_button/ads_button.h"
#include "game/hud/flights/currencies_animations_controller.h"
#include "game/monetisation/purchases/granted_receipts.h"
#include "game/monetisation/purchases/i_product_service.h"
#include "game/monetisation/shop/i_shop_record_part.h"
#include "game/monetisation/shop/shop_info_window.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/persistence/progress_serializer.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"
#include "game/startup/save/serialized_shop.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <chrono>

namespace veloria {

VELORIA_COMPONENT(ShopSlotHorizontal);

namespace {

// The empty part is answered first because the search returns an empty range for it, which would
// read as not found. The casts keep std::tolower defined for bytes above 127, which may be
// negative as plain char.
bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    if (part.empty()) return true;
    const auto found = std::ranges::search(text, part, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return !found.empty();
}

// Only the leading x gives way to the sprite tag, so the number stays behind it. The result is
// markup and has to be shown through SetMarkup.
std::string AmountText(std::int64_t value, CurrencyType currency) {
    std::string text = "x" + GetShortNumber(value, 10000);
    if (currency == CurrencyType::EventTickets) text.replace(0, 1, "<sprite=17>");
    return text;
}

}  // namespace

void ShopSlotHorizontal::Inject(INotificationsObserver& notifications, IProductService& products,
                                IStorePurchases& purchases) {
    _notificationsObserver = &notifications;
    _productService = &products;
    _purchases = &purchases;
}

bool ShopSlotHorizontal::IsFree() const {
    return !_product.empty() && ContainsIgnoringCase(_product, "free");
}

bool ShopSlotHorizontal::IsFreeAndReadyToObtain() const {
    return _coolDown.Value() <= 0 && IsFree() && PlayerData::CurrentLevel() > 1;
}

bool ShopSlotHorizontal::IsAdsButtonActive() const {
    return _buyButtonAds && _buyButtonAds->GetNode().ActiveSelf();
}

std::string ShopSlotHorizontal::ButtonText() const {
    return _buyText ? _buyText->PlainText() : std::string();
}

template <class T>
T* ShopSlotHorizontal::Part(T* given, std::string_view name) const {
    // A part that is already set wins over the search by name. The result is null when the node or
    // its component is missing, which is why the row checks its parts before use.
    if (given) return given;
    const engine::Node* node = GetNode().FindDeep(name);
    return node ? node->GetComponent<T>() : nullptr;
}

void ShopSlotHorizontal::OnCreate() {
    // A row drawn from the shared template names its parts; a row of its own may bind them instead.
    _rt = GetNode().GetComponent<engine::RectTransform>();
    _productAnimation = Part(_productAnimation, "Product");
    _buyButton = Part(_buyButton, "BuyButton");
    if (_buyButton && !_buyText)
        if (engine::Node* caption = _buyButton->GetNode().FindDeep("Caption"))
            _buyText = caption->GetComponent<engine::Label>();
    _buyButtonAds = Part(_buyButtonAds, "AdsButton");
    _infoButton = Part(_infoButton, "InfoButton");
    _rewardText = Part(_rewardText, "Amount");
    _notificator = Part(_notificator, "Badge");
    _shine = Part(_shine, "Shine");
    if (_buyButton)
        ButtonAction::Set(*_buyButton, [this] {
            OnBuy();
            OnPressBuy();
        });
    // The combined string is built once here from _product, so the id has to be set before the row
    // is created.
    if (_buyButtonAds)
        _buyButtonAds->Setup(
            [this] {
                OnBuy();
                OnPressBuy();
            },
            "", _product + "_-in_shop_free", _product);
    // Every row hears of every purchase; OnStoreSuccess picks out its own. A delayed purchase ends
    // like an immediate one.
    StorePurchaseEvents::Success().Subscribe(*this, [this](const StoreProduct& p) { OnStoreSuccess(p); });
    StorePurchaseEvents::Delayed().Subscribe(*this, [this](const StoreProduct& p) { OnStoreSuccess(p); });
    StorePurchaseEvents::Fail().Subscribe(*this, [this](const StoreProduct&) { CheckForDiscount(); });
    PlayerData::OnLevelUpdate().Subscribe(*this, [this](std::int32_t, std::int32_t) {
        // Level 1 keeps a free product from being ready, so a level gained may be what makes it
        // claimable.
        if (IsFree()) OnSeenCountChanged();
    });
    ProgressSerializer::IsReady().SubscribeChanges(*this, [this](const bool& ready) {
        if (!ready || !IsFree()) return;
        // After every load a ready free product counts as new again.
        const std::string ids[] = {_product};
        // OnSeenCountChanged gives up on a product that counts as seen, so the mark has to go
        // first.
        _notificationsObserver->ForceRemoveFromSeen(ids);
        OnSeenCountChanged();
    });
    EventsHolder<OnFailedPurchase>::Subscribe(*this, &ShopSlotHorizontal::OnFailedPurchaseEvent);
    if (_infoButton)
        ButtonAction::Set(*_infoButton, [this] {
            if (_infoWindow) _infoWindow->Open(*this);
        });
    // An id with an '@' is not looked up here; its label waits for an UpdateView with
    // _updateSlotValueAfterOpen set.
    if (_product.find('@') == std::string::npos) RefreshAmount();
}

void ShopSlotHorizontal::OnDestroy() {
    EventsHolder<OnFailedPurchase>::Unsubscribe(*this, &ShopSlotHorizontal::OnFailedPurchaseEvent);
}

void ShopSlotHorizontal::RefreshAmount() {
    std::int64_t value = 0;
    if (_rewardText && _productService && _productService->TryGetProductValue(_product, value))
        _rewardText->SetMarkup(AmountText(value, _currenciesType));
}

void ShopSlotHorizontal::UpdateView() {
    _quantity = 1;
    if (_buyButton) _buyButton->SetInteractable(true);
    if (_buyButtonAds) _buyButtonAds->SetInteractable(_coolDown.Value() <= 0);
    if (IsFree()) {
        if (_buyButtonAds) _buyButtonAds->SetActive(true);
        if (_buyButton) _buyButton->GetNode().SetActive(false);
    }
    if (_coolDown.Value() > 0) ShowCoolDown();
    if (_updateSlotValueAfterOpen) RefreshAmount();
}

void ShopSlotHorizontal::UpdateViewWithPrice() {
    _quantity = 1;
    CheckForDiscount();
    UpdateView();
}

void ShopSlotHorizontal::CheckForDiscount() {
    if (_buyText) _buyText->SetMarkup(_productService->GetProductPriceAsString(ActualProductId()));
    if (IsFree()) {
        if (_buyButtonAds) _buyButtonAds->SetActive(true);
        if (_buyButton) _buyButton->GetNode().SetActive(false);
    }
}

void ShopSlotHorizontal::OnBuy() {
    if (_notificator) {
        SetBadge(false);
        _notificationsObserver->MarkAsSeen(_product);
    }
    // The product service decides here, while the buttons go by the word in the id, so a free
    // product needs both to agree.
    if (_productService->IsProductFree(ActualProductId())) {
        if (_coolDown.Value() > 0) return;
        // The advert may end after the row is gone, so the callback holds a reference that it
        // tests before use.
        _productService->OnWatchAds(ActualProductId(),
                                    [self = engine::Ref<ShopSlotHorizontal>(this)](std::int32_t minutes) {
                                        if (self) self->OnSuccessWatchingAds(minutes);
                                    });
        return;
    }
    _purchases->InitializePurchase(ActualProductId(), "shop", std::max(_quantity, 1));
}

void ShopSlotHorizontal::OnPressBuy() {
    if (IsFree()) return;
    std::string source = "unknown";
    // A fullscreen window takes precedence, so a press in a popup above one is reported under the
    // fullscreen window's name.
    if (const FullscreenWindow* window = FullscreenWindow::CurrentWindow())
        source = window->GetNode().Name();
    else if (const PopupWindow* popup = PopupWindow::CurrentWindow())
        source = popup->GetNode().Name();
    EventsHolder<OnPressBuyButton>::Invoke({.Product = ActualProductId(), .Source = source});
}

void ShopSlotHorizontal::FlyFrom(const engine::RectTransform* from) {
    if (_currenciesType == CurrencyType::LootBoxes) return;
    auto* flights = CurrenciesAnimationsController::Instance();
    if (!flights) return;
    const engine::Node& origin = from ? from->GetNode() : GetNode();
    flights->Play(_currenciesType, origin.WorldPosition(), false, 1, 5, 0.3f, 0.5f, false);
}

void ShopSlotHorizontal::OnStoreSuccess(const StoreProduct& product) {
    // Containment plus equal length makes this an equality test that ignores case: a purchase of
    // pack.100 contains pack.10, but 8 characters against 7 rule it out.
    if (ContainsIgnoringCase(product.Id(), ActualProductId()) &&
        product.Id().size() == ActualProductId().size())
        FlyFrom(_buyButton ? _buyButton->GetNode().GetComponent<engine::RectTransform>() : nullptr);
    CheckForDiscount();
}

void ShopSlotHorizontal::OnSuccessWatchingAds(std::int32_t minutes) {
    FlyFrom(_rt);
    // With 30 minutes the end lies 1,800,000 ms ahead and the counter starts at 1800 seconds. The
    // widening to 64 bits comes before the multiplication, since 60,000 times 35,792 minutes
    // already exceeds a 32-bit integer. A negative count becomes 0, which BeginAdTimer completes
    // at once.
    _coolDownEndsAt = GameClock::DateTimeNow() + std::int64_t{std::max(minutes, 0)} * 60'000;
    _coolDown.Set(std::int64_t{std::max(minutes, 0)} * 60);
    BeginAdTimer();
    EventsHolder<OnNeedsToSave>::Invoke({});
}

void ShopSlotHorizontal::BeginAdTimer() {
    _notificationsObserver->MarkAsSeen(_product);
    SetBadge(false);
    if (_coolDown.Value() <= 0) {
        CompleteCoolDown();
        return;
    }
    ShowCoolDown();
    if (_buyButtonAds) _buyButtonAds->SetInteractable(false);
}

void ShopSlotHorizontal::OnUpdate() {
    if (_coolDownEndsAt <= 0) return;
    // Division drops the fraction: 1,999 ms left shows as 1 second, and 999 ms gives 0 and ends
    // the cooldown.
    const std::int64_t left = (_coolDownEndsAt - GameClock::DateTimeNow()) / 1000;
    if (left <= 0) {
        CompleteCoolDown();
        return;
    }
    // The label and the property are touched once per second, not on every frame.
    if (left == _coolDown.Value()) return;
    _coolDown.Set(left);
    ShowCoolDown();
}

void ShopSlotHorizontal::ShowCoolDown() {
    if (_buyButtonAds)
        _buyButtonAds->ChangeLocalization(GetSimpleTimerString(std::chrono::seconds(_coolDown.Value())),
                                          false);
}

void ShopSlotHorizontal::CompleteCoolDown() {
    // Zero tells OnUpdate that nothing is running; without it the completion would repeat on every
    // update.
    _coolDownEndsAt = 0;
    _coolDown.Set(0);
    if (_buyButtonAds) {
        _buyButtonAds->SetInteractable(true);
        _buyButtonAds->ChangeLocalization("", true);
    }
    SetBadge(true);
    const std::string ids[] = {_product};
    // BeginAdTimer marked the product seen, so that mark is lifted before it is listed as unseen
    // again.
    _notificationsObserver->ForceRemoveFromSeen(ids);
    _notificationsObserver->MarkAsUnseen(NotificationType::Products, ids);
}

void ShopSlotHorizontal::SetBadge(bool shown) {
    if (_notificator) _notificator->GetNode().SetActive(shown);
}

void ShopSlotHorizontal::OnSeenCountChanged() {
    // This can only turn the badge on; hiding it is left to the paths that mark the product seen.
    if (!_notificator || !IsFreeAndReadyToObtain() || _notificationsObserver->IsSeen(_product)) return;
    SetBadge(true);
    const std::string ids[] = {_product};
    _notificationsObserver->MarkAsUnseen(NotificationType::Products, ids);
}

void ShopSlotHorizontal::ChangeIndicatorVisibility() {
    if (!_notificator) return;
    SetBadge(!_notificationsObserver->IsSeen(_product) && _coolDown.Value() <= 0);
}

void ShopSlotHorizontal::OnFailedPurchaseEvent(const OnFailedPurchase& failed) {
    if (!IsFree() || !_notificator) return;
    // The pointer form of any_cast gives null for another type instead of throwing, so a failure
    // that carries no string is ignored.
    const auto* text = std::any_cast<std::string>(&failed.AdditionalArgument);
    if (!text || !ContainsIgnoringCase(*text, _product)) return;
    SetBadge(false);
    _notificationsObserver->MarkAsSeen(_product);
}

void ShopSlotHorizontal::SetAnimation(bool on) {
    if (_shine) {
        // The rays behind the lot turn slowly while the shop shows.
        auto& tweens = GetRuntime().GetTweens();
        // The shop calls this on every refresh; without the kill each call would add another
        // endless turn. Relative, linear turns of 360 degrees in 12 seconds join without a jump,
        // at 30 degrees a second.
        tweens.KillTarget(&_shine->GetNode());
        if (on && GetNode().ActiveInHierarchy())
            engine::tween::Rotate(tweens, _shine->GetNode(), -360, engine::Seconds(12))
                .SetEase(engine::Ease::Linear)
                .SetRelative()
                .SetLoops(-1)
                .SetTarget(_shine->GetNode());
    }
    if (!_productAnimation || _animName.empty() || !GetNode().ActiveInHierarchy()) return;
    engine::AnimationState* state = _productAnimation->GetAnimationState();
    if (!state) return;
    if (on)
        state->SetAnimation(0, _animName, true);
    else
        state->SetEmptyAnimation(0, 0);
}

std::int64_t ShopSlotHorizontal::NowTicks() const {
    return DateTime::kUnixEpochTicks + GameClock::DateTimeNow() * DateTime::kTicksPerMillisecond;
}

std::optional<SerializableShopSlotData> ShopSlotHorizontal::Serialize() const {
    if (!IsFree() || _coolDown.Value() <= 0) return std::nullopt;
    // The end is stored from the milliseconds left, not from the rounded seconds, so saving and
    // loading does not shorten the wait. Using NowTicks in both directions keeps the unit the
    // same.
    const std::int64_t leftMs = std::max<std::int64_t>(_coolDownEndsAt - GameClock::DateTimeNow(), 0);
    return SerializableShopSlotData{_product, NowTicks() + leftMs * DateTime::kTicksPerMillisecond};
}

void ShopSlotHorizontal::Deserialize(const SerializableShopSlotData& entry) {
    const std::int64_t now = NowTicks();
    if (now >= entry.AdCoolDownExpiresAt) return;
    const std::int64_t leftMs = (entry.AdCoolDownExpiresAt - now) / DateTime::kTicksPerMillisecond;
    _coolDownEndsAt = GameClock::DateTimeNow() + leftMs;
    // At least 1 is set because BeginAdTimer takes 0 as finished: with 400 ms left the row still
    // starts the countdown, and the next update completes it.
    _coolDown.Set(std::max<std::int64_t>(leftMs / 1000, 1));
    BeginAdTimer();
}

}  // namespace veloria
