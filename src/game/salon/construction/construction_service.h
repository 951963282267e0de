#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/subscription.h"
#include "engine/tasks/task.h"
#include "game/framework/states/dynamic_modules.h"
#include "game/salon/construction/construction_actions.h"
#include "game/salon/construction/construction_world.h"
#include "game/salon/construction/i_construction_service.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scheduler;
}

namespace veloria {

class IApplicationStateMachine;
class IEquipmentPrefabsContainer;
class IFeaturesAvailabilityService;
class IInputController;
class ISalonContainer;
struct OnOpenWindow;

/// Runs construction mode: enters and leaves it, keeps its target and the targets to switch to, builds,
/// previews and performs the actions for the target, charges the player and asks for a save.
class ConstructionService final : public IConstructionService,
                                  public IDynamicLoadableModule,
                                  public engine::Owner {
public:
    /// The names of the application's modes that construction mode runs and returns to.
    static constexpr std::string_view kConstructionState = "ConstructionApplicationState";
    static constexpr std::string_view kMainState = "MainApplicationState";

    ConstructionService();
    ~ConstructionService() override;

    /// Null services are ones the scene does not have: without a state machine the mode is the service's own,
    /// without a feature switch construction is always allowed, without a world nothing is previewed.
    void Inject(ISalonContainer& salonContainer, IEquipmentPrefabsContainer& prefabsContainer,
                engine::Scheduler& scheduler, IApplicationStateMachine* applicationStateMachine,
                IInputController* inputController, IFeaturesAvailabilityService* featuresAvailabilityService,
                IConstructionWorld* world, std::vector<const IEquipmentSlotFilter*> slotFilters);
    /// The window exists with the scene's interface, after the service.
    void SetWindow(IConstructionWindow* window) { _constructionWindow = window; }

    // IConstructionService
    [[nodiscard]] engine::Subject<>& OnViewInitialized() override { return _viewInitialized; }
    [[nodiscard]] const engine::ReadOnlyProperty<ConstructionState>& CurrentState() const override {
        return _currentState;
    }
    [[nodiscard]] const engine::ReadOnlyProperty<ConstructionTarget>& CurrentTarget() const override {
        return _currentTarget;
    }
    [[nodiscard]] const engine::ReactiveCollection<ConstructionTarget>& AvailableTargets() const override {
        return _availableTargets;
    }
    [[nodiscard]] const engine::ReadOnlyProperty<ConstructionAction*>& CurrentAction() const override {
        return _currentAction;
    }
    [[nodiscard]] const engine::ReactiveCollection<ConstructionAction*>& AvailableActions() const override {
        return _availableActions;
    }
    void Open(ConstructionTarget target) override;
    void ReturnToPreviousState() override;
    bool TryExitConstructionMode() override;
    void PerformCurrentAction(ConstructionActionType type) override;
    void SetCurrentAction(ConstructionAction* action) override;
    void SwitchTarget(bool next) override;

    // The start-up module.
    bool InitializeSystem() override { return true; }
    [[nodiscard]] std::int32_t PriorityOrder() const override { return 0; }
    [[nodiscard]] std::string_view ModuleName() const override { return "ConstructionService"; }
    void Dispose() override;

    /// The models a slot offers: its allowed items that every filter passes, in the plan's order.
    [[nodiscard]] std::vector<IEquipment*> OfferedEquipment(const EquipmentSlot& slot) const;
    /// The slot's area is open and it offers something.
    [[nodiscard]] bool IsSlotAvailable(const EquipmentSlot& slot) const;

private:
    using Actions = std::vector<std::unique_ptr<ConstructionAction>>;

    [[nodiscard]] bool IsInConstructionApplicationState() const;
    void RunApplicationState(std::string_view name);
    void EnterConstructionMode(ConstructionTarget target);
    void OnOpenWindow(const OnOpenWindow& record);
    void HandleState(ConstructionState state);
    void MoveCameraToTarget();
    void UpdateAvailableTargets();
    void UpdateAvailableActions();
    /// Removes every action one by one; the removed ones are handed back so they outlive the change.
    Actions RemoveActions();
    void ClearActions();
    void PlaceEquipment(EquipmentSlot& slot, IEquipment& equipment);
    void DeconstructEquipmentAt(EquipmentSlot& slot);
    void OnConstructionActionDone(EquipmentSlot& slot, bool returnToPreviousState);
    engine::Task<> BuyArea(BaseArea& area);
    void PerformAction(ConstructionAction& action, ConstructionActionType type);
    void ClearActionPreview(ConstructionAction* action);
    void PreviewAction(ConstructionAction* action);
    [[nodiscard]] Actions GetAvailableSlotActions(EquipmentSlot& slot);
    [[nodiscard]] Actions GetAvailableAreaActions(BaseArea& area) const;
    [[nodiscard]] Actions GetAvailableAreaPartActions(IAreaPart& part) const;
    bool OnTryBuy(IBuyConstructionAction& action, bool byHard);
    void SetState(ConstructionState state);

    ISalonContainer* _salonContainer = nullptr;
    IEquipmentPrefabsContainer* _prefabsContainer = nullptr;
    engine::Scheduler* _scheduler = nullptr;
    IApplicationStateMachine* _applicationStateMachine = nullptr;
    IInputController* _inputController = nullptr;
    IFeaturesAvailabilityService* _featuresAvailabilityService = nullptr;
    IConstructionWorld* _world = nullptr;
    std::vector<const IEquipmentSlotFilter*> _slotFilters;
    IConstructionWindow* _constructionWindow = nullptr;

    engine::Subject<> _viewInitialized;
    std::vector<engine::Subscription> _compositeDisposable;
    engine::Property<ConstructionState> _currentState{ConstructionState::None};
    engine::Property<ConstructionTarget> _currentTarget{};
    engine::ReactiveCollection<ConstructionTarget> _availableTargets;
    std::string _preferredInteractionTarget;
    engine::Property<ConstructionAction*> _currentAction{nullptr};
    engine::ReactiveCollection<ConstructionAction*> _availableActions;
    Actions _actions;
    // Without a state machine, whether the mode has been entered.
    bool _ownModeEntered = false;
};

}  // namespace veloria
