#pragma once

#include "engine/reactive/subject.h"
#include "engine/skeleton/animation.h"
#include "engine/skeleton/skeleton_data.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A named event as playback passed it, with its payload (the key's values, else the declared defaults).
struct SkeletonEvent {
    const EventData* data = nullptr;
    float time = 0;  ///< in the animation
    int intValue = 0;
    float floatValue = 0;
    std::string_view stringValue;

    [[nodiscard]] std::string_view Name() const {
        return data ? std::string_view(data->name) : std::string_view();
    }
};

/// One animation played on a track: set, or queued behind another. It tells its own listeners when it starts,
/// is interrupted (another entry replaced it), ends (it no longer affects the pose), completes a loop, and
/// passes a named event; the AnimationState tells its listeners the same for every entry.
class TrackEntry {
public:
    /// Null for the empty animation, which poses nothing (lower tracks, or the setup pose, show through).
    [[nodiscard]] const Animation* GetAnimation() const { return _animation; }
    [[nodiscard]] std::string_view AnimationName() const {
        return _animation ? std::string_view(_animation->name) : std::string_view();
    }
    [[nodiscard]] int TrackIndex() const { return _track; }
    [[nodiscard]] bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    /// Seconds played, after this entry's time scale; it keeps growing past the end of a loop.
    [[nodiscard]] double TrackTime() const { return _trackTime; }
    /// The time within the animation: wrapped for a looping entry, held at the end otherwise.
    [[nodiscard]] float AnimationTime() const;
    /// The animation's duration (0 for the empty animation).
    [[nodiscard]] float Duration() const { return _animation ? _animation->duration : 0; }

    [[nodiscard]] float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale > 0 ? scale : 0; }
    /// Seconds over which this entry fades in from the one it replaced.
    [[nodiscard]] float MixDuration() const { return _mixDuration; }
    void SetMixDuration(float seconds) { _mixDuration = seconds > 0 ? seconds : 0; }
    [[nodiscard]] float MixTime() const { return _mixTime; }
    /// For a queued entry: its predecessor's track time at which it starts.
    [[nodiscard]] double Delay() const { return _delay; }

    [[nodiscard]] bool HasStarted() const { return _started; }
    [[nodiscard]] bool HasEnded() const { return _ended; }

    Subject<TrackEntry&> Started;
    Subject<TrackEntry&> Interrupted;
    Subject<TrackEntry&> Ended;
    Subject<TrackEntry&> Completed;
    Subject<TrackEntry&, SkeletonEvent> EventRaised;

private:
    friend class AnimationState;
    const Animation* _animation = nullptr;
    int _track = 0;
    bool _loop = false;
    bool _started = false;
    bool _ended = false;
    bool _firstUpdate = true;
    double _trackTime = 0;
    double _delay = 0;
    float _timeScale = 1;
    float _mixDuration = 0;
    float _mixTime = 0;
    std::shared_ptr<TrackEntry> _mixingFrom;
};

}  // namespace engine
