#pragma once

#include "engine/core/lifetime.h"

#include <memory>
#include <string>
#include <vector>

namespace veloria {

class ITutorialService;
class ITutorialTriggers;
class TutorialNodeContainer;
class TutorialStateBase;
class TutorialTrigger;
struct TutorialNode;

/// Plays one trigger-driven step: once every one of its triggers has fired, it plays the step's nodes with
/// the runner's node states, then records the step as completed and ends. Such a step is never the current
/// step: the window gates and the runner's switches do not apply to it.
class TutorialModel final : public engine::Owner {
public:
    TutorialModel(const TutorialNodeContainer& step, ITutorialService& service, ITutorialTriggers& triggers);
    ~TutorialModel() override;

    /// The step's id; empty once the model has ended.
    [[nodiscard]] std::string ID() const;
    /// The node state playing the step's current node, or null.
    [[nodiscard]] TutorialStateBase* CurrentState() const { return _currentState; }
    /// Makes the step's triggers and watches them; the step starts once, after all of them are active.
    void Initialize();
    /// Forgets the step and its node state and stops watching the triggers.
    void Dispose();

private:
    void TryStart();
    void Play(const TutorialNode* node);
    void OnNodeFinished(const TutorialNode& node);

    const TutorialNodeContainer* _nodeContainer;
    ITutorialService& _tutorialService;
    ITutorialTriggers& _triggerFactory;
    std::vector<std::unique_ptr<TutorialTrigger>> _triggers;
    std::unique_ptr<engine::Lifetime> _disposables = std::make_unique<engine::Lifetime>();
    TutorialStateBase* _currentState = nullptr;
    bool _started = false;
    bool _initializing = false;
};

}  // namespace veloria
