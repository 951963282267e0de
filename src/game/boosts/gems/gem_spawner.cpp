/*
 * Keeps single gems and bunches on the salon floor, within a limit for each kind. Deserialize,
 * with or without a save, makes the timers and starts the tasks; spawning takes loot from a pool,
 * puts it on an empty point and lists it in _spawnedLoot. Collection events come back from the
 * loot and drive the counters, the next bunch and the period timers, and Serialize writes that
 * state out again. The available counts say what may still be placed, the collected counts what
 * was taken. The waiting tasks share the token of _cts, which OnDestroy cancels.
 */
#include "game/boosts/gems/gem_spawner.h"

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/data/component_registry.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/tasks/scheduler.h"
#include "game/boosts/gems/gem_loot.h"
#include "game/boosts/gems/gem_spawn_area.h"
#include "game/boosts/gems/loot_pool.h"
#include "game/boosts/gems/many_gem_loot.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/helpers/async_timer.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/player/player_data.h"

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(GemSpawner);

namespace {

using Milliseconds = std::chrono::milliseconds;

std::int64_t ToMilliseconds(TimeSpan span) { return std::chrono::duration_cast<Milliseconds>(span).count(); }

bool LevelReached() { return PlayerData::CurrentLevel() >= GemSpawner::kFirstSpawnLevel; }

/// The time left until a saved end on the device's clock; the stamp 0 is long past.
TimeSpan Remaining(std::int64_t expiresAt) {
    // The lowest value fails the callers' test for time above zero, just as a stamp in the past
    // does by being negative. A stamp of 1060000 read at 1000000 leaves 60 seconds.
    if (expiresAt == 0) return TimeSpan::min();
    return std::chrono::duration_cast<TimeSpan>(Milliseconds(expiresAt - GameClock::DeviceNow()));
}

}  // namespace

// Defined here because deleting the timers through their unique_ptr needs the complete AsyncTimer
// type.
GemSpawner::~GemSpawner() = default;

void GemSpawner::OnStart() {
    EventsHolder<OnGemLootCollected>::Subscribe(*this, &GemSpawner::OnGemCollected);
    EventsHolder<OnManyGemLootCollected>::Subscribe(*this, &GemSpawner::OnManyGemCollected);
}

void GemSpawner::OnDestroy() {
    EventsHolder<OnGemLootCollected>::Unsubscribe(*this, &GemSpawner::OnGemCollected);
    EventsHolder<OnManyGemLootCollected>::Unsubscribe(*this, &GemSpawner::OnManyGemCollected);
    // The timers' callbacks hold `this`, so they must not outlive the component. Before
    // Deserialize there are no timers, hence the check.
    for (auto* timer : {_gemsTimer.get(), _manyGemsTimer.get(), _timerBetweenManyGems.get()})
        if (timer) timer->Stop();
    _cts.Cancel();
}

std::vector<GemSpawnArea*> GemSpawner::Areas() const { return GetScene().FindComponents<GemSpawnArea>(true); }

std::vector<GemSpawnArea*> GemSpawner::AvailableAreas() const {
    std::vector<GemSpawnArea*> available;
    for (GemSpawnArea* area : Areas())
        if (area->IsAvailable()) available.push_back(area);
    return available;
}

// The point is projected into framebuffer pixels and compared with the same size, borders
// included. Without a camera nothing counts as in view, and spawning falls back to random points.
bool GemSpawner::PointInsideCamera(const GemSpawnPoint& point) const {
    if (!_camera) return false;
    const engine::Vec2 window = _application->FramebufferSize();
    const engine::Vec2 screen = _camera->WorldToScreen(point.GetNode().WorldPosition(), window);
    return screen.x >= 0 && screen.x <= window.x && screen.y >= 0 && screen.y <= window.y;
}

std::vector<GemSpawnPoint*> GemSpawner::GetEmptyPointsInsideCamera() const {
    std::vector<GemSpawnPoint*> points;
    for (GemSpawnArea* area : AvailableAreas())
        for (GemSpawnPoint* point : area->EmptyPoints())
            if (PointInsideCamera(*point)) points.push_back(point);
    return points;
}

