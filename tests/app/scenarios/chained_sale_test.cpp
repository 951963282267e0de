// The chained rewards sale and the piggy bank in the real game, by taps, the game clock and the simulated
// store: the sale starts for a player past its to-do list, its steps are taken in order (a free one, then a
// paid one bought through the store's dialog) and the chain survives a restart; the piggy bank fills with
// play, is bought from half full and empties.
#include "offers_walk.h"
#include "scenario.h"
#include "to_do_script.h"

#include "engine/core/log.h"
#include "engine/data/json_value.h"
#include "game/monetisation/chained/chained_rewards_service.h"
#include "game/monetisation/piggy/piggie_bank_service.h"
#include "game/startup/player/player_data.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

template <class T>
T* Service(veloria::Playtest& playtest) {
    engine::Container* container = scenario::MainContainer(playtest);
    return container ? container->TryResolve<T>() : nullptr;
}

std::size_t ActualSlots(const veloria::ChainedRewardsService& sale) {
    std::size_t actual = 0;
    for (const veloria::IChainedRewardSlot* slot : sale.Slots()) actual += slot->IsActual() ? 1 : 0;
    return actual;
}

veloria::IChainedRewardSlot* SlotOf(veloria::ChainedRewardsService& sale, std::int32_t index) {
    for (veloria::IChainedRewardSlot* slot : sale.Slots())
        if (slot->Index() == index) return slot;
    return nullptr;
}

}  // namespace

TEST(ChainedSaleScenario, TheSaleStartsAndItsStepsAreTakenInOrderFreeThenPaidAndKeptAcrossARestart) {
    using veloria::ChainedRewardSlotState;
    using veloria::ChainedRewardsState;
    veloria::Playtest playtest(scenario::Options("chained_sale"));
    std::string error;
    ASSERT_TRUE(
        playtest.StartFromSave(scenario::EditedMidgameSave("chained", [](engine::JsonValue&) {}), error))
        << error;
    const auto errorsBefore = engine::log::ErrorCount();
    auto* sale = Service<veloria::ChainedRewardsService>(playtest);
    ASSERT_NE(sale, nullptr);
    // Past its to-do list: ten minutes' pause, then a run with its popup and HUD button.
    EXPECT_EQ(sale->State().Value(), ChainedRewardsState::Delayed);
    ASSERT_EQ(scenario::Play(playtest, "wait 2\naway 601\nwait 3"), "");
    ASSERT_EQ(sale->State().Value(), ChainedRewardsState::Active);
    scenario::CloseGreetings(playtest);
    ASSERT_EQ(scenario::Play(playtest, "until ChainedRewardsPopup/Window/Header/Title 20\nwait 1"), "");
    auto screen = playtest.Screen();
    EXPECT_NE(scenario::FindShown(screen, "ChainedSaleHudPanel/ChainedSaleButton/View/Slide/SaleButton"),
              nullptr);
    EXPECT_EQ(ActualSlots(*sale), 6u);

    // A locked step explains itself and gives nothing.
    ASSERT_EQ(scenario::Play(playtest, "tap \"2.99 USD\"\nwait 0.5"), "");
    EXPECT_NE(scenario::FindShown(playtest.Screen(), "", "Claim the previous gift first"), nullptr);
    EXPECT_EQ(SlotOf(*sale, 3)->State().Value(), ChainedRewardSlotState::Locked);

    // The free step, then the paid one through the store's dialog.
    ASSERT_EQ(scenario::Play(playtest, "tap \"Free\"\nwait 3"), "");
    EXPECT_EQ(SlotOf(*sale, 2)->State().Value(), ChainedRewardSlotState::Current);
    const std::int32_t gems = veloria::PlayerData::HardMoney();
    ASSERT_EQ(
        scenario::Play(playtest,
                       "tap \"1.99 USD\"\nuntil SimulatedPurchaseDialog/Window/Buttons/ConfirmPurchase 10\n"
                       "tap SimulatedPurchaseDialog/Window/Buttons/ConfirmPurchase\nwait 4"),
        "");
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems + 60);
    ASSERT_NE(SlotOf(*sale, 3), nullptr);
    EXPECT_EQ(SlotOf(*sale, 3)->State().Value(), ChainedRewardSlotState::Current);
    EXPECT_EQ(ActualSlots(*sale), 6u) << "a new step joins the end";

    // A restart keeps the run where it was.
    ASSERT_EQ(scenario::Play(playtest, "restart\nwait 3"), "");
    sale = Service<veloria::ChainedRewardsService>(playtest);
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->State().Value(), ChainedRewardsState::Active);
    ASSERT_NE(SlotOf(*sale, 3), nullptr);
    EXPECT_EQ(SlotOf(*sale, 3)->State().Value(), ChainedRewardSlotState::Current);
    EXPECT_EQ(SlotOf(*sale, 2), nullptr);
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems + 60) << "nothing is paid twice";
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}

