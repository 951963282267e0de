/*
 * Loads the design files from the source tree and checks that they hold what the program needs, so
 * an edit to the data alone can fail these tests. Formulas are checked against a list of ids and
 * then evaluated with sample variables. The level borders set how many levels the price and
 * migration tables have to cover. The balance snapshots must offer group A and name only targets
 * that have a design file.
 */
#include "engine/core/process_state.h"
#include "game/framework/balance/balance_snapshots_container.h"
#include "game/framework/balance/migration_rewards_config.h"
#include "game/framework/rewards/loot_box_type.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/design/gd_math_helper.h"
#include "game/startup/design/levels_handler.h"
#include "game/startup/formulas/formulas_container.h"

#include <gtest/gtest.h>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cmath>
#include <set>

namespace {

// The root comes from a compile-time macro, so the tests read the design files in the source tree
// and need it to be present when they run.
const std::filesystem::path kDesign = std::filesystem::path(VELORIA_SOURCE_DIR) / "content/design";

// Plausible values for every variable a formula may use.
const veloria::FormulaVariable kVariables[] = {
    {"b", 100}, {"lvl", 5},  {"i", 3},  {"n", 1},  {"m", 2},    {"u", 1.5f},  {"g", 2},    {"r", 0.5f},
    {"t", 60},  {"Ts", 600}, {"Cf", 5}, {"w", 12}, {"x", 1.5f}, {"y", 1.09f}, {"z", 1.7f}, {"rw", 10},
};

/// Every formula id the program asks for, with the ids built from enumerations and design ids spelt out.
std::vector<std::string> RequiredFormulaIds() {
    // This list is kept by hand. A formula that the game starts to ask for has to be added here
    // too, or its absence from the design file goes unnoticed by the test.
    std::vector<std::string> ids = {
        "BaseIncome", "BaseIncomeUpgradeMultiplier", "UniversalGapModifier", "WorkplaceIncome",
        "WorkplaceIncomeUpgrade", "TipsAdditionalCoefficient", "ReceptionCustomersTiredTime",
        "CashRegisterCustomersTiredTime", "WorkplaceCustomersTiredTime", "ReceptionGapBonus",
        "CashRegisterGapBonus", "WorkplaceGapBonus", "WorkplaceGapBonusUI", "WorkplaceGapMultiplier",
        "WorkplaceAdditionalCoefficient", "WorkplaceOrderMultiplier", "UpgradeGapInterval", "TipsChance",
        "MaxTipsCount", "PiggieBankSoftReward", "ConstructionSpeedUpAdvMinTime", "ConstructionSpeedUpAdvTime",
        "ConstructionSpeedHardCost", "NightSpeedHardCost", "LevelUpReward", "OfflineReward",
        "OfflineRewardExp", "RandomEventAddExperience", "RandomEventAddSoft", "RandomEventRemoveSoft",
        "RandomEvents_buttonTimer", "CleanupReward", "ScandalistReward", "Bonus_instantCoins_reward",
        "WelcomeRewardSoft", "WelcomeRewardHard", "ToDoListRewardSoft", "ToDoListRewardAdTickets",
        "QuestRewardEventTicketsNum", "FortuneSpinPrice", "BigEventMaxTicketsCount", "BigEventTicketTime",
        "InfluencersUpgradeCost", "InfluencersMultiplierProgress", "InfluencersRandomWeight",
        // The equipment properties: the reception's flow, the cash register's speed and tips, a workplace's
        // speed and tips, each with its upgrade price.
        "ReceptionCustomersFlow", "ReceptionCustomersFlowUpgrade", "CashRegisterSpeed",
        "CashRegisterSpeedUpgrade", "CashRegisterTips", "CashRegisterTipsUpgrade", "WorkplaceSpeed",
        "WorkplaceSpeedUpgrade", "WorkplaceTips", "WorkplaceTipsUpgrade"};
    // The buff kinds that can show on the HUD.
    for (const char* buff :
         {"MultiplyCoins", "IncreaseEmployersWorkSpeed", "IncreaseAllMoveSpeed", "IncreaseClientsAmount",
          "MultiplyExp", "InstantVisitors", "SpecialVIP", "InstantCoins", "StartNewDay"}) {
        // Gives ids such as BonusShowInHUDDuration_MultiplyCoins.
        ids.push_back(std::string("BonusShowInHUDDuration_") + buff);
    }
    // Days count from 1, while the quest tiers and mini-game stars below count from 0, with both
    // ends included.
    for (int day = 1; day <= 7; ++day) ids.push_back("DailyRewardDay" + std::to_string(day));
    for (int tier = 0; tier <= 4; ++tier) ids.push_back("QuestReward" + std::to_string(tier));
    for (const char* type : {"Soft", "Hard", "Lootbox"})
        ids.push_back(std::string("QuestReward") + type + "Chance");
    for (int stars = 0; stars <= 3; ++stars) ids.push_back("MiniGameReward" + std::to_string(stars));
    // Six lots in three currencies make 18 ids, from ShopLotSoft1 to ShopLotAdTickets6.
    for (int lot = 1; lot <= 6; ++lot) {
        for (const char* type : {"Soft", "Hard", "AdTickets"})
            ids.push_back("ShopLot" + std::string(type) + std::to_string(lot));
    }
    for (const char* sector : {"Coins", "Gems", "Exp", "Lootbox"}) {
        ids.push_back(std::string("FortuneSpinner") + sector + "Chance");
        ids.push_back(std::string("FortuneSpinner") + sector + "Reward");
    }
    // The id starts with the enumerator's C++ name, so renaming an enumerator changes the formula
    // id expected in the design file. A new enumerator needs its own price formula at once. None
    // is not a box and has no price.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<veloria::LootBoxType>>([&](auto e) {
        if (e.value != veloria::LootBoxType::None) ids.push_back(std::string(e.name) + "LootBoxGemPriceTag");
    });
    return ids;
}

