/*
 * Shows the player's level, experience, coins, gems and ad tickets next to the day and night
 * clock, and opens the shop or a popup when its controls are pressed. Inject has to run before
 * OnStart, which uses the required services without checking them. OnStart first fills in the
 * level, gems and coins from PlayerData, then subscribes the same update methods to later changes.
 * Whether the skip-night button shows depends on the time of day and on the feature's
 * availability, which arrive separately and are remembered between events.
 */
#include "game/hud/top_panel/top_panel.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/seams/i_construction_mode.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/framework/seams/i_shop_navigation.h"
#include "game/framework/windows/base_window.h"
#include "game/framework/windows/deferred_window.h"
#include "game/hud/clock/day_night_clock.h"
#include "game/hud/popups/daynight/day_night_popup.h"
#include "game/hud/popups/settings/settings_popup.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace veloria {

VELORIA_COMPONENT(TopPanel);

namespace {
// One half of a pulse: 0.15 s up to 1.25 times the size and 0.15 s back, 0.3 s in all.
constexpr engine::Seconds kPulseHalf{0.15};
constexpr float kPulseScale = 1.25f;
constexpr int kFrontSortingOrder = 10;
}  // namespace

void TopPanel::Inject(IFeaturesAvailabilityService& features, IBillsData& bills, IDayNightService& dayNight,
                      engine::Optional<IConstructionMode> construction,
                      engine::Optional<SettingsPopup> settings, engine::Optional<DayNightPopup> nightPopup,
                      IShopNavigation& shop) {
    _shop = &shop;
    _featuresAvailabilityService = &features;
    // A popup that is already set is kept; the injected one only fills a gap. Both can still be
    // null afterwards, so they are checked before use.
    if (!_settingsPopup) _settingsPopup = settings.Get();
    if (!_dayNightPopup) _dayNightPopup = nightPopup.Get();
    _constructionService = construction.Get();
    _billsData = &bills;
    _dayNightService = &dayNight;
}

void TopPanel::SetupFeatureAvailability(const engine::ReadOnlyProperty<bool>& available) {
    // Switches the panel's whole node, so everything below it in the scene goes with it.
    available.Subscribe(*this, [this](bool on) { GetNode().SetActive(on); });
}

void TopPanel::BringToFront() {
    if (_canvas) _canvas->SetSortingOrder(kFrontSortingOrder);
}

void TopPanel::RestoreSorting() {
    // The order restored here is the one OnStart read from the canvas, so this call belongs after
    // OnStart.
    if (_canvas) _canvas->SetSortingOrder(_originalSortingOrder);
}

void TopPanel::OnStart() {
    // The labels must be in their counters before the first update, because UpdateCounter returns
    // at once for a counter without text.
    _soft.text = _softText;
    _hard.text = _hardText;
    _tickets.text = _ticketsText;
    // The stored level and experience show before the wallet's first level event.
    const auto [lower, max] = PlayerData::GetLevelRanges();
    // An empty or reversed range, such as 0 and 0, is replaced by 0 to 5, so the bar has a span to
    // divide by.
    if (max > lower)
        OnLevelUpdate(lower, max);
    else
        OnLevelUpdate(0, 5);
    UpdateCounter(_hard, PlayerData::HardMoney());
    // Goes through OnSoft instead of UpdateCounter so that the maximum mark is set from the start
    // too.
    OnSoft(PlayerData::SoftMoney());

    if (_dayNightClock) {
        _dayNightClock->RecalculateDefaultAnimationStepValue(_dayNightService->DayDurationInMin(),
                                                             _dayNightService->NightDurationInMin(),
                                                             _dayNightService->IsDay().Value());
    }
    PlayerData::OnHardMoneyUpdate().Subscribe(*this,
                                              [this](std::int32_t gems) { UpdateCounter(_hard, gems); });
    PlayerData::OnSoftMoneyUpdate().Subscribe(*this, [this](std::int64_t coins) { OnSoft(coins); });
    _billsData->AdTickets().Subscribe(*this, [this](std::int32_t count) { UpdateCounter(_tickets, count); });
    PlayerData::OnExperienceUpdate().Subscribe(*this, [this](std::int32_t exp) { OnExperienceUpdate(exp); });
    PlayerData::OnLevelUpdate().Subscribe(
        *this, [this](std::int32_t lower, std::int32_t max) { OnLevelUpdate(lower, max); });

    if (_dayNightClock) {
        _dayNightService->CurrentCounter().Subscribe(
            *this, [this](const TimeSpan& left) { _dayNightClock->OnValueUpdate(left); });
    }
    _dayNightService->IsDay().Subscribe(*this, [this](bool isDay) { HandleDayNight(isDay); });

    // Controls whose window is not in this scene stay hidden: they would lead nowhere.
    if (_dayNightClock) _dayNightClock->SetOnClickAction([this] { OpenWindow(_dayNightPopup, ""); });
    if (_skipNightButton)
        _skipNightButton->Clicked.Subscribe(*this, [this] { OpenWindow(_dayNightPopup, ""); });
    if (_softButton) _softButton->Clicked.Subscribe(*this, [this] { OpenShop(true); });
    if (_hardButton) _hardButton->Clicked.Subscribe(*this, [this] { OpenShop(false); });
    if (_settingsButton) {
        _settingsButton->GetNode().SetActive(_settingsPopup != nullptr);
        _settingsButton->Clicked.Subscribe(*this, [this] { OpenWindow(_settingsPopup, ""); });
    }

    _featuresAvailabilityService->IsAvailable(FeatureType::DayNight).Subscribe(*this, [this](bool available) {
        HandleDayNightFeature(available);
    });
    // Must be read while the canvas still has its own order. Had BringToFront run before, 10 would
    // be stored and RestoreSorting would change nothing.
    if (_canvas) _originalSortingOrder = _canvas->SortingOrder();
    // This can deactivate the panel's own node; by now all controls and subscriptions are in
    // place.
    SetupFeatureAvailability(_featuresAvailabilityService->IsAvailable(FeatureType::HUD));
}

