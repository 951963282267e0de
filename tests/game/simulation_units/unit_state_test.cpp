/*
 * Tests the base class of unit states and the countdown timer on their own, without a salon. State
 * changes are followed through a probe that counts its starts and stops; timers run on a clock
 * that moves only when Frames advances it and updates the scheduler.
 */
#include "game/simulation/units/base_unit_state.h"
#include "game/simulation/units/timer_task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using namespace veloria;

// Execute has to raise _isExecuting itself, which lets the pause check below see it cleared.
// ForceStopState just counts.
class Probe final : public BaseUnitState {
public:
    using BaseUnitState::BaseUnitState;
    int executed = 0;
    int stopped = 0;
    void Execute() override {
        ++executed;
        _isExecuting = true;
    }
    void ForceStopState() override { ++stopped; }
};

TEST(UnitStateTest, AStateNeedsItsOwnersCallback) {
    try {
        Probe probe(AllowedStates{}, nullptr);
        FAIL() << "constructed without a callback";
    } catch (const std::invalid_argument& error) {
        // The exception's text is exactly the name of the missing argument.
        EXPECT_EQ(std::string(error.what()), "changeState");
    }
    const AllowedStates allowed = AllowedStates::Of<Probe>();
    EXPECT_TRUE(allowed.Contains(typeid(Probe)));
    EXPECT_FALSE(allowed.Contains(typeid(int)));
}

TEST(UnitStateTest, ChangingStateStopsOnlyAnotherState) {
    Probe a(AllowedStates{}, [](UnitStateType) {});
    Probe b(AllowedStates{}, [](UnitStateType) {});
    // A null target is refused. Changing to itself runs the state without stopping it, while
    // changing to another stops the old one and runs the new one.
    EXPECT_FALSE(a.ChangeState(nullptr));
    EXPECT_TRUE(a.ChangeState(&a));
    EXPECT_EQ(a.stopped, 0);
    EXPECT_EQ(a.executed, 1);
    EXPECT_TRUE(a.ChangeState(&b));
    EXPECT_EQ(a.stopped, 1);
    EXPECT_EQ(b.executed, 1);

    // Pausing clears the run; resuming starts it again.
    b.OnPause();
    EXPECT_FALSE(b.IsExecuting());
    b.OnResume();
    EXPECT_EQ(b.executed, 2);
}

class TimerTaskTest : public ::testing::Test {
protected:
    engine::Time time;
    engine::Scheduler scheduler{time};
    void Frames(int count, double seconds = 0.25) {
        for (int i = 0; i < count; ++i) {
            time.Advance(engine::Seconds(seconds));
            scheduler.Update();
        }
    }
};

TEST_F(TimerTaskTest, APausedCountdownKeepsItsTimeLeft) {
    TimerTask timer(scheduler, 1, true);
    Frames(2);
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 0.5f);
    timer.SetPauseState(true);
    // Two seconds pass, twice the whole countdown, so a timer that ignored the pause would have
    // completed.
    Frames(8);
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 0.5f);
    EXPECT_FALSE(timer.IsCompleted());
    timer.SetPauseState(false);
    Frames(2);
    EXPECT_TRUE(timer.IsCompleted());

    // Restores the full second and counts again without a call to StartTimer.
    timer.Reuse();
    EXPECT_FALSE(timer.IsCompleted());
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 1);
    Frames(4);
    EXPECT_TRUE(timer.IsCompleted());
}

TEST_F(TimerTaskTest, ScaledAndRealTimeCountApart) {
    time.SetTimeScale(0.5);
    TimerTask scaled(scheduler, 1, true);
    TimerTask real(scheduler, 1, false);
    // Four frames of 0.25 make one real second, but at scale 0.5 only half a second of scaled
    // time. The last constructor argument selects which one the timer follows.
    Frames(4);
    EXPECT_TRUE(real.IsCompleted());
    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_FLOAT_EQ(scaled.CurrentTime(), 0.5f);
}

TEST_F(TimerTaskTest, ADisposedCountdownRefusesEverything) {
    TimerTask timer(scheduler, 1, true);
    timer.Dispose();
    // A second Dispose must be harmless, while reading or starting the timer afterwards throws.
    timer.Dispose();
    EXPECT_TRUE(timer.IsDisposed());
    EXPECT_THROW((void)timer.CurrentTime(), std::logic_error);
    EXPECT_THROW((void)timer.ProcessTime(), std::logic_error);
    EXPECT_THROW((void)timer.IsCompleted(), std::logic_error);
    EXPECT_THROW(timer.StartTimer(), std::logic_error);
    EXPECT_EQ(scheduler.RunningTasks(), 0u);
    Frames(1);
}

}  // namespace
