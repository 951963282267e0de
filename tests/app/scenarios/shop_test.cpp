// The shop in the real game: it sells a product through the store's dialog once, a cancel changes nothing and
// says why, a free product pays after its advert and waits out its cooldown across a restart, and every way
// to the shop (the lower panel, the counters, a shortage) opens it at its block.
#include "app/playtest/playtest.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/seams/i_offers.h"
#include "game/framework/windows/async_operation_indicator.h"
#include "game/hud/popups/navigation/navigation_panel.h"
#include "game/monetisation/shop/shop_slot_horizontal.h"
#include "game/monetisation/shop/shop_window.h"
#include "game/monetisation/shop/started_pack_shop.h"
#include "game/simulation/runtime/runtime_manager.h"
#include "game/startup/player/player_data.h"
#include "salon_script.h"
#include "scenario.h"
#include "to_do_script.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

namespace {

veloria::ShopWindow& Shop(veloria::Playtest& playtest) {
    veloria::ShopWindow* shop = nullptr;
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        if (!shop) shop = scene->FindComponent<veloria::ShopWindow>(true);
    EXPECT_NE(shop, nullptr);
    return *shop;
}

const veloria::ShopSlotHorizontal* FreeGems(veloria::Playtest& playtest) {
    for (const auto* slot : Shop(playtest).HorizontalSlots())
        if (slot->Product() == "talvenko.veloria.gems_free") return slot;
    return nullptr;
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
    ASSERT_EQ(scenario::Play(playtest, "until \"Shop\" 20\nwait 1"), "");
}

}  // namespace

TEST(ShopScenario, AProductSellsOnceThroughTheStoreAndACancelChangesNothingAndSaysWhy) {
    veloria::Playtest playtest(scenario::Options("shop-buy"));
    StartGrownSalon(playtest);
    const std::int32_t gems = veloria::PlayerData::HardMoney();
    ASSERT_EQ(scenario::Play(playtest, "tap \"Shop\"\nwait 1"), "");
    EXPECT_FALSE(Shop(playtest).IsHidden());

    ASSERT_EQ(
        scenario::Play(playtest,
                       "reveal gems_item1/BuyButton\ntap gems_item1/BuyButton\nuntil ConfirmPurchase 5\n"),
        "");
    EXPECT_TRUE(veloria::RuntimeManager::IsPaused().Value()) << "the game waits for the store";
    ASSERT_EQ(scenario::Play(playtest,
                             "tap CancelPurchase\nuntil \"The purchase was cancelled. Nothing was "
                             "charged.\" 3\nwait 0.2"),
              "");
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems);
    EXPECT_FALSE(veloria::RuntimeManager::IsPaused().Value());
    EXPECT_FALSE(Waiting()) << "the wait overlay went with the answer";

    ASSERT_EQ(scenario::Play(
                  playtest,
                  "wait 3\nreveal gems_item1/BuyButton\ntap gems_item1/BuyButton\nuntil ConfirmPurchase 5\n"
                  "tap ConfirmPurchase\nwait 1.5"),
              "");
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems + 100) << "the row's 100 gems, once";
    EXPECT_FALSE(veloria::RuntimeManager::IsPaused().Value());
    EXPECT_FALSE(Waiting());
    // The grant is saved with its receipt: a restart grants nothing again.
    ASSERT_EQ(scenario::Play(playtest, "restart 30\nwait 8"), "");
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems + 100);
}

TEST(ShopScenario, AFreeProductPaysAfterItsAdvertAndItsCooldownGoesOnAcrossARestart) {
    veloria::Playtest playtest(scenario::Options("shop-free"));
    StartGrownSalon(playtest);
    const std::int32_t gems = veloria::PlayerData::HardMoney();
    ASSERT_EQ(scenario::Play(playtest,
                             "tap \"Shop\"\nwait 1\nreveal gems_free/AdsButton/Watch\n"
                             "tap gems_free/AdsButton/Watch\nuntil CloseAdvert 5\nwait 16\n"
                             "tap CloseAdvert\nwait 1"),
              "");
    // The simulated advert reports its end on the wall clock, a moment after its card closes.
    for (int tries = 0; tries < 100 && veloria::PlayerData::HardMoney() == gems; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_EQ(scenario::Play(playtest, "wait 0.1"), "");
    }
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems + 5) << "the free row's 5 gems";
    const auto* slot = FreeGems(playtest);
    ASSERT_NE(slot, nullptr);
    // The row waits 480 minutes, and its advert button cannot be pressed meanwhile.
    EXPECT_GT(slot->CoolDown().Value(), 479 * 60);
    EXPECT_NE(scenario::Play(playtest, "reveal gems_free/AdsButton/Watch\ntap gems_free/AdsButton/Watch")
                  .find("is disabled"),
              std::string::npos);

    ASSERT_EQ(scenario::Play(playtest, "restart 60\nwait 8"), "");
    slot = FreeGems(playtest);
    ASSERT_NE(slot, nullptr);
    const std::int64_t left = slot->CoolDown().Value();
    EXPECT_LT(left, 479 * 60) << "the minute away counts";
    EXPECT_GT(left, 470 * 60) << "the cooldown came back with the save";
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems + 5);
}

TEST(ShopScenario, TheStarterPackCardShowsOnlyWhileItsOfferRunsAndBuysItWithTheOffersPayload) {
    veloria::Playtest playtest(scenario::Options("shop-pack"));
    StartGrownSalon(playtest);
    engine::Container* container = scenario::MainContainer(playtest);
    auto* offers = container ? container->TryResolve<veloria::IOffersService>() : nullptr;
    ASSERT_NE(offers, nullptr);
    veloria::IOfferModel* offer = offers->GetOffer(veloria::StartedPackShop::kOfferId);
    ASSERT_NE(offer, nullptr);
    // The grown salon has had the pack already: it is offered again, and its card shows with the countdown.
    offer->TryForceActivation();
    ASSERT_EQ(scenario::Play(playtest, "wait 0.5"), "");
    ASSERT_TRUE(offer->IsActive());
    ASSERT_EQ(scenario::Play(playtest, "tap LowerPanel/Bar/Buttons/Shop\nwait 1"), "");
    engine::Node* card = Shop(playtest).GetNode().FindDeep("StarterPackSlot");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->ActiveSelf());
    // The card follows its offer's state.
    offer->TryCancel();
    ASSERT_EQ(scenario::Play(playtest, "wait 0.5"), "");
    EXPECT_EQ(card->ActiveSelf(), offer->IsActive());
    offer->TryForceActivation();
    ASSERT_EQ(scenario::Play(playtest, "wait 0.5"), "");
    ASSERT_TRUE(card->ActiveSelf());
    ASSERT_EQ(scenario::Play(playtest, "tap StarterPackSlot/BuyButton\nuntil ConfirmPurchase 5"), "");
    ASSERT_EQ(scenario::Play(playtest, "tap ConfirmPurchase\nwait 1.5"), "");
    EXPECT_FALSE(card->ActiveSelf()) << "a bought pack's card steps aside";
}

TEST(ShopScenario, TheCountersAndAShortageOpenTheShopAtTheirBlocks) {
    veloria::Playtest playtest(scenario::Options("shop-ways"));
    StartGrownSalon(playtest);
    veloria::ShopWindow& shop = Shop(playtest);
    auto* tabs = shop.GetNode().FindDeep("Tabs")->GetComponent<veloria::NavigationPanel>();
    auto* resources =
        shop.GetNode().FindDeep("Sections")->FindDeep("Resources")->GetComponent<engine::RectTransform>();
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
