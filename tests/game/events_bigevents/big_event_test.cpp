#include "big_event_fixture.h"

namespace veloria::testing {

namespace {

std::int64_t Amount(const OnGetReward& grant, RewardType type, std::string_view data = {}) {
    std::int64_t sum = 0;
    for (const RewardConfig& reward : grant.Rewards)
        if (reward.GetRewardType() == type && (data.empty() || reward.Data() == data))
            sum += reward.NumData();
    return sum;
}

}  // namespace

TEST_F(BigEventTest, FirstAnnouncementWaitsForTheFifthListAndADailyReward) {
    Frames(3);
    toDo.completed.insert("TODOLIST_5");
    Frames(3);
    EXPECT_EQ(Event().State().Value(), BigEventState::Waiting);
    EXPECT_EQ(popups.announcements, 0);

    daily.collected = 1;
    Frames();
    EXPECT_EQ(Event().State().Value(), BigEventState::Announced);
    EXPECT_EQ(Event().LeftStateTime().Value(), 2 * 3600);
    EXPECT_EQ(Event().StateEndTime(), now + 2 * kHour);
    EXPECT_EQ(popups.announcements, 1);
    EXPECT_EQ(reported, std::vector<std::string>{"big_event_announce"});
}

TEST_F(BigEventTest, WholeLifeFromAnnouncementToCompletionAndBack) {
    toDo.completed.insert("TODOLIST_5");
    daily.collected = 1;
    Frames();
    Pass(kHour);
    EXPECT_EQ(Event().LeftStateTime().Value(), 3600);
    EXPECT_FALSE(Event().TryStart());  // not before the announcement is over

    Pass(kHour);
    EXPECT_EQ(Event().State().Value(), BigEventState::ReadyToStart);
    EXPECT_EQ(Event().LeftStateTime().Value(), -1);
    EXPECT_EQ(popups.announcements, 2);  // the end of the announcement is shown too

    ASSERT_TRUE(Event().TryStart());
    EXPECT_EQ(Event().State().Value(), BigEventState::Active);
    EXPECT_EQ(Event().Tickets().Value(), 5);
    EXPECT_EQ(Event().MaxStars(), 60);
    EXPECT_EQ(badges.raised.count("maxTickets"), 1u);

    GrantStars(12);
    GrantStars(7, "SomeOtherEvent");  // stars of another event are not this one's
    EXPECT_EQ(Event().Stars().Value(), 12);
    EXPECT_EQ(Event().Checkpoints()[0]->Status().Value(), CheckpointStatus::Reached);
    EXPECT_EQ(Event().Checkpoints()[1]->Status().Value(), CheckpointStatus::Locked);
    Event().Checkpoints()[0]->Obtain();
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(Amount(granted.back(), RewardType::Soft), 100);

    GrantStars(100);  // more than the scale holds
    EXPECT_EQ(Event().Stars().Value(), 60);
    EXPECT_EQ(Event().Checkpoints()[2]->Status().Value(), CheckpointStatus::Reached);

    Pass(3 * kHour);
    EXPECT_EQ(Event().State().Value(), BigEventState::ReadyToComplete);
    EXPECT_EQ(popups.completions, 1);

    // Closing pays what was reached and not claimed, merged: two coin rewards, two lootboxes of two rarities.
    ASSERT_TRUE(Event().TryComplete());
    EXPECT_FALSE(Event().TryComplete());
    ASSERT_EQ(granted.size(), 2u);
    const OnGetReward& closing = granted.back();
    EXPECT_EQ(Amount(closing, RewardType::Soft), 100);
    EXPECT_EQ(Amount(closing, RewardType::Hard), 100);  // two minutes of 50 coins
    EXPECT_EQ(Amount(closing, RewardType::Lootbox, "Rare"), 1);
    EXPECT_EQ(Amount(closing, RewardType::Lootbox, "Epic"), 1);
    EXPECT_EQ(closing.Sender.Name(), "BigEventsService");
    EXPECT_EQ(Event().CompleteCount(), 1);
    EXPECT_EQ(Event().Stars().Value(), 0);
    EXPECT_EQ(Event().Tickets().Value(), 0);
    EXPECT_EQ(badges.raised.count("maxTickets"), 0u);

    // Announced again on the next frame, without a popup this time.
    Frames();
    EXPECT_EQ(Event().State().Value(), BigEventState::Announced);
    EXPECT_EQ(Event().LeftStateTime().Value(), 2 * 3600);
    EXPECT_EQ(popups.announcements, 2);
}

TEST_F(BigEventTest, UnclaimedRewardsOfReachedCheckpointsMergeByKindAndRarity) {
    StartEvent();
    GrantStars(30);
    const auto rewards = Event().GetNotObtainedRewards();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]->Type, RewardType::Soft);
    EXPECT_EQ(rewards[0]->RewardNum().Value(), 200);
    EXPECT_EQ(rewards[1]->Type, RewardType::Lootbox);
    EXPECT_EQ(rewards[1]->Rarity, Rarity::Rare);
    EXPECT_EQ(rewards[1]->RewardNum().Value(), 2);
    // The checkpoints' own rewards are untouched.
    EXPECT_EQ(Event().Checkpoints()[0]->Rewards()[0]->RewardNum().Value(), 100);
}

