/*
 * Switches a single component on and off and destroys it, while Node does the same for whole
 * subtrees using the same flags. The component must be attached first, since its scene and runtime
 * are reached through _node.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

namespace engine {

Scene& Component::GetScene() const { return _node->GetScene(); }

Runtime& Component::GetRuntime() const { return _node->GetScene().GetRuntime(); }

bool Component::IsActiveAndEnabled() const { return _live; }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || _destroyed) return;
    // Kept even while the node is inactive; Node::Activate reads it later.
    _enabled = enabled;
    Scene& scene = GetScene();
    if (enabled && _node->ActiveInHierarchy()) {
        if (!_created) {
            _created = true;
            OnCreate();
        }
        // OnCreate may have disabled or destroyed the component, or already made it live, so
        // everything is checked again.
        if (_enabled && !_live && _node->ActiveInHierarchy() && !_destroyed) {
            _live = true;
            scene.Register(*this);
            OnEnable();
            if (!_started) scene.QueueStart(*this);
        }
    } else if (!enabled && _live) {
        _live = false;
        scene.Unregister(*this);
        OnDisable();
    }
}

void Component::Destroy() {
    if (_destroyed) return;
    if (_live) {
        _live = false;
        GetScene().Unregister(*this);
        OnDisable();
    }
    // Set before OnDestroy, so a Destroy call from that hook returns at once.
    _destroyed = true;
    if (_created) OnDestroy();
    _lifetime.End();
    GetScene().QueueFree(*this);
}

void Component::StartOwnedTask(std::coroutine_handle<> handle, detail::PromiseBase& promise) {
    GetRuntime().GetScheduler().StartRoot(_lifetime, handle, promise);
}

}  // namespace engine
