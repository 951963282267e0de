/*
 * Plays a scripted advert card: Open schedules the closing as a delayed call, and Dismiss cancels
 * it.
 */
#include "platform/scripted_advert_card.h"

namespace platform {

void ScriptedAdvertCard::Open(const AdCard& card, std::function<void()> close) {
    _shown.push_back(card);
    _open = true;
    auto step = _actions.Next();
    // Without a step to close it, the card stays open until Dismiss.
    if (!step || step->outcome == Action::Stay) return;
    _pending = _calls.After(step->delay, [this, close = std::move(close)] {
        _open = false;
        close();
    });
}

void ScriptedAdvertCard::Dismiss() {
    _calls.Cancel(_pending);
    _open = false;
    ++_dismissed;
}

}  // namespace platform