TEST_F(BigEventTest, TicketsPlayGamesAndRefillOnTheirTimer) {
    StartEvent();
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Event().TryStartMiniGame());
    EXPECT_EQ(miniGames.started, std::vector<MiniGameRunSource>(5, MiniGameRunSource::FromHud));
    EXPECT_FALSE(Event().TryStartMiniGame());  // no ticket: no game
    EXPECT_EQ(miniGames.started.size(), 5u);

    Frames();
    EXPECT_EQ(Event().NextTicketLeftTime().Value(), 30 * 60);
    Pass(30 * kMinute);
    EXPECT_EQ(Event().Tickets().Value(), 1);
    EXPECT_EQ(Event().NextTicketLeftTime().Value(), 30 * 60);
    EXPECT_EQ(timerTickets, 1);

    // While a game is already starting or running a press spends nothing.
    miniGames.canStart = false;
    EXPECT_FALSE(Event().TryStartMiniGame());
    EXPECT_EQ(Event().Tickets().Value(), 1);
}

TEST_F(BigEventTest, TicketsDueWhileAwayAreCaughtUpOnePerFrame) {
    StartEvent();
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Event().TryStartMiniGame());
    Frames();
    const SerializedBigEvents saved = service->Serialize();

    // Three tickets fell due while the game was closed; the stock has room for them.
    now += 95 * kMinute;
    Make();
    service->Deserialize(&saved);
    EXPECT_EQ(Event().Tickets().Value(), 2);
    Frames();
    EXPECT_EQ(Event().Tickets().Value(), 3);
    Frames();
    EXPECT_EQ(Event().Tickets().Value(), 4);
    Frames();
    EXPECT_EQ(Event().Tickets().Value(), 4);
    EXPECT_EQ(Event().NextTicketLeftTime().Value(), 25 * 60);
    EXPECT_EQ(timerTickets, 3);

    // With room for one only, one comes and the timer stops; the stock's filling raises the badge, not a
    // resource event.
    Pass(25 * kMinute);
    EXPECT_EQ(Event().Tickets().Value(), 5);
    EXPECT_EQ(Event().NextTicketLeftTime().Value(), -1);
    EXPECT_EQ(timerTickets, 3);
    EXPECT_GE(badges.raised.count("maxTickets"), 1u);

    // Tickets granted above the stock stay, and the timer stays off until it falls below the maximum.
    EventsHolder<OnGetReward>::Invoke({.Rewards = {RewardConfig(RewardType::EventTickets, std::nullopt,
                                                                std::nullopt, 3, 0, std::nullopt, false)}});
    EXPECT_EQ(Event().Tickets().Value(), 8);
    Frames();
    EXPECT_EQ(Event().NextTicketLeftTime().Value(), -1);
}

TEST_F(BigEventTest, StateTimeRoundsHalvesToEven) {
    StartEvent();
    now = Event().StateEndTime() - 1500;
    Frames();
    EXPECT_EQ(Event().LeftStateTime().Value(), 2);
    now = Event().StateEndTime() - 500;
    Frames();
    EXPECT_EQ(Event().State().Value(), BigEventState::ReadyToComplete);
}

