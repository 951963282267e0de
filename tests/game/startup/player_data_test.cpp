/*
 * Drives PlayerData through its static calls and through events such as OnGetReward and
 * OnCustomerPaidOff, then checks money, experience, levels and what was raised in turn. The
 * fixture injects fake entitlements and a levels table, calls Initialize, and only then subscribes
 * its own listeners, which collect level-up numbers and grant analytics. The balances are
 * process-wide and not held by the fixture, so TearDown resets them between tests. The cases cover
 * purchases, multipliers, saturating sums, level changes and saving.
 */
#include "game/startup/player/player_data.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/inject/container.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/simulation_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/startup/design/gd_math_helper.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/wallet_services.h"

#include <gtest/gtest.h>

#include <limits>

using veloria::EventsHolder;
using veloria::OnGetReward;
using veloria::PlayerData;
using veloria::RewardConfig;
using veloria::RewardType;

namespace {

/// Entitlements as a plain record, the way the real ones save and load.
class Bills : public veloria::IBillsData {
public:
    // Holds the saved form. The ticket count and the ticket switch live in the properties below
    // while the game runs, so their copies in here are stale until Serialize.
    veloria::SerializedBillInfo info{false, 1, 360, 1, false, 0, false};
    engine::Property<std::int32_t> tickets{0};
    engine::Property<bool> useTickets{false};
    engine::Property<bool> payer{false};

    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& AdTickets() const override { return tickets; }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& TryUseAdTickets() const override {
        return useTickets;
    }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsPayer() const override { return payer; }
    [[nodiscard]] bool IsAdsFree() const override { return info.isAdsFree; }
    [[nodiscard]] float SoftMultiplier() const override { return info.softMultiplier; }
    [[nodiscard]] std::int32_t MaxIdleMinutes() const override { return info.maxIdleMinutes; }
    [[nodiscard]] float ExperienceMultiplier() const override { return info.expMultiplier; }
    [[nodiscard]] bool HasPremium() const override { return false; }
    void SetTryToUseAdTickets(bool use) override { useTickets.Set(use); }
    bool TryPurchase(std::string_view) override { return false; }
    void OnAdTicketUsed() override {}
    // Adds up only the AdTickets items. Grants of other types are ignored here because PlayerData
    // handles them.
    void OnReceiveReward(const OnGetReward& reward) override {
        for (const auto& item : reward.Rewards) {
            if (item.GetRewardType() == RewardType::AdTickets)
                tickets.Set(tickets.Value() + static_cast<int>(item.NumData()));
        }
    }
    [[nodiscard]] veloria::SerializedBillInfo Serialize() const override {
        // Works on a copy and lays the live ticket values over it, so info itself is not changed
        // by saving.
        auto saved = info;
        saved.adTicketsCount = tickets.Value();
        saved.tryUseAdTickets = useTickets.Value();
        return saved;
    }
    void Deserialize(const veloria::SerializedBillInfo& saved) override {
        info = saved;
        tickets.Set(saved.adTicketsCount);
        useTickets.Set(saved.tryUseAdTickets);
    }
};

class Buffs : public veloria::IWalletBuffs {
public:
    float coins = 0;
    float experience = 0;
    // Returns 0 for any other type and for a buff that is not set. The coin cases show that 0
    // means no buff and does not wipe out the reward.
    [[nodiscard]] float GetMultiplier(std::string_view type) const override {
        return type == "MultiplyCoins" ? coins : type == "MultiplyExp" ? experience : 0;
    }
    [[nodiscard]] bool IsActive(std::string_view) const override { return false; }
};

// Builds a reward without texts or exclusion key. A test passes its amount either as number or,
// for fractions and negative values, as decimal with number 0.
RewardConfig Reward(RewardType type, std::int64_t number, double decimal = 0) {
    return RewardConfig(type, std::nullopt, std::nullopt, number, decimal, std::nullopt, false);
}

class PlayerDataTest : public ::testing::Test {
protected:
    engine::Lifetime lifetime;
    // Eight borders make levels 0 to 7: level 0 runs from 0 to 100, level 4 from 1000 to 2000, and
    // level 7 from 8000 to 16000. The expected levels in the tests below follow from this table.
    veloria::LevelsHandler levels{{100, 250, 500, 1000, 2000, 4000, 8000, 16000}};
    Bills bills;
    Buffs buffs;
    PlayerData player;
    std::vector<std::int64_t> levelUps;
    std::vector<veloria::OnResourceAnalyticsEvent> grants;

