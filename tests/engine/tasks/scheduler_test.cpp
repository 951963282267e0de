/*
 * Drives coroutine tasks by hand, one simulated frame at a time, and checks when they run, how
 * they end and what they release. The fixture owns a clock and a scheduler reading it; nothing
 * moves until a test calls Frame, which makes every delay deterministic. Tasks report through a
 * log or counters that the test compares between frames. The task lambdas capture nothing and take
 * their data as parameters: a coroutine keeps its parameters in its own frame, whereas captures
 * would live in the temporary lambda and be gone by the first resume.
 */
#include "engine/tasks/scheduler.h"
#include "engine/core/live_counts.h"
#include "engine/tasks/timers.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using engine::CancellationSource;
using engine::Delay;
using engine::NextFrame;
using engine::Owner;
using engine::Task;
using engine::WaitStatus;

namespace {

class SchedulerTest : public ::testing::Test {
protected:
    // Advances the clock before updating, so tasks woken by this update already see the new time.
    // With the order swapped, each delay would end one frame late.
    void Frame(double seconds = 1.0 / 60) {
        time.Advance(engine::Seconds(seconds));
        scheduler.Update();
    }
    engine::Time time;
    // Declared after the clock it is built from, so it is also destroyed before it.
    engine::Scheduler scheduler{time};
    std::vector<std::string> log;
};

// A child that spends exactly one frame waiting, which lets a test see that the parent is held up
// as long as its child.
Task<int> Twice(int value) {
    co_await NextFrame();
    co_return value * 2;
}

}  // namespace

// Start itself runs the task up to its first wait, so "start" is logged before any frame. The
// first frame logs "frame 1" and enters the child, which waits in turn; the second frame finishes
// the child with 21 * 2 = 42 and the parent goes on within that same frame.
TEST_F(SchedulerTest, RunsToTheFirstWaitThenOncePerFrame) {
    Owner owner;
    scheduler.Start(owner, [](std::vector<std::string>& log) -> Task<> {
        log.push_back("start");
        co_await NextFrame();
        log.push_back("frame 1");
        const int doubled = co_await Twice(21);
        log.push_back("child " + std::to_string(doubled));
    }(log));
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "frame 1", "child 42"}));
    EXPECT_EQ(scheduler.RunningTasks(), 0u);
}

TEST_F(SchedulerTest, DelaysFollowScaledOrRealTime) {
    Owner owner;
    // At half speed a frame of 0.25 s adds 0.125 s of scaled time. Both steps are exact in binary,
    // so the sums meet the one-second limit without rounding error.
    time.SetTimeScale(0.5);
    scheduler.Start(owner, [](std::vector<std::string>& log) -> Task<> {
        co_await Delay(1s);
        log.push_back("scaled");
    }(log));
    scheduler.Start(owner, [](std::vector<std::string>& log) -> Task<> {
        co_await engine::RealDelay(1s);
        log.push_back("real");
    }(log));
    for (int i = 0; i < 5; ++i) Frame(0.25);  // 1.25 s real, 0.625 s scaled
    EXPECT_EQ(log, (std::vector<std::string>{"real"}));
    // Eight frames have now passed: 8 * 0.125 = 1 s scaled, which just reaches the delay.
    for (int i = 0; i < 3; ++i) Frame(0.25);  // 1 s scaled
    EXPECT_EQ(log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(SchedulerTest, TaskOfAnEndedOwnerIsNeverResumed) {
    auto owner = std::make_unique<Owner>();
    // Shared ownership makes the coroutine's memory observable: one reference is held here and one
    // in the task's frame, so the count tells whether that frame still exists.
    auto counter = std::make_shared<int>(0);
    scheduler.Start(*owner, [](std::shared_ptr<int> counter) -> Task<> {
        for (;;) {
            co_await NextFrame();
            ++*counter;
        }
    }(counter));
    Frame();
    // Happens between frames, while the endless loop is suspended. The task has no exit of its
    // own, so only the end of its owner can stop it.
    owner.reset();
    Frame();
    EXPECT_EQ(*counter, 1);
    EXPECT_EQ(scheduler.RunningTasks(), 0u);
    EXPECT_EQ(counter.use_count(), 1) << "the frame, and what it held, is freed";
}

TEST_F(SchedulerTest, TaskMayDestroyItsOwnerAndCarryOn) {
    auto owner = std::make_unique<Owner>();
    // The owner is passed by reference so the task can reach it while the test keeps the pointer.
    // Only the lifetime is ended here; the Owner object itself stays allocated until the test
    // returns.
    scheduler.Start(*owner, [](std::unique_ptr<Owner>& owner, std::vector<std::string>& log) -> Task<> {
        co_await NextFrame();
        owner->GetLifetime().End();  // inside its own task
        log.push_back("after end");  // still runs to the next wait
        co_await NextFrame();
        log.push_back("never");
    }(owner, log));
    Frame();
    // Would log "never" if the second wait were still resumed after the lifetime had ended.
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"after end"}));
    EXPECT_EQ(scheduler.RunningTasks(), 0u);
}

