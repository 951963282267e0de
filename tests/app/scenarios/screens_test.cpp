// Every window of the game at the screen sizes players bring: a phone's 1080x1920 and 360x640, a tall
// 540x1170, a 768x1024 tablet and a 1920x1080 desktop window. Each is opened as a player would (or from the
// gallery, for the windows that only later features open), photographed, and checked: nothing a player needs
// hangs off the screen and every control is big enough for a finger. The pictures are left for a person to
// look at.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "festival_script.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/salon/views/equipment_view.h"
#include "game/startup/player/player_data.h"
#include "level_up_script.h"
#include "offers_walk.h"
#include "salon_script.h"
#include "scenario.h"
#include "screen_faults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using scenario::Faults;
using scenario::ScreenSize;

constexpr ScreenSize kSizes[] = {
    {"1080x1920", 1080, 1920}, {"360x640", 360, 640},     {"540x1170", 540, 1170},
    {"768x1024", 768, 1024},   {"1920x1080", 1920, 1080},
};

struct Window {
    const char* name;
    std::function<std::string()> open;  ///< from the salon at rest (or the gallery's popups page)
    const char* root;                   ///< the path every part of the window starts with
    std::string close = "restart\nuntil Settings 30\nwait 2\n";
};

std::filesystem::path ShotsFolder() {
    auto folder = std::filesystem::temp_directory_path() / "veloria-screens";
    std::filesystem::create_directories(folder);
    return folder;
}

template <class T>
std::vector<T*> FindAll(veloria::Playtest& playtest) {
    std::vector<T*> all;
    for (auto* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        for (T* found : scene->FindComponents<T>(true)) all.push_back(found);
    return all;
}

/// A tap on a placed item where it stands in the salon.
std::string TapItem(veloria::Playtest& playtest, std::string_view id, engine::Vec2 screen) {
    engine::Camera* camera = nullptr;
    for (auto* candidate : FindAll<engine::Camera>(playtest))
        if (candidate->GetNode().Name() == "mainCam") camera = candidate;
    for (auto* view : FindAll<veloria::EquipmentView>(playtest)) {
        if (view->ID() != id || !camera || !view->Model()) continue;
        const engine::Vec2 at =
            camera->WorldToScreen(view->GetNode().WorldPosition() + engine::Vec2{0, 0.6f}, screen);
        return "tap " + std::to_string(std::lround(at.x)) + " " + std::to_string(std::lround(at.y)) +
               "\nwait 1.5\n";
    }
    return "fail no view of " + std::string(id) + "\n";
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += "\n  " + line;
    return all;
}

veloria::Playtest::Options Sized(veloria::Playtest::Options options, const ScreenSize& size) {
    options.width = size.width;
    options.height = size.height;
    return options;
}

void Check(veloria::Playtest& playtest, const ScreenSize& size, const Window& window, const char* prefix) {
    // A level reached meanwhile is rewarded first, as a player would, unless its popup is the window looked
    // at.
    if (std::string_view(window.root) != "LevelUpPopup/")
        ASSERT_EQ(scenario::TakeLevelRewards(playtest), "") << window.name << " at " << size.name;
    const std::string shot =
        (ShotsFolder() / (std::string(prefix) + "-" + window.name + "-" + size.name + ".png")).string();
    const std::string failure = scenario::Play(playtest, window.open() + "wait 1\nshot " + shot);
    std::string seen;
    if (!failure.empty())
        for (const auto& item : playtest.Screen()) seen += "\n  " + item.path;
    EXPECT_EQ(failure, "") << window.name << " at " << size.name << seen.substr(0, 600);
    if (!failure.empty()) return;
    const auto faults = Faults(playtest, size, window.root);
    EXPECT_TRUE(faults.empty()) << window.name << " at " << size.name << ":" << Joined(faults);
}

std::function<std::string()> Script(std::string script) {
    return [script = std::move(script)] { return script; };
}

/// The first salon built, and the player lifted to level 1 by experience, as the first customers' pay would,
/// and saved, so that time away counts.
void StartSalon(veloria::Playtest& playtest, const ScreenSize& size) {
    ASSERT_EQ(scenario::Play(playtest, scenario::FirstSalonScript() + "wait 1\n"), "") << size.name;
    veloria::EventsHolder<veloria::OnGetReward>::Invoke(
        {.Rewards = {veloria::RewardConfig(veloria::RewardType::Experience, std::nullopt, std::nullopt, 0, 6,
                                           std::nullopt, false)}});
    veloria::OnNeedsToSave::Invoke();
    ASSERT_EQ(scenario::Play(playtest, "wait 1\n"), "") << size.name;
}

}  // namespace

