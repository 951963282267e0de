#pragma once

#include "engine/core/ref.h"
#include "engine/render/draw_types.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SkeletonRenderer;
class SkeletonData;

/// Keeps its node at a named bone of a skeleton in the world (overhead bubbles ride the "head" bone). It
/// follows the bone's position only, not its rotation or mirroring, so what hangs on it stays upright and
/// readable.
class BoneFollower : public Component, public LateUpdatable {
public:
    [[nodiscard]] const char* TypeName() const override { return "BoneFollower"; }

    /// Follows `bone` of `skeleton`. Returns false, and stays where it is, when the skeleton has no such
    /// bone.
    bool Follow(SkeletonRenderer& skeleton, std::string_view bone);
    /// World units added to the bone's position.
    void SetOffset(Vec2 offset) { _offset = offset; }
    [[nodiscard]] Vec2 Offset() const { return _offset; }
    [[nodiscard]] const std::string& BoneName() const { return _boneName; }

    void OnLateUpdate() override;

private:
    bool Resolve();

    Ref<SkeletonRenderer> _skeleton;
    std::string _boneName;
    int _bone = -1;
    std::weak_ptr<const SkeletonData> _resolvedFor;
    Vec2 _offset{0, 0};
};

}  // namespace engine
