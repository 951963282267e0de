#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace {

using engine::DrawCommand;
using engine::DrawList;
using engine::Material;
using engine::SortKey;
using engine::TextureId;
using engine::Vertex;

// Each command is one quad whose colour carries a tag, so the output order can be read back from the
// vertices.
struct Fixture {
    DrawList list;
    std::vector<std::array<Vertex, 4>> quads;

    void Draw(std::uint32_t tag, TextureId texture, SortKey key = {}, Material material = Material::Sprite,
              std::int16_t stencil = 0, std::uint8_t layer = 0, engine::Rect at = {}) {
        std::array<Vertex, 4> quad;
        for (Vertex& v : quad) v.color = tag;
        quad[0].position = at.Min();
        quad[1].position = {at.x + at.width, at.y};
        quad[2].position = at.Max();
        quad[3].position = {at.x, at.y + at.height};
        DrawCommand command;
        command.texture = texture;
        command.material = material;
        command.key = key;
        command.stencilRef = stencil;
        command.renderLayer = layer;
        command.vertices = quad;
        list.Submit(command);
    }

    std::vector<std::uint32_t> Order() const {
        std::vector<std::uint32_t> tags;
        for (std::size_t i = 0; i < list.Vertices().size(); i += 4) tags.push_back(list.Vertices()[i].color);
        return tags;
    }
};

using Tags = std::vector<std::uint32_t>;

TEST(DrawList, SortsByLayerThenOrderThenHigherDepthFirstAndKeepsTies) {
    Fixture f;
    f.list.BeginCamera({});
    f.Draw(1, 0, {1, 0, 0});
    f.Draw(2, 0, {0, 5, 0});
    f.Draw(3, 0, {0, 0, 2.5f});   // furniture further back
    f.Draw(4, 0, {0, 0, -1.0f});  // walker in front
    f.Draw(5, 0, {0, 0, 2.5f});   // same key as 3: stays after it
    f.Draw(6, 0, {-3, 9, 0});
    f.Draw(7, 0, {0, 0, -0.0f});
    f.Draw(8, 0, {0, 0, 0.0f});
    f.list.EndCamera();
    f.list.Build();
    EXPECT_EQ(f.Order(), (Tags{6, 3, 5, 7, 8, 4, 2, 1}));
}

TEST(DrawList, MergesConsecutiveDrawsUpToEightTextures) {
    Fixture f;
    f.list.BeginCamera({});
    for (TextureId t = 1; t <= 8; ++t) f.Draw(t, t, {0, static_cast<std::int16_t>(t)});
    f.Draw(9, 3, {0, 9});    // already bound: joins
    f.Draw(10, 9, {0, 10});  // ninth texture: new call
    f.list.EndCamera();
    f.list.Build();
    ASSERT_EQ(f.list.Batches().size(), 2u);
    EXPECT_EQ(f.list.Batches()[0].textureCount, 8);
    EXPECT_EQ(f.list.Batches()[0].indexCount, 9u * 6);
    EXPECT_EQ(f.list.Batches()[1].textureCount, 1);
    EXPECT_EQ(f.list.Batches()[1].textures[0], 9u);
    // Each vertex names the slot its texture is bound to.
    EXPECT_EQ(f.list.Vertices()[8 * 4].textureSlot, 2u);
    EXPECT_EQ(f.list.Vertices()[9 * 4].textureSlot, 0u);
}

TEST(DrawList, MaterialOrStencilChangesSplitBatches) {
    Fixture f;
    f.list.BeginCamera({});
    f.Draw(1, 1, {0, 0});
    f.Draw(2, 2, {0, 1}, Material::Mask, 1);
    f.Draw(3, 1, {0, 2}, Material::Sprite, 1);
    f.Draw(4, 1, {0, 3}, Material::Sprite, 1);
    f.Draw(5, 1, {0, 4});
    f.Draw(6, 5, {0, 5}, Material::DistanceText);
    f.Draw(7, 1, {0, 6});
    f.list.EndCamera();
    f.list.Build();
    struct Expected {
        Material material;
        std::int16_t stencil;
        std::uint32_t quads;
    };
    const Expected expected[] = {{Material::Sprite, 0, 1},       {Material::Mask, 1, 1},
                                 {Material::Sprite, 1, 2},       {Material::Sprite, 0, 1},
                                 {Material::DistanceText, 0, 1}, {Material::Sprite, 0, 1}};
    ASSERT_EQ(f.list.Batches().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(f.list.Batches()[i].material, expected[i].material) << i;
        EXPECT_EQ(f.list.Batches()[i].stencilRef, expected[i].stencil) << i;
        EXPECT_EQ(f.list.Batches()[i].indexCount, expected[i].quads * 6) << i;
    }
    EXPECT_TRUE(f.list.Passes()[0].usesStencil);
}

