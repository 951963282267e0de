// The service starts steps by name, holds what is asked before the save is back, gates the windows, plays the
// first run once and keeps the trigger-driven steps.
#include "tutorial_core_fixture.h"

#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/windows/base_window.h"
#include "game/startup/player/player_data.h"

using namespace veloria;
using namespace veloria::testing;

namespace {

// Listens for the two rewards a first run can end in, so a test can tell which one was given and
// how often.
class ServiceTest : public TutorialCoreFixture {
public:
    ServiceTest() {
        EventsHolder<OnGetReward>::Subscribe(listener, [this](const OnGetReward& r) {
            // The sub-source filter keeps other rewards out of the count.
            if (r.SubSource == "first_start") ++welcomes;
        });
        EventsHolder<OnMigrationRewarded>::Subscribe(
            listener, [this](const OnMigrationRewarded& r) { migrations.push_back(r.Hard); });
    }
    engine::Owner listener;
    int welcomes = 0;
    std::vector<std::int64_t> migrations;
};

/// A window of a given kind, as the gates see it.
class KindWindow final : public BaseWindow {
public:
    explicit KindWindow(WindowType type) : _type(type) {}
    // The gate tests differ in this value alone, so two windows of different types are enough to
    // show what is let through.
    [[nodiscard]] WindowType GetWindowType() const override { return _type; }
    [[nodiscard]] const char* TypeName() const override { return "KindWindow"; }

private:
    WindowType _type;
};

}  // namespace

// The save is brought back by hand rather than with Ready, because the requests must fall between
// Deserialize and OnSaveReady. Both are accepted at once and acted on later: "Done" opens the
// market without playing, then "Next" plays.
TEST_F(ServiceTest, RequestsMadeWhileTheSaveIsReadWaitAndAFinishedStepOnlySwitchesItsFeaturesOn) {
    TutorialNode opens = Node(TutorialNodeType::AvatarBaloon, "Open");
    opens.FeatureToEnable = {FeatureType::Market};
    TutorialNodeContainer done = Step("Done", {opens});
    TutorialNodeContainer next = Step("Next", {Node(TutorialNodeType::AvatarBaloon, "Talk")});
    Steps({done, next});
    service.Deserialize(SerializedTutorialData{true, true, {"Done"}});
    // Switched off after Deserialize, so the later check sees the effect of the held request and
    // not the feature's starting state.
    features.AffectAvailability(FeatureType::Market, false);

    EXPECT_TRUE(service.TryToStartTutorial("Done"));
    EXPECT_TRUE(service.TryToStartTutorial("Next"));
    EXPECT_FALSE(service.HasActiveStep()) << "nothing starts before the save is back";
    saveReady.Set(true);
    service.OnSaveReady();
    Frames(2);
    EXPECT_TRUE(features.IsAvailable(FeatureType::Market).Value()) << "what the finished step opened is open";
    EXPECT_EQ(avatar.executed, std::vector<std::string>{"Talk"}) << "the finished step does not replay";
}

// The returned flag says whether a request was accepted, not whether a step is now running. It is
// false for "B" while "A" runs, and true for a completed or unknown name although nothing becomes
// active.
TEST_F(ServiceTest, StartsAreRefusedWhileAStepRunsAndAStopKeepsAStepTheRunnerPlays) {
    TutorialNodeContainer a = Step("A", {Node(TutorialNodeType::AvatarBaloon, "One")});
    TutorialNodeContainer b = Step("B", {Node(TutorialNodeType::AvatarBaloon, "Two")});
    Steps({a, b});
    Ready();
    ASSERT_TRUE(service.TryToStartTutorial("a")) << "names are looked up ignoring case";
    EXPECT_FALSE(service.TryToStartTutorial("B"));
    service.StopTutorial();
    EXPECT_TRUE(service.HasActiveStep()) << "the runner holds it; it ends through its own end";
    Frames(2);
    EXPECT_TRUE(service.IsCurrentNodeEqualsTo({TutorialNodeType::AvatarBaloon}));
    // "One" is the only node of "A", so its end completes the step and frees the service for the
    // next request.
    avatar.FinishNode();
    EXPECT_FALSE(service.HasActiveStep());
    EXPECT_TRUE(service.TryToStartTutorial("A")) << "completed: accepted, nothing plays";
    EXPECT_FALSE(service.HasActiveStep());
    EXPECT_TRUE(service.TryToStartTutorial("Unknown"));
    EXPECT_FALSE(service.HasActiveStep());
}

TEST_F(ServiceTest, AStepNeedsAListUnlessItIsEventDriven) {
    TutorialNodeContainer plain = Step("Plain", {Node(TutorialNodeType::AvatarBaloon, "One")});
    // Step marks its steps as event-driven, so the flag is cleared here. No list has been
    // activated either, which leaves the step without anything to teach.
    plain._isEventDriven = false;
    Steps({plain});
    Ready();
    EXPECT_FALSE(service.TryToStartTutorial("Plain")) << "no list to teach";
    EXPECT_FALSE(service.HasActiveStep());
}

