#pragma once

#include "engine/skeleton/curve.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace engine {

/// One key of a curve timeline: N values at a time, and how they ease toward the next key.
template <std::size_t N>
struct CurveKey {
    float time = 0;
    std::array<float, N> values{};
    Curve curve;
};

/// Keys of N numbers in increasing time (rotation: 1, translation and scale: 2, colour: 4). Before the first
/// key its values hold, after the last key the last values hold.
template <std::size_t N>
struct CurveTimeline {
    std::vector<CurveKey<N>> keys;

    [[nodiscard]] bool Empty() const { return keys.empty(); }

    [[nodiscard]] std::array<float, N> Sample(float time) const {
        if (time <= keys.front().time) return keys.front().values;
        // The first key later than `time`; the one before it is the key in force.
        auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const CurveKey<N>& key) { return t < key.time; });
        if (next == keys.end()) return keys.back().values;
        const CurveKey<N>& from = *(next - 1);
        const float span = next->time - from.time;
        const float eased = span > 0 ? from.curve.Apply((time - from.time) / span) : 0;
        std::array<float, N> out;
        for (std::size_t i = 0; i < N; ++i)
            out[i] = from.values[i] + (next->values[i] - from.values[i]) * eased;
        return out;
    }
};

/// Index of the last key at or before `time` in keys sorted by a `time` field, or -1 before the first.
template <class Key>
[[nodiscard]] int StepIndex(const std::vector<Key>& keys, float time) {
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Key& key) { return t < key.time; });
    return static_cast<int>(next - keys.begin()) - 1;
}

}  // namespace engine
