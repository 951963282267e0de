// The player's language reaches the texts written into scene files, not only those set from code, and in
// every offered language the main windows' texts stay inside their boxes.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "festival_script.h"
#include "game/framework/windows/in_game_toast_message.h"
#include "game/startup/player/player_data.h"
#include "manicure_script.h"
#include "offers_walk.h"
#include "scenario.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

struct FirstScreen {
    const char* name;
    const char* deviceLocale;
    int chosenLanguage;  ///< the id the language list stores; -1 for none chosen yet
    const char* welcome;
    const char* accept;
};

/// A small phone's screen, with a fresh data folder whose player has chosen this language from the list.
/// The guided first manicure files each side in turn before it lets the player on.
constexpr const char* kFileTheNail = "(file the nail)";

/// Strokes each side of the nail, as on a 360x640 phone, until the game takes it as filed.
std::string FileTheNail(veloria::Playtest& playtest) {
    using veloria::SharpenSide;
    for (const SharpenSide side : {SharpenSide::Left, SharpenSide::Right, SharpenSide::Front}) {
        const char* strokes[2] = {"drag 120 200 120 400 0.3\n", "drag 120 400 120 200 0.3\n"};
        if (side == SharpenSide::Right)
            strokes[0] = "drag 240 200 240 400 0.3\n", strokes[1] = "drag 240 400 240 200 0.3\n";
        if (side == SharpenSide::Front)
            strokes[0] = "drag 167 373 220 373 0.3\n", strokes[1] = "drag 220 373 167 373 0.3\n";
        for (int stroke = 0;; ++stroke) {
            veloria::ManicureMiniGame* game = scenario::ManicureGame(playtest);
            if (!game || !game->CurrentHandler()) return "no nail is being filed";
            if (game->CurrentHandler()->IsSideFiled(side)) break;
            if (stroke == 80) return "a side was never filed";
            if (auto failure = scenario::Play(playtest, strokes[stroke % 2]); !failure.empty())
                return failure;
        }
    }
    return "";
}

veloria::Playtest::Options PhoneInLanguage(const std::string& name, int language) {
    auto options = scenario::Options(name + std::to_string(language));
    options.width = 360;
    options.height = 640;
    std::filesystem::remove_all(options.game.dataDir);
    std::filesystem::create_directories(options.game.dataDir);
    std::ofstream(options.game.dataDir / "preferences.json") << "{\"AppLang\": " << language << "}";
    return options;
}

TEST(LanguageScenario, ThePrivacyNoteOpensInThePlayersLanguage) {
    // The note is the screen a new player sees after the consent form, and its texts are keys in its
    // template.
    const FirstScreen screens[] = {{"device-de", "de", -1, "Willkommen!", "Annehmen"},
                                   {"device-th", "th", -1, "ยินดีต้อนรับ!", "ยอมรับ"},
                                   {"chosen-chs", "en", 10, "欢迎！", "同意"}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        auto options = scenario::Options(std::string("language-") + screen.name);
        options.game.locale = screen.deviceLocale;
        std::filesystem::remove_all(options.game.dataDir);
        std::filesystem::create_directories(options.game.dataDir);
        if (screen.chosenLanguage >= 0)
            std::ofstream(options.game.dataDir / "preferences.json")
                << "{\"AppLang\": " << screen.chosenLanguage << "}";
        {
            veloria::Playtest playtest(options);
            EXPECT_EQ(scenario::Play(playtest, std::string(scenario::kAnswerConsent) + "until \"" +
                                                   screen.welcome + "\" 10"),
                      "");
            EXPECT_EQ(scenario::Play(playtest, std::string("wait 0.5\ntap \"") + screen.accept +
                                                   "\"\nuntil Marker_MainArea/Box/Sticker 20"),
                      "")
                << "accepting the note in that language leads on to the salon";
        }
        std::filesystem::remove_all(options.game.dataDir);
    }
}

