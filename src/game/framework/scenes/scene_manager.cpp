#include "game/framework/scenes/scene_manager.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/tasks/scheduler.h"

#include <string>
#include <vector>

namespace veloria {

namespace {

/// Single mode: every other loaded scene goes first (the persistent one stays).
engine::Task<> UnloadOthers(engine::SceneManager& scenes) {
    std::vector<int> loaded;
    for (const engine::Scene* scene : scenes.Loaded())
        if (scene != &scenes.Persistent()) loaded.push_back(scene->BuildIndex());
    for (int index : loaded) co_await scenes.Unload(index);
}

}  // namespace

engine::Task<> SceneManager::LoadScene(SceneType scene, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) co_await UnloadOthers(_scenes);
    co_await _scenes.Load(static_cast<int>(scene));
}

engine::Task<> SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const std::string owned(name);  // the caller's text may not outlive the first wait
    if (mode == LoadSceneMode::Single) co_await UnloadOthers(_scenes);
    co_await _scenes.Load(owned);
}

// The unload begins in the next frame, as an asynchronous one would: a caller that belongs to the scene (a
// mode whose enter starts it, a driver inside its own callback) has returned by then. The engine frees what
// the scene held with it, so the unload itself is the whole job.
engine::Task<> SceneManager::UnloadScene(SceneType scene) {
    co_await engine::NextFrame();
    co_await _scenes.Unload(static_cast<int>(scene));
}

engine::Task<> SceneManager::UnloadScene(std::string_view name) {
    const std::string owned(name);
    co_await engine::NextFrame();
    co_await _scenes.Unload(owned);
}

bool SceneManager::IsLoaded(SceneType scene) const { return _scenes.IsLoaded(static_cast<int>(scene)); }

bool SceneManager::IsLoaded(std::string_view name) const { return _scenes.IsLoaded(name); }

}  // namespace veloria
