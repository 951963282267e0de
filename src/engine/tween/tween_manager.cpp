/*
 * Plays tweens and sequences from a pool of records named by index and generation. Update advances
 * the root tweens through Goto, which turns a position into a loop and a progress, then applies a
 * value or walks a sequence's items, which lead back into Goto for nested tweens. Callbacks can
 * end or create tweens in mid-play, so Goto and the sequence code check the generation again after
 * running them. An ended tween is marked and queued; Sweep empties its record once the outermost
 * BusyScope closes, so references stay valid until then.
 */
#include "engine/tween/tween_manager.h"

#include "engine/core/live_counts.h"
#include "engine/core/log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// A frame that spans more loops than this (a tiny loop, a long stall) skips the plays in between.
constexpr std::int64_t kMostLoopsPerFrame = 4;

}  // namespace

TweenManager::TweenManager(const Time& time, std::function<float()> random)
    : _time(time), _random(std::move(random)), _anchor(this, [](TweenManager*) {}) {
    if (!_random) {
        _random = [this] {
            // xorshift32: cheap, and the same shakes every run.
            _seed ^= _seed << 13;
            _seed ^= _seed >> 17;
            _seed ^= _seed << 5;
            // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1: at
            // most 16777215/16777216.
            return static_cast<float>(_seed >> 8) / static_cast<float>(1u << 24);
        };
    }
}

// Drops the anchor first, so handles see the manager gone before the tweens end. The scope holds
// Sweep back until the loop is over.
TweenManager::~TweenManager() {
    _anchor.reset();
    BusyScope busy(*this);
    for (std::uint32_t i = 0; i < _records.size(); ++i) End(i, TweenOutcome::Killed, false);
}

Tween TweenManager::HandleOf(std::uint32_t index) {
    return Tween(_anchor, index, _records[index].generation);
}

// Returns null for an index out of range, for a slot reused since, and for a tween that has ended
// but is not yet swept.
TweenManager::Record* TweenManager::Find(std::uint32_t index, std::uint32_t generation) {
    if (index >= _records.size()) return nullptr;
    auto& record = _records[index];
    return record.generation == generation && record.life == Life::Alive ? &record : nullptr;
}

const TweenManager::Record* TweenManager::Find(std::uint32_t index, std::uint32_t generation) const {
    return const_cast<TweenManager*>(this)->Find(index, generation);
}

// Raises the slot's generation so that handles to its previous tween stop matching. Call it inside
// a BusyScope: if the owner has already ended, the tween is killed here, and without the scope its
// record would be swept before the caller filled it in.
std::uint32_t TweenManager::Allocate(Lifetime& owner) {
    std::uint32_t index;
    if (!_free.empty()) {
        index = _free.front();
        _free.pop_front();
    } else {
        index = static_cast<std::uint32_t>(_records.size());
        _records.emplace_back();
    }
    auto& record = _records[index];
    ++record.generation;
    record.life = Life::Alive;
    record.bornFrame = _time.Frame();
    ++_alive;
    ++LiveCounts::tweens;
    _roots.push_back(index);
    Attach(record, index, owner.Weak(), &Record::ownerKey);
    if (owner.Ended()) EndQuietly(index, record.generation);
    return index;
}

// Ties the tween to its owner's or its target's lifetime, as the key member selects. The hook
// captures index and generation rather than the record, so firing after the slot was reused does
// nothing.
void TweenManager::Attach(Record& record, std::uint32_t index, const LifetimeRef& life,
                          std::uint64_t Record::* key) {
    const auto generation = record.generation;
    (key == &Record::ownerKey ? record.owner : record.targetLife) = life;
    record.*key = life.Attach([this, index, generation] { EndQuietly(index, generation); });
}

Tween TweenManager::Create(Lifetime& owner, std::unique_ptr<TweenTrack> track, double duration) {
    BusyScope busy(*this);
    const auto index = Allocate(owner);
    auto& record = _records[index];
    record.track = std::move(track);
    record.duration = std::max(0.0, duration);
    return HandleOf(index);
}

