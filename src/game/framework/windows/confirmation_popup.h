#pragma once

#include "game/framework/windows/popup_window.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>

namespace engine {
class Label;
}  // namespace engine

namespace veloria {

/// The yes-or-no (or single-button) question: buying with gems, a failed purchase, deleting the account,
/// changing the language. Every request brings its own actions; the popup keeps none from an earlier one.
class ConfirmationPopup : public PopupWindow {
public:
    /// Where the popup draws while it shows, unless a request says otherwise, and while it is hidden.
    static constexpr int kShownSortingOrder = 15;
    static constexpr int kHiddenSortingOrder = 2;

    struct Request {
        std::function<void()> onConfirm;  ///< none: confirming only closes the popup
        std::string textKey;
        std::function<void()> onCancel;
        bool oneButton = false;
        std::string specialSymbol;  ///< replaces every "@" of the text (a currency's inline sprite)
        std::string source;
        int sortingOrder = kShownSortingOrder;
        std::string confirmKey;  ///< the confirm button's caption; none: the popup's own
        std::string titleKey;  ///< the question's heading, "@" replaced as in the text; none: the popup's own
    };

    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }

    void RequestConfirm(Request request);
    /// Replaces the message with a text that is already translated.
    void SetDescriptionText(std::string_view text);
    /// True puts the confirm button first among its siblings, false second.
    void SetConfirmButtonToRightSide(bool first);

    BaseWindow* Open(std::string source) override;
    void Hide() override;

    [[nodiscard]] engine::Button* ConfirmButton() const { return _confirmButton; }
    [[nodiscard]] engine::Button* CancelButton() const { return _cancelButton; }
    [[nodiscard]] const char* TypeName() const override { return "ConfirmationPopup"; }

protected:
    void OnCreate() override;

private:
    void Confirm();
    void Cancel();
    engine::Label* ConfirmLabel() const;

    engine::Button* _confirmButton = nullptr;
    engine::Button* _cancelButton = nullptr;
    engine::Label* _messageText = nullptr;
    engine::Label* _titleText = nullptr;
    std::function<void()> _confirmAction;
    std::function<void()> _onCancel;
    std::string _defaultConfirmCaption;
    std::string _defaultTitle;

    BOOST_DESCRIBE_CLASS(ConfirmationPopup, (PopupWindow), (), (),
                         (_confirmButton, _cancelButton, _messageText, _titleText))
};

}  // namespace veloria
