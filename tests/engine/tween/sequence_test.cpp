/*
 * Plays sequences of tweens frame by frame and compares the values and the order of callbacks with
 * a timetable worked out by hand. Steps are built by Step, which logs their start and end, and are
 * then handed to a sequence that drives them. A frame is 0.25 s unless told otherwise, so four
 * frames make a second and most expectations fall on exact frame ends. The tests also cover
 * nesting, looping, killing from inside and outside, and steps a sequence must refuse.
 */
#include "tween_fixture.h"

using namespace std::chrono_literals;
using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using tween_test::Of;
using tween_test::TweenTest;

namespace {

class SequenceTest : public TweenTest {
protected:
    // Linear easing makes the halfway value 0.5, so the tests can read the time from it. The value
    // is held by reference and has to outlive the tween.
    Tween Step(float& value, float to, engine::Seconds duration, const std::string& name) {
        return tweens.To(owner, Of(value), to, duration)
            .SetEase(Ease::Linear)
            .OnStart(Note(name + " start"))
            .OnComplete(Note(name + " end"));
    }
};

}  // namespace

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksKeepTheirTimes) {
    float a = 0, b = 0, c = 0, d = 0;
    auto sequence = tweens.NewSequence(owner);
    sequence
        .Append(Step(a, 1, 1s, "a"))            // 0 - 1
        .Append(Step(b, 1, 1s, "b"))            // 1 - 2
        .Join(Step(c, 1, 0.5s, "c"))            // 1 - 1.5
        .Insert(0.25s, Step(d, 1, 0.25s, "d"))  // 0.25 - 0.5
        .AppendInterval(0.5s)                   // 2 - 2.5
        .AppendCallback(Note("callback"))       // 2.5
        .InsertCallback(0s, Note("first"));
    sequence.OnComplete(Note("sequence end"));
    // Keeps one log per frame. Frame i ends at (i + 1) * 0.25 s, so frames[3] is the one that
    // reaches 1 s and frames[9] the one that reaches 2.5 s.
    std::vector<std::vector<std::string>> frames;
    for (int i = 0; i < 11; ++i) {
        log.clear();
        Frame();
        frames.push_back(log);
    }
    using Lines = std::vector<std::string>;
    // The first frame ends at 0.25 s, which is exactly when d begins, so a step due at the end of
    // a frame starts within it.
    EXPECT_EQ(frames[0], (Lines{"a start", "first", "d start"})) << "ties keep the order they were added";
    EXPECT_EQ(frames[1], (Lines{"d end"}));
    // At 1 s the step that ends reports before the two that start there.
    EXPECT_EQ(frames[3], (Lines{"a end", "b start", "c start"}));
    EXPECT_EQ(frames[5], (Lines{"c end"}));
    EXPECT_EQ(frames[7], (Lines{"b end"}));
    EXPECT_EQ(frames[9], (Lines{"callback", "sequence end"}));
    EXPECT_TRUE(frames[10].empty());
    // The sum is 4 only if all four values arrived at 1.
    EXPECT_FLOAT_EQ(a + b + c + d, 4);
}

