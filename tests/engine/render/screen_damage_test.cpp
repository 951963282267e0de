/*
 * Checks which parts of the screen are reported as changed from one frame to the next. Damage
 * turns a Frame into a draw list and hands it to Compare, while the ScreenDamage object carries
 * the memory between calls, so each test keeps one object and the order of its calls matters. The
 * first call reports the whole screen and serves as the baseline. Covers and Area ask about
 * pixels, so most checks don't depend on how the regions are split.
 */
#include "engine/render/screen_damage.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <vector>

namespace {

using engine::DrawCommand;
using engine::PixelRect;
using engine::TextureId;
using engine::Vertex;

constexpr glm::ivec2 kScreen{200, 100};

/// A frame of quads in screen pixels (rows from the top) under one camera that fills the screen.
struct Frame {
    struct Quad {
        float x, y, size;
        TextureId texture = 1;
    };
    std::vector<Quad> sprites;
    /// Drawn as one command of many quads, as particles are.
    std::vector<Quad> particles;
    glm::mat4 camera = glm::ortho(0.0f, float(kScreen.x), float(kScreen.y), 0.0f);
};

std::vector<Vertex> Corners(const Frame::Quad& q) {
    std::vector<Vertex> v(4);
    v[0].position = {q.x, q.y};
    v[1].position = {q.x + q.size, q.y};
    v[2].position = {q.x + q.size, q.y + q.size};
    v[3].position = {q.x, q.y + q.size};
    return v;
}

std::vector<PixelRect> Damage(engine::ScreenDamage& damage, const Frame& frame,
                              std::vector<TextureId> changed = {}, std::uint64_t setup = 0) {
    // The list ends with this call, so whatever the next comparison needs from this frame must be
    // held by damage itself.
    engine::DrawList list;
    engine::CameraView camera;
    camera.viewProjection = frame.camera;
    camera.clear = true;
    list.BeginCamera(camera);
    for (const Frame::Quad& quad : frame.sprites) {
        const auto vertices = Corners(quad);
        DrawCommand command;
        command.texture = quad.texture;
        command.vertices = vertices;
        list.Submit(command);
    }
    std::vector<Vertex> particles;
    for (const Frame::Quad& quad : frame.particles) {
        const auto corners = Corners(quad);
        particles.insert(particles.end(), corners.begin(), corners.end());
    }
    if (!particles.empty()) {
        DrawCommand command;
        // No sprite in these tests uses this id, so the particles never share a texture with them.
        command.texture = 9;
        command.vertices = particles;
        list.Submit(command);
    }
    list.EndCamera();
    list.Build();
    const auto regions = damage.Compare(list, kScreen, setup, changed);
    // The regions are copied out, so a result stays valid when damage compares another frame.
    return {regions.begin(), regions.end()};
}

// Right and bottom edges are exclusive: a region at x = 0 with width 8 covers 0 to 7.
bool Covers(const std::vector<PixelRect>& regions, int x, int y) {
    for (const PixelRect& r : regions)
        if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return true;
    return false;
}

// Overlapping regions count twice, so the sum is never below the pixels really covered and suits
// an upper limit.
long long Area(const std::vector<PixelRect>& regions) {
    long long area = 0;
    for (const PixelRect& r : regions) area += r.Area();
    return area;
}

const std::vector<PixelRect> kWhole{{0, 0, kScreen.x, kScreen.y}};

TEST(ScreenDamage, TheFirstFrameAndOneAfterForgettingAreDrawnWholeAndAStillOneNotAtAll) {
    engine::ScreenDamage damage;
    Frame frame{{{10, 10, 20}, {100, 50, 20}}};
    EXPECT_EQ(Damage(damage, frame), kWhole);
    EXPECT_TRUE(Damage(damage, frame).empty());
    damage.Forget();
    EXPECT_EQ(Damage(damage, frame), kWhole);
}

TEST(ScreenDamage, AMovedSpriteMarksWhereItWasAndWhereItIsAndNothingElse) {
    engine::ScreenDamage damage;
    Frame frame{{{10, 10, 20}, {150, 60, 20}}};
    (void)Damage(damage, frame);
    frame.sprites[0].x = 40;
    const auto regions = Damage(damage, frame);
    EXPECT_TRUE(Covers(regions, 15, 15)) << "where it was";
    EXPECT_TRUE(Covers(regions, 55, 25)) << "where it is";
    EXPECT_FALSE(Covers(regions, 160, 70)) << "the sprite that stood still";
    // The two places span 10 to 60 across and 10 to 30 down, 1000 pixels in all. The limit of 2048
    // allows for rounding out to cells, yet is far below the screen's 20000.
    EXPECT_LE(Area(regions), 64 * 32) << "the cells around the two places";
}

TEST(ScreenDamage, ADrawOfAChangedTextureIsDrawnAgainInPlace) {
    engine::ScreenDamage damage;
    Frame frame{{{10, 10, 20, 1}, {150, 60, 20, 2}}};
    (void)Damage(damage, frame);
    // The geometry is the same as before, so texture 2 being listed is the only reason for any
    // region.
    const auto regions = Damage(damage, frame, {2});
    EXPECT_TRUE(Covers(regions, 160, 70));
    EXPECT_FALSE(Covers(regions, 15, 15));
}

TEST(ScreenDamage, MovingParticlesMarkTheirOwnPixelsNotTheBoxAroundThem) {
    engine::ScreenDamage damage;
    Frame frame;
    for (int i = 0; i < 8; ++i) frame.particles.push_back({float(i * 24), 80, 4});
    (void)Damage(damage, frame);
    frame.particles[0].y = 10;
    const auto regions = Damage(damage, frame);
    EXPECT_TRUE(Covers(regions, 1, 81));
    EXPECT_TRUE(Covers(regions, 1, 11));
    // All particles are one command, whose box now runs from y = 10 to 84 and across x = 0 to 172.
    // This point lies inside that box but on no particle, so marking the box would fail here.
    EXPECT_FALSE(Covers(regions, 100, 40)) << "between the particles";
}

TEST(ScreenDamage, AChangedSetupRedrawsEverything) {
    engine::ScreenDamage damage;
    Frame frame{{{10, 10, 20}}};
    (void)Damage(damage, frame);
    EXPECT_EQ(Damage(damage, frame, {}, 7), kWhole) << "the camera, the filter or the size changed";
    // A setup value counts as a change only when it differs from the previous frame's; 7 after 7
    // leaves nothing to draw.
    EXPECT_TRUE(Damage(damage, frame, {}, 7).empty());
}

TEST(ScreenDamage, ManyScatteredChangesAreCoveredByFewRegionsOrTheWholeScreen) {
    engine::ScreenDamage damage;
    Frame frame;
    for (int y = 0; y < 100; y += 10)
        for (int x = 0; x < 200; x += 10) frame.sprites.push_back({float(x), float(y), 2});
    (void)Damage(damage, frame);
    // All 200 sprites move, each from a 2-pixel square to one starting 3 pixels further right, so
    // far more places change than there may be regions and they have to be merged.
    for (auto& sprite : frame.sprites) sprite.x += 3;
    const auto regions = Damage(damage, frame);
    EXPECT_LE(regions.size(), engine::ScreenDamage::kFewRegions.maxRegions);
    // Merging may add pixels but must not lose any: the top left pixel of each sprite's new place
    // is looked up.
    for (const auto& sprite : frame.sprites) EXPECT_TRUE(Covers(regions, int(sprite.x), int(sprite.y)));
}

}  // namespace
