#pragma once

#include "engine/render/draw_types.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

/// Orders keys by time, keeping the order of keys at the same time (insertion sort: curves have a few keys).
template <class Keys>
void SortKeys(Keys& keys) {
    for (std::size_t i = 1; i < keys.size(); ++i) {
        for (std::size_t j = i; j > 0 && keys[j].first < keys[j - 1].first; --j)
            std::swap(keys[j], keys[j - 1]);
    }
}

inline float Mix(float a, float b, float f) { return a + (b - a) * f; }
inline Color Mix(const Color& a, const Color& b, float f) {
    return {Mix(a.r, b.r, f), Mix(a.g, b.g, f), Mix(a.b, b.b, f), Mix(a.a, b.a, f)};
}

template <class Value>
Value SampleKeys(const std::vector<std::pair<float, Value>>& keys, float t) {
    if (t <= keys.front().first) return keys.front().second;
    if (t >= keys.back().first) return keys.back().second;
    auto after =
        std::upper_bound(keys.begin(), keys.end(), t, [](float x, const auto& key) { return x < key.first; });
    auto before = after - 1;
    const float span = after->first - before->first;
    return Mix(before->second, after->second, span > 0 ? (t - before->first) / span : 0.0f);
}

}  // namespace detail

/// A number over a particle's life: keys at times 0..1, joined by straight lines and held past the ends.
class ParticleCurve {
public:
    ParticleCurve() : ParticleCurve(1.0f) {}
    ParticleCurve(float constant)
        : _keys{{0.0f, constant}} {}  // NOLINT: a constant reads naturally as a curve
    ParticleCurve(std::initializer_list<std::pair<float, float>> keys) : _keys(keys) {
        if (_keys.empty()) _keys.emplace_back(0.0f, 1.0f);
        detail::SortKeys(_keys);
    }

    [[nodiscard]] float At(float t) const { return detail::SampleKeys(_keys, t); }

private:
    std::vector<std::pair<float, float>> _keys;
};

/// A colour over a particle's life, multiplied into its start colour.
class ParticleGradient {
public:
    ParticleGradient() : ParticleGradient(Color::White()) {}
    ParticleGradient(Color constant) : _keys{{0.0f, constant}} {}  // NOLINT: as for ParticleCurve
    ParticleGradient(std::initializer_list<std::pair<float, Color>> keys) : _keys(keys) {
        if (_keys.empty()) _keys.emplace_back(0.0f, Color::White());
        detail::SortKeys(_keys);
    }

    [[nodiscard]] Color At(float t) const { return detail::SampleKeys(_keys, t); }

private:
    std::vector<std::pair<float, Color>> _keys;
};

}  // namespace engine
