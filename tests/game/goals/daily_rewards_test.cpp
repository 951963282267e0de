// The daily rewards: which day a start offers, what a claim grants and records, the checkpoint scale, and the
// window that offers the day, played through its template.
#include "../idle/idle_fixture.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/track_entry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/boost_events.h"
#include "game/framework/localization/localization.h"
#include "game/framework/memory_preferences.h"
#include "game/framework/seams/i_tutorial_visual_service.h"
#include "game/goals/daily/daily_rewards_holder.h"
#include "game/goals/daily/daily_rewards_service.h"
#include "game/goals/daily/reward_window.h"
#include "game/startup/modifiers/result_events.h"
#include "game/startup/save/serialized_goals.h"
#include "support/fake_features.h"

#include <gtest/gtest.h>

#include <limits>

namespace veloria {
namespace {

using idle_test::kStart;
// In milliseconds, 86,400,000 in all. The tests move the clock and the saved timestamps by whole
// multiples of it, so the date changes while the time of day stays the same.
constexpr std::int64_t kDay = 24LL * 60 * 60 * 1000;
/// The game clock runs at UTC here, so a day starts at the UTC midnight.
constexpr std::int64_t kToday = kStart - kStart % kDay;

// RewardsInARow counts days from 1, while the tests index rows and slots from 0, so day 5 is
// rows.Rewards()[4]. The fraction in 150.9 shows the order of rounding: cutting it first gives
// 150, doubled 300, while doubling first would give 301.
constexpr std::string_view kRows = R"({"_rewards": [
    {"Type": "Coins", "AllowDouble": true, "Value": 150.9, "RewardsInARow": 1},
    {"Type": "Gems", "Value": 5, "RewardsInARow": 2},
    {"Type": "AdTickets", "Value": 2, "RewardsInARow": 3},
    {"Type": "LootBox", "Value": 1, "RewardsInARow": 4},
    {"Type": "CoinsMultiplyOffer", "Value": 2, "RewardsInARow": 5},
    {"Type": "VIPOffer", "Value": 1, "RewardsInARow": 6},
    {"Type": "LootBox", "Value": 3, "RewardsInARow": 7}]})";

// Builds the state a save would hold. The day is the one last reached, not the one to be offered:
// day 3 claimed yesterday makes the next start offer day 4. With the defaults, nothing is
// collected on the checkpoint scale and no box has been taken from it.
DailyRewardsData Record(std::int32_t day, bool claimed, std::int64_t timestamp, std::int32_t collected = 0,
                        std::vector<std::int32_t> obtained = {}) {
    DailyRewardsData data;
    data.CurrentDailyRewardIndex = day;
    data.IsDailyRewardClaimed = claimed;
    data.timestamp = timestamp;
    data.CollectedRewards = collected;
    data.ObtainedCheckpoints = std::move(obtained);
    return data;
}

/// The advisor, as far as the window uses it: the lines it was asked to say.
class AdvisorLines final : public ITutorialVisualService {
public:
    [[nodiscard]] const engine::ReadOnlyProperty<TutorialVisualTargetPtr>& CurrentTarget() const override {
        return _target;
    }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& ShowingPointer() const override { return _flag; }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& HasActiveAvatar() const override { return _flag; }
    void ForceSetTarget(TutorialVisualTargetPtr) override {}
    void ForceRecalculateTarget() override {}
    void ShowAvatar(std::function<void()>, std::function<void()>, float, std::vector<AvatarKey>) override {}
    // Files one line per key, all with the same emotion and delay, so a call with two keys counts
    // as two lines. The callbacks are dropped without being run, so nothing that waits for the
    // avatar to finish goes on in these tests. The other overload records nothing.
    void ShowAvatar(std::function<void()>, std::function<void()>, Emotions emotion, float delay,
                    const std::vector<std::string>& keys) override {
        for (const std::string& key : keys) lines.push_back({key, emotion, delay});
    }
    void ForceMoveCameraToTarget(bool) override {}

    struct Line {
        std::string key;
        Emotions emotion;
        float delay;
    };
    std::vector<Line> lines;

private:
    engine::Property<TutorialVisualTargetPtr> _target;
    // Shared by ShowingPointer and HasActiveAvatar. Nothing here writes it, so the window sees no
    // pointer and no avatar for the whole test, even after a line was filed.
    engine::Property<bool> _flag{false};
};

