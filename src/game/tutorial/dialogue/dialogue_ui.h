#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "engine/ui/pointer_events.h"
#include "game/framework/seams/i_dialogue_registrable.h"
#include "game/tutorial/dialogue/dialogue_data.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class ScrollView;
class SkeletonGraphic;
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class DialoguesLibrary;

/// The scene's sprites by qualified name ("sheet:frame"), as the dialogue's data names its portraits,
/// backgrounds and pictures. A component takes the lookup from its scene when its attributes are read.
class DialogueSprites {
public:
    void Take(const engine::BuildContext& context);
    /// The sprite, or null.
    [[nodiscard]] const engine::SpriteFrame* Find(std::string_view qualifiedName) const;

private:
    std::function<const engine::SpriteFrame*(std::string_view)> _lookup;
};

/// Declares the hook that takes the scene's sprite lookup while a component's attributes are read.
#define VELORIA_DIALOGUE_SPRITES                                                                         \
    bool SetAttribute(std::string_view, std::string_view, engine::BuildContext& context, std::string&) { \
        _sprites.Take(context);                                                                          \
        return false;                                                                                    \
    }

/// The text with every "[var name]" placeholder replaced by the names the player typed ("name",
/// "salonname", "catname"; any other name by nothing), in one pass from left to right. A name is inserted as
/// plain text, never read again as a placeholder or as markup; a "[var" without a closing "]" stays as it is.
[[nodiscard]] std::string FillDialogueVariables(std::string_view text);
/// A placeholder's value: the trimmed name compared in lower case, as plain text.
[[nodiscard]] std::string DialogueVariable(std::string_view name);

/// The speaker strip of the dialogue, and each message bubble of its chat log: the player's, an actor's or
/// the narrator's layout, with name, portrait and line; or a picture.
class DialogueHeaderUI : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "DialogueHeaderUI"; }
    VELORIA_DIALOGUE_SPRITES
    void Inject(const DialoguesLibrary& library);

    /// Characters a second that a line is typed out at.
    static constexpr float kTypingSpeed = 45;

    /// Fills a bubble for a line.
    void Show(const DialogueNodeData& node);
    /// Types the line out, character by character.
    void StartTyping();
    /// Shows the whole line at once; false when it was not being typed.
    bool FinishTyping();
    [[nodiscard]] bool IsTyping() const { return _typing; }
    /// Fills the header for a speaker, without a line.
    void Show(std::string_view author, PortraitEmotions emotion);
    /// Turns the bubble into a picture; nothing without a sprite.
    void ShowAsIllustration(const engine::SpriteFrame* sprite);
    [[nodiscard]] static std::string CheckText(std::string_view text) { return FillDialogueVariables(text); }

    [[nodiscard]] engine::RectTransform* RT() const { return _mainRT; }
    [[nodiscard]] engine::Label* PlayerText() const { return _playerText; }
    [[nodiscard]] engine::Label* ConversantText() const { return _conversantText; }
    [[nodiscard]] engine::Label* ReaderText() const { return _readerText; }
    /// The label the last line went to, or null for a picture.
    [[nodiscard]] engine::Label* ShownText() const { return _shownText; }

