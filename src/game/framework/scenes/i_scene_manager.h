#pragma once

#include "engine/tasks/task.h"
#include "game/framework/scenes/scene_type.h"

#include <string_view>

namespace veloria {

/// Loads, unloads and tests the game's scenes, by build index or by name.
class ISceneManager {
public:
    virtual ~ISceneManager() = default;
    /// Completes once the scene has loaded and its objects have started.
    virtual engine::Task<> LoadScene(SceneType scene, LoadSceneMode mode) = 0;
    virtual engine::Task<> LoadScene(std::string_view name, LoadSceneMode mode) = 0;
    /// Unloads the scene when it is loaded, then frees what nothing references any more.
    virtual engine::Task<> UnloadScene(SceneType scene) = 0;
    virtual engine::Task<> UnloadScene(std::string_view name) = 0;
    [[nodiscard]] virtual bool IsLoaded(SceneType scene) const = 0;
    [[nodiscard]] virtual bool IsLoaded(std::string_view name) const = 0;
};

}  // namespace veloria
