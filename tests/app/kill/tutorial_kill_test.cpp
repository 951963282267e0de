// A new player's guided first minutes, killed at several of the tutorial's nodes and started again on the
// same data folder: the game goes on from where it stopped, never plays a finished part again (the first
// manicure, the intro's welcome reward, a bought room or item), never grants or charges anything twice, and
// leaves the player's taps working, which the next purchase by taps shows.
#include "game/startup/save/serialized_info.h"
#include "game_process.h"
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using kill_support::GameProcess;

constexpr std::int64_t kStart = 1'800'000'000'000;

/// The consent form, the privacy note, the first manicure left by its finish button, and the intro skipped:
/// the advisor's welcome comes next.
const std::string kToWelcome =
    "until GeneralAds 10\nwait 0.5\ntap GeneralAds\nuntil \"Accept\" 10\nwait 0.5\ntap \"Accept\"\nwait 8\n"
    "tap MiniGameCanvas/FinishButton\nuntil \"Skip\" 10\nwait 1\n";
const std::string kSkipIntro = "tap \"Skip\"\n";
/// The advisor's next line, which comes once the node before it is done and saved.
const std::string kNextLine = "until TutorialAdvisor/Confirm 30\nwait 1\n";
/// What the reception and the manicure table cost; the first room is free.
constexpr std::int64_t kReceptionCost = 60;
constexpr std::int64_t kTableCost = 120;

/// Confirms the advisor's lines until she leaves the player to act.
std::string ConfirmLines(int count) {
    std::string script = "until TutorialAdvisor/Confirm 30\n";
    for (int i = 0; i < count; ++i) script += "wait 4\ntap TutorialAdvisor/Confirm\n";
    return script + "wait 2\n";
}

std::string TapMarker(const std::string& marker, const std::string& part) {
    const std::string target = marker + "/Box/" + part;
    return "reveal " + target + "\ntap " + target + "\nwait 0.3\n";
}

/// Buys and places a room or an item of the hall by taps, waiting out its short construction.
std::string Buy(const std::string& marker) {
    return TapMarker(marker, "Sticker") + TapMarker(marker, "BuyBubble") + "until " + marker +
           "/Box/CompleteMarker 20\nwait 0.5\n" + TapMarker(marker, "CompleteMarker") + "wait 2\n";
}

std::optional<veloria::SerializedInfo> ReadSaved(const fs::path& data) {
    const auto file = kill_support::SaveFile(data);
    const auto text = file ? platform::ReadWholeFile(*file) : std::nullopt;
    return text ? veloria::ReadSave(*text) : std::nullopt;
}

bool HasArea(const veloria::SerializedInfo& save, std::string_view id) {
    if (!save.SalonData) return false;
    return std::ranges::any_of(save.SalonData->AreaList, [id](const auto& area) { return area.ID == id; });
}

int ItemCount(const veloria::SerializedInfo& save, std::string_view id) {
    if (!save.SalonData) return 0;
    return static_cast<int>(std::ranges::count_if(save.SalonData->EquipmentList,
                                                  [id](const auto& item) { return item.ID == id; }));
}

int ManicureRuns(const veloria::SerializedInfo& save) {
    if (!save.MiniGames) return 0;
    int runs = 0;
    for (const auto& game : save.MiniGames->MiniGames) runs += game.RunCount;
    return runs;
}

std::int64_t Coins(const veloria::SerializedInfo& save) { return save.Player ? save.Player->SoftMoney : -1; }
std::int64_t Gems(const veloria::SerializedInfo& save) { return save.Player ? save.Player->HardMoney : -1; }

