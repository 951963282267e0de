/*
 * Plays a ring of dust puffs that spread, grow and fade, and tells its listener when to show the
 * built item and when the effect is over. Play creates the puffs as child nodes with their tweens,
 * then starts Run, which keeps the time separately and calls ReadyToSpawn halfway and Completed at
 * the end. Listeners should therefore be set before Play.
 */
#include "game/salon/effects/equipment_spawn_animation.h"

#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/salon/views/salon_builder.h"

#include <cmath>

namespace veloria {

bool BuildDustAnimation::SetAttribute(std::string_view key, std::string_view value,
                                      engine::BuildContext& context, std::string& error) {
    if (key != "sprite") return false;
    _puff = context.lookup.sprite ? context.lookup.sprite(value) : nullptr;
    if (!_puff) error = "no sprite " + std::string(value);
    return _puff != nullptr;
}

void BuildDustAnimation::Play() {
    auto& tweens = GetRuntime().GetTweens();
    const engine::Seconds duration(_duration);
    for (const auto& child : GetNode().Children()) child->Destroy();
    // Without a sprite no puffs are made, but Run still starts, so the listener gets both calls on
    // time.
    for (int i = 0; i < _puffs && _puff; ++i) {
        const float angle = 6.2832f * static_cast<float>(i) / static_cast<float>(_puffs);
        engine::Node& node = GetNode().CreateChild("Puff");
        auto& sprite = node.AddComponent<engine::SpriteRenderer>();
        sprite.SetSprite(_puff);
        // Dust rises in front of what stands in the slot.
        sprite.SetSorting(SalonBuilder::Standing, 0);
        sprite.SetDepthOffset(-40);
        node.SetLocalScale({0.6f, 0.6f});
        // Puffs are spaced evenly round a full turn, with the height halved to flatten the ring.
        // With 9 puffs and radius 5, puff 3 has an angle of about 2.09 and ends near (-2.5, 2.17).
        engine::tween::MoveLocal(tweens, node, {std::cos(angle) * _radius, std::sin(angle) * _radius * 0.5f},
                                 duration)
            .SetEase(engine::Ease::OutQuad);
        engine::tween::Scale(tweens, node, {2.2f, 2.2f}, duration);
        engine::tween::Colour(tweens, sprite, engine::Color{1, 1, 1, 0}, duration);
    }
    StartTask(Run());
}

engine::Task<> BuildDustAnimation::Run() {
    // The task is the component's: a destroyed effect tells nobody anything more.
    co_await engine::Delay(engine::Seconds(_duration / 2));
    if (ReadyToSpawn) ReadyToSpawn();
    co_await engine::Delay(engine::Seconds(_duration / 2));
    for (const auto& child : GetNode().Children()) child->Destroy();
    if (Completed) Completed();
}

VELORIA_COMPONENT(BuildDustAnimation);

}  // namespace veloria
