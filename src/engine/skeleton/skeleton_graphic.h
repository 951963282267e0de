#pragma once

#include "engine/skeleton/skeleton_player.h"
#include "engine/ui/graphic.h"

#include <memory>

namespace engine {

/// An animated skeleton on a canvas (a character in a window or a portrait), its root at the node's origin.
/// One skeleton unit is 40 canvas pixels. It poses every frame it is active, since canvases do not cull.
class SkeletonGraphic : public Graphic, public Updatable {
public:
    static constexpr float kPixelsPerUnit = 40;

    [[nodiscard]] const char* TypeName() const override { return "SkeletonGraphic"; }

    /// Shows a skeleton from the start: a new pose, no skins beyond the default one and no animations.
    void SetData(std::shared_ptr<const SkeletonData> data);
    [[nodiscard]] bool HasData() const { return _player != nullptr; }
    [[nodiscard]] Skeleton* GetSkeleton() { return _player ? &_player->GetSkeleton() : nullptr; }
    [[nodiscard]] AnimationState* GetAnimationState() {
        return _player ? &_player->GetAnimationState() : nullptr;
    }

    void OnUpdate() override;

protected:
    void BuildMeshes(std::vector<GraphicMesh>& meshes) override;

private:
    void SyncColor();

    std::shared_ptr<SkeletonPlayer> _player;
};

}  // namespace engine
