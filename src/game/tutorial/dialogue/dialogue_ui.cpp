/*
 * Puts a dialogue's lines on screen as a scrolling chat of bubbles, turns taps into clicks, and
 * drives the full-screen texts and the episode's closing picture that dialogue scripts call by
 * name. A logged node goes to the answers view, which takes a bubble from its pool or template,
 * lets it choose a layout and measure its text, may start the typed reveal, and then grows it in
 * at the end of the list. Bubbles are reused, so cleaning the log stops the typing and tweens on a
 * bubble before pooling it. The fade text and the end screen tell DialogueLongActions false when
 * they start and true when they hide. Script functions capture their component, so they are
 * unregistered when it is destroyed.
 */
#include "game/tutorial/dialogue/dialogue_ui.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/data/template_instantiator.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tasks/scheduler.h"
#include "engine/text/case_mapping.h"
#include "engine/text/rich_text.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_resources.h"
#include "game/framework/expressions/expressions_holder.h"
#include "game/framework/localization/localization.h"
#include "game/framework/localization/localize.h"
#include "game/framework/services/remote_config/payoff_config.h"
#include "game/framework/windows/button_action.h"
#include "game/startup/player/player_data.h"
#include "game/tutorial/dialogue/dialogue_functions.h"
#include "game/tutorial/dialogue/dialogue_long_actions.h"
#include "game/tutorial/dialogue/dialogues_library.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace veloria {

VELORIA_COMPONENT(DialogueHeaderUI);
VELORIA_COMPONENT(DialogueAnswersView);
VELORIA_COMPONENT(ResponseButton);
VELORIA_COMPONENT(DialogueContinueButton);
VELORIA_COMPONENT(FadeText);
VELORIA_COMPONENT(EpisodeEndScreen);
VELORIA_COMPONENT(EpisodesButton);

namespace {

// Left open on purpose: the separator, the name and the closing bracket after it are found by
// FillDialogueVariables.
constexpr std::string_view kPlaceholder = "[var";
constexpr engine::Seconds kGrowSeconds{0.2f};
constexpr engine::Seconds kScrollSeconds{0.7f};
constexpr engine::Seconds kFadeSeconds{0.3f};
/// From this many bubbles on, the log scrolls to the newest.
constexpr std::size_t kBubblesBeforeScroll = 3;

// The result is a view into the caller's text and must not outlive it. The casts matter because
// isspace is undefined for negative values, which a plain char holding a UTF-8 byte can be.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// These overloads accept null, so a layout part that is not wired up in the scene is skipped
// without a check at each call.
void SetActive(engine::RectTransform* rect, bool active) {
    if (rect) rect->GetNode().SetActive(active);
}
void SetActive(engine::Image* image, bool active) {
    if (image) image->GetNode().SetActive(active);
}

// Only the author is lowered, so the name has to be passed in lower case. Comparing the sizes
// first spares the lowering for most mismatches.
bool IsAuthor(std::string_view author, std::string_view name) {
    return author.size() == name.size() && LowerId(author) == name;
}

constexpr std::string_view kNoParse = "<noparse>";
constexpr std::string_view kNoParseEnd = "</noparse>";

/// Where the next visible character of a line's markup ends, from `position`: a tag outside a <noparse>
/// region is passed over whole with the character after it; `noParse` follows the regions.
std::size_t NextVisible(std::string_view line, std::size_t position, bool& noParse) {
    // Several tags in a row are passed in one call. In "<b>Hi</b>" the first call from 0 skips to
    // 3 and returns 4, just after the H; the next returns 5; the last skips the closing tag and
    // returns 9, the size. Inside a noparse region a '<' counts as an ordinary visible character.
    while (position < line.size()) {
        if (!noParse && line.substr(position).starts_with(kNoParse)) {
            noParse = true;
            position += kNoParse.size();
        } else if (noParse && line.substr(position).starts_with(kNoParseEnd)) {
            noParse = false;
            position += kNoParseEnd.size();
        } else if (!noParse && line[position] == '<') {
            const std::size_t close = line.find('>', position);
            // A '<' that is never closed takes the rest of the line with it, so the reveal ends
            // there at once.
            position = close == std::string_view::npos ? line.size() : close + 1;
        } else {
            break;
        }
    }
    if (position >= line.size()) return line.size();
    // UTF-8 continuation bytes have the top bits 10. They are taken along with their lead byte, so
    // the line is never cut inside a character: for a two-byte letter at 0 the result is 2.
    std::size_t next = position + 1;
    while (next < line.size() && (static_cast<unsigned char>(line[next]) & 0xC0) == 0x80) ++next;
    return next;
}

/// The line with only its first `revealed` bytes showing: the rest is laid out, so the words do not jump as
/// they appear, but drawn clear, its brackets in their full-width forms so that it holds no markup.
std::string TypedLine(std::string_view line, std::size_t revealed, bool noParse) {
    if (revealed >= line.size()) return std::string(line);
    std::string typed(line.substr(0, revealed));
    // The cut may fall inside a noparse region. Without closing it first, the colour tag added
    // next would be shown as text.
    if (noParse) typed += kNoParseEnd;
    typed += "<color=#FFFFFF00>";
    // "Hello" with 2 bytes revealed becomes "He<color=#FFFFFF00>llo</color>": all five letters
    // take up room, but only two are seen.
    for (const char c : line.substr(revealed)) {
        if (c == '<')
            typed += "\xEF\xBC\x9C";
        else if (c == '>')
            typed += "\xEF\xBC\x9E";
        else
            typed += c;
    }
    typed += "</color>";
    return typed;
}

}  // namespace

