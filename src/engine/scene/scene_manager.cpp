/*
 * Keeps the registry of scene builders and the scenes made from them, and forwards each frame
 * phase to those scenes. Loading and unloading are coroutines that do their work and then wait a
 * frame, so that starts or freeing can happen in between. A scene being unloaded stays owned, and
 * is still stepped, until CollectGarbage; Find already ignores it. _loaded is a flat list of raw
 * pointers over the persistent scene and _scenes, and has to be rebuilt whenever _scenes changes.
 */
#include "engine/scene/scene_manager.h"

#include "engine/scene/runtime.h"
#include "engine/tasks/scheduler.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
// Find searches only _scenes, where the persistent scene is not kept, so looking up this index
// does not return it.
constexpr int kPersistentIndex = -1;
}

SceneManager::SceneManager(Runtime& runtime)
    : _runtime(runtime), _persistent(std::make_unique<Scene>(runtime, "Persistent", kPersistentIndex)) {
    // Awake from the start, so nodes created in it or moved to it become active at once.
    _persistent->Awaken();
    RefreshLoaded();
}

void SceneManager::RefreshLoaded() {
    _loaded.clear();
    _loaded.push_back(_persistent.get());
    for (const auto& scene : _scenes) _loaded.push_back(scene.get());
}

SceneManager::~SceneManager() { Clear(); }

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    // A newer registration (a game started again in the same process) replaces the old one.
    std::erase_if(_registered, [&](const Entry& e) { return e.buildIndex == buildIndex || e.name == name; });
    _registered.push_back(Entry{buildIndex, std::move(name), std::move(builder)});
}

// The result points into _registered and holds only until the next Register call.
const SceneManager::Entry* SceneManager::Lookup(int buildIndex) const {
    auto it = std::find_if(_registered.begin(), _registered.end(),
                           [&](const auto& e) { return e.buildIndex == buildIndex; });
    return it == _registered.end() ? nullptr : &*it;
}

const SceneManager::Entry* SceneManager::Lookup(std::string_view name) const {
    auto it =
        std::find_if(_registered.begin(), _registered.end(), [&](const auto& e) { return e.name == name; });
    return it == _registered.end() ? nullptr : &*it;
}

Task<> SceneManager::Load(int buildIndex) {
    const Entry* entry = Lookup(buildIndex);
    if (!entry) throw std::runtime_error("No scene with build index " + std::to_string(buildIndex));
    co_await LoadEntry(*entry);
}

Task<> SceneManager::Load(std::string_view name) {
    const Entry* entry = Lookup(name);
    if (!entry) throw std::runtime_error("No scene named " + std::string(name));
    co_await LoadEntry(*entry);
}

Task<> SceneManager::LoadEntry(const Entry& entry) {
    auto owned = std::make_unique<Scene>(_runtime, entry.name, entry.buildIndex);
    Scene* scene = owned.get();
    // Listed before the builder runs, so the scene counts as loaded and can be found while it is
    // still asleep and being filled.
    _scenes.push_back(std::move(owned));
    RefreshLoaded();
    // A builder written as a coroutine lambda keeps its captures inside this function object, so
    // the copy has to live until the builder has finished.
    const auto builder = entry.builder;  // the registry may grow while this runs
    if (builder) co_await builder(*scene);
    scene->Awaken();
    co_await NextFrame();
}

Task<> SceneManager::Unload(int buildIndex) { co_await UnloadScene(Find(buildIndex)); }

Task<> SceneManager::Unload(std::string_view name) { co_await UnloadScene(Find(name)); }

// A null scene skips straight to the wait, so unloading something twice, or something unknown,
// still takes one frame.
Task<> SceneManager::UnloadScene(Scene* scene) {
    if (scene && std::find(_unloading.begin(), _unloading.end(), scene) == _unloading.end()) {
        _unloading.push_back(scene);
        // Hooks run before the lifetime ends, the same order as in the Scene destructor.
        scene->DestroyAll();
        scene->GetLifetime().End();
    }
    co_await NextFrame();
}

bool SceneManager::IsLoaded(int buildIndex) const { return Find(buildIndex) != nullptr; }

bool SceneManager::IsLoaded(std::string_view name) const { return Find(name) != nullptr; }

// Skipping scenes that are unloading lets the same index be loaded again in that frame and found
// as the new scene. Among duplicates the one loaded first is returned.
Scene* SceneManager::Find(int buildIndex) const {
    for (const auto& scene : _scenes) {
        if (scene->BuildIndex() == buildIndex &&
            std::find(_unloading.begin(), _unloading.end(), scene.get()) == _unloading.end())
            return scene.get();
    }
    return nullptr;
}

Scene* SceneManager::Find(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (scene->Name() == name &&
            std::find(_unloading.begin(), _unloading.end(), scene.get()) == _unloading.end())
            return scene.get();
    }
    return nullptr;
}

void SceneManager::KeepAlive(Node& root) {
    if (&root.GetScene() == _persistent.get() || root.Destroyed()) return;
    _persistent->Adopt(root);
}

void SceneManager::Update() {
    // A scene loaded during an update first updates in the next frame.
    const std::size_t count = _loaded.size();
    // The second condition covers a list that got shorter during the walk, as Clear makes it.
    for (std::size_t i = 0; i < count && i < _loaded.size(); ++i) _loaded[i]->Update();
}

void SceneManager::LateUpdate() {
    const std::size_t count = _loaded.size();
    for (std::size_t i = 0; i < count && i < _loaded.size(); ++i) _loaded[i]->LateUpdate();
}

void SceneManager::CollectGarbage() {
    for (std::size_t i = 0; i < _loaded.size(); ++i) _loaded[i]->CollectGarbage();
    if (_unloading.empty()) return;
    for (Scene* scene : _unloading) {
        std::erase_if(_scenes, [scene](const auto& s) { return s.get() == scene; });
    }
    _unloading.clear();
    // _loaded still points at the scenes just freed, so it is rebuilt before anything walks it
    // again.
    RefreshLoaded();
}

void SceneManager::Clear() {
    // All scenes are destroyed before any is freed, so a hook in one can still reach nodes of
    // another. Registrations stay.
    for (auto& scene : _scenes) scene->DestroyAll();
    if (_persistent) _persistent->DestroyAll();
    _scenes.clear();
    _unloading.clear();
    if (_persistent) RefreshLoaded();
}

}  // namespace engine
