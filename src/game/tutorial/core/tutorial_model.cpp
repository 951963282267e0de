/*
 * Waits until all triggers of a step are active, then walks the step's nodes, handing each to the
 * state of its type and moving on from that state's finish callback. After the last node it drops
 * the step and reports its id to the tutorial service. `_nodeContainer` doubles as the alive flag:
 * once Dispose clears it, late callbacks do nothing.
 */
#include "game/tutorial/core/tutorial_model.h"

#include "engine/core/log.h"
#include "game/framework/seams/i_tutorial_service.h"
#include "game/tutorial/core/tutorial_node.h"
#include "game/tutorial/core/tutorial_state_base.h"
#include "game/tutorial/core/tutorial_trigger.h"

#include <algorithm>

namespace veloria {

TutorialModel::TutorialModel(const TutorialNodeContainer& step, ITutorialService& service,
                             ITutorialTriggers& triggers)
    : _nodeContainer(&step), _tutorialService(service), _triggerFactory(triggers) {}

TutorialModel::~TutorialModel() { Dispose(); }

std::string TutorialModel::ID() const { return _nodeContainer ? _nodeContainer->Id() : std::string(); }

void TutorialModel::Initialize() {
    if (!_nodeContainer) return;
    engine::log::Info("_____! StartDuzuzovuvudeTrigger Initialize!");
    // Every trigger is watched before any of them may start the step: one already active must not start
    // it alone, nor each later one again.
    _initializing = true;
    for (const TutorialTriggerConfig& config : _nodeContainer->TriggerWrappers()) {
        std::unique_ptr<TutorialTrigger> trigger = _triggerFactory.Create(config);
        if (!trigger) {
            engine::log::Error("The tutorial step {} names the unknown trigger {}", _nodeContainer->Id(),
                               config.Kind);
            // An unknown trigger is left out, so the step waits for the remaining ones; if none
            // could be made, TryStart refuses the empty list and the step does not start.
            continue;
        }
        trigger->Subscribe();
        trigger->IsActive().SubscribeChanges(*_disposables, [this](const bool&) { TryStart(); });
        _triggers.push_back(std::move(trigger));
    }
    _initializing = false;
    TryStart();
}

void TutorialModel::TryStart() {
    if (_initializing || _started || !_nodeContainer || _triggers.empty()) return;
    if (!std::all_of(_triggers.begin(), _triggers.end(),
                     [](const auto& trigger) { return trigger->IsActive().Value(); }))
        return;
    // Set before playing, so a trigger that turns off and on again cannot restart the step.
    _started = true;
    const auto nodes = _nodeContainer->TutorialNodes();
    Play(nodes.empty() ? nullptr : &nodes.front());
}

void TutorialModel::Play(const TutorialNode* node) {
    // Each node is played by the state of its own type; a type without one is passed over.
    for (; node; node = _nodeContainer->TryGetNextNode(node)) {
        _currentState = _tutorialService.TryGetState(node->CurrentType);
        if (!_currentState) continue;
        // The state may finish inside Execute, which re-enters Play through OnNodeFinished;
        // nothing of the model may be touched after this call.
        _currentState->Execute(*node, [this](const TutorialNode& finished) { OnNodeFinished(finished); });
        return;
    }
    _currentState = nullptr;
    // Copied before Dispose, after which ID() returns an empty string.
    const std::string id = ID();
    Dispose();
    _tutorialService.MarkTutorialAsCompleted(id);
}

void TutorialModel::OnNodeFinished(const TutorialNode& node) {
    if (!_nodeContainer) return;
    Play(_nodeContainer->TryGetNextNode(&node));
}

void TutorialModel::Dispose() {
    _currentState = nullptr;
    _nodeContainer = nullptr;
    // A fresh lifetime is in place before the old one ends, so `_disposables` is not null
    // meanwhile. The triggers are disposed but stay in the list, because this can run inside a
    // trigger's own change notification.
    auto ended = std::exchange(_disposables, std::make_unique<engine::Lifetime>());
    ended->End();
    for (auto& trigger : _triggers) trigger->Dispose();
}

}  // namespace veloria
