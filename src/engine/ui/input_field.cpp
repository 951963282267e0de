/*
 * Edits one line of text at its end and keeps the label, placeholder and caret in step with it.
 * Typed and assigned text both pass through Append, which filters it into _edit; the result is
 * then published to _text, and Show refreshes the nodes from there. Focus changes arrive in
 * OnUnfocusApp, keys in OnKeyboard, and OnUpdate blinks the caret while the field is focused.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/text/text_block.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

#include <unicode/uchar.h>

#include <cmath>

namespace engine {

namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

/// Whether `c` may follow `before` in a field of this type.
bool Accepts(InputField::ContentType type, std::u32string_view before, char32_t c) {
    // The tests look at one character and what precedes it, so unfinished input passes: a lone "-"
    // is valid Integer text and "-." valid Decimal text. Code that parses the value has to cope
    // with these and with an empty string.
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0xFFFD)
        return false;  // controls, broken bytes
    switch (type) {
        case InputField::ContentType::Plain:
            return true;
        case InputField::ContentType::Integer:
            return IsDigit(c) || (c == U'-' && before.empty());
        case InputField::ContentType::Decimal:
            if (c == U'.') return before.find(U'.') == std::u32string_view::npos;
            return IsDigit(c) || (c == U'-' && before.empty());
        case InputField::ContentType::Alphanumeric:
            return u_isalnum(static_cast<UChar32>(c)) != 0;
    }
    return false;
}

}  // namespace

void InputField::SetText(std::string_view text) {
    _edit.clear();
    Append(text);
    _text = _edit;
    Show();
}

// Runs the current text through the new filter, so "12a" becomes "12" on a switch to Integer.
void InputField::SetContentType(ContentType type) {
    _type = type;
    SetText(std::string(_text.Value()));
}

void InputField::SetCharacterLimit(std::size_t limit) {
    _limit = limit;
    SetText(std::string(_text.Value()));
}

void InputField::SetTextLabel(Label* label) {
    _label = label;
    Show();
}

void InputField::SetPlaceholder(Node* placeholder) {
    _placeholder = placeholder;
    Show();
}

void InputField::SetCaret(Node* caret) {
    // The old caret is hidden here because nothing in the field will switch it off once _caret
    // points elsewhere.
    if (_caret && _caret.Get() != caret) _caret->SetActive(false);
    _caret = caret;
    Show();
}

bool InputField::Append(std::string_view typed) {
    std::u32string text = utf8::Decode(_edit);
    bool changed = false;
    for (char32_t c : utf8::Decode(typed)) {
        // A full field ends the loop, while a refused character is merely skipped. With Integer,
        // limit 3 and "12" present, typing "a34" drops the a, takes the 3 and stops, giving "123".
        // The limit counts decoded characters, not bytes.
        if (_limit > 0 && text.size() >= _limit) break;
        if (!Accepts(_type, text, c)) continue;
        text.push_back(c);
        changed = true;
    }
    if (changed) _edit = utf8::Encode(text);
    return changed;
}

// Handles gaining as well as losing focus, as the argument tells. Setting _keepFocus again here
// undoes the release made by Return, so the field can hold its next focus.
void InputField::OnUnfocusApp(bool focused) {
    _focused = focused && _interactable;
    _keepFocus = _interactable;  // a field that cannot be used lets the focus go at once
    _blink = 0;
    Show();
}

void InputField::OnKeyboard(const Input& input) {
    if (!_focused) return;
    // Starts from the published text. Typed text goes in before Backspace is applied, so when both
    // arrive together Backspace removes the last typed character.
    _edit = _text.Value();
    bool changed = !input.Text().empty() && Append(input.Text());
    if (input.KeyPressed("Backspace") && !_edit.empty()) {
        std::u32string text = utf8::Decode(_edit);
        // Works on decoded text, so a multi-byte character goes as a whole instead of leaving
        // broken UTF-8.
        text.pop_back();
        _edit = utf8::Encode(text);
        changed = true;
    }
    if (changed) {
        _blink = 0;  // the caret stays lit while typing
        _text = _edit;
        Show();
    }
    if (input.KeyPressed("Return") || input.KeyPressed("Keypad Enter")) {
        _keepFocus = false;
        // A copy, because a handler may clear or replace the field's text while later handlers
        // still need the submitted string. Text typed in the same call is already published and so
        // included.
        const std::string submitted = _text.Value();
        Submitted.Raise(submitted);
    }
}

void InputField::OnUpdate() {
    if (!_focused) return;
    const bool wasVisible = CaretVisible();
    _blink += static_cast<float>(GetRuntime().GetTime().RealDelta());
    // One cycle is lit for 0.53 s and dark for 0.53 s. The remainder is kept so the rhythm holds:
    // 1.10 wraps to 0.04, which is lit again.
    if (_blink >= 2 * kCaretBlinkSeconds) _blink = std::fmod(_blink, 2 * kCaretBlinkSeconds);
    if (CaretVisible() != wasVisible) {
        if (Node* caret = Caret()) caret->SetActive(CaretVisible());
    }
}

bool InputField::CaretVisible() const { return _focused && _blink < kCaretBlinkSeconds; }

Node* InputField::Caret() {
    if (_caret) return _caret.Get();
    // An unfocused field makes no caret, so one that is never used gets no extra child node.
    if (!_focused) return nullptr;
    // Made on first focus, over the text.
    Node& caret = GetNode().CreateChild("Caret");
    auto& rect = caret.AddComponent<RectTransform>();
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    auto& image = caret.AddComponent<Image>();
    // Keeps the caret from taking taps meant for the field under it.
    image.SetRaycastTarget(false);
    if (Label* label = _label.Get()) image.SetColor(label->Settings().color);
    _caret = &caret;
    return &caret;
}

void InputField::Show() {
    Label* label = _label.Get();
    // Must come before PlaceCaret, which measures the label's text. SetText escapes tags, so a
    // typed "<b>" shows as written.
    if (label) label->SetText(_text.Value());
    if (_placeholder) _placeholder->SetActive(_text.Value().empty());
    if (Node* caret = Caret()) {
        caret->SetActive(CaretVisible());
        if (_focused) PlaceCaret();
    }
}

void InputField::PlaceCaret() {
    Node* caret = _caret.Get();
    Label* label = _label.Get();
    auto* fieldRect = GetNode().GetComponent<RectTransform>();
    auto* caretRect = caret ? caret->GetComponent<RectTransform>() : nullptr;
    if (!caretRect || !fieldRect) return;
    const float fontSize = label ? label->Settings().fontSize : 42;
    float x = 0;
    if (label) {
        // The caret follows the end of the text, wherever the label's alignment puts it.
        auto* labelRect = label->GetNode().GetComponent<RectTransform>();
        TextBlock* block = label->Block();
        if (labelRect && block) {
            // Text wider than the label counts as the label's width, which stops the caret at its
            // right edge. Otherwise the spare room sets the start: 60 of centred text in a label
            // of 200 leaves 140, so the text starts at 70 and ends at 130.
            const float width = std::min(block->PreferredSize().x, labelRect->Size().x);
            const float spare = labelRect->Size().x - width;
            const float aligned = label->Settings().horizontal == HorizontalAlign::Left     ? 0
                                  : label->Settings().horizontal == HorizontalAlign::Center ? spare / 2
                                                                                            : spare;
            // The label may be offset or scaled within the field, so its left edge is taken
            // through world space into the field's. Subtracting the field's left edge then matches
            // the caret's left anchor.
            const Vec2 labelLeft = GetNode().InverseTransformPoint(
                label->GetNode().TransformPoint({labelRect->LocalRect().x, 0}));
            x = labelLeft.x - fieldRect->LocalRect().x + aligned + width;
        }
    }
    caretRect->Place({0, 0.5f}, {x + kCaretWidth / 2, 0}, {kCaretWidth, fontSize * 1.1f});
}

}  // namespace engine
