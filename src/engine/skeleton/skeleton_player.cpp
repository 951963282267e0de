/*
 * Turns a skeleton's pose into textured quads, grouped into runs of one texture, and a box around
 * them. PoseIfStale compares two change counters with those of the last pose; when either differs,
 * it applies the animation state and has BuildMesh rewrite vertices, runs and bounds together.
 * Spans taken before a rebuild must not be used after it, since the vectors may reallocate.
 */
#include "engine/skeleton/skeleton_player.h"

#include <glm/common.hpp>

namespace engine {
namespace {

// Bones without pictures still give an effect's skeleton some size, so that it can come into view.
constexpr float kBoneMargin = 0.25f;

}  // namespace

// The skeleton copies the pointer before the state takes it over, because _skeleton is declared
// first.
SkeletonPlayer::SkeletonPlayer(std::shared_ptr<const SkeletonData> data)
    : _skeleton(data), _state(std::move(data)) {}

bool SkeletonPlayer::PoseIfStale() {
    if (_posedState == _state.Version() && _posedSkeleton == _skeleton.Revision()) return false;
    _state.Apply(_skeleton);
    BuildMesh();
    // Read after Apply, so that a revision made by posing itself does not make the next call pose
    // again.
    _posedState = _state.Version();
    _posedSkeleton = _skeleton.Revision();
    return true;
}

void SkeletonPlayer::BuildMesh() {
    const SkeletonData& data = _skeleton.Data();
    // Filled in place: building each vertex on the stack and copying it in stalls on its partial writes.
    _vertices.resize(4 * data.slots.size());
    _vertexCount = 0;
    _runs.clear();
    const SkeletonPose& pose = _skeleton.Pose();
    // Inside out, so that the first point replaces both ends: a lone bone at (2, 1) gives a box
    // from (1.75, 0.75) to (2.25, 1.25).
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (std::size_t bone = 0; bone < data.bones.size(); ++bone) {
        const Vec2 p = _skeleton.BoneWorld(static_cast<int>(bone)).Translation();
        lo = glm::min(lo, p - kBoneMargin);
        hi = glm::max(hi, p + kBoneMargin);
    }
    // Most slots share the skeleton's colour: pack each distinct colour once.
    Color lastColor = Color::Clear();
    std::uint32_t lastPacked = lastColor.PackPremultiplied();
    for (const int slot : _skeleton.DrawOrder()) {
        const SlotPose& slotPose = pose.slots[static_cast<std::size_t>(slot)];
        const RegionAttachment* region = _skeleton.FindAttachment(slot, slotPose.attachment);
        // A skipped slot writes no vertices, so _vertexCount can end below the vector's size.
        if (!region || !region->drawable) continue;
        const Color color = _skeleton.GetColor() * slotPose.color;
        if (color.a <= 0) continue;
        if (color != lastColor) {
            lastColor = color;
            lastPacked = color.PackPremultiplied();
        }
        const std::uint32_t packed = lastPacked;
        const Affine& bone = _skeleton.BoneWorld(data.slots[static_cast<std::size_t>(slot)].bone);
        const Rect& uv = region->frame.uv;
        const Vec2 uvs[4] = {{uv.x, uv.y},
                             {uv.x + uv.width, uv.y},
                             {uv.x + uv.width, uv.y + uv.height},
                             {uv.x, uv.y + uv.height}};
        // Only the last run can grow, which keeps the draw order: quads with textures A, A, B, A
        // give runs starting at vertices 0, 8 and 12.
        if (_runs.empty() || _runs.back().texture != region->frame.texture) {
            _runs.push_back({region->frame.texture, static_cast<std::uint32_t>(_vertexCount), 0});
        }
        for (std::size_t i = 0; i < 4; ++i) {
            const Vec2 p = bone.Apply(region->corners[i]);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
            Vertex& vertex = _vertices[_vertexCount++];
            vertex.position = p;
            vertex.uv = uvs[i];
            vertex.color = packed;
        }
        _runs.back().vertexCount += 4;
    }
    _bounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
