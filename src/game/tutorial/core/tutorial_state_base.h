#pragma once

#include "engine/core/lifetime.h"
#include "engine/tasks/cancellation.h"
#include "game/framework/events/goal_events.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/events/simulation_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/seams/tutorial_node_type.h"

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <variant>

namespace engine {
class Scheduler;
}

namespace veloria {

class ITutorialVisualService;
struct TutorialNode;

/// A game event the runner hands to the node state that plays the current node.
class TutorialEvent {
public:
    using Record =
        std::variant<const OnAddArea*, const OnDoneRest*, const OnSentToRest*, const OnOpenWindow*,
                     const OnCloseWindow*, const OnLootboxAdded*, const OnToDoListTaken*,
                     const OnToDoListCompleted*, const OnToDoEntityCompleted*, const OnScandalStarted*,
                     const OnOpenPopupWindow*, const OnEquipmentPlaced*, const OnCustomerPaidOff*,
                     const OnClosePopupWindow*, const OnScandalistIgnored*, const OnWorkPlaceDoneWork*,
                     const OnScandalistCalmedDown*, const OnUpgradeService*, const OnPurchaseService*>;

    template <class E>
    TutorialEvent(const E& record) : _record(&record) {}  // NOLINT(google-explicit-constructor)

    /// The record when the event is of type `E`, else null.
    template <class E>
    [[nodiscard]] const E* As() const {
        auto* held = std::get_if<const E*>(&_record);
        return held ? *held : nullptr;
    }

private:
    Record _record;
};

/// What the node states of every node type share. The runner owns one object of each node state class for
/// the scene's whole life and hands it every node of its types, one at a time; trigger-driven steps borrow
/// the same objects. Each `Execute` brings the callback that the node's end reports to, so a state always
/// reports to whoever gave it its node.
///
/// A node state is bound in the tutorial's installer `As<TutorialStateBase>()`; the runner takes every such
/// binding, asks each for the node types it plays (`ServedTypes`) and hands it the guidance service
/// (`Attach`). Its own dependencies come through its `Inject` like any service's (the tutorial camera,
/// `TutorialCamera`, is bound in the container).
class TutorialStateBase {
public:
    using FinishCallback = std::function<void(const TutorialNode&)>;

    TutorialStateBase() = default;
    TutorialStateBase(const TutorialStateBase&) = delete;
    TutorialStateBase& operator=(const TutorialStateBase&) = delete;
    virtual ~TutorialStateBase();

    /// The class's name, as `ITutorialService::HasActiveTutorialWithState` is asked about it
    /// ("WatchCustomerTutorialState", ...).
    [[nodiscard]] virtual std::string_view StateName() const = 0;
    /// The node types this state plays.
    [[nodiscard]] virtual std::span<const TutorialNodeType> ServedTypes() const = 0;

    /// Given once, by the runner, when it takes the state into its table.
    void Attach(ITutorialVisualService& visual, engine::Scheduler& scheduler);

    /// Starts playing `node`; its end reports to `onFinish`. Ends whatever the state played before first.
    void Execute(const TutorialNode& node, FinishCallback onFinish);
    /// An event the runner forwards while this state plays its current node.
    virtual void Update(const TutorialEvent& event) = 0;
    /// Ends the node: implementations clear their own visuals and call `ReportFinished`.
    virtual void FinishNode() = 0;
    /// Ends the node without reporting it (the step was stopped): runs `OnDisposeAction`. The state stays
    /// usable and a later `Execute` may subscribe again.
    void Dispose();

    /// The node being played, or null between nodes.
    [[nodiscard]] const TutorialNode* CurrentNode() const { return _currentNode; }

protected:
    /// Starts playing the node stored in `CurrentNode()`.
    virtual void Execute(const TutorialNode& node) = 0;
    /// Drops the node's subscriptions and waits; overrides add their own clean-up and call this one.
    virtual void OnDisposeAction();

    /// Ends the node's subscriptions, waits and tasks, then reports the node to the callback of its
    /// `Execute`. Only the first report of a node goes out; later calls do nothing.
    void ReportFinished();
    /// Finishes the node `seconds` of game time from now, or at once when the token is cancelled first.
    void PostponeFinishNode(double seconds, engine::CancellationToken token);

    /// Owns what the state holds while it plays one node (bus and property subscriptions, tasks, tweens):
    /// it ends when the node finishes or is disposed.
    [[nodiscard]] engine::Lifetime& NodeLifetime() { return *_nodeLifetime; }
    /// Cancelled when the node finishes or is disposed.
    [[nodiscard]] engine::CancellationToken NodeToken() const { return _cts.Token(); }
    [[nodiscard]] ITutorialVisualService& Visual() const { return *_tutorialVisualizer; }
    [[nodiscard]] engine::Scheduler& Scheduler() const { return *_scheduler; }

    const TutorialNode* _currentNode = nullptr;

private:
    void EndNodeLifetime();

    ITutorialVisualService* _tutorialVisualizer = nullptr;  // set by the runner's `Attach`
    engine::Scheduler* _scheduler = nullptr;                // set by the runner's `Attach`
    FinishCallback _onFinish;
    engine::CancellationSource _cts;
    std::unique_ptr<engine::Lifetime> _nodeLifetime = std::make_unique<engine::Lifetime>();
};

/// A node state whose nodes need daylight: the runner waits for the day, and restarts the node when night
/// falls.
class IDayTimeOnly {
public:
    virtual ~IDayTimeOnly() = default;
    virtual void OnChangeDayTime(bool isDay) = 0;
};

/// A node state whose nodes need staff besides the receptionist.
class INeedEmployees {
public:
    virtual ~INeedEmployees() = default;
};

}  // namespace veloria
