/*
 * Checks how FormulasService finds a formula by a composed id, fills in its variables and turns
 * the result into the number type of each getter. The fixture injects a formula table and a fake
 * salon into the service, and a test swaps the table through Use before it calls the getters. The
 * fakes return fixed numbers, so an expected value can be worked out by hand from the formula
 * text. Rounding, saturation and the results for absent or unusable formulas are checked along
 * with plain evaluation.
 */
#include "game/startup/formulas/formulas_service.h"
#include "engine/core/process_state.h"
#include "game/startup/formulas/formulas_container.h"

#include <gtest/gtest.h>

#include <limits>

using veloria::EquipmentPropertyType;
using veloria::EquipmentType;
using veloria::Formula;
using veloria::FormulasContainer;
using veloria::FormulasService;
using veloria::RewardType;

namespace {

// The income field reaches formulas as the variable b: with income 50, "b*10" gives 500. The three
// base values are constants, and 10 and 1.5 enter the expected workplace income.
class Salon : public veloria::ISalonIncome {
public:
    float income = 0;
    [[nodiscard]] float IncomePerMinute() const override { return income; }
    [[nodiscard]] float BaseIncome() const override { return 10; }
    [[nodiscard]] float BaseIncomeMultiplier() const override { return 1.5f; }
    [[nodiscard]] float BaseIncomeGapModifier() const override { return 0.25f; }
};

// Order is 3, while AdditionalCoefficient and CurrentUpgradeGap are both 2. A sum such as 5 + 3 +
// 2 + 2 therefore cannot tell those last two apart; give them different values when a test has to.
class TestEquipment : public veloria::IFormulaEquipment {
public:
    std::string id = "ManicureTable";
    EquipmentType type = EquipmentType::Workplace;
    [[nodiscard]] const std::string& Id() const override { return id; }
    [[nodiscard]] EquipmentType ConfigType() const override { return type; }
    [[nodiscard]] float Order() const override { return 3; }
    [[nodiscard]] float AdditionalCoefficient() const override { return 2; }
    [[nodiscard]] float GapBonus() const override { return 1.25f; }
    [[nodiscard]] float OrderMultiplier() const override { return 4; }
    [[nodiscard]] std::int32_t CurrentUpgradeGap() const override { return 2; }
    [[nodiscard]] std::optional<std::int32_t> PropertyLevel(EquipmentPropertyType) const override {
        return 6;
    }
};

// Keeps a reference to its equipment and does not own it, so the equipment must be declared first
// and outlive the property.
class Property : public veloria::IFormulaProperty {
public:
    Property(const TestEquipment& equipment, EquipmentPropertyType type)
        : _equipment(equipment), _type(type) {}
    // The value of 20 is set by hand and is not computed from level. GetNextLevelValueDifference
    // subtracts it from the value it expects at the next level.
    std::int32_t level = 5;
    float value = 20;
    [[nodiscard]] EquipmentPropertyType Type() const override { return _type; }
    [[nodiscard]] std::int32_t Level() const override { return level; }
    [[nodiscard]] float Value() const override { return value; }
    [[nodiscard]] const veloria::IFormulaEquipment& Equipment() const override { return _equipment; }

private:
    const TestEquipment& _equipment;
    EquipmentPropertyType _type;
};

class Influencer : public veloria::IFormulaInfluencer {
public:
    // Level 0 stands for an influencer that is not obtained yet, for which the upgrade cost is 1
    // without a formula.
    std::int32_t level = 0;
    [[nodiscard]] std::int32_t Level() const override { return level; }
    [[nodiscard]] float BaseMultiplier() const override { return 1.5f; }
    [[nodiscard]] float BaseRandomWeight() const override { return 10; }
};

class FormulasServiceTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the service goes before the container and the
    // salon that were injected into it.
    FormulasContainer container;
    Salon salon;
    FormulasService service;

    // Starts with an empty table, so a test that never calls Use sees the results for missing
    // formulas.
    void SetUp() override { Use({}); }
    void TearDown() override { engine::ProcessState::ResetAll(); }

