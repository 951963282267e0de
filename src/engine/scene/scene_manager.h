#pragma once

#include "engine/scene/scene.h"
#include "engine/tasks/task.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;

/// Loads scenes next to each other and unloads them. A scene is registered with a build index, a name and a
/// builder that fills it (possibly over several frames); its nodes wake together once the builder has
/// finished. One scene, "Persistent", is always there for nodes that must survive unloading.
class SceneManager {
public:
    using Builder = std::function<Task<>(Scene&)>;

    explicit SceneManager(Runtime& runtime);
    ~SceneManager();

    /// Registers a scene; one with the same index or name is replaced.
    void Register(int buildIndex, std::string name, Builder builder);

    /// Completes in the frame after the scene's objects woke, so their OnStart has run. An unknown scene
    /// fails with an exception in the awaiting task.
    Task<> Load(int buildIndex);
    Task<> Load(std::string_view name);
    /// Destroys the scene's nodes now (their hooks run, their tasks end) and completes a frame later, once
    /// freed. Unloading a scene that is not loaded only waits that frame.
    Task<> Unload(int buildIndex);
    Task<> Unload(std::string_view name);

    [[nodiscard]] bool IsLoaded(int buildIndex) const;
    [[nodiscard]] bool IsLoaded(std::string_view name) const;
    [[nodiscard]] Scene* Find(int buildIndex) const;
    [[nodiscard]] Scene* Find(std::string_view name) const;
    [[nodiscard]] Scene& Persistent() const { return *_persistent; }
    /// Moves a root node into the persistent scene.
    void KeepAlive(Node& root);

    /// Every loaded scene, the persistent one first. The list changes as scenes load and unload: walk it by
    /// index if the walk may load one.
    [[nodiscard]] const std::vector<Scene*>& Loaded() const { return _loaded; }

    void Update();
    void LateUpdate();
    void CollectGarbage();
    /// Unloads everything at once (the application is closing).
    void Clear();

private:
    struct Entry {
        int buildIndex;
        std::string name;
        Builder builder;
    };
    Task<> LoadEntry(const Entry& entry);
    Task<> UnloadScene(Scene* scene);
    const Entry* Lookup(int buildIndex) const;
    const Entry* Lookup(std::string_view name) const;

    Runtime& _runtime;
    std::vector<Entry> _registered;
    std::unique_ptr<Scene> _persistent;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<Scene*> _unloading;
    std::vector<Scene*> _loaded;
    void RefreshLoaded();
};

}  // namespace engine
