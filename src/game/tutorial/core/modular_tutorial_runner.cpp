/*
 * Plays one tutorial step at a time by working through a queue of its nodes and handing them to
 * the node states registered for their types. StartStep waits until the game is ready, BeginStep
 * sets aside the nodes already done, and NextNode, StartNode and ExecuteNode bring the next one
 * into play. The state's report comes back through OnNodeFinished and CompleteNode, which move on
 * until Stop ends the step. Game events go to the state in play and can also complete queued
 * nodes, end the step or restart a node at nightfall.
 */
#include "game/tutorial/core/modular_tutorial_runner.h"

#include "engine/core/log.h"
#include "engine/tasks/scheduler.h"
#include "game/boosts/idle/idle_reward_window.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/helpers/text_helpers.h"
#include "game/framework/input/i_input_controller.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/framework/seams/i_tutorial_visual_service.h"
#include "game/framework/services/actions/actions_queue.h"
#include "game/framework/windows/deferred_window.h"
#include "game/goals/daily/reward_window.h"
#include "game/goals/i_to_do_manager.h"
#include "game/goals/level_up/level_up_popup.h"
#include "game/goals/todo/to_do_list.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/skins_controller.h"
#include "game/salon/model/area.h"
#include "game/salon/model/i_salon_container.h"
#include "game/salon/model/salon_parts.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/persistence/i_runtime_manager.h"
#include "game/startup/player/player_data.h"
#include "game/tutorial/core/tutorial_camera.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>

