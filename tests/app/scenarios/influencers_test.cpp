// Influencers in the real game: cards arrive as a reward, the collection opens from the lower panel with the
// new influencer first, its level rises in the level-up popup, and seated at the manicure table from the
// equipment window's third tab it raises the table's income; after a restart it still sits there.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/boosts/influencers/i_influencer.h"
#include "game/boosts/influencers/ui/influencer_view.h"
#include "game/boosts/influencers/ui/influencers_popup.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/salon/equipment/i_equipment_property.h"
#include "game/salon/equipment_window/equipment_info_window.h"
#include "game/salon/views/equipment_view.h"
#include "salon_items.h"
#include "salon_script.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using scenario::Play;

using scenario::Find;
using scenario::FindAll;
using scenario::Placed;
using scenario::TapItem;

float TableIncome(veloria::Playtest& playtest) {
    veloria::IEquipment* table = Placed(playtest, "ManicureTable");
    veloria::IEquipmentProperty* income =
        table ? table->GetProperty(veloria::EquipmentPropertyType::Income) : nullptr;
    return income ? income->Value() : -1;
}

std::string ShotFile(const std::string& name) {
    return "shot " + (std::filesystem::temp_directory_path() / ("influencers_" + name + ".png")).string() +
           "\n";
}

/// From a new player's first salon to an influencer levelled and seated at the manicure table, on a screen of
/// that size; the pictures are named after it.
void Journey(float width, float height, bool restart) {
    auto options = scenario::Options("influencers");
    options.width = width;
    options.height = height;
    veloria::Playtest playtest(options);
    const std::string size =
        std::to_string(static_cast<int>(width)) + "x" + std::to_string(static_cast<int>(height));
    const auto Shot = [&size](const std::string& name) { return ShotFile(name + "_" + size); };
    // The first picture starts the drawing display, which boots the game again: it comes first.
    ASSERT_EQ(Play(playtest, Shot("start") + scenario::FirstSalonScript() + "wait 2\n"), "");
    const float before = TableIncome(playtest);
    ASSERT_GT(before, 0);

    // Three cards of the model: the first opens her at level 1, two are left, as many as level 2 costs.
    veloria::EventsHolder<veloria::OnGetReward>::Invoke(
        {.Rewards = {veloria::RewardConfig(veloria::RewardType::InfluencerCard, std::string("InfluencerCom7"),
                                           std::nullopt, 3, 0, std::nullopt, false)}});
    ASSERT_EQ(Play(playtest, "wait 0.5\n" + Shot("hud") + "tap LowerPanel/Bar/Buttons/Influencers\nwait 1\n" +
                                 Shot("collection")),
              "");
    auto* badge = Find<veloria::InfluencersHudButton>(playtest);
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->BadgeShown()) << "two cards are enough for level 2";
    auto* collection = Find<veloria::InfluencersPopup>(playtest);
    ASSERT_NE(collection, nullptr);
    EXPECT_FALSE(collection->IsHidden());
    EXPECT_EQ(collection->CounterText(), "1/13");
    ASSERT_FALSE(collection->Cards().empty());
    veloria::IInfluencer* odessa = collection->Cards().front()->Influencer();
    ASSERT_NE(odessa, nullptr);
    EXPECT_EQ(odessa->Id(), "InfluencerCom7") << "the obtained card comes first";
    EXPECT_EQ(odessa->Level().Value(), 1);
    EXPECT_EQ(odessa->Cards().Value(), 2);

    // Levelled in the popup, which closes; its button is gone, so a second tap levels nothing more.
    ASSERT_EQ(
        Play(playtest, "tap \"@Odessa\"\nwait 0.6\n" + Shot("level_up") +
                           "tap InfluencerLevelUpPopup/Window/UpgradeButton\nwait 1.5\n" + Shot("levelled")),
        "");
    EXPECT_NE(Play(playtest, "tap InfluencerLevelUpPopup/Window/UpgradeButton"), "");
    EXPECT_EQ(odessa->Level().Value(), 2);
    EXPECT_EQ(odessa->Cards().Value(), 0);
    EXPECT_EQ(collection->Cards().front()->Influencer(), odessa);
    EXPECT_FALSE(badge->BadgeShown()) << "nothing left to level";

    // Seated at the manicure table through the equipment window's influencers tab.
    ASSERT_EQ(Play(playtest, "tap InfluencersPopup/Slide/Window/CloseButton\nwait 1\n"), "");
    ASSERT_EQ(
        Play(playtest, TapItem(playtest, "ManicureTable") + Shot("equipment") +
                           "tap InfluencersTab\nwait 0.6\n" + Shot("equipment_tab") +
                           "tap InfluencerStripCard/ActionButton\nwait 0.6\n" + Shot("equipment_seated")),
        "");
    auto* window = Find<veloria::EquipmentInfoWindow>(playtest);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(odessa->AssignedSlot().Value(), (veloria::EquipmentSlotData{"ManicureTable", 1}));
    const float seated = TableIncome(playtest);
    EXPECT_NEAR(seated / before, odessa->Multiplier().Value(), 1e-3) << before << " -> " << seated;
    EXPECT_GT(seated, before);

    if (!restart) return;
    // The seat, the level and the income come back after a restart.
    ASSERT_EQ(Play(playtest,
                   "tap EquipmentInfoWindow/Window/CloseButton\nwait 2\nrestart\nuntil "
                   "LowerPanel/Bar/Buttons/Influencers 40\nwait 2\n" +
                       Shot("restarted")),
              "");
    EXPECT_NEAR(TableIncome(playtest), seated, 1e-3);
}

}  // namespace

TEST(InfluencersScenario, CardsOpenLevelAndSeatAnInfluencerWhoseBonusShowsInIncomeAndSurvivesARestart) {
    Journey(540, 960, true);
}
