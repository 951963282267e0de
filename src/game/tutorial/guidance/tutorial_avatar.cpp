/*
 * Plays a queue of advisor lines as a chain of tweens, tasks and taps. The first line goes through
 * ShowAvatar, which slides the figure in and opens the balloon; later ones go through Reuse, which
 * shuts the balloon and opens it on the new text. Both lead to SetText, which types the text or
 * shows it whole depending on `_isTyping`. A tap goes to OnEndTypingAction, which completes an
 * unfinished line or runs its confirm action, and that action leads to the next line or to
 * HideAvatar.
 */
#include "game/tutorial/guidance/tutorial_avatar.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/localization/localize.h"
#include "game/goals/i_to_do_manager.h"
#include "game/goals/todo/to_do_entity.h"
#include "game/goals/todo/to_do_list.h"
#include "game/tutorial/guidance/tutorial_circle_controller.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace veloria {

VELORIA_COMPONENT(TutorialAvatar);

namespace {

constexpr std::string_view kHiddenOpen = "<color=#FFFFFF00>";
constexpr std::string_view kHiddenClose = "</color>";
/// The balloon's height beyond its text: the margins above and below it.
constexpr float kBalloonPadding = 120;
constexpr float kBalloonMinHeight = 260;

// The search resumes behind the inserted text, so a replacement that itself contains `what` is not
// replaced again. `what` must not be empty, or the loop would never end.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

/// Runs `action` once, whichever of a tween's completion or its kill comes first.
std::function<void()> Once(std::function<void()> action) {
    // The flag is shared because the returned function is copied into both OnComplete and OnKill;
    // a flag held by value would let each copy run the action.
    auto done = std::make_shared<bool>(false);
    return [done, action = std::move(action)] {
        if (*done) return;
        *done = true;
        action();
    };
}

}  // namespace

const char* TutorialAvatar::AnimationOf(Emotions emotion) {
    switch (emotion) {
        case Emotions::satisfaction:
            return "contentment";
        case Emotions::haughtiness:
            return "arrogance";
        case Emotions::wonder:
            return "astonishment";
        case Emotions::sad:
            return "sad";
        default:
            return "default";
    }
}

void TutorialAvatar::Inject(IToDoManager& toDo) { _toDoManager = &toDo; }

void TutorialAvatar::OnCreate() {
    // Kept before ShowAvatar first overwrites the image's colour with a clear one; both fades use
    // this authored colour as their dark end.
    if (_image) _fadeColor = _image->GetColor();
    for (auto [field, name] : {std::pair<const void*, const char*>{_avatarRT, "avatarRT"},
                               {_messageRT, "messageRT"},
                               {_messageText, "messageText"},
                               {_confirmButton, "confirmButton"},
                               {_canvas, "canvas"},
                               {_image, "image"}})
        if (!field) engine::log::Error("The advisor on {} names no {}", GetNode().Name(), name);
    // Hidden until the first line: the figure off the left edge, the balloon shut.
    if (_avatarRT) {
        // Moves her left by the width in her size delta: with 500 the x becomes -500, and the
        // slide later brings it to 0.
        _avatarRT->SetAnchoredPosition({-_avatarRT->SizeDelta().x, _avatarRT->AnchoredPosition().y});
        _avatarRT->GetNode().SetActive(false);
    }
    if (_messageRT) {
        _messageRT->GetNode().SetLocalScale({0, 0});
        _messageRT->GetNode().SetLocalRotation(kClosedAngle);
    }
    if (_image) _image->SetEnabled(false);
    if (_confirmButton) _confirmButton->GetNode().SetActive(false);
    if (_canvas) _canvas->SetEnabled(false);
    _isAvatarHidden.Set(true);
}

void TutorialAvatar::OnDestroy() { _cts.Cancel(); }

