#include "engine/render/null_renderer.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace {

// A frame of moving sprites as the scene submits them: each one a quad from one of a few atlas pages, at its
// own depth, rebuilt every frame. Everything up to the GL calls is measured.
void MovingSprites(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::NullRenderer renderer;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(0, 1000);
    std::vector<engine::Vec2> positions(count);
    for (auto& p : positions) p = {place(random), place(random)};

    float time = 0;
    for (auto _ : state) {
        time += 1.0f / 60;
        renderer.BeginCamera({});
        for (int i = 0; i < count; ++i) {
            engine::Vec2 p = positions[i] + engine::Vec2(std::sin(time + i), std::cos(time + i)) * 20.0f;
            std::array<engine::Vertex, 4> quad{{
                {p, {0, 0}},
                {p + engine::Vec2(32, 0), {1, 0}},
                {p + engine::Vec2(32, 32), {1, 1}},
                {p + engine::Vec2(0, 32), {0, 1}},
            }};
            engine::DrawCommand command;
            command.texture = 1 + static_cast<engine::TextureId>(i % 4);
            command.key = {0, static_cast<std::int16_t>(i % 3), p.y};
            command.vertices = quad;
            renderer.Submit(command);
        }
        renderer.EndCamera();
        renderer.Flush();
        benchmark::DoNotOptimize(renderer.DrawCallsLastFrame());
    }
    state.counters["draw_calls"] = renderer.DrawCallsLastFrame();
}
BENCHMARK(MovingSprites)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
