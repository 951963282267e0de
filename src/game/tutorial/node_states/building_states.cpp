/*
 * Guides the player through getting and improving things in the salon: rooms, items, services,
 * properties and skins. The usual path is that Inject supplies the collaborators, Execute looks up
 * the subject named by the node, ends the node if the subject is missing or the goal already met,
 * and otherwise points at it. Completion then comes from a state subscription or from an event
 * passed to Update, and both lead to FinishNode, which cleans up before it reports. A subscription
 * can finish the node while Execute is still running, so code after one may have to check that the
 * node is still alive.
 */
#include "game/tutorial/node_states/building_states.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/tasks/scheduler.h"
#include "game/framework/input/i_input_controller.h"
#include "game/framework/seams/i_tutorial_visual_service.h"
#include "game/goals/i_to_do_manager.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/skin.h"
#include "game/salon/equipment/skins_controller.h"
#include "game/salon/equipment_window/equipment_info_window.h"
#include "game/salon/equipment_window/equipment_skins_tab.h"
#include "game/salon/model/area.h"
#include "game/salon/model/equipment_slot.h"
#include "game/salon/model/i_salon_container.h"
#include "game/salon/services/i_customers_services_dispatcher.h"
#include "game/salon/services/service_data.h"
#include "game/salon/slots/area_part.h"
#include "game/salon/views/equipment_view.h"
#include "game/salon/views/salon_view.h"
#include "game/simulation/customers/customer.h"
#include "game/simulation/customers/customers_fabric.h"
#include "game/simulation/customers/i_customers_pool.h"
#include "game/startup/player/player_data.h"
#include "game/tutorial/core/tutorial_node.h"
#include "game/tutorial/node_states/node_state_helpers.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace veloria {

namespace {

using Action = ToDoEntity::TargetAction;
using node_states::ClearPointer;
using node_states::CompletedTask;
using node_states::MandatoryTask;
using node_states::Served;
using node_states::WhileAlive;

/// A relative zoom of 45 is clamped to the widest view.
constexpr float kWidestZoom = 45;

// Three things must hold: the event carries a completed task, its arguments equal the given id
// exactly, and the task itself says it is completed. An event of another sort gives a null task
// and so false.
[[nodiscard]] bool CompletedWithArgs(const TutorialEvent& event, std::string_view args) {
    const ToDoEntity* task = CompletedTask(event);
    return task != nullptr && task->AdditionalArgs == args && task->IsCompleted();
}

[[nodiscard]] std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes an unsigned char because std::tolower is undefined for most negative
    // values.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

// ---- BuyBuyableTutorialState ---------------------------------------------------------------------------

void BuyBuyableTutorialState::Inject(ISalonContainer& salon) { _salon = &salon; }

std::span<const TutorialNodeType> BuyBuyableTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::Area, TutorialNodeType::Equipment, TutorialNodeType::Decor>();
}

void BuyBuyableTutorialState::Execute(const TutorialNode& node) {
    // Taken before anything can finish the node, so that the check further down still has
    // something to ask.
    auto alive = NodeLifetime().Weak();
    BaseArea* area = nullptr;
    IEquipment* equipment = nullptr;
    if (node.CurrentType == TutorialNodeType::Area) {
        area = _salon->FindArea(node.Id);
        _constructable = area;
    } else {
        // Decor takes this branch along with equipment: both are looked up by id among the salon's
        // equipment. Just one of the two local pointers gets set, and it later decides what is
        // pointed at.
        equipment = _salon->GetEquipment(node.Id);
        _constructable = equipment;
    }
    if (_constructable == nullptr) {
        engine::log::Error("The tutorial's {} is not in the salon", node.Id);
        FinishNode();
        return;
    }
    if (_constructable->IsAvailable()) {
        FinishNode();
        return;
    }
    // Any state other than None ends the node, so the start of construction is enough and the
    // player need not wait for it to complete.
    _constructable->State().Subscribe(NodeLifetime(), [this](const ConstructableState& state) {
        if (state != ConstructableState::None) FinishNode();
    });
    // Subscribe reports the current state too, so FinishNode may already have run. The lifetime is
    // tested first, which keeps the node from being read once it has ended.
    if (!alive.Alive() || node.HidePointer) return;
    if (area != nullptr) node_states::PointAtBuyable(Visual(), *area);
    if (equipment != nullptr) node_states::PointAtBuyable(Visual(), *equipment);
}

