/*
 * Registers the named functions that dialogue scripts call to stage a scene and carries them out
 * on the salon's services. Camera moves, walks and timed waits each enter a key in the shared
 * DialogueLongActions table as not done and mark it done on completion, while a script polls
 * "WaitCurrentActionsDone" until the table is finished. Camera following takes another path: a
 * function stores the followed node in a process-wide reference, and OnUpdate copies its position
 * to the camera while a dialogue runs. Inject has to come before the functions are used, and
 * OnDestroy empties the shared state and removes the functions.
 */
#include "game/tutorial/dialogue/dialogue_actions_facade.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/data/component_registry.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/expressions/expressions_holder.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/i_equipment_view.h"
#include "game/salon/equipment/i_workplace_view.h"
#include "game/salon/model/i_salon_container.h"
#include "game/simulation/customers/customer.h"
#include "game/simulation/customers/customers_fabric.h"
#include "game/simulation/customers/i_customers_pool.h"
#include "game/simulation/employees/employee.h"
#include "game/simulation/runtime/i_customers_fabric.h"
#include "game/simulation/runtime/runtime_manager.h"
#include "game/tutorial/dialogue/dialogue_functions.h"
#include "game/tutorial/dialogue/dialogue_long_actions.h"
#include "game/tutorial/dialogue/dialogue_runner.h"
#include "game/tutorial/dialogue/dialogue_ui.h"
#include "game/tutorial/node_states/node_state_helpers.h"