TEST_F(BigEventTest, RestoreBringsTheEventBackAndOpensOnlyWhatWaitsForThePlayer) {
    StartEvent();
    GrantStars(12);
    Event().Checkpoints()[0]->Obtain();
    ASSERT_TRUE(Event().TryStartMiniGame());
    const SerializedBigEvents active = service->Serialize();
    auto drawn = Event().Checkpoints()[1]->Serialize().Rewards;
    std::ranges::sort(drawn);  // restored in the pool's order: coins, then the lootbox

    Make();
    popups = {};
    service->Deserialize(&active);
    EXPECT_EQ(popups.announcements + popups.completions, 0);  // a running event opens nothing
    EXPECT_EQ(Event().State().Value(), BigEventState::Active);
    EXPECT_EQ(Event().Stars().Value(), 12);
    EXPECT_EQ(Event().Tickets().Value(), 4);
    EXPECT_EQ(Event().Checkpoints()[0]->Status().Value(), CheckpointStatus::Obtained);
    EXPECT_EQ(Event().Checkpoints()[1]->Serialize().Rewards, drawn);
    Frames();
    EXPECT_EQ(Event().LeftStateTime().Value(), 3 * 3600);

    // A stock saved at its maximum raises its badge again.
    SerializedBigEvents full = active;
    full.SerializedEvents[0].Tickets = 5;
    badges.raised.clear();
    Make();
    service->Deserialize(&full);
    EXPECT_EQ(badges.raised.count("maxTickets"), 1u);

    // A save waiting for the start queues the announcement once; one waiting to be closed, the completed
    // popup.
    SerializedBigEvents ready = active;
    ready.SerializedEvents[0].State = static_cast<std::int32_t>(BigEventState::ReadyToStart);
    ready.SerializedEvents[0].StateEndTime = 0;
    Make();
    popups = {};
    service->Deserialize(&ready);
    EXPECT_EQ(popups.announcements, 1);
    ready.SerializedEvents[0].State = static_cast<std::int32_t>(BigEventState::ReadyToComplete);
    Make();
    popups = {};
    service->Deserialize(&ready);
    EXPECT_EQ(popups.completions, 1);
    EXPECT_EQ(popups.announcements, 0);
}

TEST_F(BigEventTest, DamagedOrForeignSavesRestoreWhatFits) {
    SerializedBigEvents saved;
    SerializedBigEvent& record = saved.SerializedEvents.emplace_back();
    record.Id = "Duzuzovuvude";
    record.State = 42;
    record.Tickets = -3;
    record.Stars = 999;
    record.Checkpoints = {{.Status = 2, .Rewards = {}}};  // one checkpoint only: the common prefix
    saved.SerializedEvents.push_back({.Id = "SomeRetiredEvent", .State = 4});
    service->Deserialize(&saved);
    EXPECT_EQ(Event().State().Value(), BigEventState::Waiting);
    EXPECT_EQ(Event().Tickets().Value(), 0);
    EXPECT_EQ(Event().Stars().Value(), 60);
    EXPECT_EQ(Event().Checkpoints()[0]->Status().Value(), CheckpointStatus::Obtained);
    EXPECT_EQ(Event().Checkpoints()[1]->Status().Value(), CheckpointStatus::Reached);
    EXPECT_EQ(service->GetAllEvents().size(), 1u);
    service->Deserialize(nullptr);
    EXPECT_EQ(Event().State().Value(), BigEventState::Waiting);
}

TEST_F(BigEventTest, AnnouncementOpenAtItsEndIsNotQueuedTwice) {
    toDo.completed.insert("TODOLIST_5");
    daily.collected = 1;
    Frames();
    popups.announcementShown = true;
    Pass(2 * kHour);
    EXPECT_EQ(Event().State().Value(), BigEventState::ReadyToStart);
    EXPECT_EQ(popups.announcements, 1);
    EXPECT_EQ(service->GetEvent(BigEventState::Active), nullptr);
    EXPECT_FALSE(service->HasActiveEvent());
}

TEST_F(BigEventTest, WithoutInfluencersTheCheckpointsDrawNoLootboxes) {
    features.AffectAvailability(FeatureType::Influencers, false);
    StartEvent();
    for (ICheckpoint* checkpoint : Event().Checkpoints())
        for (const CheckpointReward* reward : checkpoint->Rewards())
            EXPECT_NE(reward->Type, RewardType::Lootbox);
}

}  // namespace veloria::testing
