/*
 * Exercises the design data handlers on small objects built in memory, with no files or network.
 * Skills and equipment properties share the idea of level segments that add percentages, and both
 * restore their levels from saved records. Prices, unlock levels and area costs are lookups by id
 * with set results for unknown ids. Default prices also depend on revenue rows held in
 * process-wide state, which is why the fixture resets that state after each test.
 */
#include "engine/core/process_state.h"
#include "game/startup/design/areas_costs_handler.h"
#include "game/startup/design/employee_progress_handler.h"
#include "game/startup/design/equipment_prices_handler.h"
#include "game/startup/design/equipment_property_handler.h"
#include "game/startup/design/equipment_resolver.h"
#include "game/startup/design/gd_math_helper.h"
#include "game/startup/formulas/formula_inputs.h"

#include <gtest/gtest.h>

namespace {

using namespace veloria;

class DesignHandlers : public ::testing::Test {
protected:
    // Without this, revenue rows set up by the price test would still be there for later tests.
    void TearDown() override { engine::ProcessState::ResetAll(); }
};

TEST_F(DesignHandlers, LevelCurvesAddEverySegmentReached) {
    // +2 % a level from 1 to 5 with a 10 % bonus at 5; +1 % a level from 6 to 8 with 5 % at 8.
    const std::vector<LevelBorder> borders = {{1, 5, 2, 10}, {6, 8, 1, 5}};
    const EmployeeSkill skill(ProgressType::FlowSpeedMultiplier, 1, 1, 0, 0, borders);
    struct Case {
        std::int32_t level;
        double percent;  // above the begin value
    };
    // Levels 1 and 3 count one and two steps and level 5 counts four; the fifth is added once the
    // level has passed 5. Segments add up, so level 8 gives 10 + 10 from the first and 5 + 2 from
    // the second, 27 in all.
    const Case cases[] = {
        {0, 0},                 // before every segment
        {1, 2},                 // the first level of a segment counts one step
        {3, 4},                 // two steps
        {5, 10 + 8},            // the end: the bonus plus four steps
        {6, 10 + 10 + 1},       // past the first end: bonus plus all five steps; the second begins
        {8, 10 + 10 + 5 + 2},   //
        {20, 10 + 10 + 5 + 3},  // past both ends
    };
    for (const auto& c : cases) {
        // Here the sum is a percentage: level 3 gives 1.04. The duration version adds it unscaled,
        // so the same level gives 5.
        EXPECT_NEAR(skill.GetMultiplier(c.level), 1 + c.percent * 0.01, 1e-9) << c.level;
        EXPECT_NEAR(skill.GetMultiplierForDuration(c.level), 1 + c.percent, 1e-9) << c.level;
    }
}

TEST_F(DesignHandlers, EmployeeSkillCostsAndRecords) {
    EmployeeSkill skill(ProgressType::FlowDuration, 1.25, 0, 100, 12.5f, {});
    EXPECT_EQ(skill.GetCost(0), 100);
    // 100 plus three levels at 12.5 is 137.5.
    EXPECT_EQ(skill.GetCost(3), 137) << "truncated toward zero";
    // Levels are held between 0 and 1000 for the cost, so 1500 costs the same as 1000 and -4 the
    // same as 0.
    EXPECT_EQ(skill.GetCost(1500), skill.GetCost(1000));
    EXPECT_EQ(skill.GetCost(-4), 100);
    EXPECT_FALSE(skill.TryUpgrade(true));

    const SkillWrapper other{static_cast<std::int32_t>(ProgressType::FlowCoinsMultiplier), 9};
    // Neither a record of another type nor a missing one may change the skill.
    skill.Deserialize(&other);
    skill.Deserialize(nullptr);
    EXPECT_EQ(skill.CurrentLevel, 0) << "a record of another skill is ignored";
    const SkillWrapper own{static_cast<std::int32_t>(ProgressType::FlowDuration), 80};
    skill.Deserialize(&own);
    EXPECT_EQ(skill.CurrentLevel, 80);
    EXPECT_DOUBLE_EQ(skill.CurrentMultiplier(), 1.25) << "restoring keeps the designers' value";
    // 100 plus 80 levels at 12.5 is 1100, shortened for display.
    EXPECT_EQ(skill.StringCost(), "1.1K");
    EXPECT_EQ(skill.LastCost(), 1100);
    EXPECT_EQ(skill.Serialize().Level, 80);

    // The sum is far beyond a 64-bit integer, so the cost has to stop at the largest value instead
    // of wrapping around.
    EmployeeSkill huge(ProgressType::FlowDuration, 1, 0, 3e38f, 3e38f, {});
    EXPECT_EQ(huge.GetCost(1000), INT64_MAX);
}

// The smallest equipment that the price lookup accepts: tests set the id and the type, and the
// other figures stay neutral.
struct Item final : IFormulaEquipment {
    std::string id;
    EquipmentType type = EquipmentType::Decor;
    const std::string& Id() const override { return id; }
    EquipmentType ConfigType() const override { return type; }
    float Order() const override { return 0; }
    float AdditionalCoefficient() const override { return 0; }
    float GapBonus() const override { return 0; }
    float OrderMultiplier() const override { return 0; }
    std::int32_t CurrentUpgradeGap() const override { return 1; }
    std::optional<std::int32_t> PropertyLevel(EquipmentPropertyType) const override { return std::nullopt; }
};

TEST_F(DesignHandlers, EquipmentPricesFallBackToDefaults) {
    // Each entry holds an id and two prices; true asks for the first and false for the second.
    const EquipmentPricesHandler prices({{"Sofa", 700, 9}});
    Item listed;
    listed.id = "Sofa";
    EXPECT_EQ(prices.GetPrice(listed, true), 700);
    EXPECT_EQ(prices.GetPrice(listed, false), 9);

    Item decor;
    decor.id = "Plant";
    EXPECT_EQ(prices.GetPrice(decor, false), 150);
    EXPECT_EQ(prices.GetPrice(decor, true), 2500) << "no revenue rows yet";
    // The helper is a temporary, but its rows stay in process-wide state after Initialize, where
    // the price lookup finds them. The row of level 2 would give a different price if it were
    // picked by mistake.
    GDMathHelper({{1, 4000}, {2, 20000}}).Initialize();  // player level 0 asks for the row of level 1
    EXPECT_EQ(prices.GetPrice(decor, true), 2500);
    // Replaces the rows above. Revenue of 20000 lifts the default to 5000, where 4000 had left it
    // at 2500.
    GDMathHelper({{1, 20000}}).Initialize();
    EXPECT_EQ(prices.GetPrice(decor, true), 5000);

    // An unlisted workplace has no default price, unlike decor.
    Item workplace;
    workplace.type = EquipmentType::Workplace;
    EXPECT_EQ(prices.GetPrice(workplace, true), 0);
}

TEST_F(DesignHandlers, EquipmentResolverAndAreaCosts) {
    const EquipmentResolver resolver({{"Chair", 0}, {"Sauna", 5}, {"Chair", 3}, {"Bath", 2}});
    // Level 2 admits entries that need level 2 or less, so Chair comes in by its first entry and
    // Sauna stays out.
    EXPECT_EQ(resolver.GetAvailableEquipmentForCurrentLevel(2), (std::vector<std::string>{"Chair", "Bath"}));
    // The second argument lists ids to leave out, and it removes both Chair entries.
    EXPECT_EQ(resolver.GetAvailableEquipmentForCurrentLevel(9, {"Chair"}),
              (std::vector<std::string>{"Sauna", "Bath"}));
    EXPECT_EQ(resolver.GetAvailableEquipmentLVL("Chair"), "4") << "the last entry, shown from 1";
    EXPECT_EQ(resolver.GetAvailableEquipmentLVL("Desk"), "");

    // With a repeated id the first cost counts, whereas the resolver's level text takes the last
    // entry.
    AreasCostsHandler areas({{"hall", 500}, {"hall", 900}});
    EXPECT_EQ(areas.GetCost("hall"), 500);
    EXPECT_EQ(areas.GetCost("attic"), 0);
    EXPECT_EQ(areas.GetCostWrapper("attic"), nullptr);
    CostWrapper copy("other", 1);
    // Copies the cost and leaves the target's own id alone.
    copy.CopyFrom(*areas.GetCostWrapper("hall"));
    EXPECT_EQ(copy.Id(), "other");
    EXPECT_EQ(copy.Cost(), 500);
}

TEST_F(DesignHandlers, OldPropertiesAreFoundRestoredAndRebalanced) {
    using Type = EquipmentPropertyRecord::PropertyType;
    EquipmentPropertyRecord speed("speed", Type::WorkPlaceSpecial, "Manicure");
    speed._borders = {{1, 10, 5, 0}};
    // Two properties share the id "speed" but differ in type, so lookup by id and lookup by type
    // can be told apart.
    EquipmentPropertyHandler handler({EquipmentPropertyWrapper(speed),
                                      EquipmentPropertyWrapper({"crowd", Type::CustomersCount, ""}),
                                      EquipmentPropertyWrapper({"speed", Type::SocialCompaniesSpecial, ""})});
    const auto listed = handler.GetCurrentAvailableProperties();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[1]->ID, "crowd");
    EXPECT_EQ(handler.Find("speed"), listed[0]) << "the first of an id";
    EXPECT_EQ(handler.Find("none"), nullptr);
    EXPECT_EQ(handler.Find(Type::WorkPlaceSpecial, "Manicure"), listed[0]);
    EXPECT_EQ(handler.Find(Type::WorkPlaceSpecial, "Pedicure"), nullptr);