/// The rewards window from its template over the service, a table of seven days and checkpoints at 5, 15 and
/// 30 on a scale of 30; the queue files the window and the test shows it.
class DailyRewardsTest : public veloria::testing::WindowsTest {
protected:
    // The clock reads now through the lambda on every query, so a test changes the date by
    // assigning to now, without building a new clock.
    DailyRewardsTest() : clock([this] { return now; }) {
        GameClock::Use(clock);
        std::string error;
        EXPECT_TRUE(rows.Load(kRows, &error)) << error;
        checkpoints.Set({{5, LootBoxType::Regular}, {15, LootBoxType::Rare}, {30, LootBoxType::Epic}}, 30);
        formulas.Inject(formulasContainer, income);
        UseBakedSkeletons();
        window = Build("ui/daily/daily_reward_window").GetComponent<RewardWindow>();
        window->Inject(queue, service, rows, advisor);
        // The slots and the scale are components of their own inside the template, and injecting
        // the window does not hand them these fakes. Slots share the fixture's features object, so
        // an availability changed later in a test shows at the next opening.
        for (DailyRewardSlot* slot : window->GetNode().GetComponentsInChildren<DailyRewardSlot>(true))
            slot->Inject(features);
        window->GetNode().GetComponentInChildren<DailyCheckpointsScale>(true)->Inject(checkpoints, nullptr);
        // The window and the service refer to each other. The service already exists as a member
        // and can be given to the window before its own Inject, but the window has to be built
        // first, since the service takes it by reference.
        service.Inject(*window, rows, lootboxes, formulas, checkpoints);
        // Both subscriptions are made before a test restores anything, so grants and saves count
        // from the first Start on, including a save that a restore alone might ask for.
        EventsHolder<OnGetReward>::Subscribe(listener, [this](const OnGetReward& g) { grants.push_back(g); });
        EventsHolder<OnNeedsToSave>::Subscribe(listener, [this](const OnNeedsToSave&) { ++saves; });
        Play(0.1f);
    }

    /// Restores the part; the day offered, or 0 when no window was filed.
    std::int32_t Start(const DailyRewardsData& data) {
        // Emptied first, so the answer tells of this restore and not of a window left from an
        // earlier Start in the same test. 0 is free to mean "no window" because the days count
        // from 1.
        queue.filed.clear();
        service.Deserialize(data);
        Play(0.05f);
        return queue.filed.empty() ? 0 : service.CurrentDailyRewardIndex();
    }
    void ShowFiled() {
        // The list is moved into a local before the windows open, so a window filed during an
        // opening goes to the queue's own list and does not change the one being walked.
        auto filed = std::move(queue.filed);
        for (auto* filedWindow : filed) filedWindow->OnOpenFromQueue("");
        Play(0.5f);
    }
    [[nodiscard]] std::vector<DailyRewardSlot*> Slots() const {
        return window->GetNode().GetComponentsInChildren<DailyRewardSlot>(true);
    }
    [[nodiscard]] std::vector<DailyCheckpointUI*> Checkpoints() const {
        return window->GetNode().GetComponentsInChildren<DailyCheckpointUI>(true);
    }

    std::int64_t now = kStart;
    engine::Clock clock;
    engine::Lifetime listener;
    FormulasContainer formulasContainer;
    idle_test::Income income;
    FormulasService formulas;
    idle_test::Queue queue;
    idle_test::Lootboxes lootboxes;
    DailyRewardsHolder rows;
    DailyCheckpointHolder checkpoints;
    DailyRewardsService service;
    AdvisorLines advisor;
    veloria::testing::FakeFeatures features;
    RewardWindow* window = nullptr;
    std::vector<OnGetReward> grants;
    std::int32_t saves = 0;
};

// The empty record has a zero timestamp. No window is filed for it, yet the service marks today as
// claimed and stamps it with midnight, not with the time of the start. The saved record therefore
// reads as "claimed yesterday" once the clock moves a day, and day 1 is offered.
TEST_F(DailyRewardsTest, AFirstStartCountsTodayAsClaimedAndOffersDayOneTomorrow) {
    EXPECT_EQ(Start({}), 0);
    EXPECT_TRUE(service.IsDailyRewardClaimed());
    EXPECT_EQ(service.CurrentRewardDateTime(), kToday);
    const DailyRewardsData saved = service.Serialize();
    now += kDay;
    EXPECT_EQ(Start(saved), 1);
}

