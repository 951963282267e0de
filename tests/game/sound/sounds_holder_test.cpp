/*
 * Loads the game's own sound design file and checks that the clip names, sources, services and
 * music tracks in it resolve. The loader needs an audio folder, so the fixture fills a temporary
 * one with copies of a single test tone, named after the files under content/audio. The checks
 * therefore cover names and links, not how a clip sounds.
 */
#include "game/hud/sound/sounds_holder.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// The game's sound design file over a folder where every authored clip is a short test tone.
class SoundDesignTest : public ::testing::Test {
protected:
    SoundDesignTest() {
        const fs::path source = VELORIA_SOURCE_DIR;
        // Tests run side by side in separate processes: the folder carries the process and the test.
        audio = fs::temp_directory_path() / ("veloria_sounds_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(audio);
        for (const auto& entry : fs::recursive_directory_iterator(source / "content/audio")) {
            // Folders and Markdown notes are not clips and must not get a tone.
            if (!entry.is_regular_file() || entry.path().extension() == ".md") continue;
            // The copies go into one flat folder: vt_click3 in a subfolder, whatever its
            // extension, becomes vt_click3.ogg. Two files with the same stem share one copy, and
            // without overwrite_existing the second would throw.
            fs::copy_file(source / "tests/engine/audio/data/mono_441hz.ogg",
                          audio / (entry.path().stem().string() + ".ogg"),
                          fs::copy_options::overwrite_existing);
        }
        std::string error;
        auto loaded = veloria::SoundsHolder::Load(source / "content/design/sounds.json", audio, &error);
        EXPECT_TRUE(loaded) << error;
        // After a failed load holder stays null, which is why the tests that use it begin with
        // ASSERT_TRUE(holder).
        if (loaded) holder = std::make_unique<veloria::SoundsHolder>(std::move(*loaded));
    }
    ~SoundDesignTest() override {
        // With an error code remove_all reports failure instead of throwing, which matters in a
        // destructor.
        std::error_code ignored;
        fs::remove_all(audio, ignored);
    }

    fs::path audio;
    std::unique_ptr<veloria::SoundsHolder> holder;
};

TEST_F(SoundDesignTest, EverySoundTheGamePlaysIsThere) {
    ASSERT_TRUE(holder);
    for (const char* name : {"vt_click3",
                             "vt_building_end",
                             "vt_overflow",
                             "vt_lootbox_opened_rare",
                             "vt_lootbox_opened_epic",
                             "vt_influencer_levelup",
                             "vt_overflow2",
                             "SighMan",
                             "SighWoman",
                             "RageM",
                             "RageW",
                             "ServiceDone",
                             "vt_click1",
                             "ClickBtn",
                             "vt_collect_lootbox",
                             "vt_collect_gem_single",
                             "vt_collect_gems_multiple",
                             "vt_collect_coins",
                             "vt_female_brawler_66-100_6",
                             "vt_male_brawler_0-33_1"}) {
        EXPECT_NE(holder->GetClip(name), nullptr) << name;
    }
    EXPECT_NE(holder->GetClip("VT_CLICK3"), nullptr);
    // An unknown name gives null and no substitute clip.
    EXPECT_EQ(holder->GetClip("vt_click9"), nullptr);

    // The set drops duplicates, so 18 counts distinct source types.
    std::set<veloria::SoundSourceType> sources(holder->Sources().begin(), holder->Sources().end());
    EXPECT_EQ(sources.size(), 18u);
    std::set<veloria::WorkType> services;
    for (const auto& pack : holder->ServiceSounds()) {
        // Each service needs a default clip, the one played when a pack has none for the
        // customer's sex.
        EXPECT_NE(pack.Default, nullptr) << pack.Name;
        services.insert(pack.Type);
    }
    EXPECT_EQ(services.size(), 11u);
    EXPECT_FALSE(services.contains(veloria::WorkType::None));
}

TEST_F(SoundDesignTest, EachConditionHasTwoTracksThatAlternate) {
    ASSERT_TRUE(holder);
    // A fixed seed makes the picks the same on each run.
    engine::Random random(7);
    for (auto condition : {veloria::AmbientCondition::Day, veloria::AmbientCondition::Night,
                           veloria::AmbientCondition::Minigame}) {
        const veloria::MusicConfig* first = holder->GetMusicForAmbient(condition, "", random);
        ASSERT_NE(first, nullptr);
        // With two tracks, leaving out the current one forces the other. A fair random pick that
        // ignored the current track would pass ten rounds about once in 1024 runs.
        for (int i = 0; i < 10; ++i) {
            const veloria::MusicConfig* next = holder->GetMusicForAmbient(condition, first->Id, random);
            ASSERT_NE(next, nullptr);
            EXPECT_NE(next->Id, first->Id);
            EXPECT_EQ(next->Condition, condition);
            first = next;
        }
        // Opens the track picked last, which shows that its file was found in the audio folder.
        EXPECT_NE(first->Open(), nullptr);
    }
}

// Failure shows in two ways: the result is empty and the error text names the file.
TEST(SoundsHolder, AnUnreadableDesignFileSaysWhy) {
    std::string error;
    EXPECT_FALSE(veloria::SoundsHolder::Load("/nonexistent/sounds.json", "/nonexistent", &error));
    EXPECT_NE(error.find("sounds.json"), std::string::npos);
}

}  // namespace
