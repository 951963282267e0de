/*
 * Keeps a list of enabled colliders, which it does not own, answers point and ray queries from it,
 * and turns overlaps into trigger events. Update builds this frame's contacts, compares them with
 * those of the previous call and passes the differences to Notify, which calls the listeners on
 * both nodes. List order is enabling order, and OverlapPoint depends on it.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace engine {

void PhysicsWorld::Add(Collider& collider) {
    // A second Add of the same collider changes nothing, so it is not reported twice and keeps its
    // place in the order.
    if (std::find(_colliders.begin(), _colliders.end(), &collider) == _colliders.end())
        _colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) { std::erase(_colliders, &collider); }

std::vector<Collider*> PhysicsWorld::OverlapPoint(Vec2 point, std::uint32_t mask,
                                                  bool includeTriggers) const {
    std::vector<Collider*> found;
    for (auto it = _colliders.rbegin(); it != _colliders.rend(); ++it) {
        Collider* collider = *it;
        // One bit per layer: mask 9 has bits 0 and 3, so it accepts layers 0 and 3. SetLayer keeps
        // the layer within 0..31, which keeps the shift in range.
        if (!(mask & (1u << collider->Layer()))) continue;
        if (collider->IsTrigger() && !includeTriggers) continue;
        if (collider->Contains(point)) found.push_back(collider);
    }
    return found;
}

std::vector<RayHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                          std::uint32_t mask) const {
    std::vector<RayHit> hits;
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    if (length <= 0) return hits;
    const Vec2 unit = direction / length;
    for (Collider* collider : _colliders) {
        if (collider->IsTrigger() || !(mask & (1u << collider->Layer()))) continue;
        const float distance = collider->RayDistance(origin, unit, maxDistance);
        // An origin inside a collider gives distance 0, so that hit sorts to the front and its
        // point is the origin itself.
        if (distance >= 0) hits.push_back({collider, distance, origin + unit * distance});
    }
    std::sort(hits.begin(), hits.end(),
              [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

void PhysicsWorld::Notify(const Contact& contact, int phase) {
    // Both nodes hear it: the zone learns who came in, the walker learns which zone it is in.
    auto tell = [phase](Collider* self, Collider* other) {
        // When either reference is null both calls stop here, so a listener is not handed a
        // missing collider.
        if (!self || !other) return;
        for (const auto& component : self->GetNode().Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            // TriggerListener does not derive from Component, so a component that also implements
            // it is found by this cast.
            if (auto* listener = dynamic_cast<TriggerListener*>(component.get())) {
                if (phase == 0) listener->OnTriggerEnter(*other);
                if (phase == 1) listener->OnTriggerStay(*other);
                if (phase == 2) listener->OnTriggerExit(*other);
            }
        }
    };
    Collider* trigger = contact.trigger.Get();
    Collider* other = contact.other.Get();
    tell(trigger, other ? other : nullptr);
    tell(other, trigger ? trigger : nullptr);
}

void PhysicsWorld::Update() {
    std::vector<Contact> now;
    const auto colliders = _colliders;  // listeners may enable or disable colliders
    for (Collider* trigger : colliders) {
        if (!trigger->IsTrigger()) continue;
        for (Collider* other : colliders) {
            if (other == trigger || &other->GetNode() == &trigger->GetNode()) continue;
            if (trigger->Overlaps(*other))
                now.push_back({Ref<Collider>(trigger), Ref<Collider>(other), trigger, other});
        }
    }
    // Compares addresses, which stay comparable after a collider is destroyed. A new collider may
    // reuse an address, so the loops below also require the old contact's references to be alive.
    auto same = [](const Contact& a, const Contact& b) {
        return a.triggerRaw == b.triggerRaw && a.otherRaw == b.otherRaw;
    };
    // Both lists are settled before the first listener runs, and the loops walk local copies.
    const auto before = std::move(_contacts);
    _contacts = now;
    // Exits go out before enters: a walker that moves from one zone to another between updates
    // hears the exit first.
    for (const auto& contact : before) {
        const bool stillThere =
            contact.trigger && contact.other &&
            std::any_of(now.begin(), now.end(), [&](const Contact& c) { return same(c, contact); });
        if (!stillThere) Notify(contact, 2);
    }
    for (const auto& contact : now) {
        const bool wasThere = std::any_of(before.begin(), before.end(), [&](const Contact& c) {
            return same(c, contact) && c.trigger && c.other;
        });
        // For a pair that is apart, overlapping, overlapping, apart over four updates, the phases
        // are none, 0, 1 and 2.
        Notify(contact, wasThere ? 1 : 0);
    }
}

}  // namespace engine
