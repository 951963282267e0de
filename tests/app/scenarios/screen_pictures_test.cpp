// The pictures of the salon's screens drawn the quick way (only what changed since the last frame, one
// texture a call) look the same as drawn the plain way (the whole screen, up to eight textures a call), frame
// after frame while customers walk, snow falls and windows open and close over it.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl_renderer.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

std::string PicturePath() {
    return (std::filesystem::temp_directory_path() /
            ("veloria-screen-pictures-" + std::to_string(::getpid()) + ".png"))
        .string();
}

/// The frame on screen, drawn again as the renderer is set now.
engine::Bitmap Picture(veloria::Playtest& playtest) {
    const std::string path = PicturePath();
    std::string error;
    EXPECT_TRUE(playtest.GetApplication().SaveScreenshot(path, &error)) << error;
    auto image = engine::LoadImageFile(path, engine::Alpha::Straight, &error);
    std::filesystem::remove(path);
    EXPECT_TRUE(image) << error;
    return image ? *image : engine::Bitmap{};
}

}  // namespace

TEST(ScreenPictures, DrawingOnlyTheChangesLooksLikeDrawingTheWholeScreen) {
    veloria::Playtest playtest(scenario::Options("screen-pictures"));
    std::string error;
    ASSERT_TRUE(playtest.StartFromSave(
        std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves/full_salon.json", error))
        << error;
    // The first picture starts drawing.
    ASSERT_EQ(scenario::Play(playtest, "wait 1\nshot " + PicturePath()), "");
    std::filesystem::remove(PicturePath());
    auto* gl = dynamic_cast<engine::GlRenderer*>(&playtest.GetApplication().GetRenderer());
    ASSERT_NE(gl, nullptr);
    // Each moment: what the player does, then two seconds with every frame drawn.
    const char* moments[] = {"wait 0.1", "tap \"Market\"\nwait 0.5",
                             "tap MarketPlaceWindow/Slide/Window/CloseButton",
                             "tap \"Influencers\"\nwait 0.5", "tap CloseButton"};
    for (const char* moment : moments) {
        SCOPED_TRACE(moment);
        ASSERT_EQ(scenario::Play(playtest, moment), "");
        playtest.Play(2, true);
        const engine::Bitmap quick = Picture(playtest);
        EXPECT_LT(gl->PixelsDrawnLastFrame(), 540 * 960) << "a frame like the last draws only what changed";
        gl->SetDrawOnlyChanges(false);
        const engine::Bitmap whole = Picture(playtest);
        gl->SetTexturesPerCall(engine::DrawList::kMaxTexturesPerBatch);
        const engine::Bitmap plain = Picture(playtest);
        gl->SetTexturesPerCall(1);
        gl->SetDrawOnlyChanges(true);
        EXPECT_LT(scenario::DifferingShare(quick, whole, 6), 0.001)
            << "only the changes against the whole screen";
        EXPECT_LT(scenario::DifferingShare(whole, plain, 6), 0.001) << "one texture a call against eight";
    }
}
