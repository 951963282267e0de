#include "game/simulation/day_night/night_tint.h"

#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/salon/views/salon_plan.h"
#include "game/salon/views/salon_view.h"
#include "game/salon/views/world_mesh.h"

#include <algorithm>

namespace veloria {

namespace {

/// Wide enough for any window shape the camera may show.
constexpr float kWidthPerHeight = 2.5f;
/// Lamplight: a warm gold, never white, so the glow reads as light on the dusk rather than a hole in it.
constexpr engine::Color kLampLight{1.0f, 0.84f, 0.5f, 1.0f};

}  // namespace

bool NightTint::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                             std::string& error) {
    if (key != "glow") return false;
    _glow = context.lookup.sprite ? context.lookup.sprite(value) : nullptr;
    if (!_glow) error = "no sprite \"" + std::string(value) + "\"";
    return _glow != nullptr;
}

void NightTint::OnStart() {
    _veil = &GetNode().CreateChild("Veil").AddComponent<WorldMesh>();
    _dayNight->IsDay().Subscribe(*this, [this](const bool& isDay) {
        _target = isDay ? 0.0f : 1.0f;
        // A night already under way when the salon opens is dark from the first frame.
        if (_builtAmount < 0) _amount = _target;
    });
}

engine::Color NightTint::VeilColor() const {
    // The veil multiplies nothing, so it pulls every colour towards one shade drawn from the tint. A pale
    // shade only fogs the picture; the tint darkened, its green eased towards violet so the lawn stays green
    // rather than teal, and at under half strength reads as evening light under which faces and furniture
    // keep their colours.
    const engine::Color tint =
        _salonView && _salonView->Plan() ? _salonView->Plan()->nightTint : engine::Color{};
    const float alpha = std::clamp(_strength, 0.0f, 1.0f);
    return {tint.r * 0.6f, tint.g * 0.48f, tint.b * 0.72f, alpha};
}

void NightTint::OnLateUpdate() {
    if (!_veil || !_camera) return;
    const float step = _fade > 0 ? static_cast<float>(GetRuntime().GetTime().Delta()) / _fade : 1.0f;
    _amount = _amount < _target ? std::min(_target, _amount + step) : std::max(_target, _amount - step);
    const engine::Vec2 centre = _camera->GetNode().WorldPosition();
    const float size = _camera->OrthographicSize();
    ShowLights();
    if (centre == _builtCentre && size == _builtSize && _amount == _builtAmount) return;
    _builtCentre = centre;
    _builtSize = size;
    _builtAmount = _amount;
    Rebuild();
}

void NightTint::Rebuild() {
    // Only the veil follows the camera; the lights stay where the plan stands them.
    _veil->GetNode().SetWorldPosition(_builtCentre);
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

void NightTint::ShowLights() {
    const SalonPlan* plan = _salonView ? _salonView->Plan() : nullptr;
    if (!_glow || !plan) return;
    if (_lights.empty() && !plan->nightLights.empty()) {
        engine::Node& holder = GetNode().CreateChild("Lights");
        for (const SalonPlan::NightLight& light : plan->nightLights) {
            engine::Node& node = holder.CreateChild("Light");
            node.SetWorldPosition(light.position);
            const float scale = light.size / (_glow->size.x / engine::SpriteRenderer::kPixelsPerUnit);
            node.SetLocalScale({scale, scale});
            auto& renderer = node.AddComponent<engine::SpriteRenderer>();
            renderer.SetSprite(_glow);
            renderer.SetSorting(kLayer, kOrder + 1);
            _lights.push_back(&renderer);
        }
        _shownLights = -1;
    }
    // Rooms open while the night goes on, so which windows shine is looked at again every frame.
    for (std::size_t i = 0; i < _lights.size() && i < plan->nightLights.size(); ++i) {
        const std::string& area = plan->nightLights[i].area;
        const bool lit = _amount > 0 && (area.empty() || _salonView->IsOpen(area));
        _lights[i]->GetNode().SetActive(lit);
        if (lit && _amount != _shownLights) {
            engine::Color colour = kLampLight;
            colour.a *= _amount * std::clamp(plan->nightLights[i].brightness, 0.0f, 1.0f);
            _lights[i]->SetColor(colour);
        }
    }
    _shownLights = _amount;
}

VELORIA_COMPONENT(NightTint);

}  // namespace veloria
