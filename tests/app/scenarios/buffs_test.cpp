// Buffs in the real game: an offer on the HUD after a minute, the coin buff taken in its window by the
// simulated advert and for gems (one double tap, one purchase), its countdown slot, doubled pay while it
// runs, the time left after a restart on the game clock, and its end.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/boosts/buffs/baffs_container.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/startup/modifiers/modifiers_service.h"
#include "game/startup/player/player_data.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace {

using veloria::BaffsContainer;
using veloria::BaffType;

BaffsContainer* Buffs() { return veloria::StaticDependenciesResolver::Resolve<BaffsContainer>(); }

std::chrono::seconds CoinsLeft() {
    auto* buffs = Buffs();
    return buffs ? std::chrono::duration_cast<std::chrono::seconds>(
                       buffs->GetTimeLeftForBaffType(BaffType::MultiplyCoins))
                 : std::chrono::seconds(-1);
}

bool Shows(veloria::Playtest& playtest, std::string_view part) {
    for (const auto& item : playtest.Screen())
        if (item.path.find(part) != std::string::npos && !item.covered && !item.clipped) return true;
    return false;
}

/// The middle of a tappable item on screen.
std::optional<engine::Vec2> At(veloria::Playtest& playtest, std::string_view path) {
    for (const auto& item : playtest.Screen())
        if (item.path.ends_with(path) && item.tappable)
            return engine::Vec2{item.x + item.width / 2, item.y + item.height / 2};
    return std::nullopt;
}

/// A workplace earning 50 a service, and its customer, as the modifiers service prices a payment.
struct Workplace final : veloria::IModifiedWorkplace {
    std::optional<float> PropertyValue(veloria::EquipmentPropertyType type) const override {
        return type == veloria::EquipmentPropertyType::Income ? std::optional<float>(50) : std::nullopt;
    }
    veloria::IModifiedEmployee* Employee() const override { return nullptr; }
    bool IsAvailable() const override { return true; }
    std::optional<float> DirtRevenueFactor() const override { return std::nullopt; }
};
struct Customer final : veloria::IModifiedCustomer {
    bool IsUnderBaff() const override { return false; }
};

/// What a customer pays at that workplace, as the game's own modifiers service prices it at the register.
std::int64_t Payment(veloria::Playtest& playtest) {
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        if (auto* modifiers = scene->FindComponent<veloria::ModifiersService>(true))
            return modifiers->CalculatePay(Customer(), Workplace());
    ADD_FAILURE() << "the main scene has no modifiers service";
    return 0;
}

const std::string kBoot = std::string(scenario::kOpening) + "until Marker_MainArea/Box/Sticker 20\n";

}  // namespace

