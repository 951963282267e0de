/*
 * Runs the tutorial steps that centre on one customer or employee: bringing in the first customer,
 * following her, sending a tired customer or employee to rest, calming a scandalist and collecting
 * tips. Execute finds or makes the unit, a Ref member holds it, and camera callbacks and
 * coroutines tied to NodeLifetime() carry the step forward. Game events, mostly through Update,
 * then lead to FinishNode, which undoes camera, pointer and pause changes in OnDisposeAction
 * before it calls ReportFinished. Nightfall runs the same cleanup without that report. The first
 * two steps share a customer: one leaves her paused, the next takes the front active customer and
 * lets her walk.
 */
#include "game/tutorial/node_states/customer_states.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/input/i_input_controller.h"
#include "game/framework/seams/i_tutorial_visual_service.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/goals/i_to_do_manager.h"
#include "game/salon/equipment/workplace_model.h"
#include "game/salon/model/i_salon_container.h"
#include "game/simulation/customers/customer.h"
#include "game/simulation/customers/customer_ui.h"
#include "game/simulation/customers/customers_fabric.h"
#include "game/simulation/customers/i_customers_pool.h"
#include "game/simulation/employees/employee.h"
#include "game/simulation/employees/employee_rest_window.h"
#include "game/simulation/employees/employer_ui.h"
#include "game/simulation/employees/named_employees.h"
#include "game/simulation/navigation/customer_navigation.h"
#include "game/simulation/queues/main_customers_queue.h"
#include "game/simulation/queues/payoff_queue.h"
#include "game/simulation/runtime/runtime_manager.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/player/player_data.h"
#include "game/tutorial/core/tutorial_camera.h"
#include "game/tutorial/core/tutorial_node.h"
#include "game/tutorial/node_states/node_state_helpers.h"
#include "game/tutorial/pointers/tutorial_pointer.h"

#include <array>

namespace veloria {

namespace {

using node_states::CompletedTask;
using node_states::Served;
using node_states::WhileAlive;
using Action = ToDoEntity::TargetAction;

/// The first customer walks quicker than the others and is served eight times as fast.
constexpr float kTutorialWalkFactor = 1.5f;
constexpr float kTutorialServiceFactor = 8.0f;
/// Nearer than this, the camera follows the customer without flying to her first.
constexpr float kNearCamera = 2.0f;
/// An employee sent to rest finishes her running service in a third of the time.
constexpr float kRestedWorkFactor = 0.33f;

// Tells a fresh player from one who has already played: 0 experience runs the first-customer
// steps, while 1 or more makes their Execute finish at once.
[[nodiscard]] bool HasExperience() { return PlayerData::CurrentExperience() > 0; }

// Compares addresses only and never reads through the passed pointer. With several base classes
// the ICustomer part of an object may lie at another address than the Customer itself, and a void
// pointer has lost its type, so both addresses are tried. A null argument or an empty Ref gives
// false, so two missing customers never count as a match.
[[nodiscard]] bool IsHeld(const void* customer, const engine::Ref<Customer>& held) {
    if (customer == nullptr || !held) return false;
    Customer* mine = held.Get();
    return customer == static_cast<const void*>(static_cast<const ICustomer*>(mine)) ||
           customer == static_cast<const void*>(mine);
}

// The coroutine keeps a reference to the machine across frames, so the machine must outlive the
// wait.
engine::Task<> UntilMainMode(IApplicationStateMachine& machine) {
    co_await engine::WaitUntil([&machine] { return machine.IsRunningMainState(); });
}

}  // namespace

// ---- SetTutorialCustomerTutorialState ------------------------------------------------------------------

void SetTutorialCustomerTutorialState::Inject(IInputController& input, ICustomersPool& pool,
                                              RuntimeManager& runtime) {
    _inputController = &input;
    _pool = &pool;
    _runtimeManager = &runtime;
}

std::span<const TutorialNodeType> SetTutorialCustomerTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::CustomerCycle>();
}

