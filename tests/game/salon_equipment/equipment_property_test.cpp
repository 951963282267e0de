/*
 * Builds real equipment models from the fixture's formulas and reads their properties back as
 * upgrade quotes, display texts and values. Expected numbers come from the standard formulas, so
 * changing those in the fixture changes the results here. A test that needs other formulas edits a
 * copy of the standard list and installs it before it asks for the property. Coins live in the
 * shared PlayerData, so tests that depend on a balance set it themselves. The later tests follow a
 * property through its life: scaled by an influencer, upgraded for coins, reset, and restored from
 * a save.
 */
#include "equipment_fixture.h"

#include "game/framework/localization/localization.h"
#include "game/framework/memory_preferences.h"
#include "game/salon/equipment/equipment_property.h"
#include "game/salon/equipment/influencer_slots.h"
#include "support/influencers_stub.h"

namespace equipment_test {
namespace {

/// Influencer multipliers the test sets by hand.
class Influencers final : public veloria::testing::InfluencersStub {
public:
    // Both start at 1, which leaves values unscaled until a test calls Set.
    engine::Property<float> income{1};
    engine::Property<float> one{1};
    // The result is a reference to a member, so a later Set on that member is seen by whoever kept
    // the reference. Types other than Income get the constant one, which lets a test prove that
    // they are left alone.
    const engine::ReadOnlyProperty<float>& GetEquipmentIncomeMultiplier(const std::string&,
                                                                        EquipmentPropertyType type) override {
        return type == EquipmentPropertyType::Income ? income : one;
    }
};

class PropertyTest : public EquipmentTest {
protected:
    veloria::testing::MemoryPreferences preferences;
    // Built from preferences, so it has to be declared after it: members are initialised in
    // declaration order.
    Localization localization{LocalizationContainer::LoadFolder(VELORIA_SOURCE_DIR "/content/text"),
                              preferences, "en"};

