// The game is killed at random moments while it plays, and started again on the same data folder each time.
// After every kill the local save must read, hold every save that had reached the disk before the kill, and
// the next start must go on from it. The suite kills a few times; VELORIA_KILLS sets the count.
#include "app/scenarios/salon_script.h"
#include "game/startup/save/serialized_info.h"
#include "game_process.h"
#include "platform/atomic_file.h"
#include "support/server_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using kill_support::GameProcess;
using kill_support::SaveFile;

using kill_support::kSlowdown;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int KillCount() {
    const char* count = std::getenv("VELORIA_KILLS");
    return count ? std::atoi(count) : 5;
}

/// The save's moment, or none when the file is missing or does not read as a save.
std::optional<std::int64_t> SavedAt(const fs::path& file, std::string* problem = nullptr) {
    const auto text = platform::ReadWholeFile(file);
    if (!text) return std::nullopt;
    auto save = veloria::ReadSave(*text, problem);
    if (!save) return std::nullopt;
    return save->CreatedAt;
}

void WriteScript(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

TEST(KillScenario, KillingTheGameDuringPlayNeverLeavesAnUnreadableOrOlderSave) {
    testing_support::TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    fs::create_directories(data);
    const std::int64_t start = 1'800'000'000'000;

    // A first salon, played until customers pay and save.
    WriteScript(folder.Path() / "first.txt", scenario::FirstSalonScript() + "wait 120\n");
    {
        GameProcess setup(data, folder.Path() / "first.txt", start);
        ASSERT_EQ(setup.Wait(), 0) << "the first salon was not built";
    }
    const auto file = SaveFile(data);
    ASSERT_TRUE(file) << "the first salon left no save";
    auto saved = SavedAt(*file);
    ASSERT_TRUE(saved);

    // Ten game hours: far more than a run lives before it is killed.
    WriteScript(folder.Path() / "play.txt", "wait 36000\n");
    std::mt19937 random(5);
    // Under the sanitizers the game runs several times slower, so its runs live longer to reach a save.
    std::uniform_real_distribution<double> lifetime(0.5 * kSlowdown, 4.0 * kSlowdown);
    int unreadable = 0, older = 0, tornReads = 0, advanced = 0, reads = 0;
    double longestLife = 0;
    const int kills = KillCount();
    constexpr double kFastestGameSecondsPerSecond = 1000;
    std::int64_t nextStart = *saved + 1000;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill + 1));
        const std::int64_t before = *saved;
        std::int64_t newestSeen = before;
        {
            // The player starts the game again later than the killed run's clock had come: the driver plays
            // a few hundred game seconds a second, and a clock that went back is not what is tested here.
            nextStart = std::max(nextStart, before + 1000);
            GameProcess game(data, folder.Path() / "play.txt", nextStart);
            const double life = lifetime(random);
            nextStart += static_cast<std::int64_t>(life * 1000 * kFastestGameSecondsPerSecond);
            const auto until = Clock::now() + std::chrono::duration<double>(life);
            longestLife = std::max(longestLife, std::chrono::duration<double>(until - Clock::now()).count());
            while (Clock::now() < until) {
                // The file is read as another program would; a rename over it is all or nothing.
                std::string problem;
                if (const auto at = SavedAt(*file, &problem)) {
                    newestSeen = std::max(newestSeen, *at);
                } else {
                    ++tornReads;
                    ADD_FAILURE() << "the save did not read while the game ran: " << problem;
                }
                ++reads;
                std::this_thread::sleep_for(std::chrono::milliseconds(3));
            }
            game.Kill();
        }
        std::string problem;
        const auto after = SavedAt(*file, &problem);
        if (!after) {
            ++unreadable;
            ADD_FAILURE() << "after the kill the save does not read: " << problem;
            break;
        }
        if (*after < newestSeen) {
            ++older;
            ADD_FAILURE() << "the save went back from " << newestSeen << " to " << *after;
        }
        if (*after > before) ++advanced;
        saved = after;
    }

    // The game comes up once more on what the kills left, and plays on from it.
    // Longer than a night, when no customer comes and nothing is saved.
    WriteScript(folder.Path() / "last.txt", "wait 1200\n");
    {
        GameProcess last(data, folder.Path() / "last.txt", std::max(nextStart, *saved + 1000));
        EXPECT_EQ(last.Wait(), 0);
    }
    std::size_t saves = 0;
    for (const auto& entry : fs::directory_iterator(data)) saves += entry.path().extension() == ".sv" ? 1 : 0;
    EXPECT_EQ(saves, 1u) << "the kills left the game signed in as another player";
    const auto final = SavedAt(*file);
    ASSERT_TRUE(final);
    EXPECT_GT(*final, *saved) << "the game did not go on saving after the kills";
    // Kills land in the start-up too, before anything is saved; most runs must get to play and save.
    EXPECT_GT(advanced, kills / 3) << "too few runs got to save before their kill";
    std::cout << fmt::format(
        "kills {}: {} unreadable after a kill, {} older than what was on disk before it, {} unreadable of {} "
        "reads while running, {} runs saved something new before their kill (lives up to {:.1f} s)\n",
        kills, unreadable, older, tornReads, reads, advanced, longestLife);
}

