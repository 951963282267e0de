// The fortune wheel's service: the pick never repeats the previous sector unless forced, lands inside its
// sector and waits to be paid once; the milestone lootboxes; the free spin's cooldown on the game clock
// across a save; and a spin cut short, whose reward the save keeps.
#include "../events/events_fixture.h"

#include "game/boosts/i_lootbox_service.h"
#include "game/events/wheel/fortune_spinner_service.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/startup/formulas/formula_inputs.h"
#include "game/startup/formulas/formulas_container.h"
#include "game/startup/formulas/formulas_service.h"
#include "game/startup/save/serialized_boosts.h"

#include <chrono>
#include <cmath>
#include <map>

namespace veloria::testing {
namespace {

using namespace std::chrono_literals;

// Records what the service hands over and otherwise behaves as an empty queue. Add appends one
// entry per box to added but one per call to sources, so the two lists can differ in length.
class Lootboxes final : public ILootboxService {
public:
    std::span<const QueuedLootBox> LootboxesQueue() const override { return {}; }
    IInfluencer* TutorialInfluencer() const override { return nullptr; }
    std::int32_t AllRarityLootboxesNum() const override { return 0; }
    std::int32_t GetUnobtainedLootboxNumByType(LootBoxType) const override { return 0; }
    void Add(const TypeIdentity& source, std::span<const LootBoxType> types) override {
        for (LootBoxType type : types) added.push_back(type);
        sources.push_back(source.Name());
    }
    bool HasLootboxInQueue() const override { return false; }
    bool HasLootboxInQueue(LootBoxType) const override { return false; }
    std::int32_t GetLootBoxAmountByRarity(LootBoxType) const override { return 0; }
    bool TryOpenLootboxFromQueue(std::vector<RewardConfig>&, LootBoxType&) override { return false; }
    bool TryOpenLootboxFromQueue(LootBoxType) override { return false; }
    std::string GetRewardRangeAsString(const LootBoxReward&) override { return {}; }
    SerializedLootboxService Serialize() const override { return {}; }
    void Deserialize(const SerializedLootboxService*) override {}
    std::vector<LootBoxType> added;
    std::vector<std::string> sources;
};

/// A salon whose income per minute the test sets.
class Income final : public ISalonIncome {
public:
    [[nodiscard]] float IncomePerMinute() const override { return perMinute; }
    [[nodiscard]] float BaseIncome() const override { return 1; }
    [[nodiscard]] float BaseIncomeMultiplier() const override { return 1; }
    [[nodiscard]] float BaseIncomeGapModifier() const override { return 0; }
    // The tests show this value reaching the formulas as b: at 10 the coin chance is 1 + 10 = 11
    // and the coin reward 10 * 10 = 100.
    float perMinute = 10;
};

using Type = FortuneSpinnerSectorType;

// The constructor prepares formulas and the grant listener but leaves the service unwired, because
// the sectors differ between tests. Each test calls Start or StartThree before it uses the wheel.
class Wheel : public EventsTest {
protected:
    Wheel() {
        // The formula ids are built around the sector ids, not the type names: the lootbox sector
        // is called Box, and so are its formulas. A sector added to a test needs its own Chance
        // and Reward pair here.
        formulas.LoadDocument(R"({"_formulas": [
            {"_id": "FortuneSpinnerCoinsChance", "_name": "", "_stringExpression": "1 + b"},
            {"_id": "FortuneSpinnerCoinsReward", "_name": "", "_stringExpression": "b * 10"},
            {"_id": "FortuneSpinnerGemsChance", "_name": "", "_stringExpression": "1"},
            {"_id": "FortuneSpinnerGemsReward", "_name": "", "_stringExpression": "5"},
            {"_id": "FortuneSpinnerBoxChance", "_name": "", "_stringExpression": "2"},
            {"_id": "FortuneSpinnerBoxReward", "_name": "", "_stringExpression": "1"}]})");
        formulasService.Inject(formulas, income);
        // Collects every reward grant, whichever service instance raised it, as long as the
        // subscription is held.
        _granted = EventsHolder<OnGetReward>::Subscribe(
            lifetime, [this](const OnGetReward& record) { granted.push_back(record); });
    }

    // The holder is filled before it is injected, and values are computed last, once sectors and
    // formulas are in place. Loading null forgets the previous sector, so a second Start within
    // one test begins afresh.
    void Start(std::vector<FortuneSpinnerSector> sectors) {
        holder = FortuneSpinnerSectorsHolder(std::move(sectors));
        service.Inject(holder, formulasService, lootboxes);
        service.Initialize();
        service.Deserialize(nullptr);
        service.UpdateValuesInSectors();
    }
    void StartThree() { Start({{"Coins", Type::Coins}, {"Gems", Type::Gems}, {"Box", Type::Lootbox}}); }
    /// Spins and takes the reward, answering the kind the callback got.
    std::optional<Type> SpinAndTake() {
        // An empty answer has two causes: no sector could be picked, or GiveReward did not call
        // back. The callback writes to a local, so this relies on GiveReward calling it before it
        // returns.
        if (!service.CalculateResult()) return std::nullopt;
        std::optional<Type> paid;
        service.GiveReward([&paid](Type type) { paid = type; });
        return paid;
    }