TEST_F(DailyRewardsTest, ConsecutiveDaysAdvanceTheCycleAndAMissedDayRestartsIt) {
    struct Case {
        std::int32_t day;
        bool claimed;
        std::int64_t timestamp;
        std::int32_t offered;
    };
    // In order: claimed yesterday goes from 3 to 4; a gap of two days restarts at 1; day 7 wraps
    // to 1; a day offered today but not claimed is offered again as 3; one claimed today files no
    // window, hence 0; and a saved day 9, past the seven rows, gives 1 and not 10.
    for (const Case& c : {Case{3, true, kToday - kDay, 4}, Case{3, true, kToday - 2 * kDay, 1},
                          Case{7, true, kToday - kDay, 1}, Case{3, false, kToday, 3},
                          Case{3, true, kToday, 0}, Case{9, true, kToday - kDay, 1}}) {
        // The cases share one fixture. That works because Deserialize replaces the service's whole
        // day state, so no case depends on the one before it.
        EXPECT_EQ(Start(Record(c.day, c.claimed, c.timestamp)), c.offered)
            << "day " << c.day << (c.claimed ? " claimed " : " unclaimed ") << (kToday - c.timestamp) / kDay
            << " days ago";
    }
}

// Day 7 claimed yesterday wraps to day 1, the coin row. The first claim pays 150 times 2; the
// second finds the day already claimed and neither pays nor counts. The grant has three entries in
// fixed places, coins at 0 and gems at 1, and the unused ones stay at zero instead of being left
// out.
TEST_F(DailyRewardsTest, ADoubledCoinDayGrantsTwiceItsWholeAmountOnceAndRecordsTheClaim) {
    ASSERT_EQ(Start(Record(7, true, kToday - kDay)), 1);
    service.OnClaimReward(2);
    service.OnClaimReward(1);
    ASSERT_EQ(grants.size(), 1u);
    const auto& rewards = grants[0].Rewards;
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].GetRewardType(), RewardType::Soft);
    EXPECT_EQ(rewards[0].NumData(), 300);
    EXPECT_EQ(rewards[1].NumData(), 0);
    EXPECT_EQ(rewards[2].NumData(), 0);
    EXPECT_TRUE(grants[0].IgnoreMultipliers);
    EXPECT_EQ(grants[0].SubSource, "daily_reward_1");
    EXPECT_EQ(service.CollectedRewards(), 1);
    // One save for the one claim that counted: neither the restore nor the refused second claim
    // asks for another.
    EXPECT_EQ(saves, 1);
    const DailyRewardsData saved = service.Serialize();
    EXPECT_TRUE(saved.IsDailyRewardClaimed);
    EXPECT_EQ(saved.timestamp, kToday);
    EXPECT_EQ(saved.CollectedRewards, 1);
}

