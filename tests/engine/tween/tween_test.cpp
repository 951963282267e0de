/*
 * Drives single tweens through the fixture's clock and checks values, callback order and the state
 * of their handles. The usual path is to create a tween with To, From or a relative, chain
 * settings onto it, advance some frames and compare. Most use linear easing and frames of 0.25 s,
 * so expected values can be worked out by hand. Later tests deal with lifetime: targets, owners
 * and managers that go away while a tween is running, being awaited or calling back.
 */
#include "engine/core/live_counts.h"
#include "tween_fixture.h"

#include <cmath>
#include <memory>

using namespace std::chrono_literals;
using engine::Accessor;
using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenOutcome;
using engine::Vec2;
using tween_test::Of;
using tween_test::TweenTest;

TEST_F(TweenTest, PlaysOverItsDurationThenCompletesAndLeaves) {
    // The counter is not tied to this fixture's manager, so only the difference from here is
    // compared.
    const auto before = engine::LiveCounts::tweens;
    float value = 0;
    std::vector<float> seen;
    auto tween = tweens.To(owner, Of(value), 10.0f, 1s)
                     .SetEase(Ease::Linear)
                     .OnStart(Note("start"))
                     .OnUpdate([&] { seen.push_back(value); })
                     .OnComplete(Note("complete"))
                     .OnKill(Note("kill"));
    EXPECT_EQ(engine::LiveCounts::tweens, before + 1);
    EXPECT_EQ(value, 0) << "nothing moves before the first update";
    // Four frames finish the tween; the two more show that no update or callback follows its end.
    Frames(6);
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 5, 7.5f, 10}));
    // A tween that completes also reports its kill, in that order, while its outcome stays
    // Completed.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tween.Outcome(), TweenOutcome::Completed);
    EXPECT_EQ(engine::LiveCounts::tweens, before);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameCountsFromThatFrame) {
    float value = 0;
    time.Advance(engine::Seconds(0.25));  // game logic of a frame runs after the clock moved, before tweens
    auto tween = tweens.To(owner, Of(value), 1.0f, 0.5s).SetEase(Ease::Linear);
    tweens.Update();
    EXPECT_EQ(value, 0) << "the frame's time passed before the tween existed";
    // The remaining two frames are the full 0.5 s, so the frame in which the tween was made took
    // nothing from it.
    Frames(2);
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ToFromAndFromToWithAndWithoutRelative) {
    struct Case {
        const char* name;
        bool relative;
        int mode;  // 0 To, 1 From, 2 FromTo
        float start, end;
    };
    // The present value is 5; the given values are 3 (and 8 for FromTo).
    const Case cases[] = {
        {"to", false, 0, 5, 3},      {"to relative", true, 0, 5, 8},
        {"from", false, 1, 3, 5},    {"from relative", true, 1, 8, 5},
        {"from-to", false, 2, 3, 8}, {"from-to relative", true, 2, 3, 11},
    };
    for (const auto& c : cases) {
        float value = 5;
        Tween tween;
        if (c.mode == 0) tween = tweens.To(owner, Of(value), 3.0f, 1s);
        if (c.mode == 1) tween = tweens.From(owner, Of(value), 3.0f, 1s);
        // Both ends are given, so only a setter is passed. The type has to be written out because
        // it cannot be deduced from a lambda.
        if (c.mode == 2) tween = tweens.FromTo<float>(owner, [&](float v) { value = v; }, 3.0f, 8.0f, 1s);
        // Changing the mode after creation is early enough, since the tween does not start before
        // the next update.
        tween.SetEase(Ease::Linear).SetRelative(c.relative);
        Frames(2);
        EXPECT_FLOAT_EQ(value, (c.start + c.end) / 2) << c.name;
        Frames(2);
        EXPECT_FLOAT_EQ(value, c.end) << c.name;
    }
}

