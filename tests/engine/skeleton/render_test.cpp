/*
 * Draws four characters offscreen through the GL renderer and samples the resulting pixels.
 * Atlases are loaded through the renderer, skeletons are parsed against their sprites, and each
 * character becomes a scene node with a SkeletonRenderer. The runtime is stepped and the world
 * drawn for several frames, then the framebuffer is read back, saved as a PNG and probed at chosen
 * world points. The test is skipped when the baked content or a GLES 3 context is not to be had.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/world_renderer.h"
#include "engine/render/atlas.h"
#include "engine/render/bitmap.h"
#include "engine/render/display.h"
#include "engine/render/gl_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "skeleton_fixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <sstream>

namespace {

// A file that cannot be opened gives empty text, so the problem surfaces as a parse error in the
// caller.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Customers and an employee drawn by the real renderer, as the game's screenshots are: each character's
// pictures land where its skeleton puts them, over the floor colour. The picture is kept for a look.
TEST(SkeletonRenderTest, DrawsCharactersWithTheRealRenderer) {
    const auto content = skeleton_fixture::BakedContent();
    if (content.empty()) GTEST_SKIP() << "the content is not baked in this build";
    constexpr int kWidth = 540, kHeight = 360;
    engine::DisplayOptions options;
    options.offscreen = true;
    options.size = {kWidth, kHeight};
    std::string error;
    auto display = engine::Display::Open(options, &error);
    if (!display) GTEST_SKIP() << "no GLES 3 context can be made here: " << error;
    auto gl = engine::GlRenderer::Create(&error);
    ASSERT_TRUE(gl) << error;
    gl->SetScreenSize(display->FramebufferSize());

    // A deque keeps its elements in place when it grows at the end, so the pointers stored in
    // `named` stay valid; a vector could move the atlases. It is declared after `gl` and therefore
    // destroyed first, while the renderer that holds the textures still exists.
    std::deque<engine::Atlas> atlases;
    std::vector<std::pair<std::string, const engine::Atlas*>> named;
    for (const char* sheet :
         {"people_bodies", "people_clothes", "people_faces", "people_hair", "people_procedures"}) {
        auto atlas =
            engine::Atlas::Load((content / "art" / (std::string(sheet) + ".atlas")).string(), *gl, &error);
        ASSERT_TRUE(atlas) << error;
        atlases.push_back(std::move(*atlas));
        named.emplace_back(sheet, &atlases.back());
    }
    // Failures are recorded with EXPECT because ASSERT returns without a value and cannot be used
    // in a lambda that returns data. The caller stops on null instead.
    auto load = [&](const char* name) {
        const auto file = content / "skeletons" / (std::string(name) + ".skel.json");
        auto data = engine::SkeletonData::Parse(ReadFile(file), file.filename().string(),
                                                engine::SpritesFromAtlases(named), {}, &error);
        EXPECT_TRUE(data) << error;
        return data;
    };
    auto female = load("customer_female");
    auto male = load("customer_male");
    ASSERT_TRUE(female && male);

    engine::Runtime runtime;
    engine::Scene& scene = runtime.GetScenes().Persistent();
    auto& camera = scene.CreateRoot("Camera").AddComponent<engine::Camera>();
    // Taking 3 as half the view's height, the camera at y 1.9 sees y from -1.1 to 4.9, and at
    // 540x360 x from -4.5 to 4.5. All the sampled points below must stay within that.
    camera.SetOrthographicSize(3);
    camera.SetClearColor(engine::Color{0.98f, 0.91f, 0.84f, 1});
    camera.GetNode().SetLocalPosition({0, 1.9f});
    struct Shown {
        std::shared_ptr<const engine::SkeletonData> data;
        std::vector<std::string> skins;
        const char* animation;
        float x;
        bool mirrored;
    };
    const Shown shown[] = {
        {female,
         {"body/female/euro", "face/female/euro", "top/female/jacket_sky", "bottom/female/jeans",
          "hair/female/haircut_bob_brown"},
         "sw_guest_idle",
         -3.2f,
         false},
        {male,
         {"body/male/afro", "face/male/afro", "top/male/stripes_navy", "bottom/male/chinos",
          "hair/male/undercut_black"},
         "sw_general_walking",
         -1.1f,
         true},
        {female,
         {"body/female/asian", "face/female/asian", "top/female/knit_violet", "bottom/female/skirt_dots",
          "hair/female/haircut_african_pink"},
         "ne_general_walking",
         1.1f,
         false},
        {female,
         {"body/female/afro", "face/female/afro", "top/female/tee_rose", "bottom/female/shorts_mint",
          "hair/female/haircut_dreadlocks_black"},
         "sw_general_angry",
         3.2f,
         false},
    };
    // Three of the four share one skeleton's data; skins, mirroring and animation are set on each
    // renderer's own skeleton and state. The data goes in first, since the skins and animations
    // are named from it.
    for (const Shown& s : shown) {
        engine::Node& node = scene.CreateRoot("Character");
        node.SetLocalPosition({s.x, 0});
        auto& renderer = node.AddComponent<engine::SkeletonRenderer>();
        renderer.SetData(s.data);
        renderer.GetSkeleton()->SetSkins(s.skins);
        renderer.GetSkeleton()->SetScaleX(s.mirrored ? -1 : 1);
        renderer.GetAnimationState()->SetAnimation(0, s.animation, true);
    }
    engine::WorldRenderer world(runtime.GetScenes());
    // Twenty steps of 1/60 s bring the animations a third of a second in, so moving poses are
    // drawn and not just the first frame. Flush ends each frame, so the last one is complete
    // before it is read back.
    for (int frame = 0; frame < 20; ++frame) {
        runtime.Step(engine::Seconds(1.0 / 60));
        world.Draw(*gl, display->FramebufferSize());
        gl->Flush();
    }
    const engine::Bitmap image = display->ReadFramebuffer();
    const auto path = std::filesystem::path(testing::TempDir()) / "skeleton_characters.png";
    // The picture is written before the pixel checks, so it is there to look at when they fail.
    ASSERT_TRUE(engine::WritePng(path.string(), image, &error)) << error;
    std::cout << "characters drawn into " << path.string() << "\n";

    // Reads red, green and blue at a world point. Pixels lie row by row, four bytes each: in an
    // image 540 wide, pixel (270, 180) starts at byte (180 * 540 + 270) * 4 = 389880. The point
    // must be in view, as the index is not checked.
    auto pixel = [&](engine::Vec2 worldPoint) {
        const engine::Vec2 p = camera.WorldToScreen(worldPoint, display->FramebufferSize());
        const std::size_t at =
            (static_cast<std::size_t>(p.y) * image.width + static_cast<std::size_t>(p.x)) * 4;
        return std::array<int, 3>{image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]};
    };
    // The camera's clear colour in bytes: 0.98, 0.91 and 0.84 times 255 round to 250, 232 and 214.
    const std::array<int, 3> floor{250, 232, 214};
    // A pixel counts as floor only if all three channels are within 3 of it, which leaves room for
    // rounding.
    auto nearFloor = [&](std::array<int, 3> c) {
        return std::abs(c[0] - floor[0]) < 4 && std::abs(c[1] - floor[1]) < 4 &&
               std::abs(c[2] - floor[2]) < 4;
    };
    for (const Shown& s : shown) {
        EXPECT_FALSE(nearFloor(pixel({s.x, 1.5f})))
            << "nothing drawn at the body of the character at " << s.x;
        EXPECT_FALSE(nearFloor(pixel({s.x, 3.0f})))
            << "nothing drawn at the head of the character at " << s.x;
    }
    EXPECT_TRUE(nearFloor(pixel({0, 4.6f})));  // above everyone
}
