/*
 * Shows an employee's collected tips over the scene and lets the player take them once, doubled or
 * tenfold. `Open` receives the amount as an observable property and a collect callback; the label
 * follows the property, and the buttons end in `Take`, which passes the callback a multiplier and
 * closes the popup. Closing means scaling the node to zero and setting `_isHidden`, the flag that
 * guards `Take`, `OnGems` and `Hide` against acting on a closed popup. The input controller and
 * the bills data must be set before `Open`.
 */
#include "game/hud/popups/small/employee_tips_popup.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/helpers/small_utilities.h"
#include "game/framework/input/i_input_controller.h"
#include "game/framework/input/input_controller.h"
#include "game/framework/localization/localize.h"
#include "game/framework/rewards/reward_type.h"
#include "game/framework/windows/button_action.h"
#include "game/hud/popups/popup_texts.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(EmployeeTipsPopup);

namespace {

constexpr engine::Seconds kScaleTime{0.3f};
constexpr float kSmallestScale = 1.0f;
constexpr float kLargestScale = 3.0f;

}  // namespace

float EmployeeTipsPopup::ScaleForZoom(float cameraSize) {
    // A size of 20 gives 20 * 0.5 / 10 * 1.5 = 1.5. The upper limit of 3 is reached at 40, and
    // sizes under about 13.3 stay at 1.
    return std::clamp(cameraSize * 0.5f / 10.0f * 1.5f, kSmallestScale, kLargestScale);
}

void EmployeeTipsPopup::OnCreate() {
    EventsHolder<OnTutorialStart>::Subscribe(*this, &EmployeeTipsPopup::OnTutorialStarted);
    EventsHolder<OnCloseLocalPopup>::Subscribe(*this, &EmployeeTipsPopup::OnLocalPopupClosed);
    if (_takeButton) ButtonAction::Set(*_takeButton, [this] { Take(1); });
    // The x2 takes double without an advert: nothing opens this panel yet.
    if (_adsButton) ButtonAction::Set(*_adsButton, [this] { Take(2); });
    if (_gemsButton) ButtonAction::Set(*_gemsButton, [this] { OnGems(); });
    SetButtonCaption(_takeButton, Localize("GAIN"));
    SetButtonCaption(_adsButton, Localize("TAKE_X2_REWARD") + "  <sprite=3>");
    // The price in this caption is fixed text, while `OnGems` charges `kGemPrice`; change the two
    // together.
    SetButtonCaption(_gemsButton, Localize("TAKE_X10_REWARD") + " <sprite=0> 10");
    // Starts at zero scale, the same state `Hide` leaves, so that the first opening also grows
    // from nothing.
    GetNode().SetLocalScale({0, 0});
}

void EmployeeTipsPopup::OnStart() {
    InputController::OnZoomChanged().Subscribe(*this, [this](float size) { ApplyZoom(size); });
}

void EmployeeTipsPopup::OnDestroy() {
    EventsHolder<OnTutorialStart>::Unsubscribe(*this, &EmployeeTipsPopup::OnTutorialStarted);
    EventsHolder<OnCloseLocalPopup>::Unsubscribe(*this, &EmployeeTipsPopup::OnLocalPopupClosed);
}

void EmployeeTipsPopup::ApplyZoom(float cameraSize) {
    const float scale = ScaleForZoom(cameraSize);
    if (_contentRT) _contentRT->GetNode().SetLocalScale({scale, scale});
    // The comparison is strict: at exactly `kArrowHiddenFrom` the arrow is already hidden.
    if (_arrow) _arrow->GetNode().SetActive(scale < kArrowHiddenFrom);
}

void EmployeeTipsPopup::Open(const engine::ReadOnlyProperty<std::int64_t>& tips,
                             std::function<void(std::int64_t)> collect) {
    // A camera slide still in progress is stopped before the forced move, which lasts as long as
    // the popup's growth, 0.3 s.
    _inputController->TryStopSliding();
    _inputController->ForceMoveCameraToTransform(GetNode(), false, {}, kScaleTime.count());
    // The zoom scale goes on the content, while the opening animation below runs on the popup's
    // own node.
    ApplyZoom(InputController::CurrentZoom());
    GetNode().SetActive(true);
    _isHidden = false;
    auto& tweens = GetRuntime().GetTweens();
    // Ends an animation left from an earlier opening, so that two do not drive the same scale.
    tweens.KillTarget(&GetNode());
    (void)engine::tween::Scale(tweens, GetNode(), {kShownScale, kShownScale}, kScaleTime);
    // A new opening follows the amount it is given, not the first one.
    _tipsValue.Dispose();
    // The subscription is not ended by `Hide`; it lasts until the next opening replaces it.
    _tipsValue = tips.Subscribe(*this, [this](std::int64_t amount) {
        if (_tipsNumberText)
            _tipsNumberText->SetMarkup("<sprite=1>+" + AddMultiplierPostFix(GetShortNumber(amount, 1000),
                                                                            _billsData->SoftMultiplier()));
    });
    _collectCallback = std::move(collect);
}

void EmployeeTipsPopup::Take(std::int64_t multiplier) {
    if (_isHidden) return;
    // Runs before `Hide`, so `_isHidden` is still false during the callback. Once `Hide` has set
    // it, a further tap collects nothing.
    if (_collectCallback) _collectCallback(multiplier);
    Hide();
}

void EmployeeTipsPopup::OnGems() {
    // Has to come before the purchase, or a tap on a closed popup could spend gems without a
    // reward.
    if (_isHidden) return;
    if (PlayerData::TryPurchaseByHard(kGemPrice, "employee_gems_tips", "", false, false, nullptr)) {
        Take(10);
        return;
    }
    // A failed purchase leaves the popup open, so the player can still choose another way to take
    // the tips.
    EventsHolder<OnFailedPurchase>::Invoke({.CurrencyType = CurrencyType::Hard, .PreviousWindow = nullptr});
}

void EmployeeTipsPopup::Hide() {
    if (_isHidden) return;
    _isHidden = true;
    // Without this an unfinished opening animation would go on and scale the popup up again.
    GetRuntime().GetTweens().KillTarget(&GetNode());
    GetNode().SetLocalScale({0, 0});
}

}  // namespace veloria
