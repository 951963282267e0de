/*
 * Drives construction mode from its current target: Open derives a state from the target, and
 * HandleState answers a change of state by rebuilding the targets and actions and by moving or
 * freeing the camera. Outside the mode, Open goes through EnterConstructionMode, which runs the
 * application state, shows the window, subscribes and calls Open again. The service owns the
 * action objects, while the published list and the current action are bare pointers to them, so
 * old actions must outlive their replacement. PerformAction charges the player where needed,
 * changes the salon and raises OnNeedsToSave.
 */
#include "game/salon/construction/construction_service.h"

#include "engine/core/log.h"
#include "engine/tasks/scheduler.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/input/i_input_controller.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/windows/base_window.h"
#include "game/framework/windows/window_gates.h"
#include "game/salon/equipment/equipment_prefabs_container.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/skins_controller.h"
#include "game/salon/model/area.h"
#include "game/salon/model/equipment_slot.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/adverts/is_handler.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/player/player_data.h"

#include <algorithm>

namespace veloria {

namespace {

// Without an ISHandler instance the call is skipped, so a scene that has none can still perform
// actions.
void ShowInterstitial(const std::string& placement) {
    if (ISHandler* adverts = ISHandler::Instance()) adverts->ShowInterstial(placement);
}

// A target counts only when its pointer is non-null: an empty target, and a slot, area or part
// target that holds null, all end in SelectingSlot.
ConstructionState StateFor(const ConstructionTarget& target) {
    if (TargetAs<EquipmentSlot>(target)) return ConstructionState::EditingSlot;
    if (TargetAs<BaseArea>(target)) return ConstructionState::EditingArea;
    if (TargetAs<IAreaPart>(target)) return ConstructionState::EditingAreaPart;
    return ConstructionState::SelectingSlot;
}

bool IsEditing(ConstructionState state) {
    return state == ConstructionState::EditingSlot || state == ConstructionState::EditingArea ||
           state == ConstructionState::EditingAreaPart;
}

}  // namespace

ConstructionService::ConstructionService() = default;

// The subscriptions' callbacks capture this, so they have to go before the members do. Dispose is
// virtual, but a call from the destructor runs this class's own version.
ConstructionService::~ConstructionService() { Dispose(); }

void ConstructionService::Inject(ISalonContainer& salonContainer,
                                 IEquipmentPrefabsContainer& prefabsContainer, engine::Scheduler& scheduler,
                                 IApplicationStateMachine* applicationStateMachine,
                                 IInputController* inputController,
                                 IFeaturesAvailabilityService* featuresAvailabilityService,
                                 IConstructionWorld* world,
                                 std::vector<const IEquipmentSlotFilter*> slotFilters) {
    // Bare pointers, not owned: what they point to has to outlive the service. The salon
    // container, prefabs container and scheduler are later used without a null check, so Inject
    // has to come before the first Open.
    _salonContainer = &salonContainer;
    _prefabsContainer = &prefabsContainer;
    _scheduler = &scheduler;
    _applicationStateMachine = applicationStateMachine;
    _inputController = inputController;
    _featuresAvailabilityService = featuresAvailabilityService;
    _world = world;
    _slotFilters = std::move(slotFilters);
}

// Ends the listening that EnterConstructionMode began and nothing more: state, target and actions
// keep their values. A repeated call finds an empty list, so leaving the mode and the destructor
// can both run it.
void ConstructionService::Dispose() {
    for (auto& subscription : _compositeDisposable) subscription.Dispose();
    _compositeDisposable.clear();
}

// ---- entering and leaving
// -------------------------------------------------------------------------------------

bool ConstructionService::IsInConstructionApplicationState() const {
    if (!_applicationStateMachine) return _ownModeEntered;
    const ApplicationState* state = _applicationStateMachine->CurrentState().Value();
    return state && state->StateName() == kConstructionState;
}

void ConstructionService::RunApplicationState(std::string_view name) {
    if (!_applicationStateMachine) {
        // Any name other than kConstructionState, kMainState included, counts as having left the
        // mode.
        _ownModeEntered = name == kConstructionState;
        return;
    }
    for (ApplicationState* state : _applicationStateMachine->AvailableStates()) {
        if (state->StateName() == name) return _applicationStateMachine->RunState(*state);
    }
    // The mode stays what it was; EnterConstructionMode notices this by asking for the current
    // state again.
    engine::log::Error("There is no application state {} to run", name);
}

void ConstructionService::Open(ConstructionTarget target) {
    // Both refusals come before anything is changed, so a refused switch leaves the present
    // target, state and actions as they were.
    if (_featuresAvailabilityService &&
        !_featuresAvailabilityService->IsAvailable(FeatureType::Construction).Value())
        return;
    if (auto* window = dynamic_cast<BaseWindow*>(_constructionWindow);
        window && !WindowGates::Get().AbleToOpen(*window))
        return;
    // EnterConstructionMode ends by calling Open with the same target; that second pass finds the
    // mode on and continues below.
    if (!IsInConstructionApplicationState()) return EnterConstructionMode(std::move(target));

    // Kept to tell further down whether the state moved. The target is set before the state
    // because HandleState, run by the state's change, reads the target to build its lists and aim
    // the camera.
    const ConstructionState old = _currentState.Value();
    _currentTarget.Set(target);
    const ConstructionState state = StateFor(target);
    SetState(state);
    // Switching from one slot to another keeps EditingSlot, so no state change reaches
    // HandleState. Without this call the actions would still belong to the former slot.
    if (state == old) UpdateAvailableActions();
    UpdateAvailableTargets();
    if (!std::holds_alternative<std::monostate>(target)) MoveCameraToTarget();
    _viewInitialized.Raise();
}

void ConstructionService::EnterConstructionMode(ConstructionTarget target) {
    RunApplicationState(kConstructionState);
    // Open and this method call each other, so the mode must really be on before Open is called
    // again. Without this check a state that failed to run would send the two into endless
    // recursion.
    if (!IsInConstructionApplicationState()) {
        engine::log::Error("Construction mode cannot start: its application state did not run");
        return;
    }
    // The window opens before the target is applied and before this service listens for
    // OnOpenWindow. It then learns of the first actions and targets through its own subscriptions.
    if (_constructionWindow) _constructionWindow->OpenWindow("");
    _compositeDisposable.push_back(
        _currentState.Subscribe(*this, [this](const ConstructionState& state) { HandleState(state); }));
    _compositeDisposable.push_back(EventsHolder<veloria::OnOpenWindow>::Subscribe(
        *this, std::function<void(const veloria::OnOpenWindow&)>(
                   [this](const veloria::OnOpenWindow& record) { OnOpenWindow(record); })));
    Open(std::move(target));
}

// Any window other than a construction window ends the mode when it opens. The cast also yields
// null for a null Window, which therefore ends the mode too.
void ConstructionService::OnOpenWindow(const veloria::OnOpenWindow& record) {
    if (dynamic_cast<IConstructionWindow*>(record.Window)) return;
    TryExitConstructionMode();
}

bool ConstructionService::TryExitConstructionMode() {
    // Also the guard against re-entry: the state is already None when HideWindow is called below,
    // so a window that asks to exit again from there gets false and can go on hiding itself.
    if (_currentState.Value() == ConstructionState::None) return false;
    RunApplicationState(kMainState);
    // Comes before Dispose on purpose: the subscription is still alive, so HandleState sees None
    // and starts the camera unlock.
    SetState(ConstructionState::None);
    _currentTarget.Set(std::monostate{});
    Dispose();
    // Needed after the state change, since HandleState has just rebuilt the actions from the
    // target that was still set then.
    ClearActions();
    if (_constructionWindow) _constructionWindow->HideWindow();
    return true;
}

// Goes one step back: from editing to choosing, and from choosing out of the mode. In None and
// PlayingAnimation nothing is opened or left, so a back press cannot cut short the opening of an
// area.
void ConstructionService::ReturnToPreviousState() {
    _preferredInteractionTarget.clear();
    const ConstructionState state = _currentState.Value();
    if (IsEditing(state)) {
        Open(std::monostate{});
    } else if (state == ConstructionState::SelectingSlot) {
        TryExitConstructionMode();
    }
}

void ConstructionService::SetState(ConstructionState state) { _currentState.Set(state); }

void ConstructionService::HandleState(ConstructionState state) {
    UpdateAvailableTargets();
    UpdateAvailableActions();
    if (IsEditing(state)) {
        MoveCameraToTarget();
    } else if (state != ConstructionState::PlayingAnimation && _inputController) {
        // Reached for SelectingSlot and None. During PlayingAnimation the camera is left as it is.
        _scheduler->Start(*this, _inputController->UnlockCamera(0, false));
    }
}

void ConstructionService::MoveCameraToTarget() {
    if (!_inputController) return;
    engine::Node* node = _world ? _world->NodeOf(_currentTarget.Value()) : nullptr;
    engine::Node* offset = _constructionWindow ? _constructionWindow->PreviewTransform() : nullptr;
    _inputController->MoveCameraToTarget(node, offset, false, {}, 0.3f, true);
}

// ---- targets
// -----------------------------------------------------------------------------------------------

std::vector<IEquipment*> ConstructionService::OfferedEquipment(const EquipmentSlot& slot) const {
    std::vector<IEquipment*> offered = slot.AllowedEquipment();
    // One rejecting filter is enough to drop an item. With no filters any_of is false and the
    // whole allowed list stays.
    std::erase_if(offered, [&](const IEquipment* equipment) {
        return std::any_of(_slotFilters.begin(), _slotFilters.end(), [&](const IEquipmentSlotFilter* filter) {
            return !filter->IsPassed(*equipment, slot);
        });
    });
    return offered;
}

bool ConstructionService::IsSlotAvailable(const EquipmentSlot& slot) const {
    return slot.Area().IsAvailable() && !OfferedEquipment(slot).empty();
}

// The candidates are of the same sort as the target: areas for sale, slots of the same type, or
// walls or floors. With no target the list stays empty, which makes SwitchTarget do nothing.
void ConstructionService::UpdateAvailableTargets() {
    _availableTargets.Clear();
    const ConstructionTarget& target = _currentTarget.Value();
    if (TargetAs<BaseArea>(target)) {
        for (BaseArea* area : _salonContainer->GetAvailableAreasForPurchase()) _availableTargets.Add(area);
    } else if (const EquipmentSlot* current = TargetAs<EquipmentSlot>(target)) {
        for (BaseArea* area : _salonContainer->AvailableAreaList()) {
            for (EquipmentSlot* slot : area->Slots()) {
                // The current slot is not excluded; when it is available it is in the list, and
                // SwitchTarget finds its place by it.
                if (slot->Type() == current->Type() && IsSlotAvailable(*slot)) _availableTargets.Add(slot);
            }
        }
    } else if (const IAreaPart* part = TargetAs<IAreaPart>(target); part && _world) {
        for (BaseArea* area : _salonContainer->AvailableAreaList()) {
            // Any kind other than Wall is looked up as a floor. An area for which the world
            // returns null is left out.
            IAreaPart* own =
                part->PartKind() == IAreaPart::Kind::Wall ? _world->Wall(*area) : _world->Floor(*area);
            if (own) _availableTargets.Add(own);
        }
    }
}

void ConstructionService::SwitchTarget(bool next) {
    const auto count = static_cast<std::ptrdiff_t>(_availableTargets.Count());
    if (count == 0) return;
    const auto& items = _availableTargets.Items();
    const auto found = std::find(items.begin(), items.end(), _currentTarget.Value());
    // Signed, so that -1 can mean the target is not listed. Next then picks 0, and previous gives
    // -2, which wraps to the last. With 3 targets, next from 2 gives 3 and wraps to 0, and
    // previous from 0 gives -1 and wraps to 2.
    const std::ptrdiff_t index = found == items.end() ? -1 : found - items.begin();
    std::ptrdiff_t chosen = next ? index + 1 : index - 1;
    if (chosen >= count) chosen = 0;
    if (chosen < 0) chosen = count - 1;
    // Open takes its target by value, which matters here: it clears and refills the very list this
    // item comes from.
    Open(items[static_cast<std::size_t>(chosen)]);
}

// ---- actions
// -----------------------------------------------------------------------------------------------

ConstructionService::Actions ConstructionService::RemoveActions() {
    while (!_availableActions.Empty()) _availableActions.RemoveAt(0);
    // The current action may still point at one of these objects, so the caller has to hold the
    // result until SetCurrentAction has moved on.
    return std::exchange(_actions, {});
}

// The local keeps the old actions alive while SetCurrentAction inspects the former one to clear
// its preview.
void ConstructionService::ClearActions() {
    const Actions removed = RemoveActions();
    SetCurrentAction(nullptr);
}

// Rebuilds the whole list from the target and state. New actions are created while the old ones
// still exist, so a new action can never share an old one's address and be mistaken for the
// current one in SetCurrentAction.
void ConstructionService::UpdateAvailableActions() {
    // The old actions live until the new current one has replaced them, whose preview they still clear.
    const Actions removed = RemoveActions();
    const ConstructionState state = _currentState.Value();
    if (state != ConstructionState::PlayingAnimation) {
        const ConstructionTarget target = _currentTarget.Value();
        if (EquipmentSlot* slot = TargetAs<EquipmentSlot>(target)) {
            _actions = GetAvailableSlotActions(*slot);
        } else if (BaseArea* area = TargetAs<BaseArea>(target)) {
            _actions = GetAvailableAreaActions(*area);
        } else if (IAreaPart* part = TargetAs<IAreaPart>(target)) {
            _actions = GetAvailableAreaPartActions(*part);
        }
        for (const auto& action : _actions) _availableActions.Add(action.get());
    }
    // Stays null during PlayingAnimation or when the target offers nothing. Otherwise the first
    // action is the fallback when the preferred id is empty or matches none.
    ConstructionAction* current = nullptr;
    if (state != ConstructionState::PlayingAnimation && !_actions.empty()) {
        current = _actions.front().get();
        if (!_preferredInteractionTarget.empty()) {
            for (const auto& action : _actions) {
                if (action->InteractionTargetId() == _preferredInteractionTarget) {
                    current = action.get();
                    break;
                }
            }
        }
    }
    SetCurrentAction(current);
}

ConstructionService::Actions ConstructionService::GetAvailableSlotActions(EquipmentSlot& slot) {
    const IEquipment* occupant = slot.CurrentEquipment();
    const std::string id = occupant ? occupant->ID() : std::string();
    // Replaces whatever id PerformAction stored: a slot's list opens on the action that concerns
    // its occupant. An empty slot leaves the id empty, so the first action is chosen.
    _preferredInteractionTarget = id;
    Actions actions;
    for (IEquipment* equipment : OfferedEquipment(slot)) {
        // Tested before the prefab check, so the item standing in the slot can be removed even if
        // the container has no prefab for it.
        if (!id.empty() && equipment->ID() == id) {
            actions.push_back(std::make_unique<DeconstructEquipmentAction>(slot));
        } else if (!_prefabsContainer->Exists(equipment->ID(), {}, 0)) {
            continue;
        } else if (equipment->IsGained()) {
            actions.push_back(std::make_unique<PlaceEquipmentAction>(slot, *equipment));
        } else {
            actions.push_back(std::make_unique<BuyEquipmentAction>(slot, *equipment));
        }
    }
    return actions;
}

ConstructionService::Actions ConstructionService::GetAvailableAreaActions(BaseArea& area) const {
    Actions actions;
    // An area already owned has no actions, which leaves the current action null.
    if (!area.IsGained()) actions.push_back(std::make_unique<BuyAreaAction>(area));
    return actions;
}

ConstructionService::Actions ConstructionService::GetAvailableAreaPartActions(IAreaPart& part) const {
    Actions actions;
    ISkinsView& view = part.SkinsView();
    for (ISkin* skin : view.Controller().AllSkins())
        actions.push_back(std::make_unique<AreaPartSkinAction>(part, *skin, view));
    return actions;
}

// Clears the old preview before the new one is shown, so two previews never overlap, and reads the
// old action to do so: it must still exist at this point. Null is allowed and just ends the
// preview.
void ConstructionService::SetCurrentAction(ConstructionAction* action) {
    if (action == _currentAction.Value()) return;
    ClearActionPreview(_currentAction.Value());
    _currentAction.Set(action);
    PreviewAction(action);
}

void ConstructionService::PreviewAction(ConstructionAction* action) {
    if (auto* slotAction = dynamic_cast<ISlotConstructionAction*>(action)) {
        if (_world && slotAction->Equipment())
            _world->PreviewEquipment(slotAction->Slot(), *slotAction->Equipment(), 0.6f);
    } else if (auto* skinAction = dynamic_cast<AreaPartSkinAction*>(action)) {
        skinAction->SkinsView().PreviewSkin(skinAction->Skin().Id());
    }
}

void ConstructionService::ClearActionPreview(ConstructionAction* action) {
    if (auto* slotAction = dynamic_cast<ISlotConstructionAction*>(action)) {
        // Works by slot alone, without asking whether the action has equipment, unlike
        // PreviewAction.
        if (_world) _world->RemoveEquipmentPreview(slotAction->Slot());
    } else if (auto* skinAction = dynamic_cast<AreaPartSkinAction*>(action)) {
        skinAction->SkinsView().ClearSkinPreview();
    }
}

// ---- performing
// --------------------------------------------------------------------------------------------

void ConstructionService::PerformCurrentAction(ConstructionActionType type) {
    if (ConstructionAction* action = _currentAction.Value()) PerformAction(*action, type);
}

// Once a branch has changed the state or rebuilt the lists, the action itself may be destroyed.
// What is needed later is therefore taken from it first, and nothing after the branches touches
// it.
void ConstructionService::PerformAction(ConstructionAction& action, ConstructionActionType type) {
    // Lets a rebuilt list select the same thing again, as when a skin is applied and the part
    // stays open.
    _preferredInteractionTarget = action.InteractionTargetId();
    const bool byHard = type == ConstructionActionType::BuyHard;
    if (auto* buyArea = dynamic_cast<BuyAreaAction*>(&action)) {
        if (!OnTryBuy(*buyArea, byHard)) return;
        _scheduler->Start(*this, BuyArea(buyArea->Area()));
        ShowInterstitial("construction_area_buy");
    } else if (auto* buyEquipment = dynamic_cast<BuyEquipmentAction*>(&action)) {
        if (!OnTryBuy(*buyEquipment, byHard)) return;
        // These refer to the salon's objects, not to the action, so they stay usable when
        // PlaceEquipment returns to choosing and the action is freed.
        EquipmentSlot& slot = buyEquipment->Slot();
        IEquipment& equipment = *buyEquipment->Equipment();
        // Gained only: the service places it in the chosen slot itself.
        _salonContainer->BuyEquipment(equipment, false);
        ShowInterstitial("construction_equipment_buy");
        PlaceEquipment(slot, equipment);
    } else if (auto* deconstruct = dynamic_cast<DeconstructEquipmentAction*>(&action)) {
        DeconstructEquipmentAt(deconstruct->Slot());
        ShowInterstitial("construction_deconstruct");
    } else if (auto* place = dynamic_cast<PlaceEquipmentAction*>(&action)) {
        ShowInterstitial("construction_equipment_place");
        PlaceEquipment(place->Slot(), *place->Equipment());
    } else if (auto* skin = dynamic_cast<AreaPartSkinAction*>(&action)) {
        ISkinsController& controller = skin->Skins();
        const std::string skinId = skin->Skin().Id();
        // Apply costs nothing. Every other type is treated as a purchase, which makes the skin
        // available before making it current.
        if (type == ConstructionActionType::Apply) {
            controller.SetCurrentSkin(skinId);
            ShowInterstitial("construction_set_skin");
        } else {
            if (!OnTryBuy(*skin, byHard)) return;
            ShowInterstitial("construction_area_part_change");
            controller.SetSkinAsAvailable(skinId);
            controller.SetCurrentSkin(skinId);
        }
        // The state remains EditingAreaPart, so HandleState does not run and the actions have to
        // be rebuilt here.
        UpdateAvailableActions();
    } else {
        return;
    }
    // Reached only after an action was carried out; a refused purchase returns earlier and asks
    // for no save. It does not wait for the animation that BuyArea plays.
    EventsHolder<OnNeedsToSave>::Invoke({});
}

// True means the player has already been charged, so the caller must go on to hand over the goods.
// On failure nothing has been granted, and OnFailedPurchase names the currency that was asked for.
bool ConstructionService::OnTryBuy(IBuyConstructionAction& action, bool byHard) {
    IBuyable& buyable = action.Buyable();
    std::int64_t cost = buyable.Cost();
    if (byHard) {
        if (auto* hard = dynamic_cast<IHardBuyable*>(&buyable)) cost = hard->HardCost();
    }
    if (PlayerData::TryPurchase(byHard, cost, action.Sender())) return true;
    EventsHolder<OnFailedPurchase>::Invoke({byHard ? CurrencyType::Hard : CurrencyType::Soft, nullptr, {}});
    return false;
}

void ConstructionService::PlaceEquipment(EquipmentSlot& slot, IEquipment& equipment) {
    // Reported before the placement, while the slot still holds the item about to be replaced.
    if (const IEquipment* occupant = slot.CurrentEquipment()) {
        OnAnalyticsEvent::Push(
            "construction",
            {{"result", std::string("change")}, {"sub_source", occupant->ID()}, {"id", equipment.ID()}});
    } else {
        OnAnalyticsEvent::Push("construction",
                               {{"result", std::string("place_object")}, {"id", equipment.ID()}});
    }
    _salonContainer->PlaceEquipment(slot, equipment);
    OnConstructionActionDone(slot, true);
}

void ConstructionService::DeconstructEquipmentAt(EquipmentSlot& slot) {
    IEquipment* equipment = slot.CurrentEquipment();
    if (!equipment) {
        engine::log::Error("Cannot deconstruct not placed equipment");
        return;
    }
    // Copied so that the report does not read from the equipment after it has been taken down.
    const std::string id = equipment->ID();
    _salonContainer->DeconstructEquipment(*equipment);
    OnAnalyticsEvent::Push("construction", {{"result", std::string("delete")}, {"id", id}});
    OnConstructionActionDone(slot, false);
}

// Placing passes true and goes back to choosing. Deconstructing passes false and stays in the slot
// with fresh lists, unless the slot is no longer available. The state does not change in that
// case, so both lists are updated by hand.
void ConstructionService::OnConstructionActionDone(EquipmentSlot& slot, bool returnToPreviousState) {
    if (_world) _world->PlayConstructionAnimation(slot);
    if (returnToPreviousState || !IsSlotAvailable(slot)) return ReturnToPreviousState();
    UpdateAvailableTargets();
    UpdateAvailableActions();
}

// Takes the area and not the action, because entering PlayingAnimation removes every action, the
// purchase that led here included. The area has to live until the animation ends.
engine::Task<> ConstructionService::BuyArea(BaseArea& area) {
    SetState(ConstructionState::PlayingAnimation);
    _salonContainer->Buy(static_cast<IBuyable*>(&area));
    OnAnalyticsEvent::Push("construction", {{"result", std::string("place_object")}, {"id", area.ID()}});
    co_await area.PlayConstructionAnimation();
    // The mode can be left while the animation plays, for example when another window opens; then
    // the state must stay None and not bring choosing back.
    SetState(IsInConstructionApplicationState() ? ConstructionState::SelectingSlot : ConstructionState::None);
}

}  // namespace veloria