// Ends in one of three ways: at once for an experienced player, at once with a logged error when
// no customer can be had, or when the camera reaches her. FinishNode is called in the failing
// cases too, so a missing customer doesn't leave the tutorial stuck.
void SetTutorialCustomerTutorialState::Execute(const TutorialNode&) {
    if (HasExperience()) {
        FinishNode();
        return;
    }
    Customer* customer = _pool->Fabric()->GetNearReception();
    if (customer == nullptr) {
        engine::log::Error("The first customer of the tutorial could not be made");
        FinishNode();
        return;
    }
    // Stored before the camera starts, because Update can recognise her payment only through this
    // Ref.
    _customer = customer;
    customer->SetAsTutorialCustomer(kTutorialWalkFactor, kTutorialServiceFactor);
    customer->OnPause();
    node_states::HideAllWindows();
    // She stays paused: the node that follows her lets her walk on.
    _inputController->MoveCameraToTarget(&customer->GetNode(), nullptr, false,
                                         WhileAlive(NodeLifetime(), [this] { FinishNode(); }), 1.0f, true);
}

// A second way out beside the camera callback: her payment ends the node even if the flight has
// not arrived. Payments by other customers are ignored.
void SetTutorialCustomerTutorialState::Update(const TutorialEvent& event) {
    if (const auto* paid = event.As<OnCustomerPaidOff>(); paid && IsHeld(paid->Customer, _customer))
        FinishNode();
}

// Cleanup comes before the report, so whatever reacts to the report finds the runtime counters
// already running.
void SetTutorialCustomerTutorialState::FinishNode() {
    OnDisposeAction();
    ReportFinished();
}

// Lets the counters run again on both ways out, a normal finish and nightfall.
void SetTutorialCustomerTutorialState::OnDisposeAction() {
    _runtimeManager->UnpauseRuntimeCounters();
    TutorialStateBase::OnDisposeAction();
}

// Night clears the node but does not call ReportFinished, so the step isn't reported as done. A
// change to day does nothing here.
void SetTutorialCustomerTutorialState::OnChangeDayTime(bool isDay) {
    if (!isDay) OnDisposeAction();
}

// ---- WatchCustomerTutorialState ------------------------------------------------------------------------

void WatchCustomerTutorialState::Inject(TutorialCamera& camera, IInputController& input, ICustomersPool& pool,
                                        RuntimeManager& runtime, ISalonContainer& salon) {
    _camera = &camera;
    _inputController = &input;
    _pool = &pool;
    _runtimeManager = &runtime;
    _salon = &salon;
}

std::span<const TutorialNodeType> WatchCustomerTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::WatchCustomer>();
}

