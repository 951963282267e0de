#pragma once

#include "engine/reactive/collection.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "game/salon/construction/construction_types.h"

namespace veloria {

class ConstructionAction;

/// Construction mode: its state and target, the targets of the same kind, and the actions offered for the
/// target. The construction window shows them and forwards the player's choices here.
class IConstructionService {
public:
    virtual ~IConstructionService() = default;
    /// After every successful `Open` in the mode.
    [[nodiscard]] virtual engine::Subject<>& OnViewInitialized() = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<ConstructionState>& CurrentState() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<ConstructionTarget>& CurrentTarget() const = 0;
    [[nodiscard]] virtual const engine::ReactiveCollection<ConstructionTarget>& AvailableTargets() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<ConstructionAction*>& CurrentAction() const = 0;
    [[nodiscard]] virtual const engine::ReactiveCollection<ConstructionAction*>& AvailableActions() const = 0;

    /// Enters the mode when it is off, then edits `target` (nothing: choose what to edit).
    virtual void Open(ConstructionTarget target) = 0;
    virtual void ReturnToPreviousState() = 0;
    /// False when the mode was off.
    virtual bool TryExitConstructionMode() = 0;
    virtual void PerformCurrentAction(ConstructionActionType type) = 0;
    virtual void SetCurrentAction(ConstructionAction* action) = 0;
    virtual void SwitchTarget(bool next) = 0;
};

}  // namespace veloria