TEST(ScreensScenario, EveryWindowOfTheSalonFitsEverySize) {
    for (const ScreenSize& size : kSizes) {
        veloria::Playtest playtest(Sized(scenario::Options(std::string("screens-") + size.name), size));
        StartSalon(playtest, size);
        if (::testing::Test::HasFatalFailure()) return;
        const engine::Vec2 screen{size.width, size.height};
        auto item = [&playtest, screen] { return TapItem(playtest, "Reception", screen); };
        const Window windows[] = {
            // The first level's reward, offered as the salon opens.
            {"level_up", Script("until LevelUpPopup/Window/TakeButton 10\n"), "LevelUpPopup/",
             "tap LevelUpPopup/Window/TakeButton\nwait 1\n"},
            {"hud", Script(""), "HUD/", ""},
            {"lower_panel", Script(""), "LowerPanel/", ""},
            {"settings", Script("tap Settings\n"), "SettingsPopup/",
             "tap SettingsPopup/Window/CloseButton\nwait 1\n"},
            {"languages", Script("tap Settings\nwait 1\ntap \"Language\"\n"), "SelectLanguageWindow/"},
            {"privacy", Script("tap Settings\nwait 1\ntap \"Privacy Policy\"\n"), "PrivacyPage/"},
            {"delete", Script("tap Settings\nwait 1\ntap \"Delete account\"\n"), "ConfirmationPopup/"},
            {"shop", Script("tap Shop\n"), "ShopWindow/",
             "tap ShopWindow/Slide/Window/CloseButton\nwait 1\n"},
            // A box granted elsewhere opens by itself; its rewards are laid out once it is tapped open.
            {"lootbox",
             [] {
                 veloria::EventsHolder<veloria::OnGetReward>::Invoke(
                     {.Rewards = {veloria::RewardConfig(veloria::RewardType::Lootbox,
                                                        std::string("StarVault"), std::nullopt, 1, 0,
                                                        std::nullopt, false)}});
                 return std::string("wait 0.5\ntap LootBoxWindow/Window/Box\nwait 2.5\n");
             },
             "LootBoxWindow/", "tap LootBoxWindow/Window/CloseButton\nwait 1\n"},
            {"market", Script("tap Market\n"), "MarketPlaceWindow/",
             "tap MarketPlaceWindow/Slide/Window/CloseButton\nwait 1\n"},
            {"quests", Script("tap Quests\n"), "QuestWindow/",
             "tap QuestWindow/Slide/Window/CloseButton\nwait 1\n"},
            {"item", item, "EquipmentInfoWindow/", "tap EquipmentInfoWindow/Window/CloseButton\nwait 1\n"},
            // A purchase the wallet cannot pay asks what to do.
            {"shortage",
             [] {
                 veloria::EventsHolder<veloria::OnFailedPurchase>::Invoke(
                     {veloria::CurrencyType::Soft, nullptr, {}});
                 return std::string();
             },
             "ConfirmationPopup/", "tap ConfirmationPopup/Window/CloseButton\nwait 1\n"},
            {"construction", Script("tap Build\nwait 1\n"), "ConstructionWindow/"},
            {"fortune_wheel",
             [] {
                 veloria::EventsHolder<veloria::OnRequestFortuneSpinner>::Invoke({"screens"});
                 return std::string("wait 1\n");
             },
             "FortuneSpinner/", "tap FortuneSpinner/Window/CloseButton\nwait 1\n"},
            {"fortune_wheel_prize",
             [] {
                 veloria::PlayerData::SetHard(100);
                 veloria::EventsHolder<veloria::OnRequestFortuneSpinner>::Invoke({"screens"});
                 return std::string("wait 1\ntap FortuneSpinner/Window/Buttons/GemSpin\nwait 7\n");
             },
             "FortuneSpinner/",
             "tap FortuneSpinner/Window/RewardLayer\nwait 1\ntap FortuneSpinner/Window/CloseButton\nwait "
             "1\n"},
            {"shop", Script("tap Shop\n"), "ShopWindow/"},
            {"influencers", Script("tap Influencers\n"), "InfluencersPopup/"},
            {"buff", Script("tap CoinsBuffButton\n"), "BonusPopupWindow/",
             "tap BonusPopupWindow/Window/SliderView/CloseButton\nwait 1\n"},
            {"offline_income", Script("restart 1800\nuntil IdleRewardWindow/Window/Frame 30\n"),
             "IdleRewardWindow/", "tap IdleRewardWindow/Window/CloseButton\nwait 1\n"},
            // The street banner, bought and placed, opens the advertising campaigns on a tap on its sign.
            {"campaigns",
             [] {
                 veloria::PlayerData::SetSoft(5000);
                 veloria::PlayerData::SetHard(200);
                 const std::string sign = "AdsBannerSign/AdsBannerCanvas/Sign/CaptionHolder/Caption";
                 return scenario::TapMarker("Marker_MainArea_7", "Sticker") +
                        scenario::TapMarker("Marker_MainArea_7", "BuyBubble") + "wait 32\n" +
                        scenario::TapMarker("Marker_MainArea_7", "CompleteMarker") + "wait 3\nreveal " +
                        sign + "\ntap " + sign + "\nwait 1\n";
             },
             "SocialCompaniesWindow/", "tap SocialCompaniesWindow/Window/CloseButton\nwait 1\n"},
            // The first start of a later calendar day offers the day's reward by itself, after the income.
            {"daily_rewards",
             Script("away 10\nrestart 90000\nuntil IdleRewardWindow/Window/Frame 30\nwait 1\n"
                    "tap IdleRewardWindow/Window/CloseButton\nuntil RewardWindow/Window/Frame 30\n"),
             "RewardWindow/"},
            // The manicure game, as the big event's play button starts it: the first one is the guided
            // game, left by the back key, so the colouring and the result are those of timed games.
            {"manicure_form", Script("minigame\nwait 2\n"), "MiniGameCanvas/", "key Escape\nwait 3\n"},
            {"manicure_colour", Script("minigame\nwait 2\ntap NextButton\nwait 1\n"), "MiniGameCanvas/",
             "key Escape\nwait 3\n"},
            {"manicure_result", Script("minigame\nwait 2\ntap NextButton\nwait 1\ntap NextButton\nwait 2\n"),
             "MiniGameCanvas/", "key Escape\nwait 3\n"},
        };
        for (const Window& window : windows) {
            Check(playtest, size, window, "salon");
            ASSERT_EQ(scenario::Play(playtest, window.close), "") << window.name << " at " << size.name;
        }
    }
}

