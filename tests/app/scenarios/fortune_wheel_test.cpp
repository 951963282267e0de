// The fortune wheel played by taps in the real game: a spin for the gems its button shows, the prize shown
// and taken once, the milestone scale and the free spin's cooldown across restarts and time away, and a game
// killed while the wheel turns, whose prize is shown and paid once at the next start.
#include "offers_script.h"
#include "salon_items.h"
#include "scenario.h"
#include "to_do_script.h"

#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "game/events/wheel/cat_bed_view.h"
#include "game/events/wheel/fortune_spinner.h"
#include "game/events/wheel/i_fortune_spinner_service.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/windows/window_gates.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/player/player_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// These are parts of node paths, used both as the target of a tap in a script and as the substring
// Find looks for. The prize layer's path is also the start of its caption's path, so a search for
// the layer can match the caption as well.
constexpr const char* kWheelButton = "FortuneWheelHud/WheelButtons/FortuneWheelButton";
constexpr const char* kGemSpin = "FortuneSpinner/Window/Buttons/GemSpin";
constexpr const char* kFreeSpin = "FortuneSpinner/Window/Buttons/FreeSpin/Watch";
constexpr const char* kPrizeLayer = "FortuneSpinner/Window/RewardLayer";
constexpr const char* kPrizeCaption = "FortuneSpinner/Window/RewardLayer/Caption";
constexpr const char* kClose = "FortuneSpinner/Window/CloseButton";
constexpr const char* kHudFreeSpin = "FortuneWheelHud/WheelButtons/FreeSpin/FreeSpinButton";
const fs::path kMidgame = fs::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json";

// Returns the first uncovered item whose path contains the part, or null. The pointer goes into
// the vector passed in, so a caller that reads the item keeps the screen in a variable. A
// temporary Screen() serves only for comparing the result with null in the same statement.
const veloria::Playtest::Visible* Find(const std::vector<veloria::Playtest::Visible>& screen,
                                       const std::string& part) {
    // A covered item counts as absent, but a disabled one is still returned, which lets the tests
    // read a greyed button's text and its disabled flag.
    for (const auto& item : screen)
        if (item.path.find(part) != std::string::npos && !item.covered) return &item;
    return nullptr;
}

// Looks the service up in the main container as it is now, or gives null. The tests call this
// again after each restart instead of keeping the pointer they had before it.
veloria::IFortuneSpinnerService* Wheel(veloria::Playtest& playtest) {
    engine::Container* container = scenario::MainContainer(playtest);
    return container ? container->TryResolve<veloria::IFortuneSpinnerService>() : nullptr;
}

/// Counts the wheel's grants, and its lootboxes by the milestone points they add.
struct Grants {
    // The handler captures this, so the object has to stay where it was built for as long as the
    // subscription lives. Both members are initialised before this body runs, so the count is zero
    // before an event can arrive.
    Grants() {
        veloria::EventsHolder<veloria::OnGetReward>::Subscribe(
            listener, [this](const veloria::OnGetReward& e) {
                // Rewards from other senders pass through the same event, so the sender's name is
                // what keeps them out of the count.
                if (e.Sender.Name() == veloria::IFortuneSpinnerService::kSenderName) ++count;
            });
    }
    engine::Owner listener;
    int count = 0;
};

// Compares whole animation names, not parts of them, and gives false for an empty list.
bool Plays(const veloria::CatBedView& bed, const std::vector<std::string>& names) {
    return std::ranges::find(names, bed.CurrentAnimation()) != names.end();
}

// Makes the target an exact copy. Clearing it first drops files that the source does not have, and
// the copy would otherwise throw on files already there. Removing a folder that does not exist is
// no error, but the target's parent must exist.
void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

}  // namespace

