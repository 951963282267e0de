/*
 * Shows a simulated advert on a canvas and reports its closing through a one-shot callback. On
 * creation the card hides itself and plugs into the advertising service, which can then drive it
 * through Open, Update and Dismiss. Open keeps the callback and the starting seconds, against
 * which later updates measure the countdown. The close button and destruction both run a pending
 * callback; Dismiss drops it without running it.
 */
#include "game/monetisation/simulated/simulated_advert_card.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/windows/window_tweens.h"
#include "game/monetisation/simulated/platform_views.h"
#include "platform/services.h"
#include "platform/simulated_adverts.h"

#include <algorithm>
#include <string>
#include <utility>

namespace veloria {

VELORIA_COMPONENT(SimulatedAdvertCard);

namespace {

void ShowPart(engine::RectTransform* part, bool on) {
    if (part) part->GetNode().SetActive(on);
}

}  // namespace

void SimulatedAdvertCard::OnCreate() {
    _canvas = GetNode().GetComponent<engine::Canvas>();
    if (_closeButton) {
        _closeButton->Clicked.Subscribe(*this, [this] {
            // The callback is taken out and the card hidden before it runs, so a callback that
            // opens the next advert does not get that one hidden again.
            auto close = std::exchange(_close, {});
            SetShown(false);
            if (close) close();
        });
    }
    SetShown(false);
    if (auto* services = PlatformServicesOf(*this)) services->Adverts().SetCard(this);
}

void SimulatedAdvertCard::OnDestroy() {
    if (auto* services = PlatformServicesOf(*this)) services->Adverts().SetCard(nullptr);
    // An advert on screen when the card goes ends as closed, so its request is not left open.
    if (auto close = std::exchange(_close, {})) close();
}

void SimulatedAdvertCard::Open(const platform::AdCard& card, std::function<void()> close) {
    _close = std::move(close);
    // The full length of the countdown, at least 1 because Show divides by it: opened with 30
    // seconds, an update with 15 left fills the timer to 0.5.
    _seconds = std::max(card.secondsLeft, 1);
    ShowPart(_rewardedTitle, card.kind == platform::AdKind::Rewarded);
    ShowPart(_interstitialTitle, card.kind == platform::AdKind::Interstitial);
    Show(card);
    SetShown(true);
    if (_rect) ShowThroughScaling(*_rect, kWindowScaleTime);
}

void SimulatedAdvertCard::Update(const platform::AdCard& card) {
    if (_shown) Show(card);
}

void SimulatedAdvertCard::Show(const platform::AdCard& card) {
    const bool rewarded = card.kind == platform::AdKind::Rewarded;
    // An interstitial shows none of these three parts; a rewarded video swaps the countdown and
    // note for the earned part once the reward is in.
    const bool counting = rewarded && !card.rewardEarned;
    ShowPart(_countdown, counting);
    ShowPart(_earlyCloseNote, counting);
    ShowPart(_earned, rewarded && card.rewardEarned);
    if (_secondsText) _secondsText->SetText(std::to_string(card.secondsLeft));
    if (_timerFill)
        _timerFill->SetFillAmount(static_cast<float>(card.secondsLeft) / static_cast<float>(_seconds));
}

void SimulatedAdvertCard::Dismiss() {
    _close = {};
    SetShown(false);
}

void SimulatedAdvertCard::SetShown(bool shown) {
    _shown = shown;
    if (_canvas) _canvas->SetEnabled(shown);
}

}  // namespace veloria
