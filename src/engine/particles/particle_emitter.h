#pragma once

#include "engine/graphics/renderable.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

#include <memory>

namespace engine {

/// A particle effect in the world, at its node: sparkles over a finished build, steam over the sauna.
class ParticleEmitter : public Component, public Renderable, public Updatable {
public:
    [[nodiscard]] const char* TypeName() const override { return "ParticleEmitter"; }
    /// Replaces the effect (and starts it when `play`).
    void SetSettings(const ParticleSettings& settings, bool play = true);
    [[nodiscard]] ParticleSystem* System() const { return _system.get(); }

    void OnUpdate() override;
    [[nodiscard]] Rect WorldBounds() const override;
    void Render(RenderContext& context) override;
    [[nodiscard]] std::uint8_t RenderLayer() const override;

private:
    std::unique_ptr<ParticleSystem> _system;
};

/// The same on a canvas, in canvas pixels (y down): glitter on a reward, confetti behind a window.
class ParticleGraphic : public Graphic, public Updatable {
public:
    [[nodiscard]] const char* TypeName() const override { return "ParticleGraphic"; }
    void SetSettings(const ParticleSettings& settings, bool play = true);
    [[nodiscard]] ParticleSystem* System() const { return _system.get(); }

    void OnUpdate() override;
    void Draw(GraphicDrawContext& context) override;
    [[nodiscard]] bool HitTest(Vec2) const override { return false; }

protected:
    void BuildMeshes(std::vector<GraphicMesh>&) override {}

private:
    std::unique_ptr<ParticleSystem> _system;
};

}  // namespace engine
