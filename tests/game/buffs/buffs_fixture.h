#pragma once

#include "engine/core/clock.h"
#include "game/boosts/buffs/baffs_container.h"
#include "game/boosts/buffs/baffs_handler.h"
#include "game/framework_windows/windows_fixture.h"
#include "game/startup/driver/game_clock.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace veloria::testing {

inline BaffCollectTypeConfig Way(BaffCollectType type, std::int32_t minutes) { return {type, minutes, 0}; }

/// A timed buff of `type` with the given cap and ways of obtaining it.
inline BaffData Timed(BaffType type, std::int32_t maxMinutes, std::vector<BaffCollectTypeConfig> ways,
                      BaffType next = BaffType::None, std::int32_t level = 0) {
    BaffData data;
    data.BaffType = type;
    data.ShowInHUD = true;
    data.CanBeOfferedInHUD = true;
    data.MaxDuration = maxMinutes;
    data.AvailableCollectTypes = std::move(ways);
    data.NextBaffToOffer = next;
    data.LevelRequired = level;
    return data;
}

inline TimeSpan Minutes(int minutes) {
    return std::chrono::duration_cast<TimeSpan>(std::chrono::minutes(minutes));
}
inline TimeSpan Seconds(int seconds) {
    return std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(seconds));
}

/// A buffs container in a running scene, on a game clock the test moves, with coins, experience, move speed
/// and clients buffs configured.
class BuffsTest : public WindowsTest {
protected:
    BuffsTest() {
        GameClock::Use(clock);
        handler.SetBaffs({Timed(BaffType::MultiplyCoins, 20,
                                {Way(BaffCollectType::Ads, 10), Way(BaffCollectType::Gems, 30)}),
                          Timed(BaffType::MultiplyExp, 60, {Way(BaffCollectType::Ads, 10)}),
                          Timed(BaffType::IncreaseAllMoveSpeed, 30, {Way(BaffCollectType::Ads, 5)}),
                          Timed(BaffType::IncreaseClientsAmount, 30, {Way(BaffCollectType::Ads, 10)}),
                          Timed(BaffType::IncreaseEmployersWorkSpeed, 30, {Way(BaffCollectType::Ads, 10)})});
        auto& node = scene().CreateRoot("Buffs");
        container = &node.AddComponent<BaffsContainer>();
        container->Inject(&handler, nullptr);
        Frame();
        container->InitializeSystem();
    }

    void Advance(std::chrono::milliseconds span) { now += span.count(); }

    std::int64_t now = 1'800'000'000'000;
    engine::Clock clock{[this] { return now; }};
    BaffsHandler handler;
    BaffsContainer* container = nullptr;
    engine::Lifetime listener;
};

}  // namespace veloria::testing