void TutorialAvatar::PlayAvatar(std::function<void()> onFinish, float closeDelay,
                                std::vector<AvatarKey> keys) {
    if (keys.empty()) {
        if (onFinish) onFinish();
        return;
    }
    const AvatarKey first = keys.front();
    if (keys.size() == 1) {
        _steps.clear();
        ShowAvatar(first, [this, onFinish] { HideAvatar(onFinish); }, closeDelay);
        return;
    }
    // Replaces whatever an earlier call left queued. With three keys the first is shown here and
    // two wait; each confirm pops one, and the confirm of the third finds the queue empty and
    // hides the advisor.
    _steps.assign(keys.begin() + 1, keys.end());
    ShowAvatar(first, [this, onFinish] { ShowNext(onFinish); }, closeDelay);
}

// TryFindTargets also switches the spotlight off when it finds nothing, so a line without targets
// clears the holes of the line before it. `_lit` keeps the answer for the end of the slide.
bool TutorialAvatar::Spotlight(const AvatarKey& key) {
    _lit = _tutorialCircleController && _tutorialCircleController->TryFindTargets(key.Key);
    return _lit;
}

void TutorialAvatar::ShowAvatar(const AvatarKey& key, std::function<void()> onConfirm, float closeDelay) {
    if (!_avatarRT || !_messageRT || !_messageText || !_confirmButton || !_canvas || !_image) {
        // The advisor cannot be shown; the step goes on as if her lines were read.
        if (onConfirm) onConfirm();
        return;
    }
    const bool found = Spotlight(key);
    SetEmotion(key.Emotion);
    _canvas->SetEnabled(true);
    // Killing comes before the poses below are set, because a killed balloon tween can still run
    // SetText for its old line; the reset then wipes that text.
    KillTweens();
    engine::TweenManager& tweens = GetRuntime().GetTweens();
    _image->SetEnabled(!found);
    _image->SetColor(engine::Color{0, 0, 0, 0});
    engine::tween::Colour(tweens, *_image, _fadeColor, engine::Seconds(kFadeSeconds));
    engine::Node& balloon = _messageRT->GetNode();
    balloon.SetLocalScale({0, 0});
    balloon.SetLocalRotation(kClosedAngle);
    _messageText->SetMarkup("");
    _avatarRT->GetNode().SetActive(true);
    Listen(key, std::move(onConfirm));
    _confirmButton->GetNode().SetActive(true);
    _confirmButton->SetEnabled(closeDelay <= 0);
    _confirmButton->SetInteractable(true);
    _isAvatarHidden.Set(false);
    // Set before the slide starts, not when letters appear, so that a tap during the slide or the
    // balloon's opening completes the line instead of confirming it unread.
    _isTyping = true;
    engine::tween::MoveAnchored(tweens, *_avatarRT, {0, _avatarRT->AnchoredPosition().y},
                                engine::Seconds(kSlideSeconds))
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([this, key, closeDelay] {
            _image->SetEnabled(!_lit);
            engine::TweenManager& tweens = GetRuntime().GetTweens();
            engine::Node& balloon = _messageRT->GetNode();
            balloon.SetActive(true);
            engine::tween::Rotate(tweens, balloon, 0, engine::Seconds(kBalloonSeconds));
            auto opened = Once([this, key] { SetText(key); });
            engine::tween::Scale(tweens, balloon, {1, 1}, engine::Seconds(kBalloonSeconds))
                .OnComplete(opened)
                .OnKill(opened);
            if (closeDelay > 0)
                GetRuntime().GetScheduler().Start(*this, UnlockButton(_cts.Token(), closeDelay));
        });
}

void TutorialAvatar::ShowNext(std::function<void()> onFinish) {
    if (_steps.empty()) {
        HideAvatar(std::move(onFinish));
        return;
    }
    // A copy, since pop_front destroys the element that front() refers to.
    const AvatarKey key = _steps.front();
    _steps.pop_front();
    Reuse(key, [this, onFinish] { ShowNext(onFinish); });
}

