/*
 * Offers to end the night early for an advert or for hard currency, and shows the time left and
 * the current price. The popup lives only at night: opening is refused by day, a queued opening
 * that comes too late steps aside, and the change to day hides it. Bind connects it to the day and
 * night service once the popup is both created and injected. Fly animates it out of the clock and
 * back into it.
 */
#include "game/hud/popups/daynight/day_night_popup.h"

#include "game/framework/seams/i_rewarded_adverts.h"

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/helpers/time_texts.h"
#include "game/framework/localization/localize.h"
#include "game/framework/windows/button_action.h"
#include "game/framework/windows/deferred_windows_service_interface.h"
#include "game/hud/popups/daynight/i_night_skip.h"
#include "game/hud/popups/popup_texts.h"
#include "game/hud/popups/rewards/i_reward_feedback.h"

namespace veloria {

VELORIA_COMPONENT(DayNightPopup);

namespace {

constexpr float kMidFlightScale = 0.2f;

}  // namespace

void DayNightPopup::Inject(IDeferredWindowsService& windowsService, INightSkip& dayNight,
                           IRewardedAdverts& advert) {
    DeferredWindow::Inject(windowsService);
    _dayNight = &dayNight;
    _advert = &advert;
    if (_created) Bind();
}

void DayNightPopup::OnCreate() {
    DeferredWindow::OnCreate();
    _created = true;
    if (_adsButton) {
        ButtonAction::Set(*_adsButton, [this] {
            // The popup may be gone when the advert ends, so the callback tests its reference
            // first.
            auto self = engine::Ref<DayNightPopup>(this);
            _advert->ShowRewarded(
                [self] {
                    // The day change then closes the popup.
                    if (self) self->_dayNight->TryForceStartDay();
                },
                [] {}, kPlacement);
        });
    }
    if (_hardButton) ButtonAction::Set(*_hardButton, [this] { OnSpeedUpByHard(); });
    Bind();
}

void DayNightPopup::Bind() {
    // Bound once both have come: the creation and the injection, in either order.
    if (_bound || !_dayNight) return;
    _bound = true;
    _dayNight->IsDay().Subscribe(*this, [this](bool isDay) {
        if (isDay) Hide();
    });
    _dayNight->CurrentCounter().Subscribe(*this, [this](TimeSpan) { ShowCounter(); });
}

// Without the service it counts as day, which keeps the popup shut and lets the code past this
// check use the service without a null test.
bool DayNightPopup::IsDay() const { return !_dayNight || _dayNight->IsDay().Value(); }

void DayNightPopup::ShowCounter() {
    if (IsDay()) return;
    if (_leftTime)
        _leftTime->SetMarkup("<sprite=2> " + SecondsToFormattedTime(_dayNight->LeftStateTimeInSeconds()));
    // The price is read again on each counter change along with the time, so the caption follows a
    // cost that changes during the night.
    SetButtonCaption(_hardButton, Localize("DAYNIGHT_POPUP_BUTTON") + " <size=40><sprite=0></size>" +
                                      std::to_string(_dayNight->GetSpeedupHardCost()));
}

BaseWindow* DayNightPopup::Open(std::string source) {
    // A null result tells the caller that nothing was opened or queued.
    if (IsDay()) return nullptr;
    return DeferredWindow::Open(std::move(source));
}

BaseWindow* DayNightPopup::OnOpenFromQueue(std::string forcedSource) {
    if (IsDay()) {
        // Queued at night and shown after sunrise: it steps aside, or the queue would wait for it for good.
        BaseWindow::Hide();  // NOLINT(bugprone-parent-virtual-call): not through the queue's own hide
        return nullptr;
    }
    SetButtonCaption(_adsButton, Localize("DAYNIGHT_POPUP_BUTTON") + " <sprite=3>");
    // Fills in the time and price before the window appears, without waiting for the next counter
    // change.
    ShowCounter();
    BaseWindow* shown = DeferredWindow::OnOpenFromQueue(std::move(forcedSource));
    Fly(true);
    return shown;
}

void DayNightPopup::Hide() {
    // Several paths can ask for the same hide, such as a purchase and the day change it brings.
    // The second one stops here and does not restart the closing flight.
    if (IsHidden()) return;
    DeferredWindow::Hide();
    Fly(false);
}

void DayNightPopup::OnSpeedUpByHard() {
    if (_dayNight->TryPurchaseDay()) {
        Hide();
        return;
    }
    EventsHolder<OnFailedPurchase>::Invoke({.CurrencyType = CurrencyType::Hard, .PreviousWindow = this});
}

void DayNightPopup::Fly(bool opening) {
    if (!_rect) return;
    auto& tweens = GetRuntime().GetTweens();
    // The kill comes before the canvas is enabled, because the kill handler of a closing flight
    // turns the canvas off and would otherwise blank the new flight.
    _openAnimationSequence.Kill();
    tweens.KillTarget(&_rect->GetNode());
    if (_canvas) _canvas->SetEnabled(true);
    engine::Node& node = _rect->GetNode();
    const engine::Seconds d = Duration();
    // The clock's place in the popup's own anchored space.
    engine::Vec2 clock{0, 0};
    // The clock's world position is brought into the parent's space and then measured from the
    // centre of the parent's rectangle: a local point of (300, 200) with the centre at (0, 50)
    // gives (300, 150). Without a target or a parent it stays (0, 0), and the popup only scales in
    // place.
    if (_target && node.Parent()) {
        const engine::Vec2 local = node.Parent()->InverseTransformPoint(_target->GetNode().WorldPosition());
        clock = local;
        if (auto* parentRect = node.Parent()->GetComponent<engine::RectTransform>())
            clock = local - parentRect->LocalRect().Center();
    }
    node.SetLocalScale(opening ? engine::Vec2{0, 0} : engine::Vec2{1, 1});
    _rect->SetAnchoredPosition(opening ? clock : engine::Vec2{0, 0});
    const float end = opening ? 1.0f : 0.0f;
    // The flight lasts twice the duration. With 0.5 seconds, the move takes the first 0.5 while
    // the scale reaches 0.2 at 0.25 and holds; the last 0.5 takes it from 0.2 to 1 when opening or
    // to 0 when closing.
    _openAnimationSequence = tweens.NewSequence(*this);
    _openAnimationSequence
        .Append(engine::tween::MoveAnchored(tweens, *_rect, opening ? engine::Vec2{0, 0} : clock, d)
                    .SetEase(engine::Ease::Linear))
        .Join(engine::tween::Scale(tweens, node, {kMidFlightScale, kMidFlightScale}, d / 2)
                  .SetEase(engine::Ease::Linear))
        .Append(engine::tween::Scale(tweens, node, {end, end}, d).SetEase(engine::Ease::Linear));
    // Puts the popup in its end state even when the flight is cut short. After closing, the canvas
    // is off and the scale 0, but the position is back at (0, 0) and not at the clock.
    _openAnimationSequence.OnKill([self = engine::Ref<DayNightPopup>(this), opening, end] {
        if (!self) return;
        if (self->_canvas) self->_canvas->SetEnabled(opening);
        if (self->_rect) {
            self->_rect->GetNode().SetLocalScale({end, end});
            self->_rect->SetAnchoredPosition({0, 0});
        }
    });
}

}  // namespace veloria
