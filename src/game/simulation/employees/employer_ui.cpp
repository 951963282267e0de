/*
 * Shows an employee's condition above its head: the tired button with its emoji, the flow bar, the
 * work ring, the no-places bubble and a short sticker. UpdateTiredEmoji is the one place that
 * decides whether the button shows, and changes in tips, flow or the rest window lead back to it.
 * A tap on the button opens the rest window, which hides the button and the bar while it is open.
 * Inject has to come first, since the salon, feature and day services are used without null
 * checks.
 */
#include "game/simulation/employees/employer_ui.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/ease.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/input/input_controller.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/salon/model/i_salon_container.h"
#include "game/simulation/employees/employee.h"
#include "game/simulation/employees/employee_rest_window.h"
#include "game/simulation/payoff/collected_money_indicator.h"
#include "game/startup/features/i_features_availability_service.h"

#include <algorithm>

namespace veloria {

namespace {

constexpr engine::Seconds kPopSeconds{0.3};
constexpr engine::Seconds kBarSeconds{0.5};
constexpr engine::Seconds kThoughtPopSeconds{0.15};
constexpr engine::Seconds kThoughtSeconds{3.0};
constexpr double kStickerSeconds = 1.6;

}  // namespace

void EmployerUI::Inject(ISalonContainer& salon, IFeaturesAvailabilityService& features,
                        IDayNightService& dayNight) {
    _salonContainer = &salon;
    _features = &features;
    _dayNightService = &dayNight;
}

void EmployerUI::OnCreate() {
    // Drawn in the world over the employee's head, among the salon's other bubbles.
    if (auto* canvas = GetNode().GetComponent<engine::Canvas>())
        canvas->SetSpace(engine::Canvas::Space::World);
}

void EmployerUI::OnStart() {
    _started = true;
    InputController::OnZoomChanged().Subscribe(*this, [this](float size) { ChangeScale(size); });
    ChangeScale(InputController::CurrentZoom());
    if (_root)
        _root->CollectedTips().SubscribeChanges(*this, [this](const std::int32_t&) { UpdateTiredEmoji(); });
    UpdateTiredEmoji();
}

// The sequence and the sticker both use this object's nodes, so neither may outlive it.
void EmployerUI::OnDestroy() {
    _sequence.Kill();
    _stickerCts.Cancel();
}

void EmployerUI::SetTiredAction(std::function<void()> action) {
    // Only the first action subscribes to the button. The handler reads `_tiredAction` at the tap,
    // so a later action takes effect without a second subscription that would open the window
    // twice.
    const bool first = !_tiredAction;
    _tiredAction = std::move(action);
    if (!_tiredButton || !first) return;
    _tiredButton->Clicked.Subscribe(*this, [this] {
        if (_employeeRestWindow) {
            std::vector<engine::Node*> hidden{&_tiredButton->GetNode()};
            if (_flowObject) hidden.push_back(&_flowObject->GetNode());
            _employeeRestWindow->Open(_tiredAction, std::move(hidden));
        }
        // Hidden only after Open, which records just the nodes that are active. Hidden earlier,
        // the button would be left out and would not come back when the window closes.
        _tiredButton->GetNode().SetActive(false);
        UpdateTiredEmoji();
    });
}

bool EmployerUI::IsDay() const { return _dayNightService->IsDay().Value(); }

bool EmployerUI::RestWindowShown() const { return _employeeRestWindow && _employeeRestWindow->IsShown(); }

bool EmployerUI::IsFlowBarShown() const { return _flowObject && _flowObject->GetNode().ActiveSelf(); }

bool EmployerUI::IsTiredButtonShown() const { return _tiredButton && _tiredButton->GetNode().ActiveSelf(); }

float EmployerUI::FlowFill() const { return _flowFillAmount ? _flowFillAmount->FillAmount() : 0; }

engine::Color EmployerUI::FlowColor() const {
    return _flowFillAmount ? _flowFillAmount->GetColor() : engine::Color{};
}

engine::Color EmployerUI::CurrentFlowColor() const {
    return _root && _root->IsUnderBaff() ? kBoostColor : kFlowColor;
}

void EmployerUI::UpdateTiredEmoji() {
    if (!_tiredButton || !_emojiSkeleton) return;
    // The order matters: the day service is asked only for a tired employee whose rest window is
    // closed.
    bool shown = _root && _root->IsTired().Value() && !RestWindowShown() && IsDay();
    // With tips shown the coin over the employee takes the button's place.
    if (shown && _features->IsAvailable(FeatureType::ShowTips).Value())
        shown = _root->CollectedTips().Value() <= 0;
    _tiredButton->GetNode().SetActive(shown);
    engine::Node& emoji = _emojiSkeleton->GetNode();
    // The button can be active itself while a parent is not; the emoji then stays off and its
    // track is emptied.
    if (shown && _tiredButton->GetNode().ActiveInHierarchy()) {
        emoji.SetActive(true);
        if (auto* state = _emojiSkeleton->GetAnimationState()) {
            const auto* current = state->Current(0);
            // Each flow update comes through here, so the animation is set only if another one is
            // playing; otherwise it would jump back to its first frame every time.
            if (!current || current->AnimationName() != _tired) state->SetAnimation(0, _tired, true);
        }
    } else {
        if (auto* state = _emojiSkeleton->GetAnimationState()) state->SetEmptyAnimation(0, 0);
        emoji.SetActive(false);
    }
}

void EmployerUI::SetFlow(float amount, engine::Color colour) {
    // Comes before the null check, so the button follows the flow even where there is no bar to
    // fill.
    UpdateTiredEmoji();
    if (!_flowFillAmount) return;
    _flowFillAmount->SetColor(colour);
    // Half of kFullFlow fills half the bar; values outside the range show as empty or full.
    _flowFillAmount->SetFillAmount(std::clamp(amount / Employee::kFullFlow, 0.0f, 1.0f));
}

void EmployerUI::ShowFlowBar() {
    if (!_flowObject) return;
    // Fixed at the call: the bar appears in this colour even if a boost starts or ends before the
    // tween begins.
    const engine::Color colour = CurrentFlowColor();
    engine::Node& bar = _flowObject->GetNode();
    // A visible bar is only refreshed, so frequent calls do not replay its entrance.
    if (bar.ActiveSelf()) {
        SetFlow(_root ? _root->CurrentFlow() : Employee::kFullFlow, colour);
        return;
    }
    // While the salon does not let employees tire the bar stays away, but the button is still
    // brought up to date.
    if (!_salonContainer->IsAbleToTire(false).Value()) {
        UpdateTiredEmoji();
        return;
    }
    auto& tweens = GetRuntime().GetTweens();
    // The bar stays inactive until its tween starts, so another call in the meantime gets this far
    // again and must replace the waiting tween, not add a second.
    tweens.KillTarget(&bar);
    bar.SetLocalScale({0, 0});
    engine::tween::Scale(tweens, bar, {kShownScale, kShownScale}, kBarSeconds)
        .SetEase(engine::Ease::OutBounce)
        .OnStart([this, colour] {
            if (!_flowObject) return;
            // Checked when the tween starts, not when it is made, as the rest window may have
            // opened or night fallen in between.
            _flowObject->GetNode().SetActive(!RestWindowShown() && IsDay());
            SetFlow(_root ? _root->CurrentFlow() : Employee::kFullFlow, colour);
        });
}

void EmployerUI::HideFlowBar() {
    if (!_flowObject || !_flowObject->GetNode().ActiveSelf()) return;
    engine::Node& bar = _flowObject->GetNode();
    auto& tweens = GetRuntime().GetTweens();
    tweens.KillTarget(&bar);
    bar.SetLocalScale({1, 1});
    engine::tween::Scale(tweens, bar, {0, 0}, kBarSeconds).SetEase(engine::Ease::OutBounce).OnStart([this] {
        if (_flowObject) _flowObject->GetNode().SetActive(false);
    });
}

void EmployerUI::ShowWorkUI(bool show) {
    if (!_workContainer) return;
    engine::Node& ring = _workContainer->GetNode();
    auto& tweens = GetRuntime().GetTweens();
    // Stops a shrink still in progress, whose completion would switch off a ring that has just
    // been shown again.
    tweens.KillTarget(&ring);
    if (_fillAmountWork) _fillAmountWork->SetFillAmount(0);
    if (show) {
        ring.SetLocalScale({0, 0});
        // Switched on before it grows, whereas hiding switches it off only after the shrink, so
        // both movements can be seen.
        ring.SetActive(true);
        engine::tween::Scale(tweens, ring, {kShownScale, kShownScale}, kPopSeconds);
    } else {
        engine::tween::Scale(tweens, ring, {0, 0}, kPopSeconds).OnComplete([this] {
            if (_workContainer) _workContainer->GetNode().SetActive(false);
        });
    }
}

void EmployerUI::UpdateFillWork(float fill) {
    if (_fillAmountWork) _fillAmountWork->SetFillAmount(fill);
}

void EmployerUI::NoPlacesForRestTween() {
    // A repeated call starts the bubble over; left running, the older sequence would shrink and
    // hide it too early.
    _sequence.Kill();
    if (!_thoughtsContainer) return;
    engine::Node& bubble = _thoughtsContainer->GetNode();
    auto& tweens = GetRuntime().GetTweens();
    bubble.SetLocalScale({0, 0});
    bubble.SetActive(true);
    _sequence = tweens.NewSequence(*this);
    // The bubble is up for 0.15 + 3 + 0.15 = 3.3 seconds, counting both scalings.
    _sequence.Append(engine::tween::Scale(tweens, bubble, {1, 1}, kThoughtPopSeconds))
        .AppendInterval(kThoughtSeconds)
        .Append(engine::tween::Scale(tweens, bubble, {0, 0}, kThoughtPopSeconds))
        .AppendCallback([this] {
            if (_thoughtsContainer) _thoughtsContainer->GetNode().SetActive(false);
        });
}

void EmployerUI::ShowPersonalSticker() {
    // The older run is cancelled before a new token is handed out, so two runs do not compete for
    // the same emote.
    _stickerCts.Cancel();
    _stickerCts.Reset();
    if (!_employerRestEmote || !GetNode().ActiveInHierarchy()) return;
    GetRuntime().GetScheduler().Start(*this, PersonalSticker(_stickerCts.Token()));
}

engine::Task<> EmployerUI::PersonalSticker(engine::CancellationToken token) {
    engine::Node& emote = _employerRestEmote->GetNode();
    emote.SetActive(true);
    // Played once without looping; the emote is switched off by the 1.6 second delay, not by the
    // animation's end, so a longer animation needs a longer kStickerSeconds.
    if (auto* state = _employerRestEmote->GetAnimationState()) state->SetAnimation(0, "1", false);
    co_await engine::Delay(engine::Seconds(kStickerSeconds), token);
    emote.SetActive(false);
}

void EmployerUI::HideRestWindow() {
    if (_employeeRestWindow) _employeeRestWindow->Hide();
}

void EmployerUI::ChangeScale(float cameraSize) {
    // A size of 30 gives scale 1.5; up to 20 it stays at 1 and from 40 on at 2. Only the button is
    // scaled, so it stays easy to tap when the camera is far out.
    const float a = std::clamp(cameraSize * 0.5f / 10, 1.0f, 2.0f);
    if (_tiredButton) _tiredButton->GetNode().SetLocalScale({a, a});
}

VELORIA_COMPONENT(EmployerUI);

}  // namespace veloria