TEST(FortuneWheelScenario, ASpinForGemsPaysItsPrizeOnceAndAGameKilledMidSpinPaysItAtTheNextStart) {
    const auto errorsBefore = engine::log::ErrorCount();
    // The process id keeps test runs going on at the same time from sharing this folder.
    const fs::path killed =
        fs::temp_directory_path() / ("veloria-wheel-killed-" + std::to_string(::getpid()));
    // Declared outside the block because the first game fills these in and the second, started
    // from the copied folder, is checked against them.
    std::int32_t gemsAfterCharge = 0;
    std::int32_t pointsAfterSpin = 0;
    {
        // The inner block ends the first game before the second one is built.
        veloria::Playtest playtest(scenario::Options("wheel"));
        std::string error;
        ASSERT_TRUE(playtest.StartFromSave(kMidgame, error)) << error;
        Grants grants;
        // During a cut-scene dialogue the wheel refuses to open, and stays closed.
        auto& gates = veloria::WindowGates::Get();
        // The gates are shared, so the earlier predicate is kept and put back after the tap.
        // Without that, the next tap on the same button would be refused too.
        auto dialogue = gates.isDialogueRunning;
        gates.isDialogueRunning = [] { return true; };
        // Play returns an empty text when the whole script went through and the reason otherwise.
        // The tap itself succeeds here; the refusal shows only in the window staying hidden.
        ASSERT_EQ(scenario::Play(playtest, std::string("wait 2\ntap ") + kWheelButton + "\nwait 0.5"), "");
        gates.isDialogueRunning = dialogue;
        ASSERT_NE(scenario::FindComponent<veloria::FortuneSpinner>(playtest), nullptr);
        EXPECT_TRUE(scenario::FindComponent<veloria::FortuneSpinner>(playtest)->IsHidden());
        EXPECT_EQ(Find(playtest.Screen(), kGemSpin), nullptr);
        ASSERT_EQ(scenario::Play(playtest, std::string("tap ") + kWheelButton + "\nwait 0.5"), "");
        veloria::IFortuneSpinnerService* wheel = Wheel(playtest);
        ASSERT_NE(wheel, nullptr);
        auto screen = playtest.Screen();
        const auto* gemSpin = Find(screen, kGemSpin);
        ASSERT_NE(gemSpin, nullptr) << "the wheel opens from its HUD button";
        EXPECT_NE(gemSpin->text.find("10"), std::string::npos)
            << "the gem button shows the price: " << gemSpin->text;

        const std::int32_t gems = veloria::PlayerData::HardMoney();
        const std::int32_t points = wheel->MileStonePoints().Value();
        ASSERT_EQ(scenario::Play(playtest, std::string("tap ") + kGemSpin + "\nwait 0.5"), "");
        EXPECT_EQ(veloria::PlayerData::HardMoney(), gems - 10) << "the price shown is the price charged";
        // The prize is already settled while the wheel still turns, which is why a copy of the
        // folder taken at this moment can bring it back in the second game.
        ASSERT_NE(wheel->WaitingReward(), nullptr);
        EXPECT_EQ(Find(playtest.Screen(), kGemSpin), nullptr) << "no second spin while the wheel turns";
        // What a kill now would leave behind: the data folder as it is on disk.
        CopyFolder(playtest.Settings().dataDir, killed);
        gemsAfterCharge = veloria::PlayerData::HardMoney();

        // With the half second played after the tap, this makes seven seconds from the start of
        // the spin, the same time the other tests give the wheel to stop.
        ASSERT_EQ(scenario::Play(playtest, "wait 6.5"), "");
        screen = playtest.Screen();
        const auto* caption = Find(screen, kPrizeCaption);
        ASSERT_NE(caption, nullptr) << "the prize shows once the wheel stops";
        EXPECT_EQ(caption->text, "Tap to take your prize");
        // Taking a prize adds a milestone point, and a prize paid through a grant raises the count
        // too, so a sum of zero rules out both.
        EXPECT_EQ(grants.count + (wheel->MileStonePoints().Value() - points), 0)
            << "nothing paid before the tap";

        ASSERT_EQ(scenario::Play(playtest, std::string("tap ") + kPrizeLayer + "\nwait 0.5"), "");
        // A tap on something that is not there makes Play return a reason, so here a failure is
        // the expected result.
        EXPECT_NE(scenario::Play(playtest, std::string("tap ") + kPrizeLayer), "")
            << "the prize layer is gone after the first tap";
        pointsAfterSpin = wheel->MileStonePoints().Value();
        // The scale starts over at 15: from 3 points a spin leads to 4, and from 14 it leads to 0.
        EXPECT_EQ(pointsAfterSpin, (points + 1) % 15);
        EXPECT_LE(grants.count, 1) << "one grant (none for a lootbox, which goes to the box queue)";
        EXPECT_EQ(wheel->WaitingReward(), nullptr);
        ASSERT_NE(Find(playtest.Screen(), kGemSpin), nullptr) << "the spin buttons come back";

        ASSERT_EQ(scenario::Play(playtest, std::string("tap ") + kClose + "\nwait 0.5\nrestart\nwait 4"), "");
        wheel = Wheel(playtest);
        ASSERT_NE(wheel, nullptr);
        EXPECT_EQ(wheel->MileStonePoints().Value(), pointsAfterSpin)
            << "the milestone points survive a restart";
        EXPECT_EQ(wheel->WaitingReward(), nullptr);
        EXPECT_EQ(Find(playtest.Screen(), kPrizeCaption), nullptr) << "a paid prize is not shown again";
    }

    // The game killed while the wheel turned starts on what it left.
    auto options = scenario::Options("wheel-after-kill");
    // The folder must be filled before Playtest is built from these options. No save is loaded by
    // hand afterwards, so the game starts on the copied data.
    CopyFolder(killed, options.game.dataDir);
    veloria::Playtest playtest(options);
    Grants grants;
    ASSERT_EQ(scenario::Play(playtest, "wait 6"), "");
    veloria::IFortuneSpinnerService* wheel = Wheel(playtest);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gemsAfterCharge)
        << "the spin is neither refunded nor charged again";
    ASSERT_NE(wheel->WaitingReward(), nullptr) << "the prize of the cut spin waits";
    const auto screen = playtest.Screen();
    const auto* caption = Find(screen, kPrizeCaption);
    ASSERT_NE(caption, nullptr) << "the wheel opens by itself to show it";
    EXPECT_EQ(caption->text, "Your last spin's prize waited for you");
    ASSERT_EQ(scenario::Play(playtest, std::string("tap ") + kPrizeLayer + "\nwait 0.5"), "");
    EXPECT_EQ(wheel->WaitingReward(), nullptr) << "the tap takes it";
    // The copy was made before the point was added, so matching the first game's total means the
    // cut spin was paid exactly once. With 3 points in the copy, both games end at 4.
    EXPECT_EQ(wheel->MileStonePoints().Value(), pointsAfterSpin);
    // The last start gets the same six seconds in which the waiting prize had appeared before, so
    // finding no caption afterwards means something.
    ASSERT_EQ(scenario::Play(playtest, std::string("tap ") + kClose + "\nwait 6\nrestart\nwait 6"), "");
    wheel = Wheel(playtest);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->WaitingReward(), nullptr) << "paid once, then gone from the save";
    EXPECT_EQ(wheel->MileStonePoints().Value(), pointsAfterSpin);
    EXPECT_EQ(Find(playtest.Screen(), kPrizeCaption), nullptr);
    EXPECT_LE(grants.count, 1);
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
    fs::remove_all(killed);
}

