#pragma once

#include "game/framework/scenes/i_scene_manager.h"

namespace engine {
class SceneManager;
}

namespace veloria {

/// The game's scene service over the engine's scene manager; it keeps no state of its own.
class SceneManager final : public ISceneManager {
public:
    explicit SceneManager(engine::SceneManager& scenes) : _scenes(scenes) {}

    engine::Task<> LoadScene(SceneType scene, LoadSceneMode mode) override;
    engine::Task<> LoadScene(std::string_view name, LoadSceneMode mode) override;
    engine::Task<> UnloadScene(SceneType scene) override;
    engine::Task<> UnloadScene(std::string_view name) override;
    [[nodiscard]] bool IsLoaded(SceneType scene) const override;
    [[nodiscard]] bool IsLoaded(std::string_view name) const override;

private:
    engine::SceneManager& _scenes;
};

}  // namespace veloria