void BuyBuyableTutorialState::Update(const TutorialEvent& event) {
    // A second way to finish: the event that a room was added, accepted only for the room this
    // node names.
    const auto* added = event.As<OnAddArea>();
    if (added != nullptr && added->Area != nullptr && _currentNode != nullptr &&
        added->Area->ID() == _currentNode->Id)
        FinishNode();
}

void BuyBuyableTutorialState::FinishNode() {
    OnDisposeAction();
    ReportFinished();
}

// ---- ForceBuyAreaTutorialState -------------------------------------------------------------------------

void ForceBuyAreaTutorialState::Inject(ISalonContainer& salon, IInputController& input, SalonView& view) {
    _salon = &salon;
    _inputController = &input;
    _view = &view;
}

std::span<const TutorialNodeType> ForceBuyAreaTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::ForceBuyArea>();
}

void ForceBuyAreaTutorialState::Execute(const TutorialNode&) {
    _area = _salon->FindArea(_currentNode->Id);
    if (_area == nullptr) {
        engine::log::Error("The tutorial's room {} is not in the salon", _currentNode->Id);
        FinishNode();
        return;
    }
    if (_area->IsAvailable()) {
        FinishNode();
        return;
    }
    // From here the steps are chained: the room becomes available, its spawn animation plays, the
    // camera zooms out, and only then does the node finish. Other states, such as construction
    // under way, are ignored. Each callback is bound to the node's lifetime, because it captures
    // this and may come late.
    _area->State().SubscribeChanges(NodeLifetime(), [this](const ConstructableState& state) {
        if (state != ConstructableState::Available) return;
        _area->PlaySpawnAnimation(WhileAlive(NodeLifetime(), [this] {
            _inputController->ZoomCamera(kWidestZoom, WhileAlive(NodeLifetime(), [this] { FinishNode(); }),
                                         0.3f, engine::Ease::OutCubic);
        }));
    });
    _inputController->ZoomCameraRelativly(kWidestZoom, {}, 0.3f);
    // Pointing is held back as a callback so that the hand appears once the camera has arrived.
    auto point = WhileAlive(NodeLifetime(), [this] { node_states::PointAtBuyable(Visual(), *_area); });
    // A room whose floor has no view gives the camera nowhere to go, so the pointing happens at
    // once and the node still works.
    engine::Node* floor = _view->PartNode(_area->Floor());
    if (floor == nullptr) {
        point();
        return;
    }
    _inputController->ForceMoveCameraToTransform(*floor, true, std::move(point), 0.6f);
}

void ForceBuyAreaTutorialState::FinishNode() {
    OnDisposeAction();
    ReportFinished();
}

// ---- ForceBuyEquipmentTutorialState --------------------------------------------------------------------

void ForceBuyEquipmentTutorialState::Inject(ISalonContainer& salon, IInputController& input,
                                            ICustomersPool& pool, SalonView& view) {
    _salon = &salon;
    _inputController = &input;
    _pool = &pool;
    _view = &view;
}

std::span<const TutorialNodeType> ForceBuyEquipmentTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::ForceBuyEquipment>();
}

void ForceBuyEquipmentTutorialState::Execute(const TutorialNode&) {
    const std::string& id = _currentNode->Id;
    _equipment = _salon->GetEquipment(id);
    if (_equipment == nullptr) {
        engine::log::Error("The tutorial's item {} is not in the salon", id);
        FinishNode();
        return;
    }
    if (_equipment->IsAvailable()) {
        FinishNode();
        return;
    }
    // The first customer waits for the item; the node that follows her lets her go on.
    if (!_pool->Fabric()->ActiveCustomers().empty()) _pool->Fabric()->ActiveCustomers().front()->OnPause();
    // SubscribeChanges suits this place, as an item that is already available has been dealt with
    // above; only a later change to Available counts.
    _equipment->State().SubscribeChanges(NodeLifetime(), [this](const ConstructableState& state) {
        if (state == ConstructableState::Available) OnAvailable();
    });
    // An item can be known to the salon and still have no slot. There is then nothing to move the
    // camera to, so the node is logged and ended.
    EquipmentSlot* slot = _salon->GetSlotForEquipment(id);
    if (slot == nullptr) {
        engine::log::Error("The salon has no free place for the tutorial's item {}", id);
        FinishNode();
        return;
    }
    _inputController->ZoomCameraRelativly(0.5f, {}, 0.3f);
    auto point = WhileAlive(NodeLifetime(), [this] { node_states::PointAtBuyable(Visual(), *_equipment); });
    _inputController->MoveCameraToTarget(_view->SlotNode(*slot), nullptr, false, std::move(point), 0.6f,
                                         false);
}

