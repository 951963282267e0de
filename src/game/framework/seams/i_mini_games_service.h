#pragma once

#include "engine/reactive/property.h"
#include "game/framework/helpers/time_span.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <functional>
#include <optional>

namespace veloria {

enum class MiniGameType : std::int32_t { None = 0, Manicure = 1 };
BOOST_DESCRIBE_ENUM(MiniGameType, None, Manicure)

/// Who started a mini game.
enum class MiniGameRunSource : std::int32_t { None = 0, FromHud = 1, BeforeMainGame = 2 };
BOOST_DESCRIBE_ENUM(MiniGameRunSource, None, FromHud, BeforeMainGame)

/// Where a mini game's availability cycle stands.
enum class MiniGameState : std::int32_t { None = 0, NotAvailable = 1, Delayed = 2, Available = 3 };
BOOST_DESCRIBE_ENUM(MiniGameState, None, NotAvailable, Delayed, Available)

/// The game being played, fixed when it starts.
struct RunningMiniGame {
    MiniGameType Type = MiniGameType::None;
    /// A guided run: the tutorial's form and a fixed reward.
    bool IsTutorialRun = false;
    /// Runs of this type completed before this one.
    std::int32_t RunCount = 0;

    friend bool operator==(const RunningMiniGame&, const RunningMiniGame&) = default;
};

/// One mini game's record: its availability cycle and its completed runs.
class IMiniGameData {
public:
    virtual ~IMiniGameData() = default;
    [[nodiscard]] virtual MiniGameType Type() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<MiniGameState>& State() const = 0;
    /// Time left in the current state; keeps its last value while the state has no end.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<TimeSpan>& Counter() const = 0;
    [[nodiscard]] virtual std::int32_t LeftStateTimeInSeconds() const = 0;
    [[nodiscard]] virtual std::int32_t RunCount() const = 0;
};

/// The mini games of the salon. A game is played in a scene of its own over the salon; its results reach the
/// rest of the game only as an `OnGetReward` grant (coins or gems, and the big event's stars as `EventStars`
/// rewards whose data is the event's id) and analytics events.
class IMiniGamesService {
public:
    virtual ~IMiniGamesService() = default;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    /// A game is being played (from its start until its finish has faded the salon in).
    [[nodiscard]] virtual bool IsRunning() const = 0;
    /// True at night.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& IsPaused() const = 0;
    /// The mini games' feature switch.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& IsAvailable() const = 0;
    /// The running game, none while none runs.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<std::optional<RunningMiniGame>>& Current() const = 0;
    /// The record of that type, none for an unknown type.
    [[nodiscard]] virtual IMiniGameData* GetMiniGameData(MiniGameType type) = 0;
    /// Whether `Start` would start a game now: the service is not starting, running or finishing one.
    [[nodiscard]] virtual bool CanStart() const = 0;
    /// Starts a game once the service is initialized; `onFinish` runs after the salon is back. False, with an
    /// error in the log and nothing started, while a game starts, runs or finishes, or for a type without a
    /// record.
    virtual bool Start(MiniGameType type, MiniGameRunSource source, std::function<void()> onFinish = {}) = 0;
    /// Counts the running game's run at once, when its reward is paid, so that the save holding the reward
    /// holds the run too; its finish then does not count it again.
    virtual void CountCurrentRun() = 0;
    /// A finish has begun: the game's run is being counted and the salon faded back in.
    [[nodiscard]] virtual bool IsFinishing() const = 0;
    /// Ends the running game and brings the salon back; its run counts once. Nothing while none runs or
    /// a finish is already under way.
    virtual void TryFinishCurrentMiniGame() = 0;
};

}  // namespace veloria