    IEquipmentProperty& Property(EquipmentModel& model, EquipmentPropertyType type) {
        IEquipmentProperty* property = model.GetProperty(type);
        // A fatal ASSERT cannot be used in a function that returns a value, so this check is the
        // non-fatal kind. Ask only for a type that the model has.
        EXPECT_NE(property, nullptr);
        return *property;
    }
    void SetLevel(EquipmentModel& model, std::int32_t level) {
        // Sets the level of the equipment, not of a property, by loading a record that holds
        // nothing but the id and that level.
        SerializedEquipment record{.ID = model.ID(), .Level = level};
        model.Deserialize(&record);
    }
};

TEST_F(PropertyTest, EachKindGetsItsPropertiesInOrder) {
    const auto types = [&](const std::string& id) {
        std::vector<EquipmentPropertyType> list;
        for (const IEquipmentProperty* property : Model(id).Properties()) list.push_back(property->Type());
        return list;
    };
    using enum EquipmentPropertyType;
    EXPECT_EQ(types("Reception"), (std::vector{CustomersFlow, Speed}));
    EXPECT_EQ(types("CashRegister"), (std::vector{Speed, Tips}));
    EXPECT_EQ(types("ManicureTable"), (std::vector{Income, Speed}));
    EXPECT_TRUE(types("RestSofa").empty());
    EXPECT_TRUE(types("Vase").empty());

    IEquipmentProperty& income = Property(Model("ManicureTable"), Income);
    EXPECT_EQ(income.Id(), "ManicureTableIncome");
    EXPECT_EQ(income.Level(), 1);
    EXPECT_EQ(income.Order(), 1);
    EXPECT_FLOAT_EQ(income.AppliedMultiplier().Value(), 1);
}

struct InfoCase {
    const char* name;
    std::int32_t equipmentLevel;
    std::int64_t coins;
    // Price formula put in place of the standard one for the speed upgrade.
    const char* costFormula;  // null: no upgrade formula
    PropertyUpgradeError error;
    // Still the real price when coins are short, and -1 when there is no upgrade to buy.
    std::int64_t cost;
};

TEST_F(PropertyTest, UpgradeInfoErrors) {
    // The cases sit on both sides of two limits: 100 against 99 coins for a price of 100, and
    // equipment level 10000 against 10001, where the last upgrade is still offered at 10000.
    const InfoCase cases[] = {
        {"exactly enough", 0, 100, "100", PropertyUpgradeError::None, 100},
        {"one coin short", 0, 99, "100", PropertyUpgradeError::NotEnoughSoft, 100},
        {"no price formula", 0, 1000, nullptr, PropertyUpgradeError::MaxLevelReached, -1},
        {"one more level allowed", 10000, 1000, "100", PropertyUpgradeError::None, 100},
        {"beyond the last level", 10001, 1000, "100", PropertyUpgradeError::MaxLevelReached, -1},
    };
    for (const InfoCase& c : cases) {
        auto list = StandardFormulas();
        // The standard price formula is taken out first, so the list holds one formula with this
        // id, or none when the case gives null.
        std::erase_if(list, [](const Formula& f) { return f.Id() == "WorkplaceSpeedUpgrade"; });
        if (c.costFormula) list.emplace_back("WorkplaceSpeedUpgrade", "", c.costFormula);
        UseFormulas(list);
        // A restart per case gives a table created after the new formulas are in use, with no
        // level left from the case before.
        auto fresh = Restarted(nullptr);
        auto& table = dynamic_cast<EquipmentModel&>(*fresh->Create("ManicureTable"));
        SetLevel(table, c.equipmentLevel);
        PlayerData::SetSoft(c.coins);
        const EquipmentPropertyUpgradeInfo info =
            Property(table, EquipmentPropertyType::Speed).GetUpgradeInfo();
        EXPECT_EQ(info.Error, c.error) << c.name;
        EXPECT_EQ(info.Cost, c.cost) << c.name;
    }
}

TEST_F(PropertyTest, ImprovementPercentPerKind) {
    EquipmentModel& table = Model("ManicureTable");
    PlayerData::SetSoft(1000);
    // The speed formula drops from 10 to 8 seconds: a quarter faster.
    const EquipmentPropertyUpgradeInfo speed = Property(table, EquipmentPropertyType::Speed).GetUpgradeInfo();
    // The gain is measured against the new time: 10 / 8 = 1.25, so 25 percent. Measured against
    // the old time it would be 20.
    EXPECT_EQ(speed.ImprovementInPercents, 25);
    EXPECT_EQ(speed.ImprovementString, "-2s <sprite=2>");
    // Income is read at the current level whatever is asked, so the next level shows no change.
    const EquipmentPropertyUpgradeInfo income =
        Property(table, EquipmentPropertyType::Income).GetUpgradeInfo();
    EXPECT_EQ(income.ImprovementInPercents, 0);
    EXPECT_EQ(income.Cost, 10);
}

TEST_F(PropertyTest, ANoughtValueGivesNoNumberNotAFault) {
    auto list = StandardFormulas();
    // With no speed formula the value is 0 at both levels, so a plain ratio would divide zero by
    // zero.
    std::erase_if(list, [](const Formula& f) { return f.Id() == "WorkplaceSpeed"; });
    UseFormulas(list);
    const EquipmentPropertyUpgradeInfo info =
        Property(Model("ManicureTable"), EquipmentPropertyType::Speed).GetUpgradeInfo();
    EXPECT_EQ(info.ImprovementInPercents, 0) << "0 to 0 is no change";
}

TEST_F(PropertyTest, DisplayTexts) {
    struct Case {
        EquipmentPropertyType type;
        float value;
        bool sign;
        const char* text;
    };
    // A plus is added only to a value above zero: 5 gives "+5%", 0 stays bare and -1.5 keeps its
    // own minus. Thousands are shortened, so 1500 becomes 1.5K, and the type None gives "-1".
    const Case cases[] = {
        {EquipmentPropertyType::Tips, 5, true, "+5% <sprite=12>"},
        {EquipmentPropertyType::Tips, 0, true, "0% <sprite=12>"},
        {EquipmentPropertyType::Speed, -1.5f, true, "-1.5s <sprite=2>"},
        {EquipmentPropertyType::Income, 1500, false, "1.5K <sprite=1>"},
        {EquipmentPropertyType::CustomersFlow, 4, false, "4/min <sprite=11>"},
        {EquipmentPropertyType::None, 4, false, "-1"},
    };
    for (const Case& c : cases) EXPECT_EQ(EquipmentProperty::DisplayText(c.type, c.value, c.sign), c.text);
}

TEST_F(PropertyTest, IncomeFollowsTheInfluencerMultiplier) {
    // Declared before withCards, so it is destroyed after the object that was given its address.
    Influencers influencers;
    auto withCards = Restarted(&influencers);
    auto& table = dynamic_cast<EquipmentModel&>(*withCards->Create("ManicureTable"));
    Slot slot("MainArea", 2);
    ASSERT_TRUE(table.PlaceAt(slot));
    IEquipmentProperty& income = Property(table, EquipmentPropertyType::Income);
    IEquipmentProperty& speed = Property(table, EquipmentPropertyType::Speed);
    // Read before the multiplier changes, so the check holds whatever the income formula gives, as
    // long as it is above zero.
    const float before = income.Value();
    ASSERT_GT(before, 0);
    influencers.income.Set(2);
    EXPECT_FLOAT_EQ(income.Value(), before * 2);
    EXPECT_FLOAT_EQ(speed.Value(), 10);
}

TEST_F(PropertyTest, APaidUpgradeRaisesPropertyAndEquipment) {
    // Pays for two upgrades at 100 each: 250, 150, 50. The third attempt fails and must leave the
    // 50 coins alone.
    PlayerData::SetSoft(250);
    EquipmentModel& table = Model("ManicureTable");
    Slot slot("MainArea", 2);
    ASSERT_TRUE(table.PlaceAt(slot));
    IEquipmentProperty& speed = Property(table, EquipmentPropertyType::Speed);
    ASSERT_TRUE(speed.TryUpgrade());
    EXPECT_EQ(PlayerData::SoftMoney(), 150);
    EXPECT_EQ(speed.Level(), 2);
    // The equipment level rises by one with each paid upgrade and stands one below the property
    // level, which starts at 1.
    EXPECT_EQ(table.Level().Value(), 1);
    EXPECT_EQ(slot.upgradeAnimations, 1);
    EXPECT_FLOAT_EQ(speed.Value(), 8);
    ASSERT_TRUE(speed.TryUpgrade());
    EXPECT_FALSE(speed.TryUpgrade()) << "50 coins left";
    EXPECT_EQ(PlayerData::SoftMoney(), 50);
    EXPECT_EQ(table.Level().Value(), 2);
    speed.ResetProgress();
    EXPECT_EQ(speed.Level(), 1);
}

TEST_F(PropertyTest, SavedLevelsOnlyReachTheirOwnType) {
    IEquipmentProperty& speed = Property(Model("ManicureTable"), EquipmentPropertyType::Speed);
    // The first number is the property type and the second the level. Type 3 is not speed, so
    // level 7 is ignored, and a null record is ignored too.
    const SerializedEquipmentProperty income{3, 7};
    speed.Deserialize(&income);
    speed.Deserialize(nullptr);
    EXPECT_EQ(speed.Level(), 1);
    const SerializedEquipmentProperty own{2, 4};
    speed.Deserialize(&own);
    EXPECT_EQ(speed.Level(), 4);
    // Speed loses two seconds a level: 10 at level 1, 8 at level 2, 4 at level 4.
    EXPECT_FLOAT_EQ(speed.Value(), 4);
    EXPECT_EQ(speed.Serialize().Level, 4);
}

}  // namespace
}  // namespace equipment_test
