// The offers in the real game, on the midgame save: offers activate from their triggers and pop up, the HUD
// shows a button for each with its countdown, newest first, and buying one through the store's dialog grants
// it once, also after a restart; a cancelled purchase grants nothing.
#include "app/playtest/playtest.h"
#include "engine/core/log.h"
#include "engine/data/json_value.h"
#include "engine/inject/container.h"
#include "engine/ui/image.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/player/player_data.h"
#include "offers_walk.h"
#include "salon_items.h"
#include "scenario.h"
#include "to_do_script.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

constexpr const char* kInfluencerClose = "InfluencerOfferPopup/Window/CloseButton";
constexpr const char* kVipClose = "VIPOfferPopup/Window/Content/CloseButton";
constexpr const char* kStarterButton = "OfferHudButtons/OfferButtons/StarterPackButton";

std::optional<veloria::Playtest::Visible> Find(veloria::Playtest& playtest, const std::string& path) {
    for (auto& item : playtest.Screen())
        if (item.path == path && !item.covered) return item;
    return std::nullopt;
}

bool Shows(veloria::Playtest& playtest, const std::string& text) {
    for (const auto& item : playtest.Screen())
        if (item.text == text && !item.covered) return true;
    return false;
}

/// The offer buttons of the HUD, top to bottom.
std::vector<std::string> OfferButtons(veloria::Playtest& playtest) {
    std::vector<std::pair<float, std::string>> found;
    for (const auto& item : playtest.Screen()) {
        const std::string prefix = "OfferHudButtons/OfferButtons/";
        if (item.path.rfind(prefix, 0) != 0 || !item.tappable) continue;
        const std::string name = item.path.substr(prefix.size());
        if (name.find('/') == std::string::npos) found.emplace_back(item.y, name);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> names;
    for (auto& [y, name] : found) names.push_back(name);
    return names;
}

/// The midgame save of a player who has seen no offer yet: the starter pack, the influencer and the VIP
/// status all come up as the salon opens.
std::filesystem::path FreshOffersSave() {
    return scenario::EditedMidgameSave("offers-save", scenario::ForgetOffers);
}

/// Closes the offer popups that open by themselves at a start: the influencer's, then the VIP status.
void CloseGreetingOffers(veloria::Playtest& playtest) {
    ASSERT_EQ(scenario::Play(playtest, std::string("until ") + kInfluencerClose + " 30\nwait 1\ntap " +
                                           kInfluencerClose + "\nwait 1"),
              "");
    if (Find(playtest, kVipClose))
        ASSERT_EQ(scenario::Play(playtest, std::string("tap ") + kVipClose + "\nwait 1"), "");
}

}  // namespace

TEST(OffersScenario, OffersPopUpCountDownOnTheHudAndABoughtPackIsGrantedOnce) {
    veloria::Playtest playtest(scenario::Options("offers"));
    std::string error;
    ASSERT_TRUE(playtest.StartFromSave(FreshOffersSave(), error)) << error;
    const auto errorsBefore = engine::log::ErrorCount();

    // The influencer offer activates from its to-do list and pops up with its card, countdown and price; the
    // VIP offer follows for a player without premium.
    ASSERT_EQ(scenario::Play(playtest, std::string("until ") + kInfluencerClose + " 30\nwait 1"), "");
    EXPECT_TRUE(Shows(playtest, "Legendary influencer"));
    EXPECT_TRUE(Shows(playtest, "23h 59m") || Shows(playtest, "1d"));
    ASSERT_EQ(scenario::Play(playtest,
                             std::string("tap ") + kInfluencerClose + "\nuntil " + kVipClose + " 10\nwait 1"),
              "");
    EXPECT_TRUE(Shows(playtest, "VIP salon"));
    ASSERT_EQ(scenario::Play(playtest, std::string("tap ") + kVipClose + "\nwait 6"), "");

    // Every active offer that asks for one has a HUD button counting down; the offer that began last is on
    // top.
    const auto buttons = OfferButtons(playtest);
    ASSERT_GE(buttons.size(), 3u);
    EXPECT_EQ(buttons.front(), "OfferButton") << "the shortage offer began last, five seconds in";
    const auto timer = Find(playtest, "OfferHudButtons/OfferButtons/OfferButton/TimerPill/Timer");
    ASSERT_TRUE(timer);
    ASSERT_EQ(scenario::Play(playtest, "wait 2"), "");
    const auto later = Find(playtest, "OfferHudButtons/OfferButtons/OfferButton/TimerPill/Timer");
    ASSERT_TRUE(later);
    EXPECT_NE(timer->text, later->text) << "the countdown moves";

    // A cancelled purchase grants nothing and closes the popup.
    const std::int32_t gemsBefore = veloria::PlayerData::HardMoney();
    ASSERT_EQ(scenario::Play(playtest,
                             "tap OfferHudButtons/OfferButtons/OfferButton\nwait 1\n"
                             "tap GenericOffer/Window/BuyButton\nuntil CancelPurchase 5\n"
                             "tap CancelPurchase\nwait 1"),
              "");
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gemsBefore);
    EXPECT_FALSE(Find(playtest, "GenericOffer/Window/BuyButton"));

    // The starter pack opens in its own layout from its button and is bought through the store's dialog.
    ASSERT_EQ(scenario::Play(playtest, std::string("tap ") + kStarterButton + "\nwait 1"), "");
    EXPECT_TRUE(Shows(playtest, "Starter pack"));
    EXPECT_TRUE(Shows(playtest, "+100"));
    ASSERT_EQ(scenario::Play(playtest,
                             "tap GenericOffer/Window/StarterPack/BuyButton\nuntil ConfirmPurchase 5\n"
                             "tap ConfirmPurchase\nwait 2"),
              "");
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gemsBefore + 100);
    EXPECT_FALSE(Find(playtest, kStarterButton)) << "a bought starter pack is over";
    EXPECT_FALSE(Find(playtest, "GenericOffer/Window/StarterPack/BuyButton"));

    // The next start neither grants the pack again nor offers it.
    ASSERT_EQ(scenario::Play(playtest, "restart"), "");
    CloseGreetingOffers(playtest);
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gemsBefore + 100);
    EXPECT_FALSE(Find(playtest, kStarterButton));
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}