    // The record "gone" matches no property and is skipped.
    const std::vector<EquipmentSkillWrapper> records = {{"speed", 3}, {"gone", 8}};
    handler.Deserialize(&records);
    EXPECT_EQ(listed[0]->CurrentLevel(), 3);
    EXPECT_EQ(listed[2]->CurrentLevel(), 3) << "every property with the id";
    // Level 3 counts two steps of 5 percent.
    EXPECT_NEAR(listed[0]->Multiplier(), 1.10, 1e-9);
    EXPECT_EQ(handler.Serialize()[1].Level, 0);
    // A missing list sets the levels back to 0, while a skill given a null record keeps its level.
    handler.Deserialize(nullptr);
    EXPECT_EQ(listed[0]->CurrentLevel(), 0);

    auto& wrapper = handler.Wrappers()[0];
    const std::string text = wrapper.ToJson();
    EXPECT_EQ(text.find("ID"), std::string::npos) << "the balance text holds only the balance";
    // Takes over the balance text of a different property: the segments arrive and the id stays.
    EquipmentPropertyWrapper other({"other", Type::CustomersCount, ""});
    other.FromJson(text);
    EXPECT_EQ(other.Property._borders.size(), 1u);
    EXPECT_EQ(other.Property.ID, "other");
    other.FromJson("{\"BeginCost\": \"many\"}");
    EXPECT_EQ(other.Property._borders.size(), 1u) << "text that does not fit changes nothing";
}

}  // namespace
