#include "engine/skeleton/skeleton_graphic.h"

#include "engine/scene/runtime.h"

namespace engine {

void SkeletonGraphic::SetData(std::shared_ptr<const SkeletonData> data) {
    _player = data ? std::make_shared<SkeletonPlayer>(std::move(data)) : nullptr;
    SetMeshDirty();
}

void SkeletonGraphic::OnUpdate() {
    if (!_player) return;
    // A listener may replace or destroy the player while it raises events: keep it until it returns.
    const std::shared_ptr<SkeletonPlayer> player = _player;
    player->Update(static_cast<float>(GetRuntime().GetTime().Delta()));
    if (player != _player) return;
    SyncColor();
    if (player->PoseIfStale()) SetMeshDirty();
}

void SkeletonGraphic::SyncColor() {
    // The graphic's colour is the skeleton's: slot colours multiply it.
    if (_player->GetSkeleton().GetColor() != GetColor()) _player->GetSkeleton().SetColor(GetColor());
}

void SkeletonGraphic::BuildMeshes(std::vector<GraphicMesh>& meshes) {
    if (!_player) {
        meshes.clear();
        return;
    }
    SyncColor();
    _player->PoseIfStale();
    const auto runs = _player->Runs();
    const auto vertices = _player->Vertices();
    meshes.resize(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        GraphicMesh& mesh = meshes[i];
        mesh.texture = runs[i].texture;
        mesh.material = Material::Sprite;
        for (std::uint32_t v = 0; v < runs[i].vertexCount; ++v) {
            Vertex vertex = vertices[runs[i].firstVertex + v];
            // Canvases grow y downward.
            vertex.position = {vertex.position.x * kPixelsPerUnit, -vertex.position.y * kPixelsPerUnit};
            mesh.vertices.push_back(vertex);
        }
    }
}

}  // namespace engine
