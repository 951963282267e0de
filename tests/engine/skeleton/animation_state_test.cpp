/*
 * Plays the doll fixture's animations on an animation state and compares the notices it raises, in
 * order, with expected lines. The fixture subscribes to the five kinds of notice and writes each
 * to a journal, which Take() empties between checks; ArmRotation() poses a skeleton to see the
 * visible result. The numbers rest on three animations: "wave" lasts 1 s and swings the arm from
 * 90 degrees to 0 and back, "nod" lasts 2 s and moves the head, and "pose" has no length. Later
 * tests call back into the state from its own listeners, replacing animations or destroying the
 * state.
 */
#include "engine/skeleton/animation_state.h"
#include "engine/core/lifetime.h"
#include "skeleton_fixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::AnimationState;
using engine::Skeleton;
using engine::TrackEntry;

namespace {

// Records every notice of a state as "kind animation" lines.
class AnimationStateTest : public testing::Test {
protected:
    // The state is built from data, so data must stay declared before state: members are
    // initialised in the order of their declaration.
    AnimationStateTest() : data(skeleton_fixture::Doll()), state(std::make_unique<AnimationState>(data)) {
        Listen(*state);
    }

    void Listen(AnimationState& s) {
        // Makes one listener per kind of notice. The inner lambda copies kind because it outlives
        // this call, while the fixture it points to through this outlives the state.
        auto note = [this](std::string kind) {
            return [this, kind](TrackEntry& entry) {
                journal.push_back(
                    kind + " " +
                    std::string(entry.AnimationName().empty() ? "<empty>" : entry.AnimationName()));
            };
        };
        s.Started.Subscribe(owner, note("start"));
        s.Interrupted.Subscribe(owner, note("interrupt"));
        s.Ended.Subscribe(owner, note("end"));
        s.Completed.Subscribe(owner, note("complete"));
        s.EventRaised.Subscribe(owner, [this](TrackEntry& entry, const engine::SkeletonEvent& event) {
            // A key without a string still prints the separator, which is why the expected lines
            // read "event ZERO 0 " with a trailing space.
            journal.push_back(fmt::format("event {} {} {}", event.Name(), event.intValue, event.stringValue));
        });
    }

    /// The arm's rotation after posing.
    float ArmRotation() {
        // A new skeleton for each call starts in the setup pose, so a bone that nothing keys reads
        // its setup value and not a leftover from an earlier check.
        Skeleton skeleton(data);
        state->Apply(skeleton);
        return skeleton.Pose().bones[data->FindBone("arm")].rotation;
    }