void ForceBuyEquipmentTutorialState::OnAvailable() {
    // The token is copied into the callback now, while the node is current, so that the postponed
    // finish is tied to this node and not to one that follows it.
    auto token = NodeToken();
    auto finish =
        WhileAlive(NodeLifetime(), [this, token] { PostponeFinishNode(kAfterSpawnSeconds, token); });
    // Only an EquipmentView has a spawn animation. With any other view the finish callback runs
    // directly, so the node ends after the same postponement but without the animation.
    auto* view = dynamic_cast<EquipmentView*>(&_equipment->View());
    if (view == nullptr) {
        finish();
        return;
    }
    view->PlaySpawnAnimation(std::move(finish));
}

void ForceBuyEquipmentTutorialState::FinishNode() {
    OnDisposeAction();
    ReportFinished();
}

// ---- InstantEquipmentTutorialState ---------------------------------------------------------------------

void InstantEquipmentTutorialState::Inject(ISalonContainer& salon) { _salon = &salon; }

std::span<const TutorialNodeType> InstantEquipmentTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::InstantEquipment>();
}

void InstantEquipmentTutorialState::Execute(const TutorialNode&) {
    // An item that is unknown or already available leaves nothing to buy, and the node finishes
    // all the same without a log entry.
    if (IEquipment* equipment = _salon->GetEquipment(_currentNode->Id);
        equipment && !equipment->IsAvailable())
        _salon->Buy(static_cast<IBuyable*>(equipment));
    FinishNode();
}

// ---- SkipConstructionTimerTutorialState ----------------------------------------------------------------

void SkipConstructionTimerTutorialState::Inject(ISalonContainer& salon, IInputController& input) {
    _salon = &salon;
    _inputController = &input;
}

std::span<const TutorialNodeType> SkipConstructionTimerTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::SkipConstructionTimer>();
}

void SkipConstructionTimerTutorialState::Execute(const TutorialNode&) {
    auto alive = NodeLifetime().Weak();
    // Reset on every run, since FinishNode reads it and the early exits below must not unlock a
    // camera this run never locked.
    _lockedCamera = false;
    const std::string& id = _currentNode->Id;
    if (!id.ends_with(kSuffix)) {
        engine::log::Error("The tutorial's timer node {} does not end in {}", id, kSuffix);
        FinishNode();
        return;
    }
    // The node id is the item's id followed by the suffix, so cutting the suffix's length off the
    // end leaves the id the salon knows. The check above guarantees that the subtraction cannot go
    // below zero.
    _constructable = _salon->GetEquipment(std::string_view(id).substr(0, id.size() - kSuffix.size()));
    if (_constructable == nullptr || _constructable->IsAvailable()) {
        FinishNode();
        return;
    }
    _constructable->State().Subscribe(NodeLifetime(), [this](const ConstructableState& state) {
        if (state == ConstructableState::Available) FinishNode();
    });
    // The subscription can finish the node on the spot. Locking the camera after that would leave
    // it locked, because FinishNode, the place that unlocks it, has already run.
    if (!alive.Alive()) return;
    // Set before the lock is started, so a finish that comes while the lock is still in progress
    // also leads to an unlock.
    _lockedCamera = true;
    Scheduler().Start(NodeLifetime(), _inputController->LockCamera(0, true));
    node_states::PointAtBuyable(Visual(), *_constructable);
}

void SkipConstructionTimerTutorialState::Update(const TutorialEvent& event) {
    const auto* added = event.As<OnAddArea>();
    if (added != nullptr && added->Area != nullptr && _constructable != nullptr &&
        added->Area->ID() == _constructable->ID())
        FinishNode();
}

