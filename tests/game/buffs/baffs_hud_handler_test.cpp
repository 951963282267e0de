// The HUD's offer cycle: one offer a minute on a free button, follow-ups first, day-only kinds only by day,
// and an offer gone once its buff is obtained or its window closes.
#include "game/boosts/buffs/baffs_hud_handler.h"
#include "game/buffs/buffs_fixture.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/startup/player/player_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace veloria::testing {
namespace {

/// A row of `free` offer buttons that records what it shows.
class Buttons final : public IBaffOfferButtons {
public:
    // The count is taken anew on each call, so a test can change `free` midway. With `free` at 0
    // there is never a free button.
    bool HasFreeHUDButton() const override { return static_cast<int>(shown.size()) < free; }
    bool TryAddBaffOfferToHUD(BaffType type, std::function<void(BaffType)> onRefuse) override {
        if (!HasFreeHUDButton()) return false;
        shown.push_back(type);
        // Only the latest callback is kept: with two offers shown, `refuse` belongs to the second.
        refuse = std::move(onRefuse);
        return true;
    }
    // Removing a kind that isn't shown does nothing.
    void RemoveBaffOfferFromHUD(BaffType type) override { std::erase(shown, type); }
    int free = 2;
    std::vector<BaffType> shown;
    std::function<void(BaffType)> refuse;
};

class Sky final : public IDayNightService {
public:
    // The property is handed out by reference, so the offer handler can follow its changes; a test
    // brings on night with isDay.Set(false).
    const engine::ReadOnlyProperty<bool>& IsDay() const override { return isDay; }
    const engine::ReadOnlyProperty<TimeSpan>& CurrentCounter() const override { return counter; }
    float DayDurationInMin() const override { return 10; }
    float NightDurationInMin() const override { return 5; }
    engine::Property<bool> isDay{true};
    engine::Property<TimeSpan> counter{};
};

class OfferCycleTest : public BuffsTest {
protected:
    // Replaces the buffs configured by the base fixture before the offer handler is created, so
    // the first pick sees only the kinds the test names. The minute until the first offer runs
    // from this call.
    void Start(std::vector<BaffData> baffs) {
        handler.SetBaffs(baffs);
        offers = std::make_unique<BaffsHUDHandler>(*container, handler, buttons, sky, runtime.GetScheduler(),
                                                   runtime.GetRandom());
    }
    // Slightly over 60 seconds, so that a timer due at one minute has fired despite frame steps
    // and rounding.
    void Minute() { Play(60.05f); }

