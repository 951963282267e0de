// The daily quests: what each kind counts, the catalogue's draws, and the service that keeps three of them,
// collects, swaps, releases, saves and resets them.
#include "daily_fixture.h"

#include "game/framework/events/boost_events.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/events/simulation_events.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace veloria {
namespace {

using namespace veloria::testing;

// Works on single quests straight from the catalogue. The service is not wired here, so nothing
// pays, replaces or reschedules a quest but the test itself.
class DailyQuestKinds : public ::testing::Test, protected DailyQuestsFixture {
protected:
    /// A working copy of a template, counting.
    template <class Kind>
    std::unique_ptr<DailyQuestBase> Counting(std::vector<std::int32_t> tiers) {
        handler.Add(Template<Kind>("Q", std::move(tiers)));
        // The catalogue keeps the template and hands back a separate quest at tier 0, paying
        // coins, which hears events once subscribed.
        auto quest = handler.GetQuest({salon, random}, "Q", 0, RewardType::Soft);
        quest->Subscribe();
        return quest;
    }
    static OnGetReward Gems(std::int64_t gems) {
        return {.Rewards = {RewardConfig(RewardType::Hard, std::nullopt, std::nullopt, gems, 0, std::nullopt,
                                         false)}};
    }
};

TEST_F(DailyQuestKinds, ACountingQuestCompletesAtItsTargetIgnoresWhatFollowsAndMovesThroughItsTiers) {
    auto quest = Counting<ServeCustomersQuest>({5, 10});
    // Seven customers against a target of 5: the counter stops at 5 and the completion is
    // announced once, at the fifth.
    for (int i = 0; i < 7; ++i) EventsHolder<OnCustomerPaidOff>::Invoke({});
    EXPECT_EQ(quest->CurrentValue().Value(), 5);
    EXPECT_TRUE(quest->IsCompleted().Value());
    EXPECT_EQ(recorder.completed, std::vector<DailyQuestBase*>{quest.get()});

    // Mirrors collecting: the quest stops listening, then moves on. Tier 0 of two becomes tier 1,
    // with a zero counter and a minute's wait.
    quest->Clear();
    EXPECT_TRUE(quest->TryToMoveNextTier(now));
    EXPECT_EQ(quest->TierIndex(), 1);
    EXPECT_EQ(quest->CurrentValue().Value(), 0);
    EXPECT_FALSE(quest->IsCompleted().Value());
    EXPECT_EQ(quest->AvailableAt, now + kMinute);
    // False marks the end of the tiers: index 1 was the last, so it returns to 0. The service
    // counts such a quest as finished.
    EXPECT_FALSE(quest->TryToMoveNextTier(now)) << "after the last tier it wraps";
    EXPECT_EQ(quest->TierIndex(), 0);
}

TEST_F(DailyQuestKinds, EachKindCountsItsOwnEventAndOnlyThat) {
    auto clean = Counting<CleanAreaQuest>({2});
    EventsHolder<OnCleanModeChanged>::Invoke({.IsActive = true});
    EventsHolder<OnCleanModeChanged>::Invoke({.IsActive = false});
    EXPECT_EQ(clean->CurrentValue().Value(), 1) << "a cleaning counts when it ends";
    clean->Clear();

    // `Counting` reuses the id "Q", so the cleaning template has to go first.
    handler = DailyQuestsHandler{};
    auto campaign = Counting<SocialCampaignQuest>({2});
    EventsHolder<OnSocialCompanyStarted>::Invoke({});
    EventsHolder<OnSocialCompanyIncrease>::Invoke({});
    EventsHolder<OnCustomerPaidOff>::Invoke({});
    EXPECT_EQ(campaign->CurrentValue().Value(), 2);
    EXPECT_TRUE(campaign->IsCompleted().Value());
}

TEST_F(DailyQuestKinds, GemsCountPastTheTargetAndEveryGainAnnouncesTheCompletionAgain) {
    auto quest = Counting<GainHardQuest>({5});
    std::vector<std::int64_t> shown;
    // Target 5: 3 falls short, while 7 and 8 both lie past it, so two announcements follow. Unlike
    // a counting quest, the counter is not held at its target.
    for (std::int64_t gems : {3, 4, 1}) {
        EventsHolder<OnGetReward>::Invoke(Gems(gems));
        shown.push_back(quest->CurrentValue().Value());
    }
    EXPECT_EQ(shown, (std::vector<std::int64_t>{3, 7, 8}));
    EXPECT_EQ(recorder.completed.size(), 2u);
}

TEST_F(DailyQuestKinds, CoinsCountTheBalanceGrowthAgainstMinutesOfAnIncomeOfAtLeastOneCoin) {
    auto quest = Counting<GainSoftQuest>({10});
    // The salon earns nothing yet: ten minutes of its income still ask for ten coins, not for none.
    EXPECT_EQ(quest->MaxValue(), 10);
    EXPECT_FALSE(quest->IsCompleted().Value());
    PlayerData::SetSoft(1'004);
    // The drop to 900 becomes the new base: 1'000 to 1'004 counted 4, then 900 to 906 adds 6,
    // which reaches 10. Measured from the highest balance, the last step would count nothing.
    PlayerData::SetSoft(900);
    EXPECT_EQ(quest->CurrentValue().Value(), 4) << "spending does not lower the counter";
    PlayerData::SetSoft(906);
    EXPECT_EQ(quest->CurrentValue().Value(), 10);
    EXPECT_TRUE(quest->IsCompleted().Value());
}

TEST_F(DailyQuestKinds, GainQuestsKeepWhatTheyHadCountedWhenRestored) {
    handler.Add(Template<GainSoftQuest>("Coins", {10}));
    handler.Add(Template<GainHardQuest>("Gems", {5}));
    // `saved` goes into the record and `value` is what the counter must show afterwards, including
    // gems past their target, 6 of 5.
    struct Case {
        std::string id;
        std::int64_t saved;
        std::int64_t value;
        bool completed;
    };
    for (const Case& c : {Case{"Coins", 7, 7, false}, Case{"Coins", 10, 10, true}, Case{"Gems", 3, 3, false},
                          Case{"Gems", 6, 6, true}}) {
        auto quest = handler.GetQuest({salon, random}, c.id, 0, RewardType::Soft);
        // The record goes in before the quest subscribes: subscribing must neither reset the count
        // nor announce a completion that it finds.
        quest->Deserialize(Saved(c.id, 0, now, c.saved));
        quest->Subscribe();
        EXPECT_EQ(quest->CurrentValue().Value(), c.value) << c.id << " " << c.saved;
        EXPECT_EQ(quest->IsCompleted().Value(), c.completed) << c.id << " " << c.saved;
        quest->Clear();
    }
    EXPECT_TRUE(recorder.completed.empty()) << "a restored completion was announced when it happened";
}

TEST_F(DailyQuestKinds, ClearEndsEveryListenerOfTheQuest) {
    handler.Add(Template<GainHardQuest>("Gems", {50}));
    handler.Add(Template<GainSoftQuest>("Coins", {50}));
    handler.Add(Template<RestQuest>("Rest", {5}));
    // Each pass raises all three sources whichever quest is under test, and the coin balance grows
    // by 100 each time, so a listener left behind would move a counter.
    for (const char* id : {"Gems", "Coins", "Rest"}) {
        auto quest = handler.GetQuest({salon, random}, id, 0, RewardType::Soft);
        quest->Subscribe();
        quest->Clear();
        EventsHolder<OnGetReward>::Invoke(Gems(3));
        EventsHolder<OnDoneRest>::Invoke({});
        PlayerData::SetSoft(PlayerData::SoftMoney() + 100);
        EXPECT_EQ(quest->CurrentValue().Value(), 0) << id;
    }
}

TEST_F(DailyQuestKinds, ARecordOfAnUnknownTierRestoresTheFirstTier) {
    handler.Add(Template<BaffQuest>("Baff", {1, 2, 3}));
    auto quest = handler.GetQuest({salon, random}, "Baff", 0, RewardType::Soft);
    // Three tiers have indexes 0 to 2, so 7 falls back to 0. The rest of the record still counts:
    // its lootbox replaces the coins asked for in GetQuest.
    quest->Deserialize(Saved("Baff", 7, now, 0, RewardType::Lootbox));
    EXPECT_EQ(quest->TierIndex(), 0);
    EXPECT_EQ(quest->RewardType(), RewardType::Lootbox);
}

TEST_F(DailyQuestKinds, TheCatalogueStampsImmediateDrawsWithTheStartAndSwapsSixSecondsLater) {
    handler.Add(Template<BaffQuest>("Baff", {1}));
    // Time stands at kStart. The flag chooses the stamp: true gives the start itself, false adds
    // 6'000 ms.
    EXPECT_EQ(handler.GetRandomQuest({salon, random}, {}, true, 0, RewardType::Soft)->AvailableAt, kStart);
    EXPECT_EQ(handler.GetRandomQuest({salon, random}, {}, false, 0, RewardType::Soft)->AvailableAt,
              kStart + 6'000);
    // The one template is excluded by its id, so the draw has nothing left and gives null.
    EXPECT_EQ(handler.GetRandomQuest({salon, random}, {"Baff"}, true, 0, RewardType::Soft), nullptr);
}

TEST(DailyQuestsCatalogue, ReadsTheDesignersTemplatesAndRefusesBrokenOnes) {
    DailyQuestsHandler handler;
    std::string error;
    EXPECT_TRUE(handler.Load(R"({"_quests": [
        {"Kind": "ServeCustomersQuest", "Id": "Serve", "DescriptionTag": "Q_SERVE", "Tiers": [5, 10]},
        {"Kind": "CleanAreaQuest", "Id": "Clean", "DescriptionTag": "Q_CLEAN", "Tiers": [1],
         "FeatureDependency": "CleanManager"}]})",
                             &error))
        << error;
    ASSERT_EQ(handler.Templates().size(), 2u);
    EXPECT_EQ(handler.Templates()[1]->KindName(), "CleanAreaQuest");
    EXPECT_EQ(handler.GetQuestFeatureDependencies().at("Clean"), FeatureType::CleanManager);
    // Three ways to be refused: a kind the catalogue does not know, an empty tier list, and an id
    // used twice. In the last the first entry is sound on its own, yet it is not kept.
    for (const char* broken :
         {R"({"_quests": [{"Kind": "DanceQuest", "Id": "A", "DescriptionTag": "T", "Tiers": [1]}]})",
          R"({"_quests": [{"Kind": "BaffQuest", "Id": "A", "DescriptionTag": "T", "Tiers": []}]})",
          R"({"_quests": [{"Kind": "BaffQuest", "Id": "A", "DescriptionTag": "T", "Tiers": [1]},
                             {"Kind": "RestQuest", "Id": "A", "DescriptionTag": "T", "Tiers": [1]}]})"}) {
        error.clear();
        EXPECT_FALSE(handler.Load(broken, &error)) << broken;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(handler.Templates().size(), 2u) << "a refused file leaves the catalogue as it was";
}