void SkipConstructionTimerTutorialState::FinishNode() {
    OnDisposeAction();
    // The exchange clears the flag while reading it, so one lock gives at most one unlock. The
    // unlock runs under _unlocks and not under the node's lifetime, which is being wound up here
    // and would take the task with it.
    if (std::exchange(_lockedCamera, false))
        Scheduler().Start(_unlocks, _inputController->UnlockCamera(0, false));
    ReportFinished();
}

// ---- UpgradeCertainServiceTutorialState ----------------------------------------------------------------

void UpgradeCertainServiceTutorialState::Inject(ICustomersServicesDispatcher& services, IToDoManager& todo) {
    _services = &services;
    _todoManager = &todo;
}

std::span<const TutorialNodeType> UpgradeCertainServiceTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::UpgradeService>();
}

void UpgradeCertainServiceTutorialState::Execute(const TutorialNode&) {
    const TutorialNode& node = *_currentNode;
    _serviceData = _services->FindService(node.Id);
    // The checks run from left to right, so the level is read only from a service that was found.
    // A missing list or service ends the node quietly, whereas a list that lacks the task is
    // logged further down.
    if (_todoManager->CurrentList().Value() == nullptr || _serviceData == nullptr ||
        _serviceData->CurrentLevel() > node.IntValue) {
        FinishNode();
        return;
    }
    // The balance is watched for the whole node, because the hand should show only while the
    // player can pay.
    PlayerData::OnSoftMoneyUpdate().Subscribe(NodeLifetime(),
                                              [this](const std::int64_t& coins) { OnCoins(coins); });
    _currentEntity = MandatoryTask(*_todoManager, node.Id);
    if (_currentEntity == nullptr) {
        engine::log::Error("The current to-do list has no task for the tutorial's service {}", node.Id);
        FinishNode();
        return;
    }
    if (_currentEntity->IsCompleted()) {
        FinishNode();
        return;
    }
    // When the money is short nothing is pointed at yet; OnCoins does so once the balance has
    // grown enough.
    if (PlayerData::SoftMoney() >= _serviceData->Cost()) Point();
}

void UpgradeCertainServiceTutorialState::Point() {
    // The task may have been completed between two changes of the balance, so it is checked again
    // before each pointing.
    if (_currentEntity != nullptr && _currentEntity->IsCompleted()) {
        FinishNode();
        return;
    }
    node_states::PointAt(Visual(), TutorialObserveType::Service, _serviceData, _serviceData->Cost());
}

void UpgradeCertainServiceTutorialState::OnCoins(std::int64_t coins) {
    // OnDisposeAction sets the service to null, so a balance change that arrives during or after
    // the clean-up stops here.
    if (_serviceData == nullptr) return;
    // With a cost of 100, a balance of 80 takes the hand away and a balance of 100 brings it back.
    // The target check keeps further income from pointing again while something is already
    // targeted.
    if (coins < _serviceData->Cost()) {
        ClearPointer(Visual());
    } else if (Visual().CurrentTarget().Value() == nullptr) {
        Point();
    }
}

void UpgradeCertainServiceTutorialState::Update(const TutorialEvent& event) {
    if (_currentNode == nullptr) return;
    // The completed task is the first way to finish. The return matters: finishing sets the
    // service to null and ends the node, both of which the code below reads.
    if (const ToDoEntity* task = CompletedTask(event, Action::UpgradeService);
        task != nullptr && task->AdditionalArgs == _currentNode->Id) {
        FinishNode();
        return;
    }
    // The second way is the upgrade itself. For a node value of 3, an upgrade to level 2 is passed
    // over and one to level 3 finishes. As the event's service is not null and equals
    // _serviceData, the level can be read without a further check.
    const auto* upgraded = event.As<OnUpgradeService>();
    if (upgraded != nullptr && upgraded->Service != nullptr && upgraded->Service == _serviceData &&
        _serviceData->CurrentLevel() >= _currentNode->IntValue)
        FinishNode();
}

void UpgradeCertainServiceTutorialState::FinishNode() {
    ClearPointer(Visual());
    OnDisposeAction();
    ReportFinished();
}

void UpgradeCertainServiceTutorialState::OnDisposeAction() {
    // Cleared before the base clean-up, so that OnCoins finds no service from then on.
    _serviceData = nullptr;
    TutorialStateBase::OnDisposeAction();
}

// ---- UpgradeAnyServiceTutorialState --------------------------------------------------------------------

