/*
 * Links a button's click to the availability of a feature, and animates a part of a button while
 * it is shown. Construct subscribes to the click and to the feature's state; from then on Press
 * decides between the button's own action and the tooltip, while ShowNotAvailable keeps the locked
 * decorations in step. Inject has to come before OnStart when a feature is set, because Construct
 * uses the service at once.
 */
#include "game/hud/buttons/hud_button.h"
#include "game/hud/markup_lookups.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/localization/localize.h"
#include "game/hud/popups/tooltip/i_ui_tooltip.h"
#include "game/startup/features/i_features_availability_service.h"

#include <string_view>

namespace veloria {

VELORIA_COMPONENT(HudButton);
VELORIA_COMPONENT(HudButtonAnimator);

HudButton::~HudButton() = default;

void HudButton::Inject(IFeaturesAvailabilityService& features, IUITooltip& tooltip) {
    _featuresAvailabilityService = &features;
    _uiTooltip = &tooltip;
}

bool HudButton::IsFeatureAvailable() const {
    // A button tied to no feature counts as available, and the service is not asked.
    if (_relativeFeature == FeatureType::None) return true;
    return _featuresAvailabilityService->IsAvailable(_relativeFeature).Value();
}

std::string HudButton::NotAvailableTip() const {
    // An empty key would look up the placeholder text of a missing key; a button without a hint stays quiet.
    return _notAvailableTip.empty() ? std::string() : Localize(_notAvailableTip);
}

void HudButton::OnStart() {
    // A second run would subscribe to the click again, and one tap would then act twice.
    if (_constructed) return;
    _constructed = true;
    Construct();
}

void HudButton::Construct() {
    _button = GetNode().GetComponent<engine::Button>();
    if (_button) _button->Clicked.Subscribe(*this, [this] { Press(); });
    if (_relativeFeature == FeatureType::None) {
        // Available means hidden here: the decorations belong to the locked state, so without a
        // feature they are switched off once and for good.
        ShowNotAvailable(true);
        return;
    }
    _featuresAvailabilityService->IsAvailable(_relativeFeature).Subscribe(*this, [this](bool available) {
        ShowNotAvailable(available);
    });
}

void HudButton::ShowNotAvailable(bool available) {
    for (std::string_view name : SplitNames(_showOnNotAvailable)) {
        // A decoration that has gone is simply not found.
        if (engine::Node* decoration = GetNode().FindDeep(name)) decoration->SetActive(!available);
    }
}

void HudButton::Press() {
    // Availability is read again at the click, so a feature unlocked since the button was set up
    // works at once.
    if (IsFeatureAvailable()) {
        OnPressed();
        return;
    }
    const std::string tip = NotAvailableTip();
    if (tip.empty()) return;
    _uiTooltip->Open(GetNode(), tip);
}

void HudButton::OnEnable() { Activate.Raise(*this); }

void HudButton::OnDisable() { Deactivate.Raise(*this); }

namespace {
constexpr engine::Seconds kSlideTime{0.3};
constexpr float kPulseScale = 1.1f;
constexpr engine::Seconds kPulseTime{1.2};
}  // namespace

void HudButtonAnimator::OnEnable() {
    if (!_moveblePartRT) return;
    auto& tweens = GetRuntime().GetTweens();
    // Earlier tweens on the part go first, or a slide still under way would fight the new start
    // position.
    tweens.KillTarget(_moveblePartRT);
    tweens.KillTarget(&_moveblePartRT->GetNode());
    const engine::Vec2 at = _moveblePartRT->AnchoredPosition();
    // The start is one declared width to the right: a part 120 wide begins at x = 120 and slides
    // to 0, with y unchanged.
    _moveblePartRT->SetAnchoredPosition({_moveblePartRT->DeclaredSize().x, at.y});
    engine::tween::MoveAnchored(tweens, *_moveblePartRT, {0, at.y}, kSlideTime);
    StartPulse(kPulseScale, kPulseTime.count());
}

void HudButtonAnimator::StartPulse(float scale, float duration) {
    KillPulse();
    auto& tweens = GetRuntime().GetTweens();
    engine::Node& part = _moveblePartRT->GetNode();
    part.SetLocalScale({1, 1});
    engine::Sequence sequence = tweens.NewSequence(*this);
    sequence.Append(engine::tween::Scale(tweens, part, {scale, scale}, engine::Seconds(duration)))
        .Append(engine::tween::Scale(tweens, part, {1, 1}, engine::Seconds(duration)));
    // One loop grows to 1.1 in 1.2 seconds and shrinks back in another 1.2, and repeats until
    // KillPulse.
    sequence.SetEase(engine::Ease::Linear).SetLoops(-1);
    _sequence = sequence;
}

void HudButtonAnimator::KillPulse() { _sequence.Kill(); }

void HudButtonAnimator::OnDisable() {
    if (!_moveblePartRT) return;
    const engine::Vec2 at = _moveblePartRT->AnchoredPosition();
    _moveblePartRT->SetAnchoredPosition({_moveblePartRT->DeclaredSize().x, at.y});
    KillPulse();
    _moveblePartRT->GetNode().SetLocalScale({1, 1});
}

}  // namespace veloria
