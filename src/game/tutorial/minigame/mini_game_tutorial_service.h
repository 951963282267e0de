#pragma once

#include "engine/core/lifetime.h"
#include "engine/inject/container.h"
#include "game/framework/seams/i_mini_game_tutorial_service.h"
#include "game/tutorial/minigame/mini_game_tutorial_config.h"

#include <memory>

namespace veloria {

class IMiniGameTutorialScene;

/// Plays a mini game's guided first run one step at a time: each step starts as a fresh copy of the
/// designer's, and its completion starts the next; after the last nothing runs.
class MiniGameTutorialService final : public IMiniGameTutorialService,
                                      public engine::Disposable,
                                      public engine::Owner {
public:
    MiniGameTutorialService(const MiniGameTutorialConfigHolder& holder, const IMiniGameTutorialScene& scene)
        : _holder(holder), _scene(scene) {}

    [[nodiscard]] const engine::ReadOnlyProperty<IMiniGameTutorialState*>& CurrentState() const override {
        return _currentState;
    }
    void StartTutorial(MiniGameType gameType) override;
    void SetNextState() override;
    void StopTutorial() override;
    [[nodiscard]] bool IsCurrentStateEqual(MiniGameTutorialStepKind kind) const override;
    void Dispose() override;

private:
    void ApplyNewState(std::unique_ptr<IMiniGameTutorialState> state);
    [[nodiscard]] std::unique_ptr<IMiniGameTutorialState> TryGetNextStep(
        const IMiniGameTutorialState& previous) const;

    const MiniGameTutorialConfigHolder& _holder;
    const IMiniGameTutorialScene& _scene;
    const MiniGameTutorialConfig* _currentConfig = nullptr;
    std::unique_ptr<IMiniGameTutorialState> _state;
    std::unique_ptr<IMiniGameTutorialState> _retired;
    engine::Property<IMiniGameTutorialState*> _currentState{nullptr};
    engine::Subscription _completion;
};

}  // namespace veloria
