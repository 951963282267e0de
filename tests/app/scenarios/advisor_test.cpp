// The tutorial's advisor in the real game: she slides in, types a line and waits for a tap; a tap while she
// types shows the whole line, the next goes on; each expression plays its own animation; a line that names an
// interface object shades the screen but for a hole over it; the finish action runs once, after she has left.
#include "scenario.h"
#include "to_do_script.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas.h"
#include "game/framework/seams/i_tutorial_visual_service.h"
#include "game/tutorial/guidance/hud_pointer_handler.h"
#include "game/tutorial/guidance/tutorial_avatar.h"
#include "game/tutorial/guidance/tutorial_circle_controller.h"
#include "game/tutorial/guidance/tutorial_target.h"

#include <gtest/gtest.h>

#include <string>

namespace {

engine::Node* FindNode(veloria::Playtest& playtest, std::string_view name) {
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        if (engine::Node* node = scene->FindDeep(name)) return node;
    return nullptr;
}

std::string Shot(const char* name) {
    return std::string("shot ") + (std::filesystem::temp_directory_path() / name).string() + "\n";
}

TEST(AdvisorScenario, SheTypesEachLineWithItsExpressionAndLightsWhatTheLineNames) {
    veloria::Playtest playtest(scenario::Options("advisor"));
    // The first screenshot starts the drawing, from the start of the game on.
    ASSERT_EQ(
        scenario::Play(playtest, scenario::FirstSalonScript() + "wait 2\n" + Shot("advisor-before.png")), "");
    engine::Container* container = scenario::MainContainer(playtest);
    ASSERT_NE(container, nullptr);
    auto& visual = container->Resolve<veloria::ITutorialVisualService>();
    auto* advisor = scenario::FindComponent<veloria::TutorialAvatar>(playtest);
    auto* spotlight = scenario::FindComponent<veloria::TutorialCircleController>(playtest);
    ASSERT_NE(advisor, nullptr);
    ASSERT_NE(spotlight, nullptr);

    // The quests button carries the first line's id, as a tutorial target of the HUD does.
    engine::Node* quests = FindNode(playtest, "Quests");
    ASSERT_NE(quests, nullptr);
    auto& target = quests->AddComponent<veloria::TutorialTarget>();
    target.SetTargetIds({"TODOLIST_0_DESCRIPTION"});
    container->Inject(target);

    int finished = 0;
    bool activeWhileFinishing = false;
    std::vector<veloria::AvatarKey> lines = {
        {"TODOLIST_0_DESCRIPTION", veloria::Emotions::normal},
        {"TODOLIST_1_DESCRIPTION", veloria::Emotions::satisfaction},
        {"TODOLIST_2_DESCRIPTION", veloria::Emotions::haughtiness},
        {"TODOLIST_3_DESCRIPTION", veloria::Emotions::wonder},
        {"TODOLIST_4_DESCRIPTION", veloria::Emotions::sad},
    };
    visual.ShowAvatar(
        {},
        [&] {
            ++finished;
            activeWhileFinishing = visual.HasActiveAvatar().Value();
        },
        0, lines);
    EXPECT_TRUE(visual.HasActiveAvatar().Value());

    // Half-way through the first line: part of it shows, the quests button is lit.
    ASSERT_EQ(scenario::Play(playtest, "wait 1.2"), "");
    EXPECT_TRUE(advisor->IsTyping());
    EXPECT_TRUE(spotlight->IsEnabled().Value());
    ASSERT_EQ(spotlight->LitRects().size(), 1u);
    ASSERT_EQ(scenario::Play(playtest, Shot("advisor-typing.png")), "");
    // A tap shows the whole line at once.
    ASSERT_EQ(scenario::Play(playtest, "tap 400 300\nwait 0.1"), "");
    EXPECT_FALSE(advisor->IsTyping());
    EXPECT_EQ(advisor->ShownText(), veloria::TutorialAvatar::LineText("TODOLIST_0_DESCRIPTION", 0, ""));
    ASSERT_EQ(scenario::Play(playtest, Shot("advisor-default-spotlight.png")), "");

    const char* shots[] = {"advisor-contentment.png", "advisor-arrogance.png", "advisor-astonishment.png",
                           "advisor-sad.png"};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        ASSERT_EQ(scenario::Play(playtest, "tap 400 300\nwait 2.5"), "") << lines[i].Key;
        EXPECT_FALSE(advisor->IsTyping()) << lines[i].Key;
        EXPECT_EQ(advisor->ShownText(), veloria::TutorialAvatar::LineText(lines[i].Key, 0, ""))
            << lines[i].Key;
        // No object carries these lines: the advisor's own dim shades the screen instead of the spotlight.
        EXPECT_FALSE(spotlight->IsEnabled().Value()) << lines[i].Key;
        auto* skeleton = FindNode(playtest, "AdvisorFigure")->GetComponent<engine::SkeletonGraphic>();
        ASSERT_NE(skeleton, nullptr);
        const auto* track = skeleton->GetAnimationState()->Current(0);
        ASSERT_NE(track, nullptr);
        EXPECT_EQ(track->AnimationName(), veloria::TutorialAvatar::AnimationOf(lines[i].Emotion));
        ASSERT_EQ(scenario::Play(playtest, Shot(shots[i - 1])), "");
    }
    EXPECT_EQ(finished, 0);
    ASSERT_EQ(scenario::Play(playtest, "tap 400 300\nwait 1"), "");
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(activeWhileFinishing);
    EXPECT_FALSE(visual.HasActiveAvatar().Value());
    EXPECT_TRUE(advisor->IsAvatarHidden().Value());
    EXPECT_FALSE(FindNode(playtest, "TutorialAdvisor")->GetComponent<engine::Canvas>()->Enabled())
        << "the advisor's canvas takes no taps once she has left";
}

}  // namespace