    Buttons buttons;
    Sky sky;
    // Declared last and so destroyed first, while the buttons and the sky it was given still
    // exist.
    std::unique_ptr<BaffsHUDHandler> offers;
};

TEST_F(OfferCycleTest, AFollowUpOfWhatIsOfferedComesNextOnASecondButton) {
    BaffData exp = Timed(BaffType::MultiplyExp, 60, {Way(BaffCollectType::Ads, 10)});
    exp.CanBeOfferedInHUD = false;  // reached only as the coin buff's follow-up
    Start({Timed(BaffType::MultiplyCoins, 60, {Way(BaffCollectType::Ads, 10)}, BaffType::MultiplyExp), exp});
    // 59 and 1.05 seconds add up to the 60.05 of Minute, split just before the first offer is due.
    Play(59);
    EXPECT_TRUE(buttons.shown.empty()) << "the first offer comes after a minute";
    Play(1.05f);
    ASSERT_EQ(buttons.shown, (std::vector{BaffType::MultiplyCoins}));
    Minute();
    EXPECT_EQ(buttons.shown, (std::vector{BaffType::MultiplyCoins, BaffType::MultiplyExp}));
    Minute();
    EXPECT_EQ(buttons.shown.size(), 2u) << "every offerable kind is on offer: nothing more";
}

TEST_F(OfferCycleTest, AnObtainedBuffAndAClosedWindowEndTheOffer) {
    Start({Timed(BaffType::MultiplyCoins, 60, {Way(BaffCollectType::Ads, 10)})});
    Minute();
    ASSERT_EQ(buttons.shown, (std::vector{BaffType::MultiplyCoins}));
    // The buff is collected through the container, not through the button, and no time is played
    // before the check. The handler must hear of it from the container and withdraw the offer
    // within this call.
    container->CollectBaff(BaffType::MultiplyCoins, BaffCollectType::Ads);  // from any source
    EXPECT_TRUE(buttons.shown.empty());
    Minute();
    EXPECT_TRUE(buttons.shown.empty()) << "a running buff is not offered";

    // Ending the buff makes its kind eligible again, and the next minute brings it back.
    container->DebaffAll();
    Minute();
    ASSERT_EQ(buttons.shown.size(), 1u);
    // A refusal has two effects, each checked: the button is freed and the kind leaves
    // OfferedBaffs.
    buttons.refuse(BaffType::MultiplyCoins);  // the offer window closed without taking it
    EXPECT_TRUE(buttons.shown.empty());
    EXPECT_FALSE(offers->OfferedBaffs().Contains(BaffType::MultiplyCoins));
}

TEST_F(OfferCycleTest, NightTakesTheDayOnlyKindsAwayAndNeverOffersThem) {
    Start({Timed(BaffType::IncreaseAllMoveSpeed, 30, {Way(BaffCollectType::Ads, 5)}),
           Timed(BaffType::IncreaseClientsAmount, 30, {Way(BaffCollectType::Ads, 5)})});
    Minute();
    ASSERT_EQ(buttons.shown.size(), 1u);
    // The offer goes as soon as the property changes, before any time is played. Two more minutes
    // of night then add nothing, and the next pick is None because both configured kinds need
    // daylight.
    sky.isDay.Set(false);
    EXPECT_TRUE(buttons.shown.empty());
    Minute();
    Minute();
    EXPECT_TRUE(buttons.shown.empty());
    EXPECT_EQ(offers->GetNextBaffType(), BaffType::None);
    // After a minute of daylight there is one offer, not two: the one withdrawn at nightfall isn't
    // put back beside the new one.
    sky.isDay.Set(true);
    Minute();
    EXPECT_EQ(buttons.shown.size(), 1u);
}

TEST_F(OfferCycleTest, AKindAboveThePlayersLevelOrNoFreeButtonMeansNoOffer) {
    Start({Timed(BaffType::MultiplyExp, 60, {Way(BaffCollectType::Ads, 10)}, BaffType::None, 3)});
    // The buff requires level 3. If the player had already reached it, the empty row below would
    // no longer be explained by the level.
    ASSERT_LT(PlayerData::CurrentLevel(), 3);
    Minute();
    EXPECT_TRUE(buttons.shown.empty());

    handler.SetBaffs({Timed(BaffType::MultiplyCoins, 60, {Way(BaffCollectType::Ads, 10)})});
    // The new handler is built before the assignment destroys the old one, so for a moment both
    // exist on the same buttons.
    offers = std::make_unique<BaffsHUDHandler>(*container, handler, buttons, sky, runtime.GetScheduler(),
                                               runtime.GetRandom());
    // With no button to take it, the picked kind shows up in GetNextBaffType but isn't entered in
    // OfferedBaffs.
    buttons.free = 0;
    Minute();
    EXPECT_TRUE(buttons.shown.empty());
    EXPECT_TRUE(offers->OfferedBaffs().Empty());
    EXPECT_EQ(offers->GetNextBaffType(), BaffType::MultiplyCoins) << "the pick is made all the same";
}

TEST_F(OfferCycleTest, TheCycleEndsWithItsOwner) {
    Start({Timed(BaffType::MultiplyCoins, 60, {Way(BaffCollectType::Ads, 10)})});
    // Destroying the handler has to end both its timer and its listening to the container.
    // Otherwise the minute or the collect below would call into a destroyed object.
    offers.reset();
    Minute();
    EXPECT_TRUE(buttons.shown.empty());
    container->CollectBaff(BaffType::MultiplyCoins, BaffCollectType::Ads);  // nothing listens any more
}

}  // namespace
}  // namespace veloria::testing