TEST_F(SequenceTest, ALongFrameStillPlaysEveryStepInOrder) {
    float a = 0, b = 0;
    auto sequence = tweens.NewSequence(owner);
    // The handle is kept so that a task can wait for a step inside the sequence.
    auto last = Step(b, 1, 0.0625s, "b");
    // The two steps last 0.125 s together, half a frame, so a single update has to run through the
    // whole sequence.
    sequence.Append(Step(a, 1, 0.0625s, "a")).AppendCallback(Note("between")).Append(last);
    std::vector<std::string> awaited;
    // The coroutine takes what it needs as parameters. The lambda is a temporary that is gone
    // after this statement, so captures would dangle once the task resumed.
    scheduler.Start(owner, [](Tween step, std::vector<std::string>& awaited) -> engine::Task<> {
        awaited.push_back(co_await step == engine::TweenOutcome::Completed ? "completed" : "killed");
    }(last, awaited));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a end", "between", "b start", "b end"}));
    EXPECT_EQ(awaited, (std::vector<std::string>{"completed"}))
        << "a step ends with its sequence, and as it did";
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, NestedSequencesAndYoyoLoops) {
    float a = 0, b = 0;
    auto inner = tweens.NewSequence(owner);
    inner.Append(Step(a, 1, 0.5s, "a")).Append(Step(b, 1, 0.5s, "b"));
    auto outer = tweens.NewSequence(owner);
    // The inner sequence lasts 1 s and starts at 0.5 s, so a pass takes 1.5 s and both passes 3 s.
    outer.AppendInterval(0.5s).Append(inner);
    outer.SetLoops(2, LoopType::Yoyo);
    Frames(4);  // 1 s: inner halfway
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0);
    Frames(2);  // 1.5 s: the end of the forward pass
    EXPECT_FLOAT_EQ(b, 1);
    // At 2 s the way back has run for 0.5 s, which is position 1 s of the pass: a finished, b not
    // yet begun.
    Frames(2);  // 2 s: back halfway
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0);
    // Twelve frames make 3 s, the end of the second pass.
    Frames(4);
    EXPECT_FLOAT_EQ(a, 0) << "yoyo ends where it began";
    EXPECT_FALSE(outer.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SequenceTest, RestartLoopsRewindLaterSteps) {
    float a = 0, b = 0;
    int marks = 0;
    auto sequence = tweens.NewSequence(owner);
    sequence.Append(Step(a, 1, 0.5s, "a")).Append(Step(b, 1, 0.5s, "b")).InsertCallback(0s, [&] { ++marks; });
    sequence.SetLoops(3);
    // Loops last 1 s, so 1.25 s is 0.25 s into the second one: halfway through a.
    Frames(5);  // 1.25 s: the second loop, a quarter in
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0) << "b went back to its start when the loop began again";
    // The callback at time 0 plays at the start of each loop, and two loops have begun.
    EXPECT_EQ(marks, 2);
    Frames(8);
    EXPECT_EQ(marks, 3);
    // After the last loop nothing is rewound, so b keeps its end value.
    EXPECT_FLOAT_EQ(b, 1);
}

TEST_F(SequenceTest, ACallbackMayKillTheWholeSequence) {
    float a = 0, b = 0;
    Sequence sequence = tweens.NewSequence(owner);
    auto later = Step(b, 1, 0.5s, "b");
    // This callback takes the place of the one set in Step, which is why "a end" is not in the
    // log. It reaches the sequence by reference, and `sequence` is declared before it and outlives
    // it.
    sequence.Append(Step(a, 1, 0.5s, "a").OnComplete([&] { sequence.Kill(); }))
        .AppendCallback(Note("never"))
        .Append(later);
    sequence.OnKill(Note("sequence killed"));
    std::vector<std::string> awaited;
    scheduler.Start(owner, [](Tween step, std::vector<std::string>& awaited) -> engine::Task<> {
        awaited.push_back(co_await step == engine::TweenOutcome::Killed ? "killed" : "completed");
    }(later, awaited));
    Frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "sequence killed"}));
    // The step had not started when the sequence died, yet the task waiting for it is released and
    // told that it was killed.
    EXPECT_EQ(awaited, (std::vector<std::string>{"killed"}));
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SequenceTest, AKilledStepLeavesTheRestOnTime) {
    float a = 0, b = 0;
    auto first = Step(a, 1, 0.5s, "a");
    auto sequence = tweens.NewSequence(owner);
    sequence.Append(first).Append(Step(b, 1, 0.5s, "b"));
    first.Pause();  // ignored: the sequence drives it
    Frame();
    first.Kill();
    Frame();
    // a was killed halfway, at 0.25 s, and keeps the value it had.
    EXPECT_FLOAT_EQ(a, 0.5f);
    Frame();
    // At 0.75 s b is halfway, so it started at 0.5 s as planned; the killed step did not pull it
    // forward.
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_TRUE(sequence.IsPlaying());
}