Sequence TweenManager::CreateSequence(Lifetime& owner) {
    BusyScope busy(*this);
    const auto index = Allocate(owner);
    auto& record = _records[index];
    record.isSequence = true;
    record.ease = Ease::Linear;
    return Sequence(HandleOf(index));
}

void TweenManager::Update() {
    BusyScope busy(*this);
    const double scaled = _time.Delta();
    const double real = _time.RealDelta();
    const auto frame = _time.Frame();
    // Tweens made during this update first play on the next.
    const std::size_t count = _roots.size();
    // Callbacks may append to the roots, so they are walked by index; entries are removed in
    // Sweep, which the scope holds back.
    for (std::size_t i = 0; i < count; ++i) {
        const auto index = _roots[i];
        auto& record = _records[index];
        if (record.life != Life::Alive || record.nested || record.paused) continue;
        // A tween made this frame begins now: the frame's time had passed before it existed.
        if (record.bornFrame == frame) continue;
        const double delta = (record.unscaled ? real : scaled) * record.timeScale;
        // A tween not yet started passes even with a zero step, so it can begin while the clock
        // stands still. A negative time scale counts as no step, not as playing backward.
        if (delta <= 0 && record.started) continue;
        Goto(index, record.position + std::max(0.0, delta), false, false);
    }
}

// Fixes a speed-based duration before the start, so a sequence can work out its length: distance
// 300 at speed 100 gives 3 seconds.
void TweenManager::Measure(Record& record) {
    if (record.speed <= 0 || record.measured || !record.track) return;
    record.track->Begin(record.relative, _random);
    record.duration = record.track->Distance() / record.speed;
    record.measured = true;
}

// Gives the full length in seconds: delay 0.5, duration 2 and 3 loops make 6.5. An endless tween
// counts as one loop, so a sequence holding it still has an end.
double TweenManager::Span(std::uint32_t index) {
    auto& record = _records[index];
    const int loops = record.loops > 0 ? record.loops : 1;
    // Once playing, a sequence keeps its length: a step killed meanwhile leaves a gap, not a jump.
    if (record.started) return record.delay + record.duration * loops;
    if (record.isSequence) {
        double end = record.end;
        for (const auto& item : record.items) {
            if (item.index == kNone) {
                end = std::max(end, item.start);
            } else if (Find(item.index, item.generation)) {
                end = std::max(end, item.start + Span(item.index));
            }
        }
        record.duration = end;
    } else {
        Measure(record);
    }
    return record.delay + record.duration * loops;
}

void TweenManager::Begin(std::uint32_t index) {
    auto& record = _records[index];
    if (record.isSequence) {
        // Items are played in the order they happen; callbacks and tweens at one time keep the order they
        // were added. An insertion sort: stable, and sequences hold a handful of items.
        auto& items = record.items;
        for (std::size_t i = 1; i < items.size(); ++i) {
            for (std::size_t j = i; j > 0 && items[j].start < items[j - 1].start; --j)
                std::swap(items[j], items[j - 1]);
        }
        // Has to run while started is still false; after that Span returns the stored duration
        // without visiting the items.
        Span(index);
    } else if (record.track) {
        // The track begins again even if Measure began it earlier, but a measured duration is
        // kept, so the step's length in its sequence does not shift.
        record.track->Begin(record.relative, _random);
        if (record.speed > 0 && !record.measured) {
            record.duration = record.track->Distance() / record.speed;
            record.measured = true;
        }
    }
    record.started = true;
}

