/*
 * Plays animations on numbered tracks, each with a current entry, a queue behind it and a chain of
 * older entries fading out. Update moves the clocks, switches to queued entries and collects what
 * was passed; Apply only turns the present state into a pose. Notices to listeners are not raised
 * where they arise: they gather in _pending and Drain raises them once the tracks are consistent,
 * so a listener may change animations or even destroy the state. Entries are shared, which keeps
 * one alive while a notice about it is waiting.
 */
#include "engine/skeleton/animation_state.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// A time passed during one update, in the order the player saw it: by time, then by loop, then keys before
// the completion at the same instant (a key at the very end of a non-looping animation fires before it).
struct Passed {
    // Track time, not wrapped: a key at 0.5 in loop 2 of a 1.5 second animation has time 3.5.
    double time;
    double loop;
    int order;  // 0: an event key, 1: the completion
    // Null for a completion.
    const EventKey* key;
};

// On entry `to` holds the newer pose and on return the mix. Alpha is the newer pose's share: 0
// gives `from`, 1 leaves `to` as it was. Both poses must have the same numbers of bones and slots.
void Blend(SkeletonPose& to, const SkeletonPose& from, float alpha) {
    auto lerp = [alpha](float a, float b) { return a + (b - a) * alpha; };
    for (std::size_t i = 0; i < to.bones.size(); ++i) {
        BonePose& b = to.bones[i];
        const BonePose& a = from.bones[i];
        b = {lerp(a.x, b.x), lerp(a.y, b.y), lerp(a.rotation, b.rotation), lerp(a.scaleX, b.scaleX),
             lerp(a.scaleY, b.scaleY)};
    }
    // Pictures and draw order cannot fade: they switch halfway through the mix.
    const bool showNew = alpha >= 0.5f;
    for (std::size_t i = 0; i < to.slots.size(); ++i) {
        SlotPose& b = to.slots[i];
        const SlotPose& a = from.slots[i];
        if (!showNew) b.attachment = a.attachment;
        b.color = {lerp(a.color.r, b.color.r), lerp(a.color.g, b.color.g), lerp(a.color.b, b.color.b),
                   lerp(a.color.a, b.color.a)};
    }
    if (!showNew) to.drawOrder = from.drawOrder;
}

}  // namespace

// With a duration of 2 and a track time of 5, a looping entry is at 1 and a non-looping one holds
// at 2. A looping animation of zero length takes the last line, as fmod by zero gives NaN.
float TrackEntry::AnimationTime() const {
    if (!_animation) return 0;
    const double duration = _animation->duration;
    if (_loop && duration > 0) return static_cast<float>(std::fmod(_trackTime, duration));
    return static_cast<float>(std::min(_trackTime, duration));
}

// Two scratch poses for each level of mixing, allocated once. ApplyEntry keeps references into
// this buffer while it recurses, so it must not be resized there.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : _data(std::move(data)), _scratch(2 * static_cast<std::size_t>(kMaxMixDepth + 1)) {}

// Tells a Drain further up the call stack that its object is gone. No End notices are raised for
// entries still playing.
AnimationState::~AnimationState() { *_alive = false; }

// The pair has a direction: a mix from walk to run says nothing about run to walk. Negative and
// NaN durations are stored as 0, an immediate switch.
void AnimationState::SetMix(std::string_view from, std::string_view to, float seconds) {
    _mixes[{std::string(from), std::string(to)}] = seconds > 0 ? seconds : 0;
}

// An empty animation has no name to look up, so a change to or from one takes the default.
float AnimationState::MixDuration(const Animation* from, const Animation* to) const {
    if (from && to) {
        auto found = _mixes.find({from->name, to->name});
        if (found != _mixes.end()) return found->second;
    }
    return _defaultMix;
}

