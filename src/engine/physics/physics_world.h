#pragma once

#include "engine/core/ref.h"
#include "engine/render/draw_types.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Collider;

struct RayHit {
    Collider* collider = nullptr;
    float distance = 0;
    Vec2 point{0, 0};
};

/// The enabled colliders of the loaded scenes: point and ray queries by layer, and trigger contacts updated
/// once a frame. Add it to the runtime with `Runtime::Provide`; colliders find it there when enabled.
class PhysicsWorld {
public:
    static constexpr std::uint32_t kAllLayers = ~0u;

    /// Solid colliders containing the point, topmost (latest enabled) first.
    [[nodiscard]] std::vector<Collider*> OverlapPoint(Vec2 point, std::uint32_t layerMask = kAllLayers,
                                                      bool includeTriggers = false) const;
    /// Hits along a ray, nearest first.
    [[nodiscard]] std::vector<RayHit> Raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                              std::uint32_t layerMask = kAllLayers) const;

    /// Works out which colliders are inside which triggers and tells their listeners: enter once, stay every
    /// frame, exit once (also when one of the two is disabled; the survivor of a destroyed one hears nothing,
    /// as there is nothing left to name).
    void Update();

    [[nodiscard]] std::size_t ColliderCount() const { return _colliders.size(); }

private:
    friend class Collider;
    void Add(Collider& collider);
    void Remove(Collider& collider);
    struct Contact {
        Ref<Collider> trigger;
        Ref<Collider> other;
        Collider* triggerRaw;
        Collider* otherRaw;
    };
    void Notify(const Contact& contact, int phase);

    std::vector<Collider*> _colliders;
    std::vector<Contact> _contacts;
};

}  // namespace engine
