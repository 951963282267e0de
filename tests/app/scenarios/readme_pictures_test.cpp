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

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kPictures[] = {"salon", "influencers", "market", "lootbox", "night", "busy"};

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
        "tap \"Shop\"\nwait 1\ntap RegularSlot/AdsButton/Watch\nuntil CloseAdvert 5\nwait 16\ntap "
        "CloseAdvert\n";
    script += "wait 0.6\ntap LootBoxWindow/Window/Box\nwait 2.5\n" + shot("lootbox");
    script +=
        "tap LootBoxWindow/Window/CloseButton\nwait 1\ntap ShopWindow/Slide/Window/CloseButton\nwait 1\n";
    script += "until HUD/TopPanel/SkipNight 600\nwait 15\n" + shot("night");
    script += "tap HUD/TopPanel/SkipNight\nwait 1\ntap DayNightPopup/Window/Buttons/GemsButton\nwait 5\n";
    for (const char* slot : {"Marker_MainArea_3", "Marker_MainArea_5"})
        script += scenario::TapMarker(slot, "Sticker") + scenario::TapMarker(slot, "BuyBubble");
    script += "wait 30\n";
    for (const char* slot : {"Marker_MainArea_3", "Marker_MainArea_5"})
        script += scenario::TapMarker(slot, "CompleteMarker");
    return script + "wait 40\n" + shot("busy");
}

/// Plays the script with the pictures of before (every sheet at its baked size, the whole screen drawn on
/// every frame with up to eight textures a call) or of now, into a folder of its own.
std::filesystem::path Play(bool before) {
    auto options = scenario::Options(before ? "readme-before" : "readme-now");
    options.game.sheetsAtBakedSize = before;
    const std::filesystem::path folder = options.game.dataDir.string() + "-pictures";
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
    return folder;
}

/// The share of pixels of which some channel differs by more than a few steps.
double DifferingShare(const engine::Bitmap& a, const engine::Bitmap& b) {
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size() || a.pixels.empty())
        return 1;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.pixels.size(); i += 4) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c])) > 12) {
                ++differing;
                break;
            }
        }
    }
    return double(differing) / double(a.pixels.size() / 4);
}

}  // namespace

TEST(ReadmePictures, LookAsTheyDidWithSheetsAtTheirBakedSizeAndTheWholeScreenDrawn) {
    const std::filesystem::path before = Play(true);
    const std::filesystem::path now = Play(false);
    for (const char* name : kPictures) {
        SCOPED_TRACE(name);
        std::string error;
        const auto old = engine::LoadImageFile((before / (std::string(name) + ".png")).string(),
                                               engine::Alpha::Straight, &error);
        ASSERT_TRUE(old) << error;
        const auto fresh = engine::LoadImageFile((now / (std::string(name) + ".png")).string(),
                                                 engine::Alpha::Straight, &error);
        ASSERT_TRUE(fresh) << error;
        const double share = DifferingShare(*old, *fresh);
        std::printf("%s: %.3f%% of the pixels differ\n", name, share * 100);
        EXPECT_LT(share, 0.005) << "compare " << (before / name).string() << ".png with "
                                << (now / name).string() << ".png";
    }
    if (testing::Test::HasFailure()) return;  // the pictures stay, to be looked at
    std::filesystem::remove_all(before);
    std::filesystem::remove_all(now);
}