// Takes over the customer left paused by the previous step, checks that she stands in a queue,
// then flies to her or follows her directly. The node later ends when she stops being processed in
// that queue or when she pays.
void WatchCustomerTutorialState::Execute(const TutorialNode&) {
    // Cleared first because the early exits below reach FinishNode, which would otherwise reset
    // the walking and service factors of a customer from an earlier run.
    _customer = nullptr;
    _queue = nullptr;
    if (HasExperience()) {
        FinishNode();
        return;
    }
    // Looked up once for FollowCustomer. If either is missing, that method falls through to the
    // workplace she wishes for.
    _reception = node_states::ViewNode(_salon->GetEquipment("Reception"));
    _cashRegister = node_states::ViewNode(_salon->GetEquipment("CashRegister"));
    if (_pool->Fabric()->ActiveCustomers().empty()) {
        engine::log::Error("The tutorial has no customer to watch");
        FinishNode();
        return;
    }
    // The front of the list is taken as the tutorial's customer; the empty check above makes
    // front() valid.
    Customer* customer = _pool->Fabric()->ActiveCustomers().front();
    _customer = customer;
    customer->OnPause();
    ICustomerQueue* queue = customer->CurrentQueue();
    if (queue == nullptr) {
        engine::log::Error("The tutorial's customer stands in no line");
        FinishNode();
        return;
    }
    _queue = queue;
    // Taken before FollowCustomer can run, since that method may finish the node inside this very
    // call. The last line of Execute asks it whether the node still lives.
    auto alive = NodeLifetime().Weak();
    // The subscription hands over just the new value, so the old one is kept here. It is shared
    // because the callback outlives this call.
    auto previous = std::make_shared<ICustomer*>(queue->ProcessingCustomer().Value());
    queue->ProcessingCustomer().SubscribeChanges(NodeLifetime(), [this, previous](ICustomer* const& current) {
        // Stores the new value and yields the old in one step. With her in processing and then
        // nobody, before is her and current is null, so the node ends. A direct change from her to
        // another customer does not end it.
        const ICustomer* before = std::exchange(*previous, current);
        if (current == nullptr && IsHeld(before, _customer)) FinishNode();
    });
    // Distances are compared squared, which spares a root. An offset of (1, 1) gives 2, not above
    // 4, so the camera follows at once; (2, 1) gives 5, so it flies to her first.
    const engine::Vec2 at = customer->Position();
    const engine::Vec2 camera = _camera->Position();
    const float dx = at.x - camera.x;
    const float dy = at.y - camera.y;
    if (dx * dx + dy * dy > kNearCamera * kNearCamera) {
        _inputController->MoveCameraToTarget(&customer->GetNode(), nullptr, false,
                                             WhileAlive(NodeLifetime(), [this] { FollowCustomer(); }), 0.5f,
                                             true);
    } else {
        FollowCustomer();
    }
    // Skipped when FollowCustomer has already finished the node; otherwise the camera would be
    // locked after the cleanup had freed it.
    if (alive.Alive()) Scheduler().Start(NodeLifetime(), _inputController->LockCamera(0, true));
}

// Lets her walk and sends the camera ahead to the place she is heading for. It runs straight from
// Execute or after the flight, so she may be gone by now, which ends the node.
void WatchCustomerTutorialState::FollowCustomer() {
    Customer* customer = _customer.Get();
    if (customer == nullptr) {
        FinishNode();
        return;
    }
    customer->OnResume();
    ICustomerQueue* queue = customer->CurrentQueue();
    // The queue decides the goal: the main queue leads to the reception, the payoff queue to the
    // cash register, anything else to her wished workplace. A null queue fails both casts and so
    // takes the last branch.
    engine::Node* target = nullptr;
    if (dynamic_cast<MainCustomersQueue*>(queue) != nullptr && _reception) {
        target = _reception.Get();
    } else if (dynamic_cast<PayoffQueue*>(queue) != nullptr && _cashRegister) {
        target = _cashRegister.Get();
    } else if (IWorkplace* wished = customer->WishedWorkPlace()) {
        target = node_states::ViewNode(wished);
    }
    if (target == nullptr) {
        engine::log::Error("The tutorial's customer has no workplace to walk to");
        FinishNode();
        return;
    }
    // The camera move lasts as long as her own walk to the target, so both should arrive together.
    // Without navigation half a second is used.
    const CustomerNavigation* navigation = customer->NavigationObject();
    const float duration = navigation ? navigation->GetArrivalTime(target->WorldPosition()) : 0.5f;
    _inputController->MoveCameraToTarget(target, nullptr, false, {}, duration, true);
}

// Reacts only to the payment of the held customer, and only while a node is current, since its
// IntValue is read below.
void WatchCustomerTutorialState::Update(const TutorialEvent& event) {
    const auto* paid = event.As<OnCustomerPaidOff>();
    if (paid == nullptr || !IsHeld(paid->Customer, _customer) || _currentNode == nullptr) return;
    // IntValue is the delay after payment. Zero or less finishes now, while a value such as 3 is
    // passed on to PostponeFinishNode with the node's token.
    if (_currentNode->IntValue <= 0) {
        FinishNode();
        return;
    }
    PostponeFinishNode(_currentNode->IntValue, NodeToken());
}

