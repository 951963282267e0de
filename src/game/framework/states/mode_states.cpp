/*
 * Runs two modes of play. The construction mode turns its comma-separated list of ids into an
 * object container during injection, switches those objects off on entry and resets them on exit.
 * The cleaning mode announces its start through an event and hands control to MainApplicationState
 * when finished.
 */
#include "game/framework/states/mode_states.h"

#include "engine/data/component_registry.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/states/name_list.h"
#include "game/framework/states/startup_states.h"
#include "game/framework/widgets/i_identified_objects_container.h"

#include <vector>

namespace veloria {

void ConstructionApplicationState::Inject(engine::Container& container,
                                          IApplicationStateMachine& stateMachine,
                                          IIdentifiedObjectsContainer& identifiedObjects) {
    ApplicationState::Inject(container, stateMachine);
    std::vector<std::string> ids;
    // Copies each id, because SplitNameList returns views into _objectsToHide. The attribute must
    // hold its value before Inject runs; later changes don't reach the container.
    for (std::string_view id : SplitNameList(_objectsToHide)) ids.emplace_back(id);
    _objects.emplace(std::move(ids));
    _objects->Inject(identifiedObjects);
}

void ConstructionApplicationState::OnEnter(std::span<const std::any>) {
    if (_objects) _objects->SetActive(false);
}

void ConstructionApplicationState::OnExit() {
    if (_objects) _objects->ResetStates();
}

void CleaningApplicationState::OnEnter(std::span<const std::any> arguments) {
    OnCleanModeChanged changed;
    if (!arguments.empty()) {
        // The pointer form of any_cast yields null on another type instead of throwing, so the
        // event still goes out, without an area from the arguments.
        if (auto* area = std::any_cast<CleanableArea*>(&arguments.front())) changed.CurrentArea = *area;
    }
    changed.IsActive = true;
    EventsHolder<OnCleanModeChanged>::Invoke(changed);
}

void CleaningApplicationState::Finish() {
    if (StateMachine()) StateMachine()->RunState<MainApplicationState>();
}

VELORIA_COMPONENT(ConstructionApplicationState);
VELORIA_COMPONENT(CleaningApplicationState);

}  // namespace veloria
