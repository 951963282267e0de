#pragma once

#include "engine/inject/container.h"
#include "engine/reactive/collection.h"
#include "engine/scene/component.h"

#include <map>

namespace veloria {

class ApplicationState;
class IApplicationStateMachine;
class IEquipment;
class IRuntimeManager;
class ISalonContainer;
class IWorkplace;
class MainCustomersQueue;
class WorkPlaceQueue;

/// Holds the salon still while the player builds: the simulation pauses and workplaces take no taps in
/// construction mode, and afterwards the lines of workplaces that went away (moved, upgraded, removed) are
/// sent home.
class ConstructionResolver : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "ConstructionResolver"; }
    // mainQueue: the main scene makes the reception's line only once the salon stands, and finds it then.
    void Inject(ISalonContainer& salon, IRuntimeManager& runtime, IApplicationStateMachine& stateMachine,
                engine::Optional<MainCustomersQueue> mainQueue);

    /// The placed workplaces to look after; the salon's own once injected.
    void Watch(const engine::ReactiveCollection<IEquipment*>& placedWorkplaces) {
        _placed = &placedWorkplaces;
    }
    [[nodiscard]] bool EnteredAtConstruction() const { return _enteredAtConstruction; }

protected:
    void OnCreate() override;

private:
    void HandleState(ApplicationState* state);
    void Enter();
    void Leave();
    void SetColliderEnabled(IEquipment& equipment, bool enabled);

    const engine::ReactiveCollection<IEquipment*>* _placed = nullptr;
    IRuntimeManager* _runtimeManager = nullptr;
    IApplicationStateMachine* _applicationStateMachine = nullptr;
    MainCustomersQueue* _mainQueue = nullptr;
    bool _enteredAtConstruction = false;
    std::map<IWorkplace*, WorkPlaceQueue*> _previousPlacedWorkPlaces;
};

}  // namespace veloria