// After the report she goes back from the factors 1.5 and 8 to 1 and 1, provided she still exists
// and the salon has places. Without places she keeps the tutorial factors.
void WatchCustomerTutorialState::FinishNode() {
    OnDisposeAction();
    ReportFinished();
    if (Customer* customer = _customer.Get(); customer != nullptr && _salon->HasPlaces())
        customer->SetAsTutorialCustomer(1, 1);
}

// Frees both the counters and the camera, so a finish and a nightfall leave neither held.
void WatchCustomerTutorialState::OnDisposeAction() {
    _runtimeManager->UnpauseRuntimeCounters();
    _camera->UnfixCamera();
    TutorialStateBase::OnDisposeAction();
}

// As in the previous state, night cleans up without reporting. The customer's factors are left
// alone, as only FinishNode resets them.
void WatchCustomerTutorialState::OnChangeDayTime(bool isDay) {
    if (!isDay) OnDisposeAction();
}

// ---- RestCustomerTutorialState -------------------------------------------------------------------------

void RestCustomerTutorialState::Inject(ICustomersPool& pool, TutorialCamera& camera,
                                       IApplicationStateMachine& stateMachine) {
    _pool = &pool;
    _camera = &camera;
    _stateMachine = &stateMachine;
}

std::span<const TutorialNodeType> RestCustomerTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::RestCustomer>();
}

// The work is put in a coroutine since the main mode may not be running yet; the task is started
// on NodeLifetime().
void RestCustomerTutorialState::Execute(const TutorialNode&) {
    Scheduler().Start(NodeLifetime(), AwaitForSpawn());
}

// Goes straight on when the main mode already runs, and otherwise waits for it before windows,
// camera and customer are touched.
engine::Task<> RestCustomerTutorialState::AwaitForSpawn() {
    if (!_stateMachine->IsRunningMainState()) co_await UntilMainMode(*_stateMachine);
    WatchAtCustomer();
}

// Returns the first active customer in the Enqueuing state, in list order, or null if there is
// none.
Customer* RestCustomerTutorialState::GetTheEnqueuingCustomer() const {
    static constexpr std::array<UnitStateType, 1> kEnqueuing{UnitStateType::Enqueuing};
    for (Customer* customer : _pool->Fabric()->ActiveCustomers())
        if (customer->IsStateEqual(kEnqueuing)) return customer;
    return nullptr;
}

// Stages the scene: a customer is moved to a fixed spot, stopped, paused, made tired and shown
// sad, then the camera is fixed on her and a pointer placed on her emoji.
void RestCustomerTutorialState::WatchAtCustomer() {
    node_states::HideOpenWindows();
    Customer* customer = GetTheEnqueuingCustomer();
    // A customer already enqueuing is preferred; only without one is the fabric asked for another
    // near the reception.
    if (customer == nullptr) customer = _pool->Fabric()->GetNearReception();
    if (customer == nullptr) {
        engine::log::Error("The tutorial has no customer to tire");
        FinishNode();
        return;
    }
    _customer = customer;
    customer->SetPosition({kSpotX, kSpotY});
    customer->ForceStopStates();
    customer->OnPause();
    customer->SetTired();
    customer->PlayAnimation("sw_general_sad", 1, 0);
    customer->SetSkeletonTimeScale(5);
    _camera->FixCameraOnTransform(customer->GetNode(), 0, 0.3f);
    customer->SetSkeletonTimeScale(1);
    // The customer has nowhere to rest: her rest button is the action the node waits for.
    EventsHolder<OnCustomerSentToRest>::Subscribe(NodeLifetime(), [this](const OnCustomerSentToRest& sent) {
        if (IsHeld(sent.Customer, _customer)) FinishNode();
    });
    // The pointer is only a hint. Without a UI or an emoji the node goes on, because its end
    // depends on events and not on the pointer.
    if (CustomerUI* ui = customer->UI(); ui != nullptr && ui->EmojiRT() != nullptr) {
        if (TutorialPointer* pointer = node_states::MakePointer(ui->EmojiRT()->GetNode())) {
            _pointer = pointer;
            pointer->SetScale(0.8f).SetAnchorAndRotation(AnchorPosition::BottomLeft, false);
            pointer->ChangePivot(0.5f, 0.15f).SetTopLayer(TutorialPointer::kTopLayer).Animate();
        }
    }
}