/// What a save says of the first list's claims: the gems, how many of the list's tasks had their gem taken,
/// the milestone count, and whether the list was completed.
struct Claims {
    std::int32_t gems = 0;
    int obtained = 0;
    std::int32_t points = 0;
    bool listDone = false;
    std::string current;
};

std::optional<Claims> ClaimsIn(const fs::path& file) {
    const auto text = platform::ReadWholeFile(file);
    if (!text) return std::nullopt;
    auto save = veloria::ReadSave(*text);
    if (!save || !save->Player || !save->ToDoManagerData) return std::nullopt;
    Claims claims;
    claims.gems = save->Player->HardMoney;
    const auto& todo = *save->ToDoManagerData;
    claims.points = todo.CompletedEntitiesNum;
    claims.current = todo.CurrentList.ID;
    claims.listDone = std::find(todo.CompletedLists.begin(), todo.CompletedLists.end(), "TODOLIST_0") !=
                      todo.CompletedLists.end();
    if (todo.CurrentList.ID == "TODOLIST_0")
        for (const auto& task : todo.CurrentList.MandatoryEntities) claims.obtained += task.Status == 3;
    return claims;
}

TEST(KillScenario, KillingTheGameWhileTasksAndAListAreClaimedNeitherPaysTwiceNorLosesAClaim) {
    testing_support::TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    fs::create_directories(data);
    const std::int64_t start = 1'800'000'000'000;
    // The first salon: the first list's four tasks are done, their gems not yet taken, and a customer has
    // paid (the game saves nothing before the player's first experience).
    WriteScript(folder.Path() / "first.txt", scenario::FirstSalonScript() + "wait 60\n");
    {
        GameProcess setup(data, folder.Path() / "first.txt", start);
        ASSERT_EQ(setup.Wait(), 0) << "the first salon was not built";
    }
    const auto file = SaveFile(data);
    ASSERT_TRUE(file);
    const auto before = ClaimsIn(*file);
    ASSERT_TRUE(before);
    ASSERT_EQ(before->current, "TODOLIST_0");
    ASSERT_EQ(before->obtained, 0);

    // Each run takes one task's gem, or the list's reward once no task is left, and is killed at a moment
    // anywhere around the claim; a run that outlives its claim stops by itself.
    WriteScript(folder.Path() / "task.txt", "wait 1\ntap Quests\nwait 0.6\ntap \"Take\"\nwait 2\n");
    WriteScript(
        folder.Path() / "list.txt",
        "wait 1\ntap Quests\nwait 0.6\nreveal CurrentList/Footer/Claim\ntap CurrentList/Footer/Claim\n"
        "wait 2\n");
    std::mt19937 random(11);
    std::uniform_real_distribution<double> lifetime(0.5 * kSlowdown, 4.5 * kSlowdown);
    std::int64_t nextStart = start + 600'000;
    int checked = 0;
    for (int run = 0; run < 24; ++run) {
        SCOPED_TRACE("run " + std::to_string(run + 1));
        const auto now = ClaimsIn(*file);
        ASSERT_TRUE(now);
        if (now->listDone) break;
        {
            GameProcess game(data, folder.Path() / (now->obtained < 4 ? "task.txt" : "list.txt"), nextStart);
            nextStart += 60'000;
            std::this_thread::sleep_for(std::chrono::duration<double>(lifetime(random)));
            game.Kill();
        }
        const auto after = ClaimsIn(*file);
        ASSERT_TRUE(after) << "the save does not read after the kill";
        ++checked;
        // Every gem in the save came with its claim: none paid twice, none claimed and lost.
        if (after->listDone) {
            EXPECT_EQ(after->gems, before->gems + 4)
                << "the list's reward carries the gems not taken one by one";
            EXPECT_EQ(after->current, "TODOLIST_1") << "the next list came with the reward";
        } else {
            EXPECT_EQ(after->gems, before->gems + after->obtained);
            EXPECT_EQ(after->points, after->obtained) << "one milestone point a claim";
        }
        EXPECT_GE(after->obtained + (after->listDone ? 4 : 0), now->obtained) << "a claim went back";
    }
    const auto last = ClaimsIn(*file);
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->listDone) << "the claims got through in " << checked << " killed runs";
    std::cout << fmt::format("claims under kills: {} runs checked, list done: {}\n", checked, last->listDone);
}

