#pragma once

#include "engine/core/ref.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/component.h"
#include "game/framework/input/selectable.h"

namespace veloria {

/// The mark on the floor of an empty equipment slot: it breathes while shown, and a tap on it is a tap on
/// the slot.
class FloorSticker final : public engine::Component, public ISelectable {
public:
    [[nodiscard]] const char* TypeName() const override { return "FloorSticker"; }
    void Setup(engine::SpriteRenderer& art, ISelectable& slot);

    [[nodiscard]] bool CanBeSelected() const override { return _slot && _slot->CanBeSelected(); }
    void OnSelect() override {
        if (_slot) _slot->OnSelect();
    }
    /// Starts the fade when asked to play and not already fading; otherwise stops it, fully opaque.
    void FloorStickerAnimation(bool play);
    [[nodiscard]] bool IsFading() const { return _fading; }

protected:
    void OnEnable() override { FloorStickerAnimation(true); }
    void OnDisable() override { FloorStickerAnimation(false); }

private:
    engine::Ref<engine::SpriteRenderer> _art;
    ISelectable* _slot = nullptr;
    bool _fading = false;
};

}  // namespace veloria
