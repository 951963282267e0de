/*
 * Draws a posed skeleton at its node in the world. OnUpdate advances time and raises events, but
 * poses only while visible; Render poses again if needed, takes the player's vertices through the
 * optional flip and the node's matrix, and submits one command per texture run. Bone positions and
 * bounds go through the same flip and node transform, but read the last pose without refreshing
 * it.
 */
#include "engine/skeleton/skeleton_renderer.h"

#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

#include <glm/common.hpp>

namespace engine {

void SkeletonRenderer::SetData(std::shared_ptr<const SkeletonData> data) {
    _player = data ? std::make_shared<SkeletonPlayer>(std::move(data)) : nullptr;
    // A new player has a new skeleton, so the stored colour has to be handed over again.
    if (_player) _player->GetSkeleton().SetColor(_color);
}

void SkeletonRenderer::SetColor(const Color& color) {
    _color = color;
    if (_player) _player->GetSkeleton().SetColor(color);
}

void SkeletonRenderer::OnUpdate() {
    if (!_player) return;
    // A listener may replace or destroy the player while it raises events: keep it until it returns.
    const std::shared_ptr<SkeletonPlayer> player = _player;
    player->Update(static_cast<float>(GetRuntime().GetTime().Delta()));
    if (player == _player && Visible()) player->PoseIfStale();
}

Vec2 SkeletonRenderer::BoneWorldPosition(int bone) const {
    // Without a player, or with an index out of range, the node's own position stands in.
    if (!_player || bone < 0 ||
        static_cast<std::size_t>(bone) >= _player->GetSkeleton().Data().bones.size()) {
        return GetNode().WorldPosition();
    }
    return GetNode().TransformPoint(ToNode(_player->GetSkeleton().BoneWorld(bone).Translation()));
}

Rect SkeletonRenderer::WorldBounds() const {
    if (!_player) return {};
    const Rect& local = _player->Bounds();
    // All four corners are needed, since under a rotated node any of them can be the extreme one.
    const Vec2 corners[4] = {
        local.Min(), {local.x + local.width, local.y}, local.Max(), {local.x, local.y + local.height}};
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vec2& corner : corners) {
        const Vec2 p = GetNode().TransformPoint(ToNode(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void SkeletonRenderer::Render(RenderContext& context) {
    if (!_player || _color.a <= 0) return;
    // It may have come into view this frame, or changed after its update.
    _player->PoseIfStale();
    const auto& world = GetNode().WorldMatrix();
    const auto source = _player->Vertices();
    _vertices.resize(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        Vertex v = source[i];
        const glm::vec3 p = world * glm::vec3(ToNode(v.position), 1);
        v.position = {p.x, p.y};
        _vertices[i] = v;
    }
    DrawCommand command;
    // The runs share one key, so it does not order them among themselves; they are submitted in
    // draw order.
    command.key = SortKey{_layer, _order, GetNode().WorldPosition().y + _depthOffset};
    command.renderLayer = _renderLayer;
    for (const SkeletonMeshRun& run : _player->Runs()) {
        command.texture = run.texture;
        command.vertices = std::span<const Vertex>(_vertices).subspan(run.firstVertex, run.vertexCount);
        context.renderer.Submit(command);
    }
}

}  // namespace engine
