#pragma once

#include "engine/render/draw_types.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// A run of consecutive quads of one texture in a posed skeleton's mesh.
struct SkeletonMeshRun {
    TextureId texture = 0;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
};

/// One shown character: a skeleton, the animation state that moves it and the quads of its last pose, in the
/// skeleton's own space (world units, y up). The world and canvas components both draw through it.
class SkeletonPlayer {
public:
    explicit SkeletonPlayer(std::shared_ptr<const SkeletonData> data);

    [[nodiscard]] Skeleton& GetSkeleton() { return _skeleton; }
    [[nodiscard]] const Skeleton& GetSkeleton() const { return _skeleton; }
    [[nodiscard]] AnimationState& GetAnimationState() { return _state; }

    /// Advances time and raises events; poses nothing. The player may be destroyed by a listener meanwhile.
    void Update(float seconds) { _state.Update(seconds); }
    /// Poses the skeleton and rebuilds the quads if time, tracks, skins or placement changed since the last
    /// pose. Returns whether it did.
    bool PoseIfStale();

    [[nodiscard]] std::span<const Vertex> Vertices() const { return {_vertices.data(), _vertexCount}; }
    [[nodiscard]] std::span<const SkeletonMeshRun> Runs() const { return _runs; }
    /// Everything drawn and every bone of the last pose, in the skeleton's space.
    [[nodiscard]] const Rect& Bounds() const { return _bounds; }

private:
    void BuildMesh();

    Skeleton _skeleton;
    AnimationState _state;
    std::uint64_t _posedState = ~std::uint64_t{0};
    std::uint64_t _posedSkeleton = ~std::uint64_t{0};
    std::vector<Vertex> _vertices;  ///< room for every slot; the first _vertexCount are this pose's
    std::size_t _vertexCount = 0;
    std::vector<SkeletonMeshRun> _runs;
    Rect _bounds;
};

}  // namespace engine