TEST_F(TweenTest, AnimatesEveryKindOfValue) {
    double precise = 0;
    std::int64_t coins = 100;
    Vec2 point{0, 0};
    engine::Color colour{0, 0, 0, 0};
    std::vector<std::int64_t> counted;
    int level = 0;
    tweens.To(owner, Of(precise), 1.0, 1s).SetEase(Ease::Linear);
    // A falling integer, from 0 to -8, shows that steps below zero work as well.
    tweens.To(owner, Of(level), -8, 1s).SetEase(Ease::Linear);
    tweens.To(owner, Of(coins), std::int64_t{103}, 1s).SetEase(Ease::Linear).OnUpdate([&] {
        counted.push_back(coins);
    });
    tweens.To(owner, Of(point), Vec2{4, -8}, 1s).SetEase(Ease::Linear);
    tweens.To(owner, Of(colour), engine::Color{1, 0.5f, 0, 1}, 1s).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_DOUBLE_EQ(precise, 0.5);
    EXPECT_EQ(level, -4);
    EXPECT_EQ(point, (Vec2{2, -4}));
    // Each channel moves on its own, alpha included.
    EXPECT_EQ(colour, (engine::Color{0.5f, 0.25f, 0, 0.5f}));
    Frames(2);
    // 100.75, 101.5 (a half goes to even), 102.25, 103: whole coins only, and exactly the end.
    EXPECT_EQ(counted, (std::vector<std::int64_t>{101, 102, 102, 103}));
    EXPECT_EQ(coins, 103);
}

TEST_F(TweenTest, DelayWaitsThenStartsFromTheValueAtThatMoment) {
    float value = 0;
    tweens.To(owner, Of(value), 10.0f, 1s).SetEase(Ease::Linear).SetDelay(0.5s).OnStart(Note("start"));
    Frame();
    value = 6;  // something else moved it during the delay
    // The delay runs out at the end of this frame. The tween starts here and takes 6, not the 0 it
    // was created with, as its start.
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    EXPECT_FLOAT_EQ(value, 6);
    // Half of the second has passed since then: halfway from 6 to 10 is 8.
    Frames(2);
    EXPECT_FLOAT_EQ(value, 8);
}

TEST_F(TweenTest, LoopsEndWhereTheirKindSays) {
    // The expected value halfway through the second loop and after the last one.
    struct Case {
        LoopType type;
        int loops;
        float at1_5s, end;
    };
    // With a range of 0 to 10, an even number of yoyo passes ends at 0 and an odd one at 10.
    // Incremental loops add up, so 1.5 loops give 15 and three give 30.
    const Case cases[] = {
        {LoopType::Restart, 2, 5, 10},
        {LoopType::Yoyo, 2, 5, 0},
        {LoopType::Yoyo, 3, 5, 10},
        {LoopType::Incremental, 3, 15, 30},
    };
    for (const auto& c : cases) {
        float value = 0;
        int completions = 0;
        tweens.To(owner, Of(value), 10.0f, 1s)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { ++completions; });
        Frames(6);
        EXPECT_FLOAT_EQ(value, c.at1_5s) << "loops " << c.loops << " kind " << static_cast<int>(c.type);
        // Sixteen frames in all make 4 s, longer than the longest case of 3 s.
        Frames(10);
        EXPECT_FLOAT_EQ(value, c.end) << "loops " << c.loops << " kind " << static_cast<int>(c.type);
        // Completion is reported once for the whole tween, not once per loop.
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, YoyoPlaysTheEaseBackward) {
    float value = 0;
    tweens.To(owner, Of(value), 1.0f, 1s).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Frame();
    EXPECT_FLOAT_EQ(value, 0.0625f);
    // At 1.75 s the way back is three quarters done, which is position 0.25 of the curve: 0.25^2 =
    // 0.0625. Easing afresh from 1 to 0 would give 1 - 0.75^2 = 0.4375.
    Frames(6);
    EXPECT_FLOAT_EQ(value, 0.0625f) << "the way back mirrors the way out";
}