void DialogueSprites::Take(const engine::BuildContext& context) {
    // The first context's lookup is kept; later calls change nothing.
    if (!_lookup) _lookup = context.lookup.sprite;
}

const engine::SpriteFrame* DialogueSprites::Find(std::string_view qualifiedName) const {
    // A name without a colon is not a qualified one and gives null without asking the lookup, as
    // does any name before Take has supplied one.
    if (!_lookup || qualifiedName.find(':') == std::string_view::npos) return nullptr;
    return _lookup(qualifiedName);
}

std::string DialogueVariable(std::string_view name) {
    // Spaces around the name and its letter case do not matter. An unknown name gives an empty
    // string, so its placeholder vanishes from the line instead of showing up raw.
    const std::string key = LowerId(Trimmed(name));
    if (key == "salonname") return PlayerData::SalonName();
    if (key == "name") return PlayerData::Name();
    if (key == "catname") return PlayerData::PetName();
    return {};
}

std::string FillDialogueVariables(std::string_view text) {
    std::string filled;
    filled.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find(kPlaceholder, at);
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find(']', open);
        if (close == std::string_view::npos) break;  // an unclosed placeholder stays as written
        // In "Hi [var name]!" open is 3 and close is 12. "Hi " is copied, the name is read from 8
        // up to 12, and the scan resumes at 13 with the "!".
        filled.append(text.substr(at, open - at));
        // The name starts after "[var" and one separator.
        const std::size_t nameStart = std::min(open + kPlaceholder.size() + 1, close);
        // The result is later set as markup, so the player's own names go through EscapeTags
        // before they are joined to it. The min above keeps "[var]" valid: its start is held at
        // the bracket, and the name is empty.
        filled += engine::EscapeTags(DialogueVariable(text.substr(nameStart, close - nameStart)));
        at = close + 1;
    }
    filled.append(text.substr(at));
    return filled;
}

// --- DialogueHeaderUI ---

void DialogueHeaderUI::Inject(const DialoguesLibrary& library) { _library = &library; }

std::string DialogueHeaderUI::SpeakerName(std::string_view author, bool petName) {
    // The cat goes by the name the player gave it, but only when the caller asks for it and a name
    // has been set; otherwise it gets the translated word like any other speaker.
    if (petName && IsAuthor(author, "cat")) {
        const std::string& pet = PlayerData::PetName();
        return pet.empty() ? Localize("CAT") : pet;
    }
    // The speaker's id in capitals is the translation key. The casing rules are fixed to English
    // because others, such as Turkish with its dotted capital I, would produce a different key.
    return Localize(engine::UpperCase(author, "en"));
}

