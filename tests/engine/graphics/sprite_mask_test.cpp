// World sprites cut by a mask: the mask goes in right before the sprite, and the sprite tests it.
#include "engine/graphics/sprite_mask.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::MaskInteraction;
using engine::Material;

// Stands in for the real renderer and keeps what the checks need from each command, in the order
// submitted. That order matters, because the mask has to come before the sprite that tests it.
class Recording : public engine::Renderer {
public:
    void BeginCamera(const engine::CameraView&) override {}
    void Submit(const engine::DrawCommand& command) override {
        submitted.push_back({command.material, command.stencilRef, command.vertices.size()});
    }
    void EndCamera() override {}
    void Flush() override {}
    void SetScreenFilter(const engine::ColorFilter&) override {}
    [[nodiscard]] int DrawCallsLastFrame() const override { return 0; }

    struct Draw {
        Material material;
        std::int16_t stencil;
        std::size_t vertices;
    };
    std::vector<Draw> submitted;
};

TEST(SpriteMask, MaskedSpritesSubmitTheMaskFirstAndTestItInsideOrOutside) {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.GetScenes().Persistent();
    engine::SpriteFrame frame;
    frame.size = {80, 80};
    engine::Node& cameraNode = scene.CreateRoot("Camera");
    const auto& camera = cameraNode.AddComponent<engine::Camera>();
    engine::Node& item = scene.CreateRoot("Item");
    auto& sprite = item.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(&frame);
    engine::Node& wipe = item.CreateChild("Wipe");
    auto& mask = wipe.AddComponent<engine::SpriteMask>();
    mask.SetSprite(&frame);
    sprite.SetMask(&mask);

    // Each call uses a fresh recorder, so a count covers one render of the sprite and nothing left
    // from earlier calls. The list is returned by value because the recorder dies with the call.
    auto render = [&] {
        Recording renderer;
        engine::RenderContext context{renderer, camera, {-100, -100, 200, 200}};
        // Only the sprite is rendered, so a mask draw in the result was submitted by the sprite
        // itself.
        sprite.Render(context);
        return renderer.submitted;
    };
    EXPECT_EQ(render().size(), 1u) << "no interaction: drawn whole";

    sprite.SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    auto outside = render();
    ASSERT_EQ(outside.size(), 2u);
    EXPECT_EQ(outside[0].material, Material::Mask);
    EXPECT_EQ(outside[0].stencil, mask.StencilRef());
    EXPECT_GE(mask.StencilRef(), 128) << "clear of the UI's nested masks";
    EXPECT_EQ(outside[0].vertices, 4u);
    EXPECT_EQ(outside[1].material, Material::Sprite);
    // The sign carries the interaction: the negated reference keeps what lies outside the mask,
    // the plain one what lies inside.
    EXPECT_EQ(outside[1].stencil, -mask.StencilRef());

    sprite.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    EXPECT_EQ(render()[1].stencil, mask.StencilRef());

    wipe.SetActive(false);
    EXPECT_EQ(render().size(), 1u) << "a switched-off mask cuts nothing";
    // Switched on again before it is destroyed, so the last checks rest on the destruction and not
    // on the inactive node.
    wipe.SetActive(true);
    wipe.Destroy();
    runtime.Step(engine::Seconds(0.016f));
    ASSERT_EQ(render().size(), 1u) << "a destroyed mask cuts nothing";
    // With no mask to test, the sprite goes back to stencil 0, although its interaction is still
    // VisibleInsideMask.
    EXPECT_EQ(render()[0].stencil, 0);
}

}  // namespace