void UpgradeAnyServiceTutorialState::Inject(ICustomersServicesDispatcher& services, IToDoManager& todo) {
    _servicesDispatcher = &services;
    _todoManager = &todo;
}

std::span<const TutorialNodeType> UpgradeAnyServiceTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::UpgradeAnyService>();
}

void UpgradeAnyServiceTutorialState::Execute(const TutorialNode&) {
    // The task is looked up by its action and not by the node's id, as no particular service is
    // asked for.
    _currentEntity = MandatoryTask(*_todoManager, Action::UpgradeAnyService);
    if (_currentEntity == nullptr) {
        engine::log::Error("The current to-do list has no task to upgrade any service");
        FinishNode();
        return;
    }
    if (_currentEntity->IsCompleted()) {
        FinishNode();
        return;
    }
    Point();
}

void UpgradeAnyServiceTutorialState::Point() {
    if (_currentEntity != nullptr && _currentEntity->IsCompleted()) {
        FinishNode();
        return;
    }
    // With no service left to upgrade, nothing is pointed at and the node waits for an event.
    ServiceData* cheapest = _servicesDispatcher->GetTheCheapestUpgradeService();
    if (cheapest == nullptr || cheapest == _targetService) return;
    _targetService = cheapest;
    node_states::PointAt(Visual(), TutorialObserveType::Service, cheapest, cheapest->Cost());
}

void UpgradeAnyServiceTutorialState::Update(const TutorialEvent& event) {
    // An upgrade of any service is enough, whether or not it is the one the hand points at.
    if (CompletedTask(event, Action::UpgradeAnyService) != nullptr ||
        (event.As<OnUpgradeService>() != nullptr))
        FinishNode();
}

void UpgradeAnyServiceTutorialState::FinishNode() {
    ClearPointer(Visual());
    OnDisposeAction();
    ReportFinished();
}

// ---- PurchaseAnyServiceTutorialState -------------------------------------------------------------------

void PurchaseAnyServiceTutorialState::Inject(ICustomersServicesDispatcher& services, IToDoManager& todo) {
    _servicesDispatcher = &services;
    _todoManager = &todo;
}

std::span<const TutorialNodeType> PurchaseAnyServiceTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::BuyAnyService>();
}

void PurchaseAnyServiceTutorialState::Execute(const TutorialNode&) {
    _currentEntity = MandatoryTask(*_todoManager, _currentNode->Id);
    if (_currentEntity == nullptr) {
        engine::log::Error("The current to-do list has no task {} to buy a service", _currentNode->Id);
        FinishNode();
        return;
    }
    if (_currentEntity->IsCompleted()) {
        FinishNode();
        return;
    }
    // The cheapest service still to be had is looked up afresh at each new level, so the hand
    // follows if the answer has changed.
    PlayerData::OnLevelUpdate().Subscribe(NodeLifetime(), [this](std::int32_t, std::int32_t) { Point(); });
    Point();
}

void PurchaseAnyServiceTutorialState::Point() {
    // Level changes can bring us here long after Execute, so the task is checked again, and a
    // missing one ends the node as well.
    if (_currentEntity == nullptr || _currentEntity->IsCompleted()) {
        FinishNode();
        return;
    }
    // When no such service is found, the current pointing is left as it is and the node goes on
    // waiting.
    if (ServiceData* cheapest = _servicesDispatcher->GetTheCheapestUnobtainedService(false)) {
        engine::log::Info("Force set target at {}", cheapest->ID());
        node_states::PointAt(Visual(), TutorialObserveType::Service, cheapest, cheapest->Cost());
    }
}

void PurchaseAnyServiceTutorialState::Update(const TutorialEvent& event) {
    // Two ways to finish: the purchase of any service, or a completed task whose arguments equal
    // the node's id. CompletedTask is tested for null before its result is used.
    if ((event.As<OnPurchaseService>() != nullptr) ||
        (CompletedTask(event) != nullptr && _currentNode != nullptr &&
         CompletedTask(event)->AdditionalArgs == _currentNode->Id))
        FinishNode();
}

void PurchaseAnyServiceTutorialState::FinishNode() {
    ClearPointer(Visual());
    OnDisposeAction();
    ReportFinished();
}

// ---- UpgradePropertyTutorialState ----------------------------------------------------------------------