// Any OnSentToRest event or the completed task will do; unlike the subscription in
// WatchAtCustomer, no check is made that it concerns the held customer.
void RestCustomerTutorialState::Update(const TutorialEvent& event) {
    if (event.As<OnSentToRest>() != nullptr || CompletedTask(event, Action::SendCustomerToRest) != nullptr)
        FinishNode();
}

void RestCustomerTutorialState::FinishNode() {
    OnDisposeAction();
    ReportFinished();
}

// Undoes the staging: she walks on, the pointer goes and the camera is freed. The customer is
// tested first, since OnChangeDayTime may already have pooled her.
void RestCustomerTutorialState::OnDisposeAction() {
    if (Customer* customer = _customer.Get()) customer->OnResume();
    node_states::DestroyPointer(_pointer);
    _camera->UnfixCamera();
    TutorialStateBase::OnDisposeAction();
}

// The customer goes back to the pool at either change of day, but the node is cleaned up only at
// night. The Ref is cleared before OnDisposeAction, which would otherwise resume a pooled
// customer.
void RestCustomerTutorialState::OnChangeDayTime(bool isDay) {
    engine::log::Info("It's night {}", !isDay);
    if (Customer* customer = _customer.Get()) _pool->Fabric()->Pool(*customer);
    _customer = nullptr;
    if (!isDay) OnDisposeAction();
}

// ---- RestEmployeeTutorialState -------------------------------------------------------------------------

void RestEmployeeTutorialState::Inject(TutorialCamera& camera, IApplicationStateMachine& stateMachine,
                                       ISalonContainer& salon) {
    _camera = &camera;
    _stateMachine = &stateMachine;
    _salonContainer = &salon;
}

std::span<const TutorialNodeType> RestEmployeeTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::RestEmployee>();
}

void RestEmployeeTutorialState::Execute(const TutorialNode&) {
    Scheduler().Start(NodeLifetime(), GetAnEmployee());
}

// Waits for two conditions in turn, a second employee and the main mode, then picks the first
// Employee who is not a Tamara. One employee keeps it waiting; with two it moves on. The list is
// held by reference and read again after the waits, so it must outlive them.
engine::Task<> RestEmployeeTutorialState::GetAnEmployee() {
    const auto& employees = _salonContainer->CurrentEmployees();
    co_await engine::WaitUntil([&employees] { return employees.Count() > 1; });
    co_await UntilMainMode(*_stateMachine);
    for (ISalonEmployee* candidate : employees.Items()) {
        auto* employee = dynamic_cast<Employee*>(candidate);
        if (employee != nullptr && dynamic_cast<Tamara*>(employee) == nullptr) {
            WatchAtEmployee(*employee);
            co_return;
        }
    }
    // Reached when the count was high enough but no entry qualified, so the node ends instead of
    // waiting forever.
    engine::log::Error("The salon has no employee but the receptionist to send to rest");
    FinishNode();
}