// A row of counters as a HUD draws them: each a pill (sprite) with its figure (text) on it.
TEST(DrawList, DrawsElsewhereOnScreenJoinAnEarlierCallAndOverlappingOnesKeepTheirOrder) {
    Fixture f;
    f.list.BeginCamera({});
    for (std::uint32_t i = 0; i < 4; ++i) {
        const engine::Rect at{-0.9f + 0.4f * static_cast<float>(i), 0, 0.3f, 0.2f};
        f.Draw(10 + i, 1, {}, Material::Sprite, 0, 0, at);
        f.Draw(20 + i, 2, {}, Material::DistanceText, 0, 0, at);
    }
    // A divider between two pills lies inside the box around the figures but clear of each: it joins the
    // pills. A badge over the last figure must come after it: a call of its own.
    f.Draw(31, 1, {}, Material::Sprite, 0, 0, {-0.58f, 0.05f, 0.06f, 0.1f});
    f.Draw(30, 1, {}, Material::Sprite, 0, 0, {0.4f, 0.1f, 0.1f, 0.1f});
    f.list.EndCamera();
    f.list.Build();
    ASSERT_EQ(f.list.Batches().size(), 3u);
    EXPECT_EQ(f.Order(), (Tags{10, 11, 12, 13, 31, 20, 21, 22, 23, 30}));
    EXPECT_EQ(f.list.Batches()[0].commandCount, 5u);
    EXPECT_EQ(f.list.Batches()[1].end, DrawList::BatchEnd::Material);

    // Touching is overlapping: a shared edge may hold a pixel's centre.
    Fixture touching;
    touching.list.BeginCamera({});
    touching.Draw(1, 1, {}, Material::Sprite, 0, 0, {0, 0, 0.5f, 0.5f});
    touching.Draw(2, 2, {}, Material::DistanceText, 0, 0, {0, 0, 0.5f, 0.5f});
    touching.Draw(3, 1, {}, Material::Sprite, 0, 0, {0.5f, 0, 0.5f, 0.5f});
    // A draw whose place is not a number might be anywhere.
    touching.Draw(4, 2, {}, Material::DistanceText, 0, 0, {std::nanf(""), 0, 0.1f, 0.1f});
    touching.Draw(5, 1, {}, Material::Sprite, 0, 0, {-0.9f, -0.9f, 0.1f, 0.1f});
    touching.list.EndCamera();
    touching.list.Build();
    EXPECT_EQ(touching.list.Batches().size(), 5u);

    // Under perspective boxes do not stay boxes: every draw keeps its place.
    Fixture perspective;
    engine::CameraView camera;
    camera.viewProjection[0][3] = 0.1f;
    perspective.list.BeginCamera(camera);
    for (std::uint32_t i = 0; i < 2; ++i) {
        const engine::Rect at{-0.9f + 0.4f * static_cast<float>(i), 0, 0.3f, 0.2f};
        perspective.Draw(10 + i, 1, {}, Material::Sprite, 0, 0, at);
        perspective.Draw(20 + i, 2, {}, Material::DistanceText, 0, 0, at);
    }
    perspective.list.EndCamera();
    perspective.list.Build();
    EXPECT_EQ(perspective.list.Batches().size(), 4u);
}

// Random scenes of sprites, texts and masks: whatever the calls become, any two draws that overlap come out
// in the order they sort in, so every pixel blends the same draws in the same order; and every vertex names
// the slot its own texture is bound to.
TEST(DrawList, MergingNeverReordersDrawsThatOverlap) {
    std::mt19937 random(7);
    auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    for (int scene = 0; scene < 50; ++scene) {
        Fixture f;
        struct Drawn {
            engine::Rect at;
            TextureId texture;
            std::int16_t order;
        };
        std::vector<Drawn> drawn;
        f.list.BeginCamera({});
        const int count = 20 + scene * 4;
        for (int i = 0; i < count; ++i) {
            const engine::Rect at{uniform(-1, 0.8f), uniform(-1, 0.8f), uniform(0.01f, 0.3f),
                                  uniform(0.01f, 0.3f)};
            const auto texture = static_cast<TextureId>(random() % 12);
            const int kind = static_cast<int>(random() % 10);
            const Material material = kind < 6   ? Material::Sprite
                                      : kind < 9 ? Material::DistanceText
                                                 : Material::Mask;
            const auto stencil = static_cast<std::int16_t>(kind == 9 || random() % 8 == 0 ? 1 : 0);
            const auto order = static_cast<std::int16_t>(random() % 3);
            // Tagged from one: a draw clear in every colour would draw nothing.
            f.Draw(static_cast<std::uint32_t>(i + 1), texture, {0, order}, material, stencil, 0, at);
            drawn.push_back({at, texture, order});
        }
        f.list.EndCamera();
        f.list.Build();

        const Tags out = f.Order();
        ASSERT_EQ(out.size(), drawn.size());
        std::vector<std::size_t> position(drawn.size());
        for (std::size_t p = 0; p < out.size(); ++p) position[out[p] - 1] = p;
        auto before = [&](std::size_t a, std::size_t b) {
            return drawn[a].order != drawn[b].order ? drawn[a].order < drawn[b].order : a < b;
        };
        auto overlap = [&](const engine::Rect& a, const engine::Rect& b) {
            return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
                   b.y <= a.y + a.height;
        };
        for (std::size_t a = 0; a < drawn.size(); ++a)
            for (std::size_t b = a + 1; b < drawn.size(); ++b)
                if (overlap(drawn[a].at, drawn[b].at))
                    ASSERT_EQ(position[a] < position[b], before(a, b))
                        << "scene " << scene << ": " << a << ", " << b;

        std::size_t quad = 0;
        for (const DrawList::Batch& batch : f.list.Batches()) {
            for (std::uint32_t q = 0; q < batch.indexCount / 6; ++q, ++quad) {
                const auto& vertex = f.list.Vertices()[quad * 4];
                ASSERT_LT(vertex.textureSlot, static_cast<std::uint32_t>(batch.textureCount));
                EXPECT_EQ(batch.textures[vertex.textureSlot], drawn[vertex.color - 1].texture);
            }
        }
        EXPECT_EQ(quad, drawn.size());
    }
}

