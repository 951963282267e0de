// What a screen of 200 widgets costs per frame when nothing changes, and what a full layout costs.
#include "engine/input/input.h"
#include "engine/render/null_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_resources.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

// Drops everything submitted to it, so the measured frame holds the UI's own work and no batching.
class DiscardingRenderer : public engine::Renderer {
public:
    void BeginCamera(const engine::CameraView&) override {}
    void Submit(const engine::DrawCommand&) override {}
    void EndCamera() override {}
    void Flush() override {}
    void SetScreenFilter(const engine::ColorFilter&) override {}
    int DrawCallsLastFrame() const override { return 0; }
};

/// 100 buttons with a label each, in a column: 200 widgets.
struct Screen {
    // The order of these members matters. Glyphs are built from the fonts and textures, resources
    // from the fonts and glyphs, and the event system from the runtime's scenes. Destruction runs
    // in reverse, so the runtime goes before the resources its widgets were given.
    engine::FontLibrary fonts;
    engine::NullRenderer textures;
    std::unique_ptr<engine::GlyphAtlas> glyphs;
    std::unique_ptr<engine::UiResources> resources;
    engine::Runtime runtime;
    engine::Input input;
    engine::EventSystem events{runtime.GetScenes()};
    engine::Canvas* canvas = nullptr;
    std::vector<engine::Button*> buttons;
    DiscardingRenderer renderer;

    Screen() {
        const std::vector<std::filesystem::path> folders{"/usr/share/fonts/truetype"};
        fonts.LoadGameFonts(folders);
        glyphs = std::make_unique<engine::GlyphAtlas>(textures, fonts);
        resources = std::make_unique<engine::UiResources>(fonts, *glyphs);
        // The resources are handed over before any widget exists, so labels and images can find
        // them from the moment they are added.
        runtime.Provide(*resources);
        auto& root = runtime.GetScenes().Persistent().CreateRoot("Canvas");
        canvas = &root.AddComponent<engine::Canvas>();
        canvas->FitScreen({1080, 1920});
        auto& column = root.CreateChild("Column");
        column.AddComponent<engine::RectTransform>().Stretch();
        auto& group = column.AddComponent<engine::LayoutGroup>();
        group.stretch = true;
        for (int i = 0; i < 100; ++i) {
            auto& node = column.CreateChild("Button");
            // A hundred buttons of height 19 take 1,900 of the 1,920 available, so the column fits
            // on the screen.
            node.AddComponent<engine::RectTransform>().SetSizeDelta({1000, 19});
            node.AddComponent<engine::Image>();
            buttons.push_back(&node.AddComponent<engine::Button>());
            auto& text = node.CreateChild("Label");
            text.AddComponent<engine::RectTransform>().Stretch();
            text.AddComponent<engine::Label>().SetText("Upgrade 2.4K");
        }
        // The first frame does the initial layout here, which leaves the benchmarks with a screen
        // that has settled.
        Frame();
    }
    // The destructor's body runs before the members are destroyed, so the runtime is still alive
    // to give the resources up.
    ~Screen() { runtime.Withdraw<engine::UiResources>(); }

    /// The UI's work of one frame.
    void Frame() {
        // Input is handled first, then the buttons react, then the canvas settles its layout, and
        // drawing comes last so that it shows the result. The parts are called directly, without a
        // full runtime step.
        events.Process(input);
        for (auto* button : buttons) button->OnUpdate();
        canvas->OnLateUpdate();
        canvas->Draw(renderer, 0);
    }
};

void StillScreenFrame(benchmark::State& state) {
    Screen screen;
    // Taken after the constructor's frame, so the counter shows only layouts made by frames in
    // which nothing changed.
    const auto layouts = screen.canvas->LayoutCount();
    for (auto _ : state) screen.Frame();
    state.counters["layouts"] = static_cast<double>(screen.canvas->LayoutCount() - layouts);
}
BENCHMARK(StillScreenFrame);

void FullLayout(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) {
        // A clean canvas would give the layout nothing to redo, so it is marked dirty before every
        // pass.
        screen.canvas->MarkLayoutDirty();
        screen.canvas->Layout();
    }
}
BENCHMARK(FullLayout);

}  // namespace