// Runs the wired service over five templates for three places. With CleanManager off, four remain,
// so once three ids are kept the fourth is the sole candidate and a draw has a known result.
class DailyQuestsServiceTest : public ::testing::Test, protected DailyQuestsFixture {
protected:
    DailyQuestsServiceTest() {
        handler.Add(Template<ServeCustomersQuest>("Serve", {2, 4}));
        handler.Add(Template<BaffQuest>("Baff", {1}));
        handler.Add(Template<RestQuest>("Rest", {1, 2}));
        handler.Add(Template<ScandalistQuest>("Scandal", {1}));
        handler.Add(Template<CleanAreaQuest>("Clean", {1}, FeatureType::CleanManager));
        Wire();
    }
    /// Completes an active quest by its events.
    void Complete(const std::string& id) {
        DailyQuestBase* quest = Active(id);
        ASSERT_NE(quest, nullptr) << id;
        // The id must be one of the four below: for another unfinished quest the loop would raise
        // nothing and never end.
        while (!quest->IsCompleted().Value()) {
            if (id == "Serve") EventsHolder<OnCustomerPaidOff>::Invoke({});
            if (id == "Baff") EventsHolder<OnCollectBaff>::Invoke({});
            if (id == "Rest") EventsHolder<OnDoneRest>::Invoke({});
            if (id == "Scandal") EventsHolder<OnScandalistCalmedDown>::Invoke({});
        }
    }
    /// Draws until the active quests are exactly these.
    void Keep(const std::vector<std::string>& ids) {
        // Works through a restore: each id becomes a record at tier 0 with nothing counted, paying
        // coins. Fewer than three ids leave places free until frames run.
        SerializedDailyQuests data;
        for (const auto& id : ids) data.CurrentQuests.push_back(Saved(id, 0, now));
        service.Deserialize(&data);
    }
};

