/*
 * Implements the handles through which tweens and sequences are configured, controlled, queried
 * and awaited. A handle holds no progress of its own: a call finds the manager's record by index
 * and generation, and does nothing if there is none. Settings that shape the motion pass through
 * Configure and stop counting once the record has started, while callbacks, id, target, time scale
 * and clock can change later. A sequence collects items in its own record, which then drives the
 * children.
 */
#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"

#include <algorithm>

namespace engine {

namespace {

// Settings change a tween only until it starts; afterwards they would jump it, so they are ignored.
template <class Record, class Change>
void Configure(Record* record, Change change) {
    if (record && !record->started) change(*record);
}

}  // namespace

// Declares `manager` and `record` in the calling method. The locked pointer keeps the manager
// alive until that method returns, even if a callback lets go of it; `record` is null once the
// tween has ended.
#define VELORIA_TWEEN_RECORD        \
    auto manager = _manager.lock(); \
    auto* record = manager ? manager->Find(_index, _generation) : nullptr

Tween& Tween::SetEase(Ease ease, EaseShape shape) {
    VELORIA_TWEEN_RECORD;
    Configure(record, [&](auto& r) {
        r.ease = ease;
        r.shape = shape;
        // Emptying the curve leaves `ease` and `shape` as the only description of the progress,
        // undoing an earlier SetEase with a curve.
        r.curve = {};
    });
    return *this;
}

Tween& Tween::SetEase(EaseCurve curve) {
    VELORIA_TWEEN_RECORD;
    Configure(record, [&](auto& r) { r.curve = std::move(curve); });
    return *this;
}

Tween& Tween::SetDelay(Seconds delay) {
    VELORIA_TWEEN_RECORD;
    Configure(record, [&](auto& r) { r.delay = std::max(0.0, delay.count()); });
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    VELORIA_TWEEN_RECORD;
    Configure(record, [&](auto& r) {
        // -5 becomes -1 (forever) and 0 becomes 1, so a tween plays at least once.
        r.loops = loops < 0 ? -1 : std::max(1, loops);
        r.loopType = type;
    });
    return *this;
}

Tween& Tween::SetSpeed(double unitsPerSecond) {
    VELORIA_TWEEN_RECORD;
    Configure(record, [&](auto& r) {
        if (r.isSequence || unitsPerSecond <= 0) return;
        r.speed = unitsPerSecond;
        // Marks earlier measurements as stale, since the duration now has to follow from distance
        // and speed.
        r.measured = false;
    });
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    VELORIA_TWEEN_RECORD;
    Configure(record, [&](auto& r) {
        r.relative = relative;
        r.measured = false;
    });
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    VELORIA_TWEEN_RECORD;
    if (record) record->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    VELORIA_TWEEN_RECORD;
    if (record) record->timeScale = std::max(0.0f, scale);
    return *this;
}

Tween& Tween::SetId(TweenId id) {
    VELORIA_TWEEN_RECORD;
    if (record) record->id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const void* target, const LifetimeRef& life) {
    VELORIA_TWEEN_RECORD;
    if (!record) return *this;
    TweenManager::BusyScope busy(*manager);
    // The old registration goes first, with its key zeroed, because Attach is given the same
    // targetKey field for the new one.
    record->targetLife.Detach(std::exchange(record->targetKey, 0));
    record->target = target;
    manager->Attach(*record, _index, life, &TweenManager::Record::targetKey);
    // A target that is already gone would never end, so neither would its tween.
    if (target && !record->targetLife.Alive()) manager->EndQuietly(_index, _generation);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> action) {
    VELORIA_TWEEN_RECORD;
    if (record) record->onStart = std::move(action);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> action) {
    VELORIA_TWEEN_RECORD;
    if (record) record->onUpdate = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    VELORIA_TWEEN_RECORD;
    if (record) record->onComplete = std::move(action);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> action) {
    VELORIA_TWEEN_RECORD;
    if (record) record->onKill = std::move(action);
    return *this;
}

void Tween::Pause() {
    VELORIA_TWEEN_RECORD;
    if (record && !record->nested) record->paused = true;
}

void Tween::Play() {
    VELORIA_TWEEN_RECORD;
    if (record && !record->nested) record->paused = false;
}

void Tween::Restart() {
    VELORIA_TWEEN_RECORD;
    if (!record || record->nested) return;
    TweenManager::BusyScope busy(*manager);
    record->paused = false;
    // Not started yet, so there is no motion to rewind and resetting the clock, delay included, is
    // enough.
    if (!record->started) {
        record->position = 0;
        return;
    }
    manager->Rewind(_index);
    record->loopPlayed = 0;
    record->position = 0;
    // Checked again because the tween may have ended during Rewind.
    if (manager->Alive(_index, _generation)) manager->Goto(_index, 0, false, false);
}

void Tween::Complete() {
    VELORIA_TWEEN_RECORD;
    if (record) manager->Complete(_index);
}

void Tween::Kill(bool complete) {
    VELORIA_TWEEN_RECORD;
    if (record) manager->Kill(_index, complete);
}

bool Tween::IsActive() const {
    VELORIA_TWEEN_RECORD;
    return record != nullptr;
}

bool Tween::IsPlaying() const {
    VELORIA_TWEEN_RECORD;
    if (!record || record->paused || record->finished) return false;
    // A tween outside any sequence counts as playing even during its delay; a nested one only once
    // it has started.
    return !record->nested || record->started;
}

// Reads the record directly, because Find gives nothing for an ended tween. Completed can be
// reported only until the record is reused; after that the generation differs and the answer is
// Killed.
std::optional<TweenOutcome> Tween::Outcome() const {
    auto manager = _manager.lock();
    if (!manager) return TweenOutcome::Killed;
    if (_index >= manager->_records.size()) return std::nullopt;
    const auto& record = manager->_records[_index];
    if (record.generation != _generation)
        return TweenOutcome::Killed;  // long gone: its record serves another
    if (record.life == TweenManager::Life::Alive) return std::nullopt;
    return record.outcome;
}

double Tween::Duration() const {
    VELORIA_TWEEN_RECORD;
    return record ? record->duration : 0;
}

double Tween::Elapsed() const {
    VELORIA_TWEEN_RECORD;
    return record ? record->position : 0;
}

Tween::Awaiter Tween::operator co_await() const {
    return Awaiter{*this, std::make_shared<std::optional<TweenOutcome>>()};
}

bool Tween::Awaiter::await_ready() {
    auto manager = tween._manager.lock();
    auto* record = manager ? manager->Find(tween._index, tween._generation) : nullptr;
    if (!record) {
        *outcome = tween.Outcome().value_or(TweenOutcome::Killed);
        return true;
    }
    // One shared result per record: a second awaiter adopts the first one's, so a single write
    // reaches them all.
    if (record->watch) {
        outcome = record->watch;
    } else {
        record->watch = outcome;
    }
    return false;
}

Sequence& Sequence::Append(const Tween& tween) { return Add(Place::Append, 0, tween); }
Sequence& Sequence::Join(const Tween& tween) { return Add(Place::Join, 0, tween); }
Sequence& Sequence::Insert(Seconds at, const Tween& tween) { return Add(Place::Insert, at.count(), tween); }

Sequence& Sequence::AppendInterval(Seconds interval) {
    VELORIA_TWEEN_RECORD;
    // Moves the end but not lastStart: after a 1 s tween and a 0.5 s interval, Append starts at
    // 1.5 while Join still starts at 0.
    Configure(record, [&](auto& r) { r.end += std::max(0.0, interval.count()); });
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
    VELORIA_TWEEN_RECORD;
    Configure(record, [&](auto& r) {
        r.items.push_back({TweenManager::kNone, 0, r.end, std::move(action)});
        // Lets a following Join line up with this callback; InsertCallback leaves lastStart alone.
        r.lastStart = r.end;
    });
    return *this;
}

Sequence& Sequence::InsertCallback(Seconds at, std::function<void()> action) {
    VELORIA_TWEEN_RECORD;
    Configure(record, [&](auto& r) {
        const double start = std::max(0.0, at.count());
        r.items.push_back({TweenManager::kNone, 0, start, std::move(action)});
        r.end = std::max(r.end, start);
    });
    return *this;
}

Sequence& Sequence::Add(Place place, double at, const Tween& tween) {
    VELORIA_TWEEN_RECORD;
    if (!record || tween._manager.lock() != manager) return *this;
    auto* child = manager->Find(tween._index, tween._generation);
    if (!child) return *this;
    // A later test overwrites an earlier reason, so one is logged; up to that point neither record
    // has been changed.
    const char* refusal = nullptr;
    if (record->started) refusal = "the sequence has started";
    if (child->nested) refusal = "the tween is in a sequence already";
    if (child->started || child->position > 0) refusal = "the tween has started";
    // Climbs from this sequence through its parents; meeting the child on the way means that
    // adding it would close a loop.
    for (auto up = _index; up != TweenManager::kNone; up = manager->_records[up].parent) {
        if (up == tween._index) refusal = "a sequence cannot hold itself";
    }
    if (refusal) {
        log::Error("Tween not added to a sequence: {}", refusal);
        return *this;
    }
    if (child->loops < 0) {
        log::Warning("A tween that loops forever plays once inside a sequence");
        // Has to happen before Span is asked for the child's length, which must be finite to place
        // what follows.
        child->loops = 1;
    }
    child->nested = true;
    child->parent = _index;
    manager->_rootsChanged = true;
    const double span = manager->Span(tween._index);
    double start = record->end;
    if (place == Place::Join) start = record->lastStart;
    if (place == Place::Insert) start = std::max(0.0, at);
    record->items.push_back({tween._index, tween._generation, start, {}});
    record->lastStart = start;
    // With spans 2, 3 and 1: Append covers 0 to 2, Join covers 0 to 3, and the next Append covers
    // 3 to 4. The max keeps a short Join or an early Insert from pulling the end back.
    record->end = std::max(record->end, start + span);
    return *this;
}

#undef VELORIA_TWEEN_RECORD

}  // namespace engine
