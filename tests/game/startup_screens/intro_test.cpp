/*
 * Checks the intro clip and the controller that plays it. Two plain tests decode the baked video
 * from start to end and compare the cover scale with worked screen sizes. The fixture tests build
 * the real layout, give Setup a clip path, then advance time with Play and count how often the
 * callback from Show has run. A clip that opens reports back at its end or on a tap on Skip; one
 * that cannot open reports back before Show returns.
 */
#include "engine/video/theora_video.h"
#include "engine/video/video_player.h"
#include "game/framework_windows/windows_fixture.h"
#include "game/hud/intro/intro_controller.h"
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <cstring>

namespace veloria {
namespace {

const std::filesystem::path kClip = std::filesystem::path(VELORIA_BINARY_DIR) / "content/video/intro.ogv";

TEST(IntroClipTest, TheBakedClipIsAPortraitVideoOfEightToTwelveSeconds) {
    auto text = platform::ReadWholeFile(kClip);
    ASSERT_TRUE(text) << kClip;
    std::vector<std::byte> bytes(text->size());
    std::memcpy(bytes.data(), text->data(), text->size());
    std::string error;
    auto video = engine::TheoraVideo::Open(std::move(bytes), error);
    ASSERT_TRUE(video) << error;
    EXPECT_NEAR(static_cast<double>(video->Width()) / video->Height(), 9.0 / 16.0, 0.01);
    std::vector<std::uint8_t> rgba;
    std::set<std::uint32_t> centres;
    while (video->NextFrame(rgba)) {
        // Offset of the middle pixel at four bytes each: row Height/2, column Width/2. The cast
        // comes first so that the product is computed in size_t.
        const std::size_t centre =
            (static_cast<std::size_t>(video->Height() / 2) * video->Width() + video->Width() / 2) * 4;
        centres.insert(rgba[centre] << 16 | rgba[centre + 1] << 8 | rgba[centre + 2]);
    }
    // Read only after the last frame is decoded, so the length comes from the pictures themselves.
    const double seconds = video->FrameIndex() * video->FrameDuration().count();
    EXPECT_GE(seconds, 8.0);
    EXPECT_LE(seconds, 12.0);
    EXPECT_GT(centres.size(), 20u) << "the picture moves";
}

TEST(IntroScaleTest, TheLayoutCoversEveryScreen) {
    // Scale is the larger aspect ratio over the smaller, never below 1. 1080x2340 gives 0.5625 /
    // 0.4615, about 1.22.
    const struct {
        float width, height, scale;
    } cases[] = {{1080, 1920, 1},
                 {1080, 2340, 0.5625f / (1080.0f / 2340)},
                 {1536, 2048, 0.75f / 0.5625f},
                 {1920, 1080, (1920.0f / 1080) / 0.5625f}};
    for (const auto& c : cases)
        EXPECT_NEAR(IntroController::CoverScale(c.width, c.height), c.scale, 1e-4) << c.width;
}

class IntroTest : public testing::WindowsTest {
protected:
    IntroController& Intro() {
        engine::Node& built = Build("ui/intro");
        auto* intro = built.GetComponent<IntroController>();
        intro->Setup(textures, kClip);
        return *intro;
    }
};

TEST_F(IntroTest, TheClipPlaysToItsEndAndCallsBackOnce) {
    IntroController& intro = Intro();
    engine::Node& node = intro.GetNode();
    int done = 0;
    ASSERT_TRUE(intro.Show([&] { ++done; }));
    EXPECT_TRUE(node.ActiveSelf());
    Play(5);
    EXPECT_EQ(done, 0);
    // Eleven seconds in total: a longer clip needs a longer Play here.
    Play(6);
    EXPECT_EQ(done, 1);
    Play(1);
    EXPECT_EQ(done, 1);
}

TEST_F(IntroTest, SkippingCallsBackOnceAndRemovesTheIntro) {
    IntroController& intro = Intro();
    engine::Node& node = intro.GetNode();
    int done = 0;
    ASSERT_TRUE(intro.Show([&] { ++done; }));
    Play(1);
    Tap(*node.FindDeep("Skip"));
    EXPECT_EQ(done, 1);
    Frame();
    for (const auto& root : scene().Roots()) EXPECT_NE(root->Name(), "Intro") << "the intro is gone";
}

TEST_F(IntroTest, AMissingClipHandsBackAtOnce) {
    engine::Node& built = Build("ui/intro");
    auto* intro = built.GetComponent<IntroController>();
    intro->Setup(textures, "/nonexistent/intro.ogv");
    int done = 0;
    EXPECT_FALSE(intro->Show([&] { ++done; }));
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace veloria