TEST_F(DailyRewardsTest, AnAmountTooLargeToDoubleStaysAtTheLargestInsteadOfWrapping) {
    // Load replaces the seven rows with this single one, so day 1 is also the last day, and
    // claiming it yesterday offers day 1 again. 6e18 fits a signed 64-bit integer, whose limit is
    // about 9.22e18, but twice that, 1.2e19, does not.
    ASSERT_TRUE(rows.Load(R"({"_rewards": [{"Type": "Gems", "Value": 6e18, "RewardsInARow": 1}]})", nullptr));
    ASSERT_EQ(Start(Record(1, true, kToday - kDay)), 1);
    service.OnClaimReward(2);
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0].Rewards[1].NumData(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(DailyRewardsTest, LootboxDaysQueueTheirBoxesAfterTheClaimIsRecorded) {
    std::vector<bool> claimedWhenTheBoxCame;
    // The hook looks at what a save would hold at the moment the boxes are queued. Were the claim
    // recorded afterwards, a save made in between would offer the same day again at the next start
    // and give its boxes twice.
    lootboxes.onAdd = [&] { claimedWhenTheBoxCame.push_back(service.Serialize().IsDailyRewardClaimed); };
    ASSERT_EQ(Start(Record(3, true, kToday - kDay)), 4);
    service.OnClaimReward(2);
    EXPECT_EQ(lootboxes.added, std::vector<LootBoxType>{LootBoxType::Rare});
    now += kDay;
    // The clock has just moved on a day, so kToday is now yesterday, and day 6 claimed then leads
    // to day 7.
    ASSERT_EQ(Start(Record(6, true, kToday)), 7);
    service.OnClaimReward(1);
    // The row's Value picks the boxes: 1 gives a single Rare, 3 gives Regular, Rare and Epic. The
    // multiplier of 2 on day 4 added no second box. The three boxes of day 7 come in one call,
    // which is why the hook below has seen two calls and not four.
    EXPECT_EQ(lootboxes.added, (std::vector<LootBoxType>{LootBoxType::Rare, LootBoxType::Regular,
                                                         LootBoxType::Rare, LootBoxType::Epic}));
    EXPECT_EQ(claimedWhenTheBoxCame, (std::vector<bool>{true, true}));
}

TEST_F(DailyRewardsTest, AnOfferDayGrantsItsSpecialBuffThroughARandomEventResult) {
    engine::Lifetime events;
    std::vector<EventType> effects;
    EventsHolder<OnRandomEventHappened>::Subscribe(events, [&](const OnRandomEventHappened& e) {
        for (const EventData& effect : e.Results->Events) effects.push_back(effect.EventResultType);
    });
    ASSERT_EQ(Start(Record(4, true, kToday - kDay)), 5);
    // The multiplier does not reach an offer: claiming with 2 still gives one effect. It travels
    // as a random event result and not as OnGetReward, so grants stays empty.
    service.OnClaimReward(2);
    EXPECT_EQ(effects, std::vector<EventType>{EventType::SpecialMultiplyCoinsOffer});
    EXPECT_TRUE(grants.empty());
}

TEST_F(DailyRewardsTest, ClaimsFillTheCheckpointScaleWhoseBoxesAreClaimedOnceAndWhichStartsOverWhenDone) {
    // Four days are already collected, one short of the first checkpoint at 5. The claim makes it
    // five, which opens the first box and leaves the one at 15 shut.
    ASSERT_EQ(Start(Record(4, true, kToday - kDay, 4)), 5);
    EXPECT_FALSE(service.HasUnobtainedCheckpointRewards());
    service.OnClaimReward(1);
    EXPECT_TRUE(service.HasUnobtainedCheckpointRewards());
    const auto views = Checkpoints();
    ASSERT_GE(views.size(), 3u);
    EXPECT_TRUE(views[0]->CanObtain());
    EXPECT_FALSE(views[1]->CanObtain());
    std::vector<bool> obtainedWhenTheBoxCame;
    lootboxes.onAdd = [&] {
        obtainedWhenTheBoxCame.push_back(!service.Serialize().ObtainedCheckpoints.empty());
    };
    // The second press finds the checkpoint already taken and queues nothing. The mark is written
    // before the box is queued, so a save made from inside that call already holds it.
    views[0]->OnPressButton();
    views[0]->OnPressButton();
    EXPECT_EQ(lootboxes.added, std::vector<LootBoxType>{LootBoxType::Regular});
    EXPECT_EQ(obtainedWhenTheBoxCame, std::vector<bool>{true});
    EXPECT_FALSE(service.HasUnobtainedCheckpointRewards());

    // The restore itself resets the scale here, with 30 of 30 collected and all three boxes taken.
    // The day cycle runs apart from it and goes on from 1 to 2.
    ASSERT_EQ(Start(Record(1, true, kToday - kDay, 30, {5, 15, 30})), 2);
    EXPECT_EQ(service.CollectedRewards(), 0) << "a scale claimed to its end starts over";
    EXPECT_TRUE(service.Serialize().ObtainedCheckpoints.empty());
}

TEST_F(DailyRewardsTest, TheWindowMarksThePastDaysAndWritesTheOffersInTheirOwnWords) {
    ASSERT_EQ(Start(Record(3, true, kToday - kDay)), 4);
    ShowFiled();
    const auto slots = Slots();
    ASSERT_EQ(slots.size(), 7u);
    const auto collected = [&](std::size_t i) {
        return slots[i]->GetNode().FindDeep("Collected")->ActiveSelf();
    };
    // Slot 1 is day 2, already past; slot 3 is day 4, today's and not yet claimed; slot 4 is day
    // 5, still to come.
    EXPECT_TRUE(collected(1));
    EXPECT_FALSE(collected(3));
    EXPECT_FALSE(collected(4));
    // Declared before texts, which is built on it, so it is also destroyed after it.
    veloria::testing::MemoryPreferences preferences;
    Localization texts{LocalizationContainer::LoadFolder(VELORIA_SOURCE_DIR "/content/text"), preferences,
                       "en"};
    EXPECT_EQ(DailyRewardSlot::ValueText(rows.Rewards()[4]), "Coins x2");
    EXPECT_EQ(DailyRewardSlot::ValueText(rows.Rewards()[0]), "x150");
}

TEST_F(DailyRewardsTest, TheOneBoxDayShowsItsBoxMovingOnlyWhenItIsTodayAndItsStandInBeforeInfluencers) {
    // Looks the slot up anew at each call, so after the second opening the checks read the
    // skeleton shown then and not one kept from the first.
    const auto box = [this](std::size_t day) {
        return Slots()[day]->GetNode().FindDeep("Box")->GetComponent<engine::SkeletonGraphic>();
    };
    const auto playing = [&](std::size_t day) {
        const engine::TrackEntry* entry = box(day)->GetAnimationState()->Current(0);
        return entry ? std::string(entry->AnimationName()) : std::string();
    };
    ASSERT_EQ(Start(Record(3, true, kToday - kDay)), 4);
    ShowFiled();
    ASSERT_EQ(Slots().size(), 7u);
    ASSERT_TRUE(box(3)->GetNode().ActiveSelf()) << "the day of one box shows it animated";
    EXPECT_FALSE(Slots()[3]->GetNode().FindDeep("Picture")->ActiveSelf());
    EXPECT_EQ(box(3)->GetSkeleton()->Data().name, "lootbox_Rare");
    EXPECT_EQ(playing(3), "idle");
    EXPECT_FLOAT_EQ(box(3)->GetAnimationState()->TimeScale(), 1.0f) << "today's box moves";
    EXPECT_FALSE(box(0)->GetNode().ActiveSelf()) << "a coin day keeps its picture";

    features.AffectAvailability(FeatureType::Influencers, false);
    ASSERT_EQ(Start(Record(2, true, kToday - kDay)), 3);
    ShowFiled();
    EXPECT_EQ(box(3)->GetSkeleton()->Data().name, "lootbox_PinkBox") << "before influencers, its stand-in";
    EXPECT_FLOAT_EQ(box(3)->GetAnimationState()->TimeScale(), 0.0f) << "another day's box stands still";
}

TEST_F(DailyRewardsTest, ClosingTheWindowClaimsTheDayAsItIsAndHidesIt) {
    ASSERT_EQ(Start(Record(1, true, kToday - kDay)), 2);
    ShowFiled();
    ASSERT_FALSE(window->IsHidden());
    // Closing an unclaimed day claims it with no doubling, so day 2 pays its 5 gems. The scale
    // goes from 0 to 1, below the first checkpoint at 5, so a single tap is enough to close.
    Tap(*window->GetNode().FindDeep("CloseButton"));
    Play(2.0f);
    EXPECT_TRUE(window->IsHidden());
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0].Rewards[1].NumData(), 5);
    EXPECT_TRUE(advisor.lines.empty()) << "no box waits, so the advisor stays away";
}

