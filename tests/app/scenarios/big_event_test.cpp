// The nail-art festival in the real game, by taps and the game clock: announced to a player who finished the
// fifth to-do list and collected a daily reward, begun once the announcement is over, its checkpoint reached
// by a round's stars and claimed once, kept across a restart, and closed when its time is up, paying what
// was left, then announced again.
#include "festival_script.h"
#include "scenario.h"

#include "engine/core/log.h"
#include "game/events/bigevents/i_big_event.h"
#include "game/events/bigevents/i_big_events_service.h"
#include "game/events/bigevents/i_checkpoint.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/startup/player/player_data.h"

#include <gtest/gtest.h>

namespace {

/// The stars of a round of the manicure game, as its result screen grants them.
void RoundStars(std::int64_t stars) {
    veloria::EventsHolder<veloria::OnGetReward>::Invoke(
        {.Rewards = {veloria::RewardConfig(veloria::RewardType::EventStars, std::string("Duzuzovuvude"),
                                           std::nullopt, stars, 0, std::nullopt, false)},
         .Sender = veloria::TypeIdentity("ManicureMiniGame")});
}

}  // namespace

TEST(BigEventScenario, TheFestivalRunsItsWholeLifeByTapsAndTheClock) {
    using veloria::BigEventState;
    veloria::Playtest playtest(scenario::Options("festival"));
    std::string error;
    ASSERT_TRUE(playtest.StartFromSave(scenario::FestivalSave(), error)) << error;
    const auto errorsBefore = engine::log::ErrorCount();

    // Announced at once, with its popup and its HUD button.
    ASSERT_EQ(scenario::Play(playtest, "until EventAnnouncementPopup/Window/Header/Title 20\nwait 0.5"), "");
    auto screen = playtest.Screen();
    ASSERT_NE(scenario::FindShown(screen, "EventAnnouncementPopup/Window/StatePill/State", "Soon"), nullptr);
    ASSERT_NE(scenario::FindShown(screen, "EventAnnouncementPopup/Window/Timer"), nullptr);
    // A tap beside the window puts it away.
    ASSERT_EQ(scenario::Play(playtest, "tap 12 900\nwait 1"), "");
    screen = playtest.Screen();
    EXPECT_EQ(scenario::FindShown(screen, "EventAnnouncementPopup/Window/Header/Title"), nullptr);
    ASSERT_NE(scenario::FindShown(screen, "BigEventButton/View/Slide/StatePill/State", "Soon"), nullptr);
    ASSERT_EQ(scenario::Festival(playtest)->State().Value(), BigEventState::Announced);

    // A day later the announcement is over: BEGIN, and the festival's window opens with a full stock.
    ASSERT_EQ(scenario::Play(playtest, "away 86401\nwait 2"), "");
    scenario::CloseGreetings(playtest);
    ASSERT_EQ(scenario::Play(playtest, "until \"Begin\" 10\nwait 0.5"), "");
    screen = playtest.Screen();
    EXPECT_EQ(scenario::FindShown(screen, "EventAnnouncementPopup/Window/CloseButton"), nullptr)
        << "only BEGIN goes on";
    ASSERT_EQ(scenario::Play(playtest, "tap 12 900\nwait 1"), "");
    EXPECT_NE(scenario::FindShown(playtest.Screen(), "EventAnnouncementPopup/Window/BeginButton"), nullptr)
        << "nor a tap beside";
    ASSERT_EQ(scenario::Play(playtest, "tap \"Begin\"\nuntil ActiveEventWindow/Window/PlayButton 10\nwait 1"),
              "");
    veloria::IBigEvent* festival = scenario::Festival(playtest);
    ASSERT_EQ(festival->State().Value(), BigEventState::Active);
    screen = playtest.Screen();
    ASSERT_NE(scenario::FindShown(screen, "ActiveEventWindow/Window/Resources/Tickets/TicketsText", "5"),
              nullptr);

    // A round's stars reach the first checkpoint: three of them fly from the box to the scale, whose steps
    // then fill, and the checkpoint's claim pays once.
    RoundStars(4);
    ASSERT_EQ(scenario::Play(playtest, "wait 1.9"), "");
    screen = playtest.Screen();
    for (const char* star : {"FlyingStars/Star1", "FlyingStars/Star2", "FlyingStars/Star3"})
        EXPECT_NE(scenario::FindShown(screen, star), nullptr) << star << " flies";
    ASSERT_EQ(scenario::Play(playtest, "wait 3"), "");
    EXPECT_EQ(scenario::FindShown(playtest.Screen(), "FlyingStars/Star1"), nullptr)
        << "the stars have landed";
    ASSERT_EQ(festival->Checkpoints()[0]->Status().Value(), veloria::CheckpointStatus::Reached);
    const auto gems = veloria::PlayerData::HardMoney();
    const auto coins = veloria::PlayerData::SoftMoney();
    ASSERT_EQ(scenario::Play(playtest, "tap \"Claim\"\nwait 1"), "");
    EXPECT_EQ(festival->Checkpoints()[0]->Status().Value(), veloria::CheckpointStatus::Obtained);
    EXPECT_TRUE(veloria::PlayerData::HardMoney() > gems || veloria::PlayerData::SoftMoney() > coins)
        << "the claim paid";
    screen = playtest.Screen();
    EXPECT_EQ(scenario::FindShown(screen, "ClaimButton", "Claim"), nullptr) << "nothing more to claim";

    // A restart brings the festival back as it was.
    ASSERT_EQ(scenario::Play(playtest, "restart\nwait 5"), "");
    festival = scenario::Festival(playtest);
    ASSERT_NE(festival, nullptr);
    EXPECT_EQ(festival->State().Value(), BigEventState::Active);
    EXPECT_EQ(festival->Stars().Value(), 4);
    EXPECT_EQ(festival->Checkpoints()[0]->Status().Value(), veloria::CheckpointStatus::Obtained);
    EXPECT_EQ(festival->Tickets().Value(), 5);

    // Reached but not claimed when the time runs out: the closing pays it, once.
    RoundStars(5);
    ASSERT_EQ(festival->Checkpoints()[1]->Status().Value(), veloria::CheckpointStatus::Reached);
    ASSERT_EQ(scenario::Play(playtest, "away 259300\nwait 2"), "");
    scenario::CloseGreetings(playtest);
    ASSERT_EQ(scenario::Play(playtest, "until CompletedEventPopup/Window/ClaimButton 10\nwait 1"), "");
    screen = playtest.Screen();
    ASSERT_NE(
        scenario::FindShown(screen, "CompletedEventPopup/Window/Info", "Rewards you have not claimed yet:"),
        nullptr);
    ASSERT_EQ(scenario::Play(playtest, "tap CompletedEventPopup/Window/ClaimButton\nwait 2"), "");
    EXPECT_EQ(festival->CompleteCount(), 1);
    EXPECT_EQ(festival->State().Value(), BigEventState::Announced) << "announced again right after";
    EXPECT_EQ(festival->Checkpoints()[1]->Status().Value(), veloria::CheckpointStatus::Reached)
        << "paid with the closing, not claimed";
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}