    // Hands over the lines and leaves the journal empty, so each check sees just the notices since
    // the one before.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    std::shared_ptr<const engine::SkeletonData> data;
    engine::Owner owner;
    std::unique_ptr<AnimationState> state;
    std::vector<std::string> journal;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(AnimationStateTest, LoopingRaisesEventsAndEachCompletionInTimeOrder) {
    state->SetAnimation(0, "wave", true);
    EXPECT_EQ(Take(), Lines{"start wave"});
    state->Update(0.1f);  // the key at 0 fires on the first frame
    EXPECT_EQ(Take(), Lines{"event ZERO 0 "});
    // One long frame over two loop ends: each loop's keys, then its completion, then the next loop's.
    state->Update(2.2f);
    // The track goes from 0.1 to 2.3 s, past the loop ends at 1.0 and 2.0, so there are two
    // completions and three STEP keys.
    EXPECT_EQ(Take(), (Lines{"event STEP 1 right", "complete wave", "event ZERO 0 ", "event STEP 1 right",
                             "complete wave", "event ZERO 0 ", "event STEP 1 right"}));
    // 2.3 s less two whole loops of 1 s.
    EXPECT_NEAR(state->Current(0)->AnimationTime(), 0.3f, 1e-5f);
    // From 0.3 to 0.5 s the wave has no key and no loop end, so the journal stays empty.
    state->Update(0.2f);
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(AnimationStateTest, PlayedOnceItCompletesOnceAndHoldsItsLastPose) {
    state->SetAnimation(0, "wave", false);
    state->Update(0.4f);
    // Runs to 1.2 s, past the end; the five further seconds below must add no second completion.
    state->Update(0.8f);
    state->Update(5);
    EXPECT_EQ(Take(), (Lines{"start wave", "event ZERO 0 ", "event STEP 1 right", "complete wave"}));
    // Held at the wave's length although 6.2 s have been played.
    EXPECT_FLOAT_EQ(state->Current(0)->AnimationTime(), 1.0f);
    EXPECT_NEAR(ArmRotation(), 90, 1e-4f);
}

TEST_F(AnimationStateTest, APoseOfZeroDurationFiresItsEventsAndCompletesOnce) {
    // Looping is asked for on purpose: a loop of no length would otherwise be complete again at
    // every moment.
    state->SetAnimation(0, "pose", true);
    state->Update(0.016f);
    state->Update(0.016f);
    EXPECT_EQ(Take(), (Lines{"start pose", "event ZERO 0 ", "complete pose"}));
}

TEST_F(AnimationStateTest, SettingInterruptsAndEndsWhatPlayedAndDropsTheQueue) {
    state->SetAnimation(0, "wave", true);
    state->AddAnimation(0, "nod", false, 0);
    state->Update(0.1f);
    Take();
    state->SetAnimation(0, "pose", false);
    // The queued nod is dropped first and gets an end without ever having had a start. No mix is
    // set, so the wave ends at once and not after a fade.
    EXPECT_EQ(Take(), (Lines{"end nod", "interrupt wave", "end wave", "start pose"}));
}

TEST_F(AnimationStateTest, QueuedAnimationsStartWhenTheOneBeforeCompletesOrAfterTheirDelay) {
    state->SetAnimation(0, "nod", false);  // 2 s
    // A delay of 0 stands for "when the one before is done" and is resolved here to the nod's 2 s.
    // A positive delay, as on the next line, counts from the start of the entry before.
    auto wave = state->AddAnimation(0, "wave", true, 0);
    auto pose = state->AddAnimation(0, "pose", false, 2.5f);  // 2.5 s into the wave
    EXPECT_DOUBLE_EQ(wave->Delay(), 2.0);
    state->Update(1.9f);
    EXPECT_EQ(state->Current(0)->AnimationName(), "nod");
    // The nod has now run 2.1 s, 0.1 s past the wave's delay.
    state->Update(0.2f);
    EXPECT_EQ(state->Current(0)->AnimationName(), "wave");
    // The wave starts with the frame's time past the nod's end.
    EXPECT_NEAR(state->Current(0)->TrackTime(), 0.1, 1e-5);
    // Takes the wave from 0.1 to 2.6 s, past the 2.5 s at which the pose is due. The wave still
    // delivers its keys and completions up to the change before it is interrupted.
    state->Update(2.5f);
    EXPECT_EQ(state->Current(0)->AnimationName(), "pose");
    EXPECT_EQ(Take(), (Lines{"start nod", "complete nod", "interrupt nod", "end nod", "start wave",
                             "event ZERO 0 ", "event STEP 1 right", "complete wave", "event ZERO 0 ",
                             "event STEP 1 right", "complete wave", "event ZERO 0 ", "event STEP 1 right",
                             "interrupt wave", "end wave", "start pose", "event ZERO 0 ", "complete pose"}));
}

TEST_F(AnimationStateTest, QueuedBehindALoopItWaitsForTheEndOfTheCurrentLoopLessTheMix) {
    state->SetDefaultMix(0.2f);
    state->SetAnimation(0, "wave", true);
    state->Update(1.5f);
    auto nod = state->AddAnimation(0, "nod", false, 0);
    EXPECT_NEAR(nod->Delay(), 1.8, 1e-6);  // the loop ends at 2.0, the mix takes 0.2
    // At 1.75 s the delay of 1.8 has not passed; the next update reaches 1.85.
    state->Update(0.25f);
    EXPECT_EQ(state->Current(0)->AnimationName(), "wave");
    state->Update(0.1f);
    EXPECT_EQ(state->Current(0)->AnimationName(), "nod");
}

TEST_F(AnimationStateTest, MixingBlendsFromTheOldPoseAndEndsTheOldEntryAfterwards) {
    state->SetAnimation(0, "wave", true);
    state->Update(0.5f);  // the arm is at 90 - 90 = 0
    EXPECT_NEAR(ArmRotation(), 0, 1e-4f);
    // Mixes are stored per pair, from and to, and must be set before the animation is, since the
    // new entry takes its duration at that point.
    state->SetMix("wave", "nod", 0.4f);
    auto nod = state->SetAnimation(0, "nod", false);
    EXPECT_FLOAT_EQ(nod->MixDuration(), 0.4f);
    Take();
    // The nod does not key the arm: it fades back toward its setup rotation (90) while the wave runs on.
    state->Update(0.1f);
    const float waveThen = 90 + (-90 * (1 - 0.1f / 0.5f));  // the wave at 0.6 s
    // The wave gives 18 degrees at 0.6 s and the mix is 0.1 / 0.4 = 0.25 done, so the arm stands
    // at 18 + 72 * 0.25 = 36.
    EXPECT_NEAR(ArmRotation(), waveThen + (90 - waveThen) * 0.25f, 1e-3f);
    EXPECT_EQ(Take(), Lines{});  // the wave has not ended yet
    state->Update(0.3f);
    EXPECT_NEAR(ArmRotation(), 90, 1e-4f);
    // With a mix the end notice is separate from the interruption: it comes when the fade is over,
    // here after 0.1 + 0.3 s.
    EXPECT_EQ(Take(), Lines{"end wave"});
    // Pairs without their own mix use the default.
    state->SetDefaultMix(0.25f);
    EXPECT_FLOAT_EQ(state->SetAnimation(0, "wave", true)->MixDuration(), 0.25f);
}

TEST_F(AnimationStateTest, AnEmptyAnimationFadesOutToTheSetupPoseAndHigherTracksOverrideOnlyWhatTheyKey) {
    state->SetAnimation(0, "wave", true);
    state->SetAnimation(1, "nod", true);
    state->Update(0.5f);
    Skeleton skeleton(data);
    state->Apply(skeleton);
    // Track 1 is applied over track 0, but the nod has no key for the arm and leaves the wave's
    // value in place.
    EXPECT_NEAR(skeleton.Pose().bones[data->FindBone("arm")].rotation, 0, 1e-4f);  // from the wave below
    EXPECT_NEAR(skeleton.Pose().bones[data->FindBone("head")].x, 1, 1e-4f);        // from the nod above

    state->SetEmptyAnimation(0, 1.0f);
    state->Update(
        0.25f);  // the wave at 0.75 s turns the arm to 45, a quarter of the way back to the setup 90
    EXPECT_NEAR(ArmRotation(), 45 + (90 - 45) * 0.25f, 1e-3f);
    // 1.05 s in total, past the 1 s fade, so nothing of the wave is left.
    state->Update(0.8f);
    EXPECT_NEAR(ArmRotation(), 90, 1e-4f);
    // The empty entry stays current on its track; it just has no animation behind it.
    EXPECT_EQ(state->Current(0)->GetAnimation(), nullptr);

    // Queued, the fade out begins so that it is done when the animation before it ends.
    state->SetAnimation(0, "wave", false);
    auto fade = state->AddEmptyAnimation(0, 0.4f, 0);
    // The wave ends at 1.0 s and the fade takes 0.4, so it has to begin at 0.6.
    EXPECT_NEAR(fade->Delay(), 0.6, 1e-6);
    EXPECT_FLOAT_EQ(fade->MixDuration(), 0.4f);
    state->Update(0.7f);
    EXPECT_EQ(state->Current(0), fade.get());
}

TEST_F(AnimationStateTest, TimeScalesMultiplyPerEntryAndForTheWholeState) {
    auto wave = state->SetAnimation(0, "wave", true);
    wave->SetTimeScale(0.5f);
    state->SetTimeScale(2);
    state->Update(0.3f);
    // 0.3 s times 2 for the state times 0.5 for the entry is 0.3 s again.
    EXPECT_NEAR(wave->TrackTime(), 0.3, 1e-6);
    state->SetTimeScale(0);  // paused: nothing moves, nothing fires
    Take();
    state->Update(10);
    EXPECT_EQ(Take(), Lines{});
    EXPECT_NEAR(wave->TrackTime(), 0.3, 1e-6);
}

TEST_F(AnimationStateTest, UnknownAnimationsAndTracksChangeNothing) {
    state->SetAnimation(0, "wave", true);
    EXPECT_EQ(state->SetAnimation(0, "dance", true), nullptr);
    // Valid tracks run from 0 to kMaxTracks - 1, so this is the first index too high.
    EXPECT_EQ(state->AddAnimation(AnimationState::kMaxTracks, "wave", true, 0), nullptr);
    EXPECT_EQ(state->SetAnimation(-1, "wave", true), nullptr);
    EXPECT_EQ(state->Current(0)->AnimationName(), "wave");
    EXPECT_EQ(state->Current(5), nullptr);
}

TEST_F(AnimationStateTest, ListenersMaySetAnimationsWhileBeingTold) {
    // The promoter's chain: each completed loop picks the next animation.
    int chained = 0;
    state->Completed.Subscribe(owner, [&](TrackEntry& entry) {
        // The pre-increment lets the first two completions choose a successor and would stop the
        // chain at the third.
        if (++chained < 3) state->SetAnimation(0, entry.AnimationName() == "wave" ? "pose" : "wave", true);
    });
    auto first = state->SetAnimation(0, "wave", true);
    // Subscribed on this one entry, not on the state, so the second wave started by the chain does
    // not queue a nod.
    first->EventRaised.Subscribe(owner, [&](TrackEntry&, const engine::SkeletonEvent& event) {
        if (event.Name() == "STEP") state->AddAnimation(0, "nod", false, 5);
    });
    state->Update(1.0f);
    state->Update(0.1f);
    state->Update(0.1f);
    // The ZERO at 1.0 s belongs to the same update as the completion, so it is told before the
    // notices caused by the listener's SetAnimation. Those begin with "end nod", the entry queued
    // at STEP and now dropped.
    EXPECT_EQ(Take(),
              (Lines{"start wave", "event ZERO 0 ", "event STEP 1 right", "complete wave", "event ZERO 0 ",
                     "end nod", "interrupt wave", "end wave", "start pose", "event ZERO 0 ", "complete pose",
                     "interrupt pose", "end pose", "start wave", "event ZERO 0 "}));
    EXPECT_EQ(chained, 2);
}

TEST_F(AnimationStateTest, ListenersThatAnswerEveryStartWithANewAnimationAreStopped) {
    int starts = 0;
    state->Started.Subscribe(owner, [&](TrackEntry&) {
        ++starts;
        // Each start causes another, a chain with no end of its own; the state has to cut it off.
        state->SetAnimation(0, "wave", true);
    });
    state->SetAnimation(0, "wave", true);
    // The bounds are loose on purpose: they show that the chain runs for a while and then stops,
    // without tying the test to an exact limit.
    EXPECT_GT(starts, 100);
    EXPECT_LT(starts, 10000);
    // The state still works afterwards.
    EXPECT_EQ(state->Current(0)->AnimationName(), "wave");
    starts = 0;
    state->Update(0.1f);
    // No start held over from the broken chain may appear in a later update.
    EXPECT_EQ(starts, 0);
}

TEST_F(AnimationStateTest, AListenerMayDestroyTheStateItListensTo) {
    for (const char* notice : {"event", "complete", "start"}) {
        // Each round destroys the state, so the next needs a new one. The fixture's journal
        // listeners are not attached to it.
        state = std::make_unique<AnimationState>(data);
        int after = 0;
        auto destroy = [&](TrackEntry&) { state.reset(); };
        if (std::string_view(notice) == "event") {
            state->EventRaised.Subscribe(owner,
                                         [&](TrackEntry& e, const engine::SkeletonEvent&) { destroy(e); });
        } else if (std::string_view(notice) == "complete") {
            state->Completed.Subscribe(owner, destroy);
        } else {
            state->Started.Subscribe(owner, destroy);
        }
        // Listeners after the one that destroys are not told of the later notices.
        state->Completed.Subscribe(owner, [&](TrackEntry&) { ++after; });
        auto entry = state->SetAnimation(0, "wave", true);
        // In the "start" round the state is already gone when SetAnimation returns. In the others,
        // 3.5 s would cross three loop ends, so a state that lived on would raise "after".
        if (state) state->Update(3.5f);
        EXPECT_EQ(state, nullptr) << notice;
        EXPECT_EQ(after, 0) << notice;
        // The returned entry is still readable after its state is gone, because the caller holds
        // it too.
        EXPECT_TRUE(entry->HasStarted());
    }
}

TEST_F(AnimationStateTest, AnEndedOwnerHearsNothingMore) {
    auto listener = std::make_unique<engine::Owner>();
    int heard = 0;
    state->Completed.Subscribe(*listener, [&](TrackEntry&) { ++heard; });
    state->SetAnimation(0, "wave", true);
    state->Update(1.0f);
    listener.reset();
    // The wave completes its second loop here, but the listener's owner has ended and the count
    // stays at 1.
    state->Update(1.0f);
    EXPECT_EQ(heard, 1);
}