TEST_F(TweenTest, ForeverLoopsUntilCompletedAtTheEndOfItsLoop) {
    float value = 0;
    // A loop count of -1 repeats without end, so just Complete or a kill can finish this tween.
    auto tween =
        tweens.To(owner, Of(value), 10.0f, 1s).SetEase(Ease::Linear).SetLoops(-1).OnComplete(Note("done"));
    Frames(41);  // 10.25 s
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_FLOAT_EQ(value, 2.5f);
    // Takes effect at once, without a frame: the value jumps to the end of the current loop and
    // the callback runs inside the call.
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ScaledUnscaledAndPerTweenTime) {
    float scaled = 0, unscaled = 0, doubled = 0;
    // The clock runs at half speed, so a frame of 0.25 s counts as 0.125 s for scaled tweens. The
    // tween's own factor of 2 brings that back to 0.25 s.
    time.SetTimeScale(0.5);
    tweens.To(owner, Of(scaled), 1.0f, 1s).SetEase(Ease::Linear);
    tweens.To(owner, Of(unscaled), 1.0f, 1s).SetEase(Ease::Linear).SetUnscaled();
    tweens.To(owner, Of(doubled), 1.0f, 1s).SetEase(Ease::Linear).SetTimeScale(2);
    Frame();
    EXPECT_FLOAT_EQ(scaled, 0.125f);
    EXPECT_FLOAT_EQ(unscaled, 0.25f);
    EXPECT_FLOAT_EQ(doubled, 0.25f);
    time.SetTimeScale(0);
    Frame();
    EXPECT_FLOAT_EQ(scaled, 0.125f) << "a paused game holds scaled tweens";
    EXPECT_FLOAT_EQ(unscaled, 0.5f) << "and not unscaled ones";
}

TEST_F(TweenTest, SpeedBasedTakesItsDurationFromTheDistance) {
    Vec2 point{0, 0};
    // The distance is sqrt(30^2 + 40^2) = 50, and at 25 units a second that takes 2 s. The 99 s
    // passed here are replaced.
    auto tween = tweens.To(owner, Of(point), Vec2{30, 40}, 99s).SetEase(Ease::Linear).SetSpeed(25);
    Frames(4);
    EXPECT_DOUBLE_EQ(tween.Duration(), 2.0);
    EXPECT_EQ(point, (Vec2{15, 20}));
    Frames(4);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(point, (Vec2{30, 40}));
}

TEST_F(TweenTest, PausePlayRestartAndKillWithCompletion) {
    float value = 0;
    auto tween = tweens.To(owner, Of(value), 10.0f, 1s).SetEase(Ease::Linear).OnComplete(Note("complete"));
    Frame();
    tween.Pause();
    // This frame passes while the tween is paused and is not made up for later.
    Frame();
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    tween.Play();
    Frame();
    EXPECT_FLOAT_EQ(value, 5);
    // Writes the start value straight away, before the next frame.
    tween.Restart();
    EXPECT_FLOAT_EQ(value, 0);
    Frame();
    EXPECT_FLOAT_EQ(value, 2.5f);
    // Killing with completion moves the value to its end and runs the completion callback, so the
    // outcome counts as Completed.
    tween.Kill(true);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
    EXPECT_EQ(tween.Outcome(), TweenOutcome::Completed);
}

TEST_F(TweenTest, QueriesAndKillsByTargetAndId) {
    // Targets are separate from the owner: the three tweens share an owner but are found by door
    // and window.
    engine::Owner door, window;
    float a = 0, b = 0, c = 0;
    tweens.To(owner, Of(a), 1.0f, 1s).SetTarget(door).SetId("swing");
    tweens.To(owner, Of(b), 1.0f, 1s).SetTarget(door);
    auto other = tweens.To(owner, Of(c), 1.0f, 1s).SetTarget(window).SetId(7).OnKill(Note("window killed"));
    EXPECT_TRUE(tweens.IsTweening(&door));
    // Calls on a target or id return how many tweens they reached.
    EXPECT_EQ(tweens.PauseTarget(&door), 2);
    Frame();
    EXPECT_EQ(a, 0);
    EXPECT_GT(c, 0);
    // Resumes one of the two paused tweens; the other stays paused, and the kill below still
    // counts both.
    EXPECT_EQ(tweens.PlayId("swing"), 1);
    EXPECT_EQ(tweens.KillTarget(&door), 2);
    EXPECT_FALSE(tweens.IsTweening(&door));
    // Its tween went with the door, so the id finds nothing.
    EXPECT_EQ(tweens.KillId("swing"), 0);
    EXPECT_EQ(tweens.KillId(7), 1);
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(log, (std::vector<std::string>{"window killed"}));
    EXPECT_EQ(tweens.KillAll(), 0);
}