// Sets her flow to 0, hooks up the two events that move the pointer, then sends the camera to her.
// A click on the tired button leads the pointer to the rest window, and closing a popup brings it
// back to the button.
void RestEmployeeTutorialState::WatchAtEmployee(Employee& employee) {
    node_states::HideOpenWindows();
    _employee = &employee;
    employee.ForceSetFlow(0);
    EmployerUI* ui = employee.UI();
    // Clicks can be followed only if she has this button; the steps that point at it make the same
    // check.
    if (ui != nullptr && ui->TiredButton() != nullptr)
        ui->TiredButton()->Clicked.Subscribe(NodeLifetime(), [this] { ShowPointerOnPopup(); });
    EventsHolder<OnCloseLocalPopup>::Subscribe(NodeLifetime(), [this](const OnCloseLocalPopup&) {
        Scheduler().Start(NodeLifetime(), PointAtIconStep());
    });
    _camera->MoveCameraToObject(
        employee.GetNode(), WhileAlive(NodeLifetime(), [this] {
            // Fetched again because she may have gone while the camera was moving.
            Employee* held = _employee.Get();
            if (held == nullptr) return;
            held->SetAnimationSpeed(3);
            EmployerUI* heldUi = held->UI();
            engine::Button* tired = heldUi ? heldUi->TiredButton() : nullptr;
            if (tired != nullptr) {
                tired->GetNode().SetActive(true);
                // The pointer is made here once and then moved about. It must exist before
                // PointAtIconStep starts, as that step returns when there is none.
                if (TutorialPointer* pointer = node_states::MakePointer(tired->GetNode())) _pointer = pointer;
            }
            Scheduler().Start(NodeLifetime(), PointAtIconStep());
            _camera->FixCameraOnTransform(held->GetNode(), 0, 0.3f);
        }));
}

// Puts the pointer on the tired button. It serves both the first showing and each return after a
// closed popup.
engine::Task<> RestEmployeeTutorialState::PointAtIconStep() {
    Employee* employee = _employee.Get();
    EmployerUI* ui = employee ? employee->UI() : nullptr;
    engine::Button* tired = ui ? ui->TiredButton() : nullptr;
    if (tired == nullptr) co_return;
    auto& tweens = tired->GetNode().GetScene().GetRuntime().GetTweens();
    // Waits until the button's own animation is over, so the pointer is attached to a button at
    // rest.
    co_await engine::WaitUntil([&tweens, tired] { return !tweens.IsTweening(&tired->GetNode()); });
    // Read after the wait, because the pointer may have been destroyed and the employee may have
    // been sent to rest in the meantime.
    TutorialPointer* pointer = _pointer.Get();
    if (pointer == nullptr || _hasRested) co_return;
    pointer->SetParent(&tired->GetNode());
    pointer->SetAnchorAndRotation(AnchorPosition::BottomLeft, false)
        .Animate()
        .SetTopLayer(TutorialPointer::kTopLayer);
    pointer->ShowPointer(true);
}

void RestEmployeeTutorialState::ShowPointerOnPopup() { Scheduler().Start(NodeLifetime(), PointAtView()); }

// Moves the same pointer to the buy button of the rest window once the window has stopped moving.
// If the employee, UI, window, button or pointer is missing, it leaves the pointer as it was.
engine::Task<> RestEmployeeTutorialState::PointAtView() {
    Employee* employee = _employee.Get();
    EmployerUI* ui = employee ? employee->UI() : nullptr;
    EmployeeRestWindow* window = ui ? ui->RestWindow() : nullptr;
    if (window == nullptr) co_return;
    auto& tweens = window->GetNode().GetScene().GetRuntime().GetTweens();
    co_await engine::WaitUntil([&tweens, window] { return !tweens.IsTweening(&window->GetNode()); });
    TutorialPointer* pointer = _pointer.Get();
    engine::Button* buy = window->BuyButton();
    if (pointer == nullptr || buy == nullptr) co_return;
    if (auto* rect = buy->GetNode().GetComponent<engine::RectTransform>()) {
        pointer->PointAtRectTransform(rect, AnchorPosition::MiddleLeft, true, false)
            .SetTopLayer(TutorialPointer::kTopLayer);
        pointer->ShowPointer(true);
    }
}

// Only hides the pointer, which OnDisposeAction destroys later. The flag stops a PointAtIconStep
// still waiting on its tween from showing it again.
void RestEmployeeTutorialState::OnSent() {
    if (TutorialPointer* pointer = _pointer.Get()) pointer->GetNode().SetActive(false);
    _hasRested = true;
}

