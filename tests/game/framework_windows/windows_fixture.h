#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/process_state.h"
#include "engine/data/markup.h"
#include "engine/data/template_builder.h"
#include "engine/input/input.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/text/fake_texture_store.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace veloria::testing {

/// The game's window templates built from the content folder into a 540x960 screen, with taps fed through
/// the real event system. Sprites all stand in as one plain frame; texts show their keys.
class WindowsTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    static void SetUpTestSuite() {
        fonts = std::make_unique<engine::FontLibrary>();
        const std::vector<std::filesystem::path> folders{"/usr/share/fonts/truetype", "/usr/share/fonts"};
        ASSERT_TRUE(fonts->LoadGameFonts(folders));
    }
    static void TearDownTestSuite() { fonts.reset(); }

    WindowsTest() {
        runtime.Provide(resources);
        context.library = &library;
        context.lookup.sprite = [this](std::string_view) { return &plain; };
    }
    ~WindowsTest() override {
        runtime.GetScenes().Clear();
        engine::ProcessState::ResetAll();
    }

    engine::Scene& scene() { return runtime.GetScenes().Persistent(); }

    /// Skeletons come from the baked content instead of being left out.
    void UseBakedSkeletons() {
        context.lookup.skeleton = [](std::string_view name) -> std::shared_ptr<const engine::SkeletonData> {
            std::ifstream in(std::string(VELORIA_BINARY_DIR) + "/content/skeletons/" + std::string(name) +
                             ".skel.json");
            std::stringstream text;
            text << in.rdbuf();
            return engine::SkeletonData::Parse(text.str(), name, {});
        };
    }

    /// Builds a template as a root of the scene and fits its canvas to the screen.
    engine::Node& Build(const std::string& templateName) {
        return BuildMarkup("<Use template=\"" + templateName + "\"/>");
    }

    /// Builds a screen written as markup as a root of the scene, fitted to the screen.
    engine::Node& BuildMarkup(std::string_view xml) {
        return BuildMarkup(xml, [](engine::Node&) {});
    }
    /// The same, with `wire` handing the components what they need before they wake.
    engine::Node& BuildMarkup(std::string_view xml, const std::function<void(engine::Node&)>& wire) {
        std::string error;
        auto parsed = engine::ParseMarkup(xml, "test.xml", &error);
        EXPECT_TRUE(parsed) << error;
        documents.push_back(std::make_unique<engine::MarkupElement>(std::move(*parsed)));
        // Built while inactive, as a scene being loaded is, so components wake with their references bound.
        engine::Node& holder = scene().CreateRoot("");
        holder.SetActive(false);
        engine::Node& built = engine::TemplateBuilder::Build(holder, *documents.back(), context);
        wire(built);
        built.SetParent(nullptr);
        holder.Destroy();
        EXPECT_TRUE(context.errors.empty()) << context.errors.front();
        if (auto* canvas = built.GetComponent<engine::Canvas>()) canvas->FitScreen({540, 960});
        Frame();
        return built;
    }

    /// A full-screen button on a canvas of its own, below every window, to see whether taps get through.
    engine::Button& ButtonBehind(int& taps) {
        auto& root = scene().CreateRoot("Behind");
        root.AddComponent<engine::Canvas>().FitScreen({540, 960});
        auto& node = root.CreateChild("Backdrop");
        node.AddComponent<engine::RectTransform>().Stretch();
        node.AddComponent<engine::Image>();
        auto& button = node.AddComponent<engine::Button>();
        button.Clicked.Subscribe(button, [&taps] { ++taps; });
        root.SetSiblingIndex(0);
        return button;
    }

    void Frame() {
        events.Process(input);
        runtime.Step(engine::Seconds(kFrame));
        input.EndFrame();
    }
    void Play(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) Frame();
    }
    /// Presses and lets go over the middle of a node, a frame apart, as a finger does.
    void Tap(const engine::Node& node) { TapAt(Centre(node)); }
    void TapAt(engine::Vec2 at) {
        input.PointerDown(0, at);
        Frame();
        input.PointerUp(0, at);
        Frame();
    }
    engine::Vec2 Centre(const engine::Node& node) {
        auto* canvas = node.GetComponentInParent<engine::Canvas>();
        if (canvas && canvas->RootCanvas().LayoutDirty()) canvas->RootCanvas().Layout();
        const auto rect = node.GetComponent<engine::RectTransform>()->LocalRect();
        return node.TransformPoint(rect.Center());
    }

    static inline std::unique_ptr<engine::FontLibrary> fonts;
    engine::testing::FakeTextureStore textures;
    engine::GlyphAtlas glyphs{textures, *fonts};
    engine::UiResources resources{*fonts, glyphs};
    engine::Runtime runtime;
    engine::Input input;
    engine::EventSystem events{runtime.GetScenes()};
    engine::TemplateLibrary library{std::string(VELORIA_SOURCE_DIR) + "/content"};
    engine::BuildContext context;
    engine::SpriteFrame plain{0, {0, 0, 1, 1}, {120, 80}};
    std::vector<std::unique_ptr<engine::MarkupElement>> documents;
    engine::Owner listener;
};

}  // namespace veloria::testing
