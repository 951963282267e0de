/*
 * Drives a day and night service through fake collaborators and checks its phases, time left,
 * saving, gem purchase, background behaviour and feature switch. The fixture owns the fakes and
 * one service; Make() builds and starts that service, and each test then moves time with Play().
 * Time has two sources, the `now` callback in milliseconds and the runtime's frames. Play()
 * advances both together, while tests that change `now` alone imitate time passing without frames.
 * A full phase lasts 8 minutes, so most expectations count down from 480 seconds.
 */
#include "game/simulation/day_night/day_night_service.h"
#include "engine/scene/runtime.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/startup/formulas/formulas_container.h"
#include "game/startup/formulas/formulas_service.h"
#include "game/startup/persistence/i_runtime_manager.h"

#include <gtest/gtest.h>

#include <vector>

namespace veloria {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t kStart = 1'800'000'000'000;  // a winter morning in 2027
// Milliseconds, the unit of `now` and of the saved timestamps.
constexpr std::int64_t kMinute = 60'000;

// The service holds a pointer to this switch, so a test can pause the game by writing `paused`
// directly.
class PauseSwitch final : public IRuntimeManager {
public:
    bool IsPausedGame() const override { return paused; }
    void PauseGame() override { paused = true; }
    void ResumeGame() override { paused = false; }
    bool paused = false;
};

/// A salon with no income: the formulas need one, and the night's price does not read it.
class NoIncome final : public ISalonIncome {
public:
    [[nodiscard]] float IncomePerMinute() const override { return 0; }
    [[nodiscard]] float BaseIncome() const override { return 1; }
    [[nodiscard]] float BaseIncomeMultiplier() const override { return 1; }
    [[nodiscard]] float BaseIncomeGapModifier() const override { return 1; }
};

class DayNightServiceTest : public testing::Test {
protected:
    DayNightServiceTest() {
        // The formulas must be ready before Make(), which hands the service a pointer to them and
        // initializes it.
        formulasService.Inject(formulas, income);
        Make();
    }

    void Make() {
        // Destroys the old service first. Assignment alone would build the new one while the old
        // one still lived, with both tied to the same scheduler, focus subject and feature
        // property.
        service.reset();
        service =
            std::make_unique<DayNightService>(DayNightService::Services{.scheduler = runtime.GetScheduler(),
                                                                        .now = [this] { return now; },
                                                                        .formulas = &formulasService,
                                                                        .runtime = &pause,
                                                                        .focus = &focus,
                                                                        .spendGems =
                                                                            [this](std::int64_t cost) {
                                                                                // The cost is noted before the answer is given, so a
                                                                                // refused purchase is counted in `spent` too.
                                                                                spent.push_back(cost);
                                                                                return gemsSuffice;
                                                                            }});
        service->Initialize();
        service->SetupFeatureAvailability(feature);
        EventsHolder<OnLoadingFinished>::Invoke({});
    }
    /// Frames of real time: the game clock moves with them.
    void Play(double seconds, double step = 0.5) {
        for (double t = 0; t < seconds; t += step) {
            // The clock moves before the frame, so the service sees the new time within that
            // frame. A step of 0.5 adds up exactly: Play(481) is 962 frames.
            now += static_cast<std::int64_t>(step * 1000);
            runtime.Step(engine::Seconds(step));
        }
    }
    [[nodiscard]] double SecondsLeft() const {
        return std::chrono::duration<double>(service->CurrentCounter().Value()).count();
    }
    // Stamps the record with the present `now`, so a test makes time away by moving `now` after
    // this call. A day carries the kNoNightExpiry marker; a night with 180 seconds left ends at
    // now + 180'000.
    SerializedDayNight Saved(bool isDay, std::int64_t secondsLeft) const {
        return {.Stamp = now,
                .NightExpiresAt = isDay ? DayNightService::kNoNightExpiry : now + secondsLeft * 1000,
                .IsDay = isDay,
                .DaySecondsLeft = secondsLeft,
                .CurrentDayTimeExpiresAt = now + secondsLeft * 1000};
    }