void DialogueHeaderUI::ShowLayout(Layout layout) {
    // At most one of the three containers is left on. The illustration is switched off as well,
    // because a bubble from the pool may have shown one in its last use.
    SetActive(_playerContainer, layout == Layout::Player);
    SetActive(_npcContainer, layout == Layout::Actor);
    SetActive(_readerContainer, layout == Layout::Reader);
    SetActive(_illustration, false);
}

void DialogueHeaderUI::SetPortrait(std::string_view author, PortraitEmotions emotion) {
    const bool isPlayer = IsAuthor(author, "player");
    // A missing library, portrait or frame ends in a null sprite, which is still assigned, so a
    // reused bubble does not keep the previous speaker's face.
    const std::string name =
        _library ? _library->Portraits().GetPortrait(LowerId(author), emotion) : std::string();
    const engine::SpriteFrame* sprite = name.empty() ? nullptr : _sprites.Find(name);
    if (isPlayer) {
        if (_playerSprite) _playerSprite->SetSprite(sprite);
        return;
    }
    // A portrait with "phone" in its sprite name is drawn in the phone image, any other in the
    // ordinary one, and the two are never on together. A missing sprite counts as ordinary.
    const bool phone = sprite && name.find("phone") != std::string::npos;
    SetActive(_phoneConversant, phone);
    SetActive(_conversantSprite, !phone);
    if (phone && _phoneConversant) _phoneConversant->SetSprite(sprite);
    if (!phone && _conversantSprite) _conversantSprite->SetSprite(sprite);
}

void DialogueHeaderUI::FitHeight(float height) {
    engine::RectTransform* rect = _rt ? _rt : GetNode().GetComponent<engine::RectTransform>();
    // The bubble is left at zero scale, and the answers view's Append grows it from there. Only
    // the height changes; the width stays as it was.
    GetNode().SetLocalScale({0, 0});
    if (rect) rect->SetSizeDelta({rect->SizeDelta().x, height});
}

void DialogueHeaderUI::SetLine(engine::Label* label, engine::Image* bubble, const DialogueNodeData& node) {
    _shownText = label;
    // Typing must stop before _line is replaced: Type keeps a byte offset into _line from frame to
    // frame, and that offset means nothing in another text. The old line this may write to the
    // label is overwritten just below.
    FinishTyping();
    _line = CheckText(node.localizedText);
    if (label) label->SetMarkup(_line);
    if (bubble) {
        const bool round = node.additionalInfo.find("-bubble") != std::string::npos;
        if (const auto* sprite = _sprites.Find(round ? _bubbleSprite : _defaultSprite))
            bubble->SetSprite(sprite);
    }
    // The height is measured with the whole line in the label, before any typing, so the bubble
    // does not grow as letters appear. With a main width of 600 and a label delta of -40 the text
    // wraps at 560; a preferred height of 90 plus a padding of 30 gives 120, unless the minimum is
    // larger.
    float height = _minHeight;
    if (label) {
        if (auto* rect = label->GetNode().GetComponent<engine::RectTransform>()) {
            const float width =
                _mainRT ? _mainRT->SizeDelta().x - std::abs(rect->SizeDelta().x) : rect->Size().x;
            height = std::max(height, label->PreferredSize(width).y + _padding);
        }
    }
    FitHeight(height);
}

