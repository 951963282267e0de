/*
 * Drives the tutorial guidance through its events and requests and checks three things: when the
 * pointer shows, when a target is cleared, and in which order the advisor's lines play. Tasks and
 * lists reach the service through EventsHolder, money through PlayerData, and advisor lines
 * through ShowAvatar. The advisor is a hand-operated double, so a playing ends only when the test
 * says so. The target registry is tested separately, on a runtime of its own.
 */
#include "game/tutorial/guidance/tutorial_visual_service.h"

#include "../salon_construction/construction_fixture.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/goal_events.h"
#include "game/framework/input/i_input_controller.h"
#include "game/goals/todo/to_do_entity.h"
#include "game/startup/player/player_data.h"
#include "game/tutorial/guidance/i_tutorial_avatar.h"
#include "game/tutorial/guidance/tutorial_target.h"
#include "game/tutorial/guidance/tutorial_target_registry.h"
#include "support/free_tutorial.h"
#include "support/still_camera.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace veloria::testing {
namespace {

using Action = ToDoEntity::TargetAction;

/// The tutorial as the guidance asks about it: a step may run, on a node of a given type.
class StepTutorial final : public FreeTutorial {
public:
    [[nodiscard]] bool HasActiveStep() const override { return activeStep; }
    [[nodiscard]] TutorialNodeType GetCurrentNodeType() const override { return node; }

    bool activeStep = false;
    TutorialNodeType node = TutorialNodeType::None;
};

/// The advisor, played by hand: each playing waits until the test finishes it.
class HandAvatar final : public ITutorialAvatar {
public:
    using ITutorialAvatar::PlayAvatar;
    // Records one entry in each of the three lists per playing, so the same index leads to its
    // lines, its delay and its finish callback. It does not call the callback itself, which leaves
    // the service waiting until Finish.
    void PlayAvatar(std::function<void()> onFinish, float closeDelay, std::vector<AvatarKey> keys) override {
        std::vector<std::string> lines;
        for (const AvatarKey& key : keys) lines.push_back(key.Key);
        played.push_back(lines);
        delays.push_back(closeDelay);
        finishers.push_back(std::move(onFinish));
    }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsAvatarHidden() const override { return _hidden; }
    /// The advisor has left after the `index`th playing.
    void Finish(std::size_t index = 0) { finishers.at(index)(); }

    std::vector<std::vector<std::string>> played;
    std::vector<float> delays;
    std::vector<std::function<void()>> finishers;

private:
    engine::Property<bool> _hidden{true};
};

class GuidanceTest : public ConstructionTest {
protected:
    // The service gets its collaborators before Initialize, and the base fixture is set up before
    // both.
    void SetUp() override {
        ConstructionTest::SetUp();
        guidance.Inject(camera, tutorial, engine::Optional<ITutorialAvatar>(&avatar));
        guidance.Initialize();
    }
    void TearDown() override { guidance.Dispose(); }

    // Raises the completion event for a task built on the stack. The pointer in the event is valid
    // only during this call, so a handler must not keep it.
    static void Complete(Action action, const std::string& args) {
        ToDoEntity task(action, args, 1);
        EventsHolder<OnToDoEntityCompleted>::Invoke(OnToDoEntityCompleted{&task});
    }
    static std::vector<AvatarKey> Lines(std::initializer_list<const char*> keys) {
        std::vector<AvatarKey> lines;
        for (const char* key : keys) lines.push_back(AvatarKey{key});
        return lines;
    }

