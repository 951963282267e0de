#pragma once

#include "engine/core/lifetime.h"
#include "engine/tasks/task.h"

namespace engine {

class Node;
class Scene;
class Runtime;

/// Behaviour attached to a node. The scene calls its hooks in this order: OnCreate once, at the first time
/// its node is active in the hierarchy; OnEnable and OnDisable as it (or its node) turns on and off; OnStart
/// once, before the first update after it was first enabled; OnDestroy once, when it or its node is
/// destroyed. Per-frame work comes from the `Updatable` and `LateUpdatable` interfaces, so idle components
/// cost nothing.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    [[nodiscard]] Node& GetNode() const { return *_node; }
    [[nodiscard]] Scene& GetScene() const;
    [[nodiscard]] Runtime& GetRuntime() const;

    /// Ends when the component is destroyed: subscriptions, tasks and tweens owned by it stop then.
    [[nodiscard]] Lifetime& GetLifetime() { return _lifetime; }

    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const;
    [[nodiscard]] bool Destroyed() const { return _destroyed; }

    /// Destroys this component alone, at once for everyone who asks (Refs read empty), freed at the frame's
    /// end.
    void Destroy();

    /// Runs a task owned by this component.
    template <class T>
    void StartTask(Task<T> task) {
        auto handle = task.Release();
        StartOwnedTask(handle, handle.promise());
    }

    /// The type name used in scene files and logs.
    [[nodiscard]] virtual const char* TypeName() const { return "Component"; }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    void StartOwnedTask(std::coroutine_handle<> handle, detail::PromiseBase& promise);

    friend class Node;
    friend class Scene;
    Node* _node = nullptr;
    Lifetime _lifetime;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _live = false;  ///< OnEnable was called and OnDisable not yet
    bool _destroyed = false;
};

/// A component with per-frame work.
class Updatable {
public:
    virtual ~Updatable() = default;
    virtual void OnUpdate() = 0;
};

/// Per-frame work after every OnUpdate (cameras following targets, layout).
class LateUpdatable {
public:
    virtual ~LateUpdatable() = default;
    virtual void OnLateUpdate() = 0;
};

}  // namespace engine
