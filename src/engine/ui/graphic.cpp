#include "engine/ui/graphic.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool Graphic::HitTest(Vec2 localPoint) const {
    if (auto* rect = GetNode().GetComponent<RectTransform>()) return rect->LocalRect().Contains(localPoint);
    return false;
}

const std::vector<GraphicMesh>& Graphic::Meshes() {
    if (_meshDirty) {
        for (auto& mesh : _meshes) mesh.Clear();
        BuildMeshes(_meshes);
        _meshDirty = false;
    }
    return _meshes;
}

void Graphic::SetMeshDirty() {
    _meshDirty = true;
    if (auto* canvas = GetNode().GetComponentInParent<Canvas>()) canvas->MarkLayoutDirty();
}

}  // namespace engine