TEST_F(DailyQuestsServiceTest, WithoutItsPartNothingAppearsUntilAReroll) {
    service.Deserialize(nullptr);
    Frames(5);
    EXPECT_TRUE(service.CurrentQuests().Empty());
    service.RerollAllQuests();
    ASSERT_EQ(service.CurrentQuests().Count(), 3u);
    for (const DailyQuestBase* quest : service.CurrentQuests()) EXPECT_EQ(quest->AvailableAt, kStart);
}

TEST_F(DailyQuestsServiceTest, ATemplateOfAFeatureThatIsOffIsNeverDrawn) {
    features.AffectAvailability(FeatureType::CleanManager, false);
    // Draws are random, so one reroll could miss "Clean" by chance; ten make that unlikely.
    for (int i = 0; i < 10; ++i) {
        service.RerollAllQuests();
        EXPECT_EQ(Active("Clean"), nullptr);
    }
}

TEST_F(DailyQuestsServiceTest, CollectingPaysTheTierAndTheQuestComesBackAtItsNextTierWithItsRewardKind) {
    features.AffectAvailability(FeatureType::CleanManager, false);
    Keep({"Serve", "Baff", "Rest"});
    Complete("Serve");
    // Kept to check identity: the same object moves to the waiting list and later returns.
    DailyQuestBase* serve = Active("Serve");
    service.Collect(*serve);
    ASSERT_EQ(recorder.grants.size(), 1u);
    EXPECT_EQ(recorder.grants[0].Rewards[0].GetRewardType(), RewardType::Soft);
    // Tier index 0 pays "QuestReward1", which the fixture sets to 100.
    EXPECT_EQ(recorder.grants[0].Rewards[0].NumData(), 100);
    EXPECT_EQ(recorder.grants[0].Sender.Name(), "DailyQuestBase");
    EXPECT_EQ(recorder.grants[0].SubSource, "Serve");
    ASSERT_EQ(service.FutureQuests().Count(), 1u);
    EXPECT_EQ(serve->TierIndex(), 1);

    // Serve has a minute to wait and Clean is off, which leaves Scandal to fill the place at the
    // end of the list.
    Frames(1);
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"Baff", "Rest", "Scandal"})) << "a free place fills";
    EXPECT_TRUE(service.IsAbleToGetNew().Value());

    // Once its minute has passed and a place is free, the draw brings the waiting quest back as it was.
    now += kMinute + 1;
    // Scandal has a single tier, so collecting it finishes it and Serve is the one candidate left.
    Complete("Scandal");
    service.Collect(*Active("Scandal"));
    Frames(1);
    EXPECT_EQ(Active("Serve"), serve);
    EXPECT_EQ(serve->TierIndex(), 1);
    EXPECT_EQ(serve->CurrentValue().Value(), 0);
    EXPECT_EQ(ActiveIds().size(), 3u);
}

