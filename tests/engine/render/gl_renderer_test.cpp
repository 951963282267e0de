#include "engine/render/gl_renderer.h"

#include "engine/render/atlas.h"
#include "engine/render/display.h"
#include "engine/render/sprite_mesh.h"
#include "engine/render/texture_loader.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::Material;
using engine::Rect;
using engine::Vertex;
using engine::YAxis;

constexpr int kSize = 64;

struct Rgba {
    int r, g, b, a;
};

// Renders into a hidden 64x64 context and reads pixels back, as the playtest driver's screenshots do.
class GlRendererTest : public testing::Test {
protected:
    void SetUp() override {
        engine::DisplayOptions options;
        options.offscreen = true;
        options.size = {kSize, kSize};
        std::string error;
        _display = engine::Display::Open(options, &error);
        if (!_display) GTEST_SKIP() << "no GLES 3 context can be made here: " << error;
        _renderer = engine::GlRenderer::Create(&error);
        ASSERT_TRUE(_renderer) << error;
        _renderer->SetScreenSize(_display->FramebufferSize());
    }

    // A canvas camera: pixel coordinates with y down, cleared to plum.
    engine::CameraView Canvas(int width = kSize, int height = kSize) {
        engine::CameraView camera;
        camera.viewProjection = glm::ortho(0.0f, float(width), float(height), 0.0f);
        camera.clear = true;
        camera.clearColor = {0.25f, 0, 0.5f, 1};
        return camera;
    }

    void Quad(Rect dest, Color color, engine::TextureId texture = 0, Material material = Material::Sprite,
              std::int16_t stencil = 0, std::int16_t order = 0, Rect uv = {0, 0, 1, 1}) {
        std::vector<Vertex> vertices;
        engine::AppendQuad(vertices, dest, uv, color.PackPremultiplied(), YAxis::Down);
        DrawCommand command;
        command.texture = texture;
        command.material = material;
        command.stencilRef = stencil;
        command.key.order = order;
        command.vertices = vertices;
        _renderer->Submit(command);
    }

    engine::Bitmap Frame() {
        _renderer->Flush();
        return _display->ReadFramebuffer();
    }