    engine::Runtime runtime;
    FormulasContainer formulas{{{"NightSpeedHardCost", "", "20"}}};
    NoIncome income;
    FormulasService formulasService;
    std::int64_t now = kStart;
    PauseSwitch pause;
    engine::Subject<bool> focus;
    engine::Property<bool> feature{true};
    std::vector<std::int64_t> spent;
    bool gemsSuffice = true;
    // Declared last and so destroyed first, while the runtime, formulas, pause switch and focus
    // subject it refers to are still alive.
    std::unique_ptr<DayNightService> service;
};

TEST_F(DayNightServiceTest, DaysAndNightsTakeTurnsEveryEightMinutes) {
    EXPECT_TRUE(service->IsDay().Value());
    EXPECT_DOUBLE_EQ(SecondsLeft(), 480);
    std::vector<bool> phases;
    // Reports changes only: the day already running is not in the list, which ends as night, then
    // day.
    service->IsDay().SubscribeChanges(*service, [&](const bool& isDay) { phases.push_back(isDay); });
    Play(470);
    EXPECT_TRUE(service->IsDay().Value());
    EXPECT_NEAR(SecondsLeft(), 10, 0.6);
    // 470 + 11 = 481 seconds, just past the end of the day, so the new night has already lost up
    // to a second.
    Play(11);
    EXPECT_FALSE(service->IsDay().Value());
    EXPECT_FALSE(IDayNightService::IsDayNow());
    EXPECT_NEAR(SecondsLeft(), 480, 1);
    Play(481);
    EXPECT_TRUE(service->IsDay().Value());
    EXPECT_EQ(phases, (std::vector<bool>{false, true}));
}

TEST_F(DayNightServiceTest, ThePausedSalonHoldsTheCounterButNotTheEnd) {
    Play(60);
    pause.paused = true;
    Play(30);
    EXPECT_NEAR(SecondsLeft(), 420, 0.6) << "the counter stands still while paused";
    pause.paused = false;
    // One frame after the pause, 60 + 30 + 0.5 seconds have gone by and 389.5 are left: the pause
    // froze the shown counter, not the end of the phase.
    Play(0.5);
    EXPECT_NEAR(SecondsLeft(), 390, 0.6) << "and then jumps to the real time left";
}

TEST_F(DayNightServiceTest, ResumesASavedCycleByItsRules) {
    struct Case {
        const char* what;
        bool savedDay;
        std::int64_t secondsLeft;
        std::int64_t minutesAway;
        bool day;
        double left;  // seconds
    };
    // Time away counts against a night (180 - 60 = 120) but not against a day resumed after a
    // short absence: 330 seconds stay 5 whole minutes, or 300, despite 4 minutes away. 40 seconds
    // hold no whole minute, so the night starts in full.
    const Case cases[] = {
        {"a night continues in real time", false, 180, 1, false, 120},
        {"a night that ended while away gives a day", false, 180, 10, true, 480},
        {"a day resumes with its whole minutes", true, 330, 4, true, 300},
        {"under a minute of day is a night at once", true, 40, 0, false, 480},
        {"a day long past gives a fresh day", true, 200, 120, true, 480},
    };
    // One service takes all the records in turn, so each Deserialize must fully replace the phase
    // left by the case before.
    for (const Case& c : cases) {
        const SerializedDayNight record = Saved(c.savedDay, c.secondsLeft);
        now += c.minutesAway * kMinute;
        service->Deserialize(record);
        EXPECT_EQ(service->IsDay().Value(), c.day) << c.what;
        EXPECT_NEAR(SecondsLeft(), c.left, 0.01) << c.what;
    }
    service->Deserialize({});
    EXPECT_TRUE(service->IsDay().Value()) << "no saved cycle starts a full day";
    EXPECT_DOUBLE_EQ(SecondsLeft(), 480);
}

TEST_F(DayNightServiceTest, SavesThePhaseAndItsEnd) {
    Play(100);
    SerializedDayNight day = service->Serialize();
    EXPECT_TRUE(day.IsDay);
    EXPECT_EQ(day.Stamp, now);
    EXPECT_EQ(day.NightExpiresAt, DayNightService::kNoNightExpiry);
    EXPECT_EQ(day.DaySecondsLeft, 380);
    // The end is a fixed moment, 480 seconds after the start, however much of the day has been
    // played.
    EXPECT_EQ(day.CurrentDayTimeExpiresAt, kStart + 8 * kMinute);

    Play(400);
    SerializedDayNight night = service->Serialize();
    EXPECT_FALSE(night.IsDay);
    EXPECT_EQ(night.NightExpiresAt, night.CurrentDayTimeExpiresAt);
    // A newly made service starts by day, so the night below can come only from the record.
    Make();
    service->Deserialize(night);
    EXPECT_FALSE(service->IsDay().Value());
    EXPECT_NEAR(SecondsLeft(), static_cast<double>(night.DaySecondsLeft), 1);
}

TEST_F(DayNightServiceTest, TheNightCanBeBoughtOffOrSkippedButNotTheDay) {
    EXPECT_FALSE(service->TryPurchaseDay());
    EXPECT_FALSE(service->TryForceStartDay());
    EXPECT_TRUE(spent.empty()) << "nothing is spent by day";

    Play(481);
    ASSERT_FALSE(service->IsDay().Value());
    gemsSuffice = false;
    EXPECT_FALSE(service->TryPurchaseDay());
    EXPECT_FALSE(service->IsDay().Value());
    gemsSuffice = true;
    EXPECT_TRUE(service->TryPurchaseDay());
    EXPECT_TRUE(service->IsDay().Value());
    EXPECT_DOUBLE_EQ(SecondsLeft(), 480);
    // One entry for the refused try and one for the paid one; the try by day never reached the
    // callback.
    EXPECT_EQ(spent.size(), 2u);

    Play(481);
    EXPECT_TRUE(service->TryForceStartDay());
    EXPECT_TRUE(service->IsDay().Value());
}

TEST_F(DayNightServiceTest, RoundsTheSecondsLeftHalfToEven) {
    const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {2.4, 2}, {2.6, 3}};
    for (auto [left, rounded] : cases) {
        Make();
        // Leaves the clock half a second short, which the single frame below makes up. For 2.5 the
        // jump is 477'000 ms, the frame brings it to 477'500, and 2.5 seconds remain. That rounds
        // to 2 and 3.5 to 4, where rounding halves up would give 3 and 4.
        now += static_cast<std::int64_t>((480 - left) * 1000) - 500;
        Play(0.5);  // one tick reads the clock
        EXPECT_EQ(service->LeftStateTimeInSeconds(), rounded) << left;
    }
}