// Moves a tween to an absolute position, delay included. With delay 0.5, duration 2 and 3 loops,
// position 5.5 gives t = 5, loop 2, progress 0.5. Position 7 is past the last loop, so it becomes
// loop 2, progress 1, and the stored position is cut back to 6.5.
void TweenManager::Goto(std::uint32_t index, double position, bool toEnd, bool quiet) {
    auto& record = _records[index];
    const auto generation = record.generation;
    if (!record.started) {
        if (position < record.delay && !toEnd) {
            record.position = position;
            return;
        }
        Begin(index);
        if (!quiet) Call(record.onStart);
        if (!Alive(index, generation)) return;
    }
    const double cycle = record.duration;
    const bool forever = record.loops < 0;
    const std::int64_t loops = forever ? std::numeric_limits<std::int64_t>::max() : std::max(1, record.loops);
    double t = std::max(0.0, position - record.delay);
    std::int64_t loop = 0;
    double within = 0;
    bool done = false;
    // There is no length to divide by: a finite tween jumps to the end of its last loop, while an
    // endless one shows progress 1 and goes on until completed or killed.
    if (cycle <= 0) {
        loop = forever ? 0 : loops - 1;
        within = 1;
        done = !forever || toEnd;
    } else {
        const std::int64_t reached = static_cast<std::int64_t>(std::floor(t / cycle));
        if (toEnd || (!forever && reached >= loops)) {
            loop = forever ? reached : loops - 1;
            within = 1;
            done = true;
            t = static_cast<double>(loop + 1) * cycle;
        } else {
            loop = reached;
            within = (t - static_cast<double>(loop) * cycle) / cycle;
        }
    }
    record.position = record.delay + t;
    if (record.isSequence) {
        PlaySequence(index, loop, within, quiet);
    } else {
        ApplyValue(record, loop, within);
    }
    if (!Alive(index, generation)) return;
    if (!quiet) Call(record.onUpdate);
    if (!Alive(index, generation)) return;
    if (!done) {
        // Moving back from the end lets onComplete fire again on the next arrival.
        record.finished = false;
        return;
    }
    if (record.finished) return;
    // Set before the callback, so completing the tween from inside its own onComplete does not run
    // it a second time.
    record.finished = true;
    if (!quiet) Call(record.onComplete);
    // A nested tween stays alive at its end, because its sequence may loop or turn back and play
    // it again.
    if (!record.nested && Alive(index, generation)) End(index, TweenOutcome::Completed, true);
}

namespace {

float Eased(Ease ease, const EaseShape& shape, const EaseCurve& curve, double progress) {
    const auto p = static_cast<float>(progress);
    return curve ? curve(p) : Evaluate(ease, p, shape);
}

}  // namespace

void TweenManager::ApplyValue(Record& record, std::int64_t loop, double within) {
    if (!record.track) return;
    // Progress is flipped before easing, so the way back retraces the same values: loop 1 at 0.25
    // is eased as 0.75.
    const bool backward = record.loopType == LoopType::Yoyo && loop % 2 == 1;
    const float eased = Eased(record.ease, record.shape, record.curve, backward ? 1 - within : within);
    const int cycles = record.loopType == LoopType::Incremental ? static_cast<int>(loop) : 0;
    record.track->Apply(eased, cycles);
}

// Turns loop and progress into a time on the sequence's timeline and plays the items up to it. For
// a 4-second Yoyo sequence with linear ease, loop 1 at progress 0.25 lands at second 3.
void TweenManager::PlaySequence(std::uint32_t index, std::int64_t loop, double within, bool quiet) {
    const auto generation = _records[index].generation;
    auto timeline = [this, index](std::int64_t played, double progress) {
        const auto& record = _records[index];
        const bool backward = record.loopType == LoopType::Yoyo && played % 2 == 1;
        return Eased(record.ease, record.shape, record.curve, backward ? 1 - progress : progress) *
               record.duration;
    };
    auto& record = _records[index];
    // Played back to an earlier loop (rewound, or inside a sequence playing backward).
    if (loop < record.loopPlayed) record.loopPlayed = loop;
    if (loop != record.loopPlayed) {
        // Finish the loop that was playing, then set up the next, so its callbacks and children see every
        // turn.
        record.loopPlayed = std::max(record.loopPlayed, loop - kMostLoopsPerFrame);
        while (record.loopPlayed < loop && Alive(index, generation)) {
            PlayItems(index, timeline(record.loopPlayed, 1), quiet);
            if (!Alive(index, generation)) return;
            ++record.loopPlayed;
            if (record.loopType == LoopType::Yoyo) {
                // The turn itself was played by the pass that ended there; the next pass starts just after
                // it.
                record.local = record.loopPlayed % 2 == 1 ? record.duration : 0;
            } else {
                // Sets the steps back without callbacks and puts local at -1, so a callback at
                // time 0 fires in the next loop too.
                Rewind(index);
            }
        }
    }
    if (Alive(index, generation)) PlayItems(index, timeline(loop, within), quiet);
}