TEST_F(DailyQuestsServiceTest, AQuestCollectedAtItsLastTierIsFinishedUntilTheReset) {
    Keep({"Baff", "Serve", "Rest"});
    Complete("Baff");
    service.Collect(*Active("Baff"));
    ASSERT_EQ(service.FinishedQuests().Count(), 1u);
    EXPECT_EQ(service.FinishedQuests().Items()[0]->TierIndex(), 0);
    // The free place goes to Scandal or Clean; Baff must stay out however often the service looks
    // again.
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        EXPECT_EQ(Active("Baff"), nullptr);
    }
}

TEST_F(DailyQuestsServiceTest, ALootboxQuestIsRecordedBeforeTheBoxArrivesSoASaveMeanwhileHoldsBoth) {
    SerializedDailyQuests data;
    data.CurrentQuests = {Saved("Serve", 0, now, 0, RewardType::Lootbox), Saved("Baff", 0, now),
                          Saved("Rest", 0, now)};
    service.Deserialize(&data);
    Complete("Serve");
    std::optional<SerializedDailyQuests> savedDuringGrant;
    engine::Owner listener;
    // Plays the part of a save made while the grant is being handled, by serializing from inside
    // the event.
    EventsHolder<OnGetReward>::Subscribe(listener,
                                         [&](const OnGetReward&) { savedDuringGrant = service.Serialize(); });
    const std::int32_t saves = recorder.saves;
    service.Collect(*Active("Serve"));
    ASSERT_TRUE(savedDuringGrant);
    const auto& written = savedDuringGrant->CurrentQuests;
    // Waiting quests are written into CurrentQuests as well, so Serve is looked up by id and not
    // by position.
    const auto serve = std::ranges::find(written, std::string("Serve"), &SerializedQuest::QuestId);
    ASSERT_NE(serve, written.end());
    EXPECT_EQ(serve->TierIndex, 1) << "the box's save already holds the quest at its next tier";
    EXPECT_EQ(serve->CurrentValue, 0);
    EXPECT_EQ(recorder.grants.back().Rewards[0].GetRewardType(), RewardType::Lootbox);
    EXPECT_EQ(recorder.saves, saves + 1);
}