    void SetUp() override {
        // The two empty arguments are optional dependencies. CoinMultipliers injects again to
        // supply the buffs.
        player.Inject(bills, levels, {}, {});
        player.Initialize();
        // Keeps the "result" of each level_up event in the order raised, so a test can check a
        // climb over several levels step by step.
        EventsHolder<veloria::OnAnalyticsEvent>::Subscribe(
            lifetime, [this](const veloria::OnAnalyticsEvent& e) {
                if (e.id == "level_up")
                    levelUps.push_back(std::get<std::int64_t>(e.values.at("result").Get()));
            });
        EventsHolder<veloria::OnResourceAnalyticsEvent>::Subscribe(
            lifetime, [this](const veloria::OnResourceAnalyticsEvent& e) { grants.push_back(e); });
    }
    void TearDown() override { engine::ProcessState::ResetAll(); }

    // Sends the rewards as one event, so several rewards in one call share a single analytics
    // record.
    static void Grant(std::vector<RewardConfig> rewards, bool quiet = false) {
        OnGetReward reward;
        reward.Rewards = std::move(rewards);
        reward.QuiteForAnalytics = quiet;
        EventsHolder<OnGetReward>::Invoke(reward);
    }
};

TEST_F(PlayerDataTest, StartUpContainerProvidesTheLevelsTable) {
    // The start-up container binds the levels asset that its driver holds, so the player data it creates
    // initialises without the main scene.
    engine::Container startUp;
    startUp.Bind<veloria::LevelsHandler>().FromInstance(levels);
    startUp.Bind<Bills>().As<veloria::IBillsData>().FromInstance(bills);
    startUp.Bind<PlayerData>();
    // Compares with the count before Build, since errors logged earlier in the process would also
    // be counted. No buffs are bound, so this also shows that PlayerData can be built without
    // them.
    const auto errors = engine::log::ErrorCount();
    startUp.Build();
    EXPECT_EQ(engine::log::ErrorCount(), errors);
    EXPECT_EQ(PlayerData::MaxForCurrentLevel(), 100);
}

TEST_F(PlayerDataTest, Purchases) {
    int failures = 0;
    EventsHolder<veloria::OnFailedPurchase>::Subscribe(
        lifetime, [&](const veloria::OnFailedPurchase& failed) {
            EXPECT_EQ(failed.CurrencyType, veloria::CurrencyType::Soft);
            ++failures;
        });
    // Having exactly the price is enough: 100 coins buy for 100 and leave 0, while 99 are refused.
    PlayerData::SetSoft(100);
    EXPECT_TRUE(PlayerData::TryPurchaseBySoft(100, "test"));
    EXPECT_EQ(PlayerData::SoftMoney(), 0);
    PlayerData::SetSoft(99);
    // With both trailing flags false the refusal raises no OnFailedPurchase; the same call with
    // default arguments raises one.
    EXPECT_FALSE(PlayerData::TryPurchaseBySoft(100, "test", "", false, false));
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(PlayerData::TryPurchaseBySoft(100, "test"));
    EXPECT_EQ(failures, 1);
    // The first argument false selects coins, and the refused purchase leaves all 99 in place.
    EXPECT_FALSE(PlayerData::TryPurchase(false, 100, "construction"));
    EXPECT_EQ(failures, 1) << "TryPurchase never reports";
    EXPECT_EQ(PlayerData::SoftMoney(), 99);

    std::vector<std::string> spends;
    EventsHolder<veloria::OnAnalyticsEvent>::Subscribe(lifetime, [&](const veloria::OnAnalyticsEvent& e) {
        if (e.id == "resources_spend") spends.push_back(std::get<std::string>(e.values.at("count").Get()));
    });
    PlayerData::SetHard(30);
    EXPECT_TRUE(PlayerData::TryPurchaseByHard(25, "shop", "skin"));
    EXPECT_TRUE(PlayerData::TryPurchaseByHard(5, "shop", "skin", true));
    EXPECT_EQ(PlayerData::HardMoney(), 0);
    // The second purchase passes true as its last argument, which takes the 5 gems without a
    // resources_spend event, so only "25" is recorded.
    EXPECT_EQ(spends, std::vector<std::string>{"25"});
}

TEST_F(PlayerDataTest, CustomerPayment) {
    veloria::OnCustomerPaidOff payment;
    payment.Money = 0;
    payment.Experience = 2;
    EventsHolder<veloria::OnCustomerPaidOff>::Invoke(payment);
    // A payment of 0 is raised to one coin, and the new amount is written back into the event
    // itself. The event must therefore be invoked on an object that can be changed.
    EXPECT_EQ(PlayerData::SoftMoney(), 1);
    EXPECT_EQ(payment.Money, 1) << "later listeners see what was paid";
    EXPECT_EQ(PlayerData::CurrentExperience(), 2);

    PlayerData::SetSoft(std::numeric_limits<std::int64_t>::max() - 1);
    payment.Money = 10;
    EventsHolder<veloria::OnCustomerPaidOff>::Invoke(payment);
    EXPECT_EQ(PlayerData::SoftMoney(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(PlayerDataTest, CoinMultipliers) {
    struct Case {
        float entitlement;
        float buff;
        std::int64_t coins;
    };
    // The buff counts only on top of an entitlement: 1 with buff 2 stays at 100, while 2 with buff
    // 2 gives 400. A multiplier of 0 on either side leaves the reward as it is instead of clearing
    // it.
    const Case cases[] = {{1, 0, 100}, {1, 1, 100}, {1, 2, 100}, {2, 0, 200},
                          {2, 1, 200}, {2, 2, 400}, {0, 0, 100}};
    player.Inject(bills, levels, engine::Optional<veloria::IWalletBuffs>(&buffs), {});
    for (const auto& c : cases) {
        // Initialize sets the coins back to 0, so each case starts fresh, and calling it again
        // must not make a grant count twice. The multipliers are set after it, which shows that
        // they are read when the reward arrives.
        player.Initialize();
        bills.info.softMultiplier = c.entitlement;
        buffs.coins = c.buff;
        Grant({Reward(RewardType::Soft, 100)});
        EXPECT_EQ(PlayerData::SoftMoney(), c.coins) << c.entitlement << " x " << c.buff;
    }
    player.Initialize();
    OnGetReward ignoring;
    ignoring.Rewards = {Reward(RewardType::Soft, 100)};
    ignoring.IgnoreMultipliers = true;
    EventsHolder<OnGetReward>::Invoke(ignoring);
    EXPECT_EQ(PlayerData::SoftMoney(), 100);
}

TEST_F(PlayerDataTest, GrantsAndTheirAnalytics) {
    PlayerData::SetSoft(50);
    // The balance ignores the -30, but the analytics record still reports it, so the two can
    // differ.
    Grant({Reward(RewardType::Soft, 0, -30), Reward(RewardType::Hard, 0, 2.5),
           Reward(RewardType::AdTickets, 3)});
    EXPECT_EQ(PlayerData::SoftMoney(), 50) << "a negative grant never lowers the coins";
    EXPECT_EQ(PlayerData::HardMoney(), 2) << "2.5 rounds to the even 2";
    EXPECT_EQ(bills.tickets.Value(), 3);
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0].CoinsAmount, -30);
    EXPECT_EQ(grants[0].HardAmount, 2);
    EXPECT_EQ(grants[0].AdTickets, 3);
    EXPECT_EQ(grants[0].Source, "default_Income");

    // Adds 4 to the 2 gems, since 3.5 rounds to the even 4. Quiet affects the analytics and not
    // the payment.
    Grant({Reward(RewardType::Hard, 0, 3.5)}, true);
    EXPECT_EQ(PlayerData::HardMoney(), 6);
    EXPECT_EQ(grants.size(), 1u) << "a quiet grant raises no analytics";

    OnGetReward lootbox;
    lootbox.Rewards = {Reward(RewardType::Soft, 1)};
    lootbox.Sender = veloria::TypeIdentity("LootBoxType");
    // For a loot box the text before @ joins the source, giving "lootbox_Epic", and the text after
    // it becomes the sub-source.
    lootbox.SubSource = "Epic@window";
    EventsHolder<OnGetReward>::Invoke(lootbox);
    EXPECT_EQ(grants.back().Source, "lootbox_Epic");
    EXPECT_EQ(grants.back().SubSource, "window");
    // For this sender the source is the part of the type name after the dot.
    lootbox.Sender = veloria::TypeIdentity("Boosts.DailyRewardsService");
    EventsHolder<OnGetReward>::Invoke(lootbox);
    EXPECT_EQ(grants.back().Source, "DailyRewardsService");
}

TEST_F(PlayerDataTest, GemSumsSaturate) {
    PlayerData::SetHard(std::numeric_limits<std::int32_t>::max() - 5);
    // The two rewards alone exceed 64 bits when added, so the sum has to saturate before it is
    // narrowed to the 32-bit balance. The analytics amount is clamped in the same way.
    Grant({Reward(RewardType::Hard, 10), Reward(RewardType::Hard, std::numeric_limits<std::int64_t>::max())});
    EXPECT_EQ(PlayerData::HardMoney(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(grants.back().HardAmount, std::numeric_limits<std::int32_t>::max());
    PlayerData::SetHard(std::numeric_limits<std::int32_t>::min() + 1);
    // Unlike coins, gems can be lowered by a grant and can be negative; the sum stops at the
    // smallest int32.
    Grant({Reward(RewardType::Hard, 0, -10)});
    EXPECT_EQ(PlayerData::HardMoney(), std::numeric_limits<std::int32_t>::min());
}

TEST_F(PlayerDataTest, LevelUpsReportEachLevelFromOne) {
    PlayerData::SetExp(1500);  // from level 0 into level 4
    EXPECT_EQ(PlayerData::CurrentLevel(), 4);
    // Events count levels from one while CurrentLevel counts from zero, so a climb from 0 to 4
    // reports 2 to 5.
    EXPECT_EQ(levelUps, (std::vector<std::int64_t>{2, 3, 4, 5}));
    levelUps.clear();
    Grant({Reward(RewardType::Experience, 3000)});  // 4500: into level 6
    EXPECT_EQ(PlayerData::CurrentLevel(), 6);
    EXPECT_EQ(levelUps, (std::vector<std::int64_t>{6, 7}));

    levelUps.clear();
    Grant({Reward(RewardType::Experience, 1000000)});
    EXPECT_EQ(PlayerData::CurrentLevel(), 7) << "the last level";
    // Past the last border no further level exists, so experience is held at 16000 and one more
    // point changes nothing.
    Grant({Reward(RewardType::Experience, 1)});
    EXPECT_EQ(PlayerData::CurrentExperience(), 16000) << "experience stops at the top of the last level";
}

TEST_F(PlayerDataTest, LevelsRewardStopsAtTheLastLevel) {
    Grant({RewardConfig(RewardType::Levels, std::nullopt, std::nullopt, 2, 0, std::nullopt, false)});
    EXPECT_EQ(PlayerData::CurrentLevel(), 2);
    // A level reward moves experience to the start of the level reached: 250 for level 2, and
    // 8000, not the closing border 16000, for the last level.
    EXPECT_EQ(PlayerData::CurrentExperience(), 250);
    Grant({RewardConfig(RewardType::Levels, std::nullopt, std::nullopt, 100, 0, std::nullopt, false)});
    EXPECT_EQ(PlayerData::CurrentLevel(), levels.Max());
    EXPECT_EQ(PlayerData::CurrentExperience(), 8000);
    Grant({RewardConfig(RewardType::Levels, std::nullopt, std::nullopt, 1, 0, std::nullopt, false)});
    EXPECT_EQ(PlayerData::CurrentLevel(), levels.Max());
}

TEST_F(PlayerDataTest, ExperienceToNextLevelAndTimedCoins) {
    veloria::GDMathHelper prices({{1, 0, 0, 0, 0, 10, 0}, {2, 0, 0, 0, 0, 20, 0}});
    prices.Initialize();
    // The amount is not used: from 0 experience the player lands exactly on the first border, 100,
    // which already belongs to level 1.
    Grant({Reward(RewardType::ExperienceToNextLevel, 0)});
    EXPECT_EQ(PlayerData::CurrentLevel(), 1);
    EXPECT_EQ(PlayerData::CurrentExperience(), 100);
    Grant({Reward(RewardType::SoftForTimePeriod, 30)});
    EXPECT_EQ(PlayerData::SoftMoney(), 600) << "30 minutes at the row of level 2";
    // 20000 experience means level 7, far past the two price rows. The last row then applies, 20 *
    // 30 = 600, whereas the average revenue lookup falls back to the first row.
    PlayerData::SetExp(20000);
    PlayerData::SetSoft(0);
    Grant({Reward(RewardType::SoftForTimePeriod, 30)});
    EXPECT_EQ(PlayerData::SoftMoney(), 600) << "beyond the table, the last row";
}

TEST_F(PlayerDataTest, PremiumKeepsTicketsAndTheirSwitch) {
    // Sets only the live properties, so info still has the old values. A new entitlement record
    // handed to Deserialize must carry the 7 tickets and the switch over, or both would be
    // overwritten.
    bills.tickets.Set(7);
    bills.useTickets.Set(true);
    int saves = 0;
    EventsHolder<veloria::OnNeedsToSave>::Subscribe(lifetime,
                                                    [&](const veloria::OnNeedsToSave&) { ++saves; });
    Grant({Reward(RewardType::VIP, 1)});
    EXPECT_TRUE(bills.info.isAdsFree);
    EXPECT_EQ(bills.info.softMultiplier, 2);
    EXPECT_EQ(bills.info.maxIdleMinutes, 720);
    EXPECT_EQ(bills.tickets.Value(), 7);
    EXPECT_TRUE(bills.useTickets.Value());
    EXPECT_EQ(saves, 1);
}

TEST_F(PlayerDataTest, SaveRoundTrip) {
    veloria::SerializedPlayer saved;
    saved.SoftMoney = -5;
    saved.HardMoney = 12;
    // Experience decides the level on loading: 600 lies between 500 and 1000, so the player is at
    // level 3 whatever CurrentLevel says. The saved level only sets where the level-up events
    // begin.
    saved.Experience = 600;  // inside level 3
    saved.CurrentLevel = 1;
    saved.SalonName = "Veloria";
    saved.ObtainedLocations = {2, 0};
    saved.BillInfo.adTicketsCount = 4;
    std::string salonName;
    // Subscribed before loading, so that the change of name made by Deserialize is seen.
    auto subscription =
        PlayerData::OnChangeSalonName().Subscribe(lifetime, [&](const std::string& n) { salonName = n; });
    PlayerData::Deserialize(levels, &saved);
    EXPECT_EQ(PlayerData::SoftMoney(), 0) << "negative coins are not kept";
    EXPECT_EQ(PlayerData::CurrentLevel(), 3);
    // Loading reports levels as stored, from zero: saved level 1 up to 3 gives 2 and 3. A climb
    // from level 4 to 6 through a grant gives 6 and 7 instead.
    EXPECT_EQ(levelUps, (std::vector<std::int64_t>{2, 3}));
    EXPECT_EQ(salonName, "Veloria");
    EXPECT_EQ(bills.tickets.Value(), 4);

    const auto written = PlayerData::Serialize();
    EXPECT_EQ(written.CurrentLevel, 3);
    EXPECT_EQ(written.HardMoney, 12);
    // Locations are written in ascending order, although they were read as 2, 0.
    EXPECT_EQ(written.ObtainedLocations, (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(written.BillInfo.adTicketsCount, 4);

    // A null save sets the player back to the start instead of keeping the values loaded before.
    PlayerData::Deserialize(levels, nullptr);
    EXPECT_EQ(PlayerData::HardMoney(), 0);
    EXPECT_EQ(PlayerData::CurrentLevel(), 0);

    // A damaged or edited save's level far below the first counts from the first, as fast as any other.
    levelUps.clear();
    saved.CurrentLevel = -1'000'000;
    PlayerData::Deserialize(levels, &saved);
    EXPECT_EQ(PlayerData::CurrentLevel(), 3);
    EXPECT_EQ(levelUps, (std::vector<std::int64_t>{1, 2, 3}));
}

}  // namespace
