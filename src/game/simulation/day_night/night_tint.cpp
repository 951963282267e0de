#include "game/simulation/day_night/night_tint.h"

#include "engine/data/component_registry.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/hud/seams/i_day_night_service.h"
#include "game/salon/view/salon_plan.h"
#include "game/salon/view/salon_view.h"
#include "game/salon/view/world_mesh.h"

#include <algorithm>

namespace veloria {

namespace {

/// Wide enough for any window shape the camera may show.
constexpr float kWidthPerHeight = 2.5f;

}  // namespace

void NightTint::OnStart() {
    _veil = &GetNode().CreateChild("Veil").AddComponent<WorldMesh>();
    if (!_dayNight) return;
    _dayNight->IsDay().Subscribe(*this, [this](const bool& isDay) {
        _target = isDay ? 0.0f : 1.0f;
        // A night already under way when the salon opens is dark from the first frame.
        if (_builtAmount < 0) _amount = _target;
    });
}

engine::Color NightTint::VeilColor() const {
    // The veil multiplies nothing, so it pulls every colour towards a deep shade of the tint.
    const engine::Color tint =
        _salonView && _salonView->Plan() ? _salonView->Plan()->nightTint : engine::Color{};
    const float alpha = std::clamp(_strength, 0.0f, 1.0f);
    // Tuned so a pastel floor lands near what multiplying by the tint would give.
    return {tint.r * 0.05f, tint.g * 0.12f, tint.b * 0.32f, alpha};
}

void NightTint::OnLateUpdate() {
    if (!_veil || !_camera) return;
    const float step = _fade > 0 ? static_cast<float>(GetRuntime().GetTime().Delta()) / _fade : 1.0f;
    _amount = _amount < _target ? std::min(_target, _amount + step) : std::max(_target, _amount - step);
    const engine::Vec2 centre = _camera->GetNode().WorldPosition();
    const float size = _camera->OrthographicSize();
    if (centre == _builtCentre && size == _builtSize && _amount == _builtAmount) return;
    _builtCentre = centre;
    _builtSize = size;
    _builtAmount = _amount;
    Rebuild();
}

void NightTint::Rebuild() {
    GetNode().SetWorldPosition(_builtCentre);
    if (_amount <= 0) {
        _veil->SetTriangles(0, {}, {});
        return;
    }
    engine::Color colour = VeilColor();
    colour.a *= _amount;
    const std::uint32_t packed = colour.PackPremultiplied();
    const float h = _builtSize * 1.05f, w = h * kWidthPerHeight;
    std::vector<engine::Vertex> quad{{{-w, -h}, {0, 1}, packed},
                                     {{w, -h}, {1, 1}, packed},
                                     {{w, h}, {1, 0}, packed},
                                     {{-w, h}, {0, 0}, packed}};
    _veil->SetTriangles(0, std::move(quad), {0, 1, 2, 0, 2, 3});
    _veil->SetSorting(kLayer, kOrder, 0);
}

VELORIA_COMPONENT(NightTint);

}  // namespace veloria
