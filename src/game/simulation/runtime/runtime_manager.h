#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/reactive/property.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/startup/persistence/i_runtime_manager.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
class Component;
class Scene;
class Scheduler;
class Time;
}  // namespace engine

namespace veloria {

class ICustomersFabric;
class IEquipment;
class IPausable;
class IRuntimeSalon;

/// Decides when the next customer walks in, paced by the reception's flow, and pauses and resumes the whole
/// salon: the process-wide pause flag that counters read, and every pausable component of the scene.
class RuntimeManager final : public IRuntimeManager, public engine::Owner {
public:
    static constexpr double kMinDelay = 2.0;

    struct Services {
        engine::Scheduler& scheduler;
        const engine::Time& time;
        const IRuntimeSalon& salon;
        /// Null while the salon has no customer pool: nothing spawns then.
        ICustomersFabric* customers = nullptr;
        /// The scene whose pausable components the full pause reaches.
        engine::Scene* scene = nullptr;
        const engine::ReadOnlyProperty<bool>* isDay = nullptr;
        /// The factor of the clients buff (below 1 while it runs); 1 without one.
        std::function<float()> clientsBuffFactor;
        /// The factor of a running social campaign (below 1); 1 without one.
        std::function<float()> campaignFactor;
        /// While it holds, the tutorial leads its own customer and no other comes.
        std::function<bool()> tutorialHoldsCustomers;
    };
    explicit RuntimeManager(Services services);
    ~RuntimeManager() override;

    /// The process-wide pause flag; counters hold while it is set.
    [[nodiscard]] static const engine::ReadOnlyProperty<bool>& IsPaused();

    /// Follows day and night from now on.
    void Initialize();
    /// Follows the customers-spawn feature; its current value applies at once.
    void SetupFeatureAvailability(const engine::ReadOnlyProperty<bool>& available);
    void Dispose();

    [[nodiscard]] double CurrentDelay() const { return _currentDelay; }
    void SpawnImmediate();
    void SpawnCustomerNearReception();
    /// The flag only: counters hold, services and animations go on.
    void PauseRuntimeCounters();
    void UnpauseRuntimeCounters();
    /// Seconds between customers at the reception's present flow, before buffs: 60 / flow, a flow below 1
    /// counting as 1.
    [[nodiscard]] double GetCustomersSpawnDelay() const;

    // IRuntimeManager
    [[nodiscard]] bool IsPausedGame() const override { return IsPaused().Value(); }
    void PauseGame() override;
    void ResumeGame() override;

private:
    void Restart();
    void Stop();
    [[nodiscard]] bool SpawningOn() const;
    engine::Task<> AwaitInitializationDone(engine::CancellationToken token);
    engine::Task<> CustomersTimer(engine::CancellationToken token);
    void GatherPausables();

    Services _services;
    const engine::ReadOnlyProperty<bool>* _isFeatureAvailable = nullptr;
    std::optional<engine::CancellationSource> _cts;
    double _currentDelay = 0;
    std::vector<std::pair<engine::Ref<engine::Component>, IPausable*>> _pausables;
    bool _gathered = false;
};

}  // namespace veloria