// All empty points go into one list before the draw, so the odds are even per point and not per
// area: an area with eight empty points is chosen four times as often as one with two.
GemSpawnPoint* GemSpawner::RandomEmptyPoint() const {
    std::vector<GemSpawnPoint*> points;
    for (GemSpawnArea* area : AvailableAreas())
        for (GemSpawnPoint* point : area->EmptyPoints()) points.push_back(point);
    if (points.empty()) return nullptr;
    auto& random = GetRuntime().GetRandom();
    return points[static_cast<std::size_t>(random.Range(std::int64_t{0}, std::int64_t(points.size()) - 1))];
}

LootPool* GemSpawner::PoolFor(LootKind kind) const {
    // Until Deserialize has run, no pool is given out and so nothing new can be placed.
    if (!_mapped) return nullptr;
    return kind == LootKind::Gem ? _gemsPool : _manyGemsPool;
}

// Places new loot; the available counts are left to the callers. Null when there is no pool or it
// has nothing to give.
Loot* GemSpawner::SpawnAtPoint(LootKind kind, GemSpawnPoint& point) {
    LootPool* pool = PoolFor(kind);
    Loot* loot = pool ? pool->Get() : nullptr;
    if (!loot) return nullptr;
    // The loot gets its id and parent before Show, which starts it up in its new place.
    point.Fill(*loot);
    _spawnedLoot.emplace_back(loot);
    loot->Show();
    OnAnalyticsEvent::Push("gems_spawn", {{"id", kind == LootKind::Gem ? "single" : "bunch"}});
    return loot;
}

// Puts saved loot back. The pool is found by the saved template id, and an id that neither pool
// knows is skipped. No analytics event goes out, as this is not a new spawn.
void GemSpawner::SpawnAtPoint(const SerializedGemLoot& saved, GemSpawnPoint& point) {
    for (LootPool* pool : {_gemsPool, _manyGemsPool}) {
        if (!pool || pool->TemplateId() != saved.GemId) continue;
        Loot* loot = pool->Get();
        if (!loot) return;
        point.Fill(*loot);
        _spawnedLoot.emplace_back(loot);
        loot->Show();
        // Comes after Show, so that the saved ad count is applied on top of whatever showing the
        // loot sets up.
        loot->Construct(saved.WatchedAdCount);
        return;
    }
}

bool GemSpawner::TrySpawnAtRandomEmptyPoint(LootKind kind) {
    GemSpawnPoint* point = RandomEmptyPoint();
    if (!point) return false;
    SpawnAtPoint(kind, *point);
    return true;
}

std::int32_t GemSpawner::CountSpawned(LootKind kind) const {
    std::int32_t count = 0;
    for (const auto& ref : _spawnedLoot) {
        const Loot* loot = ref.Get();
        if (!loot) continue;
        const bool many = dynamic_cast<const ManyGemLoot*>(loot) != nullptr;
        // Loot that is not a ManyGemLoot counts as a single gem. The comparison is true when both
        // sides agree, so one loop serves both kinds.
        if (many == (kind == LootKind::ManyGem)) ++count;
    }
    return count;
}

// Stopping first drops the earlier callback, so a timer has one ending at a time, the one given
// last.
void GemSpawner::RestartTimer(AsyncTimer& timer, TimeSpan period, std::function<void()> onEnd) {
    timer.Stop();
    timer.SetCounter(period);
    timer.Start(std::move(onEnd));
}