// Sending to rest does not end the node: it hides the pointer, and only OnDoneRest finishes. A
// completed task alone leaves the flow as it is.
void RestEmployeeTutorialState::Update(const TutorialEvent& event) {
    if (CompletedTask(event, Action::SendEmployeeToRest) != nullptr) {
        OnSent();
        return;
    }
    // The cast filters out resting customers. The employee sent need not be the held one, but the
    // flow of 100 and the shortened timer go to the held one, undoing the 0 set in
    // WatchAtEmployee.
    if (const auto* sent = event.As<OnSentToRest>(); sent && dynamic_cast<Employee*>(sent->Restable)) {
        OnSent();
        if (Employee* employee = _employee.Get()) {
            employee->ForceSetFlow(100);
            if (IWorkplace* workplace = employee->AssignedWorkplace())
                workplace->ModifyCurrentTimer(kRestedWorkFactor);
        }
        return;
    }
    if (const auto* done = event.As<OnDoneRest>(); done && dynamic_cast<Employee*>(done->Restable))
        FinishNode();
}

// Puts back the animation speed, which was raised to 3 when the camera arrived.
void RestEmployeeTutorialState::FinishNode() {
    if (Employee* employee = _employee.Get()) employee->SetAnimationSpeed(1);
    OnDisposeAction();
    ReportFinished();
}

// Leaves the camera on the employee if she still exists and merely unfixes it if not.
void RestEmployeeTutorialState::OnDisposeAction() {
    node_states::DestroyPointer(_pointer);
    if (Employee* employee = _employee.Get())
        _camera->MoveCameraToObjectInstantly(employee->GetNode());
    else
        _camera->UnfixCamera();
    TutorialStateBase::OnDisposeAction();
}

void RestEmployeeTutorialState::OnChangeDayTime(bool isDay) {
    if (!isDay) OnDisposeAction();
}

// ---- ScandalistTutorialState ---------------------------------------------------------------------------

void ScandalistTutorialState::Inject(ICustomersPool& pool, TutorialCamera& camera,
                                     IApplicationStateMachine& stateMachine,
                                     IFeaturesAvailabilityService& features, IToDoManager& todo,
                                     IInputController& input) {
    _pool = &pool;
    _camera = &camera;
    _stateMachine = &stateMachine;
    _featuresAvailabilityService = &features;
    _toDoManager = &todo;
    _inputController = &input;
}

std::span<const TutorialNodeType> ScandalistTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::CalmScandalist>();
}

// Finishes at once if the node's mandatory task is already completed. Otherwise scandalists are
// made available, a customer is taken inside the salon and turned into one, and the rest waits in
// WatchAtCustomer.
void ScandalistTutorialState::Execute(const TutorialNode& node) {
    if (const ToDoEntity* task = node_states::MandatoryTask(*_toDoManager, node.Id);
        task && task->IsCompleted()) {
        FinishNode();
        return;
    }
    _featuresAvailabilityService->AffectAvailability(FeatureType::Scandalists, true);
    Customer* customer = _pool->Fabric()->GetInSalon();
    if (customer == nullptr) {
        engine::log::Error("The tutorial's scandalist could not be made");
        FinishNode();
        return;
    }
    _customer = customer;
    customer->MakeScandalist();
    // Cancelled with the node: a scandal that ends meanwhile leaves no advisor or hand behind.
    Scheduler().Start(NodeLifetime(), WatchAtCustomer());
}

// Waits for the main mode, then chains four steps, each started by the end of the one before: fly
// to her, fix the camera on her, let the advisor speak two lines, and place the pointer.
engine::Task<> ScandalistTutorialState::WatchAtCustomer() {
    co_await UntilMainMode(*_stateMachine);
    node_states::HideOpenWindows();
    Customer* customer = _customer.Get();
    if (customer == nullptr) co_return;
    _inputController->MoveCameraToTarget(
        &customer->GetNode(), nullptr, false,
        WhileAlive(NodeLifetime(),
                   [this] {
                       Customer* held = _customer.Get();
                       if (held == nullptr) return;
                       _camera->FixCameraOnTransform(
                           held->GetNode(), 0, 0.3f, WhileAlive(NodeLifetime(), [this] {
                               Visual().ShowAvatar(
                                   {}, WhileAlive(NodeLifetime(), [this] { SetPointerAtCustomer(); }), 0.0f,
                                   {AvatarKey{"REST_TUT_2", Emotions::wonder},
                                    AvatarKey{"REST_TUT_3", Emotions::normal}});
                           }));
                   }),
        1.0f, true);
}