void DialogueHeaderUI::Show(const DialogueNodeData& node) {
    // The author picks the layout: the player, nobody (an empty author, shown as plain reader text
    // without a portrait) or any other speaker. The line is set in full here; StartTyping has to
    // be called afterwards to reveal it letter by letter.
    if (IsAuthor(node.author, "player")) {
        ShowLayout(Layout::Player);
        if (_playerNameText) _playerNameText->SetText(engine::UpperCase(Localize("JANE"), ""));
        SetPortrait("player", node.emotion);
        SetLine(_playerText, _playerTextImage, node);
    } else if (node.author.empty()) {
        ShowLayout(Layout::Reader);
        SetLine(_readerText, nullptr, node);
    } else {
        ShowLayout(Layout::Actor);
        if (_conversantNameText)
            _conversantNameText->SetText(engine::UpperCase(SpeakerName(node.author, true), ""));
        SetPortrait(node.author, node.emotion);
        SetLine(_conversantText, _conversantTextImage, node);
    }
}

void DialogueHeaderUI::StartTyping() {
    // After an illustration there is no shown label, so this does nothing.
    if (!_shownText || _line.empty()) return;
    _typingCts.Reset();
    _typing = true;
    // The line is hidden at once, since Type first waits for the next frame and the full text
    // would flash up until then.
    _shownText->SetMarkup(TypedLine(_line, 0, false));
    GetRuntime().GetScheduler().Start(*this, Type(_typingCts.Token()));
}

engine::Task<> DialogueHeaderUI::Type(engine::CancellationToken token) {
    std::size_t revealed = 0;
    bool noParse = false;
    // Holds the fraction of a character not yet shown. At 40 characters a second and frames of
    // 0.02 s each frame adds 0.8: the first shows nothing, the second reaches 1.6, shows one and
    // carries 0.6. A long frame shows several at once.
    double owed = 0;
    while (revealed < _line.size()) {
        co_await engine::NextFrame(token);
        owed += GetRuntime().GetTime().Delta() * kTypingSpeed;
        for (; owed >= 1 && revealed < _line.size(); owed -= 1)
            revealed = NextVisible(_line, revealed, noParse);
        if (_shownText) _shownText->SetMarkup(TypedLine(_line, revealed, noParse));
    }
    _typing = false;
}

bool DialogueHeaderUI::FinishTyping() {
    // True is returned only when a reveal was really cut short, so a caller can tell a tap that
    // completed the text from one that had nothing to complete.
    if (!_typing) return false;
    _typingCts.Reset();
    _typing = false;
    if (_shownText) _shownText->SetMarkup(_line);
    return true;
}

// Sets up the speaker without a line: the text labels and any typing are left alone, and the cat
// is called by its translated word, not its given name. The node stays at zero scale until
// something scales it up.
void DialogueHeaderUI::Show(std::string_view author, PortraitEmotions emotion) {
    GetNode().SetLocalScale({0, 0});
    if (IsAuthor(author, "player")) {
        ShowLayout(Layout::Player);
        if (_playerNameText) _playerNameText->SetText(engine::UpperCase(Localize("JANE"), ""));
        SetPortrait("player", emotion);
    } else if (author.empty()) {
        ShowLayout(Layout::Reader);
    } else {
        ShowLayout(Layout::Actor);
        if (_conversantNameText)
            _conversantNameText->SetText(engine::UpperCase(SpeakerName(author, false), ""));
        SetPortrait(author, emotion);
    }
}

void DialogueHeaderUI::ShowAsIllustration(const engine::SpriteFrame* sprite) {
    if (!sprite) return;
    // Forgetting the label keeps later typing calls from writing to text that is now hidden.
    _shownText = nullptr;
    SetActive(_phoneConversant, false);
    SetActive(_conversantSprite, false);
    SetActive(_playerContainer, false);
    SetActive(_npcContainer, false);
    SetActive(_readerContainer, false);
    if (_illustration) {
        _illustration->SetSprite(sprite);
        SetActive(_illustration, false);
        SetActive(_illustration, true);
    }
    FitHeight(_illustrationHeight);
}

// --- DialogueAnswersView ---

void DialogueAnswersView::Register() {
    RegisterDialogueFunction("CleanLog", *this, [this](const ScriptArguments&) {
        Clean();
        return ScriptValue{};
    });
}

void DialogueAnswersView::Unregister() { UnregisterDialogueFunctions({"CleanLog"}); }