// Creates tracks on demand: asking for track 3 first also creates empty tracks 0 to 2, which
// Update and Apply skip.
AnimationState::Track* AnimationState::TrackAt(int index) {
    if (index < 0 || index >= kMaxTracks) {
        log::Warning("skeleton {}: track {} is out of range 0..{}", _data->name, index, kMaxTracks - 1);
        return nullptr;
    }
    if (static_cast<std::size_t>(index) >= _tracks.size())
        _tracks.resize(static_cast<std::size_t>(index) + 1);
    return &_tracks[static_cast<std::size_t>(index)];
}

// Unlike TrackAt this neither creates a track nor logs; an unused or out-of-range track gives
// null.
TrackEntry* AnimationState::Current(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= _tracks.size()) return nullptr;
    return _tracks[static_cast<std::size_t>(track)].current.get();
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, const Animation* animation, bool loop) {
    auto entry = std::make_shared<TrackEntry>();
    entry->_animation = animation;
    entry->_track = track;
    entry->_loop = loop;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = _data->FindAnimation(name);
    if (!animation) {
        log::Warning("skeleton {} has no animation '{}'", _data->name, name);
        return nullptr;
    }
    return Set(track, animation, loop, nullptr);
}

// The entry keeps a plain pointer, so the animation must outlive it. Its event numbers are looked
// up in this state's skeleton data.
std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const Animation& animation, bool loop) {
    return Set(track, &animation, loop, nullptr);
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop,
                                                         float delay) {
    const Animation* animation = _data->FindAnimation(name);
    if (!animation) {
        log::Warning("skeleton {} has no animation '{}'", _data->name, name);
        return nullptr;
    }
    return Add(track, animation, loop, delay, nullptr);
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const Animation& animation, bool loop,
                                                         float delay) {
    return Add(track, &animation, loop, delay, nullptr);
}

// A null animation stands for the empty one. It poses nothing, so during the mix the track fades
// to what the lower tracks or the setup pose give.
std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int track, float mix) {
    return Set(track, nullptr, false, &mix);
}

std::shared_ptr<TrackEntry> AnimationState::AddEmptyAnimation(int track, float mix, float delay) {
    return Add(track, nullptr, false, delay, &mix);
}