    static Rgba At(const engine::Bitmap& image, int x, int y) {
        const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    static void ExpectNear(Rgba got, Rgba want, const char* where) {
        EXPECT_NEAR(got.r, want.r, 3) << where;
        EXPECT_NEAR(got.g, want.g, 3) << where;
        EXPECT_NEAR(got.b, want.b, 3) << where;
    }

    std::unique_ptr<engine::Display> _display;
    std::unique_ptr<engine::GlRenderer> _renderer;
};

TEST_F(GlRendererTest, DrawsTexturedAndBlendedSpritesInOneCall) {
    // As on a graphics card; the software rasteriser's one texture a call is what the other tests draw with.
    _renderer->SetTexturesPerCall(engine::DrawList::kMaxTexturesPerBatch);
    // 2x2 texture: red, green / blue, white, premultiplied.
    engine::TextureId texture = _renderer->Create(2, 2, engine::PixelFormat::Rgba8Premultiplied, false);
    const std::uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    _renderer->Update(texture, 0, 0, 2, 2, pixels);

    _renderer->BeginCamera(Canvas());
    Quad({0, 0, 32, 32}, {1, 0.5f, 0, 1});
    Quad({32, 0, 32, 32}, Color::White(), texture);
    Quad({0, 32, 32, 32}, Color::White().WithAlpha(0.5f));
    _renderer->EndCamera();
    engine::Bitmap image = Frame();

    EXPECT_EQ(_renderer->DrawCallsLastFrame(), 1);
    ExpectNear(At(image, 16, 16), {255, 128, 0}, "vertex colour");
    ExpectNear(At(image, 36, 4), {255, 0, 0}, "texel top left");
    ExpectNear(At(image, 60, 4), {0, 255, 0}, "texel top right");
    ExpectNear(At(image, 36, 28), {0, 0, 255}, "texel bottom left");
    ExpectNear(At(image, 16, 48), {159, 128, 191}, "half white over plum");
    ExpectNear(At(image, 48, 48), {64, 0, 128}, "clear colour");
}

// Two counters, each a pill with its figure, and a badge over the second figure: the pills share a call, so
// do the figures, and the badge still lands on top.
TEST_F(GlRendererTest, DrawsElsewhereOnScreenShareCallsAndOverlapsKeepTheirOrder) {
    _renderer->BeginCamera(Canvas());
    Quad({0, 0, 28, 28}, {1, 0, 0, 1});
    Quad({4, 4, 20, 20}, {0, 1, 0, 1}, 0, Material::DistanceText);
    Quad({36, 0, 28, 28}, {0, 0, 1, 1});
    Quad({40, 4, 20, 20}, {1, 1, 0, 1}, 0, Material::DistanceText);
    Quad({44, 8, 8, 8}, Color::White().WithAlpha(0.5f));
    _renderer->EndCamera();
    engine::Bitmap image = Frame();

    EXPECT_EQ(_renderer->DrawCallsLastFrame(), 3) << "five draws in the order given would take five";
    ExpectNear(At(image, 2, 2), {255, 0, 0}, "first pill");
    ExpectNear(At(image, 12, 12), {0, 255, 0}, "first figure over its pill");
    ExpectNear(At(image, 62, 26), {0, 0, 255}, "second pill");
    ExpectNear(At(image, 42, 20), {255, 255, 0}, "second figure over its pill");
    ExpectNear(At(image, 48, 12), {255, 255, 128}, "badge over the second figure");
    ExpectNear(At(image, 32, 40), {64, 0, 128}, "clear colour");
}

TEST_F(GlRendererTest, MasksLimitMaskedDrawsToTheirShape) {
    _renderer->BeginCamera(Canvas());
    Quad({16, 0, 16, 64}, Color::White(), 0, Material::Mask, 1, 0);
    Quad({0, 0, 64, 32}, {0, 1, 0, 1}, 0, Material::Sprite, 1, 1);   // inside mask 1 only
    Quad({0, 32, 64, 32}, {1, 1, 0, 1}, 0, Material::Sprite, 0, 1);  // unmasked
    _renderer->EndCamera();
    engine::Bitmap image = Frame();

    ExpectNear(At(image, 20, 10), {0, 255, 0}, "masked draw inside the mask");
    ExpectNear(At(image, 8, 10), {64, 0, 128}, "masked draw outside the mask");
    ExpectNear(At(image, 40, 10), {64, 0, 128}, "masked draw outside the mask, right");
    ExpectNear(At(image, 8, 48), {255, 255, 0}, "unmasked draw");
    EXPECT_EQ(_renderer->DrawCallsLastFrame(), 3);
}

TEST_F(GlRendererTest, NestedMasksNarrowTheirParentAndGiveItBack) {
    using engine::StencilWrite;
    std::int16_t order = 0;
    auto mask = [&](Rect area, std::int16_t depth, StencilWrite write) {
        std::vector<Vertex> vertices;
        engine::AppendQuad(vertices, area, {0, 0, 1, 1}, 0xFFFFFFFF, YAxis::Down);
        DrawCommand command;
        command.material = Material::Mask;
        command.stencilRef = depth;
        command.stencilWrite = write;
        command.key.order = order++;
        command.vertices = vertices;
        _renderer->Submit(command);
    };
    auto fill = [&](float top, Color color, std::int16_t depth) {
        Quad({0, top, 64, 16}, color, 0, Material::Sprite, depth, order++);
    };
    // A list's viewport (x 8..56) holding a row whose area (x 0..32) sticks out of it, then a second row
    // (x 40..64), then an unrelated mask (x 0..8) once the list is closed.
    _renderer->BeginCamera(Canvas());
    mask({8, 0, 48, 64}, 1, StencilWrite::Push);
    mask({0, 0, 32, 64}, 2, StencilWrite::Push);
    fill(0, {1, 0, 0, 1}, 2);
    mask({0, 0, 32, 64}, 2, StencilWrite::Pop);
    fill(16, {0, 1, 0, 1}, 1);
    mask({40, 0, 24, 64}, 2, StencilWrite::Push);
    fill(32, {0, 0, 1, 1}, 2);
    mask({40, 0, 24, 64}, 2, StencilWrite::Pop);
    mask({8, 0, 48, 64}, 1, StencilWrite::Pop);
    mask({0, 0, 8, 64}, 1, StencilWrite::Push);
    fill(48, {1, 1, 0, 1}, 1);
    mask({0, 0, 8, 64}, 1, StencilWrite::Pop);
    _renderer->EndCamera();
    engine::Bitmap image = Frame();

    const Rgba plum{64, 0, 128}, red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, yellow{255, 255, 0};
    const struct {
        int x, y;
        Rgba want;
        const char* where;
    } cases[] = {
        {20, 8, red, "inner mask inside the outer one"},
        {4, 8, plum, "inner mask outside the outer one"},
        {44, 8, plum, "outer mask beside the inner one"},
        {20, 24, green, "outer area the inner mask covered"},
        {50, 24, green, "outer area beside it"},
        {4, 24, plum, "outside the outer mask"},
        {50, 40, blue, "second inner mask inside the outer one"},
        {60, 40, plum, "second inner mask outside the outer one"},
        {20, 40, plum, "first inner mask's area, after it closed"},
        {4, 56, yellow, "a later mask"},
        {20, 56, plum, "the closed outer mask's area"},
    };
    for (const auto& c : cases) ExpectNear(At(image, c.x, c.y), c.want, c.where);
}

TEST_F(GlRendererTest, NegativeStencilDrawsOnlyOutsideTheMask) {
    // The spawn wipe: a mask slides over an item that shows only where the mask is not.
    _renderer->BeginCamera(Canvas());
    Quad({16, 0, 16, 64}, Color::White(), 0, Material::Mask, 130, 0);
    Quad({0, 0, 64, 64}, {0, 1, 0, 1}, 0, Material::Sprite, -130, 1);
    _renderer->EndCamera();
    engine::Bitmap image = Frame();

    ExpectNear(At(image, 8, 10), {0, 255, 0}, "left of the mask");
    ExpectNear(At(image, 40, 50), {0, 255, 0}, "right of the mask");
    ExpectNear(At(image, 20, 10), {64, 0, 128}, "under the mask");
}

TEST_F(GlRendererTest, ScreenFilterTintsAndGreysEverythingIncludingTheClear) {
    _renderer->SetScreenFilter({{98 / 255.0f, 127 / 255.0f, 178 / 255.0f, 1}, 0});
    _renderer->BeginCamera(Canvas());
    Quad({0, 0, 32, 64}, Color::White());
    _renderer->EndCamera();
    engine::Bitmap tinted = Frame();
    ExpectNear(At(tinted, 16, 16), {98, 127, 178}, "night tint on white");
    ExpectNear(At(tinted, 48, 16), {25, 0, 89}, "night tint on the clear colour");

    _renderer->SetScreenFilter({Color::White(), 1});
    _renderer->BeginCamera(Canvas());
    Quad({0, 0, 32, 64}, {1, 0, 0, 1});
    _renderer->EndCamera();
    engine::Bitmap grey = Frame();
    ExpectNear(At(grey, 16, 16), {76, 76, 76}, "red in greyscale");
}

TEST_F(GlRendererTest, RenderTargetIsDrawnUprightAndUnfiltered) {
    engine::TextureId target = _renderer->CreateRenderTarget(16, 16);
    ASSERT_NE(target, 0u);
    _renderer->SetScreenFilter({Color::White(), 1});

    engine::CameraView offscreen = Canvas(16, 16);
    offscreen.target = target;
    offscreen.clearColor = Color::Clear();
    offscreen.depth = -1;
    _renderer->BeginCamera(offscreen);
    Quad({0, 0, 16, 8}, {1, 0, 0, 1});  // top half red
    _renderer->EndCamera();
    // Drawn before the screen camera because of its lower depth, although submitted after.
    _renderer->BeginCamera(Canvas());
    Quad({0, 0, 64, 64}, Color::White(), target);
    _renderer->EndCamera();
    _renderer->SetScreenFilter({});
    engine::Bitmap image = Frame();

    ExpectNear(At(image, 32, 8), {255, 0, 0}, "top of the target");
    ExpectNear(At(image, 32, 56), {64, 0, 128}, "transparent bottom of the target shows the clear colour");
}

TEST_F(GlRendererTest, DistanceTextHasSmoothEdgeAndOutline) {
    // A horizontal ramp of distance: 0 at the left, 1 at the right, the edge in the middle.
    constexpr int kWidth = 64;
    engine::TextureId field = _renderer->Create(kWidth, 1, engine::PixelFormat::Alpha8, false);
    std::array<std::uint8_t, kWidth> ramp{};
    for (int x = 0; x < kWidth; ++x) ramp[x] = static_cast<std::uint8_t>(x * 255 / (kWidth - 1));
    _renderer->Update(field, 0, 0, kWidth, 1, ramp);

    std::vector<Vertex> vertices;
    engine::AppendQuad(vertices, {0, 0, 64, 64}, {0, 0, 1, 1}, Color::White().PackPremultiplied(),
                       YAxis::Down);
    for (Vertex& v : vertices) {
        v.outlineColor = Color{0, 0, 1, 1}.PackPremultiplied();
        v.outlineWidth = 0.25f;
    }
    _renderer->BeginCamera(Canvas());
    _renderer->Submit({.texture = field, .material = Material::DistanceText, .vertices = vertices});
    _renderer->EndCamera();
    engine::Bitmap image = Frame();

    ExpectNear(At(image, 60, 32), {255, 255, 255}, "inside the glyph");
    ExpectNear(At(image, 24, 32), {0, 0, 255}, "in the outline");
    ExpectNear(At(image, 4, 32), {64, 0, 128}, "outside");
}

TEST_F(GlRendererTest, ScreenshotFileIsWritten) {
    _renderer->BeginCamera(Canvas());
    Quad({0, 0, 64, 64}, {0, 1, 0, 1});
    _renderer->EndCamera();
    _renderer->Flush();
    auto path = std::filesystem::temp_directory_path() / "veloria_render_shot.png";
    std::string error;
    ASSERT_TRUE(_display->SaveScreenshot(path.string(), &error)) << error;
    auto image = engine::LoadImageFile(path.string(), engine::Alpha::Straight, &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, kSize);
    ExpectNear(At(*image, 10, 10), {0, 255, 0}, "saved pixel");
    EXPECT_EQ(At(*image, 10, 10).a, 255);
    std::filesystem::remove(path);
}

// The baked test sheet, found beside the test's bin folder as the game finds its content.
std::filesystem::path BakedArt() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content" / "art";
}