void UpgradePropertyTutorialState::Inject(ISalonContainer& salon, IToDoManager& todo) {
    _salon = &salon;
    _todoManager = &todo;
}

std::span<const TutorialNodeType> UpgradePropertyTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::UpdateProperty>();
}

void UpgradePropertyTutorialState::Execute(const TutorialNode&) {
    const TutorialNode& node = *_currentNode;
    // A node without an id ends without a log entry, unlike one whose id leads to no task or no
    // property.
    if (node.Id.empty()) {
        FinishNode();
        return;
    }
    _currentEntity = MandatoryTask(*_todoManager, node.Id);
    if (_currentEntity == nullptr) {
        engine::log::Error("The current to-do list has no task for the tutorial's property {}", node.Id);
        FinishNode();
        return;
    }
    if (_currentEntity->IsCompleted()) {
        FinishNode();
        return;
    }
    // Looked up only once the task is known to be open, so a property missing from the salon is
    // reported only while it still matters.
    _property = _salon->GetEquipmentProperty(node.Id);
    if (_property == nullptr) {
        engine::log::Error("The tutorial's property {} is not in the salon", node.Id);
        FinishNode();
        return;
    }
    // A hidden pointer only waits for the task.
    if (!node.HidePointer)
        node_states::PointAt(Visual(), TutorialObserveType::EquipmentProperty, _property, 0);
}

void UpgradePropertyTutorialState::Update(const TutorialEvent& event) {
    // The node test comes first, as its id is needed for the comparison and events can arrive when
    // no node is current.
    if (_currentNode != nullptr && CompletedWithArgs(event, _currentNode->Id)) FinishNode();
}

void UpgradePropertyTutorialState::FinishNode() {
    ClearPointer(Visual());
    OnDisposeAction();
    ReportFinished();
}

// ---- UpgradeEquipmentLevelTutorialState ----------------------------------------------------------------

void UpgradeEquipmentLevelTutorialState::Inject(ISalonContainer& salon, IToDoManager& todo) {
    _salon = &salon;
    _todoManager = &todo;
}

std::span<const TutorialNodeType> UpgradeEquipmentLevelTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::UpgradeEquipment>();
}

// Turns a node's id into the id that the salon and the to-do list use, by taking out the level
// suffix. An id without the suffix comes back unchanged, so it is harmless to pass a plain
// equipment id.
std::string UpgradeEquipmentLevelTutorialState::EquipmentId(std::string_view nodeId) {
    std::string id(nodeId);
    if (Lower(id).find(kLevelSuffix) == std::string::npos) return id;
    // Every occurrence is removed, wherever it stands in the id. Each search starts from the
    // beginning again, so a suffix formed by joining the text on both sides of a removed one goes
    // too.
    for (std::size_t at = id.find(kLevelSuffix); at != std::string::npos; at = id.find(kLevelSuffix))
        id.erase(at, kLevelSuffix.size());
    return id;
}

void UpgradeEquipmentLevelTutorialState::Execute(const TutorialNode&) {
    if (_currentNode->Id.empty()) {
        FinishNode();
        return;
    }
    // The stripped id serves both lookups, the task and the item. Using the raw node id for either
    // would search for a name that still carries the suffix.
    const std::string id = EquipmentId(_currentNode->Id);
    _currentEntity = MandatoryTask(*_todoManager, id);
    if (_currentEntity == nullptr) {
        engine::log::Error("The current to-do list has no level task for the tutorial's item {}", id);
        FinishNode();
        return;
    }
    if (_currentEntity->IsCompleted()) {
        FinishNode();
        return;
    }
    _equipment = _salon->GetEquipment(id);
    // The task exists but its item does not: the node is passed over without a log entry.
    if (_equipment == nullptr) {
        FinishNode();
        return;
    }
    node_states::PointAt(Visual(), TutorialObserveType::EquipmentProperty, _equipment, 0);
}

void UpgradeEquipmentLevelTutorialState::Update(const TutorialEvent& event) {
    // The task names the equipment without the suffix, as the lookup at the start does.
    if (_currentNode != nullptr && CompletedWithArgs(event, EquipmentId(_currentNode->Id))) FinishNode();
}

void UpgradeEquipmentLevelTutorialState::FinishNode() {
    ClearPointer(Visual());
    OnDisposeAction();
    ReportFinished();
}