namespace veloria {

namespace {

bool IsOneOf(TutorialNodeType type, std::initializer_list<TutorialNodeType> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

/// A window that holds the advisor back until it closes.
bool HoldsAdvisor(const BaseWindow* window) {
    return dynamic_cast<const LevelUpPopup*>(window) || dynamic_cast<const IdleRewardWindow*>(window) ||
           dynamic_cast<const RewardWindow*>(window);
}

/// The current list's first task of this kind (mandatory tasks only) whose target id equals `id` ignoring
/// case (any target id when `id` is empty) is complete.
bool CurrentTaskDone(const IToDoManager& toDo, ToDoEntity::TargetAction action, std::string_view id = {}) {
    const ToDoEntity* task = toDo.GetCurrentListEntity(action, id);
    return task && task->IsCompleted();
}

/// The current list's first task (mandatory tasks first) with this target id is complete.
bool FirstTaskOfTargetDone(const IToDoManager& toDo, const std::string& id) {
    const ToDoList* list = toDo.CurrentList().Value();
    if (!list) return false;
    for (auto entries : {list->MandatoryEntries(), list->AdditionalEntries()})
        for (const auto& task : entries)
            if (task->AdditionalArgs == id) return task->IsCompleted();
    return false;
}

}  // namespace

ModularTutorialRunner::~ModularTutorialRunner() = default;

// Keeps the addresses of the states and services, so they must outlive the runner. The other
// methods use these pointers without a null check, so no step may start before this has run.
void ModularTutorialRunner::Inject(std::vector<TutorialStateBase*> states, ITutorialVisualService& visual,
                                   TutorialCamera& camera, IToDoManager& toDo, ISalonContainer& salon,
                                   IFeaturesAvailabilityService& features, IDayNightService& dayNight,
                                   IInputController& input, IRuntimeManager& runtime,
                                   IActionsQueue& actions) {
    _visual = &visual;
    _camera = &camera;
    _toDo = &toDo;
    _salon = &salon;
    _features = &features;
    _dayNight = &dayNight;
    _input = &input;
    _runtime = &runtime;
    _actions = &actions;
    _allStates = std::move(states);
    for (TutorialStateBase* state : _allStates) {
        state->Attach(visual, _scheduler);
        for (TutorialNodeType type : state->ServedTypes()) {
            auto& slot = _states[static_cast<std::size_t>(type)];
            // Each type has one slot: a second claim is only logged, and the state later in the
            // list takes the type over.
            if (slot)
                engine::log::Error("The tutorial's node type {} has two node states, {} and {}",
                                   boost::describe::enum_to_string(type, "?"), slot->StateName(),
                                   state->StateName());
            slot = state;
        }
    }
    // The order of these subscriptions is the order in which a node state hears of them.
    EventsHolder<OnCloseWindow>::Subscribe(*this, [this](const OnCloseWindow& e) { OnWindowClosed(e); });
    ForwardEvent<OnAddArea>();
    ForwardEvent<OnDoneRest>();
    ForwardEvent<OnSentToRest>();
    ForwardEvent<OnOpenWindow>();
    // This event is subscribed to twice: OnWindowClosed above shows any held lines first, then the
    // state in play hears of it.
    ForwardEvent<OnCloseWindow>();
    ForwardEvent<OnLootboxAdded>();
    ForwardEvent<OnToDoListTaken>();
    ForwardEvent<OnScandalStarted>();
    ForwardEvent<OnOpenPopupWindow>();
    ForwardEvent<OnEquipmentPlaced>();
    ForwardEvent<OnCustomerPaidOff>();
    ForwardEvent<OnClosePopupWindow>();
    ForwardEvent<OnScandalistIgnored>();
    ForwardEvent<OnWorkPlaceDoneWork>();
    ForwardEvent<OnScandalistCalmedDown>();
    ForwardEvent<OnUpgradeService>();
    ForwardEvent<OnPurchaseService>();
    EventsHolder<OnToDoListCompleted>::Subscribe(
        *this, [this](const OnToDoListCompleted& e) { OnListCompleted(e); });
    EventsHolder<OnToDoEntityCompleted>::Subscribe(
        *this, [this](const OnToDoEntityCompleted& e) { OnEntityCompleted(e); });
    _dayNight->IsDay().SubscribeChanges(*this, [this](const bool& isDay) { OnDayChanged(isDay); });
}

template <class E>
void ModularTutorialRunner::ForwardEvent() {
    EventsHolder<E>::Subscribe(*this, [this](const E& record) { Forward(TutorialEvent(record)); });
}

TutorialStateBase* ModularTutorialRunner::TryGetState(TutorialNodeType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < _states.size() ? _states[index] : nullptr;
}

// Ends the tasks started under the old lifetime, such as a step waiting to begin or a node waiting
// for its conditions, so that they cannot act later. The new lifetime is in place before the old
// one ends.
void ModularTutorialRunner::NewWaits() {
    auto ended = std::exchange(_waits, std::make_unique<engine::Lifetime>());
    ended->End();
}

// Starting a step.

void ModularTutorialRunner::StartStep(const TutorialNodeContainer& step, std::function<void()> onStart,
                                      std::function<void()> onEnd) {
    // A step in play wins: the request is dropped, and neither of its callbacks is called.
    if (_step) {
        engine::log::Error("The tutorial step {} cannot start while {} plays", step.Id(), _step->Id());
        return;
    }
    NewWaits();
    _step = &step;
    _inPlay = false;
    _reported.clear();
    EventsHolder<OnTutorialStart>::Invoke(OnTutorialStart{step.Id()});
    _onStart = std::move(onStart);
    _onEnd = std::move(onEnd);
    if (_onStart) _onStart();
    _runtime->ResumeGame();
    // The runner is passed as an argument, not captured: a coroutine's frame keeps its parameters,
    // whereas captures would die with this lambda when StartStep returns.
    auto wait = [](ModularTutorialRunner& runner) -> engine::Task<> {
        // At least one frame, so that whatever asked for the step finishes first.
        co_await engine::NextFrame();
        co_await engine::WaitUntil([&runner] { return runner._actions->IsReadyForTutorials(); });
        runner.BeginStep();
    };
    _scheduler.Start(*_waits, wait(*this));
}

void ModularTutorialRunner::BeginStep() {
    _inPlay = true;
    const auto nodes = _step->TutorialNodes();
    if (nodes.empty()) {
        Stop();
        return;
    }
    // First come the nodes whose goal the game already shows as reached, then those that hang on
    // such a node through MasterNodeID. The second pass runs once, in list order: with A done, B
    // under A and C under B are both taken if they stand as A, B, C.
    std::vector<std::string> done;
    for (const TutorialNode& node : nodes)
        if (!node.Id.empty() && IsNodeDone(node)) done.push_back(node.Id);
    for (const TutorialNode& node : nodes) {
        if (node.MasterNodeID.empty() || node.Id.empty()) continue;
        if (std::find(done.begin(), done.end(), node.MasterNodeID) != done.end() &&
            std::find(done.begin(), done.end(), node.Id) == done.end())
            done.push_back(node.Id);
    }
    // Done nodes are not executed, so the features they would have enabled are collected here and
    // enabled before the first queued node starts.
    std::vector<FeatureType> enable;
    for (const TutorialNode& node : nodes) {
        if (!node.Id.empty() && std::find(done.begin(), done.end(), node.Id) != done.end())
            enable.insert(enable.end(), node.FeatureToEnable.begin(), node.FeatureToEnable.end());
        else
            _nodesQueue.push_back(&node);
    }
    _completedNodeIDs = std::move(done);
    for (FeatureType feature : enable) _features->AffectAvailability(feature, true);
    NextNode();
}

bool ModularTutorialRunner::IsCompleted(const std::string& id) const {
    return !id.empty() &&
           std::find(_completedNodeIDs.begin(), _completedNodeIDs.end(), id) != _completedNodeIDs.end();
}

// Judges by the state of the game, not by what was played, so progress made before the step or
// during another node counts as well.
bool ModularTutorialRunner::IsNodeDone(const TutorialNode& node) const {
    if (node.Id.empty()) return false;
    if (FirstTaskOfTargetDone(*_toDo, node.Id)) return true;
    using Action = ToDoEntity::TargetAction;
    switch (node.CurrentType) {
        case TutorialNodeType::Equipment:
        case TutorialNodeType::ForceBuyEquipment:
        case TutorialNodeType::InstantEquipment: {
            const IEquipment* equipment = _salon->GetEquipment(node.Id);
            return equipment && equipment->IsAvailable();
        }
        case TutorialNodeType::Area:
        case TutorialNodeType::ForceBuyArea:
            return _salon->FindArea(node.Id, true) != nullptr;
        case TutorialNodeType::CustomerCycle:
        case TutorialNodeType::WatchCustomer:
            return _salon->HasPlaces() && PlayerData::CurrentExperience() > 0;
        case TutorialNodeType::UpdateProperty:
            return CurrentTaskDone(*_toDo, Action::UpgradeProperty, node.Id);
        case TutorialNodeType::CleanArea:
            return CurrentTaskDone(*_toDo, Action::CleanArea, node.Id);
        case TutorialNodeType::ReachCustomerFlow:
            return CurrentTaskDone(*_toDo, Action::ReachCustomerFlow);
        case TutorialNodeType::RestEmployee:
            return CurrentTaskDone(*_toDo, Action::SendEmployeeToRest);
        case TutorialNodeType::FortuneSpinner:
            return CurrentTaskDone(*_toDo, Action::FortuneSpinner);
        case TutorialNodeType::GetInfluencer:
            return CurrentTaskDone(*_toDo, Action::GetInfluencer);
        case TutorialNodeType::AssignInfluencer:
            return CurrentTaskDone(*_toDo, Action::AssignInfluencer);
        case TutorialNodeType::ReachLevel:
            return PlayerData::CurrentLevel() >= node.IntValue;
        case TutorialNodeType::BuySkin: {
            // The part after '@' is not looked at here: "chair@red" looks up "chair" and is done
            // once more than one of its skins is available. An id without '@' counts as done, so
            // the node is passed over.
            const auto at = node.Id.find('@');
            if (at == std::string::npos) return true;
            const IEquipment* equipment = _salon->GetEquipment(std::string_view(node.Id).substr(0, at));
            return equipment && equipment->Skins().AvailableSkins().Count() > 1;
        }
        default:
            return false;
    }
}

// Playing nodes.

void ModularTutorialRunner::NextNode() {
    while (_step && _inPlay) {
        NewWaits();
        if (_nodesQueue.empty()) {
            _currentNode = nullptr;
            Stop();
            return;
        }
        const TutorialNode* node = _nodesQueue.front();
        _nodesQueue.pop_front();
        // Nodes completed ahead of their turn by OnEntityCompleted stay in the queue and are
        // dropped here.
        if (IsCompleted(node->Id)) continue;
        _currentNode = node;
        RestoreWindowSettings();
        TutorialStateBase* state = TryGetState(node->CurrentType);
        // The game is asked again, since the node's goal may have been reached after BeginStep
        // looked.
        if (!state || IsNodeDone(*node)) continue;
        StartNode(*node, *state);
        return;
    }
}

void ModularTutorialRunner::MoveOn() {
    if (!_nodesQueue.empty()) {
        NextNode();
        return;
    }
    _visual->ForceSetTarget(nullptr);
    Stop();
}

bool ModularTutorialRunner::ConditionsHold(const TutorialNode&, TutorialStateBase& state) const {
    if (dynamic_cast<IDayTimeOnly*>(&state) && !_dayNight->IsDay().Value()) return false;
    if (dynamic_cast<INeedEmployees*>(&state)) {
        const auto& staff = _salon->CurrentEmployees();
        if (staff.Count() == 0) return false;
        // A staff of one is not enough when that one is the employee named here; with a second
        // employee the condition holds.
        if (staff.Count() == 1 && (*staff.begin())->Name() == "Tamara") return false;
    }
    return true;
}

void ModularTutorialRunner::StartNode(const TutorialNode& node, TutorialStateBase& state) {
    engine::log::Info("Tutorial node {} of {} starts", node.Id, _step->Id());
    // With no current state, Forward holds events back until the node is executed.
    _currentState = nullptr;
    _visual->ForceSetTarget(nullptr);
    _availableWindows.clear();
    if (dynamic_cast<IDayTimeOnly*>(&state))
        _features->AffectAvailability(
            FeatureType::HUD,
            !IsOneOf(node.CurrentType, {TutorialNodeType::WatchCustomer, TutorialNodeType::CustomerCycle}));
    if (ConditionsHold(node, state) && _saveReady.Value()) {
        ExecuteNode(node, state);
        return;
    }
    _availableWindows = {WindowType::All};
    auto wait = [](ModularTutorialRunner& runner, const TutorialNode& waiting,
                   TutorialStateBase& playing) -> engine::Task<> {
        co_await engine::WaitUntil(
            [&] { return runner.ConditionsHold(waiting, playing) && runner._saveReady.Value(); });
        runner.ExecuteNode(waiting, playing);
    };
    _scheduler.Start(*_waits, wait(*this, node, state));
}

void ModularTutorialRunner::ExecuteNode(const TutorialNode& node, TutorialStateBase& state) {
    // Blocking comes first, so a feature named in both lists ends up enabled. DayNight is blocked
    // last, so a forced day time wins even over a node that enables it, until Stop gives it back.
    for (FeatureType feature : node.FeatureToBlock) _features->AffectAvailability(feature, false);
    for (FeatureType feature : node.FeatureToEnable) _features->AffectAvailability(feature, true);
    if (_step->IsForcedDayTime()) _features->AffectAvailability(FeatureType::DayNight, false);
    // Set before Execute, so that events raised during it reach the state, and before ShowLines,
    // whose finish reads it to restore the windows.
    _currentState = &state;
    if (node.IntroAvatarKeys.empty()) {
        _availableWindows.insert(_availableWindows.end(), node.AvailableWindows.begin(),
                                 node.AvailableWindows.end());
    } else {
        ShowLines(node.IntroAvatarKeys, [] {});
    }
    // The state starts without waiting for the intro lines. A report from inside this call can
    // already start the next node or stop the step, so nothing after it may rely on the current
    // node.
    state.Execute(node, [this](const TutorialNode& finished) { OnNodeFinished(finished); });
}

void ModularTutorialRunner::OnNodeFinished(const TutorialNode& node) {
    // Only the first report of a node of the step in play counts.
    if (!_step || !_inPlay || !_reported.insert(&node).second) return;
    CompleteNode(node);
}

void ModularTutorialRunner::CompleteNode(const TutorialNode& node) {
    engine::log::Info("Tutorial node {} of {} is done", node.Id, _step->Id());
    // Needed for a queued node completed through its to-do task, which has not passed through
    // OnNodeFinished: a later report of it is ignored.
    _reported.insert(&node);
    if (!node.Id.empty()) _completedNodeIDs.push_back(node.Id);
    // What the node had the player buy or gain is saved now, before the first payment too.
    OnTutorialProgress::Invoke();
    const bool current = &node == _currentNode;
    if (current) _currentState = nullptr;
    if (!node.OutroAvatarKeys.empty()) {
        ShowLines(node.OutroAvatarKeys, [this, &node] {
            // The lines may end after the step was stopped or another node became current; the
            // play must not move on then.
            if (_step && _inPlay && &node == _currentNode) MoveOn();
        });
    } else if (current) {
        MoveOn();
    }
    // The task belongs to the runner, not to _waits, so the move to the next node does not cancel
    // it.
    if (node.CurrentType != TutorialNodeType::ForceBuyEquipment)
        _scheduler.Start(*this, _input->UnlockCamera(0, false));
}

// Keys must not be empty, as the first one's delay is read; both callers check this. They are
// copied because showing may be put off.
void ModularTutorialRunner::ShowLines(const std::vector<AvatarKey>& keys, std::function<void()> onFinish) {
    auto finish = [this, onFinish = std::move(onFinish)] {
        // This may start the next node or stop the step, so the windows are restored after it,
        // from whatever is then current.
        onFinish();
        RestoreWindowSettings();
    };
    auto show = [this, keys, finish] {
        _visual->ShowAvatar([this] { _availableWindows.clear(); }, finish, keys.front().StartDelay, keys);
    };
    // There is room for one held set of lines: later ones take the place of those still waiting
    // for the window to close.
    if (HoldsAdvisor(DeferredWindow::CurrentWindow())) {
        _onCloseWindow = show;
        return;
    }
    show();
}

void ModularTutorialRunner::OnWindowClosed(const OnCloseWindow& record) {
    if (!_onCloseWindow || !HoldsAdvisor(record.Window)) return;
    // Emptied before the call, so that lines held anew during it are kept.
    auto show = std::exchange(_onCloseWindow, nullptr);
    show();
}

void ModularTutorialRunner::RestoreWindowSettings() {
    _availableWindows.clear();
    if (!_currentState || !_currentNode) {
        _availableWindows.push_back(WindowType::All);
        return;
    }
    if (!dynamic_cast<IDayTimeOnly*>(_currentState) || _dayNight->IsDay().Value())
        _availableWindows = _currentNode->AvailableWindows;
    else
        _availableWindows.push_back(WindowType::All);
}

// Events.

void ModularTutorialRunner::Forward(const TutorialEvent& event) {
    if (_currentNode && _currentState) _currentState->Update(event);
}

void ModularTutorialRunner::OnEntityCompleted(const OnToDoEntityCompleted& record) {
    if (!_currentNode || !record.Entity) return;
    // The state hears first and may finish its node or even stop the step, hence the check of
    // _step below.
    Forward(TutorialEvent(record));
    const std::string& target = record.Entity->AdditionalArgs;
    if (target.empty() || !_step) return;
    // With A in play and B and C queued, a completed task with target C completes C at once: its
    // id is noted and its outro lines are shown, A stays in play, and NextNode later drops C.
    for (const TutorialNode* node : _nodesQueue) {
        if (node != _currentNode && node->Id == target && !_reported.contains(node)) {
            CompleteNode(*node);
            return;
        }
    }
}

void ModularTutorialRunner::OnListCompleted(const OnToDoListCompleted& record) {
    Forward(TutorialEvent(record));
    // A finished list with the step's id ends the step, whatever nodes are left; the state was
    // told of it first.
    if (_step && _inPlay && record.List && SafeEquals(record.List->ID, _step->Id())) Stop();
}

void ModularTutorialRunner::OnDayChanged(bool isDay) {
    if (isDay || !_step || !_inPlay || !_currentNode || !_currentState) return;
    auto* dayTimeOnly = dynamic_cast<IDayTimeOnly*>(_currentState);
    if (!dayTimeOnly || IsCompleted(_currentNode->Id)) return;
    _scheduler.Start(*this, _input->UnlockCamera(0, false));
    // Kept because _currentState is cleared before StartNode needs the state. As it is night,
    // StartNode waits, and the node is executed again from its beginning, intro lines included,
    // once its conditions hold.
    TutorialStateBase& state = *_currentState;
    dayTimeOnly->OnChangeDayTime(false);
    state.Dispose();
    NewWaits();
    _currentState = nullptr;
    RestoreWindowSettings();
    StartNode(*_currentNode, state);
}

// Stopping.

void ModularTutorialRunner::Stop() {
    if (_stopping || !_step) return;
    _stopping = true;
    const TutorialNodeContainer& step = *_step;
    _completedNodeIDs.clear();
    _nodesQueue.clear();
    // A state that has reported is no longer current, so only one still at work is disposed of.
    if (_currentState) _currentState->Dispose();
    _currentState = nullptr;
    _currentNode = nullptr;
    _camera->Dispose();
    _camera->UnfixCamera();
    _visual->ForceSetTarget(nullptr);
    _availableWindows = {WindowType::All};
    _onCloseWindow = nullptr;
    NewWaits();
    if (step.IsForcedDayTime()) _features->AffectAvailability(FeatureType::DayNight, true);
    _step = nullptr;
    _inPlay = false;
    // Taken out, with _step already cleared, so that onEnd may start the next step without its
    // callbacks being wiped. That step begins a frame later at the earliest, after _stopping is
    // reset, so it can be stopped in its turn.
    auto onEnd = std::exchange(_onEnd, nullptr);
    _onStart = nullptr;
    if (onEnd) onEnd();
    OnNeedsToSave::Invoke();
    OnTutorialProgress::Invoke();
    _stopping = false;
}

}  // namespace veloria
