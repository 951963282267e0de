/*
 * Two HUD buttons lead to the fortune wheel: one opens it on a press, the other appears by itself
 * while a free spin can be had. The second checks its condition on each update and acts only when
 * the answer changes, starting or cancelling one coroutine that blinks the button and writes its
 * countdown. Inject has to run before Construct, because Construct already asks the injected
 * services.
 */
#include "game/events/wheel/fortune_spinner_hud_buttons.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tasks/scheduler.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/events/wheel/fortune_spinner.h"
#include "game/events/wheel/i_fortune_spinner_service.h"
#include "game/framework/windows/button_action.h"
#include "game/hud/popups/tooltip/i_ui_tooltip.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/features/i_features_availability_service.h"

#include <fmt/format.h>

#include <string>

namespace veloria {

VELORIA_COMPONENT(FortuneSpinnerHudButton);
VELORIA_COMPONENT(SpinnerButton);

void FortuneSpinnerHudButton::Inject(IFeaturesAvailabilityService* features, IUITooltip* tooltip,
                                     FortuneSpinner& fortuneSpinner) {
    HudButton::Inject(*features, *tooltip);
    _fortuneSpinner = &fortuneSpinner;
}

void FortuneSpinnerHudButton::OnPressed() { _fortuneSpinner->Open("button"); }

void SpinnerButton::Inject(IFeaturesAvailabilityService* features, IUITooltip* tooltip,
                           ISalonContainer& salonContainer, IFortuneSpinnerService& fortuneSpinnerService,
                           FortuneSpinner& fortuneSpinnerWindow) {
    HudButton::Inject(*features, *tooltip);
    _salonContainer = &salonContainer;
    _fortuneSpinnerService = &fortuneSpinnerService;
    _fortuneSpinnerWindow = &fortuneSpinnerWindow;
}

void SpinnerButton::Construct() {
    HudButton::Construct();
    _constructed = true;
    if (_spinButton) ButtonAction::Set(*_spinButton, [this] { _fortuneSpinnerWindow->Open("HUD"); });
    // The flag and the node both start as hidden, so the OnUpdate below sees a change if a spin is
    // already ready and starts the blinking at once.
    _isActiveShowing = false;
    SetButtonShown(false);
    OnUpdate();
}

bool SpinnerButton::EnableCondition() const {
    const std::string ids[] = {"CatBed"};
    return _salonContainer->HasGainedEquipment(ids) && !_fortuneSpinnerService->IsCooldownRightNow().Value();
}

void SpinnerButton::OnUpdate() {
    if (!_constructed) return;
    const bool show = EnableCondition();
    // Without this check each update would restart the loop, and the countdown would stay at
    // 02:00.
    if (show == _isActiveShowing) return;
    _isActiveShowing = show;
    DisposeTimer();
    if (!show) {
        SetButtonShown(false);
        return;
    }
    // The token is taken after the reset in DisposeTimer, so the new loop does not share the old
    // loop's token.
    StartTask(Timer(_cts.Token()));
}

void SpinnerButton::DisposeTimer() { _cts.Reset(); }

void SpinnerButton::SetButtonShown(bool shown) {
    if (_spinButton) _spinButton->GetNode().SetActive(shown);
}

// Reads the node's own flag, so it is false in the away half of the blink although
// _isActiveShowing stays true.
bool SpinnerButton::IsShowing() const { return _spinButton && _spinButton->GetNode().ActiveSelf(); }

std::string SpinnerButton::TimerText() const {
    return _timerField ? _timerField->PlainText() : std::string();
}

engine::Task<> SpinnerButton::Timer(engine::CancellationToken token) {
    const auto seconds = static_cast<int>(std::chrono::seconds(kMinutesDelay).count());
    for (;;) {
        SetButtonShown(true);
        // Counts from 120 down to 0 with both ends shown, 02:00 to 00:00, which makes 121 waits of
        // one second.
        for (int left = seconds; left >= 0; --left) {
            if (_timerField) _timerField->SetText(fmt::format("{:02}:{:02}", left / 60, left % 60));
            co_await engine::Delay(engine::Seconds(1), token);
        }
        SetButtonShown(false);
        co_await engine::Delay(std::chrono::seconds(kMinutesDelay), token);
    }
}

void SpinnerButton::OnDestroy() {
    DisposeTimer();
    HudButton::OnDestroy();
}

}  // namespace veloria
