#pragma once

#include "engine/particles/particle_curve.h"
#include "engine/render/draw_types.h"

#include <cstdint>
#include <vector>

namespace engine {

/// A number picked anew for each particle, evenly between `min` and `max`.
struct ParticleRange {
    float min = 0;
    float max = 0;
    [[nodiscard]] float Pick(float unit) const { return min + (max - min) * unit; }
};

enum class EmitterShape : std::uint8_t {
    Point,   ///< at the emitter, heading `direction` give or take half of `spread`
    Circle,  ///< inside the circle of `radius` (on its rim with `fromEdge`), heading outward
    Box,     ///< inside the box of `size`, centred, heading `direction` give or take half of `spread`
    Cone,    ///< across a base `radius` wide each side, fanning out to `spread` at the edges
};

/// Where particles appear and which way they head, in the emitter's space. Angles are in degrees, 0 along +x,
/// 90 along +y.
struct EmitterSettings {
    EmitterShape shape = EmitterShape::Point;
    float direction = 90;
    float spread = 0;
    float radius = 0;
    Vec2 size{0, 0};
    bool fromEdge = false;
};

/// A group of particles emitted at once, `time` seconds into each cycle, and then `cycles - 1` more times,
/// `interval` apart (0 cycles: until the cycle ends). Each time it happens with chance `probability`.
struct ParticleBurst {
    float time = 0;
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;
    float probability = 1;
};

enum class SimulationSpace : std::uint8_t {
    Local,  ///< particles move with the emitter
    World,  ///< particles stay where they were born when the emitter moves
};

/// Everything that shapes one particle effect; scene data fills it in.
struct ParticleSettings {
    double duration = 5;  ///< seconds of one emission cycle
    bool loop = true;
    bool prewarm = false;  ///< a looping effect starts as if it had played a whole cycle already
    int maxParticles = 1000;
    SimulationSpace space = SimulationSpace::Local;

    float rate = 10;  ///< particles a second, spread evenly over the cycle
    std::vector<ParticleBurst> bursts;
    EmitterSettings emitter;

    ParticleRange lifetime{1, 1};
    ParticleRange speed{1, 1};
    ParticleRange size{1, 1};
    ParticleRange rotation{0, 0};  ///< degrees
    Color startColorA = Color::White();
    Color startColorB = Color::White();  ///< each particle's colour is picked between A and B
    Vec2 gravity{0, 0};                  ///< units a second squared, in the simulation space
    float drag = 0;                      ///< share of speed lost each second

    ParticleCurve sizeOverLife;
    ParticleGradient colorOverLife;
    ParticleCurve alphaOverLife;

    TextureId texture = 0;
    Rect uv{0, 0, 1, 1};  ///< the texture region; its top edge (y) is the particle's top
    SortKey key;
    std::uint8_t renderLayer = 0;
};

}  // namespace engine