TEST_F(SchedulerTest, CancelledWaitEndsQuietlyOrReportsWhenAsked) {
    Owner owner;
    CancellationSource source;
    scheduler.Start(owner, [](engine::CancellationToken token, std::vector<std::string>& log) -> Task<> {
        // A plain wait has no way to report cancellation, so the task simply ends here and the
        // line after it doesn't run.
        co_await Delay(10s, token);
        log.push_back("quiet: never");
    }(source.Token(), log));
    scheduler.Start(owner, [](engine::CancellationToken token, std::vector<std::string>& log) -> Task<> {
        // Asking for the status turns cancellation into a return value: the task is resumed and
        // can clean up or choose another path.
        const auto status = co_await Delay(10s, token).WithStatus();
        log.push_back(status == WaitStatus::Cancelled ? "cancelled" : "completed");
    }(source.Token(), log));
    Frame();
    // Two frames of 1/60 s are far short of the 10 s delay, so cancellation alone can wake these
    // tasks. The outcome is checked after one more frame.
    source.Cancel();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"cancelled"}));
    EXPECT_EQ(scheduler.RunningTasks(), 0u);
    EXPECT_TRUE(source.Token().IsCancellationRequested()) << "a cancelled source stays readable";
}

TEST_F(SchedulerTest, WaitUntilChecksAtOnceThenEveryFrame) {
    Owner owner;
    bool open = true;
    int passes = 0;
    scheduler.Start(owner, [](bool& open, int& passes) -> Task<> {
        co_await engine::WaitUntil([&] { return open; });
        ++passes;  // already true: no frame passes
        // Closes the condition from inside the task, so the second wait finds it false and has to
        // suspend, still within Start.
        open = false;
        co_await engine::WaitUntil([&] { return open; });
        ++passes;
    }(open, passes));
    EXPECT_EQ(passes, 1);
    Frame();
    EXPECT_EQ(passes, 1);
    // Changing the flag resumes nothing by itself; the condition is looked at again during the
    // next update.
    open = true;
    Frame();
    EXPECT_EQ(passes, 2);
}

TEST_F(SchedulerTest, ExceptionsPropagateToTheAwaitingTaskAndAreLoggedAtTheTop) {
    Owner owner;
    scheduler.Start(owner, [](std::vector<std::string>& log) -> Task<> {
        try {
            // The child throws only after it has been suspended and resumed, so the exception has
            // to travel from a scheduler update back into the parent's catch block, not up an
            // ordinary call stack.
            co_await []() -> Task<> {
                co_await NextFrame();
                throw std::runtime_error("broken");
            }();
        } catch (const std::runtime_error& error) {
            log.push_back(error.what());
        }
        // No task awaits this one, so the exception has nowhere left to go. If it escaped Update,
        // it would leave Frame and fail the test.
        throw std::runtime_error("logged, not thrown out of Update");
    }(log));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"broken"}));
    EXPECT_EQ(scheduler.RunningTasks(), 0u);
}

TEST_F(SchedulerTest, TimersStopWithTheirOwnerAndFramesAreCounted) {
    // The counter is global to the process, so the test compares against its starting value and
    // does not assume zero.
    const auto before = engine::LiveCounts::tasks;
    int frames = 0, ticks = 0;
    {
        Owner owner;
        engine::EveryFrame(scheduler, owner, [&] { ++frames; });
        engine::Interval(scheduler, owner, 0.5s, [&] { ++ticks; });
        // Eight frames of 0.125 s make exactly 1 s: eight calls for the frame timer, and two for
        // the interval, at 0.5 s and 1 s.
        for (int i = 0; i < 8; ++i) Frame(0.125);
        EXPECT_EQ(engine::LiveCounts::tasks, before + 2);
    }
    // The owner is gone by now, so these frames must leave both counters alone. The callbacks
    // refer to locals declared outside the block, which are still valid here.
    for (int i = 0; i < 8; ++i) Frame(0.125);
    EXPECT_EQ(frames, 8);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(engine::LiveCounts::tasks, before);
}

TEST_F(SchedulerTest, SchedulerDestroyedWithWaitsPending) {
    auto owned = std::make_shared<int>(0);
    // Lives outside the block on purpose: the scheduler dies first, and the owner later ends with
    // a task whose scheduler no longer exists.
    Owner owner;
    {
        engine::Time localTime;
        engine::Scheduler local(localTime);
        // The parameter has no name, yet the coroutine frame still stores it, which gives the
        // second reference checked below.
        local.Start(owner, [](std::shared_ptr<int>) -> Task<> { co_await Delay(100s); }(owned));
        EXPECT_EQ(owned.use_count(), 2);
    }
    EXPECT_EQ(owned.use_count(), 1);
}