    StillCamera camera;
    StepTutorial tutorial;
    HandAvatar avatar;
    // Declared last and therefore destroyed first, while the camera, tutorial and avatar it was
    // given still exist.
    TutorialVisualService guidance;
};

TEST_F(GuidanceTest, ThePointerShowsOnceThePlayerCanPayForTheBuyableTarget) {
    // One coin short of the area's price of 500, so setting the target must leave the pointer
    // hidden; the change to exactly 500 then has to show it without the target being set again.
    PlayerData::SetSoft(499);
    guidance.ForceSetTarget(TutorialVisualTarget::MakeBuyable(Area("SideArea")));
    EXPECT_EQ(guidance.CurrentTarget().Value()->Cost(), 500);
    EXPECT_FALSE(guidance.ShowingPointer().Value());
    PlayerData::SetSoft(500);
    EXPECT_TRUE(guidance.ShowingPointer().Value());
    // A gem change looks at the coins again.
    PlayerData::SetHard(7);
    EXPECT_TRUE(guidance.ShowingPointer().Value());
    // A target that is not bought leaves the flag as it was.
    PlayerData::SetSoft(1'000);
    // The flag must be up before the target is swapped, or the last check could not tell a kept
    // flag from a recalculated one.
    ASSERT_TRUE(guidance.ShowingPointer().Value());
    guidance.ForceSetTarget(std::make_shared<TutorialVisualTarget>(TutorialObserveType::Service,
                                                                   TutorialVisualTarget::Object{}, 0));
    // For a buyable target costing 500 an empty purse would hide the pointer; for this service
    // target the change must be ignored.
    PlayerData::SetSoft(0);
    EXPECT_TRUE(guidance.ShowingPointer().Value());
}

TEST_F(GuidanceTest, ACompletedTaskClearsOnlyTheTargetItStandsFor) {
    struct Case {
        const char* name;
        // A target is cleared when both the kind of task and the object named in args fit it. The
        // table therefore pairs a right kind with a wrong name, and a right name with a wrong
        // kind, beside the full matches.
        TutorialVisualTargetPtr target;
        Action action;
        std::string args;
        bool cleared;
    };
    IEquipment& table = Model("ManicureTable");
    // The manicure table appears under two observe types: an upgrade task clears the level target
    // but not the property target, although the name matches in both.
    const std::vector<Case> cases = {
        {"the targeted equipment", TutorialVisualTarget::MakeBuyable(table), Action::AddEquipment,
         "ManicureTable", true},
        {"another equipment", TutorialVisualTarget::MakeBuyable(table), Action::AddEquipment, "PedicureTable",
         false},
        {"the targeted area", TutorialVisualTarget::MakeBuyable(Area("SideArea")), Action::BuyArea,
         "SideArea", true},
        {"an equipment task for an area", TutorialVisualTarget::MakeBuyable(Area("SideArea")),
         Action::AddEquipment, "SideArea", false},
        {"a level task for a property target",
         std::make_shared<TutorialVisualTarget>(TutorialObserveType::EquipmentProperty, &table, 0),
         Action::UpgradeEquipment, "ManicureTable", false},
        {"a level task for its level target",
         std::make_shared<TutorialVisualTarget>(TutorialObserveType::EquipmentLevel, &table, 0),
         Action::UpgradeEquipment, "ManicureTable", true},
        {"the tips",
         std::make_shared<TutorialVisualTarget>(TutorialObserveType::ClaimTips,
                                                TutorialVisualTarget::Object{}, 0),
         Action::ClaimTips, "", true},
        {"a task no target follows",
         std::make_shared<TutorialVisualTarget>(TutorialObserveType::ClaimTips,
                                                TutorialVisualTarget::Object{}, 0),
         Action::CalmScandalist, "", false},
    };
    for (const Case& c : cases) {
        // Sets a fresh target for each case, so one that the previous case left standing has no
        // influence.
        guidance.ForceSetTarget(c.target);
        Complete(c.action, c.args);
        EXPECT_EQ(guidance.CurrentTarget().Value() == nullptr, c.cleared) << c.name;
    }
}

TEST_F(GuidanceTest, TakingAListClearsTheListTargetExceptWhileAWindowIsToBeOpened) {
    const auto listTarget = [] {
        return std::make_shared<TutorialVisualTarget>(TutorialObserveType::ToDoList,
                                                      TutorialVisualTarget::Object{}, 0);
    };
    // While the current step is to open a window, the list event must leave the target alone.
    tutorial.node = TutorialNodeType::OpenWindow;
    guidance.ForceSetTarget(listTarget());
    EventsHolder<OnToDoListTaken>::Invoke(OnToDoListTaken{});
    EXPECT_NE(guidance.CurrentTarget().Value(), nullptr);
    // The target is still the one set above; only the node type changes, and this time the other
    // list event is raised, which must clear it.
    tutorial.node = TutorialNodeType::TodoListTake;
    EventsHolder<OnToDoListCompleted>::Invoke(OnToDoListCompleted{});
    EXPECT_EQ(guidance.CurrentTarget().Value(), nullptr);
}

TEST_F(GuidanceTest, AdvisorRequestsWaitTheirTurnAndEachFinishesOnce) {
    std::vector<std::string> log;
    // Samples the flag from inside A's finish action. Checked only after Finish returns, it would
    // be up anyway because B is playing by then.
    std::vector<bool> activeInFinish;
    guidance.ShowAvatar([&] { log.push_back("start A"); },
                        [&] {
                            log.push_back("finish A");
                            activeInFinish.push_back(guidance.HasActiveAvatar().Value());
                            // Lines started from a finish action play after it, with the flag still up.
                            guidance.ShowAvatar({}, [&] { log.push_back("finish C"); }, 0, Lines({"C_1"}));
                        },
                        1.5f, Lines({"A_1", "A_2", "A_3"}));
    // This overload takes an emotion and plain keys instead of prepared AvatarKey entries; both
    // kinds of request share one queue.
    guidance.ShowAvatar([&] { log.push_back("start B"); }, [&] { log.push_back("finish B"); }, Emotions::sad,
                        0, {"B_1"});
    EXPECT_TRUE(guidance.HasActiveAvatar().Value());
    ASSERT_EQ(avatar.played.size(), 1u);
    // The three keys of one request arrive together as a single playing, not as three.
    EXPECT_THAT(avatar.played[0], ::testing::ElementsAre("A_1", "A_2", "A_3"));
    EXPECT_FLOAT_EQ(avatar.delays[0], 1.5f);

    avatar.Finish(0);
    avatar.Finish(0);  // a repeated report of the same playing
    // Two playings, not three: the first report started B, and the repeated one neither ended B
    // nor brought C forward.
    ASSERT_EQ(avatar.played.size(), 2u);
    EXPECT_THAT(avatar.played[1], ::testing::ElementsAre("B_1"));
    EXPECT_TRUE(guidance.HasActiveAvatar().Value());
    avatar.Finish(1);
    ASSERT_EQ(avatar.played.size(), 3u);
    EXPECT_THAT(avatar.played[2], ::testing::ElementsAre("C_1"));
    EXPECT_TRUE(guidance.HasActiveAvatar().Value());
    avatar.Finish(2);
    EXPECT_FALSE(guidance.HasActiveAvatar().Value());
    // B's start action runs only after A has finished, although B was requested while A was
    // playing. Finish A appears once despite the double report.
    EXPECT_THAT(log, ::testing::ElementsAre("start A", "finish A", "start B", "finish B", "finish C"));
    EXPECT_THAT(activeInFinish, ::testing::ElementsAre(true));
}

// With an empty list of lines neither action runs, in either overload, so a caller cannot count on
// its finish action to continue after an empty request.
TEST_F(GuidanceTest, NoLinesIsNoPlaying) {
    bool called = false;
    guidance.ShowAvatar([&] { called = true; }, [&] { called = true; }, 0, {});
    guidance.ShowAvatar([&] { called = true; }, [&] { called = true; }, Emotions::normal, 0, {});
    EXPECT_FALSE(called);
    EXPECT_FALSE(guidance.HasActiveAvatar().Value());
    EXPECT_TRUE(avatar.played.empty());
}

TEST(TutorialGuidanceWithoutAdvisor, LinesFinishAtOnce) {
    StillCamera camera;
    StepTutorial tutorial;
    TutorialVisualService guidance;
    // The empty Optional means there is no advisor. Both actions then run in order before
    // ShowAvatar returns, so a flow that continues from the finish action is not held up.
    guidance.Inject(camera, tutorial, {});
    std::vector<std::string> log;
    guidance.ShowAvatar([&] { log.push_back("start"); }, [&] { log.push_back("finish"); }, Emotions::normal,
                        0, {"LINE"});
    EXPECT_THAT(log, ::testing::ElementsAre("start", "finish"));
    EXPECT_FALSE(guidance.HasActiveAvatar().Value());
}

TEST(TutorialTargetRegistry, TheFirstTargetOfAnIdAnswersAndEveryTargetIsListed) {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.GetScenes().Persistent();
    TutorialTargetRegistry registry;
    const auto make = [&](const char* name, std::vector<std::string> ids) -> TutorialTarget& {
        auto& target = scene.CreateRoot(name).AddComponent<TutorialTarget>();
        target.SetTargetIds(std::move(ids));
        // The target becomes known to the registry here, after its ids are set. The order of these
        // calls decides which of two targets with the same id counts as the first.
        target.Inject(engine::Optional<ITutorialTargetRegistry>(&registry));
        return target;
    };
    TutorialTarget& first = make("first", {"LINE_1", "LINE_2"});
    TutorialTarget& second = make("second", {"LINE_1", ""});
    EXPECT_EQ(registry.TryGetTarget("LINE_1"), &first);
    EXPECT_THAT(registry.TryGetTargets("LINE_1"), ::testing::ElementsAre(&first, &second));
    EXPECT_TRUE(registry.TryGetTargets("").empty());
    // Ids changed after registering are found as they are now.
    second.SetTargetIds({"LINE_3"});
    EXPECT_THAT(registry.TryGetTargets("LINE_3"), ::testing::ElementsAre(&second));
    // Takes the shared id back before the node goes, so that the removal concerns an id which the
    // first target carries too.
    second.SetTargetIds({"LINE_1"});
    second.GetNode().Destroy();
    // Runs one frame after Destroy, before the registry is asked again.
    runtime.Step(engine::Seconds(0.016));
    // The two lookups differ after the removal: the single one no longer answers for the shared
    // id, while the list still finds the first target by the ids it carries. Its other id, LINE_2,
    // is not affected.
    EXPECT_EQ(registry.TryGetTarget("LINE_1"), nullptr);
    EXPECT_THAT(registry.TryGetTargets("LINE_1"), ::testing::ElementsAre(&first));
    EXPECT_EQ(registry.TryGetTarget("LINE_2"), &first);
    runtime.GetScenes().Clear();
}

}  // namespace
}  // namespace veloria::testing
