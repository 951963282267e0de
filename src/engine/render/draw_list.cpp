#include "engine/render/draw_list.h"

#include "engine/core/log.h"
#include "engine/render/frame_hash.h"

#include <glm/common.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

// Maps a float onto an unsigned integer with the same order, so the whole sort key is one integer compare.
std::uint32_t OrderedBits(float value) {
    if (std::isnan(value)) value = 0;
    if (value == 0) value = 0;  // folds -0 onto +0
    auto bits = std::bit_cast<std::uint32_t>(value);
    return (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
}

std::uint64_t PackKey(const SortKey& key) {
    auto layer = static_cast<std::uint64_t>(static_cast<std::uint16_t>(key.layer) ^ 0x8000u);
    auto order = static_cast<std::uint64_t>(static_cast<std::uint16_t>(key.order) ^ 0x8000u);
    // Higher depth draws first, so the key ascends with the negated depth.
    return layer << 48 | order << 32 | OrderedBits(-key.depth);
}

// An index past the command's vertices would make the GPU read another command's vertices, or beyond the
// buffer.
bool IsWellFormed(const DrawCommand& command) {
    if (command.indices.empty()) return command.vertices.size() % 4 == 0;
    return command.indices.size() % 3 == 0 &&
           std::all_of(command.indices.begin(), command.indices.end(),
                       [&](std::uint16_t i) { return i < command.vertices.size(); });
}

// How far, in normalised device units, two draws must stay apart to count as not overlapping: about half a
// pixel on the largest screens, well beyond where the rasteriser rounds a corner.
constexpr float kSeparation = 1e-3f;

// How many calls back a draw may look for one it can join.
constexpr std::size_t kLookback = 16;

// A call with more draws than this is passed only when the box around all of them is clear; a smaller one
// is also passed when each of its draws is.
constexpr std::uint32_t kDrawsCheckedOneByOne = 32;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr DrawList::Bounds kEverywhere{-kInfinity, -kInfinity, kInfinity, kInfinity};

// Only a flat projection keeps boxes boxes; a camera with perspective draws strictly in order.
bool IsAffine(const glm::mat4& m) { return m[0][3] == 0 && m[1][3] == 0 && m[3][3] == 1; }

}  // namespace

bool DrawList::Bounds::Overlaps(const Bounds& o) const {
    return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
}

void DrawList::Bounds::Add(const Bounds& o) {
    minX = std::min(minX, o.minX);
    minY = std::min(minY, o.minY);
    maxX = std::max(maxX, o.maxX);
    maxY = std::max(maxY, o.maxY);
}

DrawList::Bounds DrawList::ScreenBounds(const Item& item, const glm::mat4& m) const {
    return ScreenBounds(item.firstVertex, item.vertexCount, m);
}

