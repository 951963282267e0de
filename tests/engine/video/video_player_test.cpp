/*
 * Plays the fixture video through a player component and follows it from the first frame to the
 * end. Play uploads a frame at once and takes over the video; after that runtime.Step alone drives
 * it, and Finished is counted through a subscription. The player shows its frames on the Image of
 * the same node.
 */
#include "engine/video/video_player.h"
#include "engine/render/null_renderer.h"
#include "engine/scene/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/video/theora_video.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Returns null when the video cannot be opened and drops the error text, so the caller has to test
// the pointer.
std::unique_ptr<engine::TheoraVideo> OpenFixture() {
    std::ifstream file(std::string(VELORIA_SOURCE_DIR) + "/tests/engine/video/data/quadrants.ogv",
                       std::ios::binary);
    std::vector<char> chars((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::byte> bytes(chars.size());
    std::memcpy(bytes.data(), chars.data(), chars.size());
    std::string error;
    return engine::TheoraVideo::Open(std::move(bytes), error);
}

}  // namespace

TEST(VideoPlayer, ShowsFramesOnItsImageAtTheVideosPaceAndFinishesOnce) {
    engine::NullRenderer textures;  // outlives the scene, as the renderer outlives the game
    engine::Runtime runtime;
    engine::Node& node = runtime.GetScenes().Persistent().CreateRoot("Intro");
    node.AddComponent<engine::RectTransform>();
    auto& image = node.AddComponent<engine::Image>();
    auto& player = node.AddComponent<engine::VideoPlayer>();
    int finished = 0;
    player.Finished.Subscribe(player, [&] { ++finished; });
    auto video = OpenFixture();
    ASSERT_TRUE(video);
    // Read now, because the video is moved into the player on the next line.
    const double frameSeconds = video->FrameDuration().count();
    player.Play(std::move(video), textures);
    ASSERT_NE(image.Sprite(), nullptr) << "the first frame shows at once";
    EXPECT_EQ(image.Sprite()->size, (engine::Vec2{48, 32}));
    EXPECT_GT(textures.TextureBytes(), 0u);
    int frames = 0;
    // The limit keeps a player that never finishes from hanging the test run.
    while (player.Playing() && frames < 10'000) {
        // With frames of 0.1 s each step is 0.05 s, so a player that showed a new frame on each
        // step would run at double speed.
        runtime.Step(engine::Seconds(frameSeconds / 2));
        ++frames;
    }
    EXPECT_FALSE(player.Playing());
    EXPECT_EQ(finished, 1);
    EXPECT_GT(frames, 2) << "two game frames per video frame: the video keeps its own pace";
    player.Stop();
    EXPECT_EQ(finished, 1) << "stopping a finished video says nothing more";
}