TEST_F(TweenTest, EndOfTheTargetOrOwnerKillsQuietly) {
    auto target = std::make_unique<engine::Owner>();
    auto tweenOwner = std::make_unique<engine::Owner>();
    float a = 0, b = 0;
    auto byTarget =
        tweens.To(owner, Of(a), 1.0f, 1s).SetTarget(*target).OnKill(Note("kill")).OnComplete(Note("c"));
    auto byOwner = tweens.To(*tweenOwner, Of(b), 1.0f, 1s).OnKill(Note("kill"));
    Frame();
    target.reset();
    // One tween loses its target and the other its owner, after the same single frame of play.
    tweenOwner.reset();
    EXPECT_FALSE(byTarget.IsActive());
    EXPECT_FALSE(byOwner.IsActive());
    Frames(4);
    // Both stopped at the value of that frame. Had either gone on, the two would differ.
    EXPECT_FLOAT_EQ(a, b);
    EXPECT_TRUE(log.empty()) << "their callbacks may point at what is gone";

    engine::Owner ended;
    // The owner object still exists, but its lifetime has ended. The call returns an inactive
    // handle rather than a tween that plays.
    ended.GetLifetime().End();
    EXPECT_FALSE(tweens.To(ended, Of(a), 1.0f, 1s).IsActive()) << "an ended owner never plays a tween";
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenOrStartOthers) {
    float value = 0, next = 0;
    int updates = 0;
    // Declared before the tween is made so that the callback can refer to it by reference.
    Tween self;
    self = tweens.To(owner, Of(value), 10.0f, 1s).SetEase(Ease::Linear).OnKill(Note("kill")).OnUpdate([&] {
        // The second update comes at 0.5 s, so the value stays at 5.
        if (++updates == 2) self.Kill();
    });
    tweens.To(owner, Of(next), 1.0f, 0.5s).OnComplete([&] {
        // Started from a completion: plays from the next update, in the record this one frees or a new one.
        tweens.To(owner, Of(next), 0.0f, 0.25s).SetEase(Ease::Linear).OnComplete(Note("second"));
    });
    Frames(5);
    EXPECT_EQ(updates, 2);
    EXPECT_FLOAT_EQ(value, 5);
    // The first tween kills itself in the second frame, in which the other one completes. The
    // tween started there needs one more frame, so its note comes last.
    EXPECT_EQ(log, (std::vector<std::string>{"kill", "second"}));
    EXPECT_FLOAT_EQ(next, 0);
}

namespace {

/// Owns a value and the tween that moves it; destroys itself from its own callback.
struct Balloon : engine::Owner {
    float height = 0;
};

}  // namespace

