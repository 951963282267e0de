/*
 * Runs two supplies of loot side by side, single gems and bunches, each with its own pool,
 * available count, collected count and period timer. A LootKind passed to PoolFor and the spawning
 * methods says which supply is meant, while one list of Loot references serves both. Delayed work
 * is declared as tasks that take a cancellation token, and Serialize and Deserialize carry the
 * state to and from a saved record.
 */
#pragma once

#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/framework/helpers/time_span.h"
#include "game/startup/save/serialized_boosts.h"

#include <boost/describe/class.hpp>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Application;
class Camera;
}  // namespace engine

namespace veloria {

class AsyncTimer;
class GemSpawnArea;
class GemSpawnPoint;
class Loot;
class LootPool;
struct OnGemLootCollected;
struct OnManyGemLootCollected;

/// Puts free gems on the salon floor once the player reaches level 4: ten single gems every six hours and two
/// bunches every twelve, on spawn points in view first. It counts what was collected, keeps the period timers
/// and saves the gems lying about, so that they survive the game being closed.
class GemSpawner final : public engine::Component {
public:
    // Also the starting value of _availableGems, so a spawner with no save applied begins with the
    // full ten.
    static constexpr std::int32_t kGemsLimit = 10;
    static constexpr std::int32_t kManyGemsLimit = 2;
    static constexpr std::int32_t kFirstSpawnLevel = 4;
    static constexpr TimeSpan kGemsPeriod = std::chrono::hours(6);
    static constexpr TimeSpan kManyGemsPeriod = std::chrono::hours(12);
    static constexpr TimeSpan kBetweenManyGems = std::chrono::minutes(3);
    static constexpr engine::Seconds kOldUserDelay{25};
    static constexpr engine::Seconds kGemSpawnDelay{3};

    enum class LootKind { Gem, ManyGem };

    [[nodiscard]] const char* TypeName() const override { return "GemSpawner"; }
    void Inject(engine::Application& application) { _application = &application; }
    // Declared here but defined where AsyncTimer is a complete type: the unique_ptr members can't
    // delete a class that this header only forward-declares.
    ~GemSpawner() override;

    [[nodiscard]] SerializedGemSpawner Serialize() const;
    void Deserialize(const SerializedGemSpawner* data);

    void ResetGems();
    void ResetManyGems();
    void SpawnManyGems();
    void GemsTimerToOneMinute();
    void ManyGemsTimerToOneMinute();

    [[nodiscard]] std::vector<GemSpawnArea*> AvailableAreas() const;
    [[nodiscard]] std::vector<GemSpawnPoint*> GetEmptyPointsInsideCamera() const;
    [[nodiscard]] GemSpawnPoint* RandomEmptyPoint() const;
    [[nodiscard]] std::int32_t AvailableGems() const { return _availableGems; }
    [[nodiscard]] std::int32_t CollectedGems() const { return _collectedGems; }
    // Plain length of the shared list, gems and bunches together; CountSpawned takes a kind to
    // tell them apart.
    [[nodiscard]] std::size_t SpawnedCount() const { return _spawnedLoot.size(); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool PointInsideCamera(const GemSpawnPoint& point) const;
    [[nodiscard]] LootPool* PoolFor(LootKind kind) const;
    Loot* SpawnAtPoint(LootKind kind, GemSpawnPoint& point);
    void SpawnAtPoint(const SerializedGemLoot& saved, GemSpawnPoint& point);
    bool TrySpawnAtRandomEmptyPoint(LootKind kind);
    void StartTimerBetweenManyGems();
    // Delay and token come by value, so a suspended task holds its own copies instead of
    // references into a caller that has returned.
    engine::Task<> SpawnGems(engine::Seconds delay, engine::CancellationToken token);
    engine::Task<> StartTimers(engine::CancellationToken token);
    engine::Task<> SecondBunchSoon(engine::CancellationToken token);
    void RestartTimer(AsyncTimer& timer, TimeSpan period, std::function<void()> onEnd);
    void OnGemCollected(const OnGemLootCollected& e);
    void OnManyGemCollected(const OnManyGemLootCollected& e);
    void ForgetSpawned(const std::string& spawnId);
    [[nodiscard]] std::vector<GemSpawnArea*> Areas() const;
    [[nodiscard]] std::int32_t CountSpawned(LootKind kind) const;

    // Borrowed, and null until Inject is called, so Inject has to come before any use of it.
    engine::Application* _application = nullptr;
    engine::Camera* _camera = nullptr;
    LootPool* _gemsPool = nullptr;
    LootPool* _manyGemsPool = nullptr;

    std::int32_t _availableGems = kGemsLimit;
    std::int32_t _availableManyGems = kManyGemsLimit;
    std::int32_t _collectedGems = 0;
    std::int32_t _collectedManyGems = 0;
    std::int32_t _gemsForManyGem = 4;
    bool _mapped = false;
    std::unique_ptr<AsyncTimer> _gemsTimer;
    std::unique_ptr<AsyncTimer> _manyGemsTimer;
    std::unique_ptr<AsyncTimer> _timerBetweenManyGems;
    // Refs rather than raw pointers, because a loot object can be destroyed while it is still
    // listed here.
    std::vector<engine::Ref<Loot>> _spawnedLoot;
    engine::CancellationSource _cts;

    // Boost.Describe publishes these three pointers under their member names, so renaming one
    // changes what reflection sees.
    BOOST_DESCRIBE_CLASS(GemSpawner, (), (), (), (_camera, _gemsPool, _manyGemsPool))
};

}  // namespace veloria