    // Replaces the whole table and injects again, so formulas from an earlier call do not carry
    // over. The loops below depend on this to give one id a new expression on each pass.
    void Use(std::vector<Formula> formulas) {
        container = FormulasContainer(std::move(formulas));
        service.Inject(container, salon);
    }
};

TEST_F(FormulasServiceTest, MissingFormulasGiveEachOperationsDefault) {
    TestEquipment decor;
    decor.id = "CatBed";
    decor.type = EquipmentType::Decor;
    TestEquipment table;
    Property speed(table, EquipmentPropertyType::Speed);
    Influencer influencer;
    // The outputs start away from zero to show that a failed call overwrites them with 0 instead
    // of leaving the old number.
    std::int32_t price = 7;
    float value = 3;
    std::int64_t exact = 9;

    EXPECT_EQ(service.GetBaseIncome(), 0);
    EXPECT_EQ(service.GetShopReward(RewardType::Soft, 2), 0);
    EXPECT_EQ(service.GetUpgradePropertyCost(speed, 1), -1) << "shown as the highest level";
    EXPECT_EQ(service.GetWorkplaceAdditionalCoefficient(table), 1);
    EXPECT_EQ(service.GetInfluencerUpgradeCost(influencer), 1) << "not obtained: no evaluation";
    EXPECT_FALSE(service.TryGetGemPriceForLootBox("Epic", price));
    EXPECT_EQ(price, 0);
    EXPECT_FALSE(service.TryEvaluate("Nothing", value, {}));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(service.TryEvaluate("Nothing", exact, {}));
    EXPECT_EQ(exact, 0);
    EXPECT_EQ(service.GetTipsChance(), 0) << "no reception yet";
    EXPECT_EQ(service.GetGapBonus(decor, false), 0);
    EXPECT_EQ(service.GetConstructionSpeedUpAdvTime(100), 0);
}

TEST_F(FormulasServiceTest, ComposedIdsAndVariables) {
    // The ids are joined from the arguments of the call: RewardType::Soft and 2 find
    // "ShopLotSoft2", "Coins" finds "FortuneSpinnerCoinsReward", and "Epic" finds
    // "EpicLootBoxGemPriceTag".
    Use({{"ShopLotSoft2", "", "b*10"},
         {"QuestRewardHardChance", "", "b/100"},
         {"FortuneSpinnerCoinsReward", "", "b*lvl"},
         {"LevelUpReward", "", "b + lvl"},
         {"OfflineRewardExp", "", "t*lvl"},
         {"EpicLootBoxGemPriceTag", "", "120.9"},
         {"TipsChance", "", "Cf/10"},
         {"Offer_starter_Soft", "", "12345678901"}});
    salon.income = 50;
    EXPECT_EQ(service.GetShopReward(RewardType::Soft, 2), 500);
    EXPECT_FLOAT_EQ(service.GetQuestRewardTypeChance(RewardType::Hard), 0.5f);
    EXPECT_EQ(service.GetFortuneSpinnerSlotValue("Coins"), 50) << "lvl is the player's level from 1";
    EXPECT_EQ(service.GetLevelUpReward(7), 57) << "lvl is the level given";
    EXPECT_EQ(service.GetOfflineRewardExp(30), 30);
    std::int32_t price = 0;
    EXPECT_TRUE(service.TryGetGemPriceForLootBox("Epic", price));
    EXPECT_EQ(price, 120) << "truncated";
    EXPECT_EQ(service.GetValueFromCompositeFormulaId("Offer_starter_Soft", true), 12345678901);
    // Between 2^33 and 2^34 neighbouring floats lie 1024 apart, so 12345678901 falls to 12056327 *
    // 1024 = 12345678848. The flag true in the call above keeps the exact integer.
    EXPECT_EQ(service.GetValueFromCompositeFormulaId("Offer_starter_Soft", false), 12345678848)
        << "through a float, as the old economy did";

    TestEquipment reception;
    reception.id = "Reception";
    Property flow(reception, EquipmentPropertyType::CustomersFlow);
    flow.value = 4;
    // The lookup captures the local flow by reference, so the tips chance may be read only while
    // flow is in scope. Its value 4 becomes Cf, and 4 / 10 gives 0.4.
    service.SetCustomersFlowLookup([&flow] { return &flow; });
    EXPECT_FLOAT_EQ(service.GetTipsChance(), 0.4f);
}

