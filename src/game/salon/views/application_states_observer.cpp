/*
 * Carries a purchase from the buy event through its presentation and back. OnBuySomething sorts
 * out what was bought, EnterPresentation remembers the current state and switches to the
 * presentation, and the end of the spawn animation calls ReturnToPreviousState. The state machine
 * has to be injected before the first purchase.
 */
#include "game/salon/views/application_states_observer.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/states/buyable_present_application_state.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/model/area.h"
#include "game/salon/views/equipment_view.h"

namespace veloria {

VELORIA_COMPONENT(ApplicationStatesObserver);
VELORIA_COMPONENT(TutorialApplicationStatesObserver);

namespace {

/// The view of a bought item that now stands in the salon, or null for anything else.
EquipmentView* AvailableView(IBuyable* buyable) {
    // The cast also gives null for a null buyable, so a record without an item ends here too.
    auto* equipment = dynamic_cast<IEquipment*>(buyable);
    if (!equipment || !equipment->IsAvailable()) return nullptr;
    return dynamic_cast<EquipmentView*>(&equipment->View());
}

}  // namespace

void ApplicationStatesObserver::OnCreate() {
    // The pointer names a virtual method, so the tutorial's override receives the event through
    // this same subscription.
    EventsHolder<OnBuyBuyable>::Subscribe(*this, &ApplicationStatesObserver::OnBuySomething);
}

void ApplicationStatesObserver::OnDestroy() { _cameraMove.Kill(); }

bool ApplicationStatesObserver::EnterPresentation() {
    _previousState = _stateMachine->CurrentState().Value();
    _stateMachine->RunState<BuyablePresentApplicationState>();
    // Stops a tween still moving the camera, which would otherwise pull against the move
    // PresentEquipment starts.
    if (_renderCam) GetRuntime().GetTweens().KillTarget(&_renderCam->GetNode());
    return true;
}

void ApplicationStatesObserver::OnBuySomething(const OnBuyBuyable& record) {
    // Only what appears in the salon has anything to present; anything else must not leave the game
    // stuck in the presentation.
    if (EquipmentView* view = AvailableView(record.Buyable)) {
        if (EnterPresentation()) PresentEquipment(*view, true);
    } else if (auto* area = dynamic_cast<BaseArea*>(record.Buyable)) {
        if (EnterPresentation()) PresentArea(*area);
    }
}

void ApplicationStatesObserver::PresentEquipment(EquipmentView& view, bool moveCamera) {
    // The animation may outlast this component, so the callback checks the weak lifetime before it
    // uses this. With nothing to animate, the callback runs inside this call, before the camera
    // sets off.
    view.PlaySpawnAnimation([this, alive = GetLifetime().Weak()] {
        if (alive) ReturnToPreviousState();
    });
    if (!moveCamera || !_renderCam) return;
    engine::Node& camera = _renderCam->GetNode();
    const engine::Vec2 target = view.GetNode().WorldPosition();
    _cameraMove.Kill();
    _cameraMove =
        engine::tween::Move(GetRuntime().GetTweens(), camera, target, engine::Seconds(kCameraMoveSeconds));
}

void ApplicationStatesObserver::PresentArea(BaseArea& area) {
    area.PlaySpawnAnimation([this, alive = GetLifetime().Weak()] {
        if (alive) ReturnToPreviousState();
    });
}

void ApplicationStatesObserver::ReturnToPreviousState() {
    // Emptying the field first makes a second call do nothing, so the state is restored once for
    // each presentation.
    ApplicationState* previous = std::exchange(_previousState, nullptr);
    if (!previous) return;
    if (_stateMachine->CurrentState().Value() == previous) return;
    _stateMachine->RunState(*previous);
}

void TutorialApplicationStatesObserver::OnBuySomething(const OnBuyBuyable& record) {
    if (EquipmentView* view = AvailableView(record.Buyable)) {
        if (EnterPresentation()) PresentEquipment(*view, false);
        return;
    }
    // Areas are presented as in the base class, and whatever is neither an area nor available
    // equipment is ignored there.
    ApplicationStatesObserver::OnBuySomething(record);
}

}  // namespace veloria
