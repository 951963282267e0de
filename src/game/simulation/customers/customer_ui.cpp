/*
 * Drives the world-space bubble over a customer by switching its parts on and off, playing
 * skeleton animations and tweening node scales. `SetCustomer` wires the parts once and leaves them
 * hidden; the show and hide calls then work on optional template references, so a missing part is
 * skipped. The sticker and the thought bubble close themselves: one tween grows the node, its
 * completion starts a delayed shrink, and the end of that deactivates the node. Emoji are split
 * over two skeletons, and an active annoyance bubble takes priority over the tired button and
 * keeps the button skeleton in use.
 */
#include "game/simulation/customers/customer_ui.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/input/i_input_controller.h"
#include "game/hud/flights/currencies_animations_controller.h"
#include "game/simulation/customers/customer_annoyance.h"

#include <algorithm>

namespace veloria {

namespace {

constexpr float kOverHead = 5.4f;
constexpr double kPop = 0.3;
constexpr double kBubblePop = 0.15;
constexpr double kBubbleStay = 3;

/// Plays `name` on a track unless it already plays there; an unknown name plays nothing.
void Play(engine::SkeletonGraphic* skeleton, int track, std::string_view name, bool loop) {
    // The name is looked up before anything starts, so a skeleton whose data lacks it keeps
    // playing what it had.
    auto* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    if (state == nullptr || name.empty() || state->Data().FindAnimation(name) == nullptr) return;
    state->SetAnimation(track, name, loop);
}

// Empties track 0, the track that the sticker and both emoji skeletons play on.
void Clear(engine::SkeletonGraphic* skeleton) {
    if (auto* state = skeleton ? skeleton->GetAnimationState() : nullptr) state->SetEmptyAnimation(0, 0);
}

}  // namespace

void CustomerUI::Wire() {
    // References bind after the component is made, so the parts are wired once the customer is set up.
    if (_wired) return;
    // Guards the subscription below: wiring twice would add a second tap handler, and one tap
    // would run the tired action twice.
    _wired = true;
    if (_canvas) {
        _canvas->SetSpace(engine::Canvas::Space::World);
        _canvas->SetWorldSize({240, 200});
    }
    // The bubble floats over the head of a figure about four units tall.
    GetNode().SetLocalPosition({0, kOverHead});
    if (_restButton) {
        // The action is read at the tap, not at wiring, so `SetTiredAction` can replace it later
        // without subscribing again.
        _restButton->Clicked.Subscribe(*this, [this] {
            if (_tiredAction) _tiredAction();
            Clear(_emojiButtonSkeleton);
            SetActive(_emojiButtonSkeleton, false);
        });
    }
    // The figures over the buttons never take a tap meant for the button beneath.
    for (engine::Graphic* figure : {static_cast<engine::Graphic*>(_animatedSticker),
                                    static_cast<engine::Graphic*>(_emojiButtonSkeleton),
                                    static_cast<engine::Graphic*>(_emojiArtSkeleton)})
        if (figure) figure->SetRaycastTarget(false);
    // Whatever the template was saved with, the bubble starts empty, and the show calls activate
    // what they need.
    SetActive(_animatedSticker, false);
    SetActive(_emojiArtSkeleton, false);
    SetActive(_emojiButtonSkeleton, false);
    SetActive(_restButton, false);
    SetActive(_thoughtsContainer, false);
    SetActive(_flowFillAmount, false);
}

void CustomerUI::OnDestroy() {
    if (_annoyance) _annoyance->Stop();
}

// Accepts null, which is why callers pass template references without checking them first.
void CustomerUI::SetActive(engine::Component* part, bool active) {
    if (part) part->GetNode().SetActive(active);
}

// A repeated call skips the wiring and hands the new customer, sex and pause check to the
// annoyance bubble.
void CustomerUI::SetCustomer(Customer* customer, bool isMale, std::function<bool()> isSimulationPaused) {
    Wire();
    if (_annoyance) _annoyance->Setup(*this, customer, isMale, std::move(isSimulationPaused));
}

// The pointer is kept as well as subscribed to, because `ShowAnnoyance` reads the current zoom
// from it; the controller has to outlive that use.
void CustomerUI::SetInput(IInputController* input) {
    _input = input;
    if (_input) _input->CameraZoom().Subscribe(*this, [this](float size) { ChangeScale(size); });
}

void CustomerUI::ChangeScale(float orthographicSize) {
    // The scale is a twentieth of the camera size, held between 1 and 2: size 10 gives 0.5 and is
    // raised to 1, size 30 gives 1.5, and from 40 on it stays at 2.
    const float scale = std::clamp(orthographicSize * 0.5f / 10, 1.0f, 2.0f);
    _bubbleScale = scale;
    if (_holder) _holder->GetNode().SetLocalScale({scale, scale});
}

// Looks at the annoyance node's own flag, so the answer stays true while a parent is inactive.
bool CustomerUI::IsAnnoyanceActive() const { return _annoyance && _annoyance->GetNode().ActiveSelf(); }

// ---- the emotion sticker

void CustomerUI::ShowEmotion(VisitorEmotion emotion) {
    // Without a sticker the emoji is not shown either, and `IsShowingEmotion` keeps its value.
    if (_animatedSticker == nullptr) return;
    SetActive(_animatedSticker, true);
    _showingEmotion.Set(true);
    // Neutral has no case below, so it shows this sticker and no emoji.
    std::string_view sticker = "general_treatment_dream";
    std::optional<Emoji> emoji;
    switch (emotion) {
        case VisitorEmotion::Happy:
            sticker = "guest_served", emoji = Emoji::Smile;
            break;
        case VisitorEmotion::Fulfiled:
            sticker = "general_treatment_right";
            break;
        case VisitorEmotion::Dissapointed:
            sticker = "guest_unserved", emoji = Emoji::Sad;
            break;
        case VisitorEmotion::Confused:
            sticker = "general_treatment_wrong";
            break;
        case VisitorEmotion::Disgusted:
            sticker = "guest_unserved", emoji = Emoji::Vomit;
            break;
        default:
            break;
    }
    Play(_animatedSticker, 0, sticker, true);
    if (emoji) ShowEmoji(*emoji, false);
    auto& tweens = GetRuntime().GetTweens();
    engine::Node& rect = _animatedSticker->GetNode();
    // With the default settings the sticker grows for 0.3 s, stays for 3 s and shrinks for 0.3 s,
    // 3.6 s in all. The node is held through a `Ref` because it may be gone by the time the first
    // tween completes.
    engine::tween::Scale(tweens, rect, {_rigAnimScale, _rigAnimScale}, engine::Seconds(kPop))
        .OnComplete([this, &tweens, node = engine::Ref<engine::Node>(rect)] {
            if (!node) return;
            engine::tween::Scale(tweens, *node.Get(), {0, 0}, engine::Seconds(kPop))
                .SetDelay(engine::Seconds(_animDuration))
                .OnComplete([this] { DeactivateEmotion(); });
        });
}

void CustomerUI::HideEmotion() {
    if (_animatedSticker == nullptr) return;
    auto& tweens = GetRuntime().GetTweens();
    // Drops the pending stay and shrink of `ShowEmotion`, so that they don't run alongside this
    // shrink.
    tweens.KillTarget(&_animatedSticker->GetNode());
    engine::tween::Scale(tweens, _animatedSticker->GetNode(), {0, 0}, engine::Seconds(kPop))
        .OnComplete([this] { DeactivateEmotion(); });
}

// The common end of the timed and the requested hiding, also called directly by `HideAll` to skip
// the shrink. The art emoji goes with the sticker; the button emoji is left alone.
void CustomerUI::DeactivateEmotion() {
    if (_animatedSticker) {
        GetRuntime().GetTweens().KillTarget(&_animatedSticker->GetNode());
        SetActive(_animatedSticker, false);
    }
    _showingEmotion.Set(false);
    Clear(_emojiArtSkeleton);
    SetActive(_emojiArtSkeleton, false);
}

// ---- the emoji

std::string_view CustomerUI::GetAnimationNameByEmoji(Emoji emoji) const {
    switch (emoji) {
        case Emoji::Discontent:
            return "discontent";
        case Emoji::Furious:
            return "furious";
        case Emoji::FuriousMini:
            return "furious_mini";
        case Emoji::Tired:
            return "tired";
        case Emoji::Sad:
            return "sad";
        case Emoji::Smile:
            return "smile";
        case Emoji::Vomit:
            return "vomit";
    }
    // A value without a case gives an empty name, which `ShowEmoji` treats as a request to hide.
    return {};
}

void CustomerUI::ShowEmoji(Emoji emoji, bool loop) {
    const std::string_view name = GetAnimationNameByEmoji(emoji);
    if (name.empty()) {
        HideEmoji();
        return;
    }
    // These four play on the button skeleton, while Sad, Smile and Vomit play on the art skeleton.
    const bool onButton = emoji == Emoji::Discontent || emoji == Emoji::Furious ||
                          emoji == Emoji::FuriousMini || emoji == Emoji::Tired;
    if (onButton) {
        SetActive(_emojiButtonSkeleton, true);
        if (name != _currentEmoji) Play(_emojiButtonSkeleton, 0, name, loop);
        SetActive(_emojiArtSkeleton, false);
    } else {
        SetActive(_emojiArtSkeleton, true);
        if (name != _currentEmoji) Play(_emojiArtSkeleton, 0, name, loop);
        // Showing an art emoji normally hides the button skeleton, but during an annoyance both
        // stay visible.
        SetActive(_emojiButtonSkeleton, IsAnnoyanceActive());
    }
    _currentEmoji = name;
}

void CustomerUI::HideEmoji() {
    // While the annoyance bubble is active, the button skeleton keeps its animation and stays
    // visible.
    if (!IsAnnoyanceActive()) {
        Clear(_emojiButtonSkeleton);
        SetActive(_emojiButtonSkeleton, false);
    }
    Clear(_emojiArtSkeleton);
    SetActive(_emojiArtSkeleton, false);
    // An empty name matches no emoji, so the next `ShowEmoji` starts its animation even if it is
    // the same one again.
    _currentEmoji.clear();
}

// ---- the tired button

void CustomerUI::ShowTiredButton(bool show) {
    // During an annoyance a request to show the button is handled like a request to hide it.
    const bool shown = show && !IsAnnoyanceActive();
    SetActive(_restButton, shown);
    if (shown) {
        ShowEmoji(Emoji::Tired, true);
    } else {
        HideEmoji();
    }
}

void CustomerUI::SetTiredAction(std::function<void()> action) { _tiredAction = std::move(action); }

// ---- the annoyance bubble

void CustomerUI::ShowAnnoyance() {
    if (!GetNode().ActiveInHierarchy() || _annoyance == nullptr) return;
    // Activated before the game begins, so `IsAnnoyanceActive` is already true for anything that
    // `BeginAnnoyance` sets off.
    _annoyance->GetNode().SetActive(true);
    SetActive(_restButton, false);
    _annoyance->BeginAnnoyance();
    // Applies the zoom as it is now instead of waiting for the next change.
    if (_input) ChangeScale(_input->CameraZoom().Value());
    // Over the bubbles of the customers around, once per scene: a reused customer keeps its own order.
    if (_canvas && !_annoyanceRaised) {
        _canvas->SetSortingOrder(_canvas->SortingOrder() + 1);
        _annoyanceRaised = true;
    }
}

void CustomerUI::HideAnnoyance() {
    // The flag pairs this with the raise: order 5 becomes 6 on showing and 5 again here, and a
    // second hide leaves it at 5.
    if (_canvas && _annoyanceRaised) {
        _canvas->SetSortingOrder(_canvas->SortingOrder() - 1);
        _annoyanceRaised = false;
    }
    if (_annoyance) _annoyance->Stop();
}

// ---- the thought bubble

void CustomerUI::ShowCustomBubble(engine::Image* thought) {
    if (_thoughtsContainer == nullptr) return;
    engine::Node& bubble = _thoughtsContainer->GetNode();
    auto& tweens = GetRuntime().GetTweens();
    // Drops the timers of an earlier bubble. One opened at 0 s starts shrinking at 3.15 s, so
    // without this a bubble opened at 2 s would begin to close after 1.15 s instead of 3.15 s.
    tweens.KillTarget(&bubble);
    bubble.SetActive(true);
    // The picture is picked by comparing pointers, so showing one thought hides the other.
    SetActive(_queueIsFull, thought == _queueIsFull);
    SetActive(_noSeats, thought == _noSeats);
    bubble.SetLocalScale({0, 0});
    engine::tween::Scale(tweens, bubble, {1, 1}, engine::Seconds(kBubblePop)).OnComplete([this, &tweens] {
        if (!_thoughtsContainer) return;
        engine::tween::Scale(tweens, _thoughtsContainer->GetNode(), {0, 0}, engine::Seconds(kBubblePop))
            .SetDelay(engine::Seconds(kBubbleStay))
            .OnComplete([this] { SetActive(_thoughtsContainer, false); });
    });
}

void CustomerUI::ShowThoughtsQueueIsFull() { ShowCustomBubble(_queueIsFull); }

void CustomerUI::ShowThoughtsNoPlacesForRest() { ShowCustomBubble(_noSeats); }

void CustomerUI::HideThoughts() {
    if (_thoughtsContainer == nullptr) return;
    auto& tweens = GetRuntime().GetTweens();
    // Removes the delayed shrink of `ShowCustomBubble` before starting an immediate one.
    tweens.KillTarget(&_thoughtsContainer->GetNode());
    engine::tween::Scale(tweens, _thoughtsContainer->GetNode(), {0, 0}, engine::Seconds(kBubblePop))
        .OnComplete([this] { SetActive(_thoughtsContainer, false); });
}

void CustomerUI::SetShown(bool shown) {
    // Switches the canvas alone; the active flags and tweens of the parts are not touched here, so
    // their state is kept while hidden.
    if (_canvas) _canvas->SetEnabled(shown);
}

// Hides the sticker and the thought bubble at once, without their shrink tweens. The fill bar is
// not included; `HideFlow` closes that one.
void CustomerUI::HideAll() {
    if (_thoughtsContainer) {
        GetRuntime().GetTweens().KillTarget(&_thoughtsContainer->GetNode());
        SetActive(_thoughtsContainer, false);
    }
    DeactivateEmotion();
    ShowTiredButton(false);
    if (_annoyance) _annoyance->Stop();
}

// ---- the fill bar

void CustomerUI::SetFlow(float fill) {
    if (_flowFillAmount == nullptr) return;
    engine::Node& bar = _flowFillAmount->GetNode();
    // The pop-in plays just when the bar was inactive, so repeated calls with a growing fill
    // update the amount without restarting the tween.
    if (!bar.ActiveSelf()) {
        bar.SetActive(true);
        auto& tweens = GetRuntime().GetTweens();
        tweens.KillTarget(&bar);
        bar.SetLocalScale({0, 0});
        engine::tween::Scale(tweens, bar, {1, 1}, engine::Seconds(0.5)).SetEase(engine::Ease::OutBounce);
    }
    _flowFillAmount->SetFillAmount(fill);
}

void CustomerUI::HideFlow() {
    // An inactive bar is left alone; otherwise it stays active until the shrink has finished.
    if (_flowFillAmount == nullptr || !_flowFillAmount->GetNode().ActiveSelf()) return;
    engine::Node& bar = _flowFillAmount->GetNode();
    auto& tweens = GetRuntime().GetTweens();
    tweens.KillTarget(&bar);
    engine::tween::Scale(tweens, bar, {0, 0}, engine::Seconds(0.5))
        .SetEase(engine::Ease::OutBounce)
        .OnComplete([this] { SetActive(_flowFillAmount, false); });
}

void CustomerUI::PlayFlight(bool experience) {
    // The flight is dropped when there is no controller, no converter, or no interface position
    // for the bubble's world point.
    auto* flights = CurrenciesAnimationsController::Instance();
    if (flights == nullptr || !_worldToInterface) return;
    const auto from = _worldToInterface(GetNode().WorldPosition());
    if (!from) return;
    if (experience) {
        flights->Play(CurrencyType::Exp, *from, true, 1.4f, 1, 0.3f, 0.5f, true);
    } else {
        flights->Play(CurrencyType::Soft, *from, true, 0.7f, 5, 0.3f, 0.5f, false);
    }
}

void CustomerUI::PlayCoinAnimation() { PlayFlight(false); }

void CustomerUI::PlayExpAnimation() { PlayFlight(true); }

VELORIA_COMPONENT(CustomerUI);

}  // namespace veloria