// A non-null `mix` overrides the configured duration. The returned entry may already have been
// replaced, since Drain can run listeners that set another one.
std::shared_ptr<TrackEntry> AnimationState::Set(int index, const Animation* animation, bool loop,
                                                const float* mix) {
    Track* track = TrackAt(index);
    if (!track) return nullptr;
    auto entry = NewEntry(index, animation, loop);
    DiscardQueue(*track);
    const Animation* previous = track->current ? track->current->_animation : nullptr;
    // On a track with nothing playing there is nothing to fade from, so the mix is 0.
    entry->SetMixDuration(mix ? *mix : track->current ? MixDuration(previous, animation) : 0);
    MakeCurrent(*track, entry);
    // A listener may destroy this state in here, so only the local entry is used afterwards.
    Drain();
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::Add(int index, const Animation* animation, bool loop, float delay,
                                                const float* mix) {
    Track* track = TrackAt(index);
    if (!track) return nullptr;
    // The new entry follows the last queued one, or the current one when the queue is empty. With
    // neither, it starts at once and the delay is not used.
    const std::shared_ptr<TrackEntry>& last = track->queue.empty() ? track->current : track->queue.back();
    if (!last) return Set(index, animation, loop, mix);
    auto entry = NewEntry(index, animation, loop);
    entry->SetMixDuration(mix ? *mix : MixDuration(last->_animation, animation));
    if (!std::isfinite(delay)) delay = 0;
    if (delay <= 0) {
        // Start when the entry before completes: at its end, or at the end of the loop it is in now.
        const double duration = last->Duration();
        double end = duration;
        if (last == track->current && last->_loop && duration > 0) {
            // For a loop of 2 seconds at track time 5, ceil(2.5) is 3 and the end is 6. The max
            // gives an entry at time 0 one full loop.
            end = duration * std::max(1.0, std::ceil(last->_trackTime / duration));
        }
        // The mix is taken off so that the fade finishes at that end: an end of 6 with a mix of
        // 0.25 and no delay starts at 5.75. A negative delay starts it earlier, though not below
        // 0.
        entry->_delay = std::max(0.0, end - entry->_mixDuration + delay);
    } else {
        // A positive delay is measured on the track time of the entry before, from that entry's
        // start.
        entry->_delay = delay;
    }
    track->queue.push_back(entry);
    ++_version;
    return entry;
}

// Notices go out in a fixed order: Interrupt for the old entry, then its End if there is no mix,
// then Start for the new one. With a mix, the old entry's End waits until the fade is over or the
// chain grows too long.
void AnimationState::MakeCurrent(Track& track, const std::shared_ptr<TrackEntry>& entry) {
    std::shared_ptr<TrackEntry> from = std::move(track.current);
    track.current = entry;
    if (from) {
        _pending.push_back({Notice::Interrupt, from});
        if (entry->_mixDuration > 0) {
            entry->_mixingFrom = from;
            // Entries fading out behind entries fading out: keep a few, end the oldest.
            TrackEntry* link = entry.get();
            for (int depth = 0; link->_mixingFrom; ++depth, link = link->_mixingFrom.get()) {
                // Depth counts the links already kept. If the limit were 2, entry, a and b would
                // stay and whatever b was mixing from would end.
                if (depth == kMaxMixDepth) {
                    EndEntry(link->_mixingFrom);
                    link->_mixingFrom.reset();
                    break;
                }
            }
        } else {
            EndEntry(from);
        }
    }
    entry->_started = true;
    _pending.push_back({Notice::Start, entry});
    ++_version;
}

void AnimationState::EndEntry(const std::shared_ptr<TrackEntry>& entry) {
    // Ends the entry and everything fading out behind it. Moving the link out also detaches it, so
    // an ended entry that a caller still holds does not keep older ones alive.
    for (std::shared_ptr<TrackEntry> link = entry; link; link = std::move(link->_mixingFrom)) {
        // Each entry gets at most one End notice.
        if (link->_ended) continue;
        link->_ended = true;
        _pending.push_back({Notice::End, link});
    }
}

void AnimationState::DiscardQueue(Track& track) {
    // Queued entries never started; their listeners still hear that they will not play.
    for (auto& entry : track.queue) EndEntry(entry);
    track.queue.clear();
}

void AnimationState::Update(float seconds) {
    const double delta = static_cast<double>(seconds) * _timeScale;
    // Written this way to reject NaN as well as negative steps. Zero passes, so an update of 0
    // still raises keys at time 0 of a new entry.
    if (!(delta >= 0)) return;
    ++_version;
    // Listeners do not run inside this loop, as one that sets an animation on a new track would
    // resize _tracks under it.
    for (Track& track : _tracks) {
        if (!track.current) continue;
        std::shared_ptr<TrackEntry> entry = track.current;
        double before = entry->_trackTime;
        entry->_trackTime += delta * entry->_timeScale;
        AdvanceMixing(*entry, delta);
        // Queued entries whose time came, possibly several in one long frame. What played before one takes
        // over raises only the events before that moment.
        while (true) {
            const TrackEntry* next = track.queue.empty() ? nullptr : track.queue.front().get();
            const bool switching = next && entry->_trackTime >= next->_delay;
            // From 1.9 to 2.3 with the next entry due at 2.0, only events up to 2.0 are raised for
            // the old entry. The max covers a due time that lay in the past when the entry was
            // queued: the range is then empty and does not run backwards.
            CollectPassed(entry, before, switching ? std::max(before, next->_delay) : entry->_trackTime);
            if (!switching) break;
            std::shared_ptr<TrackEntry> started = std::move(track.queue.front());
            track.queue.pop_front();
            // Converts the excess track time back to seconds: 0.3 past the due time at speed 2 is
            // 0.15 seconds, which the new entry then plays at its own speed. A stopped entry gives
            // 0.
            const double overshoot =
                entry->_timeScale > 0 ? (entry->_trackTime - started->_delay) / entry->_timeScale : 0;
            MakeCurrent(track, started);
            started->_trackTime = overshoot * started->_timeScale;
            AdvanceMixing(*started, overshoot);
            entry = std::move(started);
            // The next pass collects the new entry's own events from its beginning, and may switch
            // again if another queued entry is already due.
            before = 0;
        }
    }
    Drain();
}

// Only this entry's mix clock moves. A mix that was interrupted further down the chain keeps its
// proportion, while the animations in it play on.
void AnimationState::AdvanceMixing(TrackEntry& entry, double seconds) {
    if (!entry._mixingFrom) return;
    entry._mixTime += static_cast<float>(seconds);
    for (TrackEntry* from = entry._mixingFrom.get(); from; from = from->_mixingFrom.get()) {
        from->_trackTime += seconds * from->_timeScale;
    }
    if (entry._mixTime >= entry._mixDuration) {
        EndEntry(entry._mixingFrom);
        entry._mixingFrom.reset();
    }
}

// Covers the half-open range (from, to], so a key exactly on the border between two updates is
// raised once, by the earlier one.
void AnimationState::CollectPassed(const std::shared_ptr<TrackEntry>& entry, double from, double to) {
    const bool first = std::exchange(entry->_firstUpdate, false);
    // On an entry's first update the key at time 0 counts as passed.
    const double lo = first ? -std::numeric_limits<double>::infinity() : from;
    // Nothing is passed when the time stood still, except on the first update, where the lower
    // bound is minus infinity.
    if (!(to > lo)) return;
    const Animation* animation = entry->_animation;
    const double duration = animation ? animation->duration : 0;
    std::vector<Passed> passed;
    if (entry->_loop && duration > 0) {
        double firstLoop = first ? 0 : std::floor(from / duration);
        const double lastLoop = std::floor(to / duration);
        // A long step over a short animation raises only the last kMaxLoopsPerUpdate loops, which
        // bounds the work of one update.
        firstLoop = std::max(firstLoop, lastLoop - (kMaxLoopsPerUpdate - 1));
        for (double loop = firstLoop; loop <= lastLoop; ++loop) {
            for (const EventKey& key : animation->events) {
                const double at = loop * duration + key.time;
                // From 0.9 to 2.1 with a duration of 1, a key at 0.5 is raised at 1.5, and
                // completions follow at 1 and 2. A key placed exactly at the duration is left out
                // when looping, as that moment belongs to the next loop.
                if (key.time < duration && at > lo && at <= to) passed.push_back({at, loop, 0, &key});
            }
            const double end = (loop + 1) * duration;
            if (end > lo && end <= to) passed.push_back({end, loop, 1, nullptr});
        }
    } else {
        if (animation) {
            for (const EventKey& key : animation->events) {
                if (key.time > lo && key.time <= std::min(to, duration))
                    passed.push_back({key.time, 0, 0, &key});
            }
        }
        // True in one update only, the one that crosses the end. An empty entry has duration 0 and
        // so completes on its first update.
        if (duration > lo && duration <= to) passed.push_back({duration, 0, 1, nullptr});
    }
    std::sort(passed.begin(), passed.end(), [](const Passed& a, const Passed& b) {
        if (a.time != b.time) return a.time < b.time;
        if (a.loop != b.loop) return a.loop < b.loop;
        return a.order < b.order;
    });
    for (const Passed& p : passed)
        _pending.push_back({p.key ? Notice::Event : Notice::Complete, entry, p.key});
}

void AnimationState::Drain() {
    if (_draining) return;  // a listener's change: the outer loop raises what it adds
    _draining = true;
    // Shared with the destructor; this local copy keeps the flag readable after the state itself
    // is gone.
    const std::shared_ptr<bool> alive = _alive;
    for (std::size_t i = 0; i < _pending.size(); ++i) {
        // Stops listeners that answer each notice with another change from looping forever. The
        // remaining notices are cleared below, and later calls work normally.
        if (i == kMaxNoticesPerRaise) {
            log::Error("skeleton {}: listeners keep changing its animations; {} notices dropped", _data->name,
                       _pending.size() - i);
            break;
        }
        const Pending pending = _pending[i];  // a copy: listeners may add notices meanwhile
        TrackEntry& entry = *pending.entry;
        switch (pending.notice) {
            case Notice::Start:
                entry.Started.Raise(entry);
                // The entry's own listeners come first. One of them may destroy this state, hence
                // the check before its signal is touched; the entry survives through the pending
                // copy.
                if (*alive) Started.Raise(entry);
                break;
            case Notice::Interrupt:
                entry.Interrupted.Raise(entry);
                if (*alive) Interrupted.Raise(entry);
                break;
            case Notice::End:
                entry.Ended.Raise(entry);
                if (*alive) Ended.Raise(entry);
                break;
            case Notice::Complete:
                entry.Completed.Raise(entry);
                if (*alive) Completed.Raise(entry);
                break;
            case Notice::Event: {
                const EventKey& key = *pending.key;
                const SkeletonEvent event{&_data->events[static_cast<std::size_t>(key.event)], key.time,
                                          key.intValue, key.floatValue, key.stringValue};
                entry.EventRaised.Raise(entry, event);
                if (*alive) EventRaised.Raise(entry, event);
                break;
            }
        }
        // Returns without resetting _pending or _draining, as those members no longer exist.
        if (!*alive) return;  // a listener destroyed this state
    }
    _pending.clear();
    _draining = false;
}

void AnimationState::Apply(Skeleton& skeleton) {
    // Compared by identity, not by name: timelines index bones and slots of exactly this data.
    if (&skeleton.Data() != _data.get()) {
        log::Error("skeleton {} cannot be posed by the animations of {}", skeleton.Data().name, _data->name);
        return;
    }
    // Each call poses from scratch, so values that no track keys return to the setup pose and do
    // not linger from the last frame.
    skeleton.SetToSetupPose();
    // Tracks apply in rising order, so a higher track replaces what it keys and leaves the rest of
    // the lower ones.
    for (const Track& track : _tracks) {
        if (track.current) ApplyEntry(*track.current, skeleton, 0);
    }
    skeleton.UpdateWorldTransform();
}

// The recursion poses the oldest entry of the chain first and fades each newer one over the
// result. Every depth has its own pair of scratch poses, so a deeper call does not overwrite those
// of its caller.
void AnimationState::ApplyEntry(TrackEntry& entry, Skeleton& skeleton, int depth) {
    if (!entry._mixingFrom || depth >= kMaxMixDepth) {
        if (entry._animation) entry._animation->Apply(skeleton, entry.AnimationTime());
        return;
    }
    // Both entries pose on top of what the lower tracks left, then the newer one fades over the older.
    SkeletonPose& below = _scratch[2 * static_cast<std::size_t>(depth)];
    SkeletonPose& older = _scratch[2 * static_cast<std::size_t>(depth) + 1];
    below = skeleton.Pose();
    ApplyEntry(*entry._mixingFrom, skeleton, depth + 1);
    older = skeleton.Pose();
    // Restored so that the newer animation does not inherit values keyed only by the older one;
    // those fade back to what lay below.
    skeleton.Pose() = below;
    if (entry._animation) entry._animation->Apply(skeleton, entry.AnimationTime());
    // A mix time of 0.1 out of 0.4 gives 0.25, mostly the older pose.
    const float alpha = entry._mixDuration > 0 ? std::min(1.0f, entry._mixTime / entry._mixDuration) : 1.0f;
    Blend(skeleton.Pose(), older, alpha);
}

}  // namespace engine