TEST(FortuneWheelScenario, TheFreeSpinWaitsAnHourAcrossRestartsAndTimeAwayAndTheHudButtonFollowsIt) {
    veloria::Playtest playtest(scenario::Options("wheel-free"));
    std::string error;
    ASSERT_TRUE(playtest.StartFromSave(kMidgame, error)) << error;
    ASSERT_EQ(scenario::Play(playtest, "wait 2"), "");
    const auto ready = playtest.Screen();
    const auto* hud = Find(ready, kHudFreeSpin);
    ASSERT_NE(hud, nullptr) << "a free spin is ready and the salon has its cat bed";
    // After two seconds of play a two-minute count stands near 01:58, and the prefix accepts 01:50
    // to 01:59.
    EXPECT_TRUE(hud->text.starts_with("01:5")) << "the HUD button counts its two minutes down: " << hud->text;
    // The two seconds already played put each look just past a change: 122 seconds in, the button
    // has gone, and at 242 it is back.
    ASSERT_EQ(scenario::Play(playtest, "wait 120"), "");
    EXPECT_EQ(Find(playtest.Screen(), kHudFreeSpin), nullptr) << "then it steps away for two minutes";
    ASSERT_EQ(scenario::Play(playtest, "wait 120"), "");
    ASSERT_NE(Find(playtest.Screen(), kHudFreeSpin), nullptr) << "and comes back";

    veloria::CatBedView* bed = scenario::FindComponent<veloria::CatBedView>(playtest);
    ASSERT_NE(bed, nullptr);
    ASSERT_NE(bed->Cat(), nullptr) << "the bed holds the cat's skeleton";
    EXPECT_TRUE(Plays(*bed, veloria::CatBedView::kAdsReadyAnimations)) << bed->CurrentAnimation();

    // The whole way of a free spin: open the wheel from the HUD, ask for the advert, wait up to
    // five seconds for its close button, let it run, close it, give the wheel seven seconds and
    // take the prize.
    ASSERT_EQ(scenario::Play(playtest, std::string("tap ") + kHudFreeSpin + "\nwait 0.5\ntap " + kFreeSpin +
                                           "\nuntil CloseAdvert 5\nwait 16\ntap CloseAdvert\nwait 7\ntap " +
                                           kPrizeLayer + "\nwait 0.5"),
              "");
    veloria::IFortuneSpinnerService* wheel = Wheel(playtest);
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(wheel->IsCooldownRightNow().Value());
    EXPECT_TRUE(Plays(*bed, veloria::CatBedView::kAnimationForRandom))
        << "the cat settles down: " << bed->CurrentAnimation();
    auto screen = playtest.Screen();
    const auto* free = Find(screen, kFreeSpin);
    ASSERT_NE(free, nullptr);
    EXPECT_TRUE(free->disabled) << "no second free spin during the cooldown";
    // The script above lasts about half a minute at most, so an hour's cooldown is still in its
    // first minute and reads 59 and some seconds.
    EXPECT_NE(free->text.find("59:"), std::string::npos) << "it counts the hour down: " << free->text;

    ASSERT_EQ(scenario::Play(playtest, std::string("tap ") + kClose + "\nwait 0.5"), "");
    EXPECT_EQ(Find(playtest.Screen(), kHudFreeSpin), nullptr) << "the HUD button hides during the cooldown";

    // A to-do list's "go to" for the wheel brings the camera over the bed; a prize on show when something
    // hides the window is taken, not lost.
    veloria::PlayerData::SetHard(50);
    const std::int32_t points = wheel->MileStonePoints().Value();
    // The script stops with the prize on show and untapped, so that only the hiding of the window
    // can take it.
    ASSERT_EQ(scenario::Play(playtest,
                             std::string("tap ") + kWheelButton + "\nwait 0.5\ntap " + kGemSpin + "\nwait 7"),
              "");
    ASSERT_NE(wheel->WaitingReward(), nullptr);
    veloria::OnGoTo goTo;
    // The event is raised directly, with the bed's type as its target, so no to-do list has to be
    // opened.
    goTo.Argument1 = veloria::TypeIdentity("CatBed");
    veloria::EventsHolder<veloria::OnGoTo>::Invoke(goTo);
    ASSERT_EQ(scenario::Play(playtest, "wait 1"), "");
    EXPECT_EQ(wheel->WaitingReward(), nullptr) << "hiding the window took the prize";
    EXPECT_EQ(wheel->MileStonePoints().Value(), (points + 1) % 15);
    EXPECT_TRUE(scenario::FindComponent<veloria::FortuneSpinner>(playtest)->IsHidden());
    engine::Camera* camera = nullptr;
    // The loaded scenes are searched for the camera by its node's name, since there may be
    // several.
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        for (engine::Camera* each : scene->Cameras())
            if (each->GetNode().Name() == "mainCam") camera = each;
    ASSERT_NE(camera, nullptr);
    const engine::Vec2 at = camera->GetNode().WorldPosition();
    const engine::Vec2 target = bed->GetNode().WorldPosition();
    EXPECT_LT(std::hypot(at.x - target.x, at.y - target.y), 3.0f) << "the camera went to the bed";

    // The number after restart is the time away in seconds, here half of the 3600 the cooldown
    // lasts.
    ASSERT_EQ(scenario::Play(playtest, "restart 1800\nwait 4"), "");
    wheel = Wheel(playtest);
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(wheel->IsCooldownRightNow().Value()) << "half an hour away leaves half the cooldown";
    // The cast drops the odd seconds: 1775 seconds left would give 29. The range leaves room for
    // the time played since the spin.
    const auto left = std::chrono::duration_cast<std::chrono::minutes>(wheel->CurrentSpan().Value()).count();
    EXPECT_GE(left, 28);
    EXPECT_LE(left, 30);

    // Together with the first absence this makes 3700 seconds, past the hour even without the time
    // played.
    ASSERT_EQ(scenario::Play(playtest, "restart 1900\nwait 4"), "");
    wheel = Wheel(playtest);
    ASSERT_NE(wheel, nullptr);
    EXPECT_FALSE(wheel->IsCooldownRightNow().Value()) << "the hour is over";
    EXPECT_NE(Find(playtest.Screen(), kHudFreeSpin), nullptr) << "and the HUD button is back";

    // Once the returning player's greetings are away, a tap on the cat's bed opens the wheel too.
    scenario::CloseGreetings(playtest);
    ASSERT_EQ(scenario::Play(playtest, "wait 1"), "");
    // The popup may or may not come up, and a tap on a missing button would fail the script, so it
    // is closed only when seen.
    if (Find(playtest.Screen(), "ChainedRewardsPopup/Window/CloseButton"))
        ASSERT_EQ(scenario::Play(playtest, "tap ChainedRewardsPopup/Window/CloseButton\nwait 1"), "");
    ASSERT_EQ(scenario::CloseOfferPopups(playtest), "");
    ASSERT_EQ(scenario::Play(playtest, scenario::TapItem(playtest, "CatBed") + "wait 1"), "");
    EXPECT_FALSE(scenario::FindComponent<veloria::FortuneSpinner>(playtest)->IsHidden())
        << "the bed opened the wheel";
}