TEST(ChainedSaleScenario, ThePiggyBankFillsWithPlayIsBoughtFromHalfFullAndEmpties) {
    veloria::Playtest playtest(scenario::Options("piggy_bank"));
    std::string error;
    const auto save = scenario::EditedMidgameSave("piggy", [](engine::JsonValue& json) {
        if (auto* shop = json.Find("ShopData"))
            if (auto* piggy = shop->Find("PiggieBank"))
                if (auto* fill = piggy->Find("CurrentSecondsAmount")) *fill = engine::JsonValue(1190);
    });
    ASSERT_TRUE(playtest.StartFromSave(save, error)) << error;
    const auto errorsBefore = engine::log::ErrorCount();
    scenario::CloseGreetings(playtest);
    auto* piggy = Service<veloria::PiggieBankService>(playtest);
    ASSERT_NE(piggy, nullptr);
    EXPECT_EQ(piggy->Bank().Counter(), 0);
    EXPECT_EQ(
        scenario::FindShown(playtest.Screen(), "PiggyBankHudPanel/PiggyBankButton/View/Slide/PiggyButton"),
        nullptr);

    // Ten seconds of play later it is half full: offered for two days, with its HUD button.
    ASSERT_EQ(scenario::Play(playtest, "wait 12"), "");
    scenario::CloseGreetings(playtest);
    EXPECT_GE(piggy->Bank().SecondsAmount(), 1200);
    EXPECT_GT(piggy->Bank().Counter(), 47LL * 3600 * 1000);
    EXPECT_EQ(piggy->Bank().CurrentProductID(), "talvenko.veloria.piggy_bank50");
    ASSERT_EQ(scenario::Play(playtest,
                             "until PiggyBankHudPanel/PiggyBankButton/View/Slide/PiggyButton 5\n"
                             "tap PiggyBankHudPanel/PiggyBankButton/View/Slide/PiggyButton\nwait 2"),
              "");
    ASSERT_NE(scenario::FindShown(playtest.Screen(), "PiggieBankSlot/BuyButton/Price", "1.99 USD"), nullptr);

    // Bought through the store's dialog: 500 gems, and the bank empties and sells the later products.
    const std::int32_t gems = veloria::PlayerData::HardMoney();
    ASSERT_EQ(
        scenario::Play(
            playtest,
            "tap PiggieBankSlot/BuyButton\nuntil SimulatedPurchaseDialog/Window/Buttons/ConfirmPurchase 10\n"
            "tap SimulatedPurchaseDialog/Window/Buttons/ConfirmPurchase\nwait 3"),
        "");
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems + 500);
    EXPECT_LT(piggy->Bank().SecondsAmount(), 10);
    EXPECT_EQ(piggy->Bank().Counter(), 0);
    EXPECT_EQ(piggy->Bank().CurrentProductID(), "talvenko.veloria.piggy2_bank50");
    EXPECT_EQ(
        scenario::FindShown(playtest.Screen(), "PiggyBankHudPanel/PiggyBankButton/View/Slide/PiggyButton"),
        nullptr);
    ASSERT_EQ(scenario::Play(playtest, "restart\nwait 3"), "");
    piggy = Service<veloria::PiggieBankService>(playtest);
    ASSERT_NE(piggy, nullptr);
    EXPECT_TRUE(piggy->Bank().WasEverPurchased());
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems + 500) << "nothing is paid twice";
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}