void TutorialAvatar::Reuse(const AvatarKey& key, std::function<void()> confirmAction) {
    const bool found = Spotlight(key);
    _image->SetEnabled(!found);
    SetEmotion(key.Emotion);
    Listen(key, std::move(confirmAction));
    _confirmButton->SetEnabled(true);
    _confirmButton->SetInteractable(true);
    _isTyping = true;
    engine::TweenManager& tweens = GetRuntime().GetTweens();
    engine::Node& balloon = _messageRT->GetNode();
    tweens.KillTarget(&balloon);
    balloon.SetActive(true);
    // The balloon shuts on the old line and opens again on the new one.
    auto completed = std::make_shared<bool>(false);
    // Runs once the balloon is shut, so the change of text is not seen, and typing begins while it
    // opens again. The two moves take 0.3 seconds each.
    auto closed = Once([this, key, completed] {
        SetText(key);
        _confirmButton->SetInteractable(true);
        // A kill leaves the flag false: whoever killed the tween sets the balloon's pose itself,
        // as OnEndTypingAction does, and a reopening tween would work against it.
        if (!*completed) return;
        engine::TweenManager& tweens = GetRuntime().GetTweens();
        engine::Node& balloon = _messageRT->GetNode();
        engine::tween::Rotate(tweens, balloon, 0, engine::Seconds(kBalloonSeconds));
        engine::tween::Scale(tweens, balloon, {1, 1}, engine::Seconds(kBalloonSeconds)).OnComplete([this] {
            _confirmButton->SetInteractable(true);
        });
    });
    engine::tween::Rotate(tweens, balloon, kClosedAngle, engine::Seconds(kBalloonSeconds));
    engine::tween::Scale(tweens, balloon, {0, 0}, engine::Seconds(kBalloonSeconds))
        .OnComplete([completed, closed] {
            *completed = true;
            closed();
        })
        .OnKill(closed);
}

void TutorialAvatar::HideAvatar(std::function<void()> onComplete) {
    if (_tutorialCircleController) _tutorialCircleController->SetSpotlightEnabled(false);
    _lit = false;
    // Turns true as she starts to leave, before `onComplete`, which waits for the slide of 0.7
    // seconds.
    _isAvatarHidden.Set(true);
    _steps.clear();
    if (!_avatarRT) {
        if (onComplete) onComplete();
        return;
    }
    KillTweens();
    engine::TweenManager& tweens = GetRuntime().GetTweens();
    _image->SetColor(_fadeColor);
    engine::tween::Colour(tweens, *_image, engine::Color{0, 0, 0, 0}, engine::Seconds(kFadeSeconds));
    // Blocks further taps while she leaves, since the last listener is still subscribed and would
    // run its confirm action again.
    _confirmButton->SetInteractable(false);
    engine::Node& balloon = _messageRT->GetNode();
    engine::tween::Scale(tweens, balloon, {0, 0}, engine::Seconds(kBalloonSeconds));
    engine::tween::Rotate(tweens, balloon, kClosedAngle, engine::Seconds(kBalloonSeconds));
    engine::tween::MoveAnchored(tweens, *_avatarRT,
                                {-_avatarRT->SizeDelta().x, _avatarRT->AnchoredPosition().y},
                                engine::Seconds(kSlideSeconds))
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([this, onComplete = std::move(onComplete)] {
            _confirmButton->SetInteractable(true);
            _avatarRT->GetNode().SetActive(false);
            // Shut before the finish action: it may start the next lines at once. Away, she takes no taps.
            _confirmButton->GetNode().SetActive(false);
            _canvas->SetEnabled(false);
            _image->SetEnabled(false);
            if (onComplete) onComplete();
        });
}