DrawList::Bounds DrawList::ScreenBounds(std::uint32_t first, std::uint32_t count, const glm::mat4& m) const {
    // A position that is not a number (or infinite) gives no box to trust: the draw counts as everywhere.
    Vec2 low{kInfinity}, high{-kInfinity};
    for (std::uint32_t v = 0; v < count; ++v) {
        const Vec2 p = _vertices[first + v].position;
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return kEverywhere;
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // The box's image under the camera's (flat) transform, by interval arithmetic per axis.
    auto axis = [&](int row) {
        const float a = m[0][row], b = m[1][row];
        const float lowest = m[3][row] + std::min(a * low.x, a * high.x) + std::min(b * low.y, b * high.y);
        const float highest = m[3][row] + std::max(a * low.x, a * high.x) + std::max(b * low.y, b * high.y);
        return std::pair{lowest - kSeparation, highest + kSeparation};
    };
    const auto [minX, maxX] = axis(0);
    const auto [minY, maxY] = axis(1);
    if (!(minX <= maxX && minY <= maxY)) return kEverywhere;  // a camera matrix that is not a number
    return {minX, minY, maxX, maxY};
}

void DrawList::AddFootprint(const Item& item, const Bounds& bounds, const glm::mat4& m, bool affine) {
    FrameHash hash;
    hash.Value(item.key);
    hash.Value(item.texture);
    hash.Value(static_cast<std::uint32_t>(item.material) |
               static_cast<std::uint32_t>(item.stencilWrite) << 8 |
               static_cast<std::uint32_t>(static_cast<std::uint16_t>(item.stencilRef)) << 16);
    hash.Bytes(_vertices.data() + item.firstVertex, sizeof(Vertex) * item.vertexCount);
    hash.Bytes(_indices.data() + item.firstIndex, sizeof(std::uint16_t) * item.indexCount);
    Footprint footprint{hash.Result(),
                        affine ? bounds : kEverywhere,
                        item.texture,
                        static_cast<std::uint32_t>(_passes.size()),
                        static_cast<std::uint32_t>(_pieces.size()),
                        0};
    if (affine && item.indexCount == 0 && item.vertexCount > 4) {
        for (std::uint32_t q = 0; q < item.vertexCount; q += 4)
            _pieces.push_back(ScreenBounds(item.firstVertex + q, 4, m));
        footprint.pieceCount = item.vertexCount / 4;
    }
    _footprints.push_back(footprint);
}

bool DrawList::CoversAny(std::size_t batch, std::uint32_t draws, const Bounds& bounds) const {
    const CallBounds& call = _batchBounds[batch];
    if (!bounds.Overlaps(call.all)) return false;
    if (draws > kDrawsCheckedOneByOne) return true;
    for (std::uint32_t d = call.lastDraw; d != kNone; d = _drawBounds[d].previous)
        if (bounds.Overlaps(_drawBounds[d].bounds)) return true;
    return false;
}

void DrawList::BeginCamera(const CameraView& camera) {
    if (_inCamera) EndCamera();
    _cameras.push_back(
        {camera, static_cast<std::uint32_t>(_items.size()), 0, static_cast<std::uint32_t>(_cameras.size())});
    _inCamera = true;
}

void DrawList::EndCamera() {
    if (!_inCamera) return;
    CameraRange& range = _cameras.back();
    range.itemCount = static_cast<std::uint32_t>(_items.size()) - range.firstItem;
    _inCamera = false;
}

bool DrawList::Submit(const DrawCommand& command) {
    if (!_inCamera) {
        log::Warning("Draw submitted outside a camera; dropped");
        return false;
    }
    if (command.renderLayer >= 32 || !(_cameras.back().camera.cullingMask >> command.renderLayer & 1u))
        return false;
    if (command.vertices.empty()) return false;
    // Every colour fully clear: blended, masked or outlined, it leaves every pixel as it was.
    if (std::all_of(command.vertices.begin(), command.vertices.end(),
                    [](const Vertex& v) { return v.color == 0 && v.outlineColor == 0; }))
        return false;
    if (!IsWellFormed(command)) {
        log::Warning("Malformed draw ({} vertices, {} indices); dropped", command.vertices.size(),
                     command.indices.size());
        return false;
    }
    Item item{PackKey(command.key),
              static_cast<std::uint32_t>(_items.size()),
              static_cast<std::uint32_t>(_vertices.size()),
              static_cast<std::uint32_t>(command.vertices.size()),
              static_cast<std::uint32_t>(_indices.size()),
              static_cast<std::uint32_t>(command.indices.size()),
              command.texture,
              command.material,
              command.stencilRef,
              command.stencilWrite};
    _vertices.insert(_vertices.end(), command.vertices.begin(), command.vertices.end());
    _indices.insert(_indices.end(), command.indices.begin(), command.indices.end());
    _items.push_back(item);
    return true;
}

void DrawList::Build() {
    EndCamera();
    _passes.clear();
    _batches.clear();
    _gpuVertices.clear();
    _gpuIndices.clear();
    _footprints.clear();
    _pieces.clear();
    _ranges.clear();
    _gpuVertices.reserve(_vertices.size());

    std::sort(_cameras.begin(), _cameras.end(), [](const CameraRange& a, const CameraRange& b) {
        return a.camera.depth != b.camera.depth ? a.camera.depth < b.camera.depth : a.sequence < b.sequence;
    });

    for (const CameraRange& range : _cameras) {
        auto first = _items.begin() + range.firstItem;
        auto last = first + range.itemCount;
        // Sequence numbers are unique, so ties keep submission order.
        std::sort(first, last, [](const Item& a, const Item& b) {
            return a.key != b.key ? a.key < b.key : a.sequence < b.sequence;
        });

        BuildPass(range.camera, first, last);
    }
    if (_observer) _observer(*this);
}

// A draw joins the latest call it fits (same material and stencil, its texture bound or a slot free), which
// may lie a few calls back when every call in between is elsewhere on screen: blending only combines draws
// that cover the same pixels, and those keep their order, so the picture is the one drawn strictly in order.
// Calls are tracked by the box around all their draws, which refuses some moves that would be safe but never
// allows one that is not.
void DrawList::BuildPass(const CameraView& camera, std::vector<Item>::iterator first,
                         std::vector<Item>::iterator last) {
    Pass pass{camera, static_cast<std::uint32_t>(_batches.size()), 0, false};
    const auto firstFootprint = static_cast<std::uint32_t>(_footprints.size());
    const bool reorders = IsAffine(camera.viewProjection);
    _placements.clear();
    _batchBounds.clear();
    _drawBounds.clear();
    auto slotIn = [this](const Batch& batch, const Item& item) {
        auto end = batch.textures.begin() + batch.textureCount;
        auto found = std::find(batch.textures.begin(), end, item.texture);
        if (found != end) return static_cast<int>(found - batch.textures.begin());
        return batch.textureCount < _texturesPerBatch ? batch.textureCount : -1;
    };
    auto fits = [](const Batch& batch, const Item& item) {
        return batch.material == item.material && batch.stencilRef == item.stencilRef &&
               batch.stencilWrite == item.stencilWrite;
    };
    auto whyNot = [&](const Batch& batch, const Item& item) {
        if (batch.material != item.material) return BatchEnd::Material;
        return fits(batch, item) ? BatchEnd::TextureSlots : BatchEnd::Stencil;
    };
    for (auto it = first; it != last; ++it) {
        const Item& item = *it;
        const Bounds bounds = reorders ? ScreenBounds(item, camera.viewProjection) : Bounds{};
        AddFootprint(item, bounds, camera.viewProjection, reorders);
        const std::size_t count = _batches.size() - pass.firstBatch;
        std::size_t chosen = count;
        int slot = -1;
        for (std::size_t back = 0; back < std::min(count, reorders ? kLookback : 1); ++back) {
            const std::size_t index = count - 1 - back;
            const Batch& batch = _batches[pass.firstBatch + index];
            if (fits(batch, item)) slot = slotIn(batch, item);
            if (fits(batch, item) && slot >= 0) {
                chosen = index;
                break;
            }
            if (back == 0) _batches[pass.firstBatch + index].end = whyNot(batch, item);
            if (!reorders || CoversAny(index, batch.commandCount, bounds)) break;
        }
        if (chosen == count) {
            Batch& batch = _batches.emplace_back();
            batch.material = item.material;
            batch.stencilRef = item.stencilRef;
            batch.stencilWrite = item.stencilWrite;
            _batchBounds.push_back({bounds, kNone});
            slot = 0;
        } else {
            _batchBounds[chosen].all.Add(bounds);
        }
        _drawBounds.push_back({bounds, _batchBounds[chosen].lastDraw});
        _batchBounds[chosen].lastDraw = static_cast<std::uint32_t>(_drawBounds.size() - 1);
        Batch& batch = _batches[pass.firstBatch + chosen];
        if (slot == batch.textureCount) batch.textures[batch.textureCount++] = item.texture;
        ++batch.commandCount;
        pass.usesStencil |= item.stencilRef != 0 || item.material == Material::Mask;
        _placements.push_back({static_cast<std::uint32_t>(chosen), static_cast<std::uint32_t>(slot)});
    }

    // The draws of each call, in the sorted order among themselves (a stable counting sort by call).
    const std::size_t batchCount = _batches.size() - pass.firstBatch;
    _batchStarts.assign(batchCount + 1, 0);
    for (const Placement& placement : _placements) ++_batchStarts[placement.batch + 1];
    for (std::size_t b = 0; b < batchCount; ++b) _batchStarts[b + 1] += _batchStarts[b];
    _byBatch.resize(_placements.size());
    for (std::uint32_t i = 0; i < _placements.size(); ++i) _byBatch[_batchStarts[_placements[i].batch]++] = i;

    std::size_t next = 0;
    for (std::size_t b = 0; b < batchCount; ++b) {
        Batch& batch = _batches[pass.firstBatch + b];
        batch.firstIndex = static_cast<std::uint32_t>(_gpuIndices.size());
        batch.firstVertex = static_cast<std::uint32_t>(_gpuVertices.size());
        batch.firstRange = static_cast<std::uint32_t>(_ranges.size());
        for (; next < _byBatch.size() && _placements[_byBatch[next]].batch == b; ++next) {
            const Item& item = *(first + _byBatch[next]);
            const std::uint32_t slot = _placements[_byBatch[next]].slot;
            _ranges.push_back({static_cast<std::uint32_t>(_gpuIndices.size()),
                               item.indexCount == 0 ? item.vertexCount / 4 * 6 : item.indexCount,
                               firstFootprint + _byBatch[next]});
            auto base = static_cast<std::uint32_t>(_gpuVertices.size());
            for (std::uint32_t v = 0; v < item.vertexCount; ++v) {
                const Vertex& in = _vertices[item.firstVertex + v];
                _gpuVertices.push_back(
                    {in.position, in.uv, in.color, in.outlineColor, in.outlineWidth, slot});
            }
            if (item.indexCount == 0) {
                for (std::uint32_t q = base; q < base + item.vertexCount; q += 4) {
                    _gpuIndices.insert(_gpuIndices.end(), {q, q + 1, q + 2, q, q + 2, q + 3});
                }
            } else {
                for (std::uint32_t i = 0; i < item.indexCount; ++i) {
                    _gpuIndices.push_back(base + _indices[item.firstIndex + i]);
                }
            }
        }
        batch.indexCount = static_cast<std::uint32_t>(_gpuIndices.size()) - batch.firstIndex;
        batch.vertexCount = static_cast<std::uint32_t>(_gpuVertices.size()) - batch.firstVertex;
        batch.bounds = reorders ? _batchBounds[b].all : kEverywhere;
    }
    pass.batchCount = static_cast<std::uint32_t>(batchCount);
    _passes.push_back(pass);
}

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _items.clear();
    _cameras.clear();
    _inCamera = false;
    _passes.clear();
    _batches.clear();
    _gpuVertices.clear();
    _gpuIndices.clear();
    _footprints.clear();
    _pieces.clear();
    _ranges.clear();
}

}  // namespace engine
