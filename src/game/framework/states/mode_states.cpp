#include "game/framework/states/mode_states.h"

#include "engine/data/component_registry.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/states/startup_states.h"
#include "game/framework/widgets/i_identified_objects_container.h"

#include <vector>

namespace veloria {

namespace {

std::vector<std::string> SplitIds(std::string_view text) {
    std::vector<std::string> ids;
    while (!text.empty()) {
        const auto comma = text.find(',');
        std::string_view id = text.substr(0, comma);
        while (!id.empty() && id.front() == ' ') id.remove_prefix(1);
        while (!id.empty() && id.back() == ' ') id.remove_suffix(1);
        if (!id.empty()) ids.emplace_back(id);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return ids;
}

}  // namespace

void ConstructionApplicationState::Inject(engine::Container* container,
                                          IApplicationStateMachine* stateMachine,
                                          IIdentifiedObjectsContainer* identifiedObjects) {
    ApplicationState::Inject(container, stateMachine);
    _objects.emplace(SplitIds(_objectsToHide));
    if (identifiedObjects) _objects->Inject(*identifiedObjects);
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
