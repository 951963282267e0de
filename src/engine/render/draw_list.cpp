#include "engine/render/draw_list.h"

#include "engine/core/log.h"

#include <algorithm>
#include <bit>
#include <cmath>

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

}  // namespace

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

        Pass pass{range.camera, static_cast<std::uint32_t>(_batches.size()), 0, false};
        Batch* batch = nullptr;
        for (auto it = first; it != last; ++it) {
            const Item& item = *it;
            int slot = -1;
            if (batch && batch->material == item.material && batch->stencilRef == item.stencilRef &&
                batch->stencilWrite == item.stencilWrite) {
                auto end = batch->textures.begin() + batch->textureCount;
                auto found = std::find(batch->textures.begin(), end, item.texture);
                if (found != end) {
                    slot = static_cast<int>(found - batch->textures.begin());
                } else if (batch->textureCount < kMaxTexturesPerBatch) {
                    slot = batch->textureCount++;
                    batch->textures[slot] = item.texture;
                }
            }
            if (slot < 0) {
                batch = &_batches.emplace_back();
                batch->material = item.material;
                batch->stencilRef = item.stencilRef;
                batch->stencilWrite = item.stencilWrite;
                batch->textureCount = 1;
                batch->textures[0] = item.texture;
                batch->firstIndex = static_cast<std::uint32_t>(_gpuIndices.size());
                slot = 0;
            }
            pass.usesStencil |= item.stencilRef != 0 || item.material == Material::Mask;

            auto base = static_cast<std::uint32_t>(_gpuVertices.size());
            for (std::uint32_t v = 0; v < item.vertexCount; ++v) {
                const Vertex& in = _vertices[item.firstVertex + v];
                _gpuVertices.push_back({in.position, in.uv, in.color, in.outlineColor, in.outlineWidth,
                                        static_cast<std::uint32_t>(slot)});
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
            batch->indexCount = static_cast<std::uint32_t>(_gpuIndices.size()) - batch->firstIndex;
        }
        pass.batchCount = static_cast<std::uint32_t>(_batches.size()) - pass.firstBatch;
        _passes.push_back(pass);
        batch = nullptr;
    }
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
}

}  // namespace engine