// Keeps one subscription at a time: the old line's listener goes before the new one comes,
// otherwise one tap would run both. A null `onConfirm` leaves the button without a listener.
void TutorialAvatar::Listen(const AvatarKey& key, std::function<void()> onConfirm) {
    _confirm.Dispose();
    if (!onConfirm) return;
    _confirm = _confirmButton->Clicked.Subscribe(*this, [this, key, onConfirm = std::move(onConfirm)] {
        OnEndTypingAction([this, key] { SetText(key); }, onConfirm);
    });
}

void TutorialAvatar::OnEndTypingAction(const std::function<void()>& onTyping,
                                       const std::function<void()>& onConfirm) {
    if (!_isTyping) {
        // The confirm action replaces this listener; a copy keeps it alive while it runs.
        std::function<void()> confirm = onConfirm;
        confirm();
        return;
    }
    // The first tap shows the whole line at once.
    KillTweens();
    _avatarRT->SetAnchoredPosition({0, _avatarRT->AnchoredPosition().y});
    engine::Node& balloon = _messageRT->GetNode();
    balloon.SetLocalScale({1, 1});
    balloon.SetLocalRotation(0);
    _avatarRT->GetNode().SetActive(true);
    balloon.SetActive(true);
    _image->SetColor(_fadeColor);
    // This order matters. The kill above may have started typing through SetText, and the reset
    // stops it; `_isTyping` must be false before `typing()`, because SetText then shows the whole
    // text rather than typing it again.
    _cts.Reset();
    _isTyping = false;
    std::function<void()> typing = onTyping;
    typing();
}

std::string TutorialAvatar::LineText(const std::string& key, std::int64_t additionalNumber,
                                     const std::string& additionalKey) {
    std::string text = Localize(key);
    // Every "*" is a placeholder: "Sell *" with 5 reads "Sell 5", and with no number given SetText
    // passes 0. The number goes in before the extra text, so a "*" inside that text stays.
    ReplaceAll(text, "*", std::to_string(additionalNumber));
    if (!additionalKey.empty()) ReplaceAll(text, "@", Localize(additionalKey));
    return text;
}

bool TutorialAvatar::TryGetToDoEntityValue(const std::string& args, std::int64_t& number) const {
    number = 0;
    ToDoList* list = _toDoManager ? _toDoManager->CurrentList().Value() : nullptr;
    if (!list) return false;
    const ToDoEntity* task = list->TryGetEntity(args);
    if (!task) return false;
    number = static_cast<std::int64_t>(task->TargetValue);
    return true;
}

void TutorialAvatar::SetText(const AvatarKey& key) {
    std::int64_t number = 0;
    if (key.ArgsType == AvatarKey::AdditionalArgsType::Number && !key.AdditionalArgs.empty())
        (void)TryGetToDoEntityValue(key.AdditionalArgs, number);  // no such task reads as 0
    const std::string additionalKey =
        key.ArgsType == AvatarKey::AdditionalArgsType::LocalizationKey ? key.AdditionalArgs : std::string();
    const std::string text = LineText(key.Key, number, additionalKey);
    if (text.empty() || !_messageText) return;
    // The whole text goes in first so that FitBalloon measures its final height; the balloon then
    // keeps its size while the letters appear.
    _messageText->SetMarkup(text);
    FitBalloon();
    RenewSource();
    if (_isTyping)
        GetRuntime().GetScheduler().Start(*this, TypeText(text, _cts.Token()));
    else
        ShowWhole(text);
}

void TutorialAvatar::RenewSource() { _cts.Reset(); }

void TutorialAvatar::FitBalloon() {
    // The balloon grows with its text, from its top edge.
    auto* labelRT = _messageText->GetNode().GetComponent<engine::RectTransform>();
    if (!labelRT) return;
    const float height = _messageText->PreferredSize(labelRT->Size().x).y;
    // A text 100 high needs 220 and gets the minimum of 260; one 200 high gets 320.
    _messageRT->SetSizeDelta(
        {_messageRT->SizeDelta().x, std::max(kBalloonMinHeight, height + kBalloonPadding)});
}