TEST_F(SequenceTest, RefusesStepsThatCannotJoin) {
    float a = 0, b = 0;
    auto sequence = tweens.NewSequence(owner);
    auto running = tweens.To(owner, Of(a), 1.0f, 1s);
    // One frame is enough to start the tween, and a started tween cannot be taken into a sequence.
    Frame();
    sequence.Append(running);  // started already: stays on its own
    sequence.Append(sequence);
    auto other = tweens.NewSequence(owner);
    // Puts the sequence inside another, so that adding that one back would close a ring.
    other.Append(sequence);
    sequence.Append(other);  // would hold itself
    Frame();
    sequence.Append(tweens.To(owner, Of(b), 1.0f, 1s));  // the sequence has started
    // a has 1.5 s of play by the end. b has exactly its 1 s, so it reaches 1 only if the refusal
    // left it to run from the next frame.
    Frames(4);
    EXPECT_FLOAT_EQ(a, 1) << "refused tweens play by themselves";
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FALSE(sequence.IsActive()) << "the sequence stayed empty";
}

TEST_F(SequenceTest, SpeedBasedStepsAreMeasuredWhenAdded) {
    float hop = 0, fly = 0;
    auto sequence = tweens.NewSequence(owner);
    sequence.Append(tweens.To(owner, Of(hop), 1.0f, 0.5s))
        .Append(tweens.To(owner, Of(fly), 10.0f, 1s).SetSpeed(5).SetEase(Ease::Linear));
    // At 1 s the second step has run 0.5 s of its 2 s, which is a quarter of 10.
    Frames(4);
    EXPECT_FLOAT_EQ(fly, 2.5f) << "two seconds for ten units at five a second";
    // Ten frames make 2.5 s: 0.5 s for the first step and 2 s for the one timed by speed.
    Frames(6);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FLOAT_EQ(fly, 10);
}

TEST_F(SequenceTest, InnerSequencesReplayTheirLoopsAndKeepTheirLength) {
    float a = 0, b = 0, c = 0;
    auto inner = tweens.NewSequence(owner);
    auto first = Step(a, 1, 0.5s, "a");
    int innerTurns = 0;
    inner.Append(first).Append(Step(b, 1, 0.5s, "b")).InsertCallback(0s, [&] { ++innerTurns; });
    inner.SetLoops(2);  // 2 s
    auto outer = tweens.NewSequence(owner);
    outer.Append(inner).Append(Step(c, 1, 0.5s, "c"));
    outer.SetLoops(2);  // 2.5 s a loop
    // 3.75 s less one outer loop of 2.5 s leaves 1.25 s. Less one inner loop of 1 s, that leaves
    // 0.25 s, halfway through a.
    Frames(15);         // 3.75 s: the outer loop's second turn, the inner loop's second turn, a quarter in
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0) << "the inner sequence rewound its later step for its own second loop";
    first.Kill();
    // 4.5 s is 2 s into the second outer loop, where the inner sequence ends and c starts. The
    // value is read right on that boundary, so a little rounding is allowed.
    Frames(3);  // 4.5 s: c starts on time although the inner sequence lost a step
    EXPECT_NEAR(c, 0, 1e-5);
    Frame();
    EXPECT_FLOAT_EQ(c, 0.5f);
    Frames(4);
    EXPECT_FALSE(outer.IsActive());
    // Two inner loops in each of two outer loops.
    EXPECT_EQ(innerTurns, 4) << "every turn of the inner loop, in both turns of the outer";
}

TEST_F(SequenceTest, YoyoPlaysEachCallbackOnceAtATurn) {
    float a = 0;
    int atStart = 0, atEnd = 0;
    auto sequence = tweens.NewSequence(owner);
    // The callbacks stand at 0 s and at 0.5 s, the two ends of the pass where the direction turns.
    sequence.InsertCallback(0s, [&] { ++atStart; }).Append(Step(a, 1, 0.5s, "a")).AppendCallback([&] {
        ++atEnd;
    });
    sequence.SetLoops(3, LoopType::Yoyo);  // out, back, out
    // Three passes take 1.5 s, so seven frames leave one to spare.
    Frames(7);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FLOAT_EQ(a, 1);
    // Played at 0 s and again at 1 s, when the second pass is back at the start. The third pass
    // sets out from there without a further call.
    EXPECT_EQ(atStart, 2) << "leaving, and coming back";
    EXPECT_EQ(atEnd, 2) << "arriving twice; the turn there is not a second arrival";
}
