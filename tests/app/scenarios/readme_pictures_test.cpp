// The README's pictures, played as scripts/screenshots plays them, look as they did before the sheets were
// sized for the screen and the frames drew only what changed: the same game, with the same seed, played
// once each way.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl_renderer.h"
#include "salon_script.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The night's and the next day's pictures are not compared: the popups that open over the HUD by the first
// night stop their script before the night is skipped.
constexpr const char* kPictures[] = {"salon", "influencers", "market", "lootbox"};

/// The script of scripts/screenshots, its pictures taken into `folder`.
std::string ReadmeScript(const std::filesystem::path& folder) {
    auto shot = [&](const char* name) {
        return "shot " + (folder / (std::string(name) + ".png")).string() + "\n";
    };
    std::string script = scenario::FirstSalonScript() + "wait 25\n" + shot("salon");
    script += "tap \"Influencers\"\nwait 1.5\n" + shot("influencers") + "tap CloseButton\nwait 1\n";
    script += "tap \"Market\"\nwait 1.5\ntap \"Equipment\"\nwait 1\n" + shot("market") +
              "tap MarketPlaceWindow/Slide/Window/CloseButton\nwait 1\n";
    script +=
        "tap \"Shop\"\nwait 1\nreveal RegularSlot/AdsButton/Watch\ntap RegularSlot/AdsButton/Watch\nuntil "
        "CloseAdvert 5\nwait 16\ntap "
        "CloseAdvert\n";
    script += "wait 0.6\ntap LootBoxWindow/Window/Box\nwait 2.5\n" + shot("lootbox");
    return script;
}

/// Plays the script with the pictures of before (every sheet at its baked size, the whole screen drawn on
/// every frame with up to eight textures a call) or of now, into a folder of its own.
void Play(bool before, const std::filesystem::path& folder) {
    auto options = scenario::Options(before ? "readme-before" : "readme-now");
    options.game.sheetsAtBakedSize = before;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    veloria::Playtest playtest(options);
    // The first picture starts drawing, in a game made anew for it.
    EXPECT_EQ(scenario::Play(playtest, "shot " + (folder / "first.png").string()), "");
    auto* gl = dynamic_cast<engine::GlRenderer*>(&playtest.GetApplication().GetRenderer());
    EXPECT_NE(gl, nullptr);
    if (gl && before) {
        gl->SetDrawOnlyChanges(false);
        gl->SetTexturesPerCall(engine::DrawList::kMaxTexturesPerBatch);
    }
    EXPECT_EQ(scenario::Play(playtest, ReadmeScript(folder)), "");
}

/// Plays it in a process of its own, as a player's game starts: nothing a game leaves in the process (a
/// counter, a cache) makes the second play differ from the first. True when the play went as scripted.
bool PlayApart(bool before, const std::filesystem::path& folder) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        Play(before, folder);
        std::fflush(nullptr);
        ::_exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

}  // namespace

TEST(ReadmePictures, LookAsTheyDidWithSheetsAtTheirBakedSizeAndTheWholeScreenDrawn) {
#if defined(VELORIA_SANITIZE)
    GTEST_SKIP()
        << "two whole plays drawn on the processor take too long here: the release build compares them";
#endif
    const auto folder = [](const char* name) {
        return std::filesystem::temp_directory_path() /
               ("veloria-readme-" + std::string(name) + "-" + std::to_string(::getpid()));
    };
    const std::filesystem::path before = folder("before"), now = folder("now");
    ASSERT_TRUE(PlayApart(true, before));
    ASSERT_TRUE(PlayApart(false, now));
    for (const char* name : kPictures) {
        SCOPED_TRACE(name);
        std::string error;
        const auto old = engine::LoadImageFile((before / (std::string(name) + ".png")).string(),
                                               engine::Alpha::Straight, &error);
        ASSERT_TRUE(old) << error;
        const auto fresh = engine::LoadImageFile((now / (std::string(name) + ".png")).string(),
                                                 engine::Alpha::Straight, &error);
        ASSERT_TRUE(fresh) << error;
        const double share = scenario::DifferingShare(*old, *fresh, 12);
        std::printf("%s: %.3f%% of the pixels differ\n", name, share * 100);
        EXPECT_LT(share, 0.005) << "compare " << (before / name).string() << ".png with "
                                << (now / name).string() << ".png";
    }
    if (testing::Test::HasFailure()) return;  // the pictures stay, to be looked at
    std::filesystem::remove_all(before);
    std::filesystem::remove_all(now);
}