void DialogueAnswersView::OnCreate() {
    _mainRT = GetNode().GetComponent<engine::RectTransform>();
    _group = GetNode().GetComponent<engine::CanvasGroup>();
    if (!_group) _group = &GetNode().AddComponent<engine::CanvasGroup>();
    // The scroll view keeps its bubbles in the content under its viewport.
    if (_content && !_content->GetNode().Children().empty()) {
        engine::Node& viewport = *_content->GetNode().Children().front();
        if (!viewport.Children().empty()) _list = viewport.Children().front().get();
    }
    if (!_list) engine::log::Error("The dialogue's chat log on {} has no scrolled content", GetNode().Name());
    if (_plug) _plug->GetNode().SetActive(false);
}

// The registered function holds a pointer to this view, so it must be gone before the view is.
void DialogueAnswersView::OnDestroy() { Unregister(); }

DialogueHeaderUI* DialogueAnswersView::TakeBubble() {
    DialogueHeaderUI* bubble = nullptr;
    if (!_pool.empty()) {
        bubble = _pool.back();
        _pool.pop_back();
    } else {
        // If the scrolled content was not found, bubbles go under the view's own node: they still
        // appear, but outside the scrolled list.
        engine::Node& parent = _list ? *_list : GetNode();
        auto* instantiator = GetRuntime().Find<engine::ITemplateInstantiator>();
        engine::Node* made = instantiator ? instantiator->Instantiate(kBubbleTemplate, parent) : nullptr;
        bubble = made ? made->GetComponent<DialogueHeaderUI>() : nullptr;
        if (!bubble) {
            engine::log::Error("The dialogue's chat log cannot make a bubble from {}", kBubbleTemplate);
            return nullptr;
        }
    }
    bubble->GetNode().SetActive(true);
    bubble->GetNode().SetLocalScale({0, 0});
    return bubble;
}

void DialogueAnswersView::Append(DialogueHeaderUI& bubble) {
    // This list holds the bubbles on show, oldest first; Clean moves them back to the pool. A
    // bubble is in one of the two, never in both.
    _usedSlots.push_back(&bubble);
    engine::Node& node = bubble.GetNode();
    engine::TweenManager& tweens = GetRuntime().GetTweens();
    node.SetLocalScale({0, 0});
    // A reused bubble still has its old place among the children, so it is moved to the end, where
    // the newest line belongs.
    if (node.Parent()) node.SetSiblingIndex(node.Parent()->Children().size() - 1);
    engine::tween::Scale(tweens, node, {1, 1}, kGrowSeconds);
    // With three bubbles the method ends here; the fourth is the first to bring up the plug and
    // scroll.
    if (_usedSlots.size() <= kBubblesBeforeScroll) return;
    if (_plug) {
        engine::Node& plug = _plug->GetNode();
        plug.SetActive(true);
        // The plug is moved after the bubble was, so that it stays the last child, below the
        // newest line.
        if (plug.Parent()) plug.SetSiblingIndex(plug.Parent()->Children().size() - 1);
        plug.SetLocalScale({0, 0});
        engine::tween::Scale(tweens, plug, {1, 1}, kGrowSeconds);
    }
    ToBottom();
}

bool DialogueAnswersView::FinishTyping() {
    bool finished = false;
    // The call stands on the left of the || so that it runs for every bubble; the other way round,
    // the first finished one would leave the rest typing.
    for (DialogueHeaderUI* bubble : _usedSlots) finished = bubble->FinishTyping() || finished;
    return finished;
}

void DialogueAnswersView::Log(const DialogueNodeData& node, float width, bool typed) {
    // A node is logged once until Clean forgets the ids. The id is recorded before the other
    // checks, so a node without text, or one whose bubble could not be made, also counts as
    // logged.
    if (!_ids.insert(node.nodeId).second) return;
    if (node.localizedText.empty()) return;
    DialogueHeaderUI* bubble = TakeBubble();
    if (!bubble) return;
    bubble->Show(node);
    if (typed) bubble->StartTyping();
    // Only the width is replaced; the height is the one just fitted to the text.
    if (auto* rect = bubble->GetNode().GetComponent<engine::RectTransform>())
        rect->SetSizeDelta({width, rect->SizeDelta().y});
    Append(*bubble);
}

