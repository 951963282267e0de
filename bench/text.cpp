// Text layout cost, and what a label that does not change costs per frame.
#include "engine/render/null_renderer.h"
#include "engine/render/renderer.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_block.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <vector>

namespace {

// Raised by the replaced operator new at the end of the file. StillLabelFrame reads it before and
// after its loop.
std::atomic<std::size_t> allocations{0};

// Mixes nested styling tags with Latin, Cyrillic, Thai and Chinese text, so one layout has to deal
// with several scripts and font sizes.
constexpr const char* Paragraph =
    "<b>Welcome</b> to the <color=#FF7FA8>salon</color>! Haircuts from <size=120%>25</size> coins. "
    "Привет, гости! ยินดีต้อนรับสู่ร้านเสริมสวย 欢迎光临我们的美容沙龙，每一位客人都会得到最好的照顾。";

// The atlas is built from the fonts and the textures, so it is declared after them: members are
// destroyed in reverse order, and it goes first.
struct Fixture {
    engine::FontLibrary fonts;
    engine::NullRenderer textures;
    std::unique_ptr<engine::GlyphAtlas> atlas;

    Fixture() {
        const std::vector<std::filesystem::path> folders{"/usr/share/fonts/truetype"};
        fonts.LoadGameFonts(folders);
        atlas = std::make_unique<engine::GlyphAtlas>(textures, fonts);
    }
};

// Built on the first call and then shared, so fonts are loaded once and glyphs made by one
// benchmark are already in the atlas for the next.
Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

engine::TextSettings LabelSettings() {
    engine::TextSettings settings;
    settings.fontSize = 42;
    settings.outlineColor = engine::Color{0.33f, 0.19f, 0.37f, 1};
    settings.outlineWidth = 4;
    return settings;
}

void ParseShapeAndLayOut(benchmark::State& state) {
    auto& fixture = Shared();
    engine::TextBlock block(fixture.fonts, *fixture.atlas);
    block.SetSettings(LabelSettings());
    block.SetBox({900, 1000});
    // The texts differ only by a trailing space. That is enough to make each SetMarkup a real
    // change while the layout work stays nearly equal.
    const std::string texts[2] = {Paragraph, std::string(Paragraph) + " "};
    int flip = 0;
    for (auto _ : state) {
        // The flip gives 1, 0, 1, 0 and so on, so no text is set twice in a row.
        block.SetMarkup(texts[flip ^= 1]);
        benchmark::DoNotOptimize(block.Layout().glyphs.data());
    }
}
BENCHMARK(ParseShapeAndLayOut)->Unit(benchmark::kMicrosecond);

/// The first label to use its glyphs pays for their distance fields.
void FirstLayoutWithColdAtlas(benchmark::State& state) {
    auto& fixture = Shared();
    for (auto _ : state) {
        // A new atlas in each iteration starts without glyphs. Using the shared one would make
        // every pass after the first a warm one.
        engine::GlyphAtlas atlas(fixture.textures, fixture.fonts);
        engine::TextBlock block(fixture.fonts, atlas);
        block.SetSettings(LabelSettings());
        block.SetBox({900, 1000});
        block.SetMarkup(Paragraph);
        benchmark::DoNotOptimize(block.Layout().glyphs.data());
        state.counters["glyphs"] = static_cast<double>(atlas.GlyphCount());
    }
}
BENCHMARK(FirstLayoutWithColdAtlas)->Unit(benchmark::kMillisecond);

void RewrapAfterResize(benchmark::State& state) {
    auto& fixture = Shared();
    engine::TextBlock block(fixture.fonts, *fixture.atlas);
    block.SetSettings(LabelSettings());
    block.SetMarkup(Paragraph);
    int flip = 0;
    for (auto _ : state) {
        // The width alternates between 900 and 700 while the text stays the same, so the lines
        // must be broken again but the markup has not changed.
        block.SetBox({(flip ^= 1) ? 900.0f : 700.0f, 1000});
        benchmark::DoNotOptimize(block.Layout().glyphs.data());
    }
}
BENCHMARK(RewrapAfterResize)->Unit(benchmark::kMicrosecond);

void AutoSize(benchmark::State& state) {
    auto& fixture = Shared();
    engine::TextBlock block(fixture.fonts, *fixture.atlas);
    auto settings = LabelSettings();
    settings.autoSize = true;
    block.SetSettings(settings);
    block.SetMarkup(Paragraph);
    int flip = 0;
    for (auto _ : state) {
        // The box is low as well as narrow, and its width alternates between 600 and 500, so the
        // fitting font size has to be found anew each time.
        block.SetBox({(flip ^= 1) ? 600.0f : 500.0f, 300});
        benchmark::DoNotOptimize(block.Layout().fontSize);
    }
}
BENCHMARK(AutoSize)->Unit(benchmark::kMicrosecond);

/// A label drawn every frame without changes: no layout, no vertex building, no allocation.
void StillLabelFrame(benchmark::State& state) {
    auto& fixture = Shared();
    engine::TextBlock block(fixture.fonts, *fixture.atlas);
    block.SetSettings(LabelSettings());
    block.SetBox({900, 1000});
    block.SetMarkup(Paragraph);
    std::vector<engine::DrawCommand> commands;
    // Space is set aside before counting starts. Clearing a vector keeps its capacity, so up to 64
    // commands a frame cost no allocation here.
    commands.reserve(64);
    const glm::mat3 transform{1.0f};
    // This first call does the layout and builds the vertices, so the version and allocation count
    // taken next describe a settled label.
    block.AppendDrawCommands(transform, engine::Color::White(), {}, 0, 0, commands);
    const auto version = block.Version();
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        commands.clear();
        block.SetMarkup(Paragraph);  // the label re-sets the same text, as a binding would
        block.AppendDrawCommands(transform, engine::Color::White(), {}, 0, 0, commands);
        benchmark::DoNotOptimize(commands.data());
    }
    // The right side of an assignment is evaluated first, so the map entry made for the counter is
    // not included in the count.
    state.counters["allocations"] = static_cast<double>(allocations.load() - before);
    state.counters["relayouts"] = static_cast<double>(block.Version() - version);
}
BENCHMARK(StillLabelFrame);

}  // namespace

// Replaces the global operator for the whole program, so allocations inside the engine and the
// libraries count too when they go through new. A size of 0 becomes 1, because malloc(0) may
// return null without having failed. Relaxed order is enough for a plain count.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
// Memory from the operator above comes from malloc, so both forms of delete must hand it to free.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
