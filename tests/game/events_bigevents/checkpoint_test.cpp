/*
 * Checks checkpoint rewards, the checkpoints that draw and pay them, and the configuration holder
 * that supplies both. Small helpers build shared rewards into a config, a Checkpoint draws its
 * slots from that pool with a seeded generator, and a claim comes back as an OnGetReward event
 * caught by a subscription. The configuration tests start from JSON or table rows and read back
 * the checkpoints built from them. Status drives the claim: a checkpoint has to be unlocked before
 * Obtain pays, and paying closes it.
 */
#include "big_event_fixture.h"

namespace veloria::testing {

namespace {

std::shared_ptr<CheckpointReward> Reward(RewardType type, std::string amount, Rarity rarity = Rarity::None) {
    return std::make_shared<CheckpointReward>(type, std::move(amount), rarity);
}

// The star count can stay fixed at 10 because the tests built on this helper call Unlock or
// Deserialize directly and do not earn stars.
CheckpointConfig Config(std::int32_t slots, std::vector<std::shared_ptr<CheckpointReward>> rewards) {
    return {.Stars = 10, .SlotNum = slots, .Rewards = std::move(rewards)};
}

// Keeps the checkpoint's own order, so comparing the result checks the sequence as well as the
// kinds.
std::vector<RewardType> Types(const ICheckpoint& checkpoint) {
    std::vector<RewardType> types;
    for (const CheckpointReward* reward : checkpoint.Rewards()) types.push_back(reward->Type);
    return types;
}

}  // namespace

TEST(CheckpointRewardTest, AmountTextIsAConstantOrMinutesOfIncome) {
    struct Case {
        std::string text;
        std::int64_t amount;
    };
    // With an income of 1234.5, "b*5" comes to 6172.5 and the half is dropped. The marker works in
    // either case, and the last factor counts even with "x" between. A space after the "b" loses
    // the income, leaving the plain 5. A marker without a factor, unreadable text and empty text
    // give 0.
    const std::vector<Case> cases = {
        {"b*5", 6172}, {"B*5", 6172}, {"b*x*5", 6172}, {"b *5", 5}, {"100", 100}, {" 1e3 ", 1000},
        {"+7", 7},     {"-3", -3},    {"b", 0},        {"lots", 0}, {"", 0},
    };
    engine::Property<float> income{1234.5f};
    for (const Case& c : cases) {
        CheckpointReward reward(RewardType::Soft, c.text, Rarity::None);
        // Income is supplied for constant texts too, which have to ignore it: "100" stays 100.
        reward.SetIncomeValue(income);
        EXPECT_EQ(reward.RewardNum().Value(), c.amount) << c.text;
    }
}

TEST(CheckpointRewardTest, IncomeBasedAmountFollowsTheLatestIncomeOnly) {
    CheckpointReward reward(RewardType::Soft, "b*2", Rarity::None);
    EXPECT_EQ(reward.RewardNum().Value(), 0);  // no income yet
    engine::Property<float> oldSalon{10};
    reward.SetIncomeValue(oldSalon);
    EXPECT_EQ(reward.RewardNum().Value(), 20);
    // Only the property changes here, without another SetIncomeValue, so the reward has to be
    // listening to it: 30 * 2 = 60.
    oldSalon.Set(30);
    EXPECT_EQ(reward.RewardNum().Value(), 60);

    // A reloaded scene brings another salon: the reward follows it and no longer the old one.
    engine::Property<float> newSalon{100};
    reward.SetIncomeValue(newSalon);
    EXPECT_EQ(reward.RewardNum().Value(), 200);
    // If the first property were still followed, the amount would drop to 1 * 2 = 2.
    oldSalon.Set(1);
    EXPECT_EQ(reward.RewardNum().Value(), 200);

    const auto copy = reward.GetCopy();
    newSalon.Set(1000);
    EXPECT_EQ(reward.RewardNum().Value(), 2000);
    EXPECT_EQ(copy->RewardNum().Value(), 200);  // a copy keeps the amount it was made with
}

TEST(CheckpointRewardTest, GrantAndMergeKeepLootboxRaritiesApart) {
    CheckpointReward epic(RewardType::Lootbox, "1", Rarity::Epic);
    // The rarity travels as text in the grant's data, which is how the receiver knows which box to
    // give.
    const RewardConfig grant = epic.ToRewardConfig();
    EXPECT_EQ(grant.GetRewardType(), RewardType::Lootbox);
    EXPECT_EQ(grant.Data(), "Epic");
    EXPECT_EQ(grant.NumData(), 1);
    // A rarity set on a kind other than a lootbox does not reach the grant, so coins marked Rare
    // are granted as plain coins.
    EXPECT_EQ(CheckpointReward(RewardType::Soft, "5", Rarity::Rare).ToRewardConfig().Data(), "");

    CheckpointReward rare(RewardType::Lootbox, "1", Rarity::Rare);
    // Merging boxes of two rarities would turn one into the other, so TryCombine refuses and the
    // caller has to keep them as separate rewards. A null reward is refused in the same way.
    EXPECT_FALSE(rare.TryCombine(&epic));
    EXPECT_FALSE(rare.TryCombine(nullptr));
    CheckpointReward coins(RewardType::Soft, "100", Rarity::None);
    CheckpointReward more(RewardType::Soft, "250", Rarity::None);
    EXPECT_FALSE(coins.TryCombine(&rare));
    // Combining adds into the receiver: 100 + 250 = 350.
    EXPECT_TRUE(coins.TryCombine(&more));
    EXPECT_EQ(coins.RewardNum().Value(), 350);
    EXPECT_EQ(coins.ToString(), "Soft None 350");
}

TEST(CheckpointTest, PoolKeepsTheFirstRewardOfEachKindAndLeavesOutExcludedKinds) {
    engine::Random random{3};
    const auto firstSoft = Reward(RewardType::Soft, "1");
    // Five slots are asked for, but the pool holds two distinct kinds, so the draw ends at two
    // rewards instead of repeating one.
    Checkpoint both(Config(5, {firstSoft, Reward(RewardType::Soft, "2"), Reward(RewardType::Hard, "3")}), {},
                    random);
    ASSERT_EQ(both.Rewards().size(), 2u);
    // The order of the draw is not fixed, hence the search. Comparing pointers shows that the
    // checkpoint holds the very object from the config and not its later namesake.
    for (const CheckpointReward* reward : both.Rewards())
        if (reward->Type == RewardType::Soft) EXPECT_EQ(reward, firstSoft.get());

    std::set<RewardType> drawn;
    // Each pass draws one of two kinds from the same generator, so the draws vary within the loop,
    // while the fixed seed makes the whole run repeatable.
    for (int i = 0; i < 40; ++i) {
        Checkpoint one(Config(1, {Reward(RewardType::Soft, "1"), Reward(RewardType::Hard, "3")}), {}, random);
        ASSERT_EQ(one.Rewards().size(), 1u);
        drawn.insert(one.Rewards()[0]->Type);
    }
    EXPECT_EQ(drawn.size(), 2u);  // either may be drawn

    const std::vector<RewardType> excluded{RewardType::InfluencerCard, RewardType::Lootbox};
    Checkpoint none(
        Config(2, {Reward(RewardType::Lootbox, "1", Rarity::Rare), Reward(RewardType::InfluencerCard, "1")}),
        excluded, random);
    // Exclusion comes before the slots are filled: with both kinds ruled out nothing is left for
    // the two slots, and an empty checkpoint is a valid result.
    EXPECT_TRUE(none.Rewards().empty());
}

TEST(CheckpointTest, ClaimPaysOnceAndOnlyWhenReached) {
    engine::Random random{3};
    engine::Lifetime lifetime;
    std::vector<OnGetReward> grants;
    auto listener =
        EventsHolder<OnGetReward>::Subscribe(lifetime, [&](const OnGetReward& g) { grants.push_back(g); });
    Checkpoint checkpoint(
        Config(2, {Reward(RewardType::Soft, "100"), Reward(RewardType::Lootbox, "1", Rarity::Epic)}), {},
        random);
    checkpoint.Obtain();
    EXPECT_TRUE(grants.empty());  // locked: nothing to claim
    checkpoint.Unlock();
    checkpoint.Obtain();
    // The first call moves the status to Obtained, so the second finds nothing to pay and a
    // repeated press cannot grant twice.
    checkpoint.Obtain();
    ASSERT_EQ(grants.size(), 1u);
    // Both rewards go out in one event, not one event for each.
    EXPECT_EQ(grants[0].Rewards.size(), 2u);
    EXPECT_EQ(grants[0].Sender.Name(), "Checkpoint");
    EXPECT_EQ(checkpoint.Status().Value(), CheckpointStatus::Obtained);
    // Unlocking again must not take the status back to Reached, or the same rewards could be
    // claimed a second time.
    checkpoint.Unlock();
    EXPECT_EQ(checkpoint.Status().Value(), CheckpointStatus::Obtained);
    // The listener writes into grants by reference, and grants is destroyed before lifetime, so
    // the subscription is ended while the vector still exists.
    lifetime.End();
    engine::ProcessState::ResetAll();
}

TEST(CheckpointTest, RestoreTakesThePoolOrderAndDropsKindsThePoolLacks) {
    engine::Random random{5};
    const auto pool = std::vector{Reward(RewardType::Soft, "1"), Reward(RewardType::Hard, "2"),
                                  Reward(RewardType::Lootbox, "1", Rarity::Rare)};
    const std::vector<RewardType> noLootbox{RewardType::Lootbox};
    Checkpoint checkpoint(Config(2, pool), noLootbox, random);
    // The save lists Lootbox, Hard, Soft. The lootbox is excluded from this pool and drops out,
    // and the other two come back in pool order as Soft, Hard.
    const SerializedCheckpoint saved{.Status = 1,
                                     .Rewards = {static_cast<std::int32_t>(RewardType::Lootbox),
                                                 static_cast<std::int32_t>(RewardType::Hard),
                                                 static_cast<std::int32_t>(RewardType::Soft)}};
    checkpoint.Deserialize(&saved);
    EXPECT_EQ(checkpoint.Status().Value(), CheckpointStatus::Reached);
    EXPECT_EQ(Types(checkpoint), (std::vector{RewardType::Soft, RewardType::Hard}));
    // Saving again writes the restored list, so the dropped kind does not return with the next
    // load.
    EXPECT_EQ(checkpoint.Serialize().Rewards, (std::vector{static_cast<std::int32_t>(RewardType::Soft),
                                                           static_cast<std::int32_t>(RewardType::Hard)}));

    // An unknown status of 9 restores as Obtained, a state from which a claim pays nothing.
    const SerializedCheckpoint damaged{.Status = 9, .Rewards = {}};
    checkpoint.Deserialize(&damaged);
    EXPECT_EQ(checkpoint.Status().Value(), CheckpointStatus::Obtained);
    checkpoint.Deserialize(nullptr);  // nothing saved: nothing changes
    EXPECT_EQ(checkpoint.Status().Value(), CheckpointStatus::Obtained);
}

TEST(BigEventConfigsTest, DesignIsCheckedAndBalanceReplacesCheckpoints) {
    BigEventConfigsHolder holder;
    std::string error;
    // Lootboxes and influencer cards can be excluded when a checkpoint draws, so one offering
    // nothing else could end up empty. Loading refuses it, and the message counts checkpoints from
    // 1.
    EXPECT_FALSE(holder.Load(R"({"_bigEvents": [{"_id": "E", "_checkpoints": [
        {"Stars": 5, "SlotNum": 1, "Rewards": [{"Type": "Lootbox", "NumFormula": "1", "Rarity": "Rare"}]}]}]})",
                             &error));
    EXPECT_EQ(error, "checkpoint 1 of the event \"E\" has no reward besides lootboxes and influencer cards");
    EXPECT_FALSE(holder.Load(R"({"_bigEvents": [{"_id": "E", "_checkpoints": [
        {"Stars": 0, "SlotNum": 1, "Rewards": [{"Type": "Soft", "NumFormula": "1"}]}]}]})",
                             &error));
    EXPECT_EQ(error, "checkpoint 1 of the event \"E\" needs no stars");

    ASSERT_TRUE(holder.Load(kDesign, &error)) << error;
    // Lookup ignores the case of the id and returns the same config for both spellings.
    EXPECT_EQ(holder.GetConfig("duzuzovuvude"), holder.GetConfig("Duzuzovuvude"));
    EXPECT_EQ(holder.GetConfig("Other"), nullptr);
    const std::string json = holder.ToJson();
    // Incoming balance replaces the event's whole checkpoint list, here three by one. The id is
    // matched without regard to case, and an event the design does not know is passed over.
    holder.FromJson(R"({"SerializedEvents": [{"Id": "DUZUZOVUVUDE", "Checkpoints": [
        {"Stars": 4, "SlotNum": 1, "Rewards": [{"Type": 2, "NumFormula": "9", "Rarity": 0}]}]},
        {"Id": "Unknown", "Checkpoints": []}]})");
    const auto& checkpoints = holder.GetConfig("Duzuzovuvude")->Checkpoints();
    ASSERT_EQ(checkpoints.size(), 1u);
    EXPECT_EQ(checkpoints[0].Stars, 4);
    // The text taken before the replacement brings the three checkpoints back, so ToJson output is
    // valid input for FromJson.
    holder.FromJson(json);
    EXPECT_EQ(holder.GetConfig("Duzuzovuvude")->Checkpoints().size(), 3u);
}

