// The mini games' availability cycle on the game clock, a game's start and its one finish, and the run
// counts in the save.
#include "game/events/minigames/mini_games_service.h"
#include "engine/core/clock.h"
#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "engine/tasks/scheduler.h"
#include "game/events/minigames/mini_games_application_state.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/framework/states/i_loading_screen.h"
#include "game/framework/states/startup_states.h"
#include "game/framework/windows/fade_panel_interface.h"
#include "game/startup/driver/game_clock.h"
#include "support/free_tutorial.h"
#include "support/state_machine_stub.h"

#include <gtest/gtest.h>

namespace veloria {
namespace {

// Day flag and counter are plain properties that a test writes directly, so day turns to night
// only where a test sets it and never through Frames.
class DayNight final : public IDayNightService {
public:
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsDay() const override { return isDay; }
    [[nodiscard]] const engine::ReadOnlyProperty<TimeSpan>& CurrentCounter() const override {
        return counter;
    }
    [[nodiscard]] float DayDurationInMin() const override { return 10; }
    [[nodiscard]] float NightDurationInMin() const override { return 5; }
    engine::Property<bool> isDay{true};
    engine::Property<TimeSpan> counter{};
};

/// A fade that covers the screen when the test says so.
class Fade final : public IFadePanel {
public:
    // The four fade events share one subject, and nothing in this class raises it. Progress
    // through a fade can therefore be followed only by awaiting FadeIn or FadeOut.
    engine::Subject<>& OnFadeInStarted() override { return subject; }
    engine::Subject<>& OnFadeInCompleted() override { return subject; }
    engine::Subject<>& OnFadeOutStarted() override { return subject; }
    engine::Subject<>& OnFadeOutCompleted() override { return subject; }
    [[nodiscard]] bool IsPlayingFade() const override { return false; }
    // The call is counted before the wait, so fadeIns tells how many fades began, not how many
    // ended. The callback is ignored, and the task completes once covered is true; setting covered
    // to false holds the caller in the middle of its fade.
    engine::Task<> FadeIn(std::function<void()>) override {
        ++fadeIns;
        co_await engine::WaitUntil([this] { return covered; });
    }
    // Completes without suspending and calls neither callback, so code that waits for one of them
    // would not go on.
    engine::Task<> FadeOut(std::function<bool()>, std::function<void()>) override {
        ++fadeOuts;
        co_return;
    }
    void TryFadeOut() override {}
    engine::Subject<> subject;
    bool covered = true;
    int fadeIns = 0;
    int fadeOuts = 0;
};

// Reports a tutorial state as active only when its name equals activeState exactly. A test that
// leaves activeState alone thus runs with no named state active.
class Tutorial final : public testing::FreeTutorial {
public:
    [[nodiscard]] SerializedTutorialData Serialize() const override;
    [[nodiscard]] bool HasActiveTutorialWithState(std::string_view state) const override {
        return state == activeState;
    }
    std::string activeState;
};

class Loading final : public ILoadingScreen {
public:
    void ShowLoading(std::function<bool()>, std::function<float()>) override {}
    void UpdateTextLabel(std::string) override {}
    void UpdateRandomLabel() override {}
    void OnFail(const std::string&) override {}
    [[nodiscard]] bool IsActive() const override { return false; }
};

// Members are declared in order of dependency: the clock reads now, the scheduler takes the time,
// and the service takes the scheduler. C++ destroys them in reverse, so the service goes before
// the scheduler and the stubs it was injected with.
class MiniGames : public ::testing::Test {
protected:
    MiniGames() {
        // The game clock is replaced before the service is wired, so whatever the service reads
        // from it comes from now.
        GameClock::Use(clock);
        states.states.Add(&main);
        states.states.Add(&miniGameMode);
        service.Inject(states, dayNight, fade, tutorial, loading);
        service.InitializeSystem();
    }
    // A destructor's body runs before the members are destroyed, so the process-wide state is
    // reset while the clock, the service and the stubs still exist.
    ~MiniGames() override { engine::ProcessState::ResetAll(); }