/// The levels whose reward the save holds as taken, or none when it does not read.
std::optional<std::set<std::int32_t>> GainedLevels(const fs::path& file) {
    const auto text = platform::ReadWholeFile(file);
    if (!text) return std::nullopt;
    auto save = veloria::ReadSave(*text);
    if (!save) return std::nullopt;
    const std::set<std::int32_t> levels(save->RewardGainedLevels.begin(), save->RewardGainedLevels.end());
    EXPECT_EQ(levels.size(), save->RewardGainedLevels.size()) << "a level is kept as taken twice";
    return levels;
}

TEST(KillScenario, KillingTheGameWhileLevelRewardsAreTakenNeverLosesATakenLevel) {
    testing_support::TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    fs::create_directories(data);
    const std::int64_t start = 1'800'000'000'000;

    // The grown salon (level index 30) with the rewards of levels 1 to 10 taken: twenty wait.
    const fs::path edited =
        kill_support::EditedSave(folder.Path(), "levels.json", [](engine::JsonValue& json, std::int64_t) {
            *json.Find("RewardGainedLevels") = *engine::ParseJson("[1, 2, 3, 4, 5, 6, 7, 8, 9, 10]");
        });
    ASSERT_TRUE(kill_support::LoadSave(data, edited, start, 5)) << "the grown salon did not load";
    const auto file = SaveFile(data);
    ASSERT_TRUE(file);
    auto gained = GainedLevels(*file);
    ASSERT_TRUE(gained);

    // Each run takes rewards as fast as a finger can, and is killed somewhere along the way.
    // The popup waits under the loading screen until that fades.
    std::string taking = "until LevelUpPopup/Window/TakeButton 30\nwait 3\n";
    for (int tap = 0; tap < 30; ++tap) taking += "tap LevelUpPopup/Window/TakeButton\nwait 0.3\n";
    WriteScript(folder.Path() / "take.txt", taking + "wait 36000\n");
    std::mt19937 random(11);
    std::uniform_real_distribution<double> lifetime(0.5 * kSlowdown, 3.0 * kSlowdown);
    std::int64_t nextStart = start + 60'000;
    for (int kill = 0; kill < KillCount() && gained->size() < 30; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill + 1));
        {
            GameProcess game(data, folder.Path() / "take.txt", nextStart);
            std::this_thread::sleep_for(std::chrono::duration<double>(lifetime(random)));
            game.Kill();
        }
        nextStart += 3'600'000;
        const auto after = GainedLevels(*file);
        ASSERT_TRUE(after) << "after the kill the save does not read";
        EXPECT_TRUE(std::ranges::includes(*after, *gained)) << "a level taken before the kill was lost";
        gained = after;
    }

    // A last run takes what is left: every level is taken once, none is offered again.
    WriteScript(folder.Path() / "last.txt", taking + "wait 5\n");
    {
        // It stops early once no popup is left to wait for.
        GameProcess last(data, folder.Path() / "last.txt", nextStart);
        last.Wait();
    }
    const auto final = GainedLevels(*file);
    ASSERT_TRUE(final);
    std::set<std::int32_t> all;
    for (std::int32_t level = 1; level <= 30; ++level) all.insert(level);
    EXPECT_EQ(*final, all);
    std::cout << fmt::format("level rewards: {} taken before the last run\n", gained->size());
}

}  // namespace

