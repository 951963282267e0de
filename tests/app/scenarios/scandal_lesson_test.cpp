// The fifth to-do list's lesson in the real game: taking the list brings the advisor in, a customer makes a
// scene inside the salon, the camera flies to her and the advisor explains while a hand points at her; the
// player calms her with taps, and the lesson ends with the advisor's last word, never to play again.
#include "scenario.h"
#include "to_do_script.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/seams/i_tutorial_service.h"
#include "game/framework/seams/i_tutorial_visual_service.h"
#include "game/simulation/customers/customer.h"
#include "game/simulation/customers/customer_annoyance.h"
#include "game/simulation/customers/customer_ui.h"
#include "game/simulation/customers/customers_fabric.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/tutorial/core/tutorial_service.h"
#include "game/tutorial/guidance/tutorial_avatar.h"
#include "game/tutorial/pointers/tutorial_pointer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

std::string Shot(const char* name) {
    return std::string("shot ") + (std::filesystem::temp_directory_path() / name).string() + "\n";
}

/// Plays until the advisor shows the whole of `key`'s line, tapping once to show it at once.
std::string ReadLine(veloria::Playtest& playtest, veloria::TutorialAvatar& advisor, const std::string& key) {
    const std::string whole = veloria::TutorialAvatar::LineText(key, 0, "");
    for (int step = 0; step < 40; ++step) {
        if (advisor.ShownText() == whole) return "";
        if (advisor.IsTyping() && !advisor.ShownText().empty()) scenario::Play(playtest, "tap 400 300");
        playtest.Play(0.25);
    }
    return "the advisor never said " + key + " (she shows \"" + advisor.ShownText() + "\")";
}

veloria::Customer* Scandalist(veloria::Playtest& playtest) {
    auto* fabric = scenario::FindComponent<veloria::CustomersFabric>(playtest);
    if (!fabric) return nullptr;
    for (veloria::Customer* customer : fabric->ActiveCustomers())
        if (customer->GetCurrentStateType() == veloria::UnitStateType::Scandalist) return customer;
    return nullptr;
}

bool HandShown(veloria::Playtest& playtest) {
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        for (auto* pointer : scene->FindComponents<veloria::TutorialPointer>(true))
            if (pointer->GetNode().ActiveInHierarchy()) return true;
    return false;
}

}  // namespace

TEST(ScandalLessonScenario, TheListsLessonIsPlayedByTapsAndNeverAgain) {
    veloria::Playtest playtest(scenario::Options("scandal-lesson"));
    // The first screenshot starts the drawing, from the start of the game on.
    ASSERT_EQ(scenario::Play(playtest,
                             scenario::FirstSalonScript() + "wait 2\n" + Shot("scandal-lesson-start.png")),
              "");
    engine::Container* container = scenario::MainContainer(playtest);
    ASSERT_NE(container, nullptr);
    // The salon was opened without guidance; from here on the lessons play.
    auto& service = container->Resolve<veloria::TutorialService>();
    service.SetGuided(true);
    auto& features = container->Resolve<veloria::IFeaturesAvailabilityService>();
    auto* advisor = scenario::FindComponent<veloria::TutorialAvatar>(playtest);
    ASSERT_NE(advisor, nullptr);

    ASSERT_TRUE(scenario::SkipToList(playtest, "TODOLIST_4"));
    ASSERT_EQ(ReadLine(playtest, *advisor, "REST_TUT_1"), "");
    EXPECT_TRUE(service.HasActiveStep()) << "the list's start step plays";
    ASSERT_EQ(scenario::Play(playtest, Shot("scandal-lesson-intro.png") + "tap 400 300\nwait 2"), "");

    // A customer makes a scene inside the salon, and the advisor tells what to do.
    EXPECT_EQ(service.GetCurrentNodeType(), veloria::TutorialNodeType::CalmScandalist);
    ASSERT_EQ(ReadLine(playtest, *advisor, "REST_TUT_2"), "");
    veloria::Customer* scandalist = Scandalist(playtest);
    ASSERT_NE(scandalist, nullptr) << "the lesson's scandalist is in the salon";
    EXPECT_TRUE(features.IsAvailable(veloria::FeatureType::Scandalists).Value());
    ASSERT_EQ(scenario::Play(playtest, "tap 400 300\nwait 0.5"), "");
    ASSERT_EQ(ReadLine(playtest, *advisor, "REST_TUT_3"), "");
    ASSERT_EQ(scenario::Play(playtest, Shot("scandal-lesson-advisor.png") + "tap 400 300\nwait 1.5"), "");
    EXPECT_TRUE(HandShown(playtest)) << "a hand points at her";
    ASSERT_EQ(scenario::Play(playtest, Shot("scandal-lesson-hand.png")), "");

    // Fifteen taps calm her, once her bubble is open.
    for (int step = 0; step < 40; ++step) {
        auto* ui = scandalist->UI();
        if (ui && ui->IsAnnoyanceActive() && !ui->Annoyance()->IsOpening()) break;
        playtest.Play(0.25);
    }
    const std::string button = scandalist->GetNode().Name() + "/Bubble/Holder/Annoyance/AnnoyanceButton";
    std::string taps = "reveal " + button + "\n";
    for (int tap = 0; tap < veloria::CustomerAnnoyance::kPressesToCalm; ++tap)
        taps += "tap " + button + "\nwait 0.3\n";
    ASSERT_EQ(scenario::Play(playtest, taps + "wait 1"), "");
    ASSERT_EQ(ReadLine(playtest, *advisor, "REST_TUT_4"), "");
    ASSERT_EQ(scenario::Play(playtest, "tap 400 300\nwait 2"), "");
    EXPECT_FALSE(service.HasActiveStep()) << "the lesson is over";
    EXPECT_FALSE(HandShown(playtest));
    EXPECT_TRUE(features.IsAvailable(veloria::FeatureType::RandomEventsSpawn).Value());

    // Done once: asking for it again plays nothing.
    EXPECT_TRUE(service.TryToStartTutorial("Scandalist"));
    EXPECT_FALSE(service.HasActiveStep());
}
