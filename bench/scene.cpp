// Costs of the scene as the game uses it: building nodes from markup, and a frame of moving sprites drawn
// through cameras into the draw list (the CPU side, before any GL call).
#include "engine/data/template_builder.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_renderer.h"
#include "engine/render/null_renderer.h"
#include "engine/scene/runtime.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

// Each window holds one Column and 16 rows of four elements (Row, Image, Button and the inner
// Image), which is 65. A hundred windows and the Canvas make 6,501 elements.
std::string FiveThousandNodes() {
    std::string xml = "<Canvas>";
    for (int window = 0; window < 100; ++window) {
        xml += "<Column name=\"Window" + std::to_string(window) + "\" size=\"900,1200\" gap=\"12\">";
        for (int row = 0; row < 16; ++row) {
            xml +=
                "<Row size=\"860,120\" gap=\"8\"><Image size=\"100,100\" color=\"#FFC745\"/>"
                "<Button size=\"300,110\" color=\"#5FCE52\"><Image size=\"40,40\"/></Button></Row>";
        }
        xml += "</Column>";
    }
    return xml + "</Canvas>";
}

// The markup is parsed once before the loop, so an iteration covers building the nodes, along with
// creating and destroying the runtime that holds them.
void BuildFiveThousandNodesFromMarkup(benchmark::State& state) {
    const std::string xml = FiveThousandNodes();
    std::string error;
    auto markup = engine::ParseMarkup(xml, "bench.xml", &error);
    for (auto _ : state) {
        engine::Runtime runtime;
        engine::Scene& scene = runtime.GetScenes().Persistent();
        engine::BuildContext context;
        engine::Node& root = scene.CreateRoot("Root");
        engine::TemplateBuilder::Build(root, *markup, context);
        benchmark::DoNotOptimize(scene.NodeCount());
        // The scene dies with the iteration, so the count has to be stored here. Every iteration
        // writes the same value.
        state.counters["nodes"] = double(scene.NodeCount());
    }
}
BENCHMARK(BuildFiveThousandNodesFromMarkup)->Unit(benchmark::kMillisecond);

// Parsing is inside the loop here. The gap between this time and that of the benchmark above is
// roughly the cost of parsing.
void ParseAndBuildFiveThousandNodes(benchmark::State& state) {
    const std::string xml = FiveThousandNodes();
    for (auto _ : state) {
        engine::Runtime runtime;
        engine::Scene& scene = runtime.GetScenes().Persistent();
        std::string error;
        auto markup = engine::ParseMarkup(xml, "bench.xml", &error);
        engine::BuildContext context;
        engine::TemplateBuilder::Build(scene.CreateRoot("Root"), *markup, context);
        benchmark::DoNotOptimize(scene.NodeCount());
    }
}
BENCHMARK(ParseAndBuildFiveThousandNodes)->Unit(benchmark::kMillisecond);

void TwoThousandMovingSpritesAFrame(benchmark::State& state) {
    engine::Runtime runtime;
    engine::NullRenderer renderer;
    engine::Scene& scene = runtime.GetScenes().Persistent();
    scene.CreateRoot("Camera").AddComponent<engine::Camera>().SetOrthographicSize(45);
    // One frame serves all 2,000 sprites. They are handed its address, so it must stay in place
    // while they are drawn.
    engine::SpriteFrame frame{1, {0, 0, 0.1f, 0.1f}, {64, 128}, {0.5f, 1}};
    std::vector<engine::Node*> walkers;
    for (int i = 0; i < 2000; ++i) {
        engine::Node& node = scene.CreateRoot("Walker");
        node.AddComponent<engine::SpriteRenderer>().SetSprite(&frame);
        // The pointers let the loop move the nodes without searching the scene for them. No walker
        // is removed while the benchmark runs.
        walkers.push_back(&node);
    }
    engine::WorldRenderer world(runtime.GetScenes());
    float t = 0;
    for (auto _ : state) {
        t += 1.0f / 60;
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            // Neighbours are 0.37 radians apart, so they spread out instead of moving as one. The
            // sine and cosine keep x within 20 and y within 40 of the origin, however long the
            // run.
            const float phase = float(i) * 0.37f + t;
            walkers[i]->SetLocalPosition({std::sin(phase) * 20, std::cos(phase * 0.7f) * 40});
        }
        // Positions are set before the step and the draw, so each measured frame handles sprites
        // that have just moved. Flush then ends the frame whose draw calls are reported after the
        // loop.
        runtime.Step(engine::Seconds(1.0 / 60));
        world.Draw(renderer, {1080, 1920});
        renderer.Flush();
    }
    state.counters["draw_calls"] = renderer.DrawCallsLastFrame();
}
BENCHMARK(TwoThousandMovingSpritesAFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