TEST(BigEventConfigsTest, TableRowsBuildCheckpointsUnderTheirEvent) {
    BigEventConfigsHolder holder;
    std::string error;
    ASSERT_TRUE(holder.Load(kDesign, &error)) << error;
    // Row order carries the structure: an event's row opens it, a checkpoint row starts a
    // checkpoint under it, and a row with an empty id adds a reward to the checkpoint above. The
    // Stray row comes before the event and its reward ends up in no checkpoint.
    const std::vector<BigEventParsedDataWrapper> rows = {
        {.Id = "Stray", .RewardType = RewardType::Soft},
        {.Id = "Duzuzovuvude"},
        {.Id = "checkpoint_1",
         .StarsNum = 10,
         .SlotsNum = 2,
         .RewardType = RewardType::Soft,
         .NumFormula = "b*5"},
        {.Id = "", .RewardType = RewardType::Hard, .NumFormula = "10"},
        {.Id = "Checkpoint_2",
         .StarsNum = 20,
         .SlotsNum = 1,
         .RewardType = RewardType::Lootbox,
         .NumFormula = "1",
         .Rarity = Rarity::Rare},
    };
    holder.ApplyParsedBalance(rows);
    const auto& checkpoints = holder.GetConfig("Duzuzovuvude")->Checkpoints();
    ASSERT_EQ(checkpoints.size(), 2u);
    EXPECT_EQ(checkpoints[0].Stars, 10);
    EXPECT_EQ(checkpoints[0].SlotNum, 2);
    // Soft comes from the checkpoint's own row and Hard from the row without an id below it.
    ASSERT_EQ(checkpoints[0].Rewards.size(), 2u);
    EXPECT_EQ(checkpoints[0].Rewards[1]->Type, RewardType::Hard);
    EXPECT_EQ(checkpoints[1].Stars, 20);
    ASSERT_EQ(checkpoints[1].Rewards.size(), 1u);
    EXPECT_EQ(checkpoints[1].Rewards[0]->Rarity, Rarity::Rare);
}

}  // namespace veloria::testing
