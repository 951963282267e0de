#pragma once

#include "game/tutorial/pointers/tutorial_pointer.h"

namespace veloria {

/// A hand that can blink: shown for three seconds, hidden for seven, until it is hidden.
class PeriodicalTutorialPointer : public TutorialPointer {
public:
    static constexpr int PHASE1 = 3000;
    static constexpr int PHASE2 = 7000;

    /// Blinking starts over from the shown phase; without it the hand just shows (a running blink goes on).
    PeriodicalTutorialPointer& ShowPointerPeriodically(bool isPeriodical);
    ITutorialPointer* Hide() override;
    [[nodiscard]] const char* TypeName() const override { return "PeriodicalTutorialPointer"; }

protected:
    void OnDestroy() override;

private:
    engine::CancellationSource _cts;

    BOOST_DESCRIBE_CLASS(PeriodicalTutorialPointer, (TutorialPointer), (), (), ())
};

}  // namespace veloria
