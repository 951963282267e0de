#pragma once

#include "engine/graphics/renderable.h"
#include "engine/scene/component.h"
#include "engine/skeleton/skeleton_player.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// An animated skeleton in the world, at its node (one world unit is 40 reference pixels). It sorts by layer
/// and order, then by its node's height on screen like a sprite, so walkers pass behind and before furniture.
/// Time and events run every frame; the pose is computed only while a camera sees it.
class SkeletonRenderer : public Component, public Renderable, public Updatable {
public:
    [[nodiscard]] const char* TypeName() const override { return "SkeletonRenderer"; }

    /// Shows a skeleton from the start: a new pose, no skins beyond the default one and no animations.
    void SetData(std::shared_ptr<const SkeletonData> data);
    [[nodiscard]] bool HasData() const { return _player != nullptr; }
    /// Null until SetData.
    [[nodiscard]] Skeleton* GetSkeleton() { return _player ? &_player->GetSkeleton() : nullptr; }
    [[nodiscard]] AnimationState* GetAnimationState() {
        return _player ? &_player->GetAnimationState() : nullptr;
    }

    /// The skeleton's colour, kept across SetData (the game fades a character through its alpha).
    void SetColor(const Color& color);
    [[nodiscard]] const Color& GetColor() const { return _color; }
    void SetSorting(std::int16_t layer, std::int16_t order) {
        _layer = layer;
        _order = order;
    }
    [[nodiscard]] std::int16_t SortingLayer() const { return _layer; }
    [[nodiscard]] std::int16_t SortingOrder() const { return _order; }
    /// Sorts as if the node stood this far above or below its real position.
    void SetDepthOffset(float offset) { _depthOffset = offset; }
    /// Mirrors the drawing about the node, on top of the skeleton's own X scale.
    void SetFlipX(bool flip) { _flipX = flip; }
    [[nodiscard]] bool FlipX() const { return _flipX; }
    void SetRenderLayer(std::uint8_t layer) { _renderLayer = layer; }

    /// Where a bone's origin is in the world, as of the last pose.
    [[nodiscard]] Vec2 BoneWorldPosition(int bone) const;

    [[nodiscard]] std::uint8_t RenderLayer() const override { return _renderLayer; }
    [[nodiscard]] Rect WorldBounds() const override;
    void Render(RenderContext& context) override;
    void OnUpdate() override;

private:
    [[nodiscard]] Vec2 ToNode(Vec2 point) const { return {_flipX ? -point.x : point.x, point.y}; }

    std::shared_ptr<SkeletonPlayer> _player;
    Color _color = Color::White();
    std::int16_t _layer = 0;
    std::int16_t _order = 0;
    float _depthOffset = 0;
    bool _flipX = false;
    std::uint8_t _renderLayer = 0;
    std::vector<Vertex> _vertices;
};

}  // namespace engine
