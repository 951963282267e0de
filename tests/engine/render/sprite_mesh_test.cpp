#include "engine/render/sprite_mesh.h"

#include <gtest/gtest.h>

#include <glm/mat3x3.hpp>

#include <set>
#include <vector>

namespace {

using engine::Rect;
using engine::Vec2;
using engine::Vertex;
using engine::YAxis;

// Distinct x and y edges of the built quads, to compare slicing against hand-computed columns and rows.
std::set<float> Xs(const std::vector<Vertex>& v) {
    std::set<float> xs;
    for (const Vertex& p : v) xs.insert(p.position.x);
    return xs;
}
std::set<float> Ys(const std::vector<Vertex>& v) {
    std::set<float> ys;
    for (const Vertex& p : v) ys.insert(p.position.y);
    return ys;
}

engine::SpriteFrame Panel() {
    engine::SpriteFrame frame;
    frame.uv = {0.5f, 0, 0.5f, 0.5f};
    frame.size = {100, 50};
    frame.border = {10, 20, 30, 10};
    return frame;
}

TEST(SpriteMesh, QuadPutsThePictureTopAtTheTopInEitherAxis) {
    std::vector<Vertex> down, up;
    engine::AppendQuad(down, {0, 0, 10, 20}, {0, 0, 1, 1}, 0xFFFFFFFF, YAxis::Down);
    engine::AppendQuad(up, {0, 0, 10, 20}, {0, 0, 1, 1}, 0xFFFFFFFF, YAxis::Up);
    ASSERT_EQ(down.size(), 4u);
    EXPECT_EQ(down[0].position, Vec2(0, 0));  // v = 0 at the smaller y
    EXPECT_EQ(down[0].uv, Vec2(0, 0));
    EXPECT_EQ(up[0].position, Vec2(0, 20));  // v = 0 at the larger y
    EXPECT_EQ(up[2].position, Vec2(10, 0));
    EXPECT_EQ(up[2].uv, Vec2(1, 1));
}

TEST(SpriteMesh, SlicedKeepsCornersAndStretchesTheMiddle) {
    std::vector<Vertex> v;
    engine::AppendSliced(v, Panel(), {100, 200, 300, 120}, 0xFFFFFFFF, YAxis::Down);
    EXPECT_EQ(v.size(), 9u * 4);
    EXPECT_EQ(Xs(v), (std::set<float>{100, 110, 370, 400}));
    EXPECT_EQ(Ys(v), (std::set<float>{200, 220, 310, 320}));
    // Texture edges follow the border fractions inside the frame's own uv rectangle.
    std::set<float> us, vs;
    for (const Vertex& p : v) us.insert(p.uv.x), vs.insert(p.uv.y);
    EXPECT_EQ(us, (std::set<float>{0.5f, 0.55f, 0.85f, 1.0f}));
    EXPECT_EQ(vs, (std::set<float>{0, 0.2f, 0.4f, 0.5f}));
}

TEST(SpriteMesh, SlicedShrinksBordersThatDoNotFitAndSkipsEmptyCells) {
    std::vector<Vertex> v;
    engine::AppendSliced(v, Panel(), {0, 0, 20, 15}, 0xFFFFFFFF, YAxis::Down);
    // Left and right borders (10 + 30) squeezed into 20, top and bottom (20 + 10) into 15: no middle remains.
    EXPECT_EQ(Xs(v), (std::set<float>{0, 5, 20}));
    EXPECT_EQ(Ys(v), (std::set<float>{0, 10, 15}));
    EXPECT_EQ(v.size(), 4u * 4);

    v.clear();
    engine::SpriteFrame plain = Panel();
    plain.border = {};
    engine::AppendSliced(v, plain, {0, 0, 20, 15}, 0xFFFFFFFF, YAxis::Down);
    EXPECT_EQ(v.size(), 4u);
}

TEST(SpriteMesh, SlicedInWorldSpaceHasTheTopBorderAtTheTop) {
    std::vector<Vertex> v;
    engine::AppendSliced(v, Panel(), {0, 0, 300, 120}, 0xFFFFFFFF, YAxis::Up);
    EXPECT_EQ(Ys(v), (std::set<float>{0, 10, 100, 120}));
    for (const Vertex& p : v) {
        if (p.position.y == 120) EXPECT_EQ(p.uv.y, 0) << "picture top at the world top";
        if (p.position.y == 0) EXPECT_EQ(p.uv.y, 0.5f);
    }
}

float TriangleArea(const std::vector<Vertex>& v, const std::vector<std::uint16_t>& idx) {
    float area = 0;
    for (std::size_t i = 0; i < idx.size(); i += 3) {
        Vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return area;
}

TEST(SpriteMesh, TiledPolygonCoversConcaveRoomsWithWorldUvs) {
    // An L-shaped room of area 3, clockwise, appended after existing vertices.
    const Vec2 room[] = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    std::vector<Vertex> v(4);
    std::vector<std::uint16_t> idx;
    engine::TileFill fill;
    fill.tileSize = {0.5f, 0.5f};
    fill.origin = {1, 0};
    // Grid to isometric screen: x' = 64(x - y), y' = 32(x + y).
    fill.toDrawSpace = glm::mat3(64, 32, 0, -64, 32, 0, 0, 0, 1);
    ASSERT_TRUE(engine::AppendTiledPolygon(v, idx, room, fill));
    EXPECT_EQ(v.size(), 10u);
    EXPECT_EQ(idx.size(), 4u * 3);
    for (std::uint16_t i : idx) EXPECT_GE(i, 4u);
    EXPECT_EQ(v[4 + 4].position, Vec2(64, 96));              // grid (2, 1)
    EXPECT_EQ(v[4 + 4].uv, Vec2(2, 2));                      // two repeats from the origin each way
    EXPECT_FLOAT_EQ(TriangleArea(v, idx), 3 * 64 * 32 * 2);  // the projection scales areas by 4096
}

TEST(SpriteMesh, TiledPolygonRefusesWhatItCannotFill) {
    std::vector<Vertex> v;
    std::vector<std::uint16_t> idx;
    const Vec2 line[] = {{0, 0}, {1, 1}};
    const Vec2 flat[] = {{0, 0}, {1, 1}, {2, 2}};
    const Vec2 bowtie[] = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};
    EXPECT_FALSE(engine::AppendTiledPolygon(v, idx, line, {}));
    EXPECT_FALSE(engine::AppendTiledPolygon(v, idx, flat, {}));
    EXPECT_FALSE(engine::AppendTiledPolygon(v, idx, bowtie, {}));
    EXPECT_TRUE(v.empty());
    EXPECT_TRUE(idx.empty());
}

}  // namespace
