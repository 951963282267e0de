/*
 * Runs all spawn effects found below its node as one, and reports a single completion. The first
 * play gathers the effects; each play then gives the living ones a shared countdown as their
 * Completed callback and starts them. When the count reaches zero the node is switched off and the
 * caller is told.
 */
#include "game/salon/effects/spawn_animations_container.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "game/salon/effects/equipment_spawn_animation.h"

namespace veloria {

void SpawnAnimationsContainer::Gather() {
    _gathered = true;
    for (engine::Component* component : GetNode().GetComponentsInChildren<engine::Component>(true)) {
        // The effect interface is not a Component, so the raw pointer is stored beside a Ref to
        // the same object and used only while that Ref still yields it.
        if (auto* animation = dynamic_cast<IEquipmentSpawnAnimation*>(component))
            _effects.push_back({engine::Ref<engine::Component>(*component), animation});
    }
}

void SpawnAnimationsContainer::PlaySpawnAnimation(std::function<void()> onComplete,
                                                  std::function<void()> onReadyToSpawn) {
    if (!_gathered) Gather();
    std::vector<IEquipmentSpawnAnimation*> alive;
    for (const Effect& effect : _effects)
        if (effect.component.Get()) alive.push_back(effect.animation);
    if (alive.empty()) {
        if (onComplete) onComplete();
        return;
    }
    GetNode().SetActive(true);
    alive.front()->ReadyToSpawn = std::move(onReadyToSpawn);
    // A play started while another runs counts afresh: only the newest play completes.
    auto left = std::make_shared<std::size_t>(alive.size());
    // Held weakly, because the callbacks own the counter; comparing it later shows whether this
    // play is still the newest.
    _play = left;
    auto done = [this, left, onComplete = std::move(onComplete)] {
        // With three effects the count goes 3, 2, 1, 0 and only the last call passes; a further
        // call finds 0 and stops before the unsigned count could wrap.
        if (*left == 0 || --*left > 0) return;
        if (_play.lock() == left) GetNode().SetActive(false);
        if (onComplete) onComplete();
    };
    // Every callback is in place before the first effect starts, so one that ends inside Play is
    // still counted.
    for (IEquipmentSpawnAnimation* animation : alive) animation->Completed = done;
    for (IEquipmentSpawnAnimation* animation : alive) animation->Play();
}

VELORIA_COMPONENT(SpawnAnimationsContainer);

}  // namespace veloria
