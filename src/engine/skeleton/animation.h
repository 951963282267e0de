#pragma once

#include "engine/skeleton/timeline.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Skeleton;

/// Timelines that move one bone, as offsets from its setup pose.
struct BoneTimelines {
    int bone = -1;
    CurveTimeline<1> rotate;     ///< degrees added to the setup rotation
    CurveTimeline<2> translate;  ///< added to the setup position
    CurveTimeline<2> scale;      ///< multiplies the setup scale
};

/// From its time on, a slot shows this attachment name (-1: nothing).
struct AttachmentKey {
    float time = 0;
    int attachment = -1;
};

/// Timelines that change one slot's picture and colour.
struct SlotTimelines {
    int slot = -1;
    std::vector<AttachmentKey> attachment;
    CurveTimeline<4> color;  ///< channels 0..255, straight alpha
};

/// From its time on, slots draw in `order` (back first), or in the setup order when it is empty.
struct DrawOrderKey {
    float time = 0;
    std::vector<int> order;
};

/// A named event fired when playback passes its time, with its payload.
struct EventKey {
    float time = 0;
    int event = -1;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

/// One named animation of a skeleton: what its timelines do at a time in [0, duration].
class Animation {
public:
    std::string name;
    float duration = 0;
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
    std::vector<DrawOrderKey> drawOrder;
    std::vector<EventKey> events;  ///< by time

    /// Poses what this animation keys at `time` (already wrapped or clamped into [0, duration]), replacing
    /// those values of the skeleton's current pose; everything it does not key is left as it was.
    void Apply(Skeleton& skeleton, float time) const;
};

}  // namespace engine