// Moves the items from the position played last to the new one. Going backward the order is
// reversed, so where steps share a target the earlier step writes last.
void TweenManager::PlayItems(std::uint32_t index, double to, bool quiet) {
    const auto generation = _records[index].generation;
    const double from = _records[index].local;
    // Rewound to its start, a sequence waits before its first callback again, so the next pass plays it.
    _records[index].local = quiet && to <= 0 ? -1 : to;
    const bool forward = to >= from;
    const std::size_t count = _records[index].items.size();
    for (std::size_t k = 0; k < count; ++k) {
        // Items cannot be added once the sequence plays, so the list stays put while it is walked.
        const auto& item = _records[index].items[forward ? k : count - 1 - k];
        if (item.index == kNone) {
            // The old position is left out and the new one included: going from 1 to 2 fires a
            // callback at 2 but not one at 1, so the next move does not repeat it.
            const bool crossed =
                forward ? (from < item.start && item.start <= to) : (to <= item.start && item.start < from);
            if (crossed && !quiet) Call(item.callback);
        } else if (auto* child = Find(item.index, item.generation)) {
            if (!child->started && to < item.start) continue;
            // Held within the step's own time: start 1, span 2 and timeline position 4 give 2, its
            // end. A started step goes back to 0 when time returns to before its start.
            const double position = std::clamp(to - item.start, 0.0, Span(item.index));
            // A rewound nested sequence rests at position 0 with local at -1, so an equal position
            // does not mean its callbacks at 0 have fired.
            const bool rewound = child->isSequence && child->local < 0;
            if (child->started && position == child->position && !rewound) continue;
            Goto(item.index, position, false, quiet);
        }
        if (!Alive(index, generation)) return;
    }
}

void TweenManager::Rewind(std::uint32_t index) {
    auto& record = _records[index];
    if (record.isSequence) {
        PlayItems(index, -1, true);
    } else if (record.started) {
        ApplyValue(record, 0, 0);
    }
    record.finished = false;
}

// Jumps past any remaining delay, running onStart on the way if the tween had not started. A
// nested tween is ignored, as its sequence sets its position.
void TweenManager::Complete(std::uint32_t index) {
    auto& record = _records[index];
    if (record.nested) return;
    BusyScope busy(*this);
    Goto(index, record.position, true, false);
}

// Completing normally ends the tween as Completed, and the check then skips End. A nested tween
// cannot complete alone, so it is killed where it stands.
void TweenManager::Kill(std::uint32_t index, bool complete) {
    BusyScope busy(*this);
    const auto generation = _records[index].generation;
    if (complete && !_records[index].nested) Complete(index);
    if (Alive(index, generation)) End(index, TweenOutcome::Killed, true);
}

// Life changes before anything else, so a kill issued from onKill returns at the first check.
// Steps end without their own onKill, before the sequence's runs.
void TweenManager::End(std::uint32_t index, TweenOutcome outcome, bool callbacks) {
    auto& record = _records[index];
    if (record.life != Life::Alive) return;
    BusyScope busy(*this);
    record.life = Life::Ended;
    record.outcome = outcome;
    --_alive;
    --LiveCounts::tweens;
    record.owner.Detach(std::exchange(record.ownerKey, 0));
    record.targetLife.Detach(std::exchange(record.targetKey, 0));
    if (record.watch) *record.watch = outcome;
    // Steps end with their sequence, and as it did: a completed sequence played every step through.
    for (const auto& item : record.items) {
        if (item.index != kNone && Find(item.index, item.generation)) End(item.index, outcome, false);
    }
    if (callbacks) Call(record.onKill);
    _ended.push_back(index);
    _rootsChanged = true;
}

void TweenManager::EndQuietly(std::uint32_t index, std::uint32_t generation) {
    if (Find(index, generation)) End(index, TweenOutcome::Killed, false);
}

