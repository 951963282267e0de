// The reroll tries: spending, the refill on game time, the bought tries above the cap, the save on the game
// clock, and the start-up order that reads the save between two initialisations.
#include "events_fixture.h"

#include "game/boosts/events/events_roll_manager.h"

#include <chrono>

namespace veloria::testing {
namespace {

using namespace std::chrono_literals;

// The base part is built first, so the scheduler, generator and level that the manager refers to
// already exist when it is made.
class Rolls : public EventsTest {
protected:
    // Starting up without a call to Deserialize is the path of a first run, which is why the tests
    // begin with one try.
    Rolls() { rolls.InitializeSystem(); }

    static TimeSpan Span(std::chrono::seconds span) { return std::chrono::duration_cast<TimeSpan>(span); }
    // Saved stamps are milliseconds on the game clock: Ms(720min) is 43,200,000, the full wait for
    // one try.
    static std::int64_t Ms(std::chrono::minutes span) { return std::chrono::milliseconds(span).count(); }

    RandomEventData event = Event("party");
    EventsRollManager rolls{scheduler, random, [this] { return level; }};
};

// Covers both refusals, no event shown and no try left. A refused reroll costs nothing: the count
// is still 1 after the first one.
TEST_F(Rolls, ARerollSpendsATryAndNeedsOne) {
    EXPECT_EQ(rolls.RerollTryCount().Value(), 1) << "one try at the first start";
    EXPECT_FALSE(rolls.OnReroll()) << "no event to roll yet";
    EXPECT_EQ(rolls.RerollTryCount().Value(), 1);
    rolls.Show(&event);
    const auto rolled = rolls.OnReroll();
    ASSERT_TRUE(rolled);
    EXPECT_GE(rolled->dice, 1);
    EXPECT_EQ(rolls.RerollTryCount().Value(), 0);
    EXPECT_EQ(rolls.CurrentCounter().Value(), rolls.FullDelay()) << "the refill starts at the full delay";
    EXPECT_FALSE(rolls.OnReroll()) << "out of tries";

    // One purchase adds three tries, here from 0 to 3. The 20 frames that follow are 5 seconds of
    // game time while `now` stands still, so the counter is shown to run on frames.
    rolls.AddRoll();
    EXPECT_EQ(rolls.RerollTryCount().Value(), 3);
    Frames(20);
    ASSERT_TRUE(rolls.OnReroll());
    EXPECT_EQ(rolls.CurrentCounter().Value(), rolls.FullDelay() - Span(5s))
        << "a running refill keeps its time";
}

TEST_F(Rolls, TriesComeBackOneAtATimeUpToThreeAndBoughtOnesStay) {
    // Two tries missing, the next due in three seconds.
    SerializedRolls saved{1, {now + 3'000, now + 3'000 + Ms(720min)}};
    // Twelve quarter-second frames are exactly the 3 seconds to the first stamp, so the count goes
    // from 1 to 2.
    rolls.Deserialize(&saved);
    Frames(12);
    EXPECT_EQ(rolls.RerollTryCount().Value(), 2);
    EXPECT_EQ(rolls.CurrentCounter().Value(), rolls.FullDelay()) << "the next one starts its full wait";

    SerializedRolls almost{2, {now + 2'000}};
    rolls.Deserialize(&almost);
    // 2 saved and 3 bought make 5, above the cap of three. The refill due after 2 seconds falls
    // within these 3 seconds and neither adds a try nor trims the count.
    rolls.AddRoll();
    Frames(12);
    EXPECT_EQ(rolls.RerollTryCount().Value(), 5) << "a refill never takes bought tries away";
}

TEST_F(Rolls, TheSaveKeepsWhenEachMissingTryComesBack) {
    rolls.Show(&event);
    ASSERT_TRUE(rolls.OnReroll());
    Frames(40);  // ten seconds
    // With no tries left three are missing, so three stamps are written: the first is the running
    // wait less the ten seconds played, the others follow a full wait apart.
    const SerializedRolls saved = rolls.Serialize();
    EXPECT_EQ(saved.RollCount, 0);
    ASSERT_EQ(saved.Stamps.size(), 3u);
    EXPECT_EQ(saved.Stamps[0], now + Ms(720min) - 10'000);
    EXPECT_EQ(saved.Stamps[1], saved.Stamps[0] + Ms(720min));
    EXPECT_EQ(saved.Stamps[2], saved.Stamps[1] + Ms(720min));
}

TEST_F(Rolls, RefillsThatFellDueWhileClosedAreCountedAndTheNextKeepsItsTime) {
    GameClock::SetTimeAtBegin(now);
    // The first stamp passed a minute ago and pays out one try; the second is 719 minutes off and
    // becomes the running counter.
    SerializedRolls saved{0, {now - Ms(1min), now + Ms(719min), now + Ms(1439min)}};
    EventsRollManager restarted{scheduler, random, [this] { return level; }};
    restarted.InitializeSystem();
    restarted.Deserialize(&saved);
    EXPECT_EQ(restarted.RerollTryCount().Value(), 1);
    EXPECT_EQ(restarted.CurrentCounter().Value(), Span(719min));
    restarted.InitializeSystem();
    EXPECT_EQ(restarted.RerollTryCount().Value(), 1) << "the second start-up call leaves the saved tries";

    // A clock set back a day since the save gives no more than one full wait.
    SerializedRolls future{2, {now + Ms(2000min)}};
    // 2000 minutes ahead is cut to the 720 of a full wait.
    restarted.Deserialize(&future);
    EXPECT_EQ(restarted.CurrentCounter().Value(), restarted.FullDelay());
    SerializedRolls damaged{-4, {}};
    // A negative count is read as 0.
    restarted.Deserialize(&damaged);
    EXPECT_EQ(restarted.RerollTryCount().Value(), 0);
}

TEST_F(Rolls, AStartWithoutASavedRecordGivesOneTryAndARestartBeforeAnyRerollNoMore) {
    EventsRollManager fresh{scheduler, random, [this] { return level; }};
    // A null record must leave the first-start try to the InitializeSystem call that follows.
    fresh.Deserialize(nullptr);
    fresh.InitializeSystem();
    EXPECT_EQ(fresh.RerollTryCount().Value(), 1);

    const SerializedRolls saved = fresh.Serialize();
    EXPECT_TRUE(saved.Stamps.empty()) << "no refill runs before the first reroll";
    EventsRollManager restarted{scheduler, random, [this] { return level; }};
    restarted.Deserialize(&saved);
    restarted.InitializeSystem();
    Frames(40);
    EXPECT_EQ(restarted.RerollTryCount().Value(), 1);
}

}  // namespace
}  // namespace veloria::testing