    // Moves the game clock and the engine time by the same step and only then updates the
    // scheduler, so tasks that resume see both already advanced. With the default step each frame
    // adds 250 ms, so four frames make a second and Frames(4 * 59) makes 59 seconds. The cast
    // drops fractions of a millisecond from now.
    void Frames(int count, double seconds = 0.25) {
        for (int i = 0; i < count; ++i) {
            now += static_cast<std::int64_t>(seconds * 1000);
            time.Advance(engine::Seconds(seconds));
            scheduler.Update();
        }
    }
    [[nodiscard]] MiniGameState State() {
        return service.GetMiniGameData(MiniGameType::Manicure)->State().Value();
    }

    std::int64_t now = 1'800'000'000'000;
    engine::Clock clock{[this] { return now; }};
    engine::Time time;
    engine::Scheduler scheduler{time};
    DayNight dayNight;
    Fade fade;
    Tutorial tutorial;
    Loading loading;
    testing::StateMachineStub states;
    MainApplicationState main;
    MiniGamesApplicationState miniGameMode;
    MiniGamesService service{scheduler};
    engine::Property<bool> feature{false};
};

SerializedTutorialData Tutorial::Serialize() const { return {}; }

// The steps add up on one timeline: 59 seconds are too few for the offer, 61 are enough, and
// another 61 see it closed again at 122 seconds.
TEST_F(MiniGames, TheOfferComesAndGoesByTheClockAndWaitsForTheDay) {
    EXPECT_EQ(State(), MiniGameState::NotAvailable);
    service.SetupFeatureAvailability(feature);
    feature.Set(true);
    EXPECT_EQ(State(), MiniGameState::Delayed);
    Frames(4 * 59);
    EXPECT_EQ(State(), MiniGameState::Delayed);
    Frames(8);
    EXPECT_EQ(State(), MiniGameState::Available) << "after the first minute";
    Frames(4 * 61);
    EXPECT_EQ(State(), MiniGameState::Delayed) << "offered for a minute";
    // The rest ends 210 seconds after the offer opened, so 150 seconds on; at night it waits for the day.
    dayNight.isDay.Set(false);
    // The offer opened at about 60 seconds, so the rest ends near 60 + 210 = 270. These 160
    // seconds lead from 122 to 282, past that end, which leaves the night as the one thing holding
    // the offer back.
    Frames(4 * 160);
    EXPECT_EQ(State(), MiniGameState::Delayed);
    // The remaining time may run below zero while the offer waits for the day, hence a bound and
    // not an exact value.
    EXPECT_LE(service.GetMiniGameData(MiniGameType::Manicure)->LeftStateTimeInSeconds(), 0);
    dayNight.isDay.Set(true);
    Frames(1);
    EXPECT_EQ(State(), MiniGameState::Available);
    // Withdrawing the feature takes effect at once, with no frame in between.
    feature.Set(false);
    EXPECT_EQ(State(), MiniGameState::NotAvailable);
}

// No feature is set up here, so the first Start succeeds from NotAvailable and the later one from
// Delayed: a start from the HUD does not need the Available state.
TEST_F(MiniGames, AGameStartsOnceAndItsRunCountsOnceHoweverOftenItIsFinished) {
    int finishes = 0;
    int started = 0;
    engine::Owner owner;
    EventsHolder<OnMiniGameStarted>::Subscribe(owner, [&](const OnMiniGameStarted&) { ++started; });
    ASSERT_TRUE(service.Start(MiniGameType::Manicure, MiniGameRunSource::FromHud, [&] { ++finishes; }));
    // No frame has run since the first call, so the refusal comes from a start that is still
    // pending.
    EXPECT_FALSE(service.Start(MiniGameType::Manicure, MiniGameRunSource::FromHud)) << "one is starting";
    Frames(1);
    ASSERT_TRUE(service.IsRunning());
    // No tutorial state is active in this test, so the guidance follows from the run count of
    // zero. The second game below, with a count of one, is not guided.
    EXPECT_TRUE(service.Current().Value()->IsTutorialRun) << "a new player's first game is guided";
    EXPECT_EQ(states.current.Value(), &miniGameMode);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(service.Start(MiniGameType::Manicure, MiniGameRunSource::FromHud)) << "one is running";

    // Escape twice, or a claim and then Escape, while the salon fades in.
    fade.covered = false;
    service.TryFinishCurrentMiniGame();
    service.TryFinishCurrentMiniGame();
    EXPECT_TRUE(service.IsFinishing());
    EXPECT_FALSE(service.Start(MiniGameType::Manicure, MiniGameRunSource::FromHud)) << "one is finishing";
    fade.covered = true;
    // The finish resumes from its fade only when the scheduler updates, so covering the screen is
    // not enough without these frames.
    Frames(2);
    service.TryFinishCurrentMiniGame();
    Frames(2);
    EXPECT_FALSE(service.IsRunning());
    EXPECT_EQ(states.current.Value(), &main);
    EXPECT_EQ(finishes, 1);
    // Covers every fade since the fixture was built, the start included. FadeIn counts on entry,
    // so 1 also shows that the repeated finish calls never began a second fade.
    EXPECT_EQ(fade.fadeIns, 1);
    EXPECT_EQ(service.GetMiniGameData(MiniGameType::Manicure)->RunCount(), 1);
    EXPECT_EQ(State(), MiniGameState::Delayed);

    ASSERT_TRUE(service.Start(MiniGameType::Manicure, MiniGameRunSource::FromHud));
    Frames(1);
    EXPECT_FALSE(service.Current().Value()->IsTutorialRun);
    // The running game carries the number of runs counted before it, not including itself.
    EXPECT_EQ(service.Current().Value()->RunCount, 1);
    // A paid reward counts the run at once, and its finish counts it no more.
    service.CountCurrentRun();
    service.CountCurrentRun();
    // One finished run plus the current one counted early makes 2, and the save shows it while the
    // game is still running.
    EXPECT_EQ(service.Serialize().MiniGames.front().RunCount, 2);
    service.TryFinishCurrentMiniGame();
    Frames(2);
    EXPECT_EQ(service.GetMiniGameData(MiniGameType::Manicure)->RunCount(), 2);
}

TEST_F(MiniGames, ALaterGameIsGuidedWhileTheEventsTutorialRuns) {
    SerializedMiniGames saved{{{1, 4}}};
    // Four saved runs rule out the first-game reason for guidance, so it has to come from the
    // active tutorial state.
    service.Deserialize(&saved);
    tutorial.activeState = std::string(MiniGamesService::kTutorialRunState);
    ASSERT_TRUE(service.Start(MiniGameType::Manicure, MiniGameRunSource::FromHud));
    Frames(1);
    EXPECT_TRUE(service.Current().Value()->IsTutorialRun);
    EXPECT_FALSE(service.Start(MiniGameType::None, MiniGameRunSource::FromHud));
}

TEST_F(MiniGames, TheSaveHoldsTheCountsOfCompletedGamesOnly) {
    // Games that have never been completed get no entry in the save, rather than an entry with a
    // zero count.
    EXPECT_TRUE(service.Serialize().MiniGames.empty());
    SerializedMiniGames saved{{{7, 9}, {1, 3}}};
    service.Deserialize(&saved);
    // Loading null after a real load must leave the loaded counts alone; the 3 checked below would
    // otherwise be gone.
    service.Deserialize(nullptr);
    const SerializedMiniGames written = service.Serialize();
    ASSERT_EQ(written.MiniGames.size(), 1u) << "the unknown type is skipped";
    EXPECT_EQ(written.MiniGames[0].Type, 1);
    EXPECT_EQ(written.MiniGames[0].RunCount, 3);
    EXPECT_FALSE(service.Start(static_cast<MiniGameType>(5), MiniGameRunSource::FromHud)) << "no such game";
}

}  // namespace
}  // namespace veloria