void GemSpawner::Deserialize(const SerializedGemSpawner* data) {
    auto& scheduler = GetRuntime().GetScheduler();
    _gemsTimer = std::make_unique<AsyncTimer>(scheduler, TimeSpan::zero());
    _manyGemsTimer = std::make_unique<AsyncTimer>(scheduler, TimeSpan::zero());
    // Four or five collected gems bring the first bunch; the number is drawn here and is not
    // saved, so it may differ after a restart.
    _gemsForManyGem =
        static_cast<std::int32_t>(GetRuntime().GetRandom().Range(std::int64_t{4}, std::int64_t{5}));
    _availableGems = kGemsLimit;
    _availableManyGems = kManyGemsLimit;
    _mapped = true;
    if (!data) {
        StartTask(SpawnGems(kOldUserDelay, _cts.Token()));
        return;
    }
    const TimeSpan gemsLeft = Remaining(data->GemsTimerExpiresAt);
    const TimeSpan manyLeft = Remaining(data->ManyGemsTimerExpiresAt);
    engine::log::Debug("Gems timer: {} saveDate: {}", ToMilliseconds(gemsLeft), data->GemsTimerExpiresAt);
    engine::log::Debug("Many gems timer: {} saveDate: {}", ToMilliseconds(manyLeft),
                       data->ManyGemsTimerExpiresAt);
    // All areas are searched, not just the open ones, because a saved gem belongs to its point
    // whatever the area's state is now.
    std::vector<GemSpawnPoint*> points;
    for (GemSpawnArea* area : Areas())
        for (GemSpawnPoint* point : area->Points()) points.push_back(point);
    for (const SerializedGemLoot& saved : data->Gems) {
        auto found = std::find_if(points.begin(), points.end(), [&saved](const GemSpawnPoint* point) {
            return point->Id() == saved.SpawnId;
        });
        if (found != points.end()) SpawnAtPoint(saved, **found);
    }
    _collectedGems = data->CollectedGems;
    _collectedManyGems = data->CollectedManyGems;
    // Has to follow the restoring loop, since gems lying on the floor use up the limit as well.
    // Were the limit 10, with 4 collected and 3 put back, 3 would be left to place.
    _availableGems = kGemsLimit - data->CollectedGems - CountSpawned(LootKind::Gem);
    _availableManyGems = kManyGemsLimit - data->CollectedManyGems - CountSpawned(LootKind::ManyGem);
    if (gemsLeft > TimeSpan::zero())
        _gemsTimer->SetCounter(gemsLeft);
    else
        ResetGems();
    engine::log::Debug("Gems timer: {}", ToMilliseconds(_gemsTimer->Counter()));
    // A time that ran out while the game was closed is stored as zero; StartTimers then decides
    // whether a reset is due.
    _manyGemsTimer->SetCounter(manyLeft > TimeSpan::zero() ? manyLeft : TimeSpan::zero());
    engine::log::Debug("Many gems timer: {}", ToMilliseconds(_manyGemsTimer->Counter()));
    // True when exactly one bunch of the limit is used up, lying or collected. The wait for the
    // next starts from its full length, because the save does not hold this timer.
    if (kManyGemsLimit == _availableManyGems + 1) StartTimerBetweenManyGems();
    StartTask(StartTimers(_cts.Token()));
}

// Below the first spawn level the restored times are set but do not run. A counter at zero leads
// to a reset only if the limit had been collected; otherwise there is still loot to take or to
// place.
engine::Task<> GemSpawner::StartTimers(engine::CancellationToken token) {
    co_await engine::WaitUntil([] { return LevelReached(); }, token);
    if (_gemsTimer->Counter() > TimeSpan::zero())
        _gemsTimer->Start([this] { ResetGems(); });
    else if (_collectedGems >= kGemsLimit)
        ResetGems();
    if (_manyGemsTimer->Counter() > TimeSpan::zero())
        _manyGemsTimer->Start([this] { ResetManyGems(); });
    else if (_collectedManyGems >= kManyGemsLimit)
        ResetManyGems();
}

engine::Task<> GemSpawner::SpawnGems(engine::Seconds delay, engine::CancellationToken token) {
    if (_availableGems <= 0) co_return;
    co_await engine::WaitUntil([] { return LevelReached(); }, token);
    co_await engine::Delay(delay, token);
    // Points in view first, each checked again after the wait: a point filled meanwhile is passed by.
    for (GemSpawnPoint* point : GetEmptyPointsInsideCamera()) {
        // The count is read again for each point, because other code can change it during the
        // waits.
        if (_availableGems <= 0) break;
        co_await engine::Delay(kGemSpawnDelay, token);
        if (!point->Empty()) continue;
        --_availableGems;
        SpawnAtPoint(LootKind::Gem, *point);
    }
    while (_availableGems > 0) {
        // Taken before the wait, so a second run of this task sees the gem as spoken for and the
        // two together stay within the limit.
        --_availableGems;
        co_await engine::Delay(kGemSpawnDelay, token);
        // With no empty point left the rest of this round is given up; the zero ends the loop.
        if (!TrySpawnAtRandomEmptyPoint(LootKind::Gem)) _availableGems = 0;
    }
    RestartTimer(*_gemsTimer, kGemsPeriod,
                 [this] { StartTask(SpawnGems(engine::Seconds(0), _cts.Token())); });
}

