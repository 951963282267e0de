// A player's data folder after a crash, a bad copy or a full disk: every file in it cut short, overwritten
// with garbage or emptied in turn, and the storage filled up while the game starts and while it plays. The
// game must come up every time on the player's salon, keep every damaged file aside, and say in words what it
// did.
#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/playtest/playtest.h"
#include "data_folder_player.h"
#include "game/monetisation/purchases/delayed_purchases_file.h"
#include "game/startup/player/player_data.h"
#include "game/startup/save/serialized_info.h"
#include "platform/atomic_file.h"
#include "platform/data_folder_lock.h"
#include "scenario.h"

namespace {

namespace fs = std::filesystem;

using scenario::kLevel;
using scenario::kNoticeText;
using scenario::kToastText;
using scenario::SaveIn;
using scenario::TextAfter;
using Player = scenario::DataFolderPlayer;
constexpr std::string_view kDiskFull = "Your phone's storage is full.";

class DamagedFiles : public testing::Test {
protected:
    static void SetUpTestSuite() {
        _base =
            new fs::path(fs::temp_directory_path() / ("veloria-damaged-base-" + std::to_string(getpid())));
        fs::remove_all(*_base);
        {
            auto options = scenario::Options("damaged-files-base");
            options.game.dataDir = *_base;
            veloria::Playtest playtest(options);
            std::string screen;
            playtest.output = [&screen](const std::string& line) { screen += line + "\n"; };
            ASSERT_EQ(scenario::Play(playtest, scenario::FirstSalonScript() + "wait 120\n"), "");
            // A purchase from the shop, so that the store keeps its ledger beside the save.
            std::string ignored;
            playtest.Run("tap LevelUpPopup/Window/TakeButton", ignored);
            ASSERT_EQ(scenario::Play(playtest,
                                     "wait 2\ntap \"Shop\"\nwait 1\nreveal gems_item1/BuyButton\n"
                                     "tap gems_item1/BuyButton\nuntil ConfirmPurchase 10\n"
                                     "tap ConfirmPurchase\nwait 3\nscreen\n"),
                      "");
            _level = new std::string(TextAfter(screen, kLevel).value_or(""));
            ASSERT_TRUE(fs::exists(*_base / "store_ledger.json")) << "the purchase left no ledger";
            _gems = veloria::PlayerData::HardMoney();
        }
    }

    static void TearDownTestSuite() {
        fs::remove_all(*_base);
        delete _base;
        delete _level;
    }

    static constexpr const char* kPendingReceipt = "VLR-pendingpendingpen";

    /// A second purchase that the store recorded and the game had no time to grant: the store's ledger holds
    /// it unconfirmed, and the game's own file of delayed purchases holds its line.
    static void AddPendingPurchase(const fs::path& data) {
        auto ledger = nlohmann::json::parse(platform::ReadWholeFile(data / "store_ledger.json").value());
        nlohmann::json pending = ledger["purchases"].at(0);
        pending["receipt"] = kPendingReceipt;
        pending["confirmed"] = false;
        ledger["purchases"].push_back(pending);
        std::ofstream(data / "store_ledger.json", std::ios::trunc) << ledger.dump(2);
        std::ofstream(data / std::string(veloria::DelayedPurchasesFile::kFileName), std::ios::trunc)
            << veloria::DelayedPurchasesFile::EncodeLine(
                   {pending["product"].get<std::string>(), kPendingReceipt})
            << "\n";
    }
    /// What one purchase of the shop's first gems pays.
    static constexpr std::int32_t kPurchaseGems = 100;