void DialogueAnswersView::Log(const engine::SpriteFrame* sprite) {
    DialogueHeaderUI* bubble = TakeBubble();
    if (!bubble) return;
    bubble->ShowAsIllustration(sprite);
    Append(*bubble);
}

void DialogueAnswersView::ToBottom() {
    if (_usedSlots.size() <= kBubblesBeforeScroll || !_content) return;
    engine::TweenManager& tweens = GetRuntime().GetTweens();
    // A scroll still under way is dropped first, or two tweens would pull the same position. This
    // finds it because the tween below is given the scroll view as its target. Position 0 is the
    // top of the log and 1 its bottom.
    tweens.KillTarget(_content);
    engine::ScrollView* scroll = _content;
    tweens
        .To(*this,
            engine::Accessor<float>{[scroll] { return scroll->NormalizedPosition().y; },
                                    [scroll](float y) { scroll->SetNormalizedPosition({0, y}); }},
            1.0f, kScrollSeconds)
        .SetTarget(*_content);
}

void DialogueAnswersView::Clean() {
    _ids.clear();
    for (DialogueHeaderUI* bubble : _usedSlots) {
        // Typing and the growing tween are ended before the bubble is pooled; otherwise they would
        // go on changing it after it had been handed out for another line.
        bubble->FinishTyping();
        GetRuntime().GetTweens().KillTarget(&bubble->GetNode());
        bubble->GetNode().SetActive(false);
        _pool.push_back(bubble);
    }
    _usedSlots.clear();
    if (_plug) _plug->GetNode().SetActive(false);
    if (_content) _content->SetNormalizedPosition({0, 0});
}

// --- ResponseButton ---

void ResponseButton::OnClick(std::function<void()> action) {
    if (_button) ButtonAction::Set(*_button, std::move(action));
}

void ResponseButton::SetText(std::string_view text) {
    if (_text) _text->SetMarkup(text);
}

// --- DialogueContinueButton ---

void DialogueContinueButton::OnPointerDown(const engine::PointerEvent& event) {
    // The button lies over the chat log, so it passes its pointer events on to the scroll view and
    // keeps only plain taps for itself. The press is remembered so that a release counts only if
    // the button was interactable when the finger went down.
    _pressed = _interactable;
    if (_interactable && _scroll) _scroll->OnPointerDown(event);
}

void DialogueContinueButton::OnBeginDrag(const engine::PointerEvent& event) {
    if (_scroll) _scroll->OnBeginDrag(event);
}

void DialogueContinueButton::OnDrag(const engine::PointerEvent& event) {
    // The vertical movement of a single event is compared, not the total, and sideways movement is
    // ignored. One event over the threshold turns the whole gesture into a drag.
    if (std::abs(event.delta.y) > kDragThreshold) _isDraggin = true;
    if (_scroll) _scroll->OnDrag(event);
}

void DialogueContinueButton::OnEndDrag(const engine::PointerEvent& event) {
    if (_scroll) _scroll->OnEndDrag(event);
}

void DialogueContinueButton::OnPointerUp(const engine::PointerEvent& event) {
    // Cleared before any return, so one press can lead to one click at most.
    const bool pressed = std::exchange(_pressed, false);
    if (!_interactable || !pressed) return;
    const bool dragged = std::exchange(_isDraggin, false);
    if (!dragged && _clickHandler) {
        // The handler may replace itself while it runs.
        std::function<void()> handler = _clickHandler;
        handler();
    }
    if (_scroll) _scroll->OnPointerUp(event);
}

// --- FadeText ---

void FadeText::OnCreate() {
    _hash = DialogueLongActions::KeyOf(this);
    if (_image) _image->GetNode().SetActive(false);
}

void FadeText::OnDestroy() {
    _cts.Cancel();
    Unregister();
}