/// The gems and the mini games' runs of the save, or none when it does not read.
struct Paid {
    std::int32_t gems = 0;
    std::int32_t runs = 0;
};
std::optional<Paid> PaidOf(const fs::path& file) {
    const auto text = platform::ReadWholeFile(file);
    if (!text) return std::nullopt;
    auto save = veloria::ReadSave(*text, nullptr);
    if (!save) return std::nullopt;
    Paid paid{save->Player ? save->Player->HardMoney : 0, 0};
    if (save->MiniGames)
        for (const auto& game : save->MiniGames->MiniGames) paid.runs += game.RunCount;
    return paid;
}

TEST(KillScenario, AMiniGameKilledAtAnyMomentPaysItsRewardOnceWithItsRun) {
    testing_support::TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    fs::create_directories(data);
    std::int64_t start = 1'800'000'000'000;
    WriteScript(folder.Path() / "first.txt", scenario::FirstSalonScript() + "wait 20\n");
    {
        GameProcess setup(data, folder.Path() / "first.txt", start);
        ASSERT_EQ(setup.Wait(), 0) << "the first salon was not built";
    }
    const auto file = SaveFile(data);
    ASSERT_TRUE(file);
    auto before = PaidOf(*file);
    ASSERT_TRUE(before);
    // A game played straight to its claim; the kill lands anywhere in it, the claim and its fade included.
    WriteScript(
        folder.Path() / "game.txt",
        "wait 3\nminigame\nwait 2\ntap NextButton\nwait 1\ntap NextButton\nwait 2\ntap \"Claim\"\nwait 30\n");
    std::mt19937 random(9);
    std::uniform_real_distribution<double> lifetime(1.0 * kSlowdown, 6.0 * kSlowdown);
    int paidRuns = 0;
    for (int kill = 0; kill < KillCount(); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill + 1));
        start += 3'600'000;
        {
            GameProcess game(data, folder.Path() / "game.txt", start);
            std::this_thread::sleep_for(std::chrono::duration<double>(lifetime(random)));
            game.Kill();
        }
        const auto after = PaidOf(*file);
        ASSERT_TRUE(after) << "the save does not read after the kill";
        const std::int32_t runs = after->runs - before->runs;
        const std::int32_t gems = after->gems - before->gems;
        ASSERT_TRUE(runs == 0 || runs == 1) << runs << " runs in one game";
        // The first game pays 12 gems, later ones coins; a reward is saved with its run, never without.
        if (before->runs == 0) EXPECT_EQ(gems, runs * 12) << "gems " << gems << ", runs " << runs;
        if (before->runs > 0) EXPECT_EQ(gems, 0) << "a later game pays coins";
        paidRuns += runs;
        before = after;
    }
    std::cout << fmt::format("{} kills during a mini game, {} of them after its claim was saved\n",
                             KillCount(), paidRuns);
}
