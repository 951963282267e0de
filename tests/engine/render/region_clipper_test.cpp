/*
 * Checks that a built draw list can be cut down to the changed parts of the screen without
 * altering the picture there. Change passes two frames through _damage so that its regions hold
 * their difference, Clip cuts _list against those regions, and Triangles reads the result back
 * from the clipper's buffers. Clip works with whatever _damage compared last, so a test may
 * rebuild _list after Change and clip a frame that was never compared.
 */
#include "engine/render/region_clipper.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using engine::DrawCommand;
using engine::PixelRect;
using engine::Vertex;

constexpr glm::ivec2 kScreen{64, 64};

struct Quad {
    float x, y, width, height;
    std::uint32_t color = 0xFFFFFFFF;
};

// Corners run from the top left through top right and bottom right to bottom left. The uv spans 0
// to 1 over the quad, so for a 64-pixel quad at the origin uv equals position / 64, which the
// tests use as the expected value.
std::vector<Vertex> Corners(const Quad& q) {
    std::vector<Vertex> v(4);
    v[0] = {{q.x, q.y}, {0, 0}, q.color};
    v[1] = {{q.x + q.width, q.y}, {1, 0}, q.color};
    v[2] = {{q.x + q.width, q.y + q.height}, {1, 1}, q.color};
    v[3] = {{q.x, q.y + q.height}, {0, 1}, q.color};
    return v;
}

/// A frame in screen pixels (rows from the top): the quads, in order, each a draw of its own.
void Build(engine::DrawList& list, const std::vector<Quad>& quads,
           glm::mat4 camera = glm::ortho(0.0f, float(kScreen.x), float(kScreen.y), 0.0f)) {
    // The same list is built several times within a test, so the previous frame's draws have to go
    // first.
    list.Clear();
    engine::CameraView view;
    view.viewProjection = camera;
    view.clear = true;
    list.BeginCamera(view);
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const auto vertices = Corners(quads[i]);
        DrawCommand command;
        command.texture = 1;
        command.key.order = static_cast<std::int16_t>(i);
        command.vertices = vertices;
        list.Submit(command);
    }
    list.EndCamera();
    list.Build();
}

/// The screen-pixel corners of the cut frame's triangles, with their summed area.
struct Cut {
    double area = 0;
    std::vector<std::array<Vertex, 3>> triangles;
};

Cut Triangles(const engine::RegionClipper& clipper) {
    Cut cut;
    const auto vertices = clipper.Vertices();
    const auto indices = clipper.Indices();
    // Writing the bound as i + 2 < size keeps an empty index list from wrapping around, as size -
    // 2 would on an unsigned type.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::array<Vertex, 3> corners;
        for (int k = 0; k < 3; ++k) {
            const auto& v = vertices[indices[i + k]];
            corners[k] = {v.position, v.uv, v.color};
        }
        const glm::vec2 a = corners[0].position, b = corners[1].position, c = corners[2].position;
        // Half the cross product of two edges; abs makes the winding irrelevant. Corners (0,0),
        // (4,0), (4,4) give 16 / 2 = 8. Overlapping triangles are counted twice, so a pixel drawn
        // in two regions shows up as too much area.
        cut.area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        cut.triangles.push_back(corners);
    }
    return cut;
}

// The regions of a frame where small markers at these places were the last frame and are gone now.
class RegionClipperTest : public testing::Test {
protected:
    // Leaves _list holding the frame without the markers and _damage holding the regions where
    // they vanished. The first Compare only sets the baseline; the second yields the difference.
    void Change(const std::vector<Quad>& still, const std::vector<Quad>& markers) {
        std::vector<Quad> before = still;
        before.insert(before.end(), markers.begin(), markers.end());
        Build(_list, before);
        (void)_damage.Compare(_list, kScreen, 0, {});
        Build(_list, still);
        (void)_damage.Compare(_list, kScreen, 0, {});
    }

    // Exact regions keep small markers from growing into large merged areas, which would spoil the
    // tests' pixel counts.
    engine::ScreenDamage _damage{engine::ScreenDamage::kExactRegions};
    engine::DrawList _list;
    engine::RegionClipper _clipper;
};

