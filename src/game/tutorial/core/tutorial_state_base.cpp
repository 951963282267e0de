/*
 * Carries one node at a time from `Execute` to its end, which comes either through
 * `ReportFinished`, which tells the callback, or through `Dispose`, which drops it unheard. Both
 * paths swap in a new node lifetime, so the subscriptions and tasks of one node don't last into
 * the next.
 */
#include "game/tutorial/core/tutorial_state_base.h"

#include "engine/tasks/scheduler.h"
#include "game/tutorial/core/tutorial_node.h"

#include <utility>

namespace veloria {

TutorialStateBase::~TutorialStateBase() = default;

void TutorialStateBase::Attach(ITutorialVisualService& visual, engine::Scheduler& scheduler) {
    _tutorialVisualizer = &visual;
    _scheduler = &scheduler;
}

void TutorialStateBase::Execute(const TutorialNode& node, FinishCallback onFinish) {
    if (_currentNode) OnDisposeAction();
    _currentNode = &node;
    _onFinish = std::move(onFinish);
    Execute(node);
}

void TutorialStateBase::Dispose() {
    OnDisposeAction();
    _currentNode = nullptr;
    _onFinish = nullptr;
}

void TutorialStateBase::OnDisposeAction() { EndNodeLifetime(); }

void TutorialStateBase::EndNodeLifetime() {
    _cts.Reset();
    // A fresh lifetime first, so that a listener ending with the old one may already subscribe again.
    auto ended = std::exchange(_nodeLifetime, std::make_unique<engine::Lifetime>());
    ended->End();
}

void TutorialStateBase::ReportFinished() {
    // Node and callback are taken out before the call, so a second report finds null and sends
    // nothing, and the callback may hand this same state its next node without that node being
    // cleared afterwards.
    const TutorialNode* node = std::exchange(_currentNode, nullptr);
    FinishCallback onFinish = std::exchange(_onFinish, nullptr);
    EndNodeLifetime();
    if (node && onFinish) onFinish(*node);
}

void TutorialStateBase::PostponeFinishNode(double seconds, engine::CancellationToken token) {
    const TutorialNode* node = _currentNode;
    auto finish = [](TutorialStateBase& state, double wait, engine::CancellationToken cancel,
                     const TutorialNode* forNode) -> engine::Task<> {
        co_await engine::Delay(engine::Seconds(wait), cancel).WithStatus();
        // If a 2 second wait began for one node and another is playing when it ends, the pointers
        // differ and the newer node plays on.
        if (state._currentNode == forNode) state.FinishNode();
    };
    _scheduler->Start(NodeLifetime(), finish(*this, seconds, std::move(token), node));
}

}  // namespace veloria