private:
    enum class Layout { Player, Actor, Reader };
    void ShowLayout(Layout layout);
    void SetPortrait(std::string_view author, PortraitEmotions emotion);
    void SetLine(engine::Label* label, engine::Image* bubble, const DialogueNodeData& node);
    void FitHeight(float height);
    [[nodiscard]] static std::string SpeakerName(std::string_view author, bool petName);
    engine::Task<> Type(engine::CancellationToken token);

    std::string _line;
    bool _typing = false;
    engine::CancellationSource _typingCts;

    const DialoguesLibrary* _library = nullptr;
    DialogueSprites _sprites;
    engine::Label* _shownText = nullptr;

    engine::RectTransform* _rt = nullptr;
    engine::RectTransform* _playerContainer = nullptr;
    engine::RectTransform* _npcContainer = nullptr;
    engine::RectTransform* _readerContainer = nullptr;
    engine::Image* _illustration = nullptr;
    engine::Label* _playerText = nullptr;
    engine::Label* _conversantText = nullptr;
    engine::Label* _readerText = nullptr;
    engine::Label* _playerNameText = nullptr;
    engine::Label* _conversantNameText = nullptr;
    engine::Image* _playerSprite = nullptr;
    engine::Image* _conversantSprite = nullptr;
    engine::Image* _phoneConversant = nullptr;
    engine::Image* _playerTextImage = nullptr;
    engine::Image* _conversantTextImage = nullptr;
    engine::RectTransform* _mainRT = nullptr;
    std::string _defaultSprite;
    std::string _bubbleSprite;
    /// The bubble's least height, and its height around a line: the line's own plus this.
    float _minHeight = 0;
    float _padding = 0;
    float _illustrationHeight = 0;

    BOOST_DESCRIBE_CLASS(DialogueHeaderUI, (), (), (),
                         (_rt, _playerContainer, _npcContainer, _readerContainer, _illustration, _playerText,
                          _conversantText, _readerText, _playerNameText, _conversantNameText, _playerSprite,
                          _conversantSprite, _phoneConversant, _playerTextImage, _conversantTextImage,
                          _mainRT, _defaultSprite, _bubbleSprite, _minHeight, _padding, _illustrationHeight))
};

/// The chat log: each line the dialogue reaches becomes a bubble, pictures too; from the fourth bubble on the
/// log scrolls to the newest.
class DialogueAnswersView : public engine::Component, public IDialogueRegistrable {
public:
    static constexpr const char* kBubbleTemplate = "ui/dialogue/dialogue_bubble";

    [[nodiscard]] const char* TypeName() const override { return "DialogueAnswersView"; }

    /// Adds a line once per dialogue, typed out or whole; a node without a line is only remembered.
    void Log(const DialogueNodeData& node, float width, bool typed = true);
    /// Shows every line being typed whole; false when none was.
    bool FinishTyping();
    /// Adds a picture.
    void Log(const engine::SpriteFrame* sprite);
    void ToBottom();
    /// "CleanLog": forgets every line and returns the bubbles.
    void Clean();

    [[nodiscard]] engine::CanvasGroup* Group() const { return _group; }
    [[nodiscard]] engine::RectTransform* MainRT() const { return _mainRT; }
    [[nodiscard]] engine::ScrollView* Scroll() const { return _content; }
    [[nodiscard]] const std::vector<DialogueHeaderUI*>& UsedSlots() const { return _usedSlots; }

    void Register() override;
    void Unregister();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    [[nodiscard]] DialogueHeaderUI* TakeBubble();
    void Append(DialogueHeaderUI& bubble);

    engine::ScrollView* _content = nullptr;
    engine::CanvasGroup* _group = nullptr;
    engine::RectTransform* _mainRT = nullptr;
    /// The scrolled content the bubbles are added to.
    engine::Node* _list = nullptr;
    engine::RectTransform* _plug = nullptr;
    std::vector<DialogueHeaderUI*> _usedSlots;
    std::vector<DialogueHeaderUI*> _pool;
    std::set<std::int32_t> _ids;

    BOOST_DESCRIBE_CLASS(DialogueAnswersView, (), (), (), (_content, _plug))
};

/// An answer or the end button of the dialogue.
class ResponseButton : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "ResponseButton"; }
    /// The action becomes the button's only one.
    void OnClick(std::function<void()> action);
    void SetText(std::string_view text);
    [[nodiscard]] engine::Button* GetButton() const { return _button; }

private:
    engine::Button* _button = nullptr;
    engine::Label* _text = nullptr;
    BOOST_DESCRIBE_CLASS(ResponseButton, (), (), (), (_button, _text))
};

/// The tap area over the chat log: a tap advances the dialogue, a vertical swipe scrolls the log.
class DialogueContinueButton : public engine::Component,
                               public engine::PointerDownHandler,
                               public engine::DragHandler {
public:
    /// Screen units a pointer may move up or down in one event before the gesture counts as a swipe.
    static constexpr float kDragThreshold = 2;

    [[nodiscard]] const char* TypeName() const override { return "DialogueContinueButton"; }
    void SetClickHandler(std::function<void()> handler) { _clickHandler = std::move(handler); }
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

private:
    engine::ScrollView* _scroll = nullptr;
    bool _interactable = true;
    bool _isDraggin = false;
    bool _pressed = false;
    std::function<void()> _clickHandler;
    BOOST_DESCRIBE_CLASS(DialogueContinueButton, (), (), (), (_scroll))
};