TEST(DrawList, CullsByCameraMaskAndOrdersCamerasByDepth) {
    Fixture f;
    engine::CameraView ui;
    ui.depth = 10;
    ui.cullingMask = 1u << 5;
    engine::CameraView world;
    world.depth = -1;
    world.cullingMask = ~(1u << 5);

    f.list.BeginCamera(ui);
    f.Draw(1, 0, {}, Material::Sprite, 0, 5);
    f.Draw(2, 0, {}, Material::Sprite, 0, 0);  // world object seen by the UI camera: culled
    f.list.EndCamera();
    f.list.BeginCamera(world);
    f.Draw(3, 0, {}, Material::Sprite, 0, 0);
    f.Draw(4, 0, {}, Material::Sprite, 0, 5);  // UI object seen by the world camera: culled
    f.Draw(5, 0, {}, Material::Sprite, 0, 31);
    f.Draw(6, 0, {}, Material::Sprite, 0, 40);  // no such layer
    f.list.EndCamera();
    f.list.Build();

    EXPECT_EQ(f.Order(), (Tags{3, 5, 1}));
    ASSERT_EQ(f.list.Passes().size(), 2u);
    EXPECT_EQ(f.list.Passes()[0].camera.depth, -1);
    EXPECT_EQ(f.list.Passes()[1].camera.depth, 10);
    EXPECT_FALSE(f.list.Passes()[0].usesStencil);
}

TEST(DrawList, MeshIndicesAreRebasedAndMalformedDrawsDropped) {
    DrawList list;
    std::array<Vertex, 3> triangle{};
    std::array<std::uint16_t, 3> indices{2, 1, 0};
    std::array<std::uint16_t, 3> outOfRange{0, 1, 3};
    std::array<Vertex, 4> quad{};
    std::array<Vertex, 5> notQuads{};

    list.Submit({.vertices = quad});  // before any camera
    list.BeginCamera({});
    EXPECT_TRUE(list.Submit({.vertices = quad}));
    EXPECT_TRUE(list.Submit({.vertices = triangle, .indices = indices}));
    EXPECT_FALSE(list.Submit({.vertices = triangle, .indices = outOfRange}));
    EXPECT_FALSE(list.Submit({.vertices = notQuads}));
    EXPECT_FALSE(list.Submit({.vertices = triangle, .indices = std::span(indices).first(2)}));
    list.EndCamera();
    list.Build();

    std::vector<std::uint32_t> got(list.Indices().begin(), list.Indices().end());
    EXPECT_EQ(got, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 6, 5, 4}));
    EXPECT_EQ(list.Batches().size(), 1u);

    list.Clear();
    list.Build();
    EXPECT_TRUE(list.Batches().empty());
    EXPECT_TRUE(list.Vertices().empty());
}

// A draw clear in every colour changes no pixel, however large: it is not drawn at all.
TEST(DrawList, DrawsClearInEveryColourAreDropped) {
    DrawList list;
    list.BeginCamera({});
    std::array<Vertex, 4> quad{};
    for (Vertex& v : quad) v.color = 0;
    EXPECT_FALSE(list.Submit({.vertices = quad})) << "clear";
    quad[0].outlineColor = 0x80000000u;
    EXPECT_TRUE(list.Submit({.vertices = quad})) << "clear, with an outline that shows";
    quad[0].outlineColor = 0;
    quad[3].color = 0x01000000u;
    EXPECT_TRUE(list.Submit({.vertices = quad})) << "one corner barely showing";
    list.EndCamera();
    list.Build();
    EXPECT_EQ(list.Footprints().size(), 2u);
}

}  // namespace