TEST(BuffsScenario, TheCoinBuffIsTakenOnceCountsDownDoublesCoinsSurvivesARestartAndEnds) {
    veloria::Playtest playtest(scenario::Options("buffs"));
    const auto errorsBefore = engine::log::ErrorCount();
    ASSERT_EQ(scenario::Play(playtest, std::string(kBoot) + "wait 61"), "");
    EXPECT_TRUE(Shows(playtest, "BuffOffer1/Slide/OfferButton")) << "an offer a minute after the start";
    EXPECT_FALSE(Shows(playtest, "BuffOffer2/Slide/OfferButton")) << "one offer a minute";

    // Taken by the simulated advert, and again in the same window: the coin buff stacks.
    const std::string advert =
        "tap SliderView/Buttons/AdsButton/Watch\nuntil CloseAdvert 5\nwait 16\ntap CloseAdvert\nwait 0.6\n";
    ASSERT_EQ(scenario::Play(playtest, "tap CoinsBuffButton\nwait 0.6\n" + advert), "");
    EXPECT_GE(CoinsLeft(), std::chrono::minutes(10) - std::chrono::seconds(2)) << "10 minutes an advert";
    ASSERT_EQ(scenario::Play(playtest, advert), "") << "the window stays open for another";
    EXPECT_GE(CoinsLeft(), std::chrono::minutes(20) - std::chrono::seconds(20));

    const auto gems = veloria::PlayerData::HardMoney();
    const auto button = At(playtest, "SliderView/Buttons/GemsButton");
    ASSERT_TRUE(button) << "the coin buff's window shows its gem button";
    // Two taps on the same spot, as a quick finger gives them, while the window closes after the first.
    const std::string tap = "tap " + std::to_string(button->x) + " " + std::to_string(button->y) + "\n";
    ASSERT_EQ(scenario::Play(playtest, tap + tap + "wait 0.6"), "");
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems - 10) << "a double tap takes the buff once";
    EXPECT_GE(CoinsLeft(), std::chrono::minutes(50) - std::chrono::seconds(20)) << "30 minutes more for gems";
    EXPECT_TRUE(Shows(playtest, "CoinsBuffPanel/Bar/BarText")) << "the coin button counts down";
    EXPECT_TRUE(Shows(playtest, "BuffSlots/BuffSlot")) << "a countdown slot";

    EXPECT_EQ(Payment(playtest), 100) << "a customer pays twice as much while it runs";

    const auto before = CoinsLeft();
    ASSERT_EQ(scenario::Play(playtest, "wait 10"), "");
    EXPECT_EQ(CoinsLeft(), before - std::chrono::seconds(10));

    // Five minutes pass while the game is closed; the buff keeps its end on the game clock.
    ASSERT_EQ(scenario::Play(playtest, "restart 300\nuntil Marker_MainArea/Box/Sticker 20\nwait 1"), "");
    const auto left = CoinsLeft();
    EXPECT_LE(left, before - std::chrono::seconds(10) - std::chrono::minutes(5));
    EXPECT_GE(left, before - std::chrono::seconds(40) - std::chrono::minutes(5))
        << "the boot takes a few seconds";

    // In the background the buff runs on; it ends once its time is out.
    ASSERT_EQ(scenario::Play(playtest, "away " + std::to_string(left.count() - 3) + "\nwait 5"), "");
    EXPECT_FALSE(Buffs()->HasExistingBaff(BaffType::MultiplyCoins));
    EXPECT_EQ(Payment(playtest), 50) << "single pay again";
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}

TEST(BuffsScenario, ADeviceClockSetBackOrForwardGivesNoExtraOrNegativeTime) {
    veloria::Playtest playtest(scenario::Options("buffs-clock"));
    const auto errorsBefore = engine::log::ErrorCount();
    ASSERT_EQ(scenario::Play(playtest, std::string(kBoot) + "wait 3\ntap CoinsBuffButton\nwait 0.6"), "");
    const auto button = At(playtest, "SliderView/Buttons/GemsButton");
    ASSERT_TRUE(button);
    ASSERT_EQ(scenario::Play(playtest, "tap " + std::to_string(button->x) + " " + std::to_string(button->y) +
                                           "\nwait 0.6"),
              "");
    ASSERT_GT(CoinsLeft(), std::chrono::minutes(29));

    // Two hours back: the saved end now lies far ahead, but a buff never has more than its cap.
    ASSERT_EQ(scenario::Play(playtest, "restart -7200\nuntil Marker_MainArea/Box/Sticker 20\nwait 1"), "");
    EXPECT_LE(CoinsLeft(), std::chrono::minutes(60));
    EXPECT_GT(CoinsLeft(), std::chrono::seconds(0));

    // Three hours forward: it has ended, and nothing counts below zero.
    ASSERT_EQ(scenario::Play(playtest, "restart 10800\nuntil Marker_MainArea/Box/Sticker 20\nwait 2"), "");
    EXPECT_FALSE(Buffs()->HasExistingBaff(BaffType::MultiplyCoins));
    EXPECT_EQ(CoinsLeft(), std::chrono::seconds(0));
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}