TEST_F(GlRendererTest, BakedSheetDrawsSlicedPanelAndTiledFloor) {
    _renderer->SetTexturesPerCall(engine::DrawList::kMaxTexturesPerBatch);
    std::string error;
    auto atlas = engine::Atlas::Load((BakedArt() / "engine_test.atlas").string(), *_renderer, &error);
    ASSERT_TRUE(atlas) << error << " (build the content target first)";
    const engine::SpriteFrame* panel = atlas->Frame("ui/panel");
    const engine::SpriteFrame* checker = atlas->Frame("tile/checker");
    ASSERT_TRUE(panel && checker);

    std::vector<Vertex> sliced;
    engine::AppendSliced(sliced, *panel, {0, 0, 64, 32}, Color::White().PackPremultiplied(), YAxis::Down);
    // A floor over the bottom half, the checker repeating every 16 pixels.
    const engine::Vec2 floor[] = {{0, 32}, {64, 32}, {64, 64}, {0, 64}};
    std::vector<Vertex> floorVertices;
    std::vector<std::uint16_t> floorIndices;
    engine::TileFill fill;
    fill.tileSize = {16, 16};
    ASSERT_TRUE(engine::AppendTiledPolygon(floorVertices, floorIndices, floor, fill));

    _renderer->BeginCamera(Canvas());
    _renderer->Submit({.texture = panel->texture, .vertices = sliced});
    _renderer->Submit({.texture = checker->texture, .vertices = floorVertices, .indices = floorIndices});
    _renderer->EndCamera();
    engine::Bitmap image = Frame();

    EXPECT_EQ(_renderer->DrawCallsLastFrame(), 1);
    // Panel: its rounded corner is cut at full size although the panel is squeezed, cream inside, pink rim.
    ExpectNear(At(image, 1, 1), {64, 0, 128}, "cut corner");
    ExpectNear(At(image, 32, 16), {255, 247, 236}, "cream body");
    ExpectNear(At(image, 32, 1), {255, 198, 206}, "blush rim");
    // Checker repeats every 16 pixels: dark in its top-left quarter, light beside it, dark again a repeat on.
    Rgba dark = At(image, 4, 36), light = At(image, 12, 36), darkAgain = At(image, 20, 36);
    ExpectNear(dark, {200, 174, 245}, "checker dark");
    ExpectNear(darkAgain, {200, 174, 245}, "checker dark, next repeat");
    EXPECT_GT(light.g, dark.g + 20) << "checker light";
}

