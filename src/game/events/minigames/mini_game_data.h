#pragma once

#include "game/framework/seams/i_mini_games_service.h"
#include "game/startup/save/serialized_shop.h"

#include <optional>

namespace veloria {

/// One mini game's availability cycle on the game clock, and its completed runs. While the feature is on it
/// waits a minute, is offered for a minute, then rests until 210 seconds after the offer opened; at night a
/// rest that is over waits for the day.
class MiniGameData final : public IMiniGameData {
public:
    static constexpr float kStartAvailabilityDelay = 60;
    static constexpr float kAvailabilityDelay = 210;
    static constexpr float kAvailabilityDuration = 60;

    MiniGameData(MiniGameType type, const engine::ReadOnlyProperty<bool>& isPaused);

    [[nodiscard]] MiniGameType Type() const override { return _type; }
    [[nodiscard]] const engine::ReadOnlyProperty<MiniGameState>& State() const override { return _state; }
    [[nodiscard]] const engine::ReadOnlyProperty<TimeSpan>& Counter() const override { return _counter; }
    [[nodiscard]] std::int32_t LeftStateTimeInSeconds() const override;
    [[nodiscard]] std::int32_t RunCount() const override { return _runCount; }

    void IncrementRunCount() { ++_runCount; }
    /// The state, ending `seconds` from now on the game clock (no end for 0 or less).
    void SetState(MiniGameState state, float seconds);
    void HandleFeatureAvailability(bool available);
    /// Moves the counter and, at the end of a state, the cycle on; called every frame.
    void UpdateTimeCounter();
    void OnGameStarted() { SetState(MiniGameState::NotAvailable, 0); }
    void OnGameFinished() { SetState(MiniGameState::Delayed, kAvailabilityDelay); }

    /// Nothing for a type never completed.
    [[nodiscard]] std::optional<SerializedMiniGameRuns> Serialize() const;
    /// None sets the count to 0.
    void Deserialize(const SerializedMiniGameRuns* record) { _runCount = record ? record->RunCount : 0; }

private:
    void RunDelayTimer();

    MiniGameType _type;
    const engine::ReadOnlyProperty<bool>& _isPaused;
    engine::Property<MiniGameState> _state{MiniGameState::NotAvailable};
    engine::Property<TimeSpan> _counter{TimeSpan::zero()};
    /// Unix milliseconds on the game clock; 0 while the state has no end.
    std::int64_t _stateEndTime = 0;
    std::int64_t _nextAvailabilityTime = 0;
    std::int32_t _runCount = 0;
};

}  // namespace veloria
