// The snow's moods and the presentation of a market purchase.
#include "engine/core/log.h"
#include "engine/particles/particle_emitter.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/states/buyable_present_application_state.h"
#include "game/framework_windows/windows_fixture.h"
#include "game/hud/presentation/snowfall.h"
#include "game/salon/model/area.h"
#include "game/salon/views/application_states_observer.h"
#include "support/state_machine_stub.h"

#include <functional>

namespace veloria::testing {
namespace {

class SnowfallTest : public WindowsTest {
protected:
    engine::Node& root = BuildMarkup(
        "<Node><WorldParticles id=\"snow\" name=\"Snow\" rate=\"5\" speed=\"10,20\"/>"
        "<Snowfall fxSnowParticleSystem=\"snow\" defaultEmission=\"5\"/></Node>");
    Snowfall& snow = *root.GetComponent<Snowfall>();
    // The emitter's own particle system, read to see that the mood reaches the particles and not
    // just the Snowfall's getters.
    engine::ParticleSystem& system =
        *root.FindDeep("Snow")->GetComponent<engine::ParticleEmitter>()->System();
};

TEST_F(SnowfallTest, TheIdleSnowThickensOverTwoSecondsAndSettlesBack) {
    // The start enters the idle mood: from the resting 5 to 100 particles a second, speed 0.2 -> 0.8.
    Play(1.0f);
    // Halfway through the two seconds, an even rise from 5 to 100 stands at 52.5, inside these
    // bounds.
    EXPECT_GT(snow.EmissionRate(), 40);
    EXPECT_LT(snow.EmissionRate(), 60);
    Play(1.2f);
    EXPECT_FLOAT_EQ(snow.EmissionRate(), 100);
    EXPECT_FLOAT_EQ(snow.SpeedScale(), 0.8f);
    // The markup gives a top speed of 20, and 20 x 0.8 = 16.
    EXPECT_FLOAT_EQ(system.Settings().speed.max, 16) << "the authored speed times the mood's factor";

    snow.StopAFK();
    Play(2.2f);
    EXPECT_FLOAT_EQ(snow.EmissionRate(), 5);
    EXPECT_FLOAT_EQ(snow.SpeedScale(), 0.2f);
}

TEST_F(SnowfallTest, AScreenSetsTheCalmSpeedAtOnceAndEasesTheEmission) {
    // Lets the idle mood finish first, so the speed scale is 0.8 and the drop to 0.2 below is a
    // real change.
    Play(2.2f);
    snow.EnterUI();
    // No frame has passed since EnterUI, so the speed must be set in the call itself, while the
    // emission takes two seconds to reach 50.
    EXPECT_FLOAT_EQ(snow.SpeedScale(), 0.2f);
    Play(2.2f);
    EXPECT_FLOAT_EQ(snow.EmissionRate(), 50);
    snow.ExitUI();
    Play(2.2f);
    EXPECT_FLOAT_EQ(snow.EmissionRate(), 5);
}

TEST_F(SnowfallTest, WithoutItsParticlesTheSnowSaysSoOnceAndDoesNothing) {
    // The error count is a running total, so the test compares it with the value before the markup
    // was built.
    const auto errors = engine::log::ErrorCount();
    engine::Node& bare = BuildMarkup("<Node><Snowfall fxSnowParticleSystem=\"\"/></Node>");
    Play(0.5f);
    // Half a second covers many frames, yet the missing particles may be reported just once.
    EXPECT_EQ(engine::log::ErrorCount(), errors + 1);
    bare.GetComponent<Snowfall>()->EnterUI();
    EXPECT_EQ(bare.GetComponent<Snowfall>()->EmissionRate(), 0);
}

/// An area whose opening the test finishes by hand.
class HeldPresenter final : public IAreaPresenter {
public:
    // Reports ready at once but keeps onComplete, so the opening lasts until the test calls
    // finish.
    void PlayOpening(const BaseArea&, std::function<void()> onReady,
                     std::function<void()> onComplete) override {
        if (onReady) onReady();
        finish = std::move(onComplete);
    }
    void UpdateView(const BaseArea&) override {}
    std::function<void()> finish;
};

// Something that can be bought but is not a BaseArea, so there is no opening to present.
class NotInTheSalon final : public IBuyable {
public:
    const std::string& ID() const override { return id; }
    std::string Sprite() const override { return {}; }
    std::int32_t LevelToUpgrade() const override { return 0; }
    std::int64_t Cost() override { return 0; }
    const std::string& CostString() const override { return id; }
    std::string id = "bundle";
};

class PresentationTest : public WindowsTest {
protected:
    // Both states are in the machine and the construction mode is current before the observer is
    // injected, so it starts from a complete machine. That mode is the one to be restored later.
    PresentationTest() {
        machine.states.Add(&present);
        machine.states.Add(&construction);
        machine.current.Set(&construction);
        observer.Inject(machine);
    }

    engine::Node& root = BuildMarkup("<Node><ApplicationStatesObserver renderCam=\"\"/></Node>");
    ApplicationStatesObserver& observer = *root.GetComponent<ApplicationStatesObserver>();
    StateMachineStub machine;
    BuyablePresentApplicationState present;
    NamedState construction{"ConstructionApplicationState"};
};

TEST_F(PresentationTest, AnAreaIsPresentedUntilItHasOpenedThenTheModeBeforeComesBack) {
    AreaSettings settings;
    settings.id = "RestArea";
    settings.spawnEffects = {"dust"};
    BaseArea area(settings, {});
    HeldPresenter presenter;
    area.SetPresenter(&presenter);

    // The purchase event alone starts the presentation: the observer switches the state and has
    // the area play its opening.
    EventsHolder<OnBuyBuyable>::Invoke({&area});
    EXPECT_EQ(machine.current.Value(), &present);
    // Calling an empty std::function throws, so the test stops here if the opening was never
    // started.
    ASSERT_TRUE(presenter.finish);
    Play(1.0f);
    EXPECT_EQ(machine.current.Value(), &present) << "the opening is still playing";
    // Completion restores the earlier mode within this call; no frame is needed.
    presenter.finish();
    EXPECT_EQ(machine.current.Value(), &construction);
}

TEST_F(PresentationTest, SomethingThatDoesNotStandInTheSalonLeavesTheModeAlone) {
    NotInTheSalon bundle;
    EventsHolder<OnBuyBuyable>::Invoke({&bundle});
    // A purchase event without an item must be ignored as well.
    EventsHolder<OnBuyBuyable>::Invoke({nullptr});
    EXPECT_EQ(machine.current.Value(), &construction);
}

}  // namespace
}  // namespace veloria::testing
