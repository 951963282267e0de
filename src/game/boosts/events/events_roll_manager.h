#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/boosts/events/random_event_data.h"
#include "game/framework/helpers/time_span.h"
#include "game/framework/states/dynamic_modules.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Random;
class Scheduler;
}  // namespace engine

namespace veloria {

/// The reroll tries as the save keeps them: the count, and when each missing try will have come back.
struct SerializedRolls {
    std::int32_t RollCount = 0;
    /// Unix milliseconds on the game clock, one per missing try, earliest first.
    std::vector<std::int64_t> Stamps;
};

/// Where the reroll tries are written and read: the buffs' part of the save carries them.
class ISavedRolls {
public:
    virtual ~ISavedRolls() = default;
    [[nodiscard]] virtual SerializedRolls Serialize() const = 0;
    virtual void Deserialize(const SerializedRolls* rolls) = 0;
};

/// The player's rerolls of a random event's outcome: up to three tries come back one at a time as game time
/// passes, more come from an advert or for gems, and each reroll spends one.
class EventsRollManager final : public engine::Owner, public IDynamicLoadableModule, public ISavedRolls {
public:
    static constexpr std::int32_t kMaxRerollTryCount = 3;
    static constexpr double kDefaultDelayMinutes = 720;

    /// `level` is the player's level (from 0), at which rerolls are rolled.
    EventsRollManager(engine::Scheduler& scheduler, engine::Random& random,
                      std::function<std::int32_t()> level);
    ~EventsRollManager() override;

    [[nodiscard]] std::int32_t PriorityOrder() const override { return 100; }
    [[nodiscard]] std::string_view ModuleName() const override { return "EventsRollManager"; }
    /// The first call of a run gives one try; a later one, or one after the save was read, changes nothing.
    bool InitializeSystem() override;
    void Dispose() override;

    [[nodiscard]] const engine::ReadOnlyProperty<TimeSpan>& CurrentCounter() const {
        return _currentRerollCounter;
    }
    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& RerollTryCount() const {
        return _rerollTryCount;
    }
    [[nodiscard]] static constexpr std::int32_t MaxRerollTryCount() { return kMaxRerollTryCount; }
    [[nodiscard]] TimeSpan FullDelay() const;

    /// Rolls an event at the player's level without spending a try: the first roll of the cards is free.
    [[nodiscard]] std::optional<RolledResult> Roll(const RandomEventData& event);
    /// Spends a try and rolls the current event again; nothing without a try or an event.
    std::optional<RolledResult> OnReroll();
    /// Three more tries, whatever the count.
    void AddRoll();
    /// The refill countdown starts again at the full delay.
    void OnRollOut();
    /// The event that rerolls roll.
    void Show(const RandomEventData* event) { _currentData = event; }

    /// Raised when the tries changed in a way the save should keep.
    engine::Subject<> OnNeedsToSave;

    [[nodiscard]] SerializedRolls Serialize() const override;
    void Deserialize(const SerializedRolls* rolls) override;

private:
    void RestartTick();
    engine::Task<> Tick(engine::CancellationToken token);

    engine::Scheduler& _scheduler;
    engine::Random& _random;
    std::function<std::int32_t()> _level;
    engine::Property<TimeSpan> _currentRerollCounter{TimeSpan::zero()};
    engine::Property<std::int32_t> _rerollTryCount{0};
    engine::CancellationSource _tickCTS;
    const RandomEventData* _currentData = nullptr;
    double _delayBetweenRerolls = kDefaultDelayMinutes;
    bool _initialized = false;
};

}  // namespace veloria