void GemSpawner::SpawnManyGems() {
    --_availableManyGems;
    // A pending wait is dropped, as the bunch it was to bring is placed now.
    if (_timerBetweenManyGems) _timerBetweenManyGems->Stop();
    const auto inView = GetEmptyPointsInsideCamera();
    // In view, the first point in area and scene order is taken, without a draw; only when none is
    // in view does chance decide.
    GemSpawnPoint* point = !inView.empty() ? inView.front() : RandomEmptyPoint();
    if (point) SpawnAtPoint(LootKind::ManyGem, *point);
}

void GemSpawner::StartTimerBetweenManyGems() {
    _timerBetweenManyGems = std::make_unique<AsyncTimer>(GetRuntime().GetScheduler(), kBetweenManyGems);
    _timerBetweenManyGems->Start([this] { SpawnManyGems(); });
}

// References to destroyed loot are passed over. Collected loot has to leave the list, or ResetGems
// or ResetManyGems would hand it to its pool a second time.
void GemSpawner::ForgetSpawned(const std::string& spawnId) {
    auto found = std::find_if(
        _spawnedLoot.begin(), _spawnedLoot.end(),
        [&spawnId](const engine::Ref<Loot>& loot) { return loot && loot->SpawnId() == spawnId; });
    if (found != _spawnedLoot.end()) _spawnedLoot.erase(found);
}

void GemSpawner::OnGemCollected(const OnGemLootCollected& e) {
    ++_collectedGems;
    ForgetSpawned(e.SpawnPointId);
    const bool betweenIdle = !_timerBetweenManyGems || !_timerBetweenManyGems->Started();
    // Equality lets this happen once in a round of gems: with 4 drawn, the fourth gem brings the
    // bunch and the fifth does not. Two bunches must be available, since one is placed now and the
    // timer started right after it places another.
    if (_collectedGems == _gemsForManyGem && _availableManyGems >= 2 && betweenIdle && _manyGemsTimer &&
        _manyGemsTimer->Counter() <= TimeSpan::zero()) {
        SpawnManyGems();
        StartTimerBetweenManyGems();
    }
    // After the last gem of the limit the period starts over, and its end now resets the gems
    // instead of what the timer was set to do before.
    if (_collectedGems >= kGemsLimit && _gemsTimer)
        RestartTimer(*_gemsTimer, kGemsPeriod, [this] { ResetGems(); });
    // Last, so the save holds the new count and no longer the collected gem.
    OnNeedsToSave::Invoke();
}

void GemSpawner::OnManyGemCollected(const OnManyGemLootCollected& e) {
    ++_collectedManyGems;
    ForgetSpawned(e.SpawnPointId);
    // While bunches are left, collecting one cuts the long wait short and the next comes in a few
    // seconds. The long period timer starts only when the whole limit is collected.
    if (_availableManyGems > 0) {
        if (_timerBetweenManyGems) _timerBetweenManyGems->Stop();
        StartTask(SecondBunchSoon(_cts.Token()));
        return;
    }
    if (_collectedManyGems >= kManyGemsLimit) {
        if (_timerBetweenManyGems) _timerBetweenManyGems->Stop();
        if (_manyGemsTimer) RestartTimer(*_manyGemsTimer, kManyGemsPeriod, [this] { ResetManyGems(); });
    }
}

engine::Task<> GemSpawner::SecondBunchSoon(engine::CancellationToken token) {
    co_await engine::Delay(engine::Seconds(5), token);
    SpawnManyGems();
    // Saved once more, because the save asked for earlier could not yet hold the new bunch.
    OnNeedsToSave::Invoke();
}