    static fs::path* _base;
    static std::string* _level;
    /// The gems of the base's save, the pending purchase not yet granted.
    static std::int32_t _gems;
};

fs::path* DamagedFiles::_base = nullptr;
std::string* DamagedFiles::_level = nullptr;
std::int32_t DamagedFiles::_gems = 0;

TEST_F(DamagedFiles, EveryFileCutShortOverwrittenOrEmptiedKeepsTheSalon) {
    ASSERT_FALSE(_level->empty()) << "the first salon shows no level";
    ASSERT_NE(*_level, "1") << "the first salon must have progress to lose";
    // The grown folder with a purchase waiting to be granted: every damaged start must grant it once.
    const fs::path pending = _base->string() + "-pending";
    fs::remove_all(pending);
    fs::copy(*_base, pending, fs::copy_options::recursive);
    AddPendingPurchase(pending);
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(pending))
        if (entry.is_regular_file() && entry.path().filename() != ".lock")
            files.push_back(fs::relative(entry.path(), pending));
    // The list is what the folder holds, so a file that a new part of the game writes is damaged too; these
    // are the ones a played game must have written.
    for (const char* name :
         {"credentials.json", "preferences.json", "backend.db", "store_ledger.json", "d.p"})
        EXPECT_NE(std::ranges::find(files, fs::path(name)), files.end()) << name << " was never written";
    ASSERT_TRUE(std::ranges::any_of(files, [](const fs::path& file) { return file.extension() == ".sv"; }));

    struct Damage {
        const char* name;
        std::string (*apply)(const std::string&);
    };
    const Damage damages[] = {
        {"cut short", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
        {"garbage",
         [](const std::string& bytes) {
             std::mt19937 random(11);
             std::string noise(std::max<std::size_t>(bytes.size(), 64), '\0');
             for (auto& c : noise) c = static_cast<char>(random());
             return noise;
         }},
        {"emptied", [](const std::string&) { return std::string(); }},
    };
    // The files whose loss the player would notice: each must say what happened when it does not read.
    const auto mustTell = [](const fs::path& file) {
        const std::string name = file.filename().string();
        return name == "credentials.json" || name == "preferences.json" || name == "backend.db" ||
               file.extension() == ".sv";
    };
    int runs = 0;
    for (const auto& file : files) {
        for (const auto& damage : damages) {
            SCOPED_TRACE(file.string() + " " + damage.name);
            const fs::path data = fs::temp_directory_path() / ("veloria-damaged-" + std::to_string(getpid()) +
                                                               "-" + std::to_string(runs++));
            fs::remove_all(data);
            fs::copy(pending, data, fs::copy_options::recursive);
            const std::string before = platform::ReadWholeFile(pending / file).value_or("");
            const std::string damaged = damage.apply(before);
            std::ofstream(data / file, std::ios::binary | std::ios::trunc) << damaged;
            {
                Player player(data);
                const auto level = player.ReachSalon();
                ASSERT_TRUE(level) << "the salon never came up";
                EXPECT_EQ(*level, *_level) << "the player's progress was lost";
                // The purchase the store recorded is granted once, whichever of its two records was hit.
                player.Do("wait 3");
                EXPECT_EQ(veloria::PlayerData::HardMoney(), _gems + kPurchaseGems)
                    << "the pending purchase was lost or granted twice";
                if (mustTell(file)) {
                    EXPECT_FALSE(player.told.empty()) << "the player was not told";
                } else {
                    for (const auto& text : player.told) ADD_FAILURE() << "an undamaged salon told: " << text;
                }
                for (const auto& text : player.told) EXPECT_EQ(text.find('_'), std::string::npos) << text;
            }
            // Whatever did not read is kept beside its place as it was, for nothing to be lost by the fix.
            if (mustTell(file)) {
                bool kept = false;
                for (const auto& entry : fs::directory_iterator(data / file.parent_path()))
                    kept |=
                        entry.path().filename().string().starts_with(file.filename().string() + ".bad-") &&
                        platform::ReadWholeFile(entry.path()) == damaged;
                // An emptied database is a new database to its engine: nothing of it is left to keep.
                if (!(file == "backend.db" && damaged.empty()))
                    EXPECT_TRUE(kept) << "the damaged file was not kept";
            }
            fs::remove_all(data);
        }
    }
    fs::remove_all(pending);
    std::cout << runs << " damaged starts, every one on the player's salon\n";
}

TEST(RefusedStart, ASecondGameOrAFolderThatCannotBeWrittenStopsWithTheReason) {
    const fs::path data = fs::temp_directory_path() / ("veloria-refused-" + std::to_string(getpid()));
    fs::remove_all(data);
    {
        platform::DataFolderLock first(data);
        ASSERT_TRUE(first.Held());
        auto options = scenario::Options("refused");
        options.game.dataDir = data;
        veloria::Playtest second(options);
        std::string failure;
        EXPECT_FALSE(second.RunScript("wait 1\nscreen\n", failure));
        EXPECT_NE(failure.find("Veloria is already open with this data folder"), std::string::npos)
            << failure;
    }
    fs::remove_all(data);
}

/// Edits the local save with the game closed, as a player with a text editor would, and makes it newer than
/// the cloud copy so that the next start goes on from it.
void EditSave(const fs::path& data, const std::function<void(nlohmann::json&)>& edit) {
    const auto file = SaveIn(data).value();
    auto save = nlohmann::json::parse(platform::ReadWholeFile(file).value());
    edit(save);
    save["CreatedAt"] = save["CreatedAt"].get<std::int64_t>() + 1000;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << save.dump();
}

TEST_F(DamagedFiles, AnEditedSaveStartsPromptlyAndAnOversizedOneIsToldAtOnce) {
    const fs::path data = fs::temp_directory_path() / ("veloria-edited-" + std::to_string(getpid()));
    fs::remove_all(data);
    fs::copy(*_base, data, fs::copy_options::recursive);
    EditSave(data, [](nlohmann::json& save) { save["Player"]["CurrentLevel"] = -1'000'000; });
    {
        const auto start = std::chrono::steady_clock::now();
        Player player(data);
        const auto level = player.ReachSalon();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ASSERT_TRUE(level);
        EXPECT_EQ(*level, *_level);
        EXPECT_LT(seconds, 30) << "a level far below the first took long to start";
        EXPECT_TRUE(player.told.empty());
    }
    // Larger than the cloud takes: the player is told so on the way in and plays on from the device's copy.
    EditSave(data,
             [](nlohmann::json& save) { save["Player"]["PetName"] = std::string(6 * 1024 * 1024, 'a'); });
    {
        Player player(data);
        const auto level = player.ReachSalon();
        ASSERT_TRUE(level);
        EXPECT_EQ(*level, *_level);
        ASSERT_EQ(player.told.size(), 1u);
        EXPECT_NE(player.told[0].find("too large"), std::string::npos) << player.told[0];
    }
    fs::remove_all(data);
}

/// A tmpfs of a few megabytes mounted for the test; CI runs as root, elsewhere the test says it cannot run.
class SmallDisk {
public:
    explicit SmallDisk(const std::string& size = "4m")
        : _path(fs::temp_directory_path() / ("veloria-full-disk-" + std::to_string(getpid()))) {
        fs::create_directories(_path);
        if (mount("tmpfs", _path.c_str(), "tmpfs", 0, ("size=" + size).c_str()) != 0)
            _problem = std::strerror(errno);
    }
    ~SmallDisk() {
        if (_problem.empty()) umount2(_path.c_str(), MNT_DETACH);
        fs::remove_all(_path);
    }
    [[nodiscard]] const std::string& Problem() const { return _problem; }
    [[nodiscard]] const fs::path& Path() const { return _path; }

