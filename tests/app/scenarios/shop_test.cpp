// The shop in the real game: it sells a product through the store's dialog once, a cancel changes nothing and
// says why, and every way to the shop (the lower panel, the counters, a shortage) opens it at its block.
#include "app/playtest/playtest.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/windows/async_operation_indicator.h"
#include "game/hud/popups/navigation/navigation_panel.h"
#include "game/monetisation/shop/shop_window.h"
#include "game/simulation/runtime/runtime_manager.h"
#include "game/startup/player/player_data.h"
#include "salon_script.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

veloria::ShopWindow& Shop(veloria::Playtest& playtest) {
    veloria::ShopWindow* shop = nullptr;
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        if (!shop) shop = scene->FindComponent<veloria::ShopWindow>(true);
    EXPECT_NE(shop, nullptr);
    return *shop;
}

bool Waiting() {
    const auto* overlay = veloria::AsyncOperationIndicator::Instance();
    return overlay && overlay->IsInUse();
}

void StartGrownSalon(veloria::Playtest& playtest) {
    std::string error;
    ASSERT_TRUE(
        playtest.StartFromSave(std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json", error))
        << error;
    ASSERT_EQ(scenario::Play(playtest, "wait 3"), "");
}

}  // namespace

TEST(ShopScenario, AProductSellsOnceThroughTheStoreAndACancelChangesNothingAndSaysWhy) {
    veloria::Playtest playtest(scenario::Options("shop-buy"));
    StartGrownSalon(playtest);
    const std::int32_t gems = veloria::PlayerData::HardMoney();
    ASSERT_EQ(scenario::Play(playtest, "tap \"Shop\"\nwait 1"), "");
    EXPECT_FALSE(Shop(playtest).IsHidden());

    ASSERT_EQ(scenario::Play(playtest, "tap gems_item1/BuyButton\nuntil ConfirmPurchase 5\n"), "");
    EXPECT_TRUE(veloria::RuntimeManager::IsPaused().Value()) << "the game waits for the store";
    ASSERT_EQ(scenario::Play(playtest,
                             "tap CancelPurchase\nuntil \"The purchase was cancelled. Nothing was "
                             "charged.\" 3\nwait 0.2"),
              "");
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems);
    EXPECT_FALSE(veloria::RuntimeManager::IsPaused().Value());
    EXPECT_FALSE(Waiting()) << "the wait overlay went with the answer";

    ASSERT_EQ(scenario::Play(playtest,
                             "wait 3\ntap gems_item1/BuyButton\nuntil ConfirmPurchase 5\n"
                             "tap ConfirmPurchase\nwait 1.5"),
              "");
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems + 100) << "the row's 100 gems, once";
    EXPECT_FALSE(veloria::RuntimeManager::IsPaused().Value());
    EXPECT_FALSE(Waiting());
    // The grant is saved with its receipt: a restart grants nothing again.
    ASSERT_EQ(scenario::Play(playtest, "restart 30\nwait 8"), "");
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems + 100);
}

TEST(ShopScenario, TheCountersAndAShortageOpenTheShopAtTheirBlocks) {
    veloria::Playtest playtest(scenario::Options("shop-ways"));
    StartGrownSalon(playtest);
    veloria::ShopWindow& shop = Shop(playtest);
    auto* tabs = shop.GetNode().FindDeep("Tabs")->GetComponent<veloria::NavigationPanel>();
    auto* resources = shop.GetNode().FindDeep("Resources")->GetComponent<engine::RectTransform>();
    ASSERT_NE(tabs, nullptr);

    // The coin counter: the coins, at the bottom of the shop.
    ASSERT_EQ(scenario::Play(playtest, "tap CoinsText\nwait 1"), "");
    ASSERT_FALSE(shop.IsHidden());
    EXPECT_NEAR(shop.CurrentPos(), 0.0f, 0.01f);
    ASSERT_EQ(scenario::Play(playtest, "tap ShopWindow/Slide/Window/CloseButton\nwait 1"), "");
    ASSERT_TRUE(shop.IsHidden());

    // The gem counter: the resources block at the top of the view.
    ASSERT_EQ(scenario::Play(playtest, "tap GemsText\nwait 1"), "");
    EXPECT_NEAR(shop.CurrentPos(), tabs->SectionTop(*resources), 0.01f);
    EXPECT_FALSE(shop.EventTicketsShown()) << "no big event runs";

    // An epic box for more gems than the player has: the shortage is explained, and its confirm goes to the
    // gems.
    ASSERT_LT(veloria::PlayerData::HardMoney(), 400);
    ASSERT_EQ(scenario::Play(playtest,
                             "reveal EpicSlot/BuyButton\ntap EpicSlot/BuyButton\nwait 1\n"
                             "until confirmButton 3\ntap confirmButton\nwait 1"),
              "");
    ASSERT_FALSE(shop.IsHidden());
    EXPECT_NEAR(shop.CurrentPos(), tabs->SectionTop(*resources), 0.01f);
    ASSERT_EQ(scenario::Play(playtest, "tap ShopWindow/Slide/Window/CloseButton\nwait 1"), "");

    // The lower panel's shop button opens it at the top.
    ASSERT_EQ(scenario::Play(playtest, "tap \"Shop\"\nwait 1"), "");
    EXPECT_NEAR(shop.CurrentPos(), 1.0f, 0.01f);
}