TEST_F(DailyQuestsServiceTest, TicketsArePaidOnlyWhileTheBigEventRunsAndCoinsOtherwise) {
    SerializedDailyQuests data;
    // A count of 1 equals the single tier's target, so both come back completed.
    data.CurrentQuests = {Saved("Baff", 0, now, 1, RewardType::EventTickets),
                          Saved("Scandal", 0, now, 1, RewardType::EventTickets)};
    service.Deserialize(&data);
    bigEvent.active = true;
    EXPECT_EQ(service.GetRewardValue(*Active("Baff"))[0].GetRewardType(), RewardType::EventTickets);
    // Four is the value of "QuestRewardEventTicketsNum". The reward is worked out at each call, so
    // the same quest gives coins once the event is over.
    EXPECT_EQ(service.GetRewardValue(*Active("Baff"))[0].NumData(), 4);
    bigEvent.active = false;
    EXPECT_EQ(service.GetRewardValue(*Active("Baff"))[0].GetRewardType(), RewardType::Soft);
}

TEST_F(DailyQuestsServiceTest, ASwapCostsTenGemsAndPutsTheNewQuestInTheOldOnesPlace) {
    Keep({"Serve", "Baff", "Rest"});
    DailyQuestBase* baff = Active("Baff");
    service.ChangeQuest(*baff);
    EXPECT_EQ(recorder.failed, std::vector<CurrencyType>{CurrencyType::Hard});
    EXPECT_EQ(Active("Baff"), baff) << "nine gems buy nothing";

    PlayerData::SetHard(10);
    service.ChangeQuest(*baff);
    EXPECT_EQ(PlayerData::HardMoney(), 0);
    // Scandal and Clean are the templates not on the panel, so either may come up; Serve and Rest
    // must keep places 0 and 2.
    const auto ids = ActiveIds();
    EXPECT_EQ(ids[0], "Serve");
    EXPECT_EQ(ids[2], "Rest");
    EXPECT_TRUE(ids[1] == "Scandal" || ids[1] == "Clean") << ids[1];
    EXPECT_EQ(Active(ids[1])->AvailableAt, now);
    EXPECT_EQ(Active(ids[1])->RewardType(), RewardType::Soft);
}

TEST_F(DailyQuestsServiceTest, WithNothingToSwapInNoGemIsTaken) {
    features.AffectAvailability(FeatureType::CleanManager, false);
    Keep({"Serve", "Baff", "Rest"});
    Complete("Baff");
    service.Collect(*Active("Baff"));
    Frames(1);
    ASSERT_EQ(ActiveIds(), (std::vector<std::string>{"Serve", "Rest", "Scandal"}));
    EXPECT_FALSE(service.IsAbleToChangeQuest().Value());
    PlayerData::SetHard(10);
    bool nothing = false;
    // The player can pay, so what stops the swap is the lack of a candidate: the callback runs and
    // the 10 gems stay.
    service.ChangeQuest(*Active("Serve"), [&] { nothing = true; });
    EXPECT_TRUE(nothing);
    EXPECT_EQ(PlayerData::HardMoney(), 10);
}

