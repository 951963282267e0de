/*
 * Follows the application state and brackets construction mode: Enter pauses the simulation,
 * switches off the workplaces' colliders and notes which queue belongs to which workplace, and
 * Leave undoes this and empties the queues of workplaces that are no longer available. The pairs
 * are noted on entry because they are found through the slot, which building may change.
 */
#include "game/simulation/employees/construction_resolver.h"

#include "engine/data/component_registry.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/states/mode_states.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/i_equipment_view.h"
#include "game/salon/equipment/workplace_model.h"
#include "game/salon/model/i_salon_container.h"
#include "game/simulation/queues/main_customers_queue.h"
#include "game/simulation/queues/workplace_queue.h"
#include "game/startup/persistence/i_runtime_manager.h"

#include <exception>
#include <vector>

namespace veloria {

void ConstructionResolver::Inject(ISalonContainer& salon, IRuntimeManager& runtime,
                                  IApplicationStateMachine& stateMachine,
                                  engine::Optional<MainCustomersQueue> mainQueue) {
    // Held by address, so Enter and Leave each see what is placed at that moment.
    _placed = &salon.PlacedWorkPlaces();
    _runtimeManager = &runtime;
    _applicationStateMachine = &stateMachine;
    _mainQueue = mainQueue.Get();
}

void ConstructionResolver::OnCreate() {
    _applicationStateMachine->CurrentState().Subscribe(
        *this, [this](ApplicationState* const& state) { HandleState(state); });
}

void ConstructionResolver::HandleState(ApplicationState* state) {
    if (dynamic_cast<ConstructionApplicationState*>(state)) {
        Enter();
    } else {
        // Any other state, null included, counts as leaving; the flag in Leave makes that harmless
        // when construction was not entered.
        Leave();
    }
}

void ConstructionResolver::SetColliderEnabled(IEquipment& equipment, bool enabled) {
    try {
        if (auto* view = dynamic_cast<engine::Component*>(&equipment.View()))
            for (engine::Collider* collider : view->GetNode().GetComponents<engine::Collider>())
                collider->SetEnabled(enabled);
    } catch (const std::exception&) {
        // not in the world: nothing to tap
    }
}

void ConstructionResolver::Enter() {
    // The reception's line exists only once the salon stands; its installer provides it then.
    if (!_mainQueue) _mainQueue = GetRuntime().Find<MainCustomersQueue>();
    _runtimeManager->PauseGame();
    _enteredAtConstruction = true;
    _previousPlacedWorkPlaces.clear();
    // Walked as a copy, so a change to the collection during the loop cannot break the iteration.
    for (IEquipment* equipment : std::vector<IEquipment*>(_placed->begin(), _placed->end())) {
        auto* workplace = dynamic_cast<IWorkplace*>(equipment);
        if (!workplace) continue;
        SetColliderEnabled(*equipment, false);
        // Placed after the collider call, so taps are blocked even when there is no reception line
        // to search.
        if (!_mainQueue) continue;
        const IEquipmentSlot* slot = nullptr;
        try {
            slot = &equipment->PlacedSlot();
        } catch (const std::exception&) {
            // Equipment without a slot cannot be matched to a queue, so there is nothing to
            // remember for it.
            continue;
        }
        for (WorkPlaceQueue* queue : _mainQueue->WorkplaceQueues()) {
            // Slots are compared by address, and the first queue that stands at this one is taken.
            if (queue && &queue->SlotRelativeTo() == slot) {
                _previousPlacedWorkPlaces.try_emplace(workplace, queue);
                break;
            }
        }
    }
}

void ConstructionResolver::Leave() {
    if (!_enteredAtConstruction) return;
    _enteredAtConstruction = false;
    // Goes through what is placed now, so equipment added while building is switched on too.
    for (IEquipment* equipment : std::vector<IEquipment*>(_placed->begin(), _placed->end()))
        SetColliderEnabled(*equipment, true);
    _runtimeManager->ResumeGame();
    // Copied first: sending a line home may change what the salon reports.
    const auto remembered = _previousPlacedWorkPlaces;
    // The noted workplaces and queues are dereferenced here, so both must still exist when
    // construction ends, even for a workplace that was taken away.
    for (const auto& [workplace, queue] : remembered)
        if (!workplace->IsAvailable()) queue->CleanQueue();
    _previousPlacedWorkPlaces.clear();
}

VELORIA_COMPONENT(ConstructionResolver);

}  // namespace veloria