TEST_F(RegionClipperTest, ALargeSpriteIsDrawnOnlyWhereTheScreenChanged) {
    // A marker in the cell at (8, 8) and one across four cells at (36, 36).
    Change({{0, 0, 64, 64}}, {{9, 9, 4, 4}, {38, 38, 4, 4}});
    long long changed = 0;
    for (const PixelRect& region : _damage.Regions()) changed += region.Area();
    ASSERT_GT(changed, 0);
    // With 8-pixel cells the markers change 64 + 4 * 64 = 320 pixels, below the limit of 1024. A
    // whole-screen region would make the area check below meaningless.
    ASSERT_LT(changed, 64 * 64 / 4);
    ASSERT_TRUE(_clipper.Clip(_list, kScreen, _damage));
    const Cut cut = Triangles(_clipper);
    EXPECT_NEAR(cut.area, double(changed), 1e-3) << "the sprite's pixels inside the regions, each once";
    for (const auto& triangle : cut.triangles) {
        for (const Vertex& corner : triangle) {
            // Each corner only has to lie in some region, so a triangle stretched between two
            // regions would pass here; the area check above is what counters that.
            const bool inside =
                std::any_of(_damage.Regions().begin(), _damage.Regions().end(), [&](const PixelRect& r) {
                    return corner.position.x >= float(r.x) - 1e-3f &&
                           corner.position.x <= float(r.x + r.width) + 1e-3f &&
                           corner.position.y >= float(r.y) - 1e-3f &&
                           corner.position.y <= float(r.y + r.height) + 1e-3f;
                });
            EXPECT_TRUE(inside) << corner.position.x << "," << corner.position.y;
            // The picture's coordinates go with the position, as the rasteriser would interpolate them.
            EXPECT_NEAR(corner.uv.x, corner.position.x / 64, 1e-5);
            EXPECT_NEAR(corner.uv.y, corner.position.y / 64, 1e-5);
        }
    }
    // The first call holding every index means the pieces from all regions are drawn together in a
    // single call.
    const auto call = _clipper.Calls().front();
    EXPECT_EQ(call.indexCount, _clipper.Indices().size());
    EXPECT_EQ(call.vertexCount, _clipper.Vertices().size()) << "one call's vertices lie together";
}

TEST_F(RegionClipperTest, SpritesInsideOneRegionAreKeptAsTheyAreAndThoseOutsideLeftOut) {
    // The marker changes the cell from (8, 8) to (16, 16); one sprite lies inside it, one far away.
    Change({{10, 10, 4, 4}, {40, 40, 8, 8}}, {{9, 9, 2, 2}});
    ASSERT_TRUE(_clipper.Clip(_list, kScreen, _damage));
    const Cut cut = Triangles(_clipper);
    EXPECT_EQ(cut.triangles.size(), 2u) << "the inside sprite's two triangles, uncut";
    EXPECT_NEAR(cut.area, 16, 1e-4);
    // Two quads of four vertices each: the sprite left out loses its indices, but its vertices
    // stay in the buffer.
    EXPECT_EQ(_clipper.Vertices().size(), 8u) << "the frame's vertices, and no new ones";
}

TEST_F(RegionClipperTest, ColoursAreInterpolatedAtTheCut) {
    // A quad whose left edge is black and right edge white, cut at the region's edges.
    engine::DrawList& list = _list;
    // Only the regions of this call are kept, around the marker at 33 to 35. The list is then
    // rebuilt with the gradient and not compared again, so Clip cuts the new quad at the old
    // regions.
    Change({{0, 0, 64, 64}}, {{33, 33, 2, 2}});
    list.Clear();
    engine::CameraView view;
    view.viewProjection = glm::ortho(0.0f, 64.0f, 64.0f, 0.0f);
    view.clear = true;
    list.BeginCamera(view);
    auto vertices = Corners({0, 0, 64, 64});
    // Vertices 0 and 3 are the left corners; 1 and 2 keep the default white. Alpha, the top byte,
    // is full on all four, so only the colour varies.
    vertices[0].color = vertices[3].color = 0xFF000000;
    DrawCommand command;
    command.texture = 1;
    command.vertices = vertices;
    list.Submit(command);
    list.EndCamera();
    list.Build();
    ASSERT_TRUE(_clipper.Clip(list, kScreen, _damage));
    for (const auto& triangle : Triangles(_clipper).triangles) {
        for (const Vertex& corner : triangle) {
            const auto red = static_cast<int>(corner.color & 0xFFu);
            // A cut at x = 32 should give 127.5, which no byte can hold, so a tolerance of 1
            // accepts rounding either way.
            EXPECT_NEAR(red, corner.position.x / 64 * 255, 1) << "at x " << corner.position.x;
            EXPECT_EQ(corner.color >> 24, 0xFFu) << "opaque all along";
        }
    }
}

TEST_F(RegionClipperTest, ACameraWithPerspectiveIsNotCut) {
    Change({{0, 0, 64, 64}}, {{9, 9, 4, 4}});
    glm::mat4 perspective = glm::ortho(0.0f, 64.0f, 64.0f, 0.0f);
    // glm stores columns first, so this makes w depend on x: 1 at the left edge and 1.64 at x =
    // 64. Attributes then no longer change linearly across the screen, and a cut that interpolates
    // linearly would be wrong.
    perspective[0][3] = 0.01f;
    Build(_list, {{0, 0, 64, 64}}, perspective);
    EXPECT_FALSE(_clipper.Clip(_list, kScreen, _damage));
}

}  // namespace
