/*
 * Checks how the idle service turns time away into minutes, and when it files the income window
 * and the welcome-back popup. Time away is measured either when a save is read or when focus
 * returns, always against the stamp of the last save. The tests move `now`, trigger one of the
 * two, and look at what landed in the queue and what the save then holds.
 */
#include "idle_fixture.h"

namespace {

using idle_test::kMinute;
using idle_test::kStart;
using veloria::IdleService;

TEST(IdleMinutes, CountsWholeMinutesUpToTheCapAndNothingBackwards) {
    const struct {
        std::optional<std::int64_t> last;
        std::int64_t now;
        std::int32_t cap;
        std::int32_t minutes;
    } cases[] = {
        {kStart, kStart + 8 * kMinute + 59'000, 360, 8},
        {kStart, kStart + 20 * 60 * kMinute, 360, 360},
        {kStart, kStart + 20 * 60 * kMinute, 600, 600},
        {kStart, kStart + 20 * 60 * kMinute, 720, 720},
        {kStart, kStart - 60 * kMinute, 360, 0},  // the device clock was set back
        {std::nullopt, kStart, 360, 360},         // never seen: the earliest date, so the whole cap
    };
    for (const auto& c : cases)
        EXPECT_EQ(IdleService::IdleMinutes(c.last, c.now, c.cap), c.minutes) << c.now - c.last.value_or(0);
}

class IdleServiceTest : public idle_test::IdleTest {
protected:
    /// A save written at `kStart`, read `away` milliseconds later.
    void ReadSaveAfter(std::int64_t away, bool welcomeWaiting = false) {
        // Whatever this first read files is cleared below, so only the second read, made at
        // `kStart + away`, decides what the test sees.
        service.Deserialize({.LastActionStamp = kStart, .HasWelcomeReward = welcomeWaiting}, 0);
        now = kStart;
        queue.filed.clear();
        now = kStart + away;
        service.Deserialize({.LastActionStamp = kStart, .HasWelcomeReward = welcomeWaiting}, 0);
    }
};

TEST_F(IdleServiceTest, TheWindowComesFromEightMinutesAway) {
    // One second short of eight minutes counts as seven whole minutes, which is below the limit.
    ReadSaveAfter(8 * kMinute - 1000);
    EXPECT_TRUE(queue.filed.empty());
    ReadSaveAfter(8 * kMinute + 1000);
    ASSERT_EQ(queue.filed.size(), 1u);
    ShowFiled();
    // 8 minutes at 10 a minute, halved.
    EXPECT_EQ(window->CurrentMoney(), 40);
    EXPECT_EQ(window->CurrentExp(), 10);  // 8 + lvl 2
}

TEST_F(IdleServiceTest, TheCapFollowsTheEntitlementAndTheVipBuff) {
    EXPECT_EQ(service.CapMinutes(), 360);
    bills.Deserialize({.maxIdleMinutes = 600});
    EXPECT_EQ(service.CapMinutes(), 600);
    // The entitlement of 600 is still in place here; the buff lifts the cap to 720 over it.
    baffs.vip = true;
    EXPECT_EQ(service.CapMinutes(), 720);
}

TEST_F(IdleServiceTest, ReturningFromTheBackgroundMeasuresFromTheLastSave) {
    // A save without any stamp may itself file windows, so the queue is cleared before the part
    // under test. The Serialize that follows stamps the present moment as last seen.
    service.Deserialize({}, 0);
    queue.filed.clear();
    (void)service.Serialize();
    focus.focused.Set(false);
    now += 30 * kMinute;
    // Regaining focus is what triggers the measurement: 30 minutes since the save give 30 * 10 *
    // 0.5 = 150.
    focus.focused.Set(true);
    ASSERT_EQ(queue.filed.size(), 1u);
    ShowFiled();
    EXPECT_EQ(window->CurrentMoney(), 150);
    // Showing the window saves, and a save marks the player as seen: the same absence is not offered again.
    window->Hide();
    (void)service.Serialize();
    focus.focused.Set(false);
    // The clock has not moved since the last save, so no time away is left to pay for.
    focus.focused.Set(true);
    EXPECT_TRUE(queue.filed.empty());
}

TEST_F(IdleServiceTest, APlayerStillAtTheFirstLevelIsOfferedNothing) {
    // Reading no save at all takes away the experience the fixture granted, which drops the player
    // back to level 0.
    veloria::PlayerData::Deserialize(levels, nullptr);
    ASSERT_EQ(veloria::PlayerData::CurrentLevel(), 0);
    ReadSaveAfter(60 * kMinute);
    EXPECT_TRUE(queue.filed.empty());
    EXPECT_FALSE(service.HasWelcomeReward()) << "no experience, no welcome-back box";
}

TEST_F(IdleServiceTest, SixDaysAwayBringTheWelcomeBackBoxOnce) {
    // Six days are 8640 minutes, far over the cap of 360, and also long enough to earn the
    // welcome-back box.
    ReadSaveAfter(6 * 24 * 60 * kMinute);
    ASSERT_EQ(queue.filed.size(), 2u) << "the capped income, then the welcome-back popup";
    EXPECT_EQ(queue.filed[1], popup);
    // The flag is cleared before the box is added, so a save on the way never offers it again.
    lootboxes.onAdd = [this] { EXPECT_FALSE(service.Serialize().HasWelcomeReward); };
    ShowFiled();
    popup->Hide();
    // The second close must not add another box; the check on `added` below expects exactly one.
    popup->Hide();
    EXPECT_FALSE(service.TryObtainWelcomeReward());
    EXPECT_EQ(lootboxes.added, std::vector{veloria::LootBoxType::Epic});
}

TEST_F(IdleServiceTest, WithoutLootboxesTheWelcomeBoxWaitsInTheSave) {
    // Injected again with an empty optional in place of the lootbox service, so there is nobody to
    // hand the box to.
    service.Inject(*window, *popup, devConfig, baffs, bills, focus, {});
    ReadSaveAfter(6 * 24 * 60 * kMinute);
    ASSERT_EQ(queue.filed.size(), 1u) << "the income only: no popup promising a box that cannot come";
    EXPECT_FALSE(service.TryObtainWelcomeReward());
    // The failed attempt leaves the flag set, so the box can still be given in a later session.
    EXPECT_TRUE(service.Serialize().HasWelcomeReward);
}

TEST_F(IdleServiceTest, AWaitingWelcomeBoxSurvivesAQuitAndASaveWithoutStampUsesTheDailyRewardStamp) {
    // The stamp of 0 makes the service fall back on the second argument, ten minutes ago, which
    // pays 10 * 10 * 0.5 = 50. The popup is filed next to the income because the box was already
    // waiting, not because of a long absence.
    service.Deserialize({.LastActionStamp = 0, .HasWelcomeReward = true}, kStart - 10 * kMinute);
    EXPECT_TRUE(service.Serialize().HasWelcomeReward);
    ASSERT_EQ(queue.filed.size(), 2u);
    ShowFiled();
    EXPECT_EQ(window->CurrentMoney(), 50) << "ten minutes since the daily reward";
}

}  // namespace