    engine::Lifetime lifetime;
    FormulasContainer formulas;
    Income income;
    FormulasService formulasService;
    Lootboxes lootboxes;
    FortuneSpinnerSectorsHolder holder;
    FortuneSpinnerService service{scheduler, random};
    std::vector<OnGetReward> granted;

private:
    engine::Subscription _granted;
};

TEST_F(Wheel, OrdinarySpinsNeverRepeatAndLandWithinTheirSector) {
    StartThree();
    std::string previous;
    for (int spin = 0; spin < 200; ++spin) {
        const FortuneSpinnerSector* result = service.CalculateResult();
        ASSERT_NE(result, nullptr);
        EXPECT_NE(result->Id(), previous) << "spin " << spin;
        previous = result->Id();
        // The index repeats the order in which StartThree lists the sectors and must change along
        // with it.
        const auto index = result->Id() == "Coins" ? 0 : result->Id() == "Gems" ? 1 : 2;
        // Three sectors take 360 / 3 = 120 degrees each, centred on 0, 120 and 240, so the angle
        // may stray 60 either way: Box spans 180 to 300, and Coins spans -60 to 60 rather than
        // wrapping. The small extra allows for float rounding.
        EXPECT_LE(std::abs(service.CurrentAngle() - static_cast<float>(index) * 120.0f), 60.0f + 1e-3f);
        // A result must be paid before the next pick, or the following CalculateResult would
        // answer null. An empty callback is accepted.
        service.GiveReward({});
    }
}

TEST_F(Wheel, AForcedResultMayRepeatAndTheNextSpinExcludesIt) {
    StartThree();
    const std::string first = service.CalculateResult()->Id();
    service.GiveReward({});
    // The forced id is the sector just paid, the very one an ordinary spin would leave out.
    service.SetTutorialSector(first);
    ASSERT_TRUE(service.CanCalculateResult());
    EXPECT_EQ(service.CalculateResult()->Id(), first) << "forced";
    service.GiveReward({});
    EXPECT_NE(service.CalculateResult()->Id(), first) << "the force is used up";
    service.GiveReward({});
    service.SetTutorialSector("NoSuchSector");
    // With an unknown id the wheel falls back to an ordinary pick instead of answering null.
    EXPECT_TRUE(service.CalculateResult()) << "an unknown id forces nothing";
}

TEST_F(Wheel, TheHeavierSectorIsPickedInProportionToItsChance) {
    // Set before StartThree because the chances are computed at the start and later income does
    // not move them.
    income.perMinute = 0;  // chances 1, 1 and 2
    StartThree();
    std::map<std::string, int> picks;
    constexpr int kSpins = 4000;
    for (int spin = 0; spin < kSpins; ++spin) {
        // Without this the no-repeat rule would distort the shares: Box could never follow itself
        // and would settle near 0.4 instead of 2 / 4 = 0.5, with Coins near 0.3 instead of 0.25.
        // Both lie outside the tolerance.
        service.Deserialize(nullptr);  // no previous sector
        ++picks[service.CalculateResult()->Id()];
        service.GiveReward({});
    }
    // Over 4000 independent spins the standard deviation of this share is about 0.008, so a
    // tolerance of 0.04 leaves roughly five deviations.
    EXPECT_NEAR(picks["Box"] / static_cast<double>(kSpins), 0.5, 0.04);
    EXPECT_NEAR(picks["Coins"] / static_cast<double>(kSpins), 0.25, 0.04);
}

