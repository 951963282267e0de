#pragma once

#include "engine/render/draw_types.h"
#include "engine/tween/tween_path.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <type_traits>
#include <vector>

namespace engine {

/// Reads and writes the value a tween animates. A tween that starts from the present value needs `get`.
template <class T>
struct Accessor {
    std::function<T()> get;
    std::function<void(const T&)> set;
};

/// Arithmetic on the kinds of value a tween can animate.
template <class T>
struct TweenMath;

template <class T>
    requires std::is_floating_point_v<T>
struct TweenMath<T> {
    static T Lerp(T a, T b, float t) { return a + (b - a) * static_cast<T>(t); }
    static T Add(T a, T b) { return a + b; }
    static T Sub(T a, T b) { return a - b; }
    static T Scale(T a, double s) { return static_cast<T>(a * s); }
    static double Distance(T a, T b) { return std::abs(static_cast<double>(b) - static_cast<double>(a)); }
};

/// Whole numbers (a coin label counting up) step through the integers between, rounding halves to even.
template <class T>
    requires std::is_integral_v<T> && (!std::is_same_v<T, bool>)
struct TweenMath<T> {
    static T Lerp(T a, T b, float t) {
        if (t >= 1) return b;
        const double span = static_cast<double>(b) - static_cast<double>(a);
        return static_cast<T>(a + static_cast<T>(std::nearbyint(span * t)));
    }
    static T Add(T a, T b) { return static_cast<T>(a + b); }
    static T Sub(T a, T b) { return static_cast<T>(a - b); }
    static T Scale(T a, double s) { return static_cast<T>(std::nearbyint(static_cast<double>(a) * s)); }
    static double Distance(T a, T b) { return std::abs(static_cast<double>(b) - static_cast<double>(a)); }
};

template <>
struct TweenMath<Vec2> {
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
    static Vec2 Sub(Vec2 a, Vec2 b) { return a - b; }
    static Vec2 Scale(Vec2 a, double s) { return a * static_cast<float>(s); }
    static double Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
};

template <>
struct TweenMath<Color> {
    static Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Scale(Color a, double s) {
        const auto f = static_cast<float>(s);
        return {a.r * f, a.g * f, a.b * f, a.a * f};
    }
    static double Distance(Color a, Color b) {
        const Color d = Sub(b, a);
        return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
    }
};

template <class T>
concept Tweenable = requires(T a, T b) {
    { TweenMath<T>::Lerp(a, b, 0.5f) } -> std::same_as<T>;
    { TweenMath<T>::Distance(a, b) } -> std::same_as<double>;
};

/// What one tween drives: its value, read at the start and written on every update.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    /// Reads the start; called when the tween starts, after its delay (a sequence may call it earlier too, to
    /// measure a speed-based tween).
    virtual void Begin(bool relative, const std::function<float()>& random) = 0;
    /// Writes the value at eased progress `eased`, shifted by `cycles` whole changes for incremental loops.
    virtual void Apply(float eased, int cycles) = 0;
    /// How far the value travels, for speed-based tweens.
    [[nodiscard]] virtual double Distance() const = 0;
};

enum class ValueMode : std::uint8_t {
    To,      ///< from the present value to the given one
    From,    ///< from the given value to the present one
    FromTo,  ///< between two given values
};

/// A plain value moving from a start to an end.
template <Tweenable T>
class ValueTrack final : public TweenTrack {
public:
    ValueTrack(Accessor<T> accessor, ValueMode mode, T first, T second)
        : _accessor(std::move(accessor)), _mode(mode), _first(first), _second(second) {}

    void Begin(bool relative, const std::function<float()>&) override {
        using M = TweenMath<T>;
        switch (_mode) {
            case ValueMode::To:
                _start = _accessor.get ? _accessor.get() : T{};
                _end = relative ? M::Add(_start, _first) : _first;
                break;
            case ValueMode::From:
                _end = _accessor.get ? _accessor.get() : T{};
                _start = relative ? M::Add(_end, _first) : _first;
                break;
            case ValueMode::FromTo:
                _start = _first;
                _end = relative ? M::Add(_first, _second) : _second;
                break;
        }
    }
    void Apply(float eased, int cycles) override {
        using M = TweenMath<T>;
        T value = M::Lerp(_start, _end, eased);
        if (cycles != 0) value = M::Add(value, M::Scale(M::Sub(_end, _start), cycles));
        if (_accessor.set) _accessor.set(value);
    }
    [[nodiscard]] double Distance() const override { return TweenMath<T>::Distance(_start, _end); }

private:
    Accessor<T> _accessor;
    ValueMode _mode;
    T _first, _second;
    T _start{}, _end{};
};