// The scope keeps the record, and with it the running function, in place even if the callback ends
// its own tween.
void TweenManager::Call(const std::function<void()>& action) {
    if (!action) return;
    BusyScope busy(*this);
    action();
}

// Generation and outcome survive the reset: Allocate counts on from the first, and the second
// still tells an old handle how its tween ended.
void TweenManager::Sweep() {
    ++_busy;  // what a freed callback held may end other tweens: they join the list below
    while (!_ended.empty()) {
        const auto index = _ended.back();
        _ended.pop_back();
        auto& record = _records[index];
        Record fresh;
        fresh.generation = record.generation;
        fresh.outcome = record.outcome;
        std::swap(record, fresh);
        _free.push_back(index);
        // `fresh` now holds the ended tween's callbacks and value; they go here, after the record is clean.
    }
    if (_rootsChanged) {
        _rootsChanged = false;
        std::erase_if(_roots, [this](std::uint32_t index) {
            const auto& record = _records[index];
            return record.life != Life::Alive || record.nested;
        });
    }
    // Lowered by hand, because a BusyScope closing here would call Sweep again.
    --_busy;
}

// Life is checked as each record is reached, so a tween that an earlier action ended is neither
// acted on nor counted.
template <class Match, class Action>
int TweenManager::ForEach(Match match, Action action, bool includeNested) {
    BusyScope busy(*this);
    int touched = 0;
    // Records added meanwhile are new tweens, which a kill or pause issued before them must not reach.
    const auto count = static_cast<std::uint32_t>(_records.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        auto& record = _records[i];
        if (record.life != Life::Alive || (record.nested && !includeNested) || !match(record)) continue;
        action(i, record);
        ++touched;
    }
    return touched;
}

int TweenManager::KillTarget(const void* target, bool complete) {
    // Null is the field's default, so without this check it would match the tweens that have no
    // target.
    if (!target) return 0;
    return ForEach([target](const Record& r) { return r.target == target; },
                   [this, complete](std::uint32_t i, Record& r) {
                       if (r.life == Life::Alive) Kill(i, complete);
                   },
                   true);
}

int TweenManager::KillId(const TweenId& id, bool complete) {
    if (std::holds_alternative<std::monostate>(id)) return 0;
    return ForEach([&id](const Record& r) { return r.id == id; },
                   [this, complete](std::uint32_t i, Record& r) {
                       if (r.life == Life::Alive) Kill(i, complete);
                   },
                   true);
}

// Nested tweens are passed over: PlayItems does not look at the paused flag, so a step moves with
// its sequence either way.
int TweenManager::PauseTarget(const void* target) {
    if (!target) return 0;
    return ForEach([target](const Record& r) { return r.target == target; },
                   [](std::uint32_t, Record& r) { r.paused = true; }, false);
}

int TweenManager::PlayTarget(const void* target) {
    if (!target) return 0;
    return ForEach([target](const Record& r) { return r.target == target; },
                   [](std::uint32_t, Record& r) { r.paused = false; }, false);
}

int TweenManager::PauseId(const TweenId& id) {
    if (std::holds_alternative<std::monostate>(id)) return 0;
    return ForEach([&id](const Record& r) { return r.id == id; },
                   [](std::uint32_t, Record& r) { r.paused = true; }, false);
}

int TweenManager::PlayId(const TweenId& id) {
    if (std::holds_alternative<std::monostate>(id)) return 0;
    return ForEach([&id](const Record& r) { return r.id == id; },
                   [](std::uint32_t, Record& r) { r.paused = false; }, false);
}

// Leaves nested tweens to end with their sequences: a sequence of three steps plus one lone tween
// counts as 2.
int TweenManager::KillAll(bool complete) {
    return ForEach([](const Record&) { return true; },
                   [this, complete](std::uint32_t i, Record& r) {
                       if (r.life == Life::Alive) Kill(i, complete);
                   },
                   false);
}

// Paused and nested tweens count too; ended ones do not, even before they are swept.
bool TweenManager::IsTweening(const void* target) const {
    if (!target) return false;
    return std::any_of(_records.begin(), _records.end(),
                       [target](const Record& r) { return r.life == Life::Alive && r.target == target; });
}

}  // namespace engine
