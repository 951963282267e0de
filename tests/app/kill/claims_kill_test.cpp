// The game is killed at random moments while the player takes a reward that the save keeps as taken (a daily
// reward, a festival checkpoint, the wheel's prize), and started again on the same data folder each time:
// after every kill the save holds the claim and what it paid together, or neither, so a reward is never lost
// and never paid twice.
#include "game_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using kill_support::GameProcess;

/// What a save says of one reward: how many times it was taken, and the balance it pays into.
struct Taken {
    std::int64_t claims = 0;
    std::int64_t balance = 0;
};

struct ClaimCase {
    const char* name;
    /// The grown salon's save, set up so that the reward waits for its first run.
    std::function<void(engine::JsonValue&, std::int64_t created)> edit;
    /// Unix milliseconds of the load; the kill runs start `runsAfter` later, `kRunStep` apart.
    std::int64_t loadAt;
    std::int64_t runsAfter;
    /// Taps that take the reward; a run that is not killed ends after them.
    std::string script;
    std::function<Taken(const veloria::SerializedInfo&)> read;
    /// What one claim pays.
    std::int64_t pays;
};

/// How far the clock moves from one run to the next: runs that a kill cuts short save nothing, and the whole
/// series stays inside the eight minutes after which the offline income's window greets a player first.
constexpr std::int64_t kRunStep = 20'000;

/// 23:57 UTC: the next calendar day begins three minutes after the load, before the offline income counts.
constexpr std::int64_t kSinceMidnight = 24LL * 3600 * 1000 - 180'000;
constexpr std::int64_t kBeforeMidnight = 1'800'000'000'000 - 8LL * 3600 * 1000 + kSinceMidnight;

/// The first day's daily reward taken at `timestamp` (the start of its day), the cycle at `index`.
void DailyTaken(engine::JsonValue& json, std::int64_t timestamp, std::int32_t index) {
    auto* daily = json.Find("DailyRewardsData");
    *daily->Find("CurrentDailyRewardIndex") = engine::JsonValue(index);
    *daily->Find("CollectedRewards") = engine::JsonValue(1);
    *daily->Find("IsDailyRewardClaimed") = engine::JsonValue(true);
    *daily->Find("timestamp") = engine::JsonValue(timestamp);
}

/// The festival running for two more days with its stars and checkpoints (a JSON list), so that no
/// announcement comes before what a run taps.
void FestivalRunning(engine::JsonValue& json, std::int64_t created, int stars,
                     const std::string& checkpoints) {
    *json.Find("BigEvents") = *engine::ParseJson(
        R"({"SerializedEvents": [{"Id": "Duzuzovuvude", "StateEndTime": )" +
        std::to_string(created + 48LL * 3600 * 1000) + R"(, "NextTicketTime": 0, "Stars": )" +
        std::to_string(stars) + R"(, "Tickets": 5, "CompleteCount": 0, "State": 4, "Checkpoints": )" +
        checkpoints + "}]}");
}

ClaimCase DailyReward() {
    return {
        "the second day's daily reward",
        [](engine::JsonValue& json, std::int64_t created) {
            // The first day was claimed on the day of the load (the save's moments move with it); the second
            // day pays 5 gems.
            DailyTaken(json, created - kSinceMidnight, 1);
            FestivalRunning(json, created, 0, "[]");
        },
        kBeforeMidnight,
        240'000,
        "until RewardWindow/Window/ClaimButton 20\nwait 0.5\ntap RewardWindow/Window/ClaimButton\n",
        [](const veloria::SerializedInfo& save) {
            return Taken{save.DailyRewardsData.CollectedRewards, save.Player ? save.Player->HardMoney : -1};
        },
        5,
    };
}

ClaimCase FestivalCheckpoint() {
    return {
        "the festival's first checkpoint",
        [](engine::JsonValue& json, std::int64_t created) {
            // The festival runs with its first checkpoint reached and drawn as 5 gems; today's daily reward
            // is taken, so that its window keeps out of the way.
            DailyTaken(json, created, 0);
            FestivalRunning(json, created, 3, R"([{"Status": 1, "Rewards": [3]}])");
        },
        1'800'000'000'000,
        60'000,
        "wait 1\ntap LeftHudPanel/BigEventButton/View/Slide/EventButton\nwait 1\nreveal ClaimButton\n"
        "tap \"Claim\"\n",
        [](const veloria::SerializedInfo& save) {
            bool claimed = false;
            if (save.BigEvents && !save.BigEvents->SerializedEvents.empty()) {
                const auto& checkpoints = save.BigEvents->SerializedEvents[0].Checkpoints;
                claimed = !checkpoints.empty() && checkpoints[0].Status == 2;
            }
            return Taken{claimed ? 1 : 0, save.Player ? save.Player->HardMoney : -1};
        },
        5,
    };
}