void FadeText::Register() {
    // ShowFadeText hides itself after a time and is reported as a long action. ForceShowFadeText
    // stays up until HideShowFade is called and starts no long action.
    RegisterDialogueFunction("ShowFadeText", *this, [this](const ScriptArguments& arguments) {
        Show(std::get<std::string>(arguments[0]));
        return ScriptValue{};
    });
    RegisterDialogueFunction("ForceShowFadeText", *this, [this](const ScriptArguments& arguments) {
        ShowUnhandled(std::get<std::string>(arguments[0]));
        return ScriptValue{};
    });
    RegisterDialogueFunction("HideShowFade", *this, [this](const ScriptArguments&) {
        Hide();
        return ScriptValue{};
    });
}

void FadeText::Unregister() {
    UnregisterDialogueFunctions({"ShowFadeText", "ForceShowFadeText", "HideShowFade"});
}

// This stays true during the fade-out, since the image's node is switched off only when the fade
// completes.
bool FadeText::IsShown() const { return _image && _image->GetNode().ActiveSelf(); }

void FadeText::Display(std::string_view textKey, bool black) {
    if (!_image) return;
    engine::TweenManager& tweens = GetRuntime().GetTweens();
    // A fade-out still running would end by switching the image off, so it has to go before the
    // new text comes up.
    tweens.KillTarget(_image);
    if (_text) tweens.KillTarget(&_text->GetNode());
    // Without black the image keeps the colour it has, which is black if an earlier Show painted
    // it. The alpha is zeroed below in both cases, so the fade starts from clear.
    engine::Color colour = black ? engine::Color{0, 0, 0, 1} : _image->GetColor();
    if (_text) {
        _text->GetNode().SetLocalScale({0, 0});
        _text->SetMarkup(textKey.empty() ? std::string() : Localize(textKey));
    }
    _image->GetNode().SetActive(true);
    colour.a = 0;
    _image->SetColor(colour);
    engine::tween::Fade(tweens, *_image, 1, kFadeSeconds);
    if (_text) engine::tween::Scale(tweens, _text->GetNode(), {1, 1}, kFadeSeconds);
}

void FadeText::Show(std::string_view textKey) {
    Display(textKey, true);
    DialogueLongActions::Update(_hash, false);
    GetRuntime().GetScheduler().Start(*this, HideLater(_cts.Token()));
}

void FadeText::ShowUnhandled(std::string_view textKey) { Display(textKey, false); }

engine::Task<> FadeText::HideLater(engine::CancellationToken token) {
    // The timer runs in game time from the start of the fade-in: a faster game shows the text shorter.
    double left = _timeToHide;
    while (left > 0) {
        co_await engine::NextFrame(token);
        left -= GetRuntime().GetTime().Delta();
    }
    Hide();
}

void FadeText::Hide() {
    // Reported before the image is checked, so that the long action begun by Show also ends when
    // there is no image to fade.
    DialogueLongActions::Update(_hash, true);
    if (!_image) return;
    engine::TweenManager& tweens = GetRuntime().GetTweens();
    tweens.KillTarget(_image);
    if (_text) {
        tweens.KillTarget(&_text->GetNode());
        engine::tween::Scale(tweens, _text->GetNode(), {0, 0}, kFadeSeconds);
    }
    engine::Image* image = _image;
    // The node is switched off only after the fade, or the fade would not be seen. Display kills
    // this tween when a new text arrives first.
    engine::tween::Fade(tweens, *_image, 0, kFadeSeconds).OnComplete([image] {
        image->GetNode().SetActive(false);
    });
}

// --- EpisodeEndScreen ---

void EpisodeEndScreen::OnCreate() {
    _hash = DialogueLongActions::KeyOf(this);
    if (_skipButton) ButtonAction::Set(*_skipButton, [this] { Hide(); });
    GetNode().SetActive(false);
}

void EpisodeEndScreen::OnDestroy() {
    _cts.Cancel();
    Unregister();
}