TEST_F(ServiceTest, TheWindowGateFollowsTheNodeAndTheAdvisor) {
    TutorialNode shopOnly = Node(TutorialNodeType::AvatarBaloon, "Shop", {WindowType::IAPStore});
    // The intro line keeps the node in its speaking phase until FinishLines is called.
    shopOnly.IntroAvatarKeys = {AvatarKey{"HELLO", Emotions::normal}};
    TutorialNodeContainer step = Step("Gate", {shopOnly});
    Steps({step});
    Ready();
    const KindWindow shop(WindowType::IAPStore);
    const KindWindow quests(WindowType::ToDoLists);
    EXPECT_TRUE(service.IsAbleToOpen(quests)) << "no step, every window";
    service.TryToStartTutorial("Gate");
    Frames(2);
    EXPECT_FALSE(service.IsAbleToOpen(shop)) << "no window while the advisor speaks";
    guidance.FinishLines();
    EXPECT_TRUE(service.IsAbleToOpen(shop));
    EXPECT_FALSE(service.IsAbleToOpen(quests));
    EXPECT_TRUE(service.IsAbleToOpenShop());
}

// Each stage waits for the callback of the one before: the mini game's finish shows the intro, and
// the intro's done gives the reward. The fakes keep those callbacks, so the test can look between
// stages.
TEST_F(ServiceTest, ANewPlayersFirstRunIsTheMiniGameTheIntroAndTheWelcomeRewardOnce) {
    Ready(true);
    ASSERT_EQ(miniGames.started.size(), 1u);
    EXPECT_EQ(miniGames.started[0].second, MiniGameRunSource::BeforeMainGame);
    EXPECT_EQ(welcomes, 0);
    miniGames.finish();
    ASSERT_EQ(intro.shown, 1);
    intro.done();
    EXPECT_EQ(welcomes, 1);
    EXPECT_TRUE(service.Serialize().IsTutorialRewardGained);

    // A second service over the same fakes stands for the next launch. The counters carry on from
    // the first one, so unchanged numbers mean that nothing was repeated.
    TutorialService returning;
    returning.Inject(runner, steps, engine::Lazy<IToDoManager>(&container), miniGames, switches, runtime,
                     formulasService, migration, bills, input, features, guidance, triggers, intro,
                     backendAnalytics);
    // The first service's saved state is the only thing that tells this one the first run is over.
    returning.Deserialize(service.Serialize());
    returning.OnSaveReady();
    EXPECT_EQ(miniGames.started.size(), 1u) << "a returning player skips the mini game";
    EXPECT_EQ(intro.hidden, 1);
    EXPECT_EQ(welcomes, 1);
}

TEST_F(ServiceTest, AnOlderPlayerWhoPaysGetsTheMigrationRewardWithAThousandGems) {
    // Experience and payer state are set before Ready, so they are in place when the first run
    // ends and the reward is chosen.
    PlayerData::SetExp(35);  // level 3
    bills.payer.Set(true);
    Ready(true);
    miniGames.finish();
    intro.done();
    // The migration reward takes the place of the welcome; the player does not get both.
    EXPECT_EQ(welcomes, 0);
    ASSERT_EQ(migrations.size(), 1u);
    EXPECT_EQ(migrations[0], 1000) << "the table has no row, the payer's thousand stays";
}

// Steps with triggers are played apart from the runner's current step, which is why no frames are
// run here and HasActiveStep stays false while "Build" is still open.
TEST_F(ServiceTest, ATriggerDrivenStepStartsOnceAllItsTriggersFiredAndPlaysEachNodeWithItsOwnState) {
    // None of the fixture's states serves OpenSkinTab, so "NoState" must be passed over instead of
    // holding up the nodes after it.
    TutorialNodeContainer festival = Step("Festival", {Node(TutorialNodeType::AvatarBaloon, "Talk"),
                                                       Node(TutorialNodeType::OpenSkinTab, "NoState"),
                                                       Node(TutorialNodeType::Equipment, "Build")});
    // HandTriggers makes the first kind active as soon as it is subscribed; the second waits for
    // Fire. Between the two the step must stay still.
    festival._triggers = {TutorialTriggerConfig{"StartDuzuzovuvude"},
                          TutorialTriggerConfig{"ReturnFromMiniGame"}};
    // "Talk" ends inside its own Execute, so a single Fire carries the step on to "Build", where
    // it stops until equipment is finished by hand.
    avatar.finishAtOnce = true;
    Steps({}, {festival});
    Ready();
    ASSERT_EQ(triggers.made.size(), 2u);
    EXPECT_TRUE(avatar.executed.empty()) << "the first trigger alone does not start it";
    // Triggers are made in the order of the configs, so index 1 is "ReturnFromMiniGame".
    triggers.made[1]->Fire();
    EXPECT_EQ(avatar.executed, std::vector<std::string>{"Talk"}) << "started once";
    EXPECT_EQ(equipment.executed, std::vector<std::string>{"Build"}) << "the next node has its own state";
    EXPECT_TRUE(service.HasActiveTutorialWithState("EquipmentState"));
    EXPECT_FALSE(service.HasActiveStep()) << "it is never the current step";
    equipment.FinishNode();
    EXPECT_EQ(service.CompletedSteps(), std::vector<std::string>{"Festival"});
    EXPECT_FALSE(service.HasActiveTutorialWithState("EquipmentState"));
}
