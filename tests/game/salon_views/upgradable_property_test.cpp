// The old-style equipment property: prices, border multipliers, upgrades and its two serial forms.
#include "game/salon/equipment/upgradable_property.h"
#include "engine/data/json_describe.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_type.h"
#include "game/startup/player/player_data.h"

#include <gtest/gtest.h>

namespace veloria {
namespace {

// Builds the property the tests start from, with a single border over levels 0 to 10. The check is
// an EXPECT because gtest's ASSERT returns without a value, which a function with a result cannot
// do.
UpgradableProperty Property() {
    UpgradableProperty property;
    std::string error;
    EXPECT_TRUE(engine::OverwriteFromJsonText(
        R"({"_id": "LabelGlow", "_beginCost": 100, "_costPerLevel": 50,
            "_borders": [{"BeginLevel": 0, "EndLevel": 10, "Multiplier": 5, "DestinationMultiplier": 20}]})",
        property, &error))
        << error;
    return property;
}

TEST(UpgradableProperty, PricesAndMultipliersFollowTheBorders) {
    UpgradableProperty property = Property();
    // The price is 100 + 50 * level: 100 + 3 * 50 = 250. The level is bounded first, so 2000 gives
    // 100 + 1000 * 50 and -4 costs the same as level 0.
    EXPECT_EQ(property.GetCost(3), 250);
    EXPECT_EQ(property.GetCost(2000), 50'100) << "priced as level 1000";
    EXPECT_EQ(property.GetCost(-4), 100);
    // The values fit 5 percent a level, with 20 more on reaching the border's end: level 10 gives
    // 50 + 20 = 70, level 11 gives 55 + 20 = 75. Level 0 counts as level 1.
    for (auto [level, expected] : {std::pair{0, 1.05}, {1, 1.05}, {2, 1.10}, {10, 1.70}, {11, 1.75}})
        EXPECT_NEAR(property.GetMultiplier(level), expected, 1e-6) << level;
    EXPECT_EQ(property.Cost(), 100);
    EXPECT_EQ(property.CostString(), "100");
}

TEST(UpgradableProperty, UpgradesOnlyWhenPaidAndRestoresOnlyItsOwnRecord) {
    UpgradableProperty property = Property();
    int failed = 0;
    engine::Owner owner;
    auto listen = EventsHolder<OnFailedPurchase>::Subscribe(
        owner, std::function<void(const OnFailedPurchase& e)>(
                   [&](const OnFailedPurchase& e) { failed += e.CurrencyType == CurrencyType::Soft; }));
    // Enough for the first upgrade at 100. At level 1 the price is 150 and 50 is left, so the
    // second is refused, raising one event and leaving the level alone.
    PlayerData::SetSoft(150);
    EXPECT_TRUE(property.TryUpgrade(false));
    EXPECT_EQ(property.CurrentLevel(), 1);
    EXPECT_EQ(PlayerData::SoftMoney(), 50);
    EXPECT_NEAR(property.Multiplier(), 1.05, 1e-6);
    EXPECT_FALSE(property.TryUpgrade(false)) << "150 coins are not there";
    EXPECT_EQ(property.CurrentLevel(), 1);
    EXPECT_EQ(failed, 1);

    // A record is matched by its id: another property's level 7 is passed over.
    const EquipmentSkillWrapper other{"OtherGlow", 7};
    property.Deserialize(&other);
    EXPECT_EQ(property.CurrentLevel(), 1);
    const EquipmentSkillWrapper own{"LabelGlow", 10};
    property.Deserialize(&own);
    EXPECT_EQ(property.Serialize().Level, 10);
    EXPECT_NEAR(property.Multiplier(), 1.70, 1e-6);

    UpgradableProperty copy;
    ASSERT_TRUE(copy.DeserializeSnapshot(property.SerializeSnapshot()));
    EXPECT_EQ(copy.GetCost(3), 250);
    EXPECT_NEAR(copy.GetMultiplier(11), 1.75, 1e-6);
    EXPECT_FALSE(copy.DeserializeSnapshot("{"));
}

}  // namespace
}  // namespace veloria
