#pragma once

#include "engine/core/ref.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

#include <string>

namespace engine {

class Label;

/// A one-line text box: a tap gives it the keyboard, typed text goes in at the end, Backspace takes the last
/// character away and Return submits. The text shows exactly as typed (never read as tags), a placeholder
/// stands in while it is empty, and a blinking caret marks the end while it has the focus.
class InputField : public Component, public FocusHandler, public Updatable {
public:
    enum class ContentType {
        Plain,         ///< anything printable
        Integer,       ///< digits, with a minus sign in front
        Decimal,       ///< digits, one point, a minus sign in front
        Alphanumeric,  ///< letters and digits of any script
    };
    /// Half a blink, on and off.
    static constexpr float kCaretBlinkSeconds = 0.53f;
    static constexpr float kCaretWidth = 4;

    [[nodiscard]] const char* TypeName() const override { return "InputField"; }

    [[nodiscard]] const ReadOnlyProperty<std::string>& Text() const { return _text; }
    /// Sets the text as if typed: characters the content type refuses are dropped, and it is cut to the
    /// limit.
    void SetText(std::string_view text);
    void SetContentType(ContentType type);
    /// In characters; 0 means no limit.
    void SetCharacterLimit(std::size_t limit);
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// The label that shows the text, the node shown while it is empty, and the caret (a thin image); the
    /// caret is made when none is given.
    void SetTextLabel(Label* label);
    void SetPlaceholder(Node* placeholder);
    void SetCaret(Node* caret);

    [[nodiscard]] bool Focused() const { return _focused; }
    [[nodiscard]] bool CaretVisible() const;
    /// Raised with the text when Return is pressed; the field then gives the keyboard up.
    Subject<const std::string&> Submitted;

    void OnUnfocusApp(bool focused) override;
    void OnKeyboard(const Input& input) override;
    [[nodiscard]] bool KeepsFocus() const override { return _keepFocus; }
    void OnUpdate() override;

protected:
    void OnEnable() override { Show(); }

private:
    /// Appends what the content type and the limit allow; true if anything changed.
    bool Append(std::string_view typed);
    void Show();
    void PlaceCaret();
    [[nodiscard]] Node* Caret();

    Property<std::string> _text;
    std::string _edit;  ///< the text being built before it is published
    ContentType _type = ContentType::Plain;
    std::size_t _limit = 0;
    bool _interactable = true;
    bool _focused = false;
    bool _keepFocus = true;
    float _blink = 0;
    Ref<Label> _label;
    Ref<Node> _placeholder;
    Ref<Node> _caret;
};

}  // namespace engine