/// A point moving along a path that starts where the value is when the tween starts.
class PathTrack final : public TweenTrack {
public:
    PathTrack(Accessor<Vec2> accessor, std::vector<Vec2> points, PathKind kind, bool constantSpeed)
        : _accessor(std::move(accessor)),
          _points(std::move(points)),
          _kind(kind),
          _constantSpeed(constantSpeed) {}

    void Begin(bool relative, const std::function<float()>&) override {
        const Vec2 start = _accessor.get ? _accessor.get() : Vec2{};
        std::vector<Vec2> points{start};
        for (const Vec2 point : _points) points.push_back(relative ? start + point : point);
        _path = TweenPath(std::move(points), _kind, _constantSpeed);
    }
    void Apply(float eased, int cycles) override {
        Vec2 value = _path.At(eased);
        if (cycles != 0)
            value += (_path.Points().back() - _path.Points().front()) * static_cast<float>(cycles);
        if (_accessor.set) _accessor.set(value);
    }
    [[nodiscard]] double Distance() const override { return _path.Length(); }

private:
    Accessor<Vec2> _accessor;
    std::vector<Vec2> _points;
    PathKind _kind;
    bool _constantSpeed;
    TweenPath _path;
};

/// A springy knock: the value swings out by `punch` and back, `vibrato` times a second, dying away to where
/// it started. `elasticity` 0..1 is how far each swing passes back beyond the start.
template <class T>
class PunchTrack final : public TweenTrack {
public:
    PunchTrack(Accessor<T> accessor, T punch, double seconds, float vibrato, float elasticity)
        : _accessor(std::move(accessor)),
          _punch(punch),
          _swings(std::max(1.0f, vibrato * static_cast<float>(seconds))),
          _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

    void Begin(bool, const std::function<float()>&) override {
        _base = _accessor.get ? _accessor.get() : T{};
    }
    void Apply(float eased, int) override {
        const float t = std::clamp(eased, 0.0f, 1.0f);
        float wave = std::sin(2 * std::numbers::pi_v<float> * _swings * t);
        if (wave < 0) wave *= _elasticity;
        if (_accessor.set) _accessor.set(_base + _punch * (wave * (1 - t)));
    }
    [[nodiscard]] double Distance() const override { return 0; }

private:
    Accessor<T> _accessor;
    T _punch;
    float _swings;
    float _elasticity;
    T _base{};
};

/// A random jitter around the start, `vibrato` jolts a second up to `strength` away, fading out if asked and
/// always ending where it began. `randomness` (degrees, 0..180) is how far each jolt's direction strays from
/// straight back; for a single number it varies the jolts' size instead.
template <class T>
class ShakeTrack final : public TweenTrack {
public:
    ShakeTrack(Accessor<T> accessor, T strength, double seconds, float vibrato, float randomness,
               bool fadeOut)
        : _accessor(std::move(accessor)),
          _strength(strength),
          _jolts(std::max(2, static_cast<int>(std::lround(vibrato * seconds)))),
          _randomness(std::clamp(randomness, 0.0f, 180.0f)),
          _fadeOut(fadeOut) {}

    void Begin(bool, const std::function<float()>& random) override {
        _base = _accessor.get ? _accessor.get() : T{};
        _keys.assign(static_cast<std::size_t>(_jolts) + 1, T{});
        float angle = random() * 360.0f;
        for (int i = 1; i < _jolts; ++i) {
            const float fade = _fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(_jolts) : 1.0f;
            const float stray = (random() * 2 - 1) * _randomness;
            _keys[static_cast<std::size_t>(i)] = Jolt(i, angle, stray, fade);
            angle += 180.0f + stray;
        }
    }
    void Apply(float eased, int) override {
        const float at = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(_jolts);
        const auto index = std::min(static_cast<std::size_t>(at), static_cast<std::size_t>(_jolts) - 1);
        const float within = at - static_cast<float>(index);
        const T offset = _keys[index] + (_keys[index + 1] - _keys[index]) * within;
        if (_accessor.set) _accessor.set(_base + offset);
    }
    [[nodiscard]] double Distance() const override { return 0; }

private:
    T Jolt(int index, float angle, float stray, float fade) const {
        if constexpr (std::is_same_v<T, Vec2>) {
            const float radians = angle * std::numbers::pi_v<float> / 180.0f;
            return Vec2{std::cos(radians) * _strength.x, std::sin(radians) * _strength.y} * fade;
        } else {
            const float sign = index % 2 == 0 ? -1.0f : 1.0f;
            const float size = 1.0f - std::abs(stray) / 360.0f;  // at most halves a jolt
            return _strength * (sign * size * fade);
        }
    }

    Accessor<T> _accessor;
    T _strength;
    int _jolts;
    float _randomness;
    bool _fadeOut;
    T _base{};
    std::vector<T> _keys;
};

}  // namespace engine
