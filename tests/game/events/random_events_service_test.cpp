// The countdown to the next random event: the level it waits for, the pause, the night, one event per
// countdown, and the forced drop.
#include "events_fixture.h"

#include "engine/core/lifetime.h"
#include "engine/inject/container.h"
#include "game/boosts/events/random_events_service.h"
#include "game/framework/events/boost_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/salon/model/salon_container.h"
#include "game/startup/persistence/i_runtime_manager.h"

#include <memory>

namespace veloria::testing {
namespace {

// The tests turn day into night by setting `isDay`; the service sees it through the read-only
// view. The durations are fixed and the counter stays at zero unless set.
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

class Runtime final : public IRuntimeManager {
public:
    [[nodiscard]] bool IsPausedGame() const override { return paused; }
    void PauseGame() override { paused = true; }
    void ResumeGame() override { paused = false; }
    bool paused = false;
};

// The service is declared after the objects it refers to, so it is destroyed before them. It does
// not exist until Start runs, which lets a test change the level or the table first.
class Countdown : public EventsTest {
protected:
    Countdown() {
        handler.SetEvents({Event("party")});
        EventsHolder<OnRandomEventDropped>::Subscribe(
            listener,
            std::function<void(const OnRandomEventDropped&)>([this](const OnRandomEventDropped& record) {
                ++drops;
                last = record.EventData;
            }));
    }
    // The order matters: the container is built before the service receives a lazy handle into it,
    // and Initialize comes last, once the day, salon, pause and feature switch are connected.
    void Start() {
        service =
            std::make_unique<RandomEventsService>(handler, scheduler, time, random, [this] { return level; });
        services.Bind<Runtime>().FromInstance(runtime).As<IRuntimeManager>();
        services.Build();
        service->Inject(dayNight, salon, engine::Lazy<IRuntimeManager>(&services));
        service->SetupFeatureAvailability(available);
        service->Initialize();
    }
    /// Minutes of frames of a quarter second.
    void Minutes(double minutes) { Frames(static_cast<int>(minutes * 240)); }

    RandomEventsHandler handler;
    DayNight dayNight;
    Runtime runtime;
    SalonContainer salon;
    engine::Container services;
    engine::Property<bool> available{true};
    std::unique_ptr<RandomEventsService> service;
    engine::Lifetime listener;
    int drops = 0;
    const RandomEventData* last = nullptr;
};

// The waits sit on either side of the drawn delay: 1.9 minutes is below the shortest, and 1.9 +
// 1.2 = 3.1 is above the longest. The ten minutes at level 2 count for nothing.
TEST_F(Countdown, AnEventDropsTwoToThreeMinutesIntoTheDayOnceTheLevelIsAboveTwo) {
    level = 2;
    Start();
    Minutes(10);
    EXPECT_EQ(drops, 0) << "level 2 is not enough";
    level = 3;
    Minutes(1.9);
    EXPECT_EQ(drops, 0) << "the delay is drawn once the level is reached";
    Minutes(1.2);
    EXPECT_EQ(drops, 1);
    // The listener receives a pointer into the handler's table, not a copy.
    EXPECT_EQ(last, &handler.Events()[0]);
    Minutes(10);
    EXPECT_EQ(drops, 1) << "no second event until the countdown begins again";
    service->BeginCount();
    service->BeginCount();
    Minutes(3.1);
    EXPECT_EQ(drops, 2) << "one countdown however often it is asked for";
}

// A pause keeps the remaining time as it was, while night throws it away, so a full 3.1 minutes
// are allowed for after the next morning.
TEST_F(Countdown, ThePauseHoldsTheCountdownAndTheNightCancelsIt) {
    Start();
    Minutes(1);
    const float left = service->CurrentTimer();
    runtime.paused = true;
    Minutes(5);
    EXPECT_FLOAT_EQ(service->CurrentTimer(), left);
    runtime.paused = false;
    dayNight.isDay.Set(false);
    Minutes(5);
    EXPECT_EQ(drops, 0) << "nothing drops into the closed salon";
    service->BeginCount();
    Minutes(5);
    EXPECT_EQ(drops, 0) << "asking at night starts nothing";
    dayNight.isDay.Set(true);
    Minutes(3.1);
    EXPECT_EQ(drops, 1) << "the next day begins a new countdown";
}

TEST_F(Countdown, TheFeatureSwitchedOffEndsTheCountdownAndAForcedDropLeavesItRunning) {
    Start();
    Minutes(1);
    // The forced drop comes at once, one minute in, before the countdown could have ended by
    // itself.
    service->ForceGetEvent();
    EXPECT_EQ(drops, 1);
    EXPECT_TRUE(service->IsCounting());
    // Switching off at one minute cancels the count before its two-minute minimum; switching on
    // again starts a new one without a call to BeginCount.
    available.Set(false);
    Minutes(5);
    EXPECT_EQ(drops, 1);
    available.Set(true);
    Minutes(3.1);
    EXPECT_EQ(drops, 2);
}

TEST_F(Countdown, NoFittingEventDropsAnEmptyOfferAndADisposedServiceStaysQuiet) {
    // The event needs level 9 and the player has 3. The drop is still announced, with a null
    // event, so listeners must be ready for one.
    handler.SetEvents({Event("later", 9)});
    Start();
    service->ForceGetEvent();
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(last, nullptr);
    // After Dispose even a direct request starts nothing, and the count of drops stays at 1.
    service->Dispose();
    service->BeginCount();
    Minutes(5);
    EXPECT_EQ(drops, 1);
}

}  // namespace
}  // namespace veloria::testing
