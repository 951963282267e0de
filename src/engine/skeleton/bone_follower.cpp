#include "engine/skeleton/bone_follower.h"

#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace engine {

bool BoneFollower::Follow(SkeletonRenderer& skeleton, std::string_view bone) {
    _skeleton = &skeleton;
    _boneName = bone;
    _resolvedFor.reset();
    if (!Resolve()) return false;
    OnLateUpdate();
    return true;
}

bool BoneFollower::Resolve() {
    SkeletonRenderer* skeleton = _skeleton.Get();
    Skeleton* pose = skeleton ? skeleton->GetSkeleton() : nullptr;
    if (!pose) return false;
    // The skeleton's data may be replaced (a downloaded look): find the bone again in the new one.
    if (_resolvedFor.lock() != pose->SharedData()) {
        _resolvedFor = pose->SharedData();
        _bone = pose->FindBone(_boneName);
    }
    return _bone >= 0;
}

void BoneFollower::OnLateUpdate() {
    if (!Resolve()) return;
    GetNode().SetWorldPosition(_skeleton->BoneWorldPosition(_bone) + _offset);
}

}  // namespace engine
