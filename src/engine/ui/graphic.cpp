/*
 * Turns a graphic's cached local meshes into draw commands and decides when that cache is rebuilt.
 * Draw asks Meshes() for them, which calls BuildMeshes when the graphic is dirty or its rectangle
 * has changed, and Submit then transforms and fades a copy in the scratch buffer. The cached
 * vertices stay as built, so moving or fading a graphic needs no rebuild.
 */
#include "engine/ui/graphic.h"

#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Colour channels scale along with alpha because the input is premultiplied; adding 0.5 rounds, so
// 255 at alpha 0.5 gives 128. Alpha must not exceed 1, or a channel could spill into the next.
std::uint32_t Fade(std::uint32_t premultiplied, float alpha) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = static_cast<std::uint32_t>(((premultiplied >> shift) & 0xFF) * alpha + 0.5f);
        out |= channel << shift;
    }
    return out;
}

}  // namespace

void GraphicDrawContext::Submit(const GraphicMesh& mesh) {
    if (mesh.vertices.empty()) return;
    scratch.assign(mesh.vertices.begin(), mesh.vertices.end());
    const bool fade = alpha < 1 && mesh.material != Material::Mask;
    for (auto& v : scratch) {
        const glm::vec3 p = transform * glm::vec3(v.position, 1);
        v.position = {p.x, p.y};
        if (fade) {
            v.color = Fade(v.color, alpha);
            v.outlineColor = Fade(v.outlineColor, alpha);
        }
    }
    DrawCommand command;
    command.texture = mesh.texture;
    command.material = mesh.material;
    // Taken after the empty check, so an empty mesh uses up no order.
    command.key = NextKey();
    command.renderLayer = renderLayer;
    command.stencilRef = stencil;
    command.stencilWrite = mesh.stencilWrite;
    command.vertices = scratch;
    command.indices = mesh.indices;
    renderer.Submit(command);
}

bool Graphic::HitTest(Vec2 localPoint) const {
    if (auto* rect = GetNode().GetComponent<RectTransform>()) return rect->LocalRect().Contains(localPoint);
    return false;
}

const std::vector<GraphicMesh>& Graphic::Meshes() {
    const auto* rect = GetNode().GetComponent<RectTransform>();
    const Rect bounds = rect ? rect->LocalRect() : Rect{};
    if (_meshDirty || bounds != _builtFor) {
        // Clear keeps texture, material and stencil mode, and the vector keeps its length, so
        // BuildMeshes must set whatever it relies on.
        for (auto& mesh : _meshes) mesh.Clear();
        BuildMeshes(_meshes);
        _meshDirty = false;
        _builtFor = bounds;
    }
    return _meshes;
}

void Graphic::Draw(GraphicDrawContext& context) {
    for (const auto& mesh : Meshes()) context.Submit(mesh);
}

void Graphic::SetLayoutDirty() {
    if (auto* canvas = GetNode().GetComponentInParent<Canvas>()) canvas->MarkLayoutDirty();
}

}  // namespace engine
