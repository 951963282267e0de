#pragma once

#include "engine/core/lifetime.h"
#include "engine/inject/container.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/boosts/events/i_random_events_service.h"
#include "game/startup/features/i_features_availability_service.h"

#include <cstdint>
#include <functional>

namespace engine {
class Random;
class Scheduler;
class Time;
}  // namespace engine

namespace veloria {

class IDayNightService;
class IRuntimeManager;
class ISalonContainer;
class RandomEventsHandler;
struct OnRandomEventHappened;

/// Counts down a random few minutes of the day, while the game runs, and then drops a random event that
/// suits the salon; the next countdown begins when the event has been dealt with.
class RandomEventsService final : public engine::Owner,
                                  public IRandomEventsService,
                                  public ISwitchableFeature,
                                  public engine::Initializable,
                                  public engine::Disposable {
public:
    static constexpr std::int32_t kDefaultMinLevel = 2;
    static constexpr float kDefaultMinMinutes = 2;
    static constexpr float kDefaultMaxMinutes = 3;

    /// `level` is the player's level (from 0); the remote delays and level are read here, once.
    RandomEventsService(const RandomEventsHandler& events, engine::Scheduler& scheduler,
                        const engine::Time& time, engine::Random& random,
                        std::function<std::int32_t()> level);
    ~RandomEventsService() override;

    /// Without a day-night service it is always day; without a runtime manager nothing pauses the count.
    // runtime: lazy, as the switches wire this service before the salon's runtime is bound.
    void Inject(IDayNightService& dayNight, ISalonContainer& salon, engine::Lazy<IRuntimeManager> runtime);

    void ForceGetEvent() override;
    void BeginCount() override;
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsAvailable() const override;
    [[nodiscard]] float CurrentTimer() const override { return _currentTimer; }
    [[nodiscard]] bool IsCounting() const { return _counting; }

    void Initialize() override;
    void Dispose() override;
    [[nodiscard]] FeatureType GetFeatureType() const override { return FeatureType::RandomEventsSpawn; }
    void SetupFeatureAvailability(const engine::ReadOnlyProperty<bool>& available) override;

private:
    engine::Task<> Countdown(engine::CancellationToken token);
    void OnStateChanged();
    void Cancel();
    void Drop();
    [[nodiscard]] bool IsDay() const;
    [[nodiscard]] bool Available() const { return _isAvailable && _isAvailable->Value(); }

    const RandomEventsHandler& _eventsHandler;
    engine::Scheduler& _scheduler;
    const engine::Time& _time;
    engine::Random& _random;
    std::function<std::int32_t()> _level;
    IDayNightService* _dayNightService = nullptr;
    ISalonContainer* _salon = nullptr;
    engine::Lazy<IRuntimeManager> _runtime;
    std::int32_t _minLevelRequire = kDefaultMinLevel;
    float _minTimerMinutes = kDefaultMinMinutes;
    float _maxTimerMinutes = kDefaultMaxMinutes;
    const engine::ReadOnlyProperty<bool>* _isAvailable = nullptr;
    /// The flag until the features service hands over the real one.
    engine::ReadOnlyProperty<bool> _unavailable{false};
    engine::CancellationSource _cts;
    float _currentTimer = 0;
    bool _counting = false;
    bool _disposed = false;
    /// Listeners end with the service; the countdown ends with its cancellation.
    engine::Lifetime _listeners;
};

}  // namespace veloria
