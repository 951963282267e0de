/*
 * Fades a floor mark between opaque and three-quarters alpha while enabled, and passes selection
 * on to its slot.
 */
#include "game/salon/views/floor_sticker.h"

#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"

namespace veloria {

void FloorSticker::Setup(engine::SpriteRenderer& art, ISelectable& slot) {
    _art = &art;
    _slot = &slot;
    // Enabling before the art is set starts nothing, so the fade begins here instead.
    if (IsActiveAndEnabled()) FloorStickerAnimation(true);
}

void FloorSticker::FloorStickerAnimation(bool play) {
    engine::SpriteRenderer* art = _art.Get();
    if (!art || (play && _fading)) return;
    // Killed first, so no running tween overwrites the white.
    GetRuntime().GetTweens().KillTarget(art);
    art->SetColor(engine::Color::White());
    _fading = play;
    if (!play) return;
    engine::tween::Colour(GetRuntime().GetTweens(), *art, engine::Color{1, 1, 1, 0.75f}, engine::Seconds(1))
        .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace veloria
