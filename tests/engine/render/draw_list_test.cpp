#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <array>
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
              std::int16_t stencil = 0, std::uint8_t layer = 0) {
        std::array<Vertex, 4> quad;
        for (Vertex& v : quad) v.color = tag;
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

}  // namespace
