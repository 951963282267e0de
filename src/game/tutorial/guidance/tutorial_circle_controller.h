#pragma once

#include "engine/reactive/property.h"
#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "game/tutorial/guidance/i_tutorial_circle_controller.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct BuildContext;
class RectTransform;
}  // namespace engine

namespace veloria {

class ITutorialTargetRegistry;
class TutorialTarget;

/// The spotlight's picture: a shade over its whole rectangle with soft round holes. Inside `inner` of a
/// hole's radius the screen shows clear, and the shade comes back smoothly toward the rim.
class SpotlightShade final : public engine::Graphic {
public:
    struct Spot {
        engine::Vec2 centre;  ///< in this graphic's local space
        float radius = 0;
    };
    /// Grid cells across the shade's width; the height takes as many as keep them square.
    static constexpr int kColumns = 48;

    [[nodiscard]] const char* TypeName() const override { return "SpotlightShade"; }
    /// Markup: `color`, the shade's colour ("#RRGGBB"); its alpha is the spotlight's.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);
    void SetSpots(std::vector<Spot> spots, float inner);
    [[nodiscard]] const std::vector<Spot>& Spots() const { return _spots; }
    /// The shade's alpha at a local point, 0 in the clear middle of a hole.
    [[nodiscard]] float AlphaAt(engine::Vec2 point) const;

protected:
    void BuildMeshes(std::vector<engine::GraphicMesh>& meshes) override;

private:
    std::vector<Spot> _spots;
    float _inner = 0.6f;
};

/// Lights the interface objects registered for the advisor's line: it darkens the screen to `minAlpha` but
/// for a soft round hole over each of them (at most `kMaxSpots`), each `enlargeCoef` times the object's
/// longer side across. The holes follow their objects while it is on.
class TutorialCircleController final : public engine::Component,
                                       public engine::Updatable,
                                       public ITutorialCircleController {
public:
    static constexpr int kMaxSpots = 10;

    [[nodiscard]] const char* TypeName() const override { return "TutorialCircleController"; }
    void Inject(ITutorialTargetRegistry& registry) { _registry = &registry; }

    void Initialize() override;
    void SetSpotlightEnabled(bool enable) override;
    bool TryFindTargets(std::string_view targetId) override;
    void OnUpdate() override;

    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsEnabled() const { return _isEnabled; }
    [[nodiscard]] const std::vector<engine::RectTransform*>& LitRects() const { return _currentRects; }
    [[nodiscard]] float EnlargeCoef() const { return _enlargeCoef; }

protected:
    void OnCreate() override;

private:
    void UpdateSpots();

    ITutorialTargetRegistry* _registry = nullptr;
    SpotlightShade* _mainShade = nullptr;
    float _enlargeCoef = 2.0f;
    float _transparentRadius = 0.6f;
    float _minAlpha = 0.8f;
    float _originalMinAlpha = 0.8f;
    bool _initialized = false;
    engine::Property<bool> _isEnabled{false};
    std::vector<TutorialTarget*> _currentTargets;
    std::vector<engine::RectTransform*> _currentRects;

    BOOST_DESCRIBE_CLASS(TutorialCircleController, (), (), (),
                         (_mainShade, _enlargeCoef, _transparentRadius, _minAlpha))
};

}  // namespace veloria