// With skipping on, a frame is drawn only when its picture would differ from the one on screen: a still
// loading screen must not cost a redraw each frame, and anything that changes what shows must not be missed.
TEST_F(GlRendererTest, UnchangedFramesAreSkippedAndChangesAreNot) {
    _renderer->SetSkipUnchangedFrames(true);
    const std::uint8_t red[] = {255, 0, 0, 255};
    const std::uint8_t green[] = {0, 255, 0, 255};
    engine::TextureId used = _renderer->Create(1, 1, engine::PixelFormat::Rgba8Premultiplied, false);
    engine::TextureId unused = _renderer->Create(1, 1, engine::PixelFormat::Rgba8Premultiplied, false);
    _renderer->Update(used, 0, 0, 1, 1, red);
    auto draw = [&](float x, engine::Color clear = {0.25f, 0, 0.5f, 1}) {
        engine::CameraView camera = Canvas();
        camera.clearColor = clear;
        _renderer->BeginCamera(camera);
        Quad({x, 0, 16, 16}, Color::White(), used);
        _renderer->EndCamera();
        _renderer->Flush();
        return _renderer->DrewLastFrame();
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        float x;
        bool drawn;
    };
    const Step steps[] = {
        {"the first frame", [] {}, 0, true},
        {"the same frame again", [] {}, 0, false},
        {"a sprite that moved", [] {}, 8, true},
        {"a texture nothing draws with", [&] { _renderer->Update(unused, 0, 0, 1, 1, green); }, 8, false},
        {"new pixels in a texture on screen", [&] { _renderer->Update(used, 0, 0, 1, 1, green); }, 8, true},
        {"a lost window", [&] { _renderer->Invalidate(); }, 8, true},
        {"a new screen size", [&] { _renderer->SetScreenSize({kSize, kSize}); }, 8, true},
        {"a filter over the screen", [&] { _renderer->SetScreenFilter({{1, 0.5f, 0.5f, 1}, 0}); }, 8, true},
        {"nothing since", [] {}, 8, false},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(draw(step.x), step.drawn) << step.what;
    }
    // A frame drawn over the last one without clearing it depends on what was there, so it is always drawn.
    for (int i = 0; i < 2; ++i) {
        _renderer->BeginCamera(engine::CameraView{Canvas().viewProjection});
        Quad({8, 0, 16, 16}, Color::White().WithAlpha(0.5f), used);
        _renderer->EndCamera();
        _renderer->Flush();
        EXPECT_TRUE(_renderer->DrewLastFrame()) << "uncleared frame " << i;
    }
    // Nothing to clear and nothing to draw: there is no picture to show.
    _renderer->BeginCamera(engine::CameraView{Canvas().viewProjection});
    _renderer->EndCamera();
    _renderer->Flush();
    EXPECT_FALSE(_renderer->DrewLastFrame()) << "an empty frame";
    EXPECT_TRUE(draw(8, {0, 0, 0, 1})) << "a new clear colour";
    // What a skipped frame leaves on screen is the last picture drawn, green where the sprite is.
    EXPECT_FALSE(draw(8, {0, 0, 0, 1}));
    ExpectNear(At(_display->ReadFramebuffer(), 12, 4), {0, 128, 0}, "the sprite after a skipped frame");
}

