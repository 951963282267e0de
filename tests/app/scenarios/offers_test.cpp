// The offers in the real game, on the midgame save: offers activate from their triggers and pop up, the HUD
// shows a button for each with its countdown, newest first, and buying one through the store's dialog grants
// it once, also after a restart; a cancelled purchase grants nothing.
#include "app/playtest/playtest.h"
#include "engine/core/log.h"
#include "engine/data/json_value.h"
#include "game/startup/player/player_data.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <unistd.h>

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
    const auto source = std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json";
    std::ifstream in(source);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto json = engine::ParseJson(text);
    if (!json) return source;
    if (auto* offers = json->Find("OffersService")) *offers = *engine::ParseJson(R"({"Offers": []})");
    const auto path = std::filesystem::temp_directory_path() /
                      ("veloria-offers-save-" + std::to_string(::getpid()) + ".json");
    std::ofstream(path) << engine::WriteJson(*json);
    return path;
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
