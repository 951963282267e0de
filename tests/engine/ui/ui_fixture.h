/*
 * Gives UI tests a working canvas without a window or GPU, along with a renderer that stores what
 * it is sent. Fonts are loaded once per test suite and shared, while the runtime, atlas, input and
 * canvas are new for each test. A test builds nodes with the helpers, feeds the pointer, and calls
 * Frame() to let the event system and the scene react. Helpers that take points expect window
 * pixels; sizes are in canvas pixels.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/text/fake_texture_store.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace engine::testing {

/// Keeps what was submitted, to check order, material and colour.
class RecordingRenderer : public Renderer {
public:
    struct Submitted {
        Material material;
        SortKey key;
        std::int16_t stencil;
        std::vector<Vertex> vertices;
        StencilWrite stencilWrite = StencilWrite::Replace;
    };
    void BeginCamera(const CameraView&) override {}
    // The vertices are copied into a vector of their own, so tests can read them after drawing
    // even if the command's storage has been reused. The braces fill Submitted by position, so
    // their order must follow its fields.
    void Submit(const DrawCommand& command) override {
        commands.push_back({command.material, command.key, command.stencilRef,
                            std::vector<Vertex>(command.vertices.begin(), command.vertices.end()),
                            command.stencilWrite});
    }
    void EndCamera() override {}
    void Flush() override {}
    void SetScreenFilter(const ColorFilter&) override {}
    [[nodiscard]] int DrawCallsLastFrame() const override { return 0; }

    std::vector<Submitted> commands;
};

/// A canvas fitted to a 540x960 window (half the reference size, so a window pixel is two canvas pixels),
/// the game's fonts, and input fed through the real event system.
class UiTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    // Runs before the first test of a suite, because the members below dereference fonts while
    // each fixture is being constructed.
    static void SetUpTestSuite() {
        fonts = std::make_unique<FontLibrary>();
        const std::vector<std::filesystem::path> folders{"/usr/share/fonts/truetype", "/usr/share/fonts"};
        ASSERT_TRUE(fonts->LoadGameFonts(folders));
    }
    static void TearDownTestSuite() { fonts.reset(); }

    UiTest() {
        // The resources are offered before any node exists, so labels can find them from their
        // creation on.
        runtime.Provide(resources);
        auto& root = scene().CreateRoot("Canvas");
        canvas = &root.AddComponent<Canvas>();
        canvas->FitScreen({540, 960});
    }
    Scene& scene() { return runtime.GetScenes().Persistent(); }

    // Anchors the node to the middle of its parent. Boxes under a plain parent therefore overlap
    // at its centre, and a layout group moves them apart.
    Node& Box(Node& parent, const char* name, Vec2 size) {
        Node& node = parent.CreateChild(name);
        node.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, size);
        node.AddComponent<Image>();
        return node;
    }
    Button& MakeButton(Node& parent, const char* name, Vec2 size, int& clicks) {
        Node& node = Box(parent, name, size);
        auto& button = node.AddComponent<Button>();
        // The handler keeps a reference to clicks, so the counter must live as long as the button
        // can be clicked.
        button.Clicked.Subscribe(button, [&clicks] { ++clicks; });
        return button;
    }
    Label& MakeLabel(Node& parent, const char* name, std::string_view text, TextSettings settings = {}) {
        Node& node = parent.CreateChild(name);
        node.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {400, 60});
        auto& label = node.AddComponent<Label>();
        label.SetSettings(settings);
        label.SetText(text);
        return label;
    }

    // Input is handled before the step, so its effects are part of the same frame. EndFrame comes
    // last, after both have had the chance to read the input.
    void Frame() {
        events.Process(input);
        runtime.Step(Seconds(kFrame));
        input.EndFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Press and release fall in separate frames, so the event system processes the held state in
    // between.
    void Tap(Vec2 at) {
        input.PointerDown(0, at);
        Frame();
        input.PointerUp(0, at);
        Frame();
    }
    /// Presses at `from`, moves to `to` in `steps` frames, and lets go there.
    void Drag(Vec2 from, Vec2 to, int steps, bool release = true) {
        input.PointerDown(0, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            // Even steps from the start: 600 to 450 in 10 steps moves 15 pixels a frame. The casts
            // keep the fraction from being cut to 0 by integer division, and the last step lands
            // exactly on the target.
            input.PointerMove(0, from + (to - from) * (float(i) / float(steps)));
            Frame();
        }
        // Without the release, pointer 0 stays down and the caller has to lift it.
        if (release) {
            input.PointerUp(0, to);
            Frame();
        }
    }
    /// The window pixel at the centre of a node.
    Vec2 Centre(const Node& node) {
        // Nodes may have moved since the last frame, and a stale rectangle would give the wrong
        // point.
        if (canvas->LayoutDirty()) canvas->Layout();
        const Rect r = node.GetComponent<RectTransform>()->LocalRect();
        return node.TransformPoint(r.Center());
    }

    static inline std::unique_ptr<FontLibrary> fonts;
    // Declaration order matters from here on: the atlas uses the textures, the resources use the
    // atlas, and the event system uses the runtime's scenes. Destruction runs the other way, so
    // the scene's nodes go before the resources they draw with.
    FakeTextureStore textures;
    GlyphAtlas glyphs{textures, *fonts};
    UiResources resources{*fonts, glyphs};
    Runtime runtime;
    Input input;
    EventSystem events{runtime.GetScenes()};
    // Owned by its node in the runtime's scene; this is only a shortcut to it.
    Canvas* canvas = nullptr;
};

}  // namespace engine::testing
