#pragma once

#include "engine/particles/particle_settings.h"
#include "engine/reactive/subject.h"
#include "engine/render/renderer.h"

#include <glm/mat3x3.hpp>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace engine {

/// One particle effect: emits, moves and fades particles of one texture region, and draws them as one batch.
/// Its owner advances it once a frame and gives it the emitter's transform; the same random source and the
/// same steps give the same particles.
class ParticleSystem {
public:
    struct Particle {
        Vec2 position;  ///< in the simulation space
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;  ///< radians
        Vec2 facing{1, 0};   ///< the rotation's cosine and sine, worked out once at birth
        Color color;
    };

    /// `random` returns numbers in 0..1; without one, a fixed-seed generator keeps runs repeatable.
    ParticleSystem(ParticleSettings settings, std::function<float()> random);

    /// Starts a cycle of emission from its beginning (and prewarms a looping effect that asks for it).
    void Play();
    /// Stops emitting; the particles in flight live out their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear();

    /// The emitter's place in the world: where particles are born, and how local-space ones are drawn.
    void SetTransform(const glm::mat3& localToWorld) { _transform = localToWorld; }

    void Update(double seconds);
    /// Appends the living particles as quads, in world coordinates, to the camera being drawn.
    void Draw(Renderer& renderer);

    [[nodiscard]] bool IsEmitting() const { return _emitting; }
    /// Emitting, or particles still in flight.
    [[nodiscard]] bool IsAlive() const { return _emitting || !_particles.empty(); }
    [[nodiscard]] std::size_t Count() const { return _particles.size(); }
    [[nodiscard]] std::span<const Particle> Particles() const { return _particles; }

    /// Scene data and effects adjust these (a burst's count, say) before playing.
    [[nodiscard]] ParticleSettings& Settings() { return _settings; }
    [[nodiscard]] const ParticleSettings& Settings() const { return _settings; }

    /// Raised once the effect has stopped emitting and its last particle died.
    Subject<> AllDead;

private:
    /// Emits up to `count` particles born `age` seconds before the end of this update.
    void Emit(int count, double age);
    void EmitOne(float age);
    void Simulate(float seconds);
    void EmitOverTime(double from, double to);
    void RunBursts(double to);
    [[nodiscard]] float Random() { return _random(); }

    ParticleSettings _settings;
    std::function<float()> _random;
    glm::mat3 _transform{1.0f};
    std::vector<Particle> _particles;
    std::vector<int> _burstsFired;  ///< per burst, how many of its repeats this cycle has had
    std::vector<Vertex> _vertices;
    double _cycleTime = 0;
    double _rateCarry = 0;
    bool _emitting = false;
    bool _reportedDead = true;
};

}  // namespace engine