TEST_F(FormulasServiceTest, PropertyFormulas) {
    // In these formulas i is a level, and u is the result of TipsAdditionalCoefficient at that
    // same level, so at level 3 it is 300.
    Use({{"WorkplaceIncome", "", "w*y*x*z + i"},
         {"WorkplaceSpeed", "", "i + n + m + u + g"},
         {"TipsAdditionalCoefficient", "", "i*100"},
         {"ReceptionCustomersFlow", "", "i*2"},
         {"WorkplaceIncomeUpgrade", "", "i*1000"},
         {"WorkplaceSpeedUpgrade", "", "i + n + m + g"}});
    TestEquipment table;
    Property income(table, EquipmentPropertyType::Income);
    Property speed(table, EquipmentPropertyType::Speed);
    // The level argument 99 is ignored for income: 10 * 1.5 * 1.25 * 4 = 75, plus the property's
    // level 5, gives 80.
    EXPECT_FLOAT_EQ(service.GetEquipmentPropertyValue(income, 99), 10 * 1.5f * 1.25f * 4 + 5)
        << "income uses the property's own level";
    // Speed does use the level passed in: i is 3 and u is 300, and with 3, 2 and 2 from the
    // equipment the sum is 310.
    EXPECT_FLOAT_EQ(service.GetEquipmentPropertyValue(speed, 3), 3 + 3 + 2 + 300 + 2);
    EXPECT_EQ(service.GetUpgradePropertyCost(income, 0), 5000);
    EXPECT_EQ(service.GetUpgradePropertyCost(speed, 0), 5 + 3 + 2 + 2);
    // The next income is the current value times 1.5, so the difference is 30 - 20 = 10.
    // Evaluating WorkplaceIncome at level 6 would give 81 and a difference of 61 instead.
    EXPECT_FLOAT_EQ(service.GetNextLevelValueDifference(income), 20 * 1.5f - 20);
    // Speed is evaluated again at the next level, 6, where u becomes 600: 613 - 20 = 593.
    EXPECT_FLOAT_EQ(service.GetNextLevelValueDifference(speed), (6 + 3 + 2 + 600 + 2) - 20);

    TestEquipment reception;
    // The type is still Workplace, so the id "Reception" alone leads to the Reception formulas.
    reception.id = "Reception";
    Property flow(reception, EquipmentPropertyType::CustomersFlow);
    EXPECT_FLOAT_EQ(service.GetEquipmentPropertyValue(flow, 4), 8);
    EXPECT_EQ(service.GetUpgradePropertyCost(flow, 0), -1) << "ReceptionCustomersFlowUpgrade is missing";
}

TEST_F(FormulasServiceTest, SkipPrices) {
    struct Case {
        const char* result;
        std::int32_t price;
    };
    // A larger price ends on a multiple of five, 37.4 becoming 35, while small ones only round to
    // the nearest integer with ties to even: 9.5 gives 10 and 8.5 gives 8. The 1e30 case shows
    // that the clamp to the largest int32 is the final value, though it is no multiple of five.
    const Case cases[] = {{"37.4", 35},
                          {"9.5", 10},
                          {"8.5", 8},
                          {"10", 10},
                          {"0.4", 0},
                          {"-3", -3},
                          {"1e30", std::numeric_limits<std::int32_t>::max()}};
    for (const auto& c : cases) {
        Use({{"NightSpeedHardCost", "", c.result}});
        EXPECT_EQ(service.GetNightSpeedHardCost(100), c.price) << c.result;
    }
}

