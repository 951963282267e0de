#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"
#include "game/framework/windows/window_type.h"
#include "game/tutorial/core/tutorial_node.h"
#include "game/tutorial/core/tutorial_state_base.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Scheduler;
}

namespace veloria {

class IActionsQueue;
class IDayNightService;
class IFeaturesAvailabilityService;
class IInputController;
class IRuntimeManager;
class ISalonContainer;
class ITutorialVisualService;
class IToDoManager;
class TutorialCamera;

/// Plays one tutorial step at a time: waits until the game is ready for it, drops the nodes already done, and
/// hands each remaining node to the node state of its type, with the node's conditions, feature switches,
/// window permissions and advisor lines around it. After the last node it ends the step through the end
/// callback it was given.
class ModularTutorialRunner final : public engine::Owner {
public:
    /// `saveReady`: whether the saved game has been applied (the progress serializer's flag in the game).
    ModularTutorialRunner(engine::Scheduler& scheduler, const engine::ReadOnlyProperty<bool>& saveReady)
        : _scheduler(scheduler), _saveReady(saveReady) {}
    ~ModularTutorialRunner() override;

    void Inject(std::vector<TutorialStateBase*> states, ITutorialVisualService& visual,
                TutorialCamera& camera, IToDoManager& toDo, ISalonContainer& salon,
                IFeaturesAvailabilityService& features, IDayNightService& dayNight, IInputController& input,
                IRuntimeManager& runtime, IActionsQueue& actions);

    /// Starts playing a step; `onStart` runs at once, `onEnd` when the step ends. Refused, with an error in
    /// the log, while the runner holds a step.
    void StartStep(const TutorialNodeContainer& step, std::function<void()> onStart,
                   std::function<void()> onEnd);
    /// Ends the step it holds, through its end callback: the camera and input are unlocked, the guidance
    /// target cleared and day and night run again before the game is saved.
    void Stop();

    /// The node state that plays this type, or null.
    [[nodiscard]] TutorialStateBase* TryGetState(TutorialNodeType type) const;
    [[nodiscard]] const TutorialNode* CurrentNode() const { return _currentNode; }
    /// What the window gates consult: `All` while no node restricts windows.
    [[nodiscard]] std::span<const WindowType> AvailableWindows() const { return _availableWindows; }
    /// A step waits for the game to be ready, or is in play.
    [[nodiscard]] bool HoldsStep() const { return _step != nullptr; }

    /// The node's completion test: a done node is skipped when the queue reaches it.
    [[nodiscard]] bool IsNodeDone(const TutorialNode& node) const;

private:
    void BeginStep();
    void NextNode();
    void MoveOn();
    void StartNode(const TutorialNode& node, TutorialStateBase& state);
    void ExecuteNode(const TutorialNode& node, TutorialStateBase& state);
    void OnNodeFinished(const TutorialNode& node);
    void CompleteNode(const TutorialNode& node);
    void ShowLines(const std::vector<AvatarKey>& keys, std::function<void()> onFinish);
    void RestoreWindowSettings();
    void Forward(const TutorialEvent& event);
    void OnEntityCompleted(const OnToDoEntityCompleted& record);
    void OnListCompleted(const OnToDoListCompleted& record);
    void OnDayChanged(bool isDay);
    void OnWindowClosed(const OnCloseWindow& record);
    void NewWaits();
    [[nodiscard]] bool ConditionsHold(const TutorialNode& node, TutorialStateBase& state) const;
    [[nodiscard]] bool IsCompleted(const std::string& id) const;
    template <class E>
    void ForwardEvent();

    engine::Scheduler& _scheduler;
    const engine::ReadOnlyProperty<bool>& _saveReady;
    ITutorialVisualService* _visual = nullptr;
    TutorialCamera* _camera = nullptr;
    IToDoManager* _toDo = nullptr;
    ISalonContainer* _salon = nullptr;
    IFeaturesAvailabilityService* _features = nullptr;
    IDayNightService* _dayNight = nullptr;
    IInputController* _input = nullptr;
    IRuntimeManager* _runtime = nullptr;
    IActionsQueue* _actions = nullptr;

    std::vector<TutorialStateBase*> _allStates;
    std::array<TutorialStateBase*, kTutorialNodeTypeCount> _states{};
    std::vector<WindowType> _availableWindows{WindowType::All};
    std::deque<const TutorialNode*> _nodesQueue;
    const TutorialNodeContainer* _step = nullptr;
    bool _inPlay = false;
    bool _stopping = false;
    TutorialStateBase* _currentState = nullptr;
    const TutorialNode* _currentNode = nullptr;
    std::vector<std::string> _completedNodeIDs;
    /// Nodes of the step in play whose end was already acted on.
    std::set<const TutorialNode*> _reported;
    std::function<void()> _onStart;
    std::function<void()> _onEnd;
    std::function<void()> _onCloseWindow;
    /// Owns the waits of the step's start and of the current node: ended when either moves on.
    std::unique_ptr<engine::Lifetime> _waits = std::make_unique<engine::Lifetime>();
};

}  // namespace veloria