TEST_F(Wheel, AResultWaitsUntilPaidOnceAndNothingElseIsPickedMeanwhile) {
    StartThree();
    service.SetTutorialSector("Coins");
    ASSERT_TRUE(service.CalculateResult());
    EXPECT_FALSE(service.CanCalculateResult());
    EXPECT_EQ(service.CalculateResult(), nullptr) << "a second spin before the first is paid";

    income.perMinute = 50;
    service.UpdateValuesInSectors();  // the window opens again: the waiting coins are paid first, as won
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0].Rewards[0].GetRewardType(), RewardType::Soft);
    // The coins were won at an income of 10, so 10 * 10 = 100 is paid although the income is
    // already 50.
    EXPECT_EQ(granted[0].Rewards[0].NumData(), 100);
    EXPECT_EQ(granted[0].Sender.Name(), "FortuneSpinner");
    EXPECT_EQ(granted[0].SubSource, "fortune_spinner_spin");
    EXPECT_EQ(service.WaitingReward(), nullptr);
    service.GiveReward([](Type) { ADD_FAILURE() << "paid twice"; });
    EXPECT_EQ(granted.size(), 1u);
    // The reward counts towards the milestone when it is paid, and the second GiveReward adds
    // nothing.
    EXPECT_EQ(service.MileStonePoints().Value(), 1);

    service.SetTutorialSector("Coins");
    ASSERT_TRUE(SpinAndTake());
    EXPECT_EQ(granted.back().Rewards[0].NumData(), 500) << "the amounts follow the income";
    // At an income of 50 the formula would give 51. UpdateValuesInSectors refreshes the amounts
    // but leaves the chance at 1 + 10.
    EXPECT_EQ(holder.GetSectorById("Coins")->Chance(), 11.0f) << "the chances were fixed at the start";
}

// A box goes straight to the lootbox service, so code that listens only for OnGetReward does not
// hear of this prize.
TEST_F(Wheel, ALootboxSectorQueuesAnEpicBoxAndRaisesNoGrant) {
    StartThree();
    service.SetTutorialSector("Box");
    EXPECT_EQ(SpinAndTake(), Type::Lootbox);
    EXPECT_TRUE(granted.empty());
    EXPECT_EQ(lootboxes.added, std::vector{LootBoxType::Epic});
    EXPECT_EQ(lootboxes.sources, std::vector<std::string>{"FortuneSpinner"});
    EXPECT_EQ(service.MileStonePoints().Value(), 1) << "it counts towards the milestone";
}

TEST_F(Wheel, EveryFifteenRewardsEarnARareBoxThatWaitsForItsClaim) {
    StartThree();
    for (int i = 0; i < 15; ++i) ASSERT_TRUE(SpinAndTake());
    EXPECT_EQ(service.MileStonePoints().Value(), 0);
    EXPECT_TRUE(service.HasUnobtainedLootboxes());
    // Sixteen more make 31 rewards in all, which is 2 * 15 + 1: a second box waits and one point
    // is left over.
    for (int i = 0; i < 16; ++i) ASSERT_TRUE(SpinAndTake());
    EXPECT_EQ(service.MileStonePoints().Value(), 1);
    EXPECT_EQ(service.UnobtainedLootboxesCount().Value(), 2);

    // Spins that landed on Box have queued epic boxes of their own, so the list is emptied to
    // leave only the milestone boxes.
    lootboxes.added.clear();
    service.GiveMileStoneReward();
    EXPECT_EQ(lootboxes.added, std::vector{LootBoxType::Rare});
    EXPECT_EQ(service.UnobtainedLootboxesCount().Value(), 1);
    service.GiveMileStoneReward();
    // Two boxes were waiting, so this third claim finds none and must not push the count below
    // zero.
    service.GiveMileStoneReward();
    EXPECT_EQ(lootboxes.added.size(), 2u) << "nothing when none waits";

    // The 33 collected rewards split into 2 * 15 + 3, which leaves 3 points and adds two boxes to
    // the one already saved.
    SerializedSpinData saved{.CollectedRewards = 33, .UnobtainedLootBoxesNum = 1, .CounterStamp = now};
    service.Deserialize(&saved);
    EXPECT_EQ(service.MileStonePoints().Value(), 3) << "a count of 15 or more loads as waiting boxes";
    EXPECT_EQ(service.UnobtainedLootboxesCount().Value(), 3);
}

