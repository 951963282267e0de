#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The game's one source of randomness. The same seed and the same input give the same game.
class Random {
public:
    explicit Random(std::uint64_t seed = std::random_device{}()) : _engine(seed) {}
    void Seed(std::uint64_t seed) { _engine.seed(seed); }

    /// A whole number in [min, max] (both included); min when max < min.
    std::int64_t Range(std::int64_t min, std::int64_t max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<std::int64_t>(min, max)(_engine);
    }
    /// A number in [min, max).
    double Range(double min, double max) {
        if (!(max > min)) return min;
        return std::uniform_real_distribution<double>(min, max)(_engine);
    }
    float Value() { return static_cast<float>(Range(0.0, 1.0)); }
    bool Chance(double probability) { return Range(0.0, 1.0) < probability; }
    std::mt19937_64& Engine() { return _engine; }

private:
    std::mt19937_64 _engine;
};

}  // namespace engine