// For a position inside the text the result is larger than it, so the typing loop moves forward at
// each step. In "<b>Hi" it goes from 0 to 3, then to 4 and 5.
std::size_t TutorialAvatar::NextReveal(const std::string& text, std::size_t position) {
    if (position >= text.size()) return text.size();
    if (text[position] == '<') {
        const std::size_t close = text.find('>', position);
        return close == std::string::npos ? text.size() : close + 1;
    }
    // One character, whatever the length of its encoding.
    std::size_t next = position + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
    return next;
}

// "Hello" with 2 revealed gives "He", then "llo" inside the clear colour tag. The hidden letters
// keep their room, so words do not jump to another row while they are typed. `revealed` should be
// 0 or a place NextReveal returned; elsewhere the cut could split a character or a tag.
std::string TutorialAvatar::TypedMarkup(const std::string& text, std::size_t revealed) {
    if (revealed >= text.size()) return text;
    // The hidden part shows no markup of its own: its brackets become their full-width forms.
    std::string rest = text.substr(revealed);
    ReplaceAll(rest, "<", "\xEF\xBC\x9C");
    ReplaceAll(rest, ">", "\xEF\xBC\x9E");
    return text.substr(0, revealed) + std::string(kHiddenOpen) + rest + std::string(kHiddenClose);
}

void TutorialAvatar::ShowWhole(const std::string& text) {
    if (_messageText) _messageText->SetMarkup(text);
}

std::string TutorialAvatar::ShownText() const {
    return _messageText ? _messageText->Markup() : std::string();
}

// The text and the token are taken by value because the coroutine outlives the call of SetText
// that starts it, and with it that method's locals.
engine::Task<> TutorialAvatar::TypeText(std::string text, engine::CancellationToken token) {
    if (token.IsCancellationRequested() || text.empty()) co_return;
    _isTyping = true;
    _messageText->SetMarkup(TypedMarkup(text, 0));
    std::size_t i = 0;
    // Shows one step per pass with a wait of 0.01 seconds between, so 100 characters need 99
    // waits, about a second at the least.
    while (i < text.size() && !token.IsCancellationRequested() && _isTyping) {
        if (text[i] == '<' && text.find('>', i) == std::string::npos) break;
        i = NextReveal(text, i);
        _messageText->SetMarkup(TypedMarkup(text, i));
        if (i >= text.size()) break;
        // Whoever cancels the typing sets the line's text itself.
        if (co_await engine::Delay(engine::Seconds(kTypingSeconds), token).WithStatus() ==
            engine::WaitStatus::Cancelled)
            co_return;
    }
    // A cancelled task must not write its old text over that of the line that replaced it.
    if (token.IsCancellationRequested()) co_return;
    ShowWhole(text);
    if (i >= text.size()) _isTyping = false;
}

engine::Task<> TutorialAvatar::UnlockButton(engine::CancellationToken token, float delay) {
    (void)co_await engine::Delay(engine::Seconds(delay), token).WithStatus();
    _confirmButton->SetEnabled(true);
    _confirmButton->SetInteractable(true);
}

void TutorialAvatar::SetEmotion(Emotions emotion) {
    auto* state = _skeleton ? _skeleton->GetAnimationState() : nullptr;
    const char* name = AnimationOf(emotion);
    // Without a skeleton or the named animation the figure keeps what she is playing; a missing
    // expression does not stop the line.
    if (!state || !state->Data().FindAnimation(name)) return;
    state->SetAnimation(0, name, true);
}

// The targets must be the very objects the tweens were started on: the balloon's scale and
// rotation belong to its node, the slide to the rect transform and the fade to the image.
void TutorialAvatar::KillTweens() {
    engine::TweenManager& tweens = GetRuntime().GetTweens();
    if (_avatarRT) tweens.KillTarget(_avatarRT);
    if (_messageRT) tweens.KillTarget(&_messageRT->GetNode());
    if (_image) tweens.KillTarget(_image);
}

}  // namespace veloria