void GemSpawner::ResetGems() {
    // Uncollected gems go back to their pool, bunches stay on the floor, and references to
    // destroyed loot fall out, as only live ones are copied over.
    std::vector<engine::Ref<Loot>> kept;
    for (auto& ref : _spawnedLoot) {
        Loot* loot = ref.Get();
        if (loot && dynamic_cast<GemLoot*>(loot)) {
            if (_gemsPool) _gemsPool->Pool(*loot);
        } else if (loot) {
            kept.push_back(ref);
        }
    }
    _spawnedLoot = std::move(kept);
    _collectedGems = 0;
    _availableGems = kGemsLimit;
    if (_gemsTimer)
        RestartTimer(*_gemsTimer, kGemsPeriod,
                     [this] { StartTask(SpawnGems(engine::Seconds(0), _cts.Token())); });
    StartTask(SpawnGems(kOldUserDelay, _cts.Token()));
}

void GemSpawner::ResetManyGems() {
    // The mirror of ResetGems: here the bunches go back to their pool and the single gems are
    // kept.
    std::vector<engine::Ref<Loot>> kept;
    for (auto& ref : _spawnedLoot) {
        Loot* loot = ref.Get();
        if (loot && dynamic_cast<ManyGemLoot*>(loot)) {
            if (_manyGemsPool) _manyGemsPool->Pool(*loot);
        } else if (loot) {
            kept.push_back(ref);
        }
    }
    _spawnedLoot = std::move(kept);
    _collectedManyGems = 0;
    _availableManyGems = kManyGemsLimit;
    if (_manyGemsTimer) RestartTimer(*_manyGemsTimer, kManyGemsPeriod, [this] { SpawnManyGems(); });
}

void GemSpawner::GemsTimerToOneMinute() {
    // Only ever shortens a running timer: five minutes become one, while 40 seconds stay. The
    // callback stays as it was, since just the counter is set.
    if (_gemsTimer && _gemsTimer->Started() && _gemsTimer->Counter() > std::chrono::minutes(1)) {
        _gemsTimer->SetCounter(std::chrono::minutes(1));
    }
}

void GemSpawner::ManyGemsTimerToOneMinute() {
    if (_manyGemsTimer && _manyGemsTimer->Started() && _manyGemsTimer->Counter() > std::chrono::minutes(1)) {
        _manyGemsTimer->SetCounter(std::chrono::minutes(1));
    }
}

// The available counts are not written, because Deserialize works them out from the collected
// counts and the loot it puts back.
SerializedGemSpawner GemSpawner::Serialize() const {
    SerializedGemSpawner data;
    for (const auto& ref : _spawnedLoot) {
        const Loot* loot = ref.Get();
        // Loot already taken but not yet off the list must not be saved, or it would lie there
        // again after loading.
        if (!loot || !loot->IsPlaced()) continue;
        const bool many = dynamic_cast<const ManyGemLoot*>(loot) != nullptr;
        data.Gems.push_back({loot->Id(), loot->SpawnId(), many ? loot->WatchedAdCount() : 0});
    }
    data.CollectedGems = _collectedGems;
    data.CollectedManyGems = _collectedManyGems;
    const std::int64_t now = GameClock::DeviceNow();
    // Ends are saved as moments on the device's clock, so the periods run on while the game is
    // closed: 90 seconds left at 1000000 gives 1090000. A timer that is missing or has run out
    // gives 0, which Remaining reads as long past.
    auto expiry = [now](const AsyncTimer* timer) {
        return timer && timer->Counter() > TimeSpan::zero() ? now + ToMilliseconds(timer->Counter()) : 0;
    };
    data.GemsTimerExpiresAt = expiry(_gemsTimer.get());
    data.ManyGemsTimerExpiresAt = expiry(_manyGemsTimer.get());
    engine::log::Debug("Save gems timers: {} many gems timer: {}",
                       _gemsTimer ? ToMilliseconds(_gemsTimer->Counter()) : 0,
                       _manyGemsTimer ? ToMilliseconds(_manyGemsTimer->Counter()) : 0);
    return data;
}

}  // namespace veloria
