#pragma once

#include "engine/render/renderer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace engine {

/// The CPU half of drawing: collects a frame's commands per camera into one vertex arena, culls them by the
/// camera's mask, sorts them and cuts them into batches that the GL side issues as one call each. Kept apart
/// from GL so that it can be measured and tested without a context.
class DrawList {
public:
    static constexpr int kMaxTexturesPerBatch = 8;

    /// How many textures one call may bind, 1 to kMaxTexturesPerBatch. With one, every call samples a single
    /// texture, which a software rasteriser shades far quicker than a choice among several.
    void SetTexturesPerBatch(int count) { _texturesPerBatch = std::clamp(count, 1, kMaxTexturesPerBatch); }
    [[nodiscard]] int TexturesPerBatch() const { return _texturesPerBatch; }

    /// A vertex as uploaded: the submitted one plus the slot of its texture among the batch's bound textures.
    struct GpuVertex {
        Vec2 position;
        Vec2 uv;
        std::uint32_t color;
        std::uint32_t outlineColor;
        float outlineWidth;
        std::uint32_t textureSlot;
    };

    /// Why a draw call ended where it did, for tracing what keeps a frame from fewer calls.
    enum class BatchEnd : std::uint8_t {
        PassEnd,       ///< the camera had nothing more to draw
        Material,      ///< the next draw shades differently
        Stencil,       ///< the next draw masks differently
        TextureSlots,  ///< the next draw needs a texture beyond the bound slots
    };

    /// A box in normalised device units.
    struct Bounds {
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        [[nodiscard]] bool Overlaps(const Bounds& other) const;
        void Add(const Bounds& other);
    };

    /// One draw call: commands of one material and stencil whose textures fit the bound slots, consecutive
    /// but for those it was let to pass because they cover other pixels.
    struct Batch {
        Material material = Material::Sprite;
        std::int16_t stencilRef = 0;
        StencilWrite stencilWrite = StencilWrite::Replace;
        int textureCount = 0;
        std::array<TextureId, kMaxTexturesPerBatch> textures{};
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// Its vertices, which lie together, so that the GL side need not look through the indices for them.
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t commandCount = 0;
        /// Its draws' shares of its indices (`DrawRanges`), `commandCount` of them from this one.
        std::uint32_t firstRange = 0;
        BatchEnd end = BatchEnd::PassEnd;
        /// The box around its draws (everywhere under a camera with perspective).
        Bounds bounds;
    };

    /// Where one draw lands: what it draws (texture, shading, mask, order and triangles, as one number), the
    /// box it may touch, and, for a draw of several quads, the boxes of its quads (`firstPiece`, `pieceCount`
    /// into `Pieces`), so that a moving particle marks its own few pixels rather than the whole system's.
    struct Footprint {
        std::uint64_t content = 0;
        Bounds bounds;
        TextureId texture = 0;
        std::uint32_t pass = 0;
        std::uint32_t firstPiece = 0;
        std::uint32_t pieceCount = 0;
    };

    /// One draw's share of its call's indices, and its `Footprints` entry.
    struct DrawRange {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        std::uint32_t footprint = 0;
    };

    /// One camera's share of the frame, in the order cameras draw.
    struct Pass {
        CameraView camera;
        std::uint32_t firstBatch = 0;
        std::uint32_t batchCount = 0;
        bool usesStencil = false;
    };

    void BeginCamera(const CameraView& camera);
    /// Copies the command's data. Returns false when it was dropped: culled, outside a camera, malformed, or
    /// clear in every colour, which draws nothing.
    bool Submit(const DrawCommand& command);
    void EndCamera();

    /// Sorts and batches everything submitted since the last Clear; the results below stay valid until Clear.
    void Build();
    void Clear();

    /// Called at the end of every Build with the finished list, to trace a frame's draw calls; empty: none.
    using Observer = std::function<void(const DrawList&)>;
    void SetObserver(Observer observer) { _observer = std::move(observer); }

    [[nodiscard]] std::span<const Pass> Passes() const { return _passes; }
    [[nodiscard]] std::span<const Batch> Batches() const { return _batches; }
    [[nodiscard]] std::span<const GpuVertex> Vertices() const { return _gpuVertices; }
    [[nodiscard]] std::span<const std::uint32_t> Indices() const { return _gpuIndices; }
    /// Every draw of the built frame, in the passes' order.
    [[nodiscard]] std::span<const Footprint> Footprints() const { return _footprints; }
    [[nodiscard]] std::span<const Bounds> Pieces() const { return _pieces; }
    [[nodiscard]] std::span<const DrawRange> DrawRanges() const { return _ranges; }

private:
    struct Item {
        std::uint64_t key;
        std::uint32_t sequence;
        std::uint32_t firstVertex;
        std::uint32_t vertexCount;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;  // 0: quads
        TextureId texture;
        Material material;
        std::int16_t stencilRef;
        StencilWrite stencilWrite;
    };
    static constexpr std::uint32_t kNone = ~0u;
    /// The box around a call's draws, and its latest draw.
    struct CallBounds {
        Bounds all;
        std::uint32_t lastDraw;
    };
    /// A draw's box, and the call's draw before it.
    struct DrawBounds {
        Bounds bounds;
        std::uint32_t previous;
    };
    struct Placement {
        std::uint32_t batch;  // within the pass
        std::uint32_t slot;
    };
    struct CameraRange {
        CameraView camera;
        std::uint32_t firstItem;
        std::uint32_t itemCount;
        std::uint32_t sequence;
    };

    /// A draw's extent (or that of `count` of its vertices from `first`) in normalised device units, widened
    /// by a margin.
    [[nodiscard]] Bounds ScreenBounds(const Item& item, const glm::mat4& viewProjection) const;
    [[nodiscard]] Bounds ScreenBounds(std::uint32_t first, std::uint32_t count,
                                      const glm::mat4& viewProjection) const;
    void AddFootprint(const Item& item, const Bounds& bounds, const glm::mat4& viewProjection, bool affine);
    /// Whether a draw of the pass's call `batch` (of `draws` draws) may cover the same pixels as `bounds`.
    [[nodiscard]] bool CoversAny(std::size_t batch, std::uint32_t draws, const Bounds& bounds) const;
    void BuildPass(const CameraView& camera, std::vector<Item>::iterator first,
                   std::vector<Item>::iterator last);

    std::vector<Vertex> _vertices;
    std::vector<std::uint16_t> _indices;
    std::vector<Item> _items;
    std::vector<CameraRange> _cameras;
    bool _inCamera = false;
    int _texturesPerBatch = kMaxTexturesPerBatch;
    Observer _observer;

    // Scratch of BuildPass, kept to reuse its memory.
    std::vector<Placement> _placements;    // by the pass's sorted draws
    std::vector<CallBounds> _batchBounds;  // by the pass's calls
    std::vector<DrawBounds> _drawBounds;   // by the pass's sorted draws
    std::vector<std::uint32_t> _batchStarts;
    std::vector<std::uint32_t> _byBatch;

    std::vector<Pass> _passes;
    std::vector<Batch> _batches;
    std::vector<GpuVertex> _gpuVertices;
    std::vector<std::uint32_t> _gpuIndices;
    std::vector<Footprint> _footprints;
    std::vector<DrawRange> _ranges;
    std::vector<Bounds> _pieces;
};

}  // namespace engine
