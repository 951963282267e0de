/*
 * Measures one frame of updating many endless tweens, and how many heap allocations such a frame
 * makes. One benchmark runs separate tweens and the other groups them into sequences of four. Both
 * create everything first, run one update so that start-up work is not counted, and then advance
 * the clock before each measured update. The allocation counter is fed by a replaced global
 * operator new, which a program may define only once.
 */
#include "engine/core/lifetime.h"
#include "engine/tween/tween_manager.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

// Counts heap allocations, to show that a steady set of tweens allocates nothing per frame.
namespace {
std::atomic<std::int64_t> allocations{0};
}  // namespace

// Counts first and then allocates with malloc, asking for 1 byte when the size is 0 because
// malloc(0) may return null. The matching deletes must therefore use free.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using namespace std::chrono_literals;

// 2,000 sprites bobbing and fading forever, as a busy salon has: a Vec2, a float and a colour each.
void BM_UpdateTweens(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    engine::Time time;
    engine::TweenManager tweens(time);
    engine::Owner owner;
    // Sized once and never resized, because each tween's accessor keeps a pointer to its element.
    // Growing the vector later would leave those pointers dangling.
    std::vector<engine::Vec2> positions(count);
    for (std::size_t i = 0; i < count; ++i) {
        auto* position = &positions[i];
        // Durations run from 0.9 to 0.999 seconds, so the tweens do not all turn round on the same
        // frame. Tween 150 moves towards (30, 80) in 0.95 seconds.
        tweens
            .To(owner,
                engine::Accessor<engine::Vec2>{[position] { return *position; },
                                               [position](const engine::Vec2& p) { *position = p; }},
                engine::Vec2{static_cast<float>(i % 40), 80}, 0.9s + 0.001s * static_cast<double>(i % 100))
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    time.Advance(engine::Seconds(1.0 / 60));
    tweens.Update();  // the first update starts them all
    const auto before = allocations.load();
    std::int64_t frames = 0;
    for (auto _ : state) {
        // The clock must advance before the update, since the tweens take their time from it.
        time.Advance(engine::Seconds(1.0 / 60));
        tweens.Update();
        benchmark::DoNotOptimize(positions.data());
        ++frames;
    }
    // The average covers only the frames of the loop, and the lower bound of 1 keeps the division
    // valid if none ran.
    state.counters["allocs/frame"] = static_cast<double>(allocations.load() - before) /
                                     static_cast<double>(std::max<std::int64_t>(1, frames));
}
BENCHMARK(BM_UpdateTweens)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The same number of tweens grouped into sequences of four, looping.
void BM_UpdateSequences(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    engine::Time time;
    engine::TweenManager tweens(time);
    engine::Owner owner;
    std::vector<float> values(count);
    // Each step takes four values, so 2,000 give 500 sequences. The second bound on j handles a
    // remainder: 6 values would give one sequence of four and one of two.
    for (std::size_t i = 0; i < count; i += 4) {
        auto sequence = tweens.NewSequence(owner);
        for (std::size_t j = i; j < i + 4 && j < count; ++j) {
            float* value = &values[j];
            // Four tweens of 0.25 seconds add up to one second, after which the sequence runs back
            // the other way.
            sequence.Append(tweens.To(
                owner,
                engine::Accessor<float>{[value] { return *value; }, [value](const float& v) { *value = v; }},
                1.0f, 0.25s));
        }
        sequence.SetLoops(-1, engine::LoopType::Yoyo);
    }
    time.Advance(engine::Seconds(1.0 / 60));
    // As above, the update that starts the sequences runs before the allocation count is taken.
    tweens.Update();
    const auto before = allocations.load();
    std::int64_t frames = 0;
    for (auto _ : state) {
        time.Advance(engine::Seconds(1.0 / 60));
        tweens.Update();
        benchmark::DoNotOptimize(values.data());
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations.load() - before) /
                                     static_cast<double>(std::max<std::int64_t>(1, frames));
}
BENCHMARK(BM_UpdateSequences)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
