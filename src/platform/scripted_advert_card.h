#pragma once

#include <vector>

#include "platform/advert_card.h"
#include "platform/delayed_calls.h"
#include "platform/script.h"

namespace platform {

/// An advert card for tests: each step closes the card its delay after opening, or never.
class ScriptedAdvertCard : public IAdvertCard {
public:
    enum class Action { Close, Stay };

    explicit ScriptedAdvertCard(engine::Dispatcher& dispatcher) : _calls(dispatcher) {}

    Script<Action>& Actions() { return _actions; }
    /// Every state the card showed, in order, from opening on.
    [[nodiscard]] const std::vector<AdCard>& Shown() const { return _shown; }
    [[nodiscard]] bool IsOpen() const { return _open; }
    [[nodiscard]] int Dismissed() const { return _dismissed; }

    void Open(const AdCard& card, std::function<void()> close) override;
    void Update(const AdCard& card) override { _shown.push_back(card); }
    void Dismiss() override;

private:
    Script<Action> _actions;
    DelayedCalls _calls;
    std::vector<AdCard> _shown;
    bool _open = false;
    int _dismissed = 0;
    DelayedCalls::Id _pending = 0;
};

}  // namespace platform
