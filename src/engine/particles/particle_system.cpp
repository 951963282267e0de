#include "engine/particles/particle_system.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
// Prewarming and long frames step the simulation at this rate, so gravity and drag act the same.
constexpr double kStep = 1.0 / 30.0;
// A burst that repeats with no interval would fire forever within one update.
constexpr float kShortestInterval = 0.001f;
// Prewarming a very long cycle would stall the frame; older particles than this have died anyway.
constexpr double kLongestPrewarm = 20.0;

Vec2 Heading(float degrees) { return {std::cos(degrees * kDegrees), std::sin(degrees * kDegrees)}; }

Vec2 Transform(const glm::mat3& m, Vec2 p) { return Vec2(m * glm::vec3(p, 1.0f)); }
Vec2 Rotate(const glm::mat3& m, Vec2 v) { return Vec2(m * glm::vec3(v, 0.0f)); }

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, std::function<float()> random)
    : _settings(std::move(settings)), _random(std::move(random)) {
    if (!_random) {
        _random = [seed = 0x9E3779B9u]() mutable {
            // xorshift32: cheap, and the same particles every run.
            seed ^= seed << 13;
            seed ^= seed >> 17;
            seed ^= seed << 5;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
    }
}

void ParticleSystem::Play() {
    _emitting = true;
    _reportedDead = false;
    _cycleTime = 0;
    _rateCarry = 0;
    _burstsFired.assign(_settings.bursts.size(), 0);
    if (_settings.prewarm && _settings.loop) {
        const double span = std::min(_settings.duration, kLongestPrewarm);
        for (double played = 0; played < span; played += kStep) Update(kStep);
    }
}

void ParticleSystem::Stop(bool clear) {
    _emitting = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::Update(double seconds) {
    if (seconds <= 0) return;
    // Move the living first, so a particle born this frame starts exactly at its emitter.
    Simulate(static_cast<float>(seconds));
    if (_emitting) {
        double left = seconds;
        while (left > 0 && _emitting) {
            const double span = std::min(left, std::max(0.0, _settings.duration - _cycleTime));
            const double from = _cycleTime;
            _cycleTime += span;
            left -= span;
            EmitOverTime(from, _cycleTime);
            RunBursts(_cycleTime);
            if (_cycleTime >= _settings.duration) {
                if (_settings.loop && _settings.duration > 0) {
                    _cycleTime = 0;
                    _burstsFired.assign(_settings.bursts.size(), 0);
                } else {
                    _emitting = false;
                }
            }
        }
    }
    if (!_emitting && _particles.empty() && !_reportedDead) {
        _reportedDead = true;
        AllDead.Raise();
    }
}

void ParticleSystem::EmitOverTime(double from, double to) {
    const double rate = std::max(0.0f, _settings.rate);
    if (rate <= 0) return;
    const double carried = _rateCarry;
    _rateCarry += rate * (to - from);
    const auto whole = static_cast<int>(std::floor(_rateCarry));
    _rateCarry -= whole;
    // Each particle is born at its own moment within the frame, so a steady stream does not clump per frame.
    for (int j = 1; j <= whole; ++j) Emit(1, to - (from + (j - carried) / rate));
}

void ParticleSystem::RunBursts(double to) {
    // Bursts may be added to the settings while the effect plays; new ones start unfired.
    if (_burstsFired.size() != _settings.bursts.size()) _burstsFired.resize(_settings.bursts.size(), 0);
    for (std::size_t i = 0; i < _settings.bursts.size(); ++i) {
        const auto& burst = _settings.bursts[i];
        auto& fired = _burstsFired[i];
        const float interval = std::max(kShortestInterval, burst.interval);
        while ((burst.cycles <= 0 || fired < burst.cycles) &&
               burst.time + static_cast<float>(fired) * interval <= to) {
            ++fired;
            const double at = burst.time + (fired - 1) * static_cast<double>(interval);
            if (burst.probability >= 1 || Random() < burst.probability) Emit(burst.count, to - at);
        }
    }
}

void ParticleSystem::Emit(int count, double age) {
    for (int i = 0; i < count && _particles.size() < static_cast<std::size_t>(_settings.maxParticles); ++i) {
        EmitOne(static_cast<float>(std::max(0.0, age)));
    }
}

void ParticleSystem::EmitOne(float age) {
    const auto& emitter = _settings.emitter;
    Vec2 position{0, 0};
    Vec2 direction = Heading(emitter.direction + (Random() - 0.5f) * emitter.spread);
    switch (emitter.shape) {
        case EmitterShape::Point:
            break;
        case EmitterShape::Circle: {
            const float angle = Random() * 360.0f;
            // The square root spreads particles evenly over the disc instead of bunching them at its centre.
            const float reach = emitter.fromEdge ? emitter.radius : emitter.radius * std::sqrt(Random());
            direction = Heading(angle);
            position = direction * reach;
            break;
        }
        case EmitterShape::Box:
            position = {(Random() - 0.5f) * emitter.size.x, (Random() - 0.5f) * emitter.size.y};
            break;
        case EmitterShape::Cone: {
            const float across = emitter.fromEdge ? (Random() < 0.5f ? -1.0f : 1.0f) : Random() * 2 - 1;
            const Vec2 side = Heading(emitter.direction - 90);
            position = side * (across * emitter.radius);
            direction = Heading(emitter.direction - across * emitter.spread / 2);
            break;
        }
    }
    Particle particle;
    particle.velocity = direction * _settings.speed.Pick(Random());
    particle.lifetime = std::max(1e-4f, _settings.lifetime.Pick(Random()));
    particle.size = _settings.size.Pick(Random());
    particle.rotation = _settings.rotation.Pick(Random()) * kDegrees;
    particle.facing = {std::cos(particle.rotation), std::sin(particle.rotation)};
    const float mix = Random();
    const Color& a = _settings.startColorA;
    const Color& b = _settings.startColorB;
    particle.color = {a.r + (b.r - a.r) * mix, a.g + (b.g - a.g) * mix, a.b + (b.b - a.b) * mix,
                      a.a + (b.a - a.a) * mix};
    if (_settings.space == SimulationSpace::World) {
        particle.position = Transform(_transform, position);
        particle.velocity = Rotate(_transform, particle.velocity);
        particle.size *= glm::length(Vec2(_transform[0]));
    } else {
        particle.position = position;
    }
    // Born `age` ago within this frame: it has travelled that long already (gravity and drag start next
    // frame).
    particle.age = std::min(age, particle.lifetime * 0.999f);
    particle.position += particle.velocity * particle.age;
    _particles.push_back(particle);
}

void ParticleSystem::Simulate(float seconds) {
    const float keep = std::max(0.0f, 1.0f - _settings.drag * seconds);
    for (std::size_t i = 0; i < _particles.size();) {
        auto& particle = _particles[i];
        particle.age += seconds;
        if (particle.age >= particle.lifetime) {
            particle = _particles.back();  // order does not matter: particles blend alike
            _particles.pop_back();
            continue;
        }
        particle.velocity = (particle.velocity + _settings.gravity * seconds) * keep;
        particle.position += particle.velocity * seconds;
        ++i;
    }
}

void ParticleSystem::Draw(Renderer& renderer) {
    if (_particles.empty()) return;
    const bool local = _settings.space == SimulationSpace::Local;
    const Rect& uv = _settings.uv;
    const Vec2 uvs[4] = {
        {uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}, {uv.x, uv.y}};
    // Written in place: building each vertex aside and copying it in costs twice as much.
    _vertices.resize(_particles.size() * 4);
    Vertex* out = _vertices.data();
    for (const auto& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float half = particle.size * _settings.sizeOverLife.At(life) * 0.5f;
        Color color = particle.color * _settings.colorOverLife.At(life);
        color.a *= _settings.alphaOverLife.At(life);
        const std::uint32_t packed = color.PackPremultiplied();
        Vec2 centre = particle.position;
        Vec2 right = particle.facing * half;
        Vec2 up{-right.y, right.x};
        if (local) {
            centre = Transform(_transform, centre);
            right = Rotate(_transform, right);
            up = Rotate(_transform, up);
        }
        const Vec2 corners[4] = {centre - right - up, centre + right - up, centre + right + up,
                                 centre - right + up};
        for (int c = 0; c < 4; ++c, ++out) {
            out->position = corners[c];
            out->uv = uvs[c];
            out->color = packed;
        }
    }
    DrawCommand command;
    command.texture = _settings.texture;
    command.material = Material::Sprite;
    command.key = _settings.key;
    command.renderLayer = _settings.renderLayer;
    command.vertices = _vertices;  // quads, corners in order around each
    renderer.Submit(command);
}

}  // namespace engine
