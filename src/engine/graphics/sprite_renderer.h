#pragma once

#include "engine/core/ref.h"
#include "engine/graphics/renderable.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/component.h"

#include <optional>
#include <vector>

namespace engine {

/// A sprite in the world, at its node, sized in world units (40 reference pixels each). Sorted by layer and
/// order, then by its foot's height on screen, so that whoever stands lower passes in front.
class SpriteRenderer : public Component, public Renderable {
public:
    static constexpr float kPixelsPerUnit = 40;

    [[nodiscard]] const char* TypeName() const override { return "SpriteRenderer"; }

    void SetSprite(const SpriteFrame* sprite);
    [[nodiscard]] const SpriteFrame* Sprite() const { return _sprite ? &*_sprite : nullptr; }
    void SetColor(const Color& color) { _color = color; }
    [[nodiscard]] const Color& GetColor() const { return _color; }
    void SetSorting(std::int16_t layer, std::int16_t order) {
        _layer = layer;
        _order = order;
    }
    [[nodiscard]] std::int16_t SortingLayer() const { return _layer; }
    [[nodiscard]] std::int16_t SortingOrder() const { return _order; }
    /// Sorts as if the node stood this far above or below its real position.
    void SetDepthOffset(float offset) { _depthOffset = offset; }
    void SetFlipX(bool flip) { _flipX = flip; }
    void SetRenderLayer(std::uint8_t layer) { _renderLayer = layer; }
    /// Cuts the sprite by a mask; without a (living) mask, or with `None`, it draws whole.
    void SetMask(SpriteMask* mask) { _mask = mask; }
    void SetMaskInteraction(MaskInteraction interaction) { _maskInteraction = interaction; }
    [[nodiscard]] MaskInteraction GetMaskInteraction() const { return _maskInteraction; }

    [[nodiscard]] std::uint8_t RenderLayer() const override { return _renderLayer; }
    [[nodiscard]] Rect WorldBounds() const override;
    void Render(RenderContext& context) override;

private:
    std::optional<SpriteFrame> _sprite;
    Color _color = Color::White();
    std::int16_t _layer = 0;
    std::int16_t _order = 0;
    float _depthOffset = 0;
    bool _flipX = false;
    std::uint8_t _renderLayer = 0;
    Ref<SpriteMask> _mask;
    MaskInteraction _maskInteraction = MaskInteraction::None;
    std::vector<Vertex> _vertices;
    std::vector<Vertex> _maskVertices;
};

}  // namespace engine