// The last link of the chain. She is resumed even when no pointer can be shown, so a missing UI
// doesn't leave her frozen.
void ScandalistTutorialState::SetPointerAtCustomer() {
    Customer* customer = _customer.Get();
    // Held while the advisor explained; now the player calms her.
    if (customer != nullptr) {
        customer->OnResume();
        customer->SetSkeletonTimeScale(1);
    }
    CustomerUI* ui = customer ? customer->UI() : nullptr;
    if (ui == nullptr || ui->EmojiRT() == nullptr) return;
    TutorialPointer* pointer = node_states::MakePointer(ui->EmojiRT()->GetNode());
    if (pointer == nullptr) return;
    _pointer = pointer;
    if (engine::RectTransform* frame = pointer->ParentRT()) frame->SetSizeDelta({100, 100});
    pointer->ChangePivot(0.5f, 0.1f).SetAnchorAndRotation(AnchorPosition::BottomLeft, false);
    pointer->SetTopLayer(TutorialPointer::kTopLayer).ShowPointer(false);
}

// Pauses the customer named by the event and zooms the camera. If she is the held one,
// SetPointerAtCustomer resumes her after the advisor's lines, or OnDisposeAction does if the node
// ends sooner.
void ScandalistTutorialState::OnScandalStarted(Customer& customer) {
    customer.OnPause();
    customer.SetSkeletonTimeScale(5);
    _inputController->ZoomCameraRelativly(0.5f, {}, 0.5f);
    if (Customer* held = _customer.Get()) held->SetSkeletonTimeScale(0.5f);
}

void ScandalistTutorialState::Update(const TutorialEvent& event) {
    // The namespace is spelled out because the member function of the same name hides the event
    // type inside this class.
    if (const auto* started = event.As<veloria::OnScandalStarted>(); started && started->Customer) {
        OnScandalStarted(*started->Customer);
        return;
    }
    // Three endings are treated alike: the scandalist was ignored, was calmed down, or the task
    // was completed. Each shows a smile on the held customer, if she still exists, and finishes.
    if (event.As<OnScandalistIgnored>() || event.As<OnScandalistCalmedDown>() ||
        CompletedTask(event, Action::CalmScandalist)) {
        if (Customer* customer = _customer.Get()) customer->ShowEmoji(Emoji::Smile, true);
        FinishNode();
    }
}

void ScandalistTutorialState::FinishNode() {
    OnDisposeAction();
    ReportFinished();
}

// Resumes her as well, since the node may end while she is still paused for the advisor.
void ScandalistTutorialState::OnDisposeAction() {
    node_states::DestroyPointer(_pointer);
    _camera->UnfixCamera();
    if (Customer* customer = _customer.Get()) customer->OnResume();
    TutorialStateBase::OnDisposeAction();
}

// Pools the scandalist at either change of day and clears the Ref first, so the cleanup at night
// doesn't touch a pooled customer.
void ScandalistTutorialState::OnChangeDayTime(bool isDay) {
    if (Customer* customer = _customer.Get()) _pool->Fabric()->Pool(*customer);
    _customer = nullptr;
    if (!isDay) OnDisposeAction();
}

// ---- TipsTutorialState ---------------------------------------------------------------------------------

std::span<const TutorialNodeType> TipsTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::CollectTips>();
}

// Asks for all coins to be collected through the event and finishes in the same call, so the
// player has nothing to do and no later event is awaited.
void TipsTutorialState::Execute(const TutorialNode&) {
    EventsHolder<OnCollectAllCoins>::Invoke(OnCollectAllCoins{});
    FinishNode();
}

}  // namespace veloria