/// The fade screen: black with a short text, for a set time or until hidden.
class FadeText : public engine::Component, public IDialogueRegistrable {
public:
    [[nodiscard]] const char* TypeName() const override { return "FadeText"; }

    /// "ShowFadeText": a long action that hides itself after the set time.
    void Show(std::string_view textKey);
    /// "ForceShowFadeText": stays until hidden.
    void ShowUnhandled(std::string_view textKey);
    /// "HideShowFade".
    void Hide();
    [[nodiscard]] bool IsShown() const;

    void Register() override;
    void Unregister();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Display(std::string_view textKey, bool black);
    engine::Task<> HideLater(engine::CancellationToken token);

    engine::Image* _image = nullptr;
    engine::Label* _text = nullptr;
    engine::RectTransform* _textRT = nullptr;
    float _timeToHide = 2;
    std::int32_t _hash = 0;
    engine::CancellationSource _cts;
    BOOST_DESCRIBE_CLASS(FadeText, (), (), (), (_image, _text, _textRT, _timeToHide))
};

/// The screen that congratulates the player on a finished episode, until skipped.
class EpisodeEndScreen : public engine::Component, public IDialogueRegistrable {
public:
    static constexpr const char* kIntroAnimation = "sw_episode_ending_1";
    static constexpr const char* kLoopAnimation = "sw_episode_ending_2";
    static constexpr float kIntroSeconds = 5.4f;

    [[nodiscard]] const char* TypeName() const override { return "EpisodeEndScreen"; }
    VELORIA_DIALOGUE_SPRITES

    /// "ShowEpisodeEnd": a long action until the player skips.
    void Show(std::string_view background);
    void Hide();
    [[nodiscard]] bool IsShown() const;
    /// "Congratulations\nEpisode %1 completed!" in the player's language, with the episode of the player's
    /// level.
    [[nodiscard]] static std::string CongratulationText(std::int32_t level);

    void Register() override;
    void Unregister();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Task<> PlayLoopLater(engine::CancellationToken token);

    DialogueSprites _sprites;
    engine::Label* _congText = nullptr;
    engine::Button* _skipButton = nullptr;
    engine::SkeletonGraphic* _skeletonGraphic = nullptr;
    engine::Image* _bgImage = nullptr;
    engine::CancellationSource _cts;
    std::int32_t _hash = 0;
    BOOST_DESCRIBE_CLASS(EpisodeEndScreen, (), (), (), (_congText, _skipButton, _skeletonGraphic, _bgImage))
};

/// A button with two looks: the default label and the resolve label.
class EpisodesButton : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "EpisodesButton"; }
    VELORIA_DIALOGUE_SPRITES

    void SwitchToResolveButton(std::function<void()> action);
    void ToDefaultView(std::function<void()> action);
    void OnClick(std::function<void()> action);
    [[nodiscard]] bool Interactable() const;
    void SetInteractable(bool interactable);
    [[nodiscard]] engine::RectTransform* RT() const { return _rt; }

protected:
    void OnCreate() override;

private:
    void SetLabel(std::string_view sprite, float width, float height);

    DialogueSprites _sprites;
    std::string _resolverSprite;
    std::string _defaultSprite;
    engine::Button* _button = nullptr;
    engine::Image* _label = nullptr;
    engine::RectTransform* _rt = nullptr;
    float _defaultLabelWidth = 89;
    float _defaultLabelHeight = 72;
    float _resolverLabelWidth = 99;
    float _resolverLabelHeight = 82;
    BOOST_DESCRIBE_CLASS(EpisodesButton, (), (), (),
                         (_resolverSprite, _defaultSprite, _button, _label, _defaultLabelWidth,
                          _defaultLabelHeight, _resolverLabelWidth, _resolverLabelHeight))
};

}  // namespace veloria