TEST_F(TweenTest, OwnerDestroyedInsideItsOwnTweensCallback) {
    // Under the address sanitizer, any later write through the setter or call of a callback is caught.
    auto balloon = std::make_unique<Balloon>();
    // The accessor works through this plain pointer, which dangles once the balloon is gone. The
    // tween therefore must not read or write after the callback has run.
    Balloon* raw = balloon.get();
    auto popped =
        tweens
            .To(*raw, Accessor<float>{[raw] { return raw->height; }, [raw](float h) { raw->height = h; }},
                100.0f, 1s)
            .OnUpdate([&, name = std::string("the balloon")] {
                // Reads through the pointer just while the balloon lives: the reset below ends the
                // tween, so there is no later update.
                if (raw->height <= 20) return;
                // Destroys the tween's owner while the tween's own callback is on the stack.
                balloon.reset();
                log.push_back(name + " popped");  // the callback itself must still be alive here
            })
            .OnComplete(Note("never"));
    auto sequenceOwner = std::make_unique<Balloon>();
    Balloon* inner = sequenceOwner.get();
    auto sequence = tweens.NewSequence(*inner);
    sequence.Append(
        tweens.To(*inner, Of(inner->height), 1.0f, 0.5s).OnComplete([&, name = std::string("the string")] {
            // The same from inside a sequence: the owner of both the sequence and its steps goes
            // away during a step's completion.
            sequenceOwner.reset();
            log.push_back(name + " snapped");
        }));
    // Must not start, because the sequence ended with its owner.
    sequence.Append(tweens.To(*inner, Of(inner->height), 2.0f, 0.5s).OnStart(Note("never")));
    Frames(8);
    EXPECT_FALSE(balloon);
    EXPECT_FALSE(popped.IsActive());
    EXPECT_FALSE(sequenceOwner);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(log, (std::vector<std::string>{"the balloon popped", "the string snapped"}));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, AwaitingReportsCompletedOrKilled) {
    float a = 0, b = 0;
    auto finishes = tweens.To(owner, Of(a), 1.0f, 0.5s);
    auto killed = tweens.To(owner, Of(b), 1.0f, 10s);
    // No captures, so the task does not depend on the lambda object. The handle and the name are
    // copied into the coroutine, and the log is referred to.
    auto watch = [](Tween tween, std::vector<std::string>& log, std::string name) -> engine::Task<> {
        const auto outcome = co_await tween;
        log.push_back(name + (outcome == TweenOutcome::Completed ? " completed" : " killed"));
    };
    scheduler.Start(owner, watch(finishes, log, "a"));
    scheduler.Start(owner, watch(killed, log, "b"));
    // Two tasks wait for one tween; both are resumed, in the order in which they began to wait.
    scheduler.Start(owner, watch(killed, log, "b again"));
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a completed"}));
    killed.Kill();
    // Gives the scheduler a turn after the kill, so that the waiting tasks have run before the log
    // is compared.
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a completed", "b killed", "b again killed"}));
    // Start runs the task up to its first wait. Waiting for an ended tween does not suspend, so
    // the line is in the log before any further frame.
    scheduler.Start(owner, watch(finishes, log, "ended before"));
    EXPECT_EQ(log.back(), "ended before completed") << "an ended tween does not wait a frame";
    EXPECT_EQ(scheduler.RunningTasks(), 0u);
}

TEST_F(TweenTest, AwaitersAndHandlesOutliveTheManager) {
    float value = 0;
    // A manager of its own, so that it can be destroyed while the fixture's clock and scheduler
    // carry on.
    auto local = std::make_unique<engine::TweenManager>(time);
    auto tween = local->To(owner, Of(value), 1.0f, 1s);
    scheduler.Start(owner, [](Tween tween, std::vector<std::string>& log) -> engine::Task<> {
        const auto outcome = co_await tween;
        log.push_back(outcome == TweenOutcome::Killed ? "released" : "completed");
    }(tween, log));
    // Ends the tween together with its manager. The waiting task must be released as killed rather
    // than left hanging.
    local.reset();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"released"}));
    EXPECT_FALSE(tween.IsActive());
    tween.Kill();  // harmless
}

