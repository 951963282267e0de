#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <functional>
#include <memory>
#include <vector>

namespace veloria {

class IEquipmentSpawnAnimation;

/// The build effects under a slot, played together when something is built there; done when the last one
/// is.
class SpawnAnimationsContainer : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "SpawnAnimationsContainer"; }

    /// Plays every effect. `onComplete` runs exactly once: when the last effect ends, or at once without
    /// effects. `onReadyToSpawn` is the first effect's moment for the item to appear.
    void PlaySpawnAnimation(std::function<void()> onComplete, std::function<void()> onReadyToSpawn = {});
    [[nodiscard]] std::size_t EffectCount() const { return _effects.size(); }

private:
    struct Effect {
        engine::Ref<engine::Component> component;
        IEquipmentSpawnAnimation* animation = nullptr;
    };
    void Gather();

    bool _gathered = false;
    std::weak_ptr<std::size_t> _play;
    std::vector<Effect> _effects;
};

}  // namespace veloria
