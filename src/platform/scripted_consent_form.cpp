/*
 * Answers a consent form from the script: Open takes the next step and schedules its answer, and
 * Close cancels it.
 */
#include "platform/scripted_consent_form.h"

namespace platform {

void ScriptedConsentForm::Open(std::optional<bool> current, std::function<void(std::optional<bool>)> answer) {
    _opened.push_back(current);
    auto step = _answers.Next();
    if (!step || step->outcome == Answer::Ignore) return;
    // Stays empty for Dismiss, which reports that the form closed without a choice.
    std::optional<bool> choice;
    if (step->outcome == Answer::Accept) choice = true;
    if (step->outcome == Answer::Decline) choice = false;
    _pending = _calls.After(step->delay, [choice, answer = std::move(answer)] { answer(choice); });
}

void ScriptedConsentForm::Close() {
    _calls.Cancel(_pending);
    ++_closed;
}

}  // namespace platform
