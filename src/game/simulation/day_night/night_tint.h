#pragma once

#include "engine/graphics/renderable.h"
#include "engine/render/draw_types.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
class SpriteRenderer;
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class IDayNightService;
class SalonView;
class WorldMesh;

/// Turns the salon to dusk at night: a blue veil drawn from the floor plan's night tint over everything in
/// the world, under the interface, with the plan's lamps and windows glowing through it; it fades in at dusk
/// and out at dawn.
///     <NightTint camera="mainCam" salonView="SalonView" glow="fx:glow" strength="0.45" fade="1.5"/>
class NightTint : public engine::Component, public engine::LateUpdatable {
public:
    /// Over the salon's standing layer, under the bubbles and markers drawn above it.
    static constexpr std::int16_t kLayer = 3;
    static constexpr std::int16_t kOrder = 1000;

    [[nodiscard]] const char* TypeName() const override { return "NightTint"; }
    void Inject(IDayNightService& dayNight) { _dayNight = &dayNight; }
    void OnLateUpdate() override;
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    /// How much of the veil shows: 0 by day, 1 at night.
    [[nodiscard]] float Amount() const { return _amount; }
    /// The colour the veil draws with at full strength.
    [[nodiscard]] engine::Color VeilColor() const;

protected:
    void OnStart() override;

private:
    void Rebuild();
    /// Lights the plan's lamps and the windows of open rooms as brightly as the night is dark.
    void ShowLights();

    IDayNightService* _dayNight = nullptr;
    engine::Camera* _camera = nullptr;
    SalonView* _salonView = nullptr;
    WorldMesh* _veil = nullptr;
    const engine::SpriteFrame* _glow = nullptr;
    std::vector<engine::SpriteRenderer*> _lights;
    float _shownLights = -1;
    float _strength = 0.45f;
    float _fade = 1.5f;
    float _amount = 0;
    float _target = 0;
    engine::Vec2 _builtCentre{0, 0};
    float _builtSize = -1;
    float _builtAmount = -1;
    BOOST_DESCRIBE_CLASS(NightTint, (), (), (), (_camera, _salonView, _strength, _fade))
};

}  // namespace veloria
