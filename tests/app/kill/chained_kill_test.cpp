// The game is killed at random moments while the player buys a paid step of the chained sale through the
// store's dialog, and started again on the same data folder each time: a purchase the store completed is
// granted once its game is back, also when the kill came between the payment and the save, and never twice.
#include "engine/data/json_value.h"
#include "game/startup/save/serialized_info.h"
#include "game_process.h"
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;
using kill_support::GameProcess;

/// The grown salon's save with the sale running: its second step, paid and worth 60 gems, is the one to take.
fs::path SaleSave(const fs::path& folder) {
    return kill_support::EditedSave(folder, "sale.json", [](engine::JsonValue& json, std::int64_t created) {
        const std::string sale = R"({"State": 3, "StateEndTime": )" +
                                 std::to_string(created + 40LL * 3600 * 1000) +
                                 R"(, "Slots": [{"Index": 2, "State": 1, "Rewards": [3]},
                                {"Index": 3, "State": 0, "Rewards": [3]}, {"Index": 4, "State": 0, "Rewards": [3]}]})";
        *json.Find("ChainedRewards") = *engine::ParseJson(sale);
    });
}

struct Bought {
    bool taken = false;
    std::int32_t gems = -1;
};

std::optional<Bought> ReadBought(const fs::path& data) {
    const auto save = kill_support::ReadLocalSave(data);
    if (!save || !save->ChainedRewards) return std::nullopt;
    const auto& slots = save->ChainedRewards->Slots;
    const bool stepLeft = std::ranges::any_of(slots, [](const auto& slot) { return slot.Index == 2; });
    return Bought{!stepLeft, save->Player ? save->Player->HardMoney : -1};
}

}  // namespace

TEST(ChainedSaleKillScenario, AKillDuringAPaidStepGrantsItsPurchaseOnceTheGameIsBackAndNeverTwice) {
    testing_support::TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    fs::create_directories(data);
    const std::int64_t start = 1'800'000'000'000;
    ASSERT_TRUE(kill_support::LoadSave(data, SaleSave(folder.Path()), start))
        << "the sale's save did not load";
    const auto before = ReadBought(data);
    ASSERT_TRUE(before);
    ASSERT_FALSE(before->taken) << "the paid step waits to be bought";

    std::ofstream(folder.Path() / "buy.txt")
        << "wait 1\ntap ChainedSaleHudPanel/ChainedSaleButton/View/Slide/SaleButton\nwait 1\ntap \"1.99 "
           "USD\"\n"
           "until SimulatedPurchaseDialog/Window/Buttons/ConfirmPurchase 10\n"
           "tap SimulatedPurchaseDialog/Window/Buttons/ConfirmPurchase\nwait 600\n";
    std::mt19937 random(5);
    std::uniform_real_distribution<double> lifetime(1.0 * kill_support::kSlowdown,
                                                    5.0 * kill_support::kSlowdown);
    std::int64_t next = start + 60'000;
    bool taken = false;
    for (int kill = 0; kill < 6 && !taken; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill + 1));
        kill_support::RunAndKill(data, folder.Path() / "buy.txt", next, lifetime(random));
        next += 60'000;
        const auto after = ReadBought(data);
        ASSERT_TRUE(after) << "the save does not read after the kill";
        taken = after->taken;
        EXPECT_EQ(after->gems, before->gems + (taken ? 60 : 0))
            << "the step's 60 gems are paid once, or not yet";
    }
    // The game comes back without a kill: what the store completed before the last kill is granted now, and
    // a step not bought yet is bought; either way the 60 gems are paid exactly once.
    std::ofstream(folder.Path() / "back.txt")
        << "wait 3\ntap ChainedSaleHudPanel/ChainedSaleButton/View/Slide/SaleButton\nwait 1\ntap \"1.99 "
           "USD\"\n"
           "until SimulatedPurchaseDialog/Window/Buttons/ConfirmPurchase 10\n"
           "tap SimulatedPurchaseDialog/Window/Buttons/ConfirmPurchase\nwait 4\n";
    {
        GameProcess back(data, folder.Path() / "back.txt", next);
        back.Wait();  // fails at its first tap when the step was granted already
    }
    const auto last = ReadBought(data);
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->taken);
    EXPECT_EQ(last->gems, before->gems + 60);
}
