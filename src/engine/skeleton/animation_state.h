#pragma once

#include "engine/reactive/subject.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/track_entry.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Plays a skeleton's animations on numbered tracks: track 0 poses the whole body and higher tracks override
/// what their animations key. Each track has a current entry and a queue; a new entry fades in over its mix
/// duration. Time and events advance in Update, which costs nothing per bone; Apply poses a skeleton, so an
/// unseen character can skip it. Listeners may set animations, or destroy this state's owner, while they are
/// being told.
class AnimationState {
public:
    static constexpr int kMaxTracks = 16;
    /// How many older entries may still be fading out behind the current one.
    static constexpr int kMaxMixDepth = 4;
    /// Loops whose events one update raises; a longer jump in time skips the older ones.
    static constexpr int kMaxLoopsPerUpdate = 64;
    /// Notices raised in one go; listeners that keep answering a start with a new animation stop there.
    static constexpr std::size_t kMaxNoticesPerRaise = 4096;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    [[nodiscard]] const SkeletonData& Data() const { return *_data; }

    // ---- mixing
    void SetDefaultMix(float seconds) { _defaultMix = seconds > 0 ? seconds : 0; }
    [[nodiscard]] float DefaultMix() const { return _defaultMix; }
    void SetMix(std::string_view from, std::string_view to, float seconds);
    [[nodiscard]] float MixDuration(const Animation* from, const Animation* to) const;

    // ---- tracks
    /// Plays an animation now, discarding the track's queue; it mixes from what was playing. Returns null
    /// (and changes nothing) for a name the skeleton lacks or a track out of range.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    std::shared_ptr<TrackEntry> SetAnimation(int track, const Animation& animation, bool loop);
    /// Queues an animation after the last entry of the track. A positive delay starts it when the entry
    /// before it has played that many seconds; zero or less starts it when that entry completes (the end of
    /// its current loop, for a looping one), earlier by the mix duration and by -delay. On an empty track it
    /// plays at once.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
    std::shared_ptr<TrackEntry> AddAnimation(int track, const Animation& animation, bool loop, float delay);
    /// Fades the track out to nothing (to the lower tracks, or the setup pose for track 0) over `mix`.
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mix);
    std::shared_ptr<TrackEntry> AddEmptyAnimation(int track, float mix, float delay);
    [[nodiscard]] TrackEntry* Current(int track) const;

    /// Multiplies every track's time.
    [[nodiscard]] float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale > 0 ? scale : 0; }

    /// Advances every track by `seconds` and raises the events that time passed.
    void Update(float seconds);
    /// Poses the skeleton: the setup pose, then each track in order, then world transforms. The skeleton must
    /// show this state's data; another is left as it was.
    void Apply(Skeleton& skeleton);
    /// Changes whenever Update or a track change may have moved the pose.
    [[nodiscard]] std::uint64_t Version() const { return _version; }

    Subject<TrackEntry&> Started;
    Subject<TrackEntry&> Interrupted;
    Subject<TrackEntry&> Ended;
    Subject<TrackEntry&> Completed;
    Subject<TrackEntry&, SkeletonEvent> EventRaised;

private:
    enum class Notice : std::uint8_t { Start, Interrupt, End, Complete, Event };
    struct Pending {
        Notice notice;
        std::shared_ptr<TrackEntry> entry;
        const EventKey* key = nullptr;
    };
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };

    [[nodiscard]] Track* TrackAt(int index);
    std::shared_ptr<TrackEntry> NewEntry(int track, const Animation* animation, bool loop);
    std::shared_ptr<TrackEntry> Set(int track, const Animation* animation, bool loop, const float* mix);
    std::shared_ptr<TrackEntry> Add(int track, const Animation* animation, bool loop, float delay,
                                    const float* mix);
    void MakeCurrent(Track& track, const std::shared_ptr<TrackEntry>& entry);
    void EndEntry(const std::shared_ptr<TrackEntry>& entry);
    void DiscardQueue(Track& track);
    void AdvanceMixing(TrackEntry& entry, double seconds);
    void CollectPassed(const std::shared_ptr<TrackEntry>& entry, double from, double to);
    void ApplyEntry(TrackEntry& entry, Skeleton& skeleton, int depth);
    void Drain();

    std::shared_ptr<const SkeletonData> _data;
    std::vector<Track> _tracks;
    std::map<std::pair<std::string, std::string>, float> _mixes;
    float _defaultMix = 0;
    float _timeScale = 1;
    std::uint64_t _version = 0;
    std::vector<Pending> _pending;
    bool _draining = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::vector<SkeletonPose> _scratch;
};

}  // namespace engine