void EpisodeEndScreen::Register() {
    RegisterDialogueFunction("ShowEpisodeEnd", *this, [this](const ScriptArguments& arguments) {
        Show(std::get<std::string>(arguments[0]));
        return ScriptValue{};
    });
}

void EpisodeEndScreen::Unregister() { UnregisterDialogueFunctions({"ShowEpisodeEnd"}); }

bool EpisodeEndScreen::IsShown() const { return GetNode().ActiveSelf(); }

std::string EpisodeEndScreen::CongratulationText(std::int32_t level) {
    // The title is the player's language's, the episode's number put in where it says "%1".
    std::string text = Localize("EPISODE_COMPLETED");
    // "Episode %1 completed" for episode 12 becomes "Episode 12 completed". Only the first "%1" is
    // replaced, and a translation without one is used as it stands.
    if (const auto at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, std::to_string(LevelToEpisodeConverter::GetEpisode(level)));
    return text;
}

void EpisodeEndScreen::Show(std::string_view background) {
    // The intro plays once on track 0; PlayLoopLater then puts the looping animation on the same
    // track, in its place.
    if (_skeletonGraphic)
        if (auto* state = _skeletonGraphic->GetAnimationState())
            state->SetAnimation(0, kIntroAnimation, false);
    if (_bgImage) {
        if (const auto* sprite = _sprites.Find(background))
            _bgImage->SetSprite(sprite);
        else
            engine::log::Error("The episode end screen has no picture {}", background);
    }
    DialogueLongActions::Update(_hash, false);
    GetNode().SetActive(true);
    if (_congText) _congText->SetText(CongratulationText(PlayerData::CurrentLevel()));
    // A screen shown again while its first timer runs must not get two loop starts. The cancelled
    // source is replaced because its token could not serve the new timer.
    _cts.Cancel();
    _cts = engine::CancellationSource();
    GetRuntime().GetScheduler().Start(*this, PlayLoopLater(_cts.Token()));
}

engine::Task<> EpisodeEndScreen::PlayLoopLater(engine::CancellationToken token) {
    co_await engine::Delay(engine::Seconds(kIntroSeconds), token);
    if (_skeletonGraphic)
        if (auto* state = _skeletonGraphic->GetAnimationState()) state->SetAnimation(0, kLoopAnimation, true);
}

void EpisodeEndScreen::Hide() {
    DialogueLongActions::Update(_hash, true);
    GetNode().SetActive(false);
    // Cancelling keeps the loop animation from starting on a screen that was closed during its
    // intro, for instance by the skip button.
    _cts.Cancel();
    _cts = engine::CancellationSource();
}

// --- EpisodesButton ---

void EpisodesButton::OnCreate() { _rt = GetNode().GetComponent<engine::RectTransform>(); }

void EpisodesButton::SetLabel(std::string_view sprite, float width, float height) {
    if (!_label) return;
    // An unknown sprite name leaves the old picture in place, while the new size is applied either
    // way.
    if (const auto* frame = _sprites.Find(sprite)) _label->SetSprite(frame);
    if (auto* rect = _label->GetNode().GetComponent<engine::RectTransform>())
        rect->SetSizeDelta({width, height});
}

void EpisodesButton::SwitchToResolveButton(std::function<void()> action) {
    SetLabel(_resolverSprite, _resolverLabelWidth, _resolverLabelHeight);
    OnClick(std::move(action));
}

void EpisodesButton::ToDefaultView(std::function<void()> action) {
    SetLabel(_defaultSprite, _defaultLabelWidth, _defaultLabelHeight);
    OnClick(std::move(action));
}

void EpisodesButton::OnClick(std::function<void()> action) {
    // An empty action is replaced by one that does nothing, so the button drops its former action
    // and still has something it can call.
    if (_button) ButtonAction::Set(*_button, action ? std::move(action) : std::function<void()>([] {}));
}

bool EpisodesButton::Interactable() const { return _button && _button->Interactable().Value(); }

void EpisodesButton::SetInteractable(bool interactable) {
    if (_button) _button->SetInteractable(interactable);
}

}  // namespace veloria
