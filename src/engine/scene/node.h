#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/live_counts.h"
#include "engine/render/draw_types.h"
#include "engine/scene/component.h"

#include <glm/mat3x3.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;

/// A named object of a scene: a 2D transform, ordered children and components. Nodes are created through
/// their scene or parent, and `Destroy` ends them at once while freeing them at the end of the frame.
class Node final {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    // ---- identity
    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] Scene& GetScene() const { return *_scene; }
    [[nodiscard]] Lifetime& GetLifetime() { return _lifetime; }
    [[nodiscard]] bool Destroyed() const { return _destroyed; }
    /// "Root/Child/Grandchild".
    [[nodiscard]] std::string Path() const;

    // ---- activity
    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // ---- hierarchy
    [[nodiscard]] Node* Parent() const { return _parent; }
    [[nodiscard]] std::size_t ChildCount() const { return _children.size(); }
    [[nodiscard]] Node& Child(std::size_t index) const { return *_children[index]; }
    [[nodiscard]] const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    Node& CreateChild(std::string name);
    /// Moves this node under `parent` (nullptr: a root of its scene), keeping its world placement if asked.
    void SetParent(Node* parent, bool keepWorldPlacement = false);
    [[nodiscard]] std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    /// The descendant at a slash-separated path of names, or nullptr.
    [[nodiscard]] Node* Find(std::string_view path) const;
    /// The first descendant (depth first, inactive ones included) with this name, or nullptr.
    [[nodiscard]] Node* FindDeep(std::string_view name) const;
    [[nodiscard]] bool IsDescendantOf(const Node& ancestor) const;

    // ---- components
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    void AddComponent(std::unique_ptr<Component> component) { Attach(std::move(component)); }

    /// This node's first component of type T (a class or an interface), or nullptr.
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& component : _components) {
            if (component->_destroyed) continue;
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectComponents<T>(found, false, true);
        return found;
    }
    /// Depth first from this node; inactive nodes only when asked.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* found = GetComponent<T>()) return found;
        for (const auto& child : _children) {
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectComponents<T>(found, true, includeInactive);
        return found;
    }
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const Node* node = this; node; node = node->_parent) {
            if (auto* found = node->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // ---- transform (2D: world units, y up; degrees counter-clockwise)
    [[nodiscard]] Vec2 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec2 position);
    [[nodiscard]] float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);
    [[nodiscard]] Vec2 LocalScale() const { return _scale; }
    void SetLocalScale(Vec2 scale);
    [[nodiscard]] Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    [[nodiscard]] const glm::mat3& WorldMatrix() const;
    [[nodiscard]] Vec2 TransformPoint(Vec2 local) const;
    [[nodiscard]] Vec2 InverseTransformPoint(Vec2 world) const;
    /// Counts every change of the world matrix, so caches can tell when to rebuild.
    [[nodiscard]] std::uint64_t TransformVersion() const;

    /// Ends the node, its children and components now; memory is freed at the end of the frame.
    void Destroy();

private:
    friend class Scene;
    Node(Scene& scene, std::string name);

    void Attach(std::unique_ptr<Component> component);
    void RefreshActivity(bool parentActive);
    void Activate();
    void Deactivate();
    void DestroyNow();
    void MarkTransformDirty();
    template <class T>
    void CollectComponents(std::vector<T*>& found, bool recursive, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (const auto& component : _components) {
            if (component->_destroyed) continue;
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        if (!recursive) return;
        for (const auto& child : _children) child->CollectComponents<T>(found, true, includeInactive);
    }

    Scene* _scene;
    Counted<&LiveCounts::nodes> _counted;
    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Lifetime _lifetime;

    Vec2 _position{0, 0};
    float _rotation = 0;
    Vec2 _scale{1, 1};
    mutable glm::mat3 _world{1.0f};
    mutable bool _worldDirty = true;
    mutable std::uint64_t _version = 1;

    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyed = false;
};

}  // namespace engine