TEST_F(DayNightServiceTest, TheBackgroundHoldsTheDayAndRunsTheNight) {
    Play(60);
    focus.Raise(false);
    now += 3 * kMinute;  // three minutes away: no frames
    focus.Raise(true);
    Play(0.5);
    EXPECT_TRUE(service->IsDay().Value());
    EXPECT_NEAR(SecondsLeft(), 420, 1) << "the day goes on with the time it had";

    Play(421);
    ASSERT_FALSE(service->IsDay().Value());
    const double nightLeft = SecondsLeft();
    focus.Raise(false);
    now += 3 * kMinute;
    focus.Raise(true);
    Play(0.5);
    EXPECT_FALSE(service->IsDay().Value());
    // 180 seconds away plus the half second of the frame just played.
    EXPECT_NEAR(SecondsLeft(), nightLeft - 180.5, 0.01) << "the night counted the time away";
}

TEST_F(DayNightServiceTest, WithoutTheFeatureItIsAlwaysDay) {
    Play(481);
    ASSERT_FALSE(service->IsDay().Value());
    feature.Set(false);
    Play(0.5);
    EXPECT_TRUE(service->IsDay().Value());
    Play(1000);
    EXPECT_TRUE(service->IsDay().Value());
    EXPECT_FALSE(service->TryForceStartDay());
    feature.Set(true);
    // No frame runs after the switch, so the full day must begin within Set() itself.
    EXPECT_DOUBLE_EQ(SecondsLeft(), 480) << "switching it on starts a full day";
}

TEST_F(DayNightServiceTest, EveryStartReportsTheDay) {
    std::vector<std::string> results;
    // Subscribed after the fixture started the service, so the list holds only what the 481
    // seconds bring: one change, to night.
    EventsHolder<OnAnalyticsEvent>::Subscribe(*service, [&](const OnAnalyticsEvent& event) {
        if (event.id == "day_change")
            results.push_back(std::get<std::string>(event.values.at("result").Get()));
    });
    Play(481);
    EXPECT_EQ(results, (std::vector<std::string>{"night"}));
}

}  // namespace
}  // namespace veloria
