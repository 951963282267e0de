/*
 * Writes the values keyed at one moment of an animation into a skeleton's current pose. Bone
 * values are computed from the setup pose and not from the current one, so applying the same time
 * twice gives the same result. Bone and slot numbers index the skeleton's data and pose directly,
 * so the animation must belong to that skeleton. Event keys are not handled here.
 */
#include "engine/skeleton/animation.h"

#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A blended 127.4 becomes 127, then about 0.498; 300 is clamped to 255 and gives 1.
float Channel(float value) { return std::clamp(std::nearbyint(value), 0.0f, 255.0f) / 255.0f; }

}  // namespace

void Animation::Apply(Skeleton& skeleton, float time) const {
    const SkeletonData& data = skeleton.Data();
    SkeletonPose& pose = skeleton.Pose();
    for (const BoneTimelines& timelines : bones) {
        const BoneData& setup = data.bones[static_cast<std::size_t>(timelines.bone)];
        BonePose& bone = pose.bones[static_cast<std::size_t>(timelines.bone)];
        // With a setup rotation of 30 and a sample of 15 the bone gets 45, whatever it had before.
        if (!timelines.rotate.Empty()) bone.rotation = setup.rotation + timelines.rotate.Sample(time)[0];
        if (!timelines.translate.Empty()) {
            const auto offset = timelines.translate.Sample(time);
            bone.x = setup.x + offset[0];
            bone.y = setup.y + offset[1];
        }
        if (!timelines.scale.Empty()) {
            const auto factor = timelines.scale.Sample(time);
            bone.scaleX = setup.scaleX * factor[0];
            bone.scaleY = setup.scaleY * factor[1];
        }
    }
    for (const SlotTimelines& timelines : slots) {
        SlotPose& slot = pose.slots[static_cast<std::size_t>(timelines.slot)];
        // A negative index means that no key applies yet, and the slot keeps its attachment.
        if (const int key = StepIndex(timelines.attachment, time); key >= 0) {
            slot.attachment = timelines.attachment[static_cast<std::size_t>(key)].attachment;
        }
        if (!timelines.color.Empty()) {
            // Channels are whole numbers 0..255 at every time, as the animator previews them.
            const auto c = timelines.color.Sample(time);
            slot.color = {Channel(c[0]), Channel(c[1]), Channel(c[2]), Channel(c[3])};
        }
    }
    if (const int key = StepIndex(drawOrder, time); key >= 0) {
        const auto& order = drawOrder[static_cast<std::size_t>(key)].order;
        // The pose borrows the key's vector, so the animation must outlive the pose's use of it.
        // Null selects the setup order.
        pose.drawOrder = order.empty() ? nullptr : &order;
    }
}

}  // namespace engine
