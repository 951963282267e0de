/*
 * Runs particle systems with a repeatable random source and fixed time steps, then checks the
 * particles they hold or draw. Most tests start from the same plain settings, change what they are
 * about, call Play and advance time. Emission is checked by counts, motion against closed
 * formulas, and random shapes by limits that every particle must keep. Drawing goes through a
 * renderer that records commands and vertices, so quads can be examined without a graphics device.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

using engine::EmitterShape;
using engine::ParticleBurst;
using engine::ParticleSettings;
using engine::ParticleSystem;
using engine::Vec2;

namespace {

/// The same numbers for the same seed, as the game's random source gives.
std::function<float()> Seeded(std::uint32_t seed) {
    // The seed is captured by value and changed inside the function, so each source runs its own
    // sequence and two made from one seed agree.
    return [seed]() mutable {
        // Unsigned arithmetic wraps at 32 bits, which this generator relies on.
        seed = seed * 1664525u + 1013904223u;
        // Uses the upper 24 bits, which a float holds exactly, so the result is at least 0 and
        // stays below 1 without rounding up to it.
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
}

// Takes whole steps: 1 second at 0.125 is 8 updates, and 0.3 seconds would be 3, reaching 0.375.
// The small margin keeps rounding in the running sum from adding a step at the end.
void Advance(ParticleSystem& system, double seconds, double step = 0.125) {
    for (double t = 0; t < seconds - 1e-9; t += step) system.Update(step);
}

/// Keeps what was submitted, as the renderer would copy it.
class RecordingRenderer : public engine::Renderer {
public:
    void BeginCamera(const engine::CameraView&) override {}
    void Submit(const engine::DrawCommand& command) override {
        commands.push_back(command);
        // Vertices of successive commands are joined into one list, so those of the first command
        // start at 0.
        vertices.insert(vertices.end(), command.vertices.begin(), command.vertices.end());
        indices += command.indices.size();
    }
    void EndCamera() override {}
    void Flush() override {}
    void SetScreenFilter(const engine::ColorFilter&) override {}
    [[nodiscard]] int DrawCallsLastFrame() const override { return static_cast<int>(commands.size()); }

    std::vector<engine::DrawCommand> commands;
    std::vector<engine::Vertex> vertices;
    std::size_t indices = 0;
};

glm::mat3 Moved(float x) {
    glm::mat3 transform(1.0f);
    // glm matrices are indexed by column, and the third column of this 2D transform holds the
    // translation.
    transform[2] = glm::vec3(x, 0, 1);
    return transform;
}

// The common start: one cycle of 1 second at 10 particles a second. Every life is exactly 5
// seconds, so in short tests a count shows births alone.
ParticleSettings Steady() {
    ParticleSettings settings;
    settings.duration = 1;
    settings.loop = false;
    settings.rate = 10;
    settings.lifetime = {5, 5};
    return settings;
}

}  // namespace

TEST(ParticleSystem, EmitsAtItsRateAndInBursts) {
    struct Case {
        const char* name;
        float rate;
        std::vector<ParticleBurst> bursts;
        std::size_t expected;
    };
    // Each case plays one cycle of 1 second. The repeated burst fires at 0, 0.25 and 0.5, so 3
    // times 3 makes 9; the burst at 2 lies beyond the cycle and does not fire.
    const Case cases[] = {
        {"rate only", 10, {}, 10},
        {"a burst", 0, {{.time = 0.5f, .count = 7}}, 7},
        {"repeated burst", 0, {{.time = 0, .count = 3, .cycles = 3, .interval = 0.25f}}, 9},
        {"burst past the cycle", 0, {{.time = 2, .count = 3}}, 0},
        {"never happens", 0, {{.time = 0, .count = 5, .probability = 0}}, 0},
        {"rate and burst", 4, {{.time = 0, .count = 2}}, 6},
    };
    for (const auto& c : cases) {
        auto settings = Steady();
        settings.rate = c.rate;
        settings.bursts = c.bursts;
        ParticleSystem system(settings, Seeded(1));
        system.Play();
        Advance(system, 1);
        EXPECT_EQ(system.Count(), c.expected) << c.name;
        EXPECT_FALSE(system.IsEmitting()) << c.name << ": a cycle that does not loop ends";
        // A further second must change nothing: the cycle is over, and lives of 5 seconds have not
        // run out.
        Advance(system, 1);
        EXPECT_EQ(system.Count(), c.expected) << c.name;
    }
}

TEST(ParticleSystem, AStreamIsEvenWithinAFrame) {
    auto settings = Steady();
    settings.rate = 100;
    settings.speed = {10, 10};
    ParticleSystem system(settings, Seeded(1));
    system.Play();
    system.Update(0.1);
    ASSERT_EQ(system.Count(), 10u);
    std::vector<float> ages;
    for (const auto& p : system.Particles()) {
        ages.push_back(p.age);
        // Each particle moves for its own age and not for the whole frame; otherwise all ten would
        // sit at the same height.
        EXPECT_NEAR(p.position.y, p.age * 10, 1e-4) << "it has flown since its birth";
    }
    // Sorted first, so the check does not depend on the order in which particles are stored.
    std::sort(ages.begin(), ages.end());
    // At 100 a second, births lie 0.01 apart, so one update of 0.1 leaves ages 0, 0.01 and so on
    // up to 0.09.
    for (std::size_t i = 0; i < ages.size(); ++i) EXPECT_NEAR(ages[i], 0.01 * static_cast<double>(i), 1e-5);
}

TEST(ParticleSystem, LoopingRepeatsBurstsAndRespectsTheCap) {
    auto settings = Steady();
    settings.loop = true;
    settings.rate = 0;
    settings.bursts = {{.time = 0, .count = 4}};
    settings.maxParticles = 10;
    ParticleSystem system(settings, Seeded(1));
    system.Play();
    // Bursts come at 0, 1 and 2 seconds, and the counts are read halfway between them at 0.5, 1.5
    // and 2.5: 4, then 8, then 10 in place of 12.
    Advance(system, 0.5);
    EXPECT_EQ(system.Count(), 4u);
    Advance(system, 1);
    EXPECT_EQ(system.Count(), 8u);
    Advance(system, 1);
    EXPECT_EQ(system.Count(), 10u) << "at most maxParticles";
    EXPECT_TRUE(system.IsEmitting());
    system.Clear();
    // Time stands at 2.5, halfway through a cycle. The next second passes the new burst at 2.75
    // and the old one at 3, giving 2 + 4 = 6, so changed settings apply without another Play.
    system.Settings().bursts.push_back({.time = 0.75f, .count = 2});  // while playing
    Advance(system, 1);
    EXPECT_EQ(system.Count(), 6u);
}

TEST(ParticleSystem, ParticlesDieAtTheEndOfTheirLifeAndTheEndIsAnnounced) {
    auto settings = Steady();
    settings.rate = 0;
    settings.bursts = {{.time = 0, .count = 5}};
    settings.lifetime = {1, 2};
    ParticleSystem system(settings, Seeded(3));
    engine::Owner listener;
    int announced = 0;
    system.AllDead.Subscribe(listener, [&] { ++announced; });
    system.Play();
    Advance(system, 0.125);
    // Lives are noted while all five particles still exist, since the shortest possible life is 1
    // second. They then serve as the expected timetable of deaths.
    std::vector<float> lives;
    for (const auto& p : system.Particles()) {
        EXPECT_GE(p.lifetime, 1);
        EXPECT_LE(p.lifetime, 2);
        lives.push_back(p.lifetime);
    }
    ASSERT_EQ(lives.size(), 5u);
    auto livingAt = [&](double age) {
        return std::count_if(lives.begin(), lives.end(), [&](float l) { return l > age; });
    };
    double age = 0.125;  // born at the start of the first update
    while (system.Count() > 1) {
        system.Update(1.0 / 64);
        age += 1.0 / 64;
        const auto count = static_cast<long>(system.Count());
        // The age summed here may differ slightly from the one the system keeps, so a particle due
        // to die at this very moment may be counted either way. The two bounds look just before
        // and just after it.
        EXPECT_LE(count, livingAt(age - 1e-4)) << "at " << age;
        EXPECT_GE(count, livingAt(age + 1e-4)) << "at " << age;
    }
    // The loop stops once no more than one particle is left; the last one must still be alive
    // here, or the announcement would already have come.
    EXPECT_EQ(announced, 0);
    Advance(system, 2);
    EXPECT_EQ(system.Count(), 0u);
    EXPECT_EQ(announced, 1);
    Advance(system, 1);
    EXPECT_EQ(announced, 1) << "once";
    system.Play();
    // No life exceeds 2 seconds, so 3 are enough for the whole new burst to die.
    Advance(system, 3);
    EXPECT_EQ(announced, 2) << "again after playing again";
}

TEST(ParticleSystem, StopClearAndPrewarm) {
    auto settings = Steady();
    settings.loop = true;
    settings.lifetime = {1, 1};
    ParticleSystem system(settings, Seeded(1));
    system.Play();
    Advance(system, 0.5);
    system.Stop();
    // Five particles were born in the first half second. None reaches its life of 1 second in this
    // quarter, so a count of 5 means no births and no losses.
    Advance(system, 0.25);
    EXPECT_EQ(system.Count(), 5u) << "stopping leaves the particles in flight";
    // With true, stopping also removes the living particles.
    system.Stop(true);
    EXPECT_EQ(system.Count(), 0u);

    settings.prewarm = true;
    ParticleSystem warm(settings, Seeded(1));
    warm.Play();
    // No Update has run, so Play itself must have filled the system. Ten births a second with
    // lives of 1 second settle at about ten particles.
    EXPECT_NEAR(static_cast<double>(warm.Count()), 10, 1) << "as if a whole cycle had played";
}

TEST(ParticleSystem, SameSeedSameParticles) {
    auto settings = Steady();
    // Gives randomness many places to act: position, direction, speed, size, rotation and colour
    // all come from ranges, and the trace below lists a value of each kind.
    settings.emitter = {.shape = EmitterShape::Cone, .direction = 90, .spread = 60, .radius = 5};
    settings.speed = {10, 20};
    settings.size = {1, 3};
    settings.rotation = {0, 360};
    settings.startColorB = {1, 0, 0, 1};
    auto trace = [&](std::uint32_t seed) {
        ParticleSystem system(settings, Seeded(seed));
        system.Play();
        Advance(system, 1);
        std::vector<float> out;
        for (const auto& p : system.Particles()) {
            out.insert(out.end(), {p.position.x, p.position.y, p.size, p.rotation, p.color.g});
        }
        return out;
    };
    EXPECT_EQ(trace(7), trace(7));
    EXPECT_NE(trace(7), trace(8));
}

TEST(ParticleSystem, ShapesPlaceAndAimTheirParticles) {
    // Emits 200 particles at once, enough to spread over a shape. The cap is set to the same
    // number so that it cannot cut the burst short.
    auto emit = [](engine::EmitterSettings emitter) {
        auto settings = Steady();
        settings.rate = 0;
        settings.speed = {1, 1};
        settings.bursts = {{.time = 0, .count = 200}};
        settings.emitter = emitter;
        settings.maxParticles = 200;
        ParticleSystem system(settings, Seeded(5));
        system.Play();
        // The time must be above zero for the burst to fire, yet so short that positions are still
        // the birthplaces.
        system.Update(1e-6);  // born, not yet moved
        // Copied out because the system, which owns the particles, ends with this call.
        return std::vector<ParticleSystem::Particle>(system.Particles().begin(), system.Particles().end());
    };
    for (const auto& p : emit({.shape = EmitterShape::Circle, .radius = 4, .fromEdge = true})) {
        EXPECT_NEAR(glm::length(p.position), 4, 1e-3);
        // Speed is 1, so the product of the outward unit vector and the velocity reaches 1 only
        // when both point the same way.
        EXPECT_NEAR(glm::dot(glm::normalize(p.position), p.velocity), 1, 1e-3) << "heading outward";
    }
    for (const auto& p : emit({.shape = EmitterShape::Box, .direction = 0, .size = {6, 2}})) {
        // The box size is its full extent around the emitter: 6 by 2 reaches 3 to each side and 1
        // up and down.
        EXPECT_LE(std::abs(p.position.x), 3);
        EXPECT_LE(std::abs(p.position.y), 1);
        EXPECT_NEAR(p.velocity.x, 1, 1e-5);
    }
    for (const auto& p : emit({.shape = EmitterShape::Point, .direction = 90, .spread = 90})) {
        EXPECT_LT(glm::length(p.position), 1e-4);
        // The spread is the full angle, 45 degrees to each side of up. At speed 1 the upward part
        // is then at least cos 45, about 0.707.
        EXPECT_GE(p.velocity.y, std::sqrt(0.5f) - 1e-4) << "within 45 degrees of up";
    }
    for (const auto& p : emit({.shape = EmitterShape::Cone, .direction = 90, .spread = 60, .radius = 2})) {
        // Births lie on a line across the direction of the cone: aiming up, they spread along x as
        // far as the radius.
        EXPECT_NEAR(p.position.y, 0, 1e-5);
        EXPECT_LE(std::abs(p.position.x), 2 + 1e-5);
        // Position and velocity share their sign along x, so particles left of the middle lean
        // left and those on the right lean right.
        EXPECT_GE(p.velocity.x * p.position.x, -1e-5) << "fanning away from the middle";
    }
}

TEST(ParticleSystem, GravityAndDragMoveParticles) {
    auto settings = Steady();
    settings.rate = 0;
    settings.bursts = {{.time = 0, .count = 1}};
    settings.speed = {0, 0};
    settings.gravity = {0, -10};
    ParticleSystem falling(settings, Seeded(1));
    falling.Play();
    // A tiny first update brings the particle to life, so the second that follows is practically
    // its whole age.
    falling.Update(1e-6);
    // Small steps keep the stepwise motion near the exact curve. With gravity 10, half of 10 times
    // 1 squared gives a fall of 5.
    Advance(falling, 1, 1.0 / 1000);
    EXPECT_NEAR(falling.Particles()[0].position.y, -5, 0.02) << "half g t squared";

    settings.gravity = {0, 0};
    settings.speed = {10, 10};
    settings.drag = 0.5f;
    ParticleSystem slowed(settings, Seeded(1));
    slowed.Play();
    slowed.Update(1e-6);
    Advance(slowed, 1, 1.0 / 1000);
    // Drag makes speed decay exponentially: 10 times e to the power -0.5 is about 6.07 after 1
    // second.
    EXPECT_NEAR(glm::length(slowed.Particles()[0].velocity), 10 * std::exp(-0.5f), 0.05);
}

TEST(ParticleSystem, DrawsQuadsThatFollowTheEmitterOnlyInLocalSpace) {
    auto settings = Steady();
    settings.rate = 0;
    settings.bursts = {{.time = 0, .count = 3}};
    settings.speed = {0, 0};
    settings.size = {2, 2};
    settings.texture = 9;
    settings.uv = {0.5f, 0.25f, 0.25f, 0.25f};
    settings.alphaOverLife = engine::ParticleCurve{{0, 1}, {1, 0}};
    settings.lifetime = {2, 2};
    // Returns the centre of the first quad after the emitter has moved from 100 to 200 during the
    // particle's life. With speed 0, any difference between the spaces comes from the emitter
    // alone.
    auto drawnCentre = [&](engine::SimulationSpace space) {
        settings.space = space;
        ParticleSystem system(settings, Seeded(1));
        system.SetTransform(Moved(100));
        system.Play();
        system.Update(1e-6);
        system.SetTransform(Moved(200));
        // Brings the age to 1 of 2 seconds, where the curve from 1 down to 0 gives alpha 0.5.
        system.Update(1 - 1e-6);  // half its life: half alpha
        RecordingRenderer renderer;
        system.Draw(renderer);
        EXPECT_EQ(renderer.commands.size(), 1u);
        EXPECT_EQ(renderer.commands[0].texture, 9u);
        // Three particles with four corners each.
        EXPECT_EQ(renderer.vertices.size(), 12u);
        EXPECT_EQ(renderer.indices, 0u) << "plain quads";
        EXPECT_EQ(renderer.vertices[0].color, (engine::Color{1, 1, 1, 0.5f}.PackPremultiplied()));
        // Vertex 3 takes the corner where the texture rectangle starts, and vertex 1 the opposite
        // one: 0.5 + 0.25 and 0.25 + 0.25.
        EXPECT_EQ(renderer.vertices[3].uv, (Vec2{0.5f, 0.25f}));
        EXPECT_EQ(renderer.vertices[1].uv, (Vec2{0.75f, 0.5f}));
        // Vertices 0 and 2 are opposite corners, so their mean is the centre of the quad however
        // it is turned.
        return (renderer.vertices[0].position + renderer.vertices[2].position) * 0.5f;
    };
    EXPECT_NEAR(drawnCentre(engine::SimulationSpace::Local).x, 200, 1e-3);
    EXPECT_NEAR(drawnCentre(engine::SimulationSpace::World).x, 100, 1e-3);
}