namespace veloria {

VELORIA_COMPONENT(DialogueActionsFacade);

namespace {

struct Focus {
    engine::Ref<engine::Node> node;
};

// The node the camera follows, held outside the component so that the static OnSkipDialogue can
// reset it. It outlives any one facade, which is why OnCreate and OnDestroy both clear it.
engine::Ref<engine::Node>& FocusedObject() { return engine::Global<Focus>::Get().node; }

// The argument at `i` has to exist and hold text: std::get throws std::bad_variant_access for a
// value of another kind. The result refers into `arguments`, so it must not be kept after the
// call.
const std::string& Text(const ScriptArguments& arguments, std::size_t i) {
    return std::get<std::string>(arguments[i]);
}

// The names Unregister removes. The list has to match Register name for name: a function added
// there but not here would stay registered after the facade is destroyed, with a lambda that may
// still hold its `this`.
constexpr std::initializer_list<std::string_view> kNames{"WaitCurrentActionsDone",
                                                         "WaitForVisitors",
                                                         "SpawnPlayerNear",
                                                         "SpawnVisitor",
                                                         "MoveCameraToPlayer",
                                                         "MoveCameraToEmployer",
                                                         "MoveCameraToObject",
                                                         "MovePlayerToObject",
                                                         "MoveEmployerToObject",
                                                         "AddEquipment",
                                                         "RemoveEquipment",
                                                         "StopRuntimeCounters",
                                                         "ResumeRuntimeCounters",
                                                         "FocusCameraOnPlayer",
                                                         "FocusCameraOnVisitor",
                                                         "UnfocusCamera",
                                                         "RemoveAllVisitors",
                                                         "ShowAllVisitors",
                                                         "SetPlayerAnimation",
                                                         "MoveVisitorTo",
                                                         "ShowPlayer",
                                                         "AwaitSeconds",
                                                         "InvokeAnalyticsEventOnce",
                                                         "ForceStopLongActions"};

}  // namespace

// Keeps plain pointers without taking ownership, so the services have to outlive the facade. The
// camera is the one that may be null; the methods that use it check for that, while the other
// pointers are used unchecked.
void DialogueActionsFacade::Inject(ISalonContainer& salon, ICustomersFabric& customers, ICustomersPool& pool,
                                   RuntimeManager& runtime, IDayNightService& dayNight,
                                   engine::Named<engine::Camera, "mainCam"> camera) {
    _salonContainer = &salon;
    _customers = &customers;
    _pool = &pool;
    _runtimeManager = &runtime;
    _dayNight = &dayNight;
    _mainCam = camera.value;
}

// The long action table and the focus are shared rather than members, so whatever an earlier
// facade left there is dropped before this one is used.
void DialogueActionsFacade::OnCreate() {
    DialogueLongActions::Clear();
    FocusedObject() = {};
}

// Waits are cancelled first, because their coroutine uses this object when it resumes. The
// functions go as well, since their lambdas capture `this`.
void DialogueActionsFacade::OnDestroy() {
    _waits.Cancel();
    FocusedObject() = {};
    DialogueLongActions::Clear();
    Unregister();
}

// Empties the table without stopping the camera tween, walks or waits that are under way. They may
// therefore finish after their entry is gone, which is why the completions of MoveCameraTo,
// MoveCharacter and Wait go through MarkDoneIfKept.
void DialogueActionsFacade::OnSkipDialogue() {
    FocusedObject() = {};
    ExpressionsHolder::InvokeFunction("HideShowFade", {});
    DialogueLongActions::Clear();
}

std::string DialogueActionsFacade::GetValue(std::string_view name) { return DialogueVariable(name); }

// Lets callers of the ILongDialogueActions interface put their own entries in the same table, so
// "WaitCurrentActionsDone" waits for them too.
void DialogueActionsFacade::UpdateLongAction(int hash, bool isDone) {
    DialogueLongActions::Update(hash, isDone);
}

void DialogueActionsFacade::PauseRuntimeCounters() { _runtimeManager->PauseRuntimeCounters(); }

void DialogueActionsFacade::UnpauseRuntimeCounters() { _runtimeManager->UnpauseRuntimeCounters(); }

void DialogueActionsFacade::SpawnCustomersAfterDialogue() {
    _runtimeManager->SpawnCustomerNearReception();
    _runtimeManager->SpawnCustomerNearReception();
    _runtimeManager->SpawnImmediate();
}

bool DialogueActionsFacade::IsDay() const { return _dayNight->IsDay().Value(); }

// Gives null both when the salon has no employee of that name and when the one found is not an
// Employee, as dynamic_cast passes null through.
Employee* DialogueActionsFacade::FindCharacter(std::string_view name) const {
    return dynamic_cast<Employee*>(_salonContainer->FindEmployee(name));
}

// Runs `action` at once, or not at all when the character is missing. A walk or camera move
// requested for an absent character thus enters no long action that a script would then wait for.
void DialogueActionsFacade::WithCharacter(std::string_view name,
                                          const std::function<void(Employee&)>& action) const {
    if (Employee* character = FindCharacter(name)) action(*character);
}

// Null when the pool has no fabric yet or the fabric reports no visitor; callers have to check.
Customer* DialogueActionsFacade::FirstVisitor() const {
    CustomersFabric* fabric = _pool->Fabric();
    return fabric ? fabric->GetFirstVisitorOnScene() : nullptr;
}

// The two fixed names are tested before equipment ids, so equipment called "Enter" or "Center"
// could not be reached. With the default fields "Enter" gives (-20.4, -23.2) and "Center" gives
// (-11.5, -34).
engine::Vec2 DialogueActionsFacade::ResolveLocation(std::string_view location, bool forCustomer) const {
    if (location == "Enter") return {_enterX, _enterY};
    if (location == "Center") return {_centerX, _centerY};
    // The fallback for a location that cannot be resolved. For a camera move it means staying put,
    // but a character sent there walks to the middle of the view; without a camera it is the zero
    // vector.
    const engine::Vec2 camera = _mainCam ? _mainCam->GetNode().WorldPosition() : engine::Vec2{};
    IEquipment* equipment = _salonContainer->GetEquipment(location);
    if (!equipment) {
        engine::log::Warning("Equipment wasn't found! {}", location);
        return camera;
    }
    // Known equipment that is not placed has no view and no points: the camera stays where it is.
    engine::Node* view = node_states::ViewNode(equipment);
    if (!view) {
        engine::log::Warning("Equipment isn't placed! {}", location);
        return camera;
    }
    // This relies on the check above, since View() is dereferenced here. A workplace has separate
    // points for the customer and the employee; other equipment gives its node's own position for
    // both.
    if (IWorkplaceView* workplace = equipment->View().AsWorkplace())
        return forCustomer ? workplace->CustomerPoint() : workplace->EmployeePoint();
    return view->WorldPosition();
}

// Takes kCameraMoveSeconds, 0.7 seconds, whatever the distance. While a focus is set, OnUpdate
// also writes the camera position during a dialogue, so a script should call "UnfocusCamera"
// before a move that is meant to be seen.
void DialogueActionsFacade::MoveCameraTo(engine::Vec2 target) {
    if (!_mainCam) return;
    engine::Node& camera = _mainCam->GetNode();
    engine::TweenManager& tweens = GetRuntime().GetTweens();
    // Ends an earlier move first, or two tweens would pull the same node towards different
    // targets. Both moves use the camera's key, so the entry set to not done below now stands for
    // the new one.
    tweens.KillTarget(&camera);
    const std::int32_t key = DialogueLongActions::KeyOf(&camera);
    DialogueLongActions::Update(key, false);
    engine::tween::Move(tweens, camera, target, engine::Seconds(kCameraMoveSeconds)).OnComplete([key] {
        DialogueLongActions::MarkDoneIfKept(key);
    });
}

// The entry is made before the walk starts, so a walk that ends at once still finds its key to
// mark as done.
void DialogueActionsFacade::MoveCharacter(Employee& character, std::string_view location) {
    const std::int32_t key = DialogueLongActions::KeyOf(&character);
    DialogueLongActions::Update(key, false);
    Employee* walker = &character;
    // The pointer and key are captured by value because the callback can run after this function
    // has returned. On arrival the work UI is hidden before the action counts as done.
    character.MoveTo(ResolveLocation(location, false), [walker, key] {
        walker->ShowWorkUI(false);
        DialogueLongActions::MarkDoneIfKept(key);
    });
}

// Returns before touching the table when there is no visitor, as nothing would ever complete that
// entry. The location is resolved for a customer, so at a workplace the visitor goes to the
// customer's point.
void DialogueActionsFacade::MoveVisitorTo(std::string_view location) {
    Customer* customer = FirstVisitor();
    if (!customer) return;
    const std::int32_t key = DialogueLongActions::KeyOf(customer);
    DialogueLongActions::Update(key, false);
    customer->Navigation().MoveTo(
        ResolveLocation(location, true), [key](ICustomer&) { DialogueLongActions::Update(key, true); },
        "general_walking");
}

// The key comes from the facade itself, so all timed waits share a single entry in the table.
void DialogueActionsFacade::AwaitSeconds(float seconds) {
    DialogueLongActions::Update(DialogueLongActions::KeyOf(this), false);
    GetRuntime().GetScheduler().Start(*this, Wait(seconds, _waits.Token()));
}

// A coroutine: the arguments are taken by value because it goes on after AwaitSeconds has
// returned. The token belongs to `_waits`, which OnDestroy cancels.
engine::Task<> DialogueActionsFacade::Wait(float seconds, engine::CancellationToken token) {
    co_await engine::Delay(engine::Seconds(seconds), token);
    DialogueLongActions::MarkDoneIfKept(DialogueLongActions::KeyOf(this));
}

void DialogueActionsFacade::AddEquipment(std::string_view id) {
    if (!_salonContainer->GetEquipment(id)) {
        engine::log::Warning("Equipment wasn't found! {}", id);
        return;
    }
    _salonContainer->Buy(id);
}

// Only deactivates the view's node; the salon container is not told, so it goes on listing the
// equipment.
void DialogueActionsFacade::RemoveEquipment(std::string_view id) {
    if (engine::Node* view = node_states::ViewNode(_salonContainer->GetEquipment(id))) view->SetActive(false);
}

// Follows by copying the position on each update, without smoothing. The focus is not dropped when
// a dialogue stops; it is merely ignored until another one runs, unless something clears it.
void DialogueActionsFacade::OnUpdate() {
    if (!DialogueRunner::IsRunning() || !_mainCam) return;
    if (engine::Node* focus = FocusedObject().Get())
        _mainCam->GetNode().SetWorldPosition(focus->WorldPosition());
}

void DialogueActionsFacade::Register() {
    // Wraps a function that has nothing to answer, so that it returns an empty ScriptValue. The
    // two questions below are registered directly because their result matters.
    const auto action = [this](std::string_view name, std::function<void(const ScriptArguments&)> run) {
        RegisterDialogueFunction(name, *this, [run = std::move(run)](const ScriptArguments& arguments) {
            run(arguments);
            return ScriptValue{};
        });
    };
    // Meant to be polled: it answers false while an action is pending. The call that finds all
    // done also empties the table, so the next group of actions starts without old entries.
    RegisterDialogueFunction("WaitCurrentActionsDone", *this, [](const ScriptArguments&) {
        if (!DialogueLongActions::AllDone()) return ScriptValue(false);
        DialogueLongActions::Clear();
        return ScriptValue(true);
    });
    RegisterDialogueFunction("WaitForVisitors", *this, [this](const ScriptArguments&) {
        CustomersFabric* fabric = _pool->Fabric();
        return ScriptValue(fabric != nullptr && fabric->IsCustomersOnScene());
    });
    action("SpawnPlayerNear", [this](const ScriptArguments& a) {
        WithCharacter(kPlayerName, [&](Employee& jane) {
            // Stops her first, so that a walk still under way does not carry her away from the new
            // position.
            jane.Stop();
            jane.SetPosition(ResolveLocation(Text(a, 0), false));
        });
    });
    action("SpawnVisitor", [this](const ScriptArguments&) { _runtimeManager->SpawnCustomerNearReception(); });
    action("MoveCameraToPlayer", [this](const ScriptArguments&) {
        WithCharacter(kPlayerName, [&](Employee& jane) { MoveCameraTo(jane.GetNode().WorldPosition()); });
    });
    action("MoveCameraToEmployer", [this](const ScriptArguments& a) {
        WithCharacter(Text(a, 0),
                      [&](Employee& employee) { MoveCameraTo(employee.GetNode().WorldPosition()); });
    });
    action("MoveCameraToObject",
           [this](const ScriptArguments& a) { MoveCameraTo(ResolveLocation(Text(a, 0), false)); });
    action("MovePlayerToObject", [this](const ScriptArguments& a) {
        WithCharacter(kPlayerName, [&](Employee& jane) { MoveCharacter(jane, Text(a, 0)); });
    });
    action("MoveEmployerToObject", [this](const ScriptArguments& a) {
        WithCharacter(Text(a, 0), [&](Employee& employee) { MoveCharacter(employee, Text(a, 1)); });
    });
    action("AddEquipment", [this](const ScriptArguments& a) { AddEquipment(Text(a, 0)); });
    action("RemoveEquipment", [this](const ScriptArguments& a) { RemoveEquipment(Text(a, 0)); });
    action("StopRuntimeCounters", [this](const ScriptArguments&) { PauseRuntimeCounters(); });
    action("ResumeRuntimeCounters", [this](const ScriptArguments&) { UnpauseRuntimeCounters(); });
    action("FocusCameraOnPlayer", [this](const ScriptArguments&) {
        WithCharacter(kPlayerName,
                      [](Employee& jane) { FocusedObject() = engine::Ref<engine::Node>(jane.GetNode()); });
    });
    action("FocusCameraOnVisitor", [this](const ScriptArguments&) {
        Customer* customer = FirstVisitor();
        // Without a visitor this clears the focus, whereas "FocusCameraOnPlayer" leaves the
        // earlier focus in place when the player is missing.
        FocusedObject() =
            customer ? engine::Ref<engine::Node>(customer->GetNode()) : engine::Ref<engine::Node>();
    });
    action("UnfocusCamera", [](const ScriptArguments&) { FocusedObject() = {}; });
    action("RemoveAllVisitors", [this](const ScriptArguments&) {
        // The equipment is stopped while its customers still exist; they are removed only
        // afterwards.
        _salonContainer->StopAllEquipment();
        _customers->RemoveAllCustomers();
    });
    action("ShowAllVisitors", [this](const ScriptArguments&) {
        if (CustomersFabric* fabric = _pool->Fabric()) fabric->ShowVisitors();
    });
    action("SetPlayerAnimation", [this](const ScriptArguments& a) {
        WithCharacter(kPlayerName,
                      [&](Employee& jane) { jane.SetAnimation(Text(a, 0), jane.GetNode().LocalScale().x); });
    });
    action("MoveVisitorTo", [this](const ScriptArguments& a) { MoveVisitorTo(Text(a, 0)); });
    action("ShowPlayer", [this](const ScriptArguments& a) {
        const bool show = std::get<bool>(a[0]);
        WithCharacter(kPlayerName, [show](Employee& jane) { jane.GetNode().SetActive(show); });
    });
    // The argument has to be stored with the type Float: a 2 stored as Int would make
    // std::get<float> throw.
    action("AwaitSeconds", [this](const ScriptArguments& a) { AwaitSeconds(std::get<float>(a[0])); });
    action("InvokeAnalyticsEventOnce", [](const ScriptArguments& a) {
        const std::string& parameter = Text(a, 0);
        const std::string& value = Text(a, 1);
        // An empty value sends nothing, while an empty parameter falls back to "name_steps". For
        // example, ("", "intro") pushes "starting_steps" with name_steps = "intro".
        if (value.empty()) return;
        OnAnalyticsEvent::Push("starting_steps", {{parameter.empty() ? "name_steps" : parameter, value}});
    });
    action("ForceStopLongActions", [](const ScriptArguments&) { OnSkipDialogue(); });
}

void DialogueActionsFacade::Unregister() { UnregisterDialogueFunctions(kNames); }

}  // namespace veloria