class DesignContent : public ::testing::Test {
protected:
    // Also runs when an ASSERT ends a test early, so a failed load does not skip the reset.
    void TearDown() override { engine::ProcessState::ResetAll(); }
};

TEST_F(DesignContent, EveryFormulaTheGameAsksForExistsAndEvaluates) {
    veloria::FormulasContainer formulas;
    std::string error;
    ASSERT_TRUE(veloria::LoadDesignAsset(kDesign / "FormulasContainer.json", formulas, &error)) << error;
    for (const auto& id : RequiredFormulaIds()) {
        veloria::IFormula* formula = formulas.Get(id);
        ASSERT_NE(formula, nullptr) << id << " is missing";
    }
    // Get returns the first formula with an id, so a second definition would never be used and
    // nobody would be told. Insertion into the set fails on the repeat and exposes it.
    std::set<std::string> seen;
    // Goes through the formulas in the file, not just the required ids, so a broken formula that
    // nothing asks for is reported as well.
    for (veloria::IFormula* formula : formulas.ExistingFormulas()) {
        EXPECT_TRUE(seen.insert(formula->Id()).second) << formula->Id() << " is defined twice";
        const auto result = formula->Evaluate(kVariables);
        EXPECT_TRUE(result.Succeeded()) << formula->Id() << ": " << result.Exception;
        EXPECT_TRUE(std::isfinite(result.Result)) << formula->Id();
    }
}

TEST_F(DesignContent, EarlyRewardsPayInAnEmptySalon) {
    veloria::FormulasContainer formulas;
    ASSERT_TRUE(veloria::LoadDesignAsset(kDesign / "FormulasContainer.json", formulas));
    // With b at 0 a plain product pays nothing: b*2 gives 0 and fails the check below. Each of
    // these formulas therefore needs a part that does not depend on b. A formula that uses a
    // variable other than these three fails too, since an unset variable makes the evaluation fail
    // with a result of 0.
    const veloria::FormulaVariable emptySalon[] = {{"b", 0}, {"lvl", 1}, {"t", 30}};
    for (const char* id :
         {"LevelUpReward", "CleanupReward", "ScandalistReward", "Bonus_instantCoins_reward",
          "RandomEventAddSoft", "ToDoListRewardSoft", "DailyRewardDay1", "QuestReward0", "MiniGameReward1",
          "ShopLotSoft1", "FortuneSpinnerCoinsReward", "OfflineRewardExp"}) {
        EXPECT_GT(formulas.Get(id)->Evaluate(emptySalon).Result, 0) << id;
    }
    // The loss carries its own minus sign, and even an empty salon has to lose something.
    EXPECT_LT(formulas.Get("RandomEventRemoveSoft")->Evaluate(emptySalon).Result, 0);
}

TEST_F(DesignContent, LevelsAndPriceRowsMatch) {
    veloria::LevelsHandler levels;
    veloria::GDMathHelper prices;
    veloria::MigrationRewardsConfig migration;
    std::string error;
    ASSERT_TRUE(veloria::LoadDesignAsset(kDesign / "LevelsHandler.json", levels, &error)) << error;
    ASSERT_TRUE(veloria::LoadDesignAsset(kDesign / "GDMathHelper.json", prices, &error)) << error;
    ASSERT_TRUE(veloria::LoadDesignAsset(kDesign / "MigrationRewardsConfig.json", migration, &error))
        << error;

    const auto& borders = levels.Borders();
    // ASSERT rather than EXPECT, because front() below must not be called on an empty list.
    ASSERT_GE(borders.size(), 64u) << "the last episode spans levels 51-63";
    EXPECT_TRUE(std::is_sorted(borders.begin(), borders.end()));
    // is_sorted accepts equal neighbours, so 5, 5, 9 would pass the line above. adjacent_find
    // looks for exactly such a pair, and together the two checks demand a strict rise.
    EXPECT_EQ(std::adjacent_find(borders.begin(), borders.end()), borders.end()) << "borders strictly ascend";
    EXPECT_LE(borders.front(), 10) << "the first level comes within a few customers";

    // The static getter in the loop reads what this call publishes, so it has to come first.
    prices.Initialize();
    // Max() itself is included, so a table that is one row short is caught at the last level.
    for (std::int32_t level = 0; level <= levels.Max(); ++level) {
        EXPECT_GT(veloria::GDMathHelper::GetAverageRevenuePerLevel(level, 1), 0) << level;
        // A level without a row gives a zeroed reward and no error, so a value above zero also
        // proves that the row exists.
        EXPECT_GT(migration.GetReward(level).SoftReward, 0) << level;
    }
}

TEST_F(DesignContent, SnapshotsServeGroupA) {
    veloria::BalanceSnapshotsContainer snapshots;
    std::string error;
    ASSERT_TRUE(veloria::LoadDesignAsset(kDesign / "BalanceSnapshotsContainer.json", snapshots, &error))
        << error;
    const auto groups = snapshots.Groups();
    EXPECT_NE(std::find(groups.begin(), groups.end(), "A"), groups.end());
    // A target's name doubles as its file name: FormulasContainer needs FormulasContainer.json.
    // This checks only that the file exists, not that it loads.
    for (const auto& target : snapshots.TargetConfigs()) {
        EXPECT_TRUE(std::filesystem::exists(kDesign / (target + ".json"))) << target;
    }
}

}  // namespace