void PlayUnderKills(const ClaimCase& claim, std::uint32_t seed) {
    testing_support::TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    fs::create_directories(data);
    ASSERT_TRUE(kill_support::LoadSave(
        data, kill_support::EditedSave(folder.Path(), "claim.json", claim.edit), claim.loadAt))
        << "the save did not load";
    const auto first = kill_support::ReadLocalSave(data);
    ASSERT_TRUE(first);
    const Taken before = claim.read(*first);
    std::ofstream(folder.Path() / "claim.txt") << claim.script << "wait 600\n";
    std::ofstream(folder.Path() / "last.txt") << claim.script << "wait 3\n";

    std::mt19937 random(seed);
    std::uniform_real_distribution<double> lifetime(0.5 * kill_support::kSlowdown,
                                                    5.0 * kill_support::kSlowdown);
    std::int64_t next = claim.loadAt + claim.runsAfter;
    Taken last = before;
    for (int kill = 0; kill < 6; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill + 1));
        kill_support::RunAndKill(data, folder.Path() / "claim.txt", next, lifetime(random));
        next += kRunStep;
        const auto save = kill_support::ReadLocalSave(data);
        ASSERT_TRUE(save) << "the save does not read after the kill";
        const Taken now = claim.read(*save);
        EXPECT_GE(now.claims, last.claims) << "a claim went back";
        EXPECT_LE(now.claims, before.claims + 1) << "the reward was taken twice";
        EXPECT_EQ(now.balance, before.balance + (now.claims - before.claims) * claim.pays)
            << "the reward is paid with its claim, once";
        last = now;
    }
    // A run that is left to finish takes what the kills left to take (it stops at its first tap when nothing
    // is left).
    {
        GameProcess back(data, folder.Path() / "last.txt", next);
        back.Wait();
    }
    const auto save = kill_support::ReadLocalSave(data);
    ASSERT_TRUE(save);
    const Taken end = claim.read(*save);
    EXPECT_EQ(end.claims, before.claims + 1) << "the reward was not taken once the game was left alone";
    EXPECT_EQ(end.balance, before.balance + claim.pays);
    std::cout << claim.name << ": taken " << (last.claims - before.claims) << " time(s) under 6 kills\n";
}

/// What a save says of the wheel: the gems, the spins whose prize was taken (the milestone points with the
/// boxes they filled), and a prize won and not taken yet.
struct Wheel {
    std::int32_t gems = 0;
    std::int32_t taken = 0;
    std::string waiting;
    std::int64_t waitingValue = 0;
    std::string last;
};

constexpr std::int32_t kSpinPrice = 10;
constexpr std::int32_t kSpinsABox = 15;

std::optional<Wheel> ReadWheel(const fs::path& data) {
    const auto save = kill_support::ReadLocalSave(data);
    if (!save || !save->Player) return std::nullopt;
    const auto& wheel = save->FortuneSpinData;
    return Wheel{save->Player->HardMoney, wheel.CollectedRewards + kSpinsABox * wheel.UnobtainedLootBoxesNum,
                 wheel.RewardSectorId, wheel.RewardValue, wheel.PreviousSectorId};
}

bool PaysGems(const std::string& sector) { return sector.starts_with("Gems"); }

}  // namespace

