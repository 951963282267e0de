// Lootboxes in the real game: the shop's slots give a box for an advert, sell one for gems and open a counted
// one; each box opens with its animation and cards and pays the wallet once; casual boxes wait in their queue
// across a restart, and quitting while a box is on show neither pays it again nor loses it.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/boosts/lootboxes/lootbox_window.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/startup/player/player_data.h"
#include "salon_script.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kToMain = std::string(scenario::kOpening) + "until \"Shop\" 20\nwait 3\n";
constexpr const char* kAdvert = "until CloseAdvert 5\nwait 16\ntap CloseAdvert\nwait 0.6\n";
constexpr const char* kOpenBox = "tap LootBoxWindow/Window/Box\nwait 2.5\n";

veloria::LootBoxWindow* Window(veloria::Playtest& playtest) {
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        if (auto* window = scene->FindComponent<veloria::LootBoxWindow>(true)) return window;
    return nullptr;
}

std::int64_t Shown(veloria::LootBoxWindow& window, veloria::RewardType type) {
    std::int64_t sum = 0;
    for (const auto& reward : window.CurrentRewards())
        if (reward.GetRewardType() == type) sum += reward.NumData();
    return sum;
}

void GrantBoxes(const std::string& kind, std::int64_t count) {
    veloria::EventsHolder<veloria::OnGetReward>::Invoke(
        {.Rewards = {veloria::RewardConfig(veloria::RewardType::Lootbox, kind, std::nullopt, count, 0,
                                           std::nullopt, false)},
         .Sender = veloria::TypeIdentity("DailyRewardsService")});
}

}  // namespace

TEST(LootboxesScenario, TheShopsSlotsGiveSellAndOpenBoxesThatPayOnce) {
    veloria::Playtest playtest(scenario::Options("lootboxes-shop"));
    ASSERT_EQ(scenario::Play(playtest, std::string(kToMain) + "tap \"Shop\"\nwait 1\nshot lootbox_shop.png"),
              "");
    auto* window = Window(playtest);
    ASSERT_NE(window, nullptr);

    // The free box, after its advert: the window shows the closed box, the tap opens it.
    const std::int64_t gems = veloria::PlayerData::HardMoney();
    ASSERT_EQ(
        scenario::Play(playtest,
                       std::string("reveal RegularSlot/AdsButton/Watch\ntap RegularSlot/AdsButton/Watch\n") +
                           kAdvert + "wait 0.4\nshot lootbox_closed.png"),
        "");
    ASSERT_FALSE(window->IsHidden());
    EXPECT_EQ(window->CurrentLootboxType(), veloria::LootBoxType::Regular);
    EXPECT_TRUE(window->IsBoxShown());
    const std::int64_t shownGems = Shown(*window, veloria::RewardType::Hard);
    EXPECT_GT(shownGems, 0);
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems + shownGems) << "granted when rolled";
    ASSERT_EQ(scenario::Play(playtest,
                             "tap LootBoxWindow/Window/Box\nwait 0.9\nshot lootbox_opening.png\nwait 1.6\n"
                             "shot lootbox_rewards.png"),
              "");
    EXPECT_FALSE(window->IsBoxShown());
    EXPECT_EQ(window->OpenSlots().Count(), window->CurrentRewards().size());
    // A double tap on the close button closes once and pays nothing more.
    ASSERT_EQ(scenario::Play(playtest,
                             "tap LootBoxWindow/Window/CloseButton\ntap LootBoxWindow/Window/CloseButton\n"
                             "wait 1\nshot lootbox_after.png"),
              "");
    EXPECT_TRUE(window->IsHidden());
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems + shownGems);

    // A rare box for gems opens at once while the shop is on screen, and is not counted.
    veloria::PlayerData::SetHard(500);
    ASSERT_EQ(scenario::Play(playtest, "reveal RareSlot/BuyButton\ntap RareSlot/BuyButton\nwait 0.5\n"), "");
    ASSERT_FALSE(window->IsHidden());
    EXPECT_EQ(window->CurrentLootboxType(), veloria::LootBoxType::Rare);
    EXPECT_EQ(veloria::PlayerData::HardMoney(), 500 - 150 + Shown(*window, veloria::RewardType::Hard));
    ASSERT_EQ(
        scenario::Play(playtest, std::string(kOpenBox) + "shot lootbox_rare.png\n"
                                                         "tap LootBoxWindow/Window/CloseButton\nwait 1"),
        "");

    // Two epic boxes granted elsewhere are counted; the slot opens them one at a time.
    ASSERT_EQ(scenario::Play(playtest, "tap ShopWindow/Slide/Window/CloseButton\nwait 1"), "");
    GrantBoxes("Epic", 2);
    ASSERT_EQ(scenario::Play(playtest, "tap \"Shop\"\nwait 1\nshot lootbox_counted.png"), "");
    EXPECT_TRUE(window->IsHidden()) << "counted boxes wait for the player";
    ASSERT_EQ(scenario::Play(playtest, "reveal EpicSlot/BuyButton\ntap EpicSlot/BuyButton\nwait 0.5\n"), "");
    EXPECT_EQ(window->CurrentLootboxType(), veloria::LootBoxType::Epic);
    ASSERT_EQ(scenario::Play(playtest, std::string(kOpenBox) + "shot lootbox_epic.png"), "");
    const std::int64_t before = veloria::PlayerData::HardMoney();
    // The window's buy block opens the second counted box in place.
    ASSERT_EQ(
        scenario::Play(playtest, std::string("tap LootBoxWindow/Window/BuyBlock/BuyButton\nwait 0.5\n") +
                                     kOpenBox + "shot lootbox_epic_second.png"),
        "");
    EXPECT_EQ(window->CurrentLootboxType(), veloria::LootBoxType::Epic);
    const std::int64_t paid = before + Shown(*window, veloria::RewardType::Hard);
    EXPECT_EQ(veloria::PlayerData::HardMoney(), paid);
    // No third box: the buy button now sells one, and 400 gems are not there.
    veloria::PlayerData::SetHard(10);
    ASSERT_EQ(scenario::Play(playtest, "tap LootBoxWindow/Window/BuyBlock/BuyButton\nwait 0.5\n"), "");
    EXPECT_EQ(veloria::PlayerData::HardMoney(), 10);
}