TEST_F(DailyQuestsServiceTest, ReleasingAWaitingQuestCostsTenGemsOnlyWhenAPlaceIsFree) {
    features.AffectAvailability(FeatureType::CleanManager, false);
    Keep({"Serve", "Baff", "Rest"});
    EXPECT_EQ(service.GetLowestTimer(), std::chrono::milliseconds(0)) << "nothing waits";
    Complete("Serve");
    service.Collect(*Active("Serve"));
    now += 15'000;
    // Serve waits 60'000 ms from its collection; after 15'000 the timer shows 45'000.
    EXPECT_EQ(service.GetLowestTimer(), std::chrono::milliseconds(kMinute - 15'000));
    // One frame lets Scandal take the free place, so the panel is full for the first release.
    Frames(1);
    ASSERT_EQ(service.CurrentQuests().Count(), 3u);
    PlayerData::SetHard(30);
    service.ReleaseFutureQuest();
    EXPECT_EQ(PlayerData::HardMoney(), 30) << "with three active nothing could take its place";
    EXPECT_EQ(service.FutureQuests().Count(), 1u);

    Complete("Baff");
    service.Collect(*Active("Baff"));
    // No frame runs after Baff is collected, so the release itself must put Serve back: 30 - 10 =
    // 20 gems and three active.
    service.ReleaseFutureQuest();
    EXPECT_EQ(PlayerData::HardMoney(), 20);
    EXPECT_EQ(service.FutureQuests().Count(), 0u);
    EXPECT_EQ(service.CurrentQuests().Count(), 3u);
}

TEST_F(DailyQuestsServiceTest, RestoringKeepsThreeActiveQuestsAndEveryWaitingTier) {
    SerializedDailyQuests data;
    // The first three records fill the panel. Clean, fourth and at tier 0, is dropped, while Rest
    // at tier 1 waits, although its time has already come.
    data.CurrentQuests = {Saved("Serve", 0, now, 1), Saved("Baff", 0, now), Saved("Scandal", 0, now),
                          Saved("Clean", 0, now), Saved("Rest", 1, now - kMinute)};
    data.FinishedQuests = {Saved("Gone", 0, now)};
    service.Deserialize(&data);
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"Serve", "Baff", "Scandal"}));
    EXPECT_EQ(Active("Serve")->CurrentValue().Value(), 1);
    ASSERT_EQ(service.FutureQuests().Count(), 1u) << "a released quest keeps its tier among the waiting ones";
    EXPECT_EQ(service.FutureQuests().Entries()[0].first->Id, "Rest");
    EXPECT_EQ(service.FutureQuests().Entries()[0].first->TierIndex(), 1);
    EXPECT_TRUE(service.FinishedQuests().Empty()) << "a template the catalogue lost is skipped";

    const SerializedDailyQuests written = service.Serialize();
    ASSERT_EQ(written.CurrentQuests.size(), 4u);
    EXPECT_EQ(written.CurrentQuests[3].QuestId, "Rest");
    EXPECT_EQ(written.CurrentQuests[3].TierIndex, 1);
}

TEST_F(DailyQuestsServiceTest, ACompletedQuestIsWrittenAtItsTargetAndComesBackCompletedWithoutAnnouncing) {
    Keep({"Serve", "Baff", "Rest"});
    Complete("Serve");
    const SerializedDailyQuests written = service.Serialize();
    EXPECT_EQ(written.CurrentQuests[0].CurrentValue, 2);
    const auto announced = recorder.completed.size();
    service.Deserialize(&written);
    EXPECT_TRUE(Active("Serve")->IsCompleted().Value());
    EXPECT_EQ(recorder.completed.size(), announced);
    service.Collect(*Active("Serve"));
    EventsHolder<OnCustomerPaidOff>::Invoke({});
    EXPECT_EQ(service.FutureQuests().Entries()[0].first->CurrentValue().Value(), 0)
        << "a collected quest counts nothing while it waits";
}

TEST_F(DailyQuestsServiceTest, TheQuestsResetOnceADayHasPassedSinceTheOldestWasDrawn) {
    // One minute short of 24 hours nothing happens; at exactly 24 hours the reset comes, though
    // Baff was drawn at kStart: the oldest stamp decides.
    for (const auto& [age, reset] : {std::pair{24 * kHour - kMinute, false}, std::pair{24 * kHour, true}}) {
        SerializedDailyQuests data;
        data.CurrentQuests = {Saved("Serve", 0, kStart - age, 1), Saved("Baff", 0, kStart)};
        service.Deserialize(&data);
        const DailyQuestBase* serve = Active("Serve");
        // After a reset Serve may be drawn again, so its absence or a zero counter both prove the
        // old progress is gone.
        EXPECT_EQ(serve == nullptr || serve->CurrentValue().Value() == 0, reset) << age;
        // No frame runs: a reset draws three itself, while two restored quests stay two.
        EXPECT_EQ(service.CurrentQuests().Count(), reset ? 3u : 2u) << age;
    }
}

TEST_F(DailyQuestsServiceTest, TheDeveloperPanelAddsAQuestWhileAPlaceIsFree) {
    Keep({"Serve", "Baff"});
    // Two of three places are taken, so Rest goes in; Scandal then finds none free and is not
    // added.
    service.ForceAddQuest("Rest");
    EXPECT_NE(Active("Rest"), nullptr);
    service.ForceAddQuest("Scandal");
    EXPECT_EQ(Active("Scandal"), nullptr) << "the panel is full";
}

}  // namespace
}  // namespace veloria
