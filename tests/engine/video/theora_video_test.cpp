/*
 * Decodes a small known video and compares sampled pixels, and checks that unusable input is
 * refused with a message. The bytes are read whole from the source tree and handed to Open, which
 * yields a video or fills in the error. Frames are then pulled in order into one reused RGBA
 * buffer until NextFrame returns false.
 */
#include "engine/video/theora_video.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>

namespace {

// Stream buffer iterators take the bytes as they are, without skipping whitespace. A file that
// cannot be opened gives an empty vector, which then fails in Open.
std::vector<std::byte> ReadFixture() {
    std::ifstream file(std::string(VELORIA_SOURCE_DIR) + "/tests/engine/video/data/quadrants.ogv",
                       std::ios::binary);
    std::vector<char> chars((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::byte> bytes(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) bytes[i] = static_cast<std::byte>(chars[i]);
    return bytes;
}

std::array<int, 4> Pixel(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
    // Four bytes per pixel, rows from the top: x 6, y 26 at width 48 starts at (26 * 48 + 6) * 4 =
    // 5016.
    const auto at = static_cast<std::size_t>((y * width + x) * 4);
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

// Colours may be off by 24 because Theora is lossy and the picture is converted to RGB; alpha has
// to be exactly opaque.
void ExpectColour(std::array<int, 4> pixel, std::array<int, 3> rgb, const char* where) {
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(pixel[static_cast<std::size_t>(c)], rgb[static_cast<std::size_t>(c)], 24) << where;
    EXPECT_EQ(pixel[3], 255) << where;
}

// The fixture: 48x32 at 10 frames a second; frame 0 is red, green / blue, white in quadrants (top row
// first), frame 1 mid grey, frame 2 black.
TEST(TheoraVideo, DecodesFramesRightWayUpInTheirColours) {
    std::string error;
    auto video = engine::TheoraVideo::Open(ReadFixture(), error);
    ASSERT_TRUE(video) << error;
    EXPECT_EQ(video->Width(), 48);
    EXPECT_EQ(video->Height(), 32);
    EXPECT_DOUBLE_EQ(video->FrameDuration().count(), 0.1);

    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(video->NextFrame(rgba));
    // Checked with ASSERT because Pixel indexes the buffer without a bounds check.
    ASSERT_EQ(rgba.size(), 48u * 32u * 4u);
    // Each quadrant is 24x16, and the samples lie well inside them, away from the edges where
    // compression mixes neighbouring colours.
    ExpectColour(Pixel(rgba, 48, 6, 6), {255, 0, 0}, "top left");
    ExpectColour(Pixel(rgba, 48, 42, 6), {0, 255, 0}, "top right");
    ExpectColour(Pixel(rgba, 48, 6, 26), {0, 0, 255}, "bottom left");
    ExpectColour(Pixel(rgba, 48, 42, 26), {255, 255, 255}, "bottom right");

    ASSERT_TRUE(video->NextFrame(rgba));
    ExpectColour(Pixel(rgba, 48, 24, 16), {128, 128, 128}, "grey frame");
    ASSERT_TRUE(video->NextFrame(rgba));
    ExpectColour(Pixel(rgba, 48, 24, 16), {0, 0, 0}, "black frame");
    EXPECT_FALSE(video->NextFrame(rgba));
    // The index counts decoded frames, and the failed fourth call does not move it on.
    EXPECT_EQ(video->FrameIndex(), 3);
}

TEST(TheoraVideo, RejectsFilesWithoutAPictureTrack) {
    const auto good = ReadFixture();
    // No bytes at all, bytes that form no container, and a real file that ends too early. The last
    // one needs the fixture to hold at least 60 bytes.
    const std::vector<std::vector<std::byte>> cases = {
        {},
        std::vector<std::byte>(2000, std::byte{0x33}),
        std::vector<std::byte>(good.begin(), good.begin() + 60),  // cut inside the headers
    };
    for (const auto& bytes : cases) {
        std::string error;
        EXPECT_FALSE(engine::TheoraVideo::Open(bytes, error)) << bytes.size() << " bytes";
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