TEST_F(TweenTest, PunchSpringsBackAndShakeIsRepeatable) {
    Vec2 punched{10, 10};
    float highest = 0;
    bool wentBelow = false;
    tweens.Punch(owner, Of(punched), Vec2{0, 5}, 1s, 4, 0.5f).OnUpdate([&] {
        highest = std::max(highest, punched.y);
        wentBelow = wentBelow || punched.y < 10;
    });
    // 70 steps of 1/64 s cover about 1.09 s, a little more than the punch. Steps this small catch
    // the top of a swing that frames of 0.25 s could miss.
    for (int i = 0; i < 70; ++i) Frame(1.0 / 64);
    EXPECT_EQ(punched, (Vec2{10, 10}));
    EXPECT_GT(highest, 13);
    // The punch adds 5 to a start of 10, so 15 is the most it may reach.
    EXPECT_LE(highest, 15);
    EXPECT_TRUE(wentBelow) << "elasticity swings it back past the start";

    auto shakeTrace = [this](std::uint32_t seed) {
        // The manager takes its random source as a function. The lambda is mutable because the
        // seed has to carry over from one call to the next.
        engine::TweenManager shaker(time, [seed]() mutable {
            seed = seed * 1664525u + 1013904223u;
            // The upper 24 bits divided by 2^24 give a value from 0 up to but not including 1, and
            // a float holds 24 bits exactly.
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        });
        Vec2 point{0, 0};
        std::vector<Vec2> trace;
        shaker.Shake(owner, Of(point), Vec2{3, 3}, 0.5s, 20).OnUpdate([&] { trace.push_back(point); });
        // Forty steps make 0.625 s, enough to finish a shake of 0.5 s and return to the start.
        for (int i = 0; i < 40; ++i) {
            time.Advance(engine::Seconds(1.0 / 64));
            shaker.Update();
        }
        EXPECT_EQ(point, (Vec2{0, 0})) << "a shake ends where it started";
        // The strength limits the length of the offset, not each axis: 3 on both axes at once
        // would be a length of 4.24.
        for (const Vec2 p : trace) EXPECT_LE(std::hypot(p.x, p.y), 3.0001f);
        return trace;
    };
    // The same seed has to give the same trace point by point, and another seed a different one.
    EXPECT_EQ(shakeTrace(1), shakeTrace(1));
    EXPECT_NE(shakeTrace(1), shakeTrace(2));
}

TEST_F(TweenTest, PathsFollowTheirPoints) {
    Vec2 walker{0, 0};
    // Two legs of 10 and 30: at constant speed a quarter of the time reaches the corner.
    tweens.Path(owner, Of(walker), {{10, 0}, {10, 30}}, 1s, engine::PathKind::Linear).SetEase(Ease::Linear);
    Frame();
    EXPECT_NEAR(walker.x, 10, 1e-3);
    EXPECT_NEAR(walker.y, 0, 1e-3);

    Vec2 even{0, 0};
    tweens.Path(owner, Of(even), {{10, 0}, {10, 30}}, 1s, engine::PathKind::Linear, false)
        .SetEase(Ease::Linear);
    // Half the time is one of the two equal legs, so the walker is at the corner although only 10
    // of 40 units are covered.
    Frames(2);
    EXPECT_NEAR(even.x, 10, 1e-3) << "without constant speed each leg takes the same time";
    EXPECT_NEAR(even.y, 0, 1e-3);

    Vec2 curved{0, 0};
    std::vector<Vec2> trace;
    // Three legs in 1.5 s take two frames each, so trace[1], trace[3] and trace[5] fall on the
    // given points.
    tweens.Path(owner, Of(curved), {{10, 10}, {20, 0}, {30, 10}}, 1.5s, engine::PathKind::CatmullRom, false)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { trace.push_back(curved); });
    Frames(6);
    ASSERT_EQ(trace.size(), 6u);
    EXPECT_NEAR(trace[1].x, 10, 1e-3) << "a Catmull-Rom curve passes through its points";
    EXPECT_NEAR(trace[1].y, 10, 1e-3);
    EXPECT_NEAR(trace[3].x, 20, 1e-3);
    EXPECT_NEAR(trace[5].x, 30, 1e-3);
    // Halfway through the first leg a straight line would have y equal to x; the bound leaves wide
    // room for the bend.
    EXPECT_GT(trace[0].y, trace[0].x * 0.5f) << "and bends between them";

    Vec2 timed{0, 0};
    auto bySpeed = tweens.Path(owner, Of(timed), {{30, 40}}, 1s, engine::PathKind::Linear).SetSpeed(10);
    // One frame starts the tween, after which its duration is known: a path of length 50 at 10
    // units a second takes 5 s.
    Frame();
    EXPECT_NEAR(bySpeed.Duration(), 5, 1e-3);
}
