// What the stand-ins for unbuilt subsystems promise the rest of the game: a finished tutorial's features and
// welcome gift, and the to-do list that opens cleaning.
#include "app/unbuilt/inert_to_do_manager.h"
#include "app/unbuilt/inert_tutorial_service.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/formulas/formula_inputs.h"
#include "game/startup/formulas/formulas_container.h"
#include "game/startup/formulas/formulas_service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace veloria;

namespace {

// Income source with fixed numbers, so the formulas service can be set up without a running salon.
// The test asks for gift amounts above zero and not for exact ones, so nothing hangs on these
// figures.
class FlatIncome final : public ISalonIncome {
public:
    [[nodiscard]] float IncomePerMinute() const override { return 60; }
    [[nodiscard]] float BaseIncome() const override { return 1; }
    [[nodiscard]] float BaseIncomeMultiplier() const override { return 1; }
    [[nodiscard]] float BaseIncomeGapModifier() const override { return 0; }
};

}  // namespace

TEST(InertTutorial, SwitchesOnTheFinishedTutorialsFeaturesAndGivesANewPlayerTheWelcomeGiftOnce) {
    // The amounts are worked out from the real design asset, so the gift is tried against the
    // game's own content. Without it the rest of the test means nothing, hence the ASSERT.
    FormulasContainer formulas;
    ASSERT_TRUE(LoadDesignAsset(
        std::filesystem::path(VELORIA_SOURCE_DIR) / "content/design/FormulasContainer.json", formulas));
    FlatIncome income;
    FormulasService formulasService;
    formulasService.Inject(formulas, income);

    InertTutorialService tutorial;
    tutorial.Inject(formulasService);
    std::vector<std::string> switchedOn;
    // Set before Deserialize, because the list is compared right after that call. The names arrive
    // as views, and emplace_back copies each into a string that outlives the call. The vectors are
    // compared element by element, so the order of the features counts too.
    tutorial.SetFeatureSwitch([&](std::string_view feature) { switchedOn.emplace_back(feature); });
    tutorial.Deserialize(std::nullopt);
    EXPECT_EQ(switchedOn, (std::vector<std::string>{"Construction", "Market", "ServicesByLevel",
                                                    "Scandalists", "SocialCampaigns", "RestEmployees",
                                                    "RandomEventsSpawn", "Influencers"}));
    EXPECT_FALSE(tutorial.HasActiveStep());

    engine::Runtime runtime;
    std::vector<OnGetReward> rewards;
    // Subscribed before OnSaveReady, or the gift event would pass unheard. The subscription is
    // held to the end of the test, so it also hears what the second service below sends.
    auto subscription = EventsHolder<OnGetReward>::Subscribe(
        runtime.GetScenes().Persistent(), [&](const OnGetReward& r) { rewards.push_back(r); });
    tutorial.OnSaveReady();
    tutorial.OnSaveReady();  // a later save, or a reload
    // An ASSERT, since the lines below index into the vector and must not run when it is empty.
    ASSERT_EQ(rewards.size(), 1u) << "once";
    ASSERT_EQ(rewards[0].Rewards.size(), 2u);
    EXPECT_EQ(rewards[0].Rewards[0].GetRewardType(), RewardType::Soft);
    EXPECT_GT(rewards[0].Rewards[0].NumData(), 0);
    EXPECT_EQ(rewards[0].Rewards[1].GetRewardType(), RewardType::Hard);
    EXPECT_GT(rewards[0].Rewards[1].NumData(), 0);
    EXPECT_EQ(rewards[0].SubSource, "first_start");
    EXPECT_TRUE(tutorial.Serialize().IsTutorialRewardGained) << "and the save remembers it";

    InertTutorialService returning;
    returning.Inject(formulasService);
    // The saved state passes straight from one service to the other, as if the game had been
    // restarted. The count stays at 1 across both services, so the second one must have read the
    // flag and sent nothing.
    returning.Deserialize(tutorial.Serialize());
    returning.OnSaveReady();
    EXPECT_EQ(rewards.size(), 1u) << "a returning player's save keeps the gift given";
}

TEST(InertToDoManager, CountsTheCleaningListAsDoneWhateverItsLetterCase) {
    InertToDoManager todo;
    EXPECT_TRUE(todo.IsListCompleted("TODOLIST_8"));
    EXPECT_TRUE(todo.IsListCompleted("todolist_8"));
    EXPECT_FALSE(todo.IsListCompleted("TODOLIST_0"));
    EXPECT_FALSE(todo.IsListCompleted("TODOLIST_80"));
}
