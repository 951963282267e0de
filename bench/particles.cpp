/*
 * Measures the CPU cost of one frame of a looping particle fountain. Fountain sets up an emitter
 * whose birth rate balances its deaths, and Random feeds it a repeatable number sequence, so runs
 * can be compared. The benchmark then advances the system by a fixed step and draws it into a
 * renderer that makes no GL calls, with the flush left out of the timing.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/null_renderer.h"

#include <benchmark/benchmark.h>

namespace {

engine::ParticleSettings Fountain(int count) {
    engine::ParticleSettings settings;
    settings.maxParticles = count;
    settings.lifetime = {2, 2};
    // With a lifetime of exactly 2 seconds, 5,000 particles need 2,500 births a second. Changing
    // the lifetime without this divisor would change the number alive.
    settings.rate = static_cast<float>(count) / 2;  // keeps `count` alive once it runs
    settings.loop = true;
    settings.prewarm = true;
    settings.emitter = {.shape = engine::EmitterShape::Cone, .direction = 90, .spread = 40, .radius = 10};
    settings.speed = {100, 200};
    settings.size = {8, 16};
    settings.rotation = {0, 360};
    settings.gravity = {0, -300};
    settings.drag = 0.2f;
    settings.sizeOverLife = engine::ParticleCurve{{0, 0.5f}, {0.2f, 1}, {1, 0.2f}};
    settings.alphaOverLife = engine::ParticleCurve{{0, 1}, {1, 0}};
    settings.colorOverLife =
        engine::ParticleGradient{{0, engine::Color{1, 0.9f, 0.5f, 1}}, {1, engine::Color{1, 0.4f, 0.3f, 1}}};
    return settings;
}

// A linear congruential generator whose state lives in the closure and wraps at 32 bits. Dropping
// the low 8 bits leaves 24, which a float holds exactly, so the result is at least 0 and stays
// below 1.
std::function<float()> Random() {
    return [seed = 12345u]() mutable {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
}

// One frame of 5,000 particles: moving them, emitting the replacements and building their quads.
void BM_ParticlesFrame(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::ParticleSystem system(Fountain(count), Random());
    engine::NullRenderer renderer;
    system.Play();
    engine::CameraView camera;
    for (auto _ : state) {
        // The step is fixed rather than taken from the clock, so a slow machine simulates the same
        // frames as a fast one.
        system.Update(1.0 / 60);
        renderer.BeginCamera(camera);
        system.Draw(renderer);
        renderer.EndCamera();
        state.PauseTiming();
        renderer.Flush();  // the batching is the renderer's cost, measured in its own benchmark
        state.ResumeTiming();
    }
    state.counters["particles"] = static_cast<double>(system.Count());
}
BENCHMARK(BM_ParticlesFrame)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