TEST(ScreensScenario, TheDailyQuestsFitEverySize) {
    // A grown salon whose served-customers quest is done: its widget, the quests window's daily page and the
    // quest reward window.
    const auto save = scenario::EditedGrownSalon(
        "screens-daily", [](std::string& text) { ASSERT_TRUE(scenario::AddCompletedQuest(text)); });
    const std::string row = "QuestWindow/Slide/Window/Body/DailyPage/List/Viewport/Content/DailyQuestRow/";
    const Window windows[] = {
        {"widgets", Script(""), "HudWidgets/", ""},
        {"daily_quests", Script("tap Quests\nwait 1\ntap DailyTab\n"), "QuestWindow/", ""},
        {"quest_reward", Script("tap " + row + "Take\n"), "QuestRewardWindow/", ""},
    };
    for (const ScreenSize& size : kSizes) {
        veloria::Playtest playtest(Sized(scenario::Options(std::string("screens-daily-") + size.name), size));
        std::string error;
        ASSERT_TRUE(playtest.StartFromSave(save, error)) << error;
        ASSERT_EQ(scenario::Play(playtest, "wait 3"), "") << size.name;
        for (const Window& window : windows) Check(playtest, size, window, "daily");
    }
}

TEST(ScreensScenario, ThePopupsThatLaterFeaturesOpenFitEverySize) {
    const Window windows[] = {
        {"rename", Script("reveal OpenRename\ntap OpenRename\n"), "RenameWindow/"},
        {"generic_reward", Script("reveal OpenReward\ntap OpenReward\n"), "GenericRewardPopup/"},
        {"cleaning_reward", Script("reveal OpenClean\ntap OpenClean\n"), "CleanRewardPopup/"},
        {"night", Script("reveal OpenNight\ntap OpenNight\n"), "DayNightPopup/"},
        {"rate_us", Script("reveal OpenRate\ntap OpenRate\n"), "RateUsPopup/"},
        {"migration",
         [] {
             veloria::EventsHolder<veloria::OnMigrationRewarded>::Invoke({12500, 25, nullptr});
             return std::string();
         },
         "MigrationRewardPopup/"},
    };
    for (const ScreenSize& size : kSizes) {
        auto options = scenario::GalleryOptions(std::string("screens-gallery-") + size.name);
        options.game.firstScene = "Popups";
        veloria::Playtest playtest(Sized(options, size));
        for (const Window& window : windows) {
            ASSERT_EQ(scenario::Play(playtest, "until OpenSettings 10\nwait 1\n"), "") << size.name;
            Check(playtest, size, window, "gallery");
            ASSERT_EQ(scenario::Play(playtest, "restart\n"), "") << size.name;
        }
    }
}