// ---- ReachLevelTutorialState ---------------------------------------------------------------------------

void ReachLevelTutorialState::Inject(IToDoManager& todo) { _todoManager = &todo; }

std::span<const TutorialNodeType> ReachLevelTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::ReachLevel>();
}

void ReachLevelTutorialState::Execute(const TutorialNode&) {
    _currentEntity = MandatoryTask(*_todoManager, _currentNode->Id);
    if (_currentEntity == nullptr) {
        engine::log::Error("The current to-do list has no level task {}", _currentNode->Id);
        FinishNode();
        return;
    }
    if (_currentEntity->IsCompleted()) {
        FinishNode();
        return;
    }
    // Reaching a level has no single object to point at, so a hand left from earlier guidance is
    // removed and the node simply waits for its task.
    ClearPointer(Visual());
}

void ReachLevelTutorialState::Update(const TutorialEvent& event) {
    if (_currentNode != nullptr && CompletedWithArgs(event, _currentNode->Id)) FinishNode();
}

void ReachLevelTutorialState::FinishNode() {
    ClearPointer(Visual());
    OnDisposeAction();
    ReportFinished();
}

// ---- ReachCustomerFlowValueTutorialState ---------------------------------------------------------------

void ReachCustomerFlowValueTutorialState::Inject(IToDoManager& todo, ISalonContainer& salon) {
    _todoManager = &todo;
    _salon = &salon;
}

std::span<const TutorialNodeType> ReachCustomerFlowValueTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::ReachCustomerFlow>();
}

void ReachCustomerFlowValueTutorialState::Execute(const TutorialNode&) {
    _property = _salon->GetEquipmentProperty(kFlowProperty);
    // The task is found by its action here, while Update compares its arguments with the node's
    // id.
    _currentEntity = MandatoryTask(*_todoManager, Action::ReachCustomerFlow);
    if (_property == nullptr) {
        engine::log::Error("The salon has no {} for the tutorial", kFlowProperty);
        FinishNode();
        return;
    }
    if (_currentEntity == nullptr) {
        engine::log::Error("The current to-do list has no customers-flow task");
        FinishNode();
        return;
    }
    // Both pointers were checked above, so they can be read here. With a target of 50, a value of
    // 50 finishes the node and a value of 40 does not. A hidden pointer also ends the node,
    // whereas the property node keeps waiting for its task in that case.
    if (_currentEntity->TargetValue <= _property->Value() || _currentEntity->IsCompleted() ||
        _currentNode->HidePointer) {
        FinishNode();
        return;
    }
    node_states::PointAt(Visual(), TutorialObserveType::EquipmentProperty, _property, 0);
}

void ReachCustomerFlowValueTutorialState::Update(const TutorialEvent& event) {
    if (_currentNode != nullptr && CompletedWithArgs(event, _currentNode->Id)) FinishNode();
}

void ReachCustomerFlowValueTutorialState::FinishNode() {
    ClearPointer(Visual());
    OnDisposeAction();
    ReportFinished();
}

// ---- BuySkinTutorialState ------------------------------------------------------------------------------

void BuySkinTutorialState::Inject(ISalonContainer& salon, EquipmentInfoWindow& window) {
    _window = &window;
    _salonContainer = &salon;
}

std::span<const TutorialNodeType> BuySkinTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::BuySkin>();
}

