/*
 * Checks RewardConfig as a value: when two rewards merge into one, how a reward reads as text, and
 * how it is stored as JSON. TryCombine changes the reward it is called on, while the static
 * Combine builds a new list from its input. The stored field names and the type number are
 * compared exactly, because existing data is read back by them.
 */
#include "game/framework/rewards/reward_config.h"

#include "engine/data/json_describe.h"

#include <gtest/gtest.h>

using veloria::RewardConfig;
using veloria::RewardType;

namespace {

// Leaves both data texts null and the reward visible; tests that need texts call the constructor
// directly.
RewardConfig Reward(RewardType type, std::int64_t number, std::optional<std::string> key = std::nullopt,
                    double decimal = 0) {
    return RewardConfig(type, std::nullopt, std::nullopt, number, decimal, std::move(key), false);
}

TEST(RewardConfig, CombinesOnlyTheSameGrant) {
    RewardConfig soft = Reward(RewardType::Soft, 100);
    // Both amounts are added separately: 100 + 50 in the integer and 0 + 0.5 in the decimal.
    // Neither is converted into the other.
    EXPECT_TRUE(soft.TryCombine(Reward(RewardType::Soft, 50, std::nullopt, 0.5)));
    EXPECT_EQ(soft.NumData(), 150);
    EXPECT_EQ(soft.DoubleData(), 0.5);

    EXPECT_FALSE(soft.TryCombine(Reward(RewardType::Hard, 1)));
    EXPECT_FALSE(soft.TryCombine(Reward(RewardType::Soft, 1, "a")));
    // Null and empty texts read alike but do not combine: null equals only null.
    EXPECT_FALSE(soft.TryCombine(Reward(RewardType::Soft, 1, "")));
    EXPECT_EQ(soft.NumData(), 150);

    // The sum stops at the largest int64 instead of wrapping to a negative amount.
    RewardConfig huge = Reward(RewardType::Soft, INT64_MAX - 1);
    EXPECT_TRUE(huge.TryCombine(Reward(RewardType::Soft, 10)));
    EXPECT_EQ(huge.NumData(), INT64_MAX);
}

TEST(RewardConfig, CombineMergesIntoANewList) {
    const std::vector<RewardConfig> input = {Reward(RewardType::Soft, 10), Reward(RewardType::Hard, 1),
                                             Reward(RewardType::Soft, 5)};
    const auto combined = RewardConfig::Combine(input);
    // Merged rewards keep the place of their first occurrence: the second Soft joins the one at
    // index 0, and Hard stays after it.
    ASSERT_EQ(combined.size(), 2u);
    EXPECT_EQ(combined[0].GetRewardType(), RewardType::Soft);
    EXPECT_EQ(combined[0].NumData(), 15);
    EXPECT_EQ(combined[1].GetRewardType(), RewardType::Hard);
    EXPECT_EQ(input[0].NumData(), 10) << "inputs are never changed";
    EXPECT_EQ(input[2].NumData(), 5);
}

TEST(RewardConfig, TextForm) {
    struct Case {
        RewardConfig reward;
        const char* text;
    };
    // Parts are joined with dashes, and an empty text or a zero amount is left out with its dash.
    // A positive decimal takes the place of the integer, so -3 with 2.5 prints only 2.5.
    const Case cases[] = {
        {Reward(RewardType::Soft, 150), "Soft-150"},
        {Reward(RewardType::Hard, 0), "Hard"},
        {Reward(RewardType::Experience, -3, std::nullopt, 2.5), "Experience-2.5"},
        {RewardConfig(RewardType::Skin, "chair", "gold", 1, 0, std::nullopt, false), "Skin-chair-gold-1"},
        {RewardConfig(RewardType::Lootbox, "", "Rare", 0, 0, std::nullopt, false), "Lootbox-Rare"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.reward.ToString(), c.text);
}

TEST(RewardConfig, UpdateStringDataKeepsEmptyArguments) {
    RewardConfig skin(RewardType::Skin, "chair", "blue", 0, 0, std::nullopt, false);
    // An empty argument means no change, so this call cannot be used to clear a text.
    skin.UpdateStringData("", "gold");
    EXPECT_EQ(skin.Data(), "chair");
    EXPECT_EQ(skin.AdditionalData(), "gold");
}

TEST(RewardConfig, StoredUnderItsFieldNames) {
    const RewardConfig reward(RewardType::Lootbox, "Epic", std::nullopt, 2, 0, std::nullopt, true);
    // Compares the whole text, so order matters too: the type is stored as a number and absent
    // texts as null. Renumbering RewardType or renaming a field would change how stored rewards
    // read.
    EXPECT_EQ(engine::ToJsonText(reward),
              R"({"_type":6,"_data":"Epic","_additionalData":null,"_exclusionKey":null,"_numData":2,)"
              R"("_doubleData":0,"_hideInView":true})");
    auto read = engine::FromJsonText<RewardConfig>(engine::ToJsonText(reward));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, reward);
}

}  // namespace
