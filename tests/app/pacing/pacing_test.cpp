// The economy's pace as a new player lives it, and the kept saves a later salon is played from.
#include "app/playtest/pacing_bot.h"
#include "app/playtest/playtest.h"
#include "app/scenarios/scenario.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/simulation_events.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Drives a bot through a simulated game and checks when money comes in and what it can buy. The
// first two tests start a new game with Begin, let Play run for a span of game seconds, then read
// the answers from the bot's timeline. The kept-save tests load a file with StartFromSave instead,
// and count payments through a subscription of their own. Each test builds its own Playtest under
// a separate option name.
TEST(Pacing, TheFirstTwentyMinutesPayEarlyAndOpenTheSecondRoomInTime) {
    veloria::Playtest playtest(scenario::Options("pacing"));
    veloria::PacingBot bot(playtest);
    std::string error;
    ASSERT_TRUE(bot.Begin(error)) << error;
    bot.Play(20 * 60);
    // Both bounds are needed: a negative time, say -1, would pass the check for 90 seconds
    // although nobody had paid.
    EXPECT_GE(bot.FirstPayment(), 0) << "a customer paid";
    EXPECT_LE(bot.FirstPayment(), 90) << "within a minute and a half of the salon's appearing";
    const double second = bot.AreaOpenedAt("AdditionalZoneArea");
    EXPECT_GE(second, 10 * 60) << "the second room is not handed over at once";
    EXPECT_LE(second, 20 * 60) << "nor kept shut past the twentieth minute";
    int bought = 0;
    // Entries are told apart by how their text begins, so rewording them in the bot would bring
    // this count to 0.
    for (const auto& moment : bot.Timeline()) bought += moment.what.starts_with("bought") ? 1 : 0;
    EXPECT_GE(bought, 10) << "the wallet keeps reaching something";
    using Reach = veloria::PacingBot::Reach;
    // Both calls look at the same first 600 seconds and differ only in the reach. The comparison
    // is strict, so equal waits fail.
    EXPECT_LT(bot.LongestWait("", 0, 600).longestWait, bot.LongestWait("", 0, 600, Reach::Market).longestWait)
        << "while the market is out of reach, an upgrade of what stands in the salon is not";
}

TEST(Pacing, CoinsTheMarketCannotTakeYetRaiseTheItemsThroughTheirWindows) {
    veloria::Playtest playtest(scenario::Options("pacing-upgrades"));
    veloria::PacingBot bot(playtest, true);
    std::string error;
    ASSERT_TRUE(bot.Begin(error)) << error;
    bot.Play(5 * 60);
    // An upgrade is written down only once the item's property has gone up a level.
    int upgraded = 0;
    for (const auto& moment : bot.Timeline()) upgraded += moment.what.starts_with("upgraded") ? 1 : 0;
    EXPECT_GE(upgraded, 3);
    EXPECT_LE(bot.LongestWait("", 0, 5 * 60).longestWait, 45) << "something is within reach every 45 s";
}

// The parameter is a save's bare name: "midgame" gives the option "pacing-save-midgame" and the
// file tests/saves/midgame.json.
class KeptSave : public testing::TestWithParam<const char*> {};

TEST_P(KeptSave, GoesOnAsASalonThatTakesTapsAndWhereCustomersPay) {
    veloria::Playtest playtest(scenario::Options(std::string("pacing-save-") + GetParam()));
    veloria::PacingBot bot(playtest);
    const auto file =
        std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves" / (std::string(GetParam()) + ".json");
    std::string error;
    ASSERT_TRUE(playtest.StartFromSave(file, error)) << error;
    // Declared before life and so destroyed after it, because the handler writes to this counter
    // by reference.
    int payments = 0;
    engine::Lifetime life;
    veloria::EventsHolder<veloria::OnCustomerPaidOff>::Subscribe(
        life, [&](const veloria::OnCustomerPaidOff&) { ++payments; });
    // The welcome back and whatever else greets the returning player come first.
    bot.Play(5);
    EXPECT_GT(bot.AreasOpen(), 1) << "the save's rooms are open";
    ASSERT_EQ(scenario::Play(playtest,
                             "tap Market\nuntil MarketPlaceWindow/Slide/Window/CloseButton 5\n"
                             "tap MarketPlaceWindow/Slide/Window/CloseButton\nwait 1"),
              "");
    bot.Play(180);
    EXPECT_GT(payments, 0);
}

INSTANTIATE_TEST_SUITE_P(Saves, KeptSave, testing::Values("midgame", "full_salon"));

}  // namespace
