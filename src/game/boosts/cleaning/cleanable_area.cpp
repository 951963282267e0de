/*
 * Takes one zone from clean to dirty and back, with the floor sprite holding the only record of
 * whether it is dirty. SetDirty shows the dirt, turns the penalty on and, by day, offers the
 * button; pressing that starts the cleaning state with this zone as its argument and lets the
 * floor be rubbed. CompleteClean, after a short wait, or ForceCleanArea, at once, undoes all of
 * it. Inject has to come before OnCreate, which hands the salon to the penalty, and before
 * OnStart, which subscribes to the day.
 */
#include "game/boosts/cleaning/cleanable_area.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/tasks/scheduler.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/boosts/cleaning/cleanable_sprite.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/type_identity.h"
#include "game/framework/events/window_events.h"
#include "game/framework/input/i_input_controller.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/states/mode_states.h"
#include "game/framework/states/startup_states.h"
#include "game/framework/windows/button_action.h"
#include "game/framework/windows/fullscreen_window.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/features/i_features_availability_service.h"

#include <any>

namespace veloria {

VELORIA_COMPONENT(CleanableArea);

void CleanableArea::Inject(IDayNightService& dayNight, IApplicationStateMachine& stateMachine,
                           IFeaturesAvailabilityService& features, ISalonContainer& salon,
                           IInputController& input) {
    _dayNightService = &dayNight;
    _stateMachine = &stateMachine;
    _featuresAvailability = &features;
    _salon = &salon;
    _inputController = &input;
}

void CleanableArea::OnCreate() {
    // Built here because the salon arrives through Inject, after construction; until this has run,
    // SetDirty and ForceCleanArea skip the penalty.
    _debuff.emplace(_salon, _percentsModifier);
    if (_buttonCanvas) _buttonCanvas->SetSpace(engine::Canvas::Space::World);
    if (_cleanButton) {
        _cleanButton->GetNode().SetActive(false);
        ButtonAction::Set(*_cleanButton, [this] { OnPressCleaningButton(); });
    }
    EventsHolder<OnGoTo>::Subscribe(*this, &CleanableArea::OnGoToReceive);
}

void CleanableArea::OnStart() {
    // A zone made dirty before its start keeps its dirt.
    if (_cleanableFloor && !_cleanableFloor->IsDirty()) _cleanableFloor->Disappear();
    _dayNightService->IsDay().Subscribe(*this, [this](bool day) { HandleDayNight(day); });
}

void CleanableArea::OnDestroy() { EventsHolder<OnGoTo>::Unsubscribe(*this, &CleanableArea::OnGoToReceive); }

bool CleanableArea::IsDay() const { return _dayNightService->IsDay().Value(); }

bool CleanableArea::CanBeDirty() const {
    // A zone without an area id, or whose area the salon does not find, cannot get dirty, nor can
    // one that already is.
    return !_area.empty() && _salon->FindArea(_area, true) && !IsDirty();
}

bool CleanableArea::IsDirty() const { return _cleanableFloor && _cleanableFloor->IsDirty(); }

engine::RectTransform* CleanableArea::ButtonRT() const {
    return _cleanButton ? _cleanButton->GetNode().GetComponent<engine::RectTransform>() : nullptr;
}

engine::Vec2 CleanableArea::CenterPosition() const { return GetNode().WorldPosition(); }

void CleanableArea::HandleDayNight(bool isDay) {
    // Night takes away only the button: the dirt and the penalty stay, and the button is back by
    // day if the zone is still dirty.
    if (_cleanButton) _cleanButton->GetNode().SetActive(isDay && IsDirty());
}

void CleanableArea::SetDirty(bool force) {
    engine::log::Debug("SetDirty");
    if (!force && !_featuresAvailability->IsAvailable(FeatureType::CleanManager).Value()) {
        engine::log::Debug("Feature cleaning is disabled");
        return;
    }
    OnAnalyticsEvent::Push("soiled_place", {{"id", Id()}});
    // The day alone decides here, since on a clean zone IsDirty stays false until Appear runs
    // below.
    if (_cleanButton) _cleanButton->GetNode().SetActive(IsDay());
    if (_cleanableFloor) _cleanableFloor->Appear();
    if (_debuff) _debuff->SetActive(true);
}

void CleanableArea::SetActive(bool active) {
    if (_cleanableFloor) _cleanableFloor->GetNode().SetActive(active);
    if (_cleanButton) _cleanButton->GetNode().SetActive(active);
}

engine::Task<> CleanableArea::CompleteClean(engine::CancellationToken token) {
    const auto status = co_await engine::Delay(kBubblesDuration, token).WithStatus();
    if (status == engine::WaitStatus::Cancelled) co_return;
    ForceCleanArea();
}

void CleanableArea::ForceCleanArea() {
    if (_debuff) _debuff->SetActive(false);
    if (_cleanableFloor) _cleanableFloor->Disappear();
    if (_cleanButton) _cleanButton->GetNode().SetActive(false);
}

void CleanableArea::OnPressCleaningButton() {
    // Outside the main state a press does nothing, so cleaning cannot be started from within
    // another mode.
    if (!_stateMachine->CurrentStateIs<MainApplicationState>()) return;
    // The std::any holds a CleanableArea*, and a reader has to cast to exactly that pointer type.
    _stateMachine->RunState<CleaningApplicationState>({std::any(this)});
    if (_cleanButton) _cleanButton->GetNode().SetActive(false);
    if (_cleanableFloor) _cleanableFloor->SetCleanAvailability(true);
}

void CleanableArea::OnGoToReceive(const OnGoTo& request) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so requests
    // meant for other targets fall through to the return below.
    const auto* type = std::any_cast<TypeIdentity>(&request.Argument1);
    const auto* id = std::any_cast<std::string>(&request.Argument2);
    if (!type || type->Name() != "CleanableArea" || !id || *id != Id()) return;
    if (FullscreenWindow* window = FullscreenWindow::CurrentWindow()) window->Hide();
    // By night the button is hidden, so the window closes but the camera stays where it is.
    if (IsDay() && _cleanButton)
        _inputController->ForceMoveCameraToTransform(_cleanButton->GetNode(), false, {}, 0.3f);
}

}  // namespace veloria