// Levels made ahead are the ones drawn: a picture shrunk to a pixel shows its last level, not one the driver
// built from the full picture.
TEST_F(GlRendererTest, MipmapLevelsGivenAheadAreDrawnWhenShrunk) {
    engine::Bitmap image{2, 2, std::vector<std::uint8_t>(16, 255), {}};
    image.levels.push_back({1, 1, {0, 0, 255, 255}, {}});
    engine::TextureId texture = engine::UploadTexture(image, *_renderer, true);
    _renderer->BeginCamera(Canvas());
    Quad({0, 0, 1, 1}, Color::White(), texture);
    Quad({8, 0, 2, 2}, Color::White(), texture);
    _renderer->EndCamera();
    engine::Bitmap frame = Frame();
    ExpectNear(At(frame, 0, 0), {0, 0, 255}, "the 1x1 level");
    ExpectNear(At(frame, 8, 0), {255, 255, 255}, "the full picture");
}

// A window's sheet costs nothing until it shows: the picture is made the first frame that draws it, once,
// and a picture that cannot be made is not tried again and draws as plain white, as any missing texture.
TEST_F(GlRendererTest, ATextureMadeWhenDrawnIsMadeByTheFirstFrameThatDrawsIt) {
    int made = 0, failed = 0;
    const engine::TextureId green = _renderer->CreateWhenDrawn(
        [&made]() -> std::optional<engine::Bitmap> {
            ++made;
            engine::Bitmap image{2, 2, {}, {}};
            for (int i = 0; i < 4; ++i) image.pixels.insert(image.pixels.end(), {0, 255, 0, 255});
            engine::MakeMipmapLevels(image);
            return image;
        },
        true, engine::TextureWrap::Clamp);
    const engine::TextureId broken = _renderer->CreateWhenDrawn(
        [&failed]() -> std::optional<engine::Bitmap> {
            ++failed;
            return std::nullopt;
        },
        true, engine::TextureWrap::Clamp);
    ASSERT_NE(green, 0u);
    const std::size_t bytesBefore = _renderer->TextureBytes();
    _renderer->BeginCamera(Canvas());
    _renderer->EndCamera();
    (void)Frame();
    EXPECT_EQ(made + failed, 0) << "nothing drew them";
    EXPECT_EQ(_renderer->TextureBytes(), bytesBefore);

    for (int frame = 0; frame < 2; ++frame) {
        _renderer->BeginCamera(Canvas());
        Quad({0, 0, 8, 8}, Color::White(), green);
        Quad({16, 0, 8, 8}, Color::White(), broken);
        _renderer->EndCamera();
        const engine::Bitmap image = Frame();
        ExpectNear(At(image, 4, 4), {0, 255, 0}, "its picture, the first frame it is drawn");
        ExpectNear(At(image, 20, 4), {255, 255, 255}, "white where the picture could not be made");
    }
    EXPECT_EQ(made, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_GT(_renderer->TextureBytes(), bytesBefore);
    _renderer->Destroy(green);
    EXPECT_EQ(_renderer->TextureBytes(), bytesBefore);
}

// The changes drawn cut to them beforehand, or behind a mask, look like the whole screen drawn again: a
// gradient under a sprite that walks across it, a turned square and a half-clear one over both.
TEST_F(GlRendererTest, TheChangesCutOrMaskedLookLikeTheWholeScreen) {
    constexpr int kSide = 16;
    std::vector<std::uint8_t> gradient;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            gradient.insert(gradient.end(), {std::uint8_t(x * 16), std::uint8_t(y * 16), 128, 255});
    engine::TextureId texture =
        _renderer->Create(kSide, kSide, engine::PixelFormat::Rgba8Premultiplied, true);
    _renderer->Update(texture, 0, 0, kSide, kSide, gradient);
    _renderer->SetSkipUnchangedFrames(true);
    auto pictures = [&] {
        std::vector<engine::Bitmap> shots;
        for (int step = 0; step < 6; ++step) {
            _renderer->BeginCamera(Canvas());
            Quad({2, 3, 59, 57}, Color::White(), texture);
            Quad({float(step * 9), 20, 11, 13}, {1, 0.5f, 0, 1});
            std::vector<Vertex> turned(4);
            const float angle = 0.4f + 0.2f * float(step % 2);
            for (int i = 0; i < 4; ++i) {
                const float a = angle + float(i) * 1.5707964f;
                turned[i] = {{40 + 14 * std::cos(a), 44 + 14 * std::sin(a)},
                             {float(i == 1 || i == 2), float(i >= 2)},
                             Color::White().PackPremultiplied()};
            }
            DrawCommand command;
            command.texture = texture;
            command.vertices = turned;
            command.key.order = 1;
            _renderer->Submit(command);
            Quad({10, 40, 30, 20}, Color::White().WithAlpha(0.5f), 0, Material::Sprite, 0, 2);
            _renderer->EndCamera();
            shots.push_back(Frame());
        }
        return shots;
    };
    const auto cut = pictures();
    EXPECT_LT(_renderer->PixelsDrawnLastFrame(), kSize * kSize) << "only the changes were drawn";
    _renderer->SetCutDrawsToChanges(false);
    const auto masked = pictures();
    _renderer->SetDrawOnlyChanges(false);
    const auto whole = pictures();
    for (std::size_t shot = 0; shot < whole.size(); ++shot) {
        int cutDiffers = 0, maskDiffers = 0;
        for (std::size_t i = 0; i < whole[shot].pixels.size(); ++i) {
            cutDiffers += std::abs(int(cut[shot].pixels[i]) - int(whole[shot].pixels[i])) > 2;
            maskDiffers += std::abs(int(masked[shot].pixels[i]) - int(whole[shot].pixels[i])) > 2;
        }
        EXPECT_EQ(cutDiffers, 0) << "cut, frame " << shot;
        EXPECT_EQ(maskDiffers, 0) << "masked, frame " << shot;
    }
}

}  // namespace
