/*
 * Draws the piggy bank in the shop and drives its button on the HUD. The slot listens to the bank:
 * a fill step redraws the scale, a countdown step the time, and the end of a countdown or a
 * purchase redraws everything. CheckSliderValue picks one of three looks, below half, half and
 * full, and also shows or hides the HUD button, which has no link to the bank of its own. A tap on
 * buy only starts the store purchase; the bank changes when the service hears of its success.
 */
#include "game/monetisation/piggy/piggie_bank_views.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/helpers/time_texts.h"
#include "game/framework/seams/i_shop_navigation.h"
#include "game/framework/seams/store_purchases.h"
#include "game/hud/flights/currencies_animations_controller.h"
#include "game/hud/markup_lookups.h"
#include "game/monetisation/piggy/piggie_bank_service.h"
#include "game/monetisation/purchases/i_product_service.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"

#include <fmt/format.h>

namespace veloria {

VELORIA_COMPONENT(PiggieBankButton);
VELORIA_COMPONENT(PiggieBankSlot);

// --- PiggieBankButton ---

void PiggieBankButton::Inject(PiggieBankService&, IShopNavigation& shop) {
    // The parts of the view are optional here and in the methods below. `shop` is captured by
    // reference, so it must live as long as the button can be tapped.
    if (_button)
        _button->Clicked.Subscribe(*this,
                                   [&shop] { shop.OpenShopAt(ShopBlock::PiggieSlot, "hud_piggie_bank"); });
}

void PiggieBankButton::Show(bool shown) {
    if (_view) _view->GetNode().SetActive(shown);
}

bool PiggieBankButton::IsShown() const { return _view && _view->GetNode().ActiveSelf(); }

void PiggieBankButton::UpdateTimerValue(const std::string& text) {
    if (_timer) _timer->SetText(text);
}

// --- PiggieBankSlot ---

void PiggieBankSlot::Inject(IProductService& products, IBillsData& bills, PiggieBankService& piggy,
                            PiggieBankButton& button, IStorePurchases& purchases) {
    PremiumShopSlot::Inject(products, bills);
    _purchases = &purchases;
    _piggy = &piggy;
    _piggieBankButton = &button;
    if (_button) _button->Clicked.Subscribe(*this, [this] { OnBuy(); });
    piggy.OnBankReplaced.Subscribe(*this, [this](PiggieBank& bank) { Bind(bank); });
    piggy.OnBought.Subscribe(*this, [this](PiggieBank::BankType type) { OnBought(type); });
    // The experience payout depends on the width of the level, so a new level can change the
    // texts.
    PlayerData::OnLevelUpdate().Subscribe(*this, [this](std::int32_t, std::int32_t) { SetValuesText(); });
    // Comes last because the first drawing already uses the service and the HUD button stored
    // above.
    Bind(piggy.Bank());
}

// A known key succeeds only if its sprite is found. Any other key returns false and leaves `error`
// untouched.
bool PiggieBankSlot::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                                  std::string& error) {
    if (key == "markerOn") return (_markerOn = FindSprite(context, value, error)) != nullptr;
    if (key == "markerOff") return (_markerOff = FindSprite(context, value, error)) != nullptr;
    return false;
}

void PiggieBankSlot::Bind(PiggieBank& bank) {
    _piggieBank = &bank;
    // Subscriptions to the bank have a lifetime of their own, apart from the slot's, so that
    // binding another bank ends those to the previous one. Otherwise each load would add a further
    // set of handlers.
    _bankLifetime = std::make_unique<engine::Lifetime>();
    bank.OnTick.Subscribe(*_bankLifetime, [this] { UpdateSlider(); });
    bank.OnTimerTick.Subscribe(*_bankLifetime, [this](std::int64_t left) { UpdateTimerValue(left); });
    bank.OnTimerDone.Subscribe(*_bankLifetime, [this](PiggieBank::BankType type) { OnEndTimer(type); });
    // The bank raises events only when something changes, so its present state is drawn here once.
    UpdateButtonLabel();
    UpdateSlider();
    UpdateTimerValue(bank.Counter());
    SetValuesText();
}

void PiggieBankSlot::OnDestroy() {
    // Bank events are cut off first, and the repeating blink is stopped before the base class
    // cleans up. With the bank pointer cleared, the update methods that test it return early.
    _bankLifetime.reset();
    _blink.Kill();
    _piggieBank = nullptr;
    PremiumShopSlot::OnDestroy();
}

engine::RectTransform* PiggieBankSlot::RectTransform() const {
    return GetNode().GetComponent<engine::RectTransform>();
}

void PiggieBankSlot::UpdateButtonLabel() {
    if (!_piggieBank || !_buttonText) return;
    // The product, and with it the price, changes when the bank becomes full and after the first
    // purchase.
    _buttonText->SetMarkup(_productService->GetProductPriceAsString(_piggieBank->CurrentProductID()));
}

void PiggieBankSlot::UpdateSlider() {
    if (!_piggieBank) return;
    if (_slider) _slider->SetFillAmount(_piggieBank->Progress());
    // Kept uncapped, unlike the slider's value: at 2401 units this is slightly above 1 while the
    // slider gets exactly 1.
    _completionRatio = _piggieBank->CurrentCompletionRatio();
    CheckSliderValue();
}

