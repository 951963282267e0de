#pragma once

#include "game/framework/windows/popup_window.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>
#include <utility>

namespace veloria {

/// A popup of the simulated platform that owes its caller exactly one answer: the player's, or `unanswered`
/// when the popup is closed, replaced by a newer question or destroyed. The service may also take it away
/// without an answer, when its request ran out of time.
template <class Answer>
class OneAnswerPopup : public PopupWindow {
public:
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }
    /// The close button, the dim cover and another window taking over all end the question unanswered.
    void Hide() override { Reply(_unanswered); }

protected:
    void Ask(std::function<void(Answer)> answer, Answer unanswered, std::string source) {
        Reply(_unanswered);
        PopupWindow::Open(std::move(source));
        _answer = std::move(answer);
        _unanswered = std::move(unanswered);
    }
    void Reply(Answer answer) {
        auto pending = std::exchange(_answer, {});
        PopupWindow::Hide();
        if (pending) pending(std::move(answer));
    }
    void Withdraw() {
        _answer = {};
        PopupWindow::Hide();
    }
    void OnDestroy() override {
        if (auto pending = std::exchange(_answer, {})) pending(_unanswered);
        PopupWindow::OnDestroy();
    }

private:
    std::function<void(Answer)> _answer;
    Answer _unanswered{};

    BOOST_DESCRIBE_CLASS(OneAnswerPopup, (PopupWindow), (), (), ())
};

}  // namespace veloria