TEST(ClaimKillScenario, AWheelSpinKilledAtAnyMomentIsChargedOnceAndItsPrizePaidOnce) {
    testing_support::TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    fs::create_directories(data);
    const std::int64_t start = 1'800'000'000'000;
    ASSERT_TRUE(kill_support::LoadSave(data,
                                       kill_support::EditedSave(folder.Path(), "wheel.json",
                                                                [](engine::JsonValue& json, std::int64_t) {
                                                                    // Gems enough for a spin in every run.
                                                                    *json.Find("Player")->Find("HardMoney") =
                                                                        engine::JsonValue(500);
                                                                }),
                                       start))
        << "the save did not load";
    // A spin for gems, its prize taken when the wheel stops; a prize left waiting by a kill is taken first. A
    // run that is not killed ends after its taps.
    const std::string spin =
        "wait 2\ntap FortuneWheelHud/WheelButtons/FortuneWheelButton\nwait 0.5\n"
        "tap FortuneSpinner/Window/Buttons/GemSpin\nwait 7\ntap FortuneSpinner/Window/RewardLayer\n";
    const std::string prize =
        "until FortuneSpinner/Window/RewardLayer 20\nwait 0.5\ntap FortuneSpinner/Window/RewardLayer\n";
    for (const auto& [name, taps] : {std::pair{"spin", spin}, std::pair{"prize", prize}}) {
        std::ofstream(folder.Path() / (std::string(name) + ".txt")) << taps << "wait 600\n";
        std::ofstream(folder.Path() / (std::string(name) + "-last.txt")) << taps << "wait 3\n";
    }
    int charged = 0, paid = 0;
    // Whatever one run did between two saves read from the disk, it is one of what a player can have done.
    const auto check = [&](const Wheel& before, const Wheel& after) {
        if (!before.waiting.empty()) {
            // The waiting prize is still waiting, or was paid once with its point.
            if (!after.waiting.empty()) {
                EXPECT_EQ(after.waiting, before.waiting);
                EXPECT_EQ(after.gems, before.gems);
                EXPECT_EQ(after.taken, before.taken);
            } else {
                ++paid;
                EXPECT_EQ(after.taken, before.taken + 1);
                EXPECT_EQ(after.gems, before.gems + (PaysGems(before.waiting) ? before.waitingValue : 0))
                    << "the waiting " << before.waiting << " was paid once";
            }
        } else if (!after.waiting.empty()) {
            ++charged;
            EXPECT_EQ(after.taken, before.taken);
            EXPECT_EQ(after.gems, before.gems - kSpinPrice) << "a spin whose prize waits was charged once";
        } else if (after.taken == before.taken) {
            EXPECT_EQ(after.gems, before.gems) << "nothing was charged without a spin to show for it";
        } else {
            ++charged;
            ++paid;
            EXPECT_EQ(after.taken, before.taken + 1) << "one spin a run";
            const std::int32_t won = after.gems - (before.gems - kSpinPrice);
            if (PaysGems(after.last))
                EXPECT_GT(won, 0) << "the gem prize was not paid";
            else
                EXPECT_EQ(won, 0) << "a " << after.last << " prize moved gems";
        }
    };
    std::mt19937 random(17);
    std::uniform_real_distribution<double> lifetime(1.0 * kill_support::kSlowdown,
                                                    11.0 * kill_support::kSlowdown);
    std::int64_t next = start + 60'000;
    for (int kill = 0; kill <= 8; ++kill) {
        SCOPED_TRACE(kill < 8 ? "kill " + std::to_string(kill + 1) : std::string("the last run"));
        const auto before = ReadWheel(data);
        ASSERT_TRUE(before);
        const std::string script = before->waiting.empty() ? "spin" : "prize";
        if (kill < 8) {
            kill_support::RunAndKill(data, folder.Path() / (script + ".txt"), next, lifetime(random));
        } else {
            // The last run is left to end by itself.
            GameProcess last(data, folder.Path() / (script + "-last.txt"), next);
            last.Wait();
        }
        next += kRunStep;
        const auto after = ReadWheel(data);
        ASSERT_TRUE(after) << "the save does not read after the kill";
        check(*before, *after);
    }
    std::cout << "wheel under kills: " << charged << " spin(s) charged, " << paid << " prize(s) paid\n";
    EXPECT_GT(charged, 0) << "no run got to spin";
}

TEST(ClaimKillScenario, ADailyRewardKilledAtAnyMomentIsPaidOnceWithItsClaim) {
    PlayUnderKills(DailyReward(), 21);
}

TEST(ClaimKillScenario, AFestivalCheckpointKilledAtAnyMomentIsPaidOnceWithItsClaim) {
    PlayUnderKills(FestivalCheckpoint(), 11);
}