TEST(LootboxesScenario, CasualBoxesWaitAcrossARestartAndAQuitMidOpenPaysOnce) {
    veloria::Playtest playtest(scenario::Options("lootboxes-queue"));
    // A salon with furniture, which is what makes a game worth saving.
    ASSERT_EQ(scenario::Play(playtest, scenario::FirstSalonScript() + "wait 2"), "");
    const std::int64_t gems = veloria::PlayerData::HardMoney();
    // Two boxes while cards are locked: the first opens at once, the second waits in the queue.
    GrantBoxes("StarVault", 2);
    auto* window = Window(playtest);
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->IsHidden());
    const std::int64_t first = Shown(*window, veloria::RewardType::Hard);
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems + first);
    veloria::OnNeedsToSave::Invoke();
    // Quit with the first box on show, unopened by the player.
    ASSERT_EQ(scenario::Play(playtest, "wait 1\nrestart 30\nwait 8"), "");
    window = Window(playtest);
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->IsHidden()) << "the waiting box opens once loading ends";
    EXPECT_EQ(window->CurrentLootboxType(), veloria::LootBoxType::StarVault);
    const std::int64_t second = Shown(*window, veloria::RewardType::Hard);
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems + first + second)
        << "the first box paid once, not twice";
    ASSERT_EQ(
        scenario::Play(playtest, std::string(kOpenBox) + "tap LootBoxWindow/Window/CloseButton\nwait 1"), "");
    EXPECT_TRUE(window->IsHidden()) << "nothing else waits";
    veloria::OnNeedsToSave::Invoke();
    ASSERT_EQ(scenario::Play(playtest, "wait 1\nrestart 30\nwait 8"), "");
    ASSERT_NE(Window(playtest), nullptr);
    EXPECT_TRUE(Window(playtest)->IsHidden());
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems + first + second);
}
