/*
 * Answers the purchase card from the script: Open schedules the answer, and Close cancels it.
 */
#include "platform/scripted_purchase_dialog.h"

namespace platform {

void ScriptedPurchaseDialog::Open(const Product& product, std::function<void(bool buy)> answer) {
    _opened.push_back(product.id);
    _open = true;
    auto step = _answers.Next();
    if (!step || step->outcome == Answer::Ignore) return;
    bool buy = step->outcome == Answer::Buy;
    _pending = _calls.After(step->delay, [this, buy, answer = std::move(answer)] {
        // Cleared before the callback, so that code run by the answer already sees the card as
        // closed.
        _open = false;
        answer(buy);
    });
}

void ScriptedPurchaseDialog::Close() {
    _calls.Cancel(_pending);
    _open = false;
    ++_closed;
}

}  // namespace platform