namespace {

TEST(HudPointerScenario, TheQuestsHandFollowsTheGuidanceAndStepsAsideForWindows) {
    veloria::Playtest playtest(scenario::Options("hud-pointer"));
    ASSERT_EQ(scenario::Play(playtest, scenario::FirstSalonScript() + "wait 2\n" + Shot("hud-hand-none.png")),
              "");
    engine::Container* container = scenario::MainContainer(playtest);
    ASSERT_NE(container, nullptr);
    auto& visual = container->Resolve<veloria::ITutorialVisualService>();
    auto* handler = scenario::FindComponent<veloria::HUDPointerHandler>(playtest);
    ASSERT_NE(handler, nullptr);
    engine::Node* hand = FindNode(playtest, "HudPointer");
    ASSERT_NE(hand, nullptr);
    EXPECT_FALSE(hand->ActiveInHierarchy());

    const auto target = [](veloria::TutorialObserveType type) {
        return std::make_shared<veloria::TutorialVisualTarget>(type, veloria::TutorialVisualTarget::Object{},
                                                               0);
    };
    visual.ForceSetTarget(target(veloria::TutorialObserveType::QuestWindow));
    ASSERT_EQ(scenario::Play(playtest, "wait 0.5\n" + Shot("hud-hand-quests.png")), "");
    EXPECT_TRUE(hand->ActiveInHierarchy());
    EXPECT_EQ(handler->CurrentTargetType(), veloria::TutorialObserveType::QuestWindow);
    EXPECT_EQ(hand->Parent(), FindNode(playtest, "Quests")) << "the hand sits on the quests button";

    // The quests window covers the bar: the hand hides, and comes back once it is closed.
    ASSERT_EQ(scenario::Play(playtest, "tap Quests\nwait 0.8"), "");
    EXPECT_FALSE(hand->ActiveInHierarchy());
    EXPECT_EQ(handler->CurrentTargetType(), veloria::TutorialObserveType::None);
    ASSERT_EQ(scenario::Play(playtest, "tap QuestWindow/Slide/Window/CloseButton\nwait 1"), "");
    EXPECT_TRUE(hand->ActiveInHierarchy());

    // The shop's target moves it to the shop button; a target of another kind takes it away.
    visual.ForceSetTarget(target(veloria::TutorialObserveType::ShopWindow));
    ASSERT_EQ(scenario::Play(playtest, "wait 0.3\n" + Shot("hud-hand-shop.png")), "");
    EXPECT_EQ(hand->Parent(), FindNode(playtest, "Shop"));
    visual.ForceSetTarget(target(veloria::TutorialObserveType::ClaimTips));
    ASSERT_EQ(scenario::Play(playtest, "wait 0.3"), "");
    EXPECT_FALSE(hand->ActiveInHierarchy());
    visual.ForceSetTarget(nullptr);
}

}  // namespace
