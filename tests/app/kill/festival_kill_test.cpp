// The game is killed at random moments while the player claims a festival checkpoint, and started again on
// the same data folder each time: after every kill the save holds the claim and its gems together, or
// neither, so a reward is never lost and never paid twice.
#include "engine/data/json_value.h"
#include "game/startup/save/serialized_info.h"
#include "game_process.h"
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;
using kill_support::GameProcess;

/// The grown salon's save with the festival running: its first checkpoint reached and drawn as 5 gems, a
/// daily reward collected today.
fs::path FestivalSave(const fs::path& folder) {
    return kill_support::EditedSave(
        folder, "festival.json", [](engine::JsonValue& json, std::int64_t created) {
            auto* daily = json.Find("DailyRewardsData");
            *daily->Find("CollectedRewards") = engine::JsonValue(1);
            *daily->Find("IsDailyRewardClaimed") = engine::JsonValue(true);
            *daily->Find("timestamp") = engine::JsonValue(created);
            const std::string festival =
                R"({"SerializedEvents": [{"Id": "Duzuzovuvude", "StateEndTime": )" +
                std::to_string(created + 48LL * 3600 * 1000) +
                R"(, "NextTicketTime": 0, "Stars": 3, "Tickets": 5, "CompleteCount": 0, "State": 4,
        "Checkpoints": [{"Status": 1, "Rewards": [3]}]}]})";
            *json.Find("BigEvents") = *engine::ParseJson(festival);
        });
}

struct Claim {
    std::int32_t status = -1;
    std::int32_t gems = -1;
};

std::optional<Claim> ReadClaim(const fs::path& data) {
    const auto save = kill_support::ReadLocalSave(data);
    if (!save || !save->BigEvents || save->BigEvents->SerializedEvents.empty() ||
        save->BigEvents->SerializedEvents[0].Checkpoints.empty())
        return std::nullopt;
    return Claim{save->BigEvents->SerializedEvents[0].Checkpoints[0].Status,
                 save->Player ? save->Player->HardMoney : -1};
}

}  // namespace

TEST(FestivalKillScenario, AKillDuringAClaimNeverLosesItsGemsNorPaysThemTwice) {
    testing_support::TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    fs::create_directories(data);
    const std::int64_t start = 1'800'000'000'000;
    ASSERT_TRUE(kill_support::LoadSave(data, FestivalSave(folder.Path()), start))
        << "the festival's save did not load";
    const auto before = ReadClaim(data);
    ASSERT_TRUE(before);
    ASSERT_EQ(before->status, 1) << "the checkpoint waits to be claimed";

    std::ofstream(folder.Path() / "claim.txt")
        << "wait 1\ntap LeftHudPanel/BigEventButton/View/Slide/EventButton\nwait 1\nreveal ClaimButton\ntap "
           "\"Claim\"\nwait 600\n";
    std::mt19937 random(11);
    std::uniform_real_distribution<double> lifetime(0.5 * kill_support::kSlowdown,
                                                    4.0 * kill_support::kSlowdown);
    std::int64_t next = start + 60'000;
    bool claimed = false;
    for (int kill = 0; kill < 6; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill + 1));
        {
            GameProcess game(data, folder.Path() / "claim.txt", next);
            std::this_thread::sleep_for(std::chrono::duration<double>(lifetime(random)));
            game.Kill();
        }
        next += 60'000;
        const auto after = ReadClaim(data);
        ASSERT_TRUE(after) << "the save does not read after the kill";
        if (after->status == 2) {
            claimed = true;
            EXPECT_EQ(after->gems, before->gems + 5) << "a claimed checkpoint paid its 5 gems once";
        } else {
            EXPECT_EQ(after->status, 1);
            EXPECT_EQ(after->gems, before->gems) << "an unclaimed checkpoint paid nothing";
        }
    }
    EXPECT_TRUE(claimed) << "no run got to claim before its kill";
}