TEST_F(FormulasServiceTest, AdvertSkipTimeRoundsUpToAReadableUnit) {
    struct Case {
        const char* seconds;
        std::int32_t time;
    };
    // Times go up to whole minutes below an hour, whole hours from there, and whole days past a
    // day: 5400 seconds become 2 hours and 90000 become 2 days. An exact 3600 stays, but 3601
    // moves on to 7200. The argument 1000 puts no ceiling on the result.
    const Case cases[] = {{"150", 180}, {"5400", 7200}, {"90000", 172800},
                          {"45", 60},   {"3600", 3600}, {"3601", 7200}};
    for (const auto& c : cases) {
        Use({{"ConstructionSpeedUpAdvMinTime", "", "60"}, {"ConstructionSpeedUpAdvTime", "", c.seconds}});
        EXPECT_EQ(service.GetConstructionSpeedUpAdvTime(1000), c.time) << c.seconds;
    }
}

TEST_F(FormulasServiceTest, ConversionsSaturateAndRejectNotANumber) {
    Use({{"ShopLotSoft1", "", "1e30"},
         {"ShopLotSoft2", "", "-1e30"},
         {"FortuneSpinPrice", "", "1e20"},
         {"MaxTipsCount", "", "-1e20"},
         {"BigEventDuration", "", "2.5"},
         {"BigEventMaxTicketsCount", "", "3.5"},
         {"PiggieBankSoftReward", "", "0/0"},
         {"CleanupReward", "", "1/0"},
         {"Offer_x_Hard", "", "1e300*1e300"}});
    constexpr auto kMaxLong = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(service.GetShopReward(RewardType::Soft, 1), kMaxLong);
    EXPECT_EQ(service.GetShopReward(RewardType::Soft, 2), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(service.GetFortuneSpinPrice(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(service.GetMaxTipsCount(), std::numeric_limits<std::int32_t>::min());
    // Results of 2 from 2.5 and 4 from 3.5 fit rounding with ties to even; neither truncation nor
    // rounding halves up gives both.
    EXPECT_EQ(service.GetBigEventDuration(), 2);
    EXPECT_EQ(service.GetBigEventMaxTicketsCount(), 4);
    // A getter turns 0/0 into 0, so only TryEvaluate lets a caller tell that failure from a real
    // zero.
    EXPECT_EQ(service.GetPiggieBankSoftReward(), 0);
    float value = 5;
    EXPECT_FALSE(service.TryEvaluate("PiggieBankSoftReward", value, {})) << "not a number is a failure";
    // Dividing by zero gives infinity, which saturates like any number that is too large, unlike
    // 0/0.
    EXPECT_EQ(service.GetCleanupReward(), kMaxLong);
    EXPECT_EQ(service.GetValueFromCompositeFormulaId("Offer_x_Hard", true), kMaxLong);
}

TEST_F(FormulasServiceTest, InfluencerLevels) {
    Use({{"InfluencersMultiplierProgress", "", "u*i"},
         {"InfluencersRandomWeight", "", "rw/i"},
         {"InfluencersUpgradeCost", "", "i*2.5"}});
    Influencer card;
    card.level = 1;
    EXPECT_FLOAT_EQ(service.GetInfluencerMultiplier(card, 0), 1.5f);
    EXPECT_FLOAT_EQ(service.GetInfluencerRandomWeight(card), 10);
    EXPECT_EQ(service.GetInfluencerUpgradeCost(card), 2) << "2.5 rounds to the even 2";
    card.level = 3;
    // The second argument is added to the card's level: 3 + 1 = 4, and 1.5 * 4 = 6. With -5 the
    // sum is -2, which counts as level 1.
    EXPECT_FLOAT_EQ(service.GetInfluencerMultiplier(card, 1), 6);
    EXPECT_FLOAT_EQ(service.GetInfluencerMultiplier(card, -5), 1.5f) << "below 2 counts as level 1";
}

TEST_F(FormulasServiceTest, RawExpressionsAreEvaluatedExactly) {
    salon.income = 3;
    std::int64_t result = 0;
    // The product needs more digits than a float holds, so the exact match shows that the 64-bit
    // overload does not pass through one.
    EXPECT_TRUE(service.TryEvaluateRawStringAsFormula("b*1000000000007", result));
    EXPECT_EQ(result, 3000000000021);
    EXPECT_FALSE(service.TryEvaluateRawStringAsFormula("b*", result));
    EXPECT_EQ(result, 0);
}

}  // namespace