TEST(OffersScenario, TheOfflineIncomeShowsTheVipOfferOverItselfAndABoughtStatusTakesTheOfferAway) {
    veloria::Playtest playtest(scenario::Options("offers-idle"));
    std::string error;
    ASSERT_TRUE(
        playtest.StartFromSave(std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json", error))
        << error;
    const auto errorsBefore = engine::log::ErrorCount();
    constexpr const char* kVipButton = "IdleRewardWindow/Window/VipOffer/VipButton";
    ASSERT_EQ(scenario::Play(playtest, std::string("wait 3\naway 600\nuntil ") + kVipButton + " 30\nwait 1"),
              "");
    EXPECT_TRUE(Shows(playtest, "VIP gets more"));
    const std::int64_t coinsBefore = veloria::PlayerData::SoftMoney();

    // The gem option's box is the classic box; while the influencers are closed it is the pink box.
    engine::Image* box = nullptr;
    for (auto* image : scenario::FindAll<engine::Image>(playtest))
        if (image->GetNode().Path().ends_with("IdleRewardWindow/Window/GemsButton/LootboxIcon")) box = image;
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->Sprite(), nullptr);
    EXPECT_TRUE(*box->Sprite() == *scenario::Sprite(playtest, "shop:Regular"));
    auto* features = scenario::MainContainer(playtest)->TryResolve<veloria::IFeaturesAvailabilityService>();
    ASSERT_NE(features, nullptr);
    features->AffectAvailability(veloria::FeatureType::Influencers, false);
    EXPECT_TRUE(*box->Sprite() == *scenario::Sprite(playtest, "shop:PinkBox"));
    features->AffectAvailability(veloria::FeatureType::Influencers, true);

    // The VIP popup comes over the income, which waits behind it with the same coins.
    ASSERT_EQ(
        scenario::Play(playtest, std::string("tap ") + kVipButton + "\nuntil " + kVipClose + " 5\nwait 1"),
        "");
    EXPECT_TRUE(Shows(playtest, "VIP salon"));
    EXPECT_TRUE(std::ranges::any_of(playtest.Screen(), [](const auto& item) {
        return item.path == "IdleRewardWindow/Window/TakeButton" && item.covered;
    })) << "the income stays behind the popup";

    // Bought for good: the popup closes, the income's window is back without its offer, and it still pays.
    ASSERT_EQ(scenario::Play(playtest,
                             "tap VIPOfferPopup/Window/Content/ForeverButton\nuntil ConfirmPurchase 5\n"
                             "tap ConfirmPurchase\nwait 2"),
              "");
    EXPECT_FALSE(Find(playtest, kVipClose));
    ASSERT_TRUE(Find(playtest, "IdleRewardWindow/Window/TakeButton"));
    EXPECT_FALSE(Find(playtest, kVipButton)) << "a VIP player is not offered the status";
    ASSERT_EQ(scenario::Play(playtest, "tap IdleRewardWindow/Window/TakeButton\nwait 1"), "");
    EXPECT_GT(veloria::PlayerData::SoftMoney(), coinsBefore);
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}

TEST(OffersScenario, ASkinThePlayerCouldNotPayForIsOfferedAsTheEquipmentWindowCloses) {
    auto options = scenario::Options("offers-skin");
    options.width = 360;
    options.height = 640;
    veloria::Playtest playtest(options);
    std::string error;
    ASSERT_TRUE(
        playtest.StartFromSave(std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json", error))
        << error;
    const auto errorsBefore = engine::log::ErrorCount();
    // The reception's skins, from a tap on it where it stands with the camera as close as it comes.
    const auto reception = [&playtest] {
        if (std::string failure = scenario::Play(playtest, "wheel -40\nwait 0.5"); !failure.empty())
            return "fail " + failure + "\n";
        return scenario::TapItem(playtest, "Reception") +
               "until EquipmentInfoWindow/Window/Frame 3\nwait 1\ntap SkinsTab\nwait 1\n";
    };
    constexpr const char* kWindowClose = "EquipmentInfoWindow/Window/CloseButton";
    constexpr const char* kOfferClose = "GenericOffer/Window/CloseButton";

    // 25 gems do not buy the 50-gem skin; the shortage is declined and its own offer put away.
    ASSERT_EQ(scenario::Play(playtest, "wait 3"), "");
    ASSERT_EQ(scenario::Play(playtest, reception() + "tap \"White Gold\"\nwait 1\ntap \"50 Buy\"\n"
                                                     "until \"No\" 5\ntap \"No\"\nwait 1"),
              "");
    ASSERT_TRUE(Find(playtest, kOfferClose));
    EXPECT_FALSE(Shows(playtest, "Gold and pink look")) << "the shortage's offer comes first";
    ASSERT_EQ(scenario::Play(playtest, std::string("tap ") + kOfferClose + "\nwait 1\ntap " + kWindowClose +
                                           "\nuntil " + kOfferClose + " 5\nwait 1"),
              "");
    EXPECT_TRUE(Shows(playtest, "Gold and pink look")) << "closing the item offers the skin it could not pay";
    EXPECT_TRUE(Shows(playtest, "Skin"));

    // Declined, it waits out its showing cooldown: closing the item again opens nothing.
    ASSERT_EQ(scenario::Play(playtest, std::string("tap ") + kOfferClose + "\nwait 1"), "");
    ASSERT_EQ(scenario::Play(playtest, reception() + "tap " + kWindowClose + "\nwait 2"), "");
    EXPECT_FALSE(Find(playtest, kOfferClose));

    // Bought from its HUD button (the newest offer, on top), it grants that very skin of the reception.
    std::optional<veloria::Playtest::Visible> newest;
    for (const auto& item : playtest.Screen())
        if (item.path == "OfferHudButtons/OfferButtons/OfferButton" && item.tappable && !item.covered &&
            (!newest || item.y < newest->y))
            newest = item;
    ASSERT_TRUE(newest);
    ASSERT_EQ(scenario::Play(playtest, "tap " + std::to_string(int(newest->x + newest->width / 2)) + " " +
                                           std::to_string(int(newest->y + newest->height / 2)) + "\nwait 1"),
              "");
    ASSERT_TRUE(Shows(playtest, "Gold and pink look"));
    ASSERT_EQ(scenario::Play(playtest,
                             "tap GenericOffer/Window/BuyButton\nuntil ConfirmPurchase 5\n"
                             "tap ConfirmPurchase\nwait 2"),
              "");
    ASSERT_EQ(scenario::Play(playtest, reception() + "tap \"White Gold\"\nwait 1"), "");
    EXPECT_FALSE(Shows(playtest, "50 Buy")) << "the skin is the player's";
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}

TEST(OffersScenario, TheWheelOffersTheVipStatusBesideItUntilItIsBought) {
    veloria::Playtest playtest(scenario::Options("offers-wheel"));
    std::string error;
    ASSERT_TRUE(
        playtest.StartFromSave(std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json", error))
        << error;
    const auto errorsBefore = engine::log::ErrorCount();
    constexpr const char* kGetOffer = "FortuneSpinner/Window/WheelArea/OfferPanel/GetOffer";
    ASSERT_EQ(
        scenario::Play(playtest, std::string("wait 2\ntap FortuneWheelHud/WheelButtons/FortuneWheelButton\n"
                                             "until ") +
                                     kGetOffer + " 5\nwait 1"),
        "");
    ASSERT_EQ(
        scenario::Play(playtest, std::string("tap ") + kGetOffer + "\nuntil " + kVipClose + " 5\nwait 1"),
        "");
    EXPECT_TRUE(Shows(playtest, "VIP salon")) << "the VIP popup shows over the wheel";

    // Bought for good over the wheel: the popup closes and the wheel offers the status no more.
    ASSERT_EQ(scenario::Play(playtest,
                             "tap VIPOfferPopup/Window/Content/ForeverButton\nuntil ConfirmPurchase 5\n"
                             "tap ConfirmPurchase\nwait 2"),
              "");
    EXPECT_FALSE(Find(playtest, kVipClose));
    ASSERT_TRUE(Find(playtest, "FortuneSpinner/Window/CloseButton"));
    EXPECT_FALSE(Find(playtest, kGetOffer));
    // Nor when it opens again.
    ASSERT_EQ(scenario::Play(playtest,
                             "tap FortuneSpinner/Window/CloseButton\nwait 1\n"
                             "tap FortuneWheelHud/WheelButtons/FortuneWheelButton\nwait 1.5"),
              "");
    ASSERT_TRUE(Find(playtest, "FortuneSpinner/Window/CloseButton"));
    EXPECT_FALSE(Find(playtest, kGetOffer));
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}
