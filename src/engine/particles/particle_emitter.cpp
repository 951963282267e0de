/*
 * Connects particle systems to the scene, in the world or on a canvas. Each component owns one
 * system, which is stepped in OnUpdate and submits its quads when drawn. Until SetSettings has run
 * there is no system, and these methods do nothing or return empty values.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

#include <glm/common.hpp>

namespace engine {

namespace {

std::unique_ptr<ParticleSystem> MakeSystem(Component& owner, const ParticleSettings& settings, bool play) {
    // The lambda keeps this raw pointer, so the runtime's generator must outlive the system.
    Random* random = &owner.GetRuntime().GetRandom();
    auto system = std::make_unique<ParticleSystem>(settings, [random] { return random->Value(); });
    if (play) system->Play();
    return system;
}

/// Bounds of the live particles, or of the emitter's spot when there are none.
Rect ParticleBounds(const ParticleSystem& system, const Node& node) {
    const bool local = system.Settings().space == SimulationSpace::Local;
    // Starts inside out, so lo.x stays above hi.x only when no particle was visited.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const auto& particle : system.Particles()) {
        const Vec2 p = local ? node.TransformPoint(particle.position) : particle.position;
        // A rotated quad's corner lies about 0.71 sizes from its centre: 1.41 for an unscaled size
        // of 2, within this padding of 2.
        lo = glm::min(lo, p - Vec2{particle.size, particle.size});
        hi = glm::max(hi, p + Vec2{particle.size, particle.size});
    }
    if (lo.x > hi.x) {
        const Vec2 p = node.WorldPosition();
        return {p.x, p.y, 0.01f, 0.01f};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

void ParticleEmitter::SetSettings(const ParticleSettings& settings, bool play) {
    _system = MakeSystem(*this, settings, play);
}

void ParticleEmitter::OnUpdate() {
    if (!_system) return;
    // Must precede Update, which places newborn World-space particles with this matrix.
    _system->SetTransform(GetNode().WorldMatrix());
    _system->Update(GetRuntime().GetTime().Delta());
}

Rect ParticleEmitter::WorldBounds() const { return _system ? ParticleBounds(*_system, GetNode()) : Rect{}; }

std::uint8_t ParticleEmitter::RenderLayer() const { return _system ? _system->Settings().renderLayer : 0; }

void ParticleEmitter::Render(RenderContext& context) {
    if (!_system) return;
    auto& settings = _system->Settings();
    settings.key.depth = GetNode().WorldPosition().y;
    _system->Draw(context.renderer);
}

void ParticleGraphic::SetSettings(const ParticleSettings& settings, bool play) {
    _system = MakeSystem(*this, settings, play);
}

void ParticleGraphic::OnUpdate() {
    if (_system) _system->Update(GetRuntime().GetTime().RealDelta());
}

void ParticleGraphic::Draw(GraphicDrawContext& context) {
    if (!_system) return;
    _system->SetTransform(context.transform);
    // Overwrites the whole key, whereas ParticleEmitter replaces only its depth.
    _system->Settings().key = context.NextKey();
    _system->Draw(context.renderer);
}

}  // namespace engine