// Runs on every fill step, so repeating it in an unchanged stage must not disturb the blink. At
// 1199 units nothing is offered; 1200 lights the first mark, and 2400 moves the light to the
// second.
void PiggieBankSlot::CheckSliderValue() {
    const auto scaleOf = [](engine::Component* part, float scale) {
        if (part) part->GetNode().SetLocalScale({scale, scale});
    };
    const auto light = [this](engine::Image* marker, bool on) {
        // A mark keeps its sprite unless both sprites are set, so it cannot be lit without a way
        // back.
        if (marker && _markerOn && _markerOff) marker->SetSprite(on ? _markerOn : _markerOff);
    };
    const bool offered = _completionRatio >= PiggieBank::EDGE_RATIO;
    const bool full = _completionRatio >= 1.0f;
    if (_timer) _timer->GetNode().SetActive(offered);
    if (_button) _button->SetInteractable(offered);
    if (!offered) {
        StopBlinking();
        light(_firstPImage, false);
        light(_secondPImage, false);
        // The list type is spelled out because images and labels have different pointer types and
        // need the common base.
        for (engine::Component* part :
             std::initializer_list<engine::Component*>{_firstPImage, _secondPImage, _firstText, _secondText})
            scaleOf(part, 1);
        _piggieBankButton->Show(false);
        return;
    }
    UpdateButtonLabel();
    _piggieBankButton->Show(true);
    engine::Image* active = full ? _secondPImage : _firstPImage;
    engine::Image* other = full ? _firstPImage : _secondPImage;
    light(active, true);
    light(other, false);
    scaleOf(active, _gemsUpdateScale);
    scaleOf(full ? _secondText : _firstText, _activeTextSize);
    scaleOf(other, 1);
    scaleOf(full ? _firstText : _secondText, 1);
    // Needed when the light moves from the half mark to the full one: PlayGemAnimation overwrites
    // the tween and the current mark, and the old mark would otherwise keep its blink.
    if (_currentGem != active) StopBlinking();
    PlayGemAnimation(active);
}

void PiggieBankSlot::StopBlinking() {
    _blink.Kill();
    // A killed blink can leave the mark half transparent, so full white is put back.
    if (_currentGem) _currentGem->SetColor(engine::Color::White());
    _currentGem = nullptr;
}

void PiggieBankSlot::PlayGemAnimation(engine::Image* marker) {
    // A mark that already blinks is left alone; without this the fade would start again with every
    // fill step.
    if (!marker || _currentGem == marker) return;
    // The fade goes from this half opacity up to 1 in one second and then back, over and over.
    marker->SetColor(engine::Color::White().WithAlpha(0.5f));
    _currentGem = marker;
    _blink = engine::tween::Fade(GetRuntime().GetTweens(), *marker, 1.0f, engine::Seconds(1))
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .SetUnscaled();
}

// The amounts do not depend on the fill, which is why UpdateSlider leaves them alone.
void PiggieBankSlot::SetValuesText() {
    if (!_piggieBank || !_piggy) return;
    const RewardConfig half = _piggy->CurrentPayout(false);
    const RewardConfig full = _piggy->CurrentPayout(true);
    if (_firstText) _firstText->SetText(GetShortNumber(half.NumData(), 1000));
    if (_secondText) _secondText->SetText(GetShortNumber(full.NumData(), 1000));
}

void PiggieBankSlot::UpdateTimerValue(std::int64_t milliseconds) {
    // Part seconds are cut off, so 1500 milliseconds show as 1 second. The full 48 hours are
    // 172800 seconds, well within an int.
    const auto seconds = static_cast<int>(milliseconds / 1000);
    if (_timer) _timer->SetMarkup(SecondsToFormattedTime(seconds, TimeIcon{.show = true}));
    _piggieBankButton->UpdateTimerValue(SecondsToFormattedTime(seconds));
}

void PiggieBankSlot::OnEndTimer(PiggieBank::BankType) {
    UpdateTimerValue(0);
    SetValuesText();
    // CheckSliderValue returns before refreshing the label when the bank is below half, so the
    // price of the next product has to be set here.
    UpdateButtonLabel();
    UpdateSlider();
}

void PiggieBankSlot::OnBuy() {
    // Tests the stage last drawn, the same value that enables the button.
    if (!_piggieBank || _completionRatio < PiggieBank::EDGE_RATIO) return;
    // Read once, so the event and the store request name the same product even if the bank fills
    // up in between.
    const std::string product = _piggieBank->CurrentProductID();
    OnPressBuyButton pressed;
    pressed.Product = fmt::format("{}_{}", product, PiggieBank::BankTypeName(PiggieBank::CurrentBankType()));
    pressed.Source = "Shop";
    EventsHolder<OnPressBuyButton>::Invoke(pressed);
    _purchases->InitializePurchase(product, "shop", 1);
}

// Called before the bank empties, so `type` is the one that was paid. The scale drops to 0 here,
// and the bank's own events then redraw the rest.
void PiggieBankSlot::OnBought(PiggieBank::BankType type) {
    auto* flights = CurrenciesAnimationsController::Instance();
    if (flights && _button) {
        const CurrencyType currency = type == PiggieBank::BankType::Exp     ? CurrencyType::Exp
                                      : type == PiggieBank::BankType::Coins ? CurrencyType::Soft
                                                                            : CurrencyType::Hard;
        flights->Play(currency, _button->GetNode().WorldPosition(), false, 1, 5, 0.3f, 0.5f, false);
    }
    if (_slider) _slider->SetFillAmount(0);
}

}  // namespace veloria