TEST(ScreensScenario, TheFestivalsWindowsFitEverySize) {
    for (const ScreenSize& size : kSizes) {
        veloria::Playtest playtest(
            Sized(scenario::Options(std::string("screens-festival-") + size.name), size));
        std::string error;
        ASSERT_TRUE(playtest.StartFromSave(scenario::FestivalSave(), error)) << error;
        auto next = [&playtest](std::string until) {
            return [&playtest, until = std::move(until)] {
                return scenario::NextFestivalState(playtest) + until;
            };
        };
        const Window windows[] = {
            {"festival_announcement", Script("until EventAnnouncementPopup/Window/Header/Title 20\n"),
             "EventAnnouncementPopup/", "tap EventAnnouncementPopup/Window/CloseButton\nwait 1\n"},
            {"festival_begin", next("until \"Begin\" 10\n"), "EventAnnouncementPopup/", ""},
            {"festival", Script("tap \"Begin\"\nuntil ActiveEventWindow/Window/PlayButton 10\n"),
             "ActiveEventWindow/", "tap ActiveEventWindow/Window/CloseButton\nwait 1\n"},
            {"festival_completed", next("until CompletedEventPopup/Window/Ribbon 10\n"),
             "CompletedEventPopup/", "tap CompletedEventPopup/Window/CloseButton\nwait 1\n"},
        };
        for (const Window& window : windows) {
            Check(playtest, size, window, "festival");
            ASSERT_EQ(scenario::Play(playtest, window.close), "") << window.name << " at " << size.name;
        }
    }
}

TEST(ScreensScenario, TheOffersWindowsFitEverySizeAndTheHudKeepsTheirButtonsApart) {
    // The phone sizes differ only in scale; the desktop window lays the HUD's side columns out on a short
    // screen.
    constexpr ScreenSize kOfferSizes[] = {
        {"360x640", 360, 640}, {"540x960", 540, 960}, {"1080x1920", 1080, 1920}, {"1920x1080", 1920, 1080}};
    for (const ScreenSize& size : kOfferSizes) {
        veloria::Playtest playtest(
            Sized(scenario::Options(std::string("screens-offers-") + size.name), size));
        std::string error;
        ASSERT_TRUE(playtest.StartFromSave(scenario::OffersSave(), error)) << error;
        // The first picture starts the game over with drawing on; it is taken before the walk begins.
        ASSERT_EQ(
            scenario::Play(
                playtest,
                "shot " + (ShotsFolder() / (std::string("offers-start-") + size.name + ".png")).string()),
            "");
        std::vector<std::string> seen;
        const std::string failure = scenario::WalkTheOffers(playtest, [&](const scenario::OfferWindow&
                                                                              window) {
            seen.push_back(window.name);
            const std::string shot =
                (ShotsFolder() / (std::string("offers-") + window.name + "-" + size.name + ".png")).string();
            EXPECT_EQ(scenario::Play(playtest, "shot " + shot), "");
            if (*window.root == 0) {
                const auto overlaps = scenario::OverlappingSideButtons(playtest);
                EXPECT_TRUE(overlaps.empty()) << size.name << ":" << Joined(overlaps);
                const auto buttons = scenario::SideButtons(playtest);
                for (const char* canvas : {"OfferHudButtons/", "ChainedSaleHudPanel/", "PiggyBankHudPanel/"})
                    EXPECT_TRUE(
                        std::ranges::any_of(buttons, [&](const auto& b) { return b.canvas == canvas; }))
                        << canvas << " shows no button at " << size.name;
                return;
            }
            const auto faults = Faults(playtest, size, window.root);
            EXPECT_TRUE(faults.empty()) << window.name << " at " << size.name << ":" << Joined(faults);
        });
        EXPECT_EQ(failure, "") << size.name;
        EXPECT_EQ(seen.size(), 8u) << size.name;
    }
}