TEST_F(DailyRewardsTest, ClosingWithABoxWaitingOnTheScaleWarnsOnceBeforeTheWindowGoes) {
    ASSERT_EQ(Start(Record(4, true, kToday - kDay, 4)), 5);
    ShowFiled();
    Tap(*window->GetNode().FindDeep("ClaimButton"));
    Play(2.0f);
    EXPECT_TRUE(service.IsDailyRewardClaimed());
    const engine::Node& close = *window->GetNode().FindDeep("CloseButton");
    // The claim took the scale from 4 to 5, so a box waits. The first tap on close is spent on the
    // warning; IsWarned then stays set, and the second tap closes the window although the box was
    // not taken.
    Tap(close);
    Play(0.5f);
    EXPECT_TRUE(window->IsWarned());
    EXPECT_FALSE(window->IsHidden()) << "the window waits for the box";
    ASSERT_EQ(advisor.lines.size(), 1u) << "the advisor points at the box";
    EXPECT_EQ(advisor.lines[0].key, "DAILY_REWARD_TUTOR");
    EXPECT_EQ(advisor.lines[0].emotion, Emotions::wonder);
    EXPECT_FLOAT_EQ(advisor.lines[0].delay, 1.0f);
    Tap(close);
    Play(0.5f);
    EXPECT_TRUE(window->IsHidden());
    EXPECT_EQ(advisor.lines.size(), 1u) << "once";
}

TEST_F(DailyRewardsTest, ADoubledClaimFromTheAdvertGrantsTwiceOnceAndTheSealAnimationAddsNothing) {
    ASSERT_EQ(Start(Record(7, true, kToday - kDay)), 1);
    ShowFiled();
    // Called directly, in place of an advert watched to its end. It claims day 1 with 2, for 300
    // coins. Closing would claim an open day too, but this one is already recorded, so no second
    // grant follows.
    window->OnDoubleReward();
    Play(2.0f);
    window->OnCloseClick();
    Play(0.5f);
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0].Rewards[0].NumData(), 300);
    EXPECT_TRUE(window->IsHidden());
}

}  // namespace
}  // namespace veloria