TEST(FortuneWheelScenario, ANewSalonSpinsOnlyForGemsAndABoxWonBeforeTheInfluencersComesStraightAway) {
    veloria::Playtest playtest(scenario::Options("wheel-new"));
    ASSERT_EQ(scenario::Play(playtest, scenario::FirstSalonScript() + "wait 1"), "");
    veloria::IFortuneSpinnerService* wheel = Wheel(playtest);
    ASSERT_NE(wheel, nullptr);
    // Five gems are below the price of ten, yet the gem button can still be tapped; the refusal
    // comes after the tap.
    veloria::PlayerData::SetHard(5);
    veloria::EventsHolder<veloria::OnRequestFortuneSpinner>::Invoke({"test"});
    ASSERT_EQ(scenario::Play(playtest, "wait 1"), "");
    auto screen = playtest.Screen();
    const auto* free = Find(screen, kFreeSpin);
    ASSERT_NE(free, nullptr);
    EXPECT_TRUE(free->disabled) << "no free spin without the cat bed";
    EXPECT_EQ(Find(playtest.Screen(), kHudFreeSpin), nullptr);

    ASSERT_EQ(scenario::Play(playtest, std::string("tap ") + kGemSpin + "\nwait 1"), "");
    EXPECT_EQ(veloria::PlayerData::HardMoney(), 5) << "too few gems: nothing is charged";
    EXPECT_EQ(wheel->WaitingReward(), nullptr) << "and nothing is spun";
    EXPECT_NE(Find(playtest.Screen(), "ConfirmationPopup/"), nullptr) << "the shortage is explained";
    ASSERT_EQ(scenario::Play(playtest, "tap ConfirmationPopup/Window/CloseButton\nwait 1"), "");

    veloria::PlayerData::SetHard(50);
    // The influencers (and with them the lootboxes' flights) not open yet.
    auto* features = scenario::MainContainer(playtest)->TryResolve<veloria::IFeaturesAvailabilityService>();
    ASSERT_NE(features, nullptr);
    // Switched off explicitly, so the result does not depend on what the first salon has opened.
    features->AffectAvailability(veloria::FeatureType::Influencers, false);
    // Fixes the outcome before the tap, as this case needs a lootbox and cannot leave it to
    // chance.
    wheel->SetTutorialSector("Lootbox");
    Grants grants;
    const std::int32_t points = wheel->MileStonePoints().Value();
    // No tap on the prize layer here, unlike in the other spins: the box has to be taken without
    // one.
    ASSERT_EQ(scenario::Play(playtest, std::string("tap ") + kGemSpin + "\nwait 7"), "");
    EXPECT_EQ(wheel->WaitingReward(), nullptr) << "the box is taken at once";
    EXPECT_EQ(Find(playtest.Screen(), kPrizeCaption), nullptr) << "with no prize popup";
    EXPECT_EQ(grants.count, 0) << "a box goes to the box queue, not through a grant";
    // No wrap at 15 is needed, because the only earlier try in this new salon was refused and spun
    // nothing.
    EXPECT_EQ(wheel->MileStonePoints().Value(), points + 1);
    EXPECT_NE(Find(playtest.Screen(), kGemSpin), nullptr) << "and the wheel is ready again";
}
