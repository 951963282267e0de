#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"
#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/tutorial/guidance/i_tutorial_avatar.h"

#include <boost/describe/class.hpp>

#include <deque>
#include <functional>
#include <string>

namespace engine {
class Button;
class Canvas;
class Image;
class Label;
class RectTransform;
class SkeletonGraphic;
}  // namespace engine

namespace veloria {

class IToDoManager;
class TutorialCircleController;

/// The advisor: her figure slides in from the left edge, her balloon opens and types each line with the
/// line's expression, and a tap anywhere first finishes the typing, then goes on. While a line plays the
/// objects registered for it are lit by the spotlight; with none, the screen behind her dims.
class TutorialAvatar final : public engine::Component, public ITutorialAvatar {
public:
    static constexpr float kSlideSeconds = 0.7f;
    static constexpr float kBalloonSeconds = 0.3f;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kClosedAngle = -45.0f;
    /// The pause between two revealed characters.
    static constexpr float kTypingSeconds = 0.01f;

    [[nodiscard]] const char* TypeName() const override { return "TutorialAvatar"; }
    void Inject(IToDoManager& toDo);

    using ITutorialAvatar::PlayAvatar;
    void PlayAvatar(std::function<void()> onFinish, float closeDelay, std::vector<AvatarKey> keys) override;
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsAvatarHidden() const override {
        return _isAvatarHidden;
    }

    /// The line's text as the player reads it: "*" replaced by the number, "@" by the text of the extra key.
    [[nodiscard]] static std::string LineText(const std::string& key, std::int64_t additionalNumber,
                                              const std::string& additionalKey);
    /// The label's markup while `revealed` bytes of `text` show: the rest is laid out, but clear.
    [[nodiscard]] static std::string TypedMarkup(const std::string& text, std::size_t revealed);
    /// Where typing goes after `position`: past the next character, or past a whole markup tag.
    [[nodiscard]] static std::size_t NextReveal(const std::string& text, std::size_t position);
    /// The target value of the current list's task for `args`, when there is one.
    [[nodiscard]] bool TryGetToDoEntityValue(const std::string& args, std::int64_t& number) const;

    /// A line is being typed (or its balloon is still opening).
    [[nodiscard]] bool IsTyping() const { return _isTyping; }
    /// The text the balloon shows now, without its markup.
    [[nodiscard]] std::string ShownText() const;
    /// The animation the figure plays for an expression.
    [[nodiscard]] static const char* AnimationOf(Emotions emotion);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowAvatar(const AvatarKey& key, std::function<void()> onConfirm, float closeDelay);
    void ShowNext(std::function<void()> onFinish);
    void Reuse(const AvatarKey& key, std::function<void()> confirmAction);
    void HideAvatar(std::function<void()> onComplete);
    void Listen(const AvatarKey& key, std::function<void()> onConfirm);
    void OnEndTypingAction(const std::function<void()>& onTyping, const std::function<void()>& onConfirm);
    void SetText(const AvatarKey& key);
    engine::Task<> TypeText(std::string text, engine::CancellationToken token);
    engine::Task<> UnlockButton(engine::CancellationToken token, float delay);
    void SetEmotion(Emotions emotion);
    /// Lights the line's targets; false when there are none.
    bool Spotlight(const AvatarKey& key);
    void ShowWhole(const std::string& text);
    void FitBalloon();
    void KillTweens();
    void RenewSource();

    IToDoManager* _toDoManager = nullptr;
    engine::RectTransform* _avatarRT = nullptr;
    engine::RectTransform* _messageRT = nullptr;
    engine::Label* _messageText = nullptr;
    engine::Button* _confirmButton = nullptr;
    engine::Canvas* _canvas = nullptr;
    engine::Image* _image = nullptr;
    engine::SkeletonGraphic* _skeleton = nullptr;
    TutorialCircleController* _tutorialCircleController = nullptr;

    engine::Color _fadeColor;
    engine::CancellationSource _cts;
    engine::Subscription _confirm;
    bool _isTyping = false;
    bool _lit = false;
    std::deque<AvatarKey> _steps;
    engine::Property<bool> _isAvatarHidden{false};

    BOOST_DESCRIBE_CLASS(TutorialAvatar, (), (), (),
                         (_avatarRT, _messageRT, _messageText, _confirmButton, _canvas, _image, _skeleton,
                          _tutorialCircleController))
};

}  // namespace veloria
