/*
 * Plays the scandalist calming game in a bare runtime and checks which of its two events comes
 * out, calmed or ignored. The fixture builds the bubble, subscribes to both events and counts
 * them; tests start the scene, tap with OnPress and move time with Play. Nothing advances between
 * Play calls, so the order of taps and seconds is the whole scenario.
 */
#include "game/simulation/customers/customer_annoyance.h"
#include "customers_fixture.h"
#include "game/simulation/customers/customer_ui.h"

#include <gtest/gtest.h>

#include <string>

namespace customers_test {
namespace {

/// A bubble without art: the calming game runs all the same.
struct AnnoyanceFixture {
    engine::Runtime runtime;
    engine::Lifetime listeners;
    CustomerUI* ui = nullptr;
    CustomerAnnoyance* annoyance = nullptr;
    // A made-up address: the tests only compare it with the one the events carry, so no customer
    // has to be built.
    Customer* visitor = reinterpret_cast<Customer*>(0x10);
    bool paused = false;
    int calmed = 0, ignored = 0;

    AnnoyanceFixture() {
        engine::Node& bubble = runtime.GetScenes().Persistent().CreateRoot("Bubble");
        ui = &bubble.AddComponent<CustomerUI>();
        annoyance = &bubble.CreateChild("Annoyance").AddComponent<CustomerAnnoyance>();
        // The callback reads the paused flag through this, so a test can flip it at any moment;
        // the fixture must therefore stay where it was built.
        annoyance->Setup(*ui, visitor, true, [this] { return paused; });
        EventsHolder<OnScandalistCalmedDown>::Subscribe(listeners,
                                                        [this](const OnScandalistCalmedDown& event) {
                                                            EXPECT_EQ(event.Customer, visitor);
                                                            ++calmed;
                                                        });
        EventsHolder<OnScandalistIgnored>::Subscribe(listeners, [this](const OnScandalistIgnored& event) {
            EXPECT_EQ(event.Customer, visitor);
            ++ignored;
        });
    }
    void Play(double seconds) {
        // Steps at a fixed 60 frames a second, as frame-driven code needs many small steps:
        // Play(2.5) makes 150 of them. A fraction of a frame is cut off.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) runtime.Step(engine::Seconds(1.0 / 60));
    }
};

TEST(CustomerAnnoyanceTest, FifteenTapsCalmTheScandalistAndTapsHoldTheClock) {
    AnnoyanceFixture f;
    f.annoyance->BeginAnnoyance();
    f.Play(2.5);  // past the opening
    std::string previous;
    for (int tap = 0; tap < 14; ++tap) {
        f.annoyance->OnPress();
        const std::string& sound = f.annoyance->LastSound();
        // 14 to 11 taps left sound the first band, 10 to 6 the second, 5 or fewer the last.
        const char* band = tap < 4 ? "0-33" : tap < 9 ? "33-66" : "66-100";
        EXPECT_NE(sound.find(std::string("vt_male_brawler_") + band + "_"), std::string::npos) << sound;
        EXPECT_NE(sound, previous) << "no variant twice in a row";
        if (tap >= 4 && tap < 9)
            EXPECT_NE(sound.back(), '2') << "the middle band never plays its second clip";
        previous = sound;
        // Fourteen waits of 0.9 add up to 12.6 seconds, longer than the countdown lasts untouched,
        // so the check after the loop holds only if taps win time back.
        f.Play(0.9);  // a tap a second never runs out of time
    }
    EXPECT_GT(f.annoyance->TimeLeft(), 9);
    EXPECT_EQ(f.calmed, 0);
    f.annoyance->OnPress();
    EXPECT_EQ(f.calmed, 1);
    f.Play(3);
    EXPECT_EQ(f.ignored, 0);
}

TEST(CustomerAnnoyanceTest, IgnoredWhenTimeRunsOutButNotWhilePaused) {
    AnnoyanceFixture f;
    f.annoyance->BeginAnnoyance();
    f.Play(2.5);
    f.paused = true;
    // Twelve seconds would use up the whole countdown if the pause did not hold it. Afterwards 9
    // seconds are not enough and 10.5 are, which places the limit between the two.
    f.Play(12);
    EXPECT_EQ(f.ignored, 0) << "a paused salon holds the clock";
    f.paused = false;
    f.Play(9);
    EXPECT_EQ(f.ignored, 0);
    f.Play(1.5);
    EXPECT_EQ(f.ignored, 1);
    EXPECT_EQ(f.calmed, 0);
    f.Play(3);
    EXPECT_EQ(f.ignored, 1) << "once";
}

TEST(CustomerAnnoyanceTest, StoppingTheOpeningIgnoresTheSceneUnlessItWasCalmed) {
    AnnoyanceFixture stopped;
    stopped.annoyance->BeginAnnoyance();
    stopped.Play(1);
    stopped.annoyance->Stop();
    // Time runs on after the stop, so the count is right whether the event comes at once or in a
    // later step.
    stopped.Play(1);
    EXPECT_EQ(stopped.ignored, 1) << "a scene cut short while opening was ignored";

    AnnoyanceFixture later;
    later.annoyance->BeginAnnoyance();
    later.Play(3);
    later.annoyance->Stop();
    later.Play(1);
    EXPECT_EQ(later.ignored, 0) << "a stop after the opening raises nothing";

    AnnoyanceFixture quick;
    quick.annoyance->BeginAnnoyance();
    // All the taps land before the first step, while the opening has not yet moved.
    for (int tap = 0; tap < CustomerAnnoyance::kPressesToCalm; ++tap) quick.annoyance->OnPress();
    quick.Play(3);
    EXPECT_EQ(quick.calmed, 1) << "taps during the opening count";
    EXPECT_EQ(quick.ignored, 0) << "a scandalist calmed while the bubble opened was not ignored";
}

TEST(CustomerAnnoyanceTest, TheBubbleKeepsAReadableSizeAtEveryZoom) {
    AnnoyanceFixture f;
    struct Case {
        float size, scale;
    };
    // The expected scales follow size / 20 held between 1 and 2: 10 gives 0.5 and is raised to 1,
    // 30 gives 1.5, and 60 gives 3 and is lowered to 2.
    for (const Case c : {Case{10, 1}, Case{20, 1}, Case{30, 1.5f}, Case{40, 2}, Case{60, 2}}) {
        f.ui->ChangeScale(c.size);
        EXPECT_FLOAT_EQ(f.ui->BubbleScale(), c.scale) << c.size;
    }
}

}  // namespace
}  // namespace customers_test