void TopPanel::OnLevelUpdate(std::int32_t lower, std::int32_t max) {
    if (!_sliderFill || !_lvlText) return;
    // Both bounds are stored before OnExperienceUpdate, which reads them; the other way round, the
    // bar would be drawn against the previous level's range.
    _sliderMin = static_cast<float>(lower);
    _sliderMax = static_cast<float>(max);
    OnExperienceUpdate(static_cast<std::int32_t>(PlayerData::CurrentExperience()));
    // The stored level counts from zero and the label from one, so level 0 is shown as 1.
    _lvlText->SetText(std::to_string(PlayerData::CurrentLevel() + 1));
}

void TopPanel::OnExperienceUpdate(std::int32_t experience) {
    if (!_sliderText || !_sliderFill) return;
    _sliderText->SetText(GetShortNumber(static_cast<std::int64_t>(experience)) + "/" +
                         GetShortNumber(static_cast<std::int64_t>(std::lround(_sliderMax))));
    // The text compares total experience with the upper bound, while the bar shows progress within
    // the level. For a range of 100 to 300 and 150 experience, the text is built from 150 and 300,
    // and the bar is filled to (150 - 100) / 200 = 0.25.
    const float span = _sliderMax - _sliderMin;
    // A span of zero gives an empty bar instead of a division by zero. Experience outside the
    // range is clamped below: 320 in the range 100 to 300 gives 1.1, drawn as a full bar.
    const float share = span > 0 ? (static_cast<float>(experience) - _sliderMin) / span : 0;
    _sliderFill->SetFillAmount(std::clamp(share, 0.0f, 1.0f));
}

void TopPanel::UpdateCounter(Counter& counter, std::int64_t value) {
    if (!counter.text) return;
    auto& tweens = GetRuntime().GetTweens();
    engine::Node& node = counter.text->GetNode();
    // Stops the pulse still running, or two sequences would drive the scale of one node when
    // updates come quickly. The new one ends at scale 1, so a pulse cut short does not leave the
    // label enlarged.
    counter.pulse.Kill();
    engine::Sequence pulse = tweens.NewSequence(*this);
    pulse.Append(engine::tween::Scale(tweens, node, {kPulseScale, kPulseScale}, kPulseHalf))
        .Append(engine::tween::Scale(tweens, node, {1, 1}, kPulseHalf));
    // Kept so that the next update of this counter can stop it.
    counter.pulse = pulse;
    counter.text->SetText(GetShortNumber(value));
}

void TopPanel::OnSoft(std::int64_t coins) {
    UpdateCounter(_soft, coins);
    // The mark appears at exactly MAX_VALUE and goes away once the amount falls below it.
    if (_maxMark) _maxMark->GetNode().SetActive(coins >= MAX_VALUE);
}

void TopPanel::HandleDayNight(bool isDay) {
    // Remembered for HandleDayNightFeature, which needs the time of day when only the availability
    // changes.
    _isDay = isDay;
    if (_dayNightClock) _dayNightClock->HandleDayNight(isDay);
    if (_skipNightButton)
        _skipNightButton->GetNode().SetActive(!isDay && _dayNightAvailable && _dayNightPopup != nullptr);
}

void TopPanel::HandleDayNightFeature(bool available) {
    // The counterpart of `_isDay`. Both handlers test the same three conditions, so the order of
    // events does not matter: if the feature opens during the night, this handler shows the
    // button; if night falls later, HandleDayNight does.
    _dayNightAvailable = available;
    if (_dayNightClock) _dayNightClock->SetActive(available);
    if (_skipNightButton)
        _skipNightButton->GetNode().SetActive(available && !_isDay && _dayNightPopup != nullptr);
}

void TopPanel::OpenShop(bool coins) {
    // The service is optional, and the shop is opened whether or not construction mode was left.
    if (_constructionService) _constructionService->TryExitConstructionMode();
    // The offline income waits while the player visits the shop from its counters, and comes back after.
    IReturnableWindow* returnTo = nullptr;
    // The window is recognised by its TypeName text, so a change of that name must be repeated
    // here. The string_view makes this a comparison of characters, not of pointers. With another
    // window or none showing, `returnTo` stays null and nothing is hidden.
    if (DeferredWindow* shown = DeferredWindow::CurrentWindow();
        shown && std::string_view(shown->TypeName()) == "IdleRewardWindow") {
        shown->Hide();
        returnTo = shown;
    }
    _shop->OpenShopAt(coins ? ShopBlock::Coins : ShopBlock::Resources, "top_panel", returnTo);
}

void TopPanel::OpenWindow(BaseWindow* window, const char* source) {
    // A popup that the scene does not have is null, and the press then does nothing.
    if (window) window->Open(source);
}

}  // namespace veloria
