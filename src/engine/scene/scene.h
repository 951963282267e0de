#pragma once

#include "engine/core/lifetime.h"
#include "engine/scene/node.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;
class Renderable;
class Camera;
class Canvas;

/// A loaded scene: its root nodes and the per-frame lists of its components. Nodes built while the scene is
/// loading stay asleep (no hooks run) until `Awaken`, so a scene built over several frames starts all at
/// once.
class Scene {
public:
    Scene(Runtime& runtime, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] int BuildIndex() const { return _buildIndex; }
    [[nodiscard]] Runtime& GetRuntime() const { return _runtime; }
    [[nodiscard]] Lifetime& GetLifetime() { return _lifetime; }
    [[nodiscard]] bool Awake() const { return _awake; }

    Node& CreateRoot(std::string name);
    [[nodiscard]] const std::vector<std::unique_ptr<Node>>& Roots() const { return _roots; }
    /// A node by path from the roots ("Canvas/TopPanel/Coins"), or nullptr.
    [[nodiscard]] Node* Find(std::string_view path) const;
    [[nodiscard]] Node* FindDeep(std::string_view name) const;

    template <class T>
    [[nodiscard]] T* FindComponent(bool includeInactive = false) const {
        for (const auto& root : _roots) {
            if (auto* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& root : _roots) {
            auto more = root->GetComponentsInChildren<T>(includeInactive);
            found.insert(found.end(), more.begin(), more.end());
        }
        return found;
    }

    /// Moves a node of another scene, with its subtree, to the roots of this one, keeping its world
    /// placement.
    void Adopt(Node& node);

    /// Wakes every node: OnCreate and OnEnable run for what is active.
    void Awaken();
    /// Destroys every node (their hooks run now).
    void DestroyAll();

    void Update();
    void LateUpdate();
    /// Frees what was destroyed this frame. The frame loop calls it last.
    void CollectGarbage();

    [[nodiscard]] std::size_t NodeCount() const;
    /// Enabled world renderables, in the order they were enabled.
    [[nodiscard]] const std::vector<Renderable*>& Renderables() const { return _renderables; }
    /// Enabled cameras and canvases, so drawing and taps never search the tree.
    [[nodiscard]] const std::vector<Camera*>& Cameras() const { return _cameras; }
    [[nodiscard]] const std::vector<Canvas*>& Canvases() const { return _canvases; }

private:
    friend class Node;
    friend class Component;

    void Register(Component& component);
    void Unregister(Component& component);
    void QueueStart(Component& component) { _starting.push_back(&component); }
    void QueueFree(Node& node) { _freeNodes.push_back(&node); }
    void QueueFree(Component& component) { _freeComponents.push_back(&component); }
    void AdoptRoot(std::unique_ptr<Node> node);
    std::unique_ptr<Node> ReleaseRoot(Node& node);
    void RunStarts();

    Runtime& _runtime;
    std::string _name;
    int _buildIndex;
    Lifetime _lifetime;
    bool _awake = false;
    std::vector<std::unique_ptr<Node>> _roots;

    std::vector<Updatable*> _updatables;
    std::vector<LateUpdatable*> _lateUpdatables;
    std::vector<Renderable*> _renderables;
    std::vector<Camera*> _cameras;
    std::vector<Canvas*> _canvases;
    std::vector<Component*> _starting, _startingNow;
    std::vector<Node*> _freeNodes;
    std::vector<Component*> _freeComponents;
    int _updating = 0;
    bool _listsDirty = false;
};

}  // namespace engine