    /// Takes every free byte.
    void Fill() {
        std::ofstream filler(_path / "filler", std::ios::binary | std::ios::app);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
    }
    void Free() { fs::remove(_path / "filler"); }

private:
    fs::path _path;
    std::string _problem;
};

std::optional<std::int64_t> SavedAt(const fs::path& file) {
    const auto text = platform::ReadWholeFile(file);
    const auto save = text ? veloria::ReadSave(*text) : std::nullopt;
    return save ? std::optional(save->CreatedAt) : std::nullopt;
}

TEST_F(DamagedFiles, AFullDiskIsToldAndTheLastGoodSaveKept) {
    SmallDisk disk;
    if (!disk.Problem().empty())
        GTEST_SKIP() << "cannot run: mounting a small tmpfs needs root (" << disk.Problem() << ")";
    const fs::path data = disk.Path() / "data";
    fs::copy(*_base, data, fs::copy_options::recursive);
    const auto file = SaveIn(data);
    ASSERT_TRUE(file);
    const std::string lastGood = platform::ReadWholeFile(*file).value();

    // Full before the start: the game says so and waits, writing over nothing.
    disk.Fill();
    {
        Player player(data);
        player.Do("wait 3");
        const auto notice = TextAfter(player.Look(), kNoticeText);
        ASSERT_TRUE(notice) << "nothing was said";
        EXPECT_NE(notice->find(kDiskFull), std::string::npos) << *notice;
        EXPECT_EQ(platform::ReadWholeFile(*file), lastGood);
        // Room made, the confirm goes on to the player's salon.
        disk.Free();
        const auto level = player.ReachSalon();
        ASSERT_TRUE(level);
        EXPECT_EQ(*level, *_level);

        // Full while playing: a toast says so, the file keeps the last save that reached it, and nothing
        // blames the connection.
        player.Do("wait 60");
        const auto beforeFull = SavedAt(*file);
        ASSERT_TRUE(beforeFull);
        disk.Fill();
        bool toasted = false;
        for (int i = 0; i < 240 && !toasted; ++i) {
            player.Do("wait 1");
            const std::string screen = player.Look();
            toasted = TextAfter(screen, kToastText).value_or("").find(kDiskFull) != std::string::npos;
            EXPECT_FALSE(TextAfter(screen, kNoticeText)) << screen;
        }
        EXPECT_TRUE(toasted) << "the full disk was never told";
        const auto whileFull = SavedAt(*file);
        ASSERT_TRUE(whileFull) << "the local save no longer reads";
        EXPECT_GE(*whileFull, *beforeFull);

        // Room again: saving goes on.
        disk.Free();
        player.Do("wait 120");
        const auto after = SavedAt(*file);
        ASSERT_TRUE(after);
        EXPECT_GT(*after, *whileFull) << "saving did not resume once there was room";
    }
}

/// Plays `lines` one at a time, looking at the screen after each and every half second of a wait; true when
/// the full-disk toast showed at any of those looks.
bool ToastsDiskFull(Player& player, const std::vector<std::string>& lines) {
    bool told = false;
    const auto look = [&] {
        told |= TextAfter(player.Look(), kToastText).value_or("").find(kDiskFull) != std::string::npos;
    };
    for (const std::string& line : lines) {
        if (line.starts_with("wait ")) {
            for (double waited = 0, total = std::stod(line.substr(5)); waited < total; waited += 0.5) {
                player.Do("wait 0.5");
                look();
            }
            continue;
        }
        EXPECT_EQ(player.Do(line), "") << line;
        look();
    }
    return told;
}

std::optional<std::int32_t> SavedGems(const fs::path& data) {
    const auto save = scenario::ReadLocalSave(data);
    return save && save->Player ? std::optional(save->Player->HardMoney) : std::nullopt;
}

/// How many of the current list's tasks the save holds as taken.
int TakenTasks(const fs::path& data) {
    const auto save = scenario::ReadLocalSave(data);
    int taken = 0;
    if (save && save->ToDoManagerData)
        for (const auto& task : save->ToDoManagerData->CurrentList.MandatoryEntities)
            taken += task.Status == 3;
    return taken;
}

/// A to-do task's gem taken while the disk is full: the player is told, the file keeps the last good save,
/// and once there is room the gem is saved once, and not offered again after a restart.
TEST_F(DamagedFiles, AToDoClaimOnAFullDiskIsToldAndSavedOnceThereIsRoom) {
    SmallDisk disk;
    if (!disk.Problem().empty())
        GTEST_SKIP() << "cannot run: mounting a small tmpfs needs root (" << disk.Problem() << ")";
    const fs::path data = disk.Path() / "data";
    fs::copy(*_base, data, fs::copy_options::recursive);
    const fs::path file = *SaveIn(data);
    std::int32_t claimed = 0;
    const int takenBefore = TakenTasks(data);
    // A minute after the base's last save, as a player comes back to it.
    const std::int64_t later = SavedAt(file).value() + 60'000;
    {
        Player player(data, "full-disk-todo", later);
        ASSERT_TRUE(player.ReachSalon());
        // The second level's reward waits in front of the lists; it is taken while there is room.
        player.Do("tap LevelUpPopup/Window/TakeButton");
        player.Do("wait 3");

        const std::int32_t gems = veloria::PlayerData::HardMoney();
        const std::string lastGood = platform::ReadWholeFile(file).value();
        disk.Fill();
        const std::string screen = player.Look();
        EXPECT_TRUE(ToastsDiskFull(player, {"tap Quests", "wait 0.6", "tap \"Take\"", "wait 3"}))
            << "the full disk was never told";
        claimed = veloria::PlayerData::HardMoney();
        EXPECT_EQ(claimed, gems + 1) << "the task's gem was paid in the game\n" << screen;
        EXPECT_EQ(platform::ReadWholeFile(file), lastGood) << "the last good save was written over";
        disk.Free();
        player.Do("tap CloseButton");
        player.Do("wait 90");
        EXPECT_EQ(SavedGems(data), claimed) << "the claim was not saved once there was room";
    }
    EXPECT_EQ(TakenTasks(data), takenBefore + 1) << "the task is kept as taken";
    Player again(data, "full-disk-todo", later + 600'000);
    ASSERT_TRUE(again.ReachSalon());
    EXPECT_EQ(veloria::PlayerData::HardMoney(), claimed) << "the restart paid or lost a gem";
}

/// A spin of the wheel and a store purchase made while the disk is full: the store cannot record the
/// purchase and says so without charging, the spin is paid once, and everything reaches the file once there
/// is room, nothing paid again by a restart.
TEST(FullDisk, AWheelSpinAndAPurchaseOnAFullDiskArePaidOnceAndKept) {
    SmallDisk disk("12m");
    if (!disk.Problem().empty())
        GTEST_SKIP() << "cannot run: mounting a small tmpfs needs root (" << disk.Problem() << ")";
    const fs::path data = disk.Path() / "data";
    {
        auto options = scenario::Options("full-disk-midgame");
        options.game.dataDir = data;
        veloria::Playtest playtest(options);
        std::string error;
        ASSERT_TRUE(playtest.StartFromSave(fs::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json", error))
            << error;
        ASSERT_EQ(scenario::Play(playtest, "wait 10"), "");
    }
    const fs::path file = *SaveIn(data);
    std::int32_t kept = 0;
    {
        Player player(data);
        ASSERT_TRUE(player.ReachSalon());
        player.Do("wait 30");
        const auto beforeFull = SavedAt(file);
        ASSERT_TRUE(beforeFull);
        disk.Fill();
        const std::int32_t gems = veloria::PlayerData::HardMoney();
        bool told = ToastsDiskFull(player, {"tap FortuneWheelHud/WheelButtons/FortuneWheelButton", "wait 1",
                                            "tap FortuneSpinner/Window/Buttons/GemSpin", "wait 1"});
        EXPECT_EQ(veloria::PlayerData::HardMoney(), gems - 10) << "the spin is charged once";
        player.Do("wait 7");
        const std::int32_t beforePrize = veloria::PlayerData::HardMoney();
        told |= ToastsDiskFull(player, {"tap FortuneSpinner/Window/RewardLayer", "wait 1",
                                        "tap FortuneSpinner/Window/CloseButton", "wait 1"});
        const std::int32_t afterSpin = veloria::PlayerData::HardMoney();
        EXPECT_GE(afterSpin, beforePrize) << "the prize takes nothing";
        told |= ToastsDiskFull(
            player, {"tap \"Shop\"", "wait 1", "reveal gems_item1/BuyButton", "tap gems_item1/BuyButton",
                     "until ConfirmPurchase 10", "tap ConfirmPurchase", "wait 3"});
        EXPECT_TRUE(told) << "the full disk was never told";
        EXPECT_EQ(veloria::PlayerData::HardMoney(), afterSpin)
            << "a purchase the store could not record granted nothing";
        const auto whileFull = SavedAt(file);
        ASSERT_TRUE(whileFull) << "the local save no longer reads";
        EXPECT_GE(*whileFull, *beforeFull);
        disk.Free();
        player.Do("tap CloseButton");
        player.Do("wait 90");
        kept = veloria::PlayerData::HardMoney();
        EXPECT_EQ(SavedGems(data), kept) << "what the player holds was not saved once there was room";
    }
    Player again(data);
    ASSERT_TRUE(again.ReachSalon());
    again.Do("wait 5");
    EXPECT_EQ(veloria::PlayerData::HardMoney(), kept) << "the restart paid something again";
}

}  // namespace