TEST_F(Wheel, TheFreeSpinCooldownCountsDownAndCrossesASaveOnTheGameClock) {
    StartThree();
    EXPECT_FALSE(service.IsCooldownRightNow().Value());
    service.StartCooldown();
    EXPECT_TRUE(service.IsCooldownRightNow().Value());
    Frames(8);  // two seconds
    EXPECT_EQ(service.CurrentSpan().Value(), FortuneSpinnerService::kCooldown - 2s);

    service.SetRemainingCooldown(std::chrono::duration_cast<TimeSpan>(10min));
    const SerializedSpinData saved = service.Serialize();
    // The save holds the moment the cooldown ends on the game clock, in milliseconds, not the time
    // left: ten minutes are 600,000.
    EXPECT_EQ(saved.CounterStamp, now + 600'000);

    // Only the clock moves and no frame runs, as when the game is closed. Four of the ten minutes
    // pass, so the load finds six.
    now += 240'000;
    service.Deserialize(&saved);
    EXPECT_EQ(service.CurrentSpan().Value(), std::chrono::duration_cast<TimeSpan>(6min));
    EXPECT_TRUE(service.IsCooldownRightNow().Value());

    // Eleven minutes have now passed since the save, one more than the cooldown had left, and the
    // span stops at zero instead of going negative.
    now += 420'000;
    service.Deserialize(&saved);
    EXPECT_EQ(service.CurrentSpan().Value(), TimeSpan::zero());
    EXPECT_FALSE(service.IsCooldownRightNow().Value());

    service.SetRemainingCooldown(std::chrono::duration_cast<TimeSpan>(2s));
    // Twelve frames are three seconds, one more than the countdown needs.
    Frames(12);
    EXPECT_FALSE(service.IsCooldownRightNow().Value()) << "the countdown ends by itself";
    const std::int64_t ended = service.Serialize().CounterStamp;
    EXPECT_LE(ended, now);
    now += 60'000;
    EXPECT_EQ(service.Serialize().CounterStamp, ended) << "without a cooldown the record stays as it was";
}

TEST_F(Wheel, OnlyTheLatestCountdownWritesTheFlagAndDisposalStopsIt) {
    StartThree();
    service.SetRemainingCooldown(std::chrono::duration_cast<TimeSpan>(1s));
    service.StartCooldown();  // replaces the one-second countdown
    // Three seconds pass, well beyond the first countdown's one. Had it kept running, it would
    // have cleared the flag by now.
    Frames(12);
    EXPECT_TRUE(service.IsCooldownRightNow().Value()) << "the replaced countdown left the flag alone";
    // The exact value also shows that a single countdown was at work, since two would have taken
    // off more.
    EXPECT_EQ(service.CurrentSpan().Value(), FortuneSpinnerService::kCooldown - 3s);

    service.Dispose();
    Frames(12);
    EXPECT_EQ(service.CurrentSpan().Value(), FortuneSpinnerService::kCooldown - 3s) << "stopped";

    // The stamp lies 100 minutes ahead, further than any full cooldown reaches, so the load cuts
    // the wait to kCooldown.
    SerializedSpinData back{.CounterStamp = now + 100 * 60'000};
    service.Deserialize(&back);
    EXPECT_EQ(service.CurrentSpan().Value(), FortuneSpinnerService::kCooldown)
        << "a clock set back since the save waits no longer than a cooldown";
}

TEST_F(Wheel, ASpinCutShortKeepsItsRewardInTheSaveAndPaysItOnceAfterTheLoad) {
    StartThree();
    service.SetTutorialSector("Coins");
    ASSERT_TRUE(service.CalculateResult());
    // Saved between the pick and the payment, the moment at which an interrupted spin would lose
    // its prize.
    const SerializedSpinData saved = service.Serialize();
    EXPECT_EQ(saved.RewardSectorId, "Coins");
    EXPECT_EQ(saved.RewardValue, 100);
    // The previous sector is recorded at the pick, not at the payment, so the no-repeat rule
    // survives the interruption too.
    EXPECT_EQ(saved.PreviousSectorId, "Coins");

    // At this income the same sector would pay 900, which tells a recomputed amount from the
    // stored 100.
    income.perMinute = 90;
    // A second service plays the restarted game. The first still has its own reward waiting and is
    // never asked to pay, so the single grant below comes from this one.
    FortuneSpinnerService next{scheduler, random};
    next.Inject(holder, formulasService, lootboxes);
    next.Initialize();
    next.Deserialize(&saved);
    ASSERT_NE(next.WaitingReward(), nullptr);
    EXPECT_FALSE(next.CanCalculateResult()) << "no new spin is charged while the reward waits";
    next.GiveReward({});
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0].Rewards[0].NumData(), 100) << "the amount won, not today's price";
    EXPECT_EQ(next.Serialize().RewardSectorId, "");
}

TEST_F(Wheel, AWheelWithoutSectorsPicksNothingAndPaysNothing) {
    Start({});
    EXPECT_FALSE(service.CanCalculateResult());
    EXPECT_EQ(service.CalculateResult(), nullptr);
    // The angle stays at zero without sectors, where a sector width would mean dividing by their
    // number.
    EXPECT_EQ(service.CurrentAngle(), 0);
    EXPECT_EQ(service.Serialize().PreviousSectorId, "");
    service.GiveReward([](Type) { ADD_FAILURE(); });
    EXPECT_TRUE(granted.empty());

    Start({{"Gems", Type::Gems}});
    ASSERT_TRUE(SpinAndTake()) << "a new document has no previous sector";
    // The one sector is now the previous one, and leaving it out empties the choice.
    EXPECT_FALSE(service.CanCalculateResult()) << "a wheel of one sector cannot repeat it";
}

}  // namespace
}  // namespace veloria::testing