void BuySkinTutorialState::Execute(const TutorialNode&) {
    const std::string& id = _currentNode->Id;
    // The id has two parts around the first '@': "Reception@Gold" means the item "Reception" and
    // its skin "Gold".
    const auto at = id.find('@');
    // Both are cleared before the early exits, so that a malformed node cannot leave the item or
    // skin of a previous one for Update and the callbacks to find.
    _equipment = nullptr;
    _skin = nullptr;
    if (at == std::string::npos) {
        engine::log::Error("The tutorial's skin node {} names no skin", id);
        FinishNode();
        return;
    }
    _equipment = _salonContainer->GetEquipment(std::string_view(id).substr(0, at));
    if (_equipment == nullptr) {
        engine::log::Error("The tutorial's skin node {} names an item the salon does not have", id);
        FinishNode();
        return;
    }
    _skin = _equipment->Skins().GetSkinById(id.substr(at + 1));
    if (_skin == nullptr) {
        engine::log::Error("The tutorial's skin node {} names a skin its item does not have", id);
        FinishNode();
        return;
    }
    auto alive = NodeLifetime().Weak();
    // Wearing any skin but the default one finishes the node, not just the skin it names. The
    // current skin is reported at once, so an item that was changed earlier finishes here during
    // Execute.
    _equipment->Skins().CurrentSkin().Subscribe(NodeLifetime(), [this](ISkin* const& skin) {
        if (skin != nullptr && skin != _equipment->Skins().DefaultSkin()) FinishNode();
    });
    // If the subscription has just finished the node, pointing now would put back a target that
    // FinishNode has cleared.
    if (!alive.Alive()) return;
    node_states::PointAt(Visual(), TutorialObserveType::Skin, _equipment, 0);
    // The selection has a lifetime of its own, apart from the node's, so that its watchers can be
    // swapped or dropped halfway through. Clearing it removes any watcher from a previous run.
    _selection.Clear();
    _window->CurrentTab().SubscribeChanges(_selection.GetLifetime(),
                                           [this](IEquipmentInfoTab* const&) { OnTab(); });
}

void BuySkinTutorialState::OnTab() {
    IEquipmentInfoTab* tab = _window->CurrentTab().Value();
    IEquipment* shown = _window->CurrentEquipment();
    // The talk starts only when the window is open on the skins tab and shows "Reception"; any
    // other tab change is ignored, and the watcher stays in place for the next one.
    if (_window->IsHidden() || tab == nullptr || tab->Type() != EquipmentInfoTab::Skins || shown == nullptr ||
        shown->ID() != "Reception")
        return;
    Visual().ShowAvatar(
        {}, WhileAlive(NodeLifetime(), [this] { SelectSkin(); }), 0.0f,
        {AvatarKey{"SKIN_TUT_2", Emotions::normal}, AvatarKey{"SKIN_TUT_3", Emotions::haughtiness}});
}

void BuySkinTutorialState::WatchOwnedSkins() {
    _equipment->Skins().AvailableSkins().Added.AsObservable().Subscribe(NodeLifetime(), [this](const auto&) {
        // A single owned skin is not enough: the node finishes when an addition brings the count
        // to two or more.
        if (_equipment->Skins().AvailableSkins().Count() > 1) FinishNode();
    });
}

void BuySkinTutorialState::SelectSkin() {
    // Drops the tab watcher, so that switching tabs again does not repeat the first talk. The same
    // holder then takes the watcher for the chosen skin.
    _selection.Clear();
    // This watch hangs on the node's lifetime and not on the selection, so it survives the later
    // clearing. It also starts before the tab check, so a purchase still counts if the player has
    // left the tab during the talk.
    WatchOwnedSkins();
    auto* tab = dynamic_cast<EquipmentSkinsTab*>(_window->CurrentTab().Value());
    if (tab == nullptr) return;
    tab->SelectedSkin().Subscribe(_selection.GetLifetime(), [this](const SkinType& type) {
        // The second talk needs the skin named by the node, chosen on the node's own item;
        // browsing other skins or another item's window does not trigger it.
        if (_skin == nullptr || _skin->Type() != type || _window->CurrentEquipment() != _equipment) return;
        Visual().ShowAvatar(
            {}, WhileAlive(NodeLifetime(), [this] { _selection.Clear(); }), 0.0f,
            {AvatarKey{"SKIN_TUT_4", Emotions::wonder}, AvatarKey{"SKIN_TUT_5", Emotions::satisfaction}});
    });
}

void BuySkinTutorialState::Update(const TutorialEvent& event) {
    const ToDoEntity* task = CompletedTask(event, Action::BuySkinForEquipment);
    // The item is null when the node's id could not be resolved, hence the check before its id is
    // compared. The task names the item only, so the bought skin is not compared.
    if (task != nullptr && _equipment != nullptr && task->AdditionalArgs == _equipment->ID()) FinishNode();
}

void BuySkinTutorialState::FinishNode() {
    // The selection's watchers do not end with the node's lifetime, so they are dropped by hand;
    // otherwise a tab or skin change could still start a talk for a finished node.
    _selection.Clear();
    OnDisposeAction();
    ClearPointer(Visual());
    ReportFinished();
}

}  // namespace veloria