TEST(LanguageScenario, NoTextOfTheMainWindowsRunsPastItsBoxInAnyOfferedLanguage) {
    // Every id the language list offers (Arabic is not among them), played from a grown salon so that the
    // lists are full. Layout is drawn at the reference size and scaled, so one screen size serves all.
    constexpr int kOffered[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10};
    const std::string sign = "AdsBannerSign/AdsBannerCanvas/Sign/CaptionHolder/Caption";
    // The reception, with the camera as close as it comes.
    const std::string item =
        "wheel -40\nwait 0.5\ntap 187 267\nuntil EquipmentInfoWindow/Window/Frame 3\nwait 1\n";
    // Each opens a window from the salon at rest, or from the window before it; the texts are read after
    // each.
    const std::vector<std::string> steps = {
        "tap Settings\nwait 1\n",
        "tap SettingsPopup/Window/Rows/LanguageButton\nwait 1\n",
        "tap SelectLanguageWindow/Window/CloseButton\nwait 1\ntap "
        "SettingsPopup/Window/Rows/DeleteAccountButton\n"
        "wait 1\n",
        "tap ConfirmationPopup/Window/Buttons/cancelButton\nwait 1\ntap "
        "SettingsPopup/Window/CloseButton\nwait 1\n"
        "tap Market\nwait 1\n",  // it opens on the rooms
        "tap WorkPlacesTab\nwait 1\n",
        "tap DecorTab\nwait 1\n",
        "tap MarketPlaceWindow/Slide/Window/CloseButton\nwait 1\n" + item,
        "tap SkinsTab\nwait 1\n",
        "tap EquipmentInfoWindow/Window/CloseButton\nwait 1\ntap Build\nwait 1\n"
        "tap Marker_MainArea_Wall/Box/Marker\nwait 1\n",
        "tap ConstructionWindow/Window/Back\nwait 1\ntap ConstructionWindow/Window/Back\nwait 1\n"
        "tap CoinsBuffButton\nwait 1\n",
        "tap BonusPopupWindow/Window/SliderView/CloseButton\nwait 1\nreveal " + sign + "\ntap " + sign +
            "\nwait 1\n",
        "tap SocialCompaniesWindow/Window/CloseButton\nwait 1\ntap Influencers\nwait 1\n",
        "tap InfluencersPopup/Slide/Window/CloseButton\nwait 1\ntap "
        "FortuneWheelHud/WheelButtons/FortuneWheelButton\n"
        "wait 1\n",
        "tap FortuneSpinner/Window/Buttons/GemSpin\nwait 7\n",
        "tap FortuneSpinner/Window/RewardLayer\nwait 1\ntap FortuneSpinner/Window/CloseButton\nwait 1\ntap "
        "Shop\nwait 1\n",
        "tap ShopWindow/Slide/Window/CloseButton\nwait 1\ntap Quests\nwait 1\n",
        "reveal QuestWindow/Slide/Window/Body/TodoPage/List/Viewport/Content/ListRow/Title\nwait 0.5\n",
        "restart 1800\nuntil IdleRewardWindow/Window/Frame 30\nwait 1\n",
        // The manicure game's screens: the guided first game to its result, then a timed one to its result.
        "tap IdleRewardWindow/Window/CloseButton\nwait 1\nminigame\nwait 2\n",
        kFileTheNail,
        "tap NextButton\nwait 1\n",
        // The colour the guidance asks for, on the strip.
        "tap 287 537\nwait 0.5\ntap NextButton\nwait 2\n",
        "tap FirstRunClaimButton\nwait 3\nminigame\nwait 2\ntap NextButton\nwait 1\ntap NextButton\nwait 2\n",
        // The daily quests drawn meanwhile, in the quests window's daily page and the HUD's widgets.
        "restart 1800\nuntil IdleRewardWindow/Window/Frame 30\nwait 1\ntap "
        "IdleRewardWindow/Window/CloseButton\n"
        "wait 1\ntap Quests\nwait 1\ntap DailyTab\nwait 1\n",
        "tap QuestWindow/Slide/Window/CloseButton\nwait 1\naway 10\nrestart 90000\n"
        "until IdleRewardWindow/Window/Frame 30\nwait 1\ntap IdleRewardWindow/Window/CloseButton\n"
        "until RewardWindow/Window/Frame 30\nwait 1\n",
    };
    const auto save = std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json";
    for (const int language : kOffered) {
        SCOPED_TRACE("language " + std::to_string(language));
        const auto options = PhoneInLanguage("language-fit-", language);
        {
            veloria::Playtest playtest(options);
            std::string error;
            ASSERT_TRUE(playtest.StartFromSave(save, error)) << error;
            ASSERT_EQ(scenario::Play(playtest, "wait 2"), "");
            std::set<std::string> overflowing;
            const auto look = [&] {
                for (const auto& item : playtest.Screen())
                    if (item.overflows) overflowing.insert(item.path + " \"" + item.text + "\"");
            };
            look();
            for (const auto& step : steps) {
                if (step == kFileTheNail) {
                    ASSERT_EQ(FileTheNail(playtest), "");
                } else {
                    ASSERT_EQ(scenario::Play(playtest, step), "") << step;
                }
                look();
            }
            // The banner's messages come from failures the salon above cannot stage; each is shown in turn.
            using Message = veloria::InGameToastMessage::MessageType;
            for (const Message message : {Message::DiskIsFull, Message::ConnectionLost, Message::LowMemory}) {
                for (auto* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
                    for (auto* toast : scene->FindComponents<veloria::InGameToastMessage>(true))
                        toast->ShowMessage(message, engine::Seconds{2});
                ASSERT_EQ(scenario::Play(playtest, "wait 0.6"), "");
                look();
                ASSERT_EQ(scenario::Play(playtest, "wait 2"), "");
            }
            for (const auto& label : overflowing) ADD_FAILURE() << label << " runs past its box";
        }
        std::filesystem::remove_all(options.game.dataDir);
    }
}

TEST(LanguageScenario, NoTextOfTheOffersWindowsRunsPastItsBoxInAnyOfferedLanguage) {
    // The influencer's and the VIP popups, the generic offer and the starter pack, the chained sale and the
    // shop at the piggy bank, in every id the language list offers.
    constexpr int kOffered[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10};
    for (const int language : kOffered) {
        SCOPED_TRACE("language " + std::to_string(language));
        const auto options = PhoneInLanguage("language-offers-", language);
        {
            veloria::Playtest playtest(options);
            std::string error;
            ASSERT_TRUE(playtest.StartFromSave(scenario::OffersSave(), error)) << error;
            std::set<std::string> overflowing;
            int windows = 0;
            EXPECT_EQ(
                scenario::WalkTheOffers(playtest,
                                        [&](const scenario::OfferWindow&) {
                                            ++windows;
                                            for (const auto& item : playtest.Screen())
                                                if (item.overflows)
                                                    overflowing.insert(item.path + " \"" + item.text + "\"");
                                        }),
                "");
            EXPECT_EQ(windows, 8);
            for (const auto& label : overflowing) ADD_FAILURE() << label << " runs past its box";
        }
        std::filesystem::remove_all(options.game.dataDir);
    }
}

TEST(LanguageScenario, TheLargestFiguresKeepTheirShortFormInsideTheirBoxes) {
    // The grown salon with a full purse and every item at level 10000: the coin counter's maximum mark, the
    // item window's figures and a box's reward cards, in English and in German.
    auto document = nlohmann::json::parse(
        std::ifstream(std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json"));
    document["Player"]["SoftMoney"] = std::numeric_limits<std::int64_t>::max();
    document["Player"]["HardMoney"] = 2'000'000'000;
    for (auto& item : document["SalonData"]["EquipmentList"]) {
        item["Level"] = 10000;
        for (auto& property : item["Properties"]) property["Level"] = 10000;
    }
    const auto save = std::filesystem::temp_directory_path() / "veloria-largest-figures.json";
    std::ofstream(save) << document.dump();
    for (const int language : {1, 6}) {
        SCOPED_TRACE("language " + std::to_string(language));
        const auto options = PhoneInLanguage("largest-figures-", language);
        veloria::Playtest playtest(options);
        std::string error;
        ASSERT_TRUE(playtest.StartFromSave(save, error)) << error;
        std::set<std::string> overflowing;
        std::size_t longest = 0;
        const auto look = [&] {
            for (const auto& item : playtest.Screen()) {
                if (item.overflows) overflowing.insert(item.path + " \"" + item.text + "\"");
                if (item.path.find("/Values/") != std::string::npos)
                    longest = std::max(longest, item.text.size());
            }
        };
        ASSERT_EQ(scenario::Play(playtest, "wait 2"), "");
        ASSERT_TRUE(std::ranges::any_of(playtest.Screen(),
                                        [](const auto& item) { return item.path.ends_with("MaxMark"); }));
        look();
        // Every item of the salon in turn, incomes among them.
        ASSERT_EQ(scenario::Play(
                      playtest,
                      "wheel -40\nwait 0.5\ntap 187 267\nuntil EquipmentInfoWindow/Window/Frame 3\nwait 1"),
                  "");
        for (int item = 0; item < 12; ++item) {
            ASSERT_EQ(scenario::Play(playtest, "tap NextEquipment\nwait 0.6"), "");
            look();
        }
        EXPECT_GT(longest, 0u);
        EXPECT_LT(longest, 24u) << "a figure of the item window is written out in full";
        // With the purse spent, every upgrade button wears the kit's disabled face, not a tinted green.
        veloria::PlayerData::SetSoft(0);
        ASSERT_EQ(scenario::Play(playtest, "wait 0.5"), "");
        const engine::SpriteFrame* disabled = scenario::Sprite(playtest, "ui:button/disabled");
        ASSERT_NE(disabled, nullptr);
        int upgrades = 0;
        for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
            for (auto* button : scene->FindComponents<engine::Button>())
                if (button->GetNode().Name() == "UpgradeButton" && button->GetNode().ActiveInHierarchy() &&
                    button->GetNode().Path().find("EquipmentInfoWindow/") != std::string::npos) {
                    ++upgrades;
                    EXPECT_FALSE(button->Interactable().Value()) << button->GetNode().Path();
                    const auto* face = button->GetNode().GetComponent<engine::Image>();
                    ASSERT_NE(face, nullptr);
                    ASSERT_NE(face->Sprite(), nullptr);
                    EXPECT_TRUE(*face->Sprite() == *disabled) << button->GetNode().Path();
                }
        EXPECT_GT(upgrades, 0);
        ASSERT_EQ(scenario::Play(playtest,
                                 "tap EquipmentInfoWindow/Window/CloseButton\nwait 1\ntap Shop\nwait 1\n"
                                 "reveal RareSlot/BuyButton\ntap RareSlot/BuyButton\nwait 0.5\ntap "
                                 "LootBoxWindow/Window/Box\nwait 2.5"),
                  "");
        look();
        for (const auto& label : overflowing) ADD_FAILURE() << label << " runs past its box";
    }
    std::filesystem::remove(save);
}

}  // namespace

TEST(LanguageScenario, NoTextOfTheFestivalsWindowsRunsPastItsBoxInAnyOfferedLanguage) {
    constexpr int kOffered[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10};
    for (const int language : kOffered) {
        SCOPED_TRACE("language " + std::to_string(language));
        const auto options = PhoneInLanguage("language-festival-", language);
        {
            veloria::Playtest playtest(options);
            std::string error;
            ASSERT_TRUE(playtest.StartFromSave(scenario::FestivalSave(), error)) << error;
            std::set<std::string> overflowing;
            const auto look = [&] {
                for (const auto& item : playtest.Screen())
                    if (item.overflows) overflowing.insert(item.path + " \"" + item.text + "\"");
            };
            // The announcement, its end, the running festival with its window, and its end.
            ASSERT_EQ(scenario::Play(playtest, "until EventAnnouncementPopup/Window/Header/Title 20\nwait 1"),
                      "");
            look();
            ASSERT_EQ(scenario::Play(playtest, "tap EventAnnouncementPopup/Window/CloseButton\nwait 1"), "");
            look();
            ASSERT_EQ(
                scenario::Play(playtest, scenario::NextFestivalState(playtest) +
                                             "until EventAnnouncementPopup/Window/BeginButton 10\nwait 1"),
                "");
            look();
            ASSERT_EQ(scenario::Play(playtest,
                                     "tap EventAnnouncementPopup/Window/BeginButton\n"
                                     "until ActiveEventWindow/Window/PlayButton 10\nwait 1"),
                      "");
            look();
            ASSERT_EQ(scenario::Play(playtest, "tap ActiveEventWindow/Window/CloseButton\nwait 1"), "");
            look();
            ASSERT_EQ(scenario::Play(playtest, scenario::NextFestivalState(playtest) +
                                                   "until CompletedEventPopup/Window/Ribbon 10\nwait 1"),
                      "");
            look();
            for (const auto& label : overflowing) ADD_FAILURE() << label << " runs past its box";
        }
        std::filesystem::remove_all(options.game.dataDir);
    }
}
