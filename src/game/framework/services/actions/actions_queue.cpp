/*
 * Holds actions back until the player has been idle for a run of frames, then performs them from
 * the front of a sorted list. Push keeps the list in order, and OnUpdate does the waiting, running
 * and removing. The readiness checks read the services given to Inject and the shared window
 * state, so Inject must come before the first update or busy query.
 */
#include "game/framework/services/actions/actions_queue.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/data/component_registry.h"
#include "game/framework/seams/i_tutorial_visual_service.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/states/i_loading_screen.h"
#include "game/framework/windows/base_window.h"
#include "game/framework/windows/deferred_windows_service_interface.h"
#include "game/framework/windows/popup_window.h"
#include "game/framework/windows/window_gates.h"

#include <algorithm>
#include <exception>

namespace veloria {

VELORIA_COMPONENT(ActionsQueue);

namespace {

// Process-wide pointer to the current queue; it does not own it.
struct CurrentQueue {
    IActionsQueue* queue = nullptr;
};

}  // namespace

IActionsQueue* ActionsQueue::Instance() { return engine::Global<CurrentQueue>::Get().queue; }

void ActionsQueue::OnCreate() { engine::Global<CurrentQueue>::Get().queue = this; }

// Clears the pointer only if it still names this queue. When queue B is created before queue A is
// destroyed, A leaves B in place.
void ActionsQueue::OnDestroy() {
    if (!engine::Global<CurrentQueue>::Exists()) return;
    auto& current = engine::Global<CurrentQueue>::Get();
    if (current.queue == this) current.queue = nullptr;
}

void ActionsQueue::Inject(IApplicationStateMachine& stateMachine, IDeferredWindowsService& deferredWindows,
                          ILoadingScreen& loadingScreen, ITutorialVisualService& tutorialVisual) {
    _stateMachine = &stateMachine;
    _deferredWindows = &deferredWindows;
    _loadingScreen = &loadingScreen;
    _tutorialVisual = &tutorialVisual;
}

// A bare callback gets priority 1 and, having no name, appears in the logs as "action()".
void ActionsQueue::Push(std::function<void()> callback) {
    Push(std::make_unique<GameAction>(std::move(callback), 1));
}

void ActionsQueue::Push(std::unique_ptr<GameAction> action) {
    if (!action) return;
    // Placed after every action that does not come later, so equals keep the order they came in.
    auto place = std::ranges::upper_bound(_actions, action,
                                          [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    // With priorities 5 and 1 queued, a new 3 lands between them. The search relies on the list
    // being sorted already, so every insertion must go through here.
    _actions.insert(place, std::move(action));
}

bool ActionsQueue::IsMainStateReady() const {
    const auto& gates = WindowGates::Get();
    return !gates.Paused() && _stateMachine->IsRunningMainState() && gates.SaveReady() &&
           !gates.DialogueRunning() && !(_loadingScreen && _loadingScreen->IsActive());
}

bool ActionsQueue::IsBusy() const {
    return !IsMainStateReady() || !BaseWindow::OpenedWindows().Empty() || PopupWindow::CurrentWindow() ||
           (_deferredWindows && _deferredWindows->HasIntroWindowsInQueue()) ||
           (_tutorialVisual && _tutorialVisual->HasActiveAvatar().Value());
}

// Looser than not being busy: open windows, popups and an active advisor do not hold a tutorial
// back.
bool ActionsQueue::IsReadyForTutorials() const {
    return IsMainStateReady() && !(_deferredWindows && _deferredWindows->HasIntroWindowsInQueue());
}

void ActionsQueue::OnUpdate() {
    if (IsBusy()) {
        // A single busy frame starts the wait again from zero.
        _framesCount = 0;
        return;
    }
    // The old count is compared before it grows: idle frames 1 to 11 see 0 to 10 and return, and
    // the twelfth sees 11 and goes on. The count also grows while the list is empty, so an action
    // pushed after a long idle spell runs on the next idle update.
    if (_framesCount++ < kIdleFramesBeforeRun || _actions.empty()) return;
    // The pointer stays good if Perform pushes more actions, because the vector then moves only
    // the owning pointers, not the actions themselves.
    GameAction* first = _actions.front().get();
    // Starts true so that an action that throws is removed. Only a Perform that returns false
    // keeps its action for another try.
    bool done = true;
    try {
        done = first->Perform();
    } catch (const std::exception& e) {
        // A failing action would otherwise run again every frame and hold up everything behind it.
        engine::log::Error("[ActionsQueue] {} failed and is dropped: {}", first->Name(), e.what());
    } catch (...) {
        engine::log::Error("[ActionsQueue] {} failed and is dropped", first->Name());
    }
    // The action may have pushed others, which re-sorts the queue; remove it by identity.
    if (done) std::erase_if(_actions, [first](const auto& action) { return action.get() == first; });
}

}  // namespace veloria