/// Plays `script` and kills the game once its save shows `reached`, while it waits for the player.
::testing::AssertionResult PlayAndKill(const fs::path& data, const fs::path& script,
                                       const std::function<bool(const veloria::SerializedInfo&)>& reached) {
    GameProcess game(data, script, kStart, {"--locale", "en"}, true);
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(120.0 * kill_support::kSlowdown);
    while (std::chrono::steady_clock::now() < deadline) {
        if (const auto save = ReadSaved(data); save && reached(*save)) {
            game.Kill();
            return ::testing::AssertionSuccess();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return ::testing::AssertionFailure() << "the save never showed the node it was to be killed at";
}

struct KillPoint {
    const char* name;
    /// From a new player's start to the node, where the game then waits.
    std::string before;
    /// What the save shows once the node is reached.
    std::function<bool(const veloria::SerializedInfo&)> reached;
    /// Played by the restarted game: it fails at its first tap that the guidance does not allow.
    std::string after;
    /// What the save shows afterwards.
    std::function<void(const veloria::SerializedInfo&)> check;
};

}  // namespace

TEST(TutorialKillScenario, AKilledFirstRunGoesOnFromItsNodeWithoutReplayingOrGrantingTwice) {
    const std::vector<KillPoint> points{
        {"the intro, after the first manicure", kToWelcome + "wait 600\n",
         [](const veloria::SerializedInfo& save) { return ManicureRuns(save) == 1; },
         // No manicure again: the intro comes at once, then the welcome and the free room.
         "until \"Skip\" 20\nwait 1\n" + kSkipIntro + ConfirmLines(2) + Buy("Marker_MainArea") + kNextLine,
         [](const veloria::SerializedInfo& save) {
             EXPECT_EQ(ManicureRuns(save), 1) << "the first manicure was played again";
             EXPECT_EQ(Coins(save), 300) << "the welcome coins, once; the first room is free";
             EXPECT_EQ(Gems(save), 25) << "the welcome gems, once";
             EXPECT_TRUE(HasArea(save, "MainArea"));
         }},
        {"the reception's node, after the first room",
         kToWelcome + kSkipIntro + ConfirmLines(2) + Buy("Marker_MainArea") + "wait 600\n",
         [](const veloria::SerializedInfo& save) { return HasArea(save, "MainArea"); },
         // The welcome is not said again: the advisor goes on to the reception.
         ConfirmLines(1) + Buy("Marker_MainArea_0") + kNextLine,
         [](const veloria::SerializedInfo& save) {
             EXPECT_EQ(ManicureRuns(save), 1);
             EXPECT_EQ(Coins(save), 300 - kReceptionCost) << "the reception is paid for once";
             EXPECT_EQ(Gems(save), 25);
             EXPECT_EQ(ItemCount(save, "Reception"), 1);
         }},
        {"the first customer watched at the reception",
         kToWelcome + kSkipIntro + ConfirmLines(2) + Buy("Marker_MainArea") + ConfirmLines(1) +
             Buy("Marker_MainArea_0") + "wait 600\n",
         [](const veloria::SerializedInfo& save) { return ItemCount(save, "Reception") == 1; },
         // The first customer comes again, and the manicure table is bought for her.
         ConfirmLines(1) + ConfirmLines(1) + Buy("Marker_MainArea_2") + kNextLine,
         [](const veloria::SerializedInfo& save) {
             EXPECT_EQ(ItemCount(save, "Reception"), 1);
             EXPECT_EQ(ItemCount(save, "ManicureTable"), 1);
             EXPECT_EQ(Coins(save), 300 - kReceptionCost - kTableCost) << "each item is paid for once";
             EXPECT_EQ(Gems(save), 25);
             ASSERT_TRUE(save.TutorialData);
             EXPECT_TRUE(save.TutorialData->IsTutorialRewardGained);
         }},
    };
    for (const KillPoint& point : points) {
        SCOPED_TRACE(point.name);
        testing_support::TemporaryFolder folder;
        const fs::path data = folder.Path() / "data";
        fs::create_directories(data);
        std::ofstream(folder.Path() / "before.txt") << point.before;
        ASSERT_TRUE(PlayAndKill(data, folder.Path() / "before.txt", point.reached));
        std::ofstream(folder.Path() / "after.txt") << point.after;
        {
            GameProcess back(data, folder.Path() / "after.txt", kStart + 60'000, {"--locale", "en"}, true);
            EXPECT_EQ(back.Wait(), 0) << "the restarted game did not let the player go on by taps";
        }
        const auto save = ReadSaved(data);
        ASSERT_TRUE(save) << "no save after the restart";
        point.check(*save);
    }
}
