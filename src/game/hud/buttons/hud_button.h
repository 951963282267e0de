#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/framework/helpers/time_span.h"
#include "game/startup/features/feature_type.h"

#include <boost/describe/class.hpp>

#include <string>

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace veloria {

class IFeaturesAvailabilityService;
class IUITooltip;

/// The base of every shortcut button on the HUD: ties the button to a feature, explains a locked one with the
/// shared tooltip, and announces when it is shown or hidden so its group can regroup.
class HudButton : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "HudButton"; }
    ~HudButton() override;

    void Inject(IFeaturesAvailabilityService& features, IUITooltip& tooltip);

    [[nodiscard]] int PositionInGroup() const { return _positionInGroup; }
    [[nodiscard]] bool IsFeatureAvailable() const;
    /// The localized hint of a locked button; empty when it has none.
    [[nodiscard]] virtual std::string NotAvailableTip() const;

    engine::Subject<HudButton&> Activate;
    engine::Subject<HudButton&> Deactivate;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Runs the button's own action; only called while its feature is available.
    virtual void OnPressed() {}
    /// The injection-time set-up; an override calls the base first.
    virtual void Construct();

private:
    void Press();
    void ShowNotAvailable(bool available);

    IFeaturesAvailabilityService* _featuresAvailabilityService = nullptr;
    IUITooltip* _uiTooltip = nullptr;
    engine::Button* _button = nullptr;
    int _positionInGroup = -1;
    FeatureType _relativeFeature = FeatureType::None;
    /// Names of the nodes under the button shown only while its feature is off ("Lock,Grey").
    std::string _showOnNotAvailable;
    std::string _notAvailableTip;
    bool _constructed = false;
    BOOST_DESCRIBE_CLASS(HudButton, (), (), (),
                         (_positionInGroup, _relativeFeature, _showOnNotAvailable, _notAvailableTip))
};

/// An offer view that shows how long its offer has left.
class IShowableTimer {
public:
    virtual ~IShowableTimer() = default;
    virtual void UpdateTimer(TimeSpan left) { (void)left; }
};

/// Slides a HUD button in from its right edge when it shows, then keeps it pulsing while it stays shown.
class HudButtonAnimator final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "HudButtonAnimator"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartPulse(float scale, float duration);
    void KillPulse();

    engine::RectTransform* _moveblePartRT = nullptr;
    engine::Sequence _sequence;
    BOOST_DESCRIBE_CLASS(HudButtonAnimator, (), (), (), (_moveblePartRT))
};

}  // namespace veloria
