#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"
#include "game/framework/seams/i_mini_game_tutorial_service.h"
#include "game/tutorial/minigame/mini_game_tutorial_config.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
class Scheduler;
}  // namespace engine

namespace veloria {

class BezierTutorialPointer;
class ManicureMiniGame;
class NailDeformationHandler;
class NailInputBridge;
class TutorialPointer;

/// What the steps of a guided run find in the mini game's scene.
class IMiniGameTutorialScene {
public:
    virtual ~IMiniGameTutorialScene() = default;
    /// The scene object of that name, active or not; null when there is none.
    [[nodiscard]] virtual engine::Node* FindObject(std::string_view name) const = 0;
    [[nodiscard]] virtual ManicureMiniGame* Root() const = 0;
    /// The filing screen's input, the form being filed and the hand over the nail, while the form stage runs.
    [[nodiscard]] virtual NailInputBridge* Bridge() const = 0;
    [[nodiscard]] virtual NailDeformationHandler* Handler() const = 0;
    [[nodiscard]] virtual BezierTutorialPointer* NailPointer() const = 0;
    /// A new hand pointer under `parent`.
    [[nodiscard]] virtual TutorialPointer* CreatePointer(engine::Node& parent) const = 0;
    /// Runs the steps' frame checks.
    [[nodiscard]] virtual engine::Scheduler& Frames() const = 0;
};

/// A step of a guided run, made afresh from its designer's record every time it starts.
class MiniGameTutorialState : public IMiniGameTutorialState, public engine::Owner {
public:
    MiniGameTutorialState(const MiniGameTutorialStepConfig& config, const IMiniGameTutorialScene& scene)
        : _config(config), _scene(scene) {}
    [[nodiscard]] const std::string& ID() const override { return _config.ID; }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsCompleted() const override { return _isCompleted; }
    [[nodiscard]] std::unique_ptr<IMiniGameTutorialState> GetStateCopy() const override;
    [[nodiscard]] const MiniGameTutorialStepConfig& Config() const { return _config; }

    /// Step and stage names compare so, ignoring case.
    [[nodiscard]] static bool SameId(std::string_view a, std::string_view b);
    /// The step for a designer's record; none for a kind no step has.
    [[nodiscard]] static std::unique_ptr<MiniGameTutorialState> Create(
        const MiniGameTutorialStepConfig& config, const IMiniGameTutorialScene& scene);

protected:
    void SetIsCompleted(bool completed) { _isCompleted.Set(completed); }
    void ClearSubscriptions();

    MiniGameTutorialStepConfig _config;
    const IMiniGameTutorialScene& _scene;
    std::vector<engine::Subscription> _disposables;

private:
    engine::Property<bool> _isCompleted{false};
};

}  // namespace veloria
