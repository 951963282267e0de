// The manicure game in the real game, played by the mouse as a finger: filed side by side, painted on the hue
// strip, scored and claimed once; left by the back key without a reward; the runs kept across a restart.
#include "manicure_script.h"
#include "scenario.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/events/manicure/manicure_mini_game.h"
#include "game/events/manicure/reward_stage_ui.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/framework/seams/i_mini_games_service.h"
#include "game/hud/sound/sound_manager.h"
#include "game/startup/player/player_data.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using veloria::SharpenSide;

// Null while the mini game's scene isn't loaded. The game belongs to that scene, so it has to be
// fetched again for each new run.
veloria::ManicureMiniGame* Game(veloria::Playtest& playtest) { return scenario::ManicureGame(playtest); }

// Resolved on each call, so that no test holds on to the service of a game that a restart has
// ended.
veloria::IMiniGamesService* MiniGames() {
    return veloria::StaticDependenciesResolver::Resolve<veloria::IMiniGamesService>();
}

// Returns a pointer into the given list, which the caller must keep alive while using it. The
// first path that contains the part wins, wherever it occurs: "ClaimButton" also matches
// "FirstRunClaimButton".
const veloria::Playtest::Visible* Shown(const std::vector<veloria::Playtest::Visible>& screen,
                                        const std::string& part) {
    for (const auto& item : screen)
        if (item.path.find(part) != std::string::npos && !item.covered && !item.clipped) return &item;
    return nullptr;
}

// The temporary screen lives until the end of this statement, long enough because the pointer is
// only tested for null.
bool Shows(veloria::Playtest& playtest, const std::string& part) { return Shown(playtest.Screen(), part); }

/// Taps the button, then the same place again at once, as an impatient finger does during the fade.
std::string TapTwice(veloria::Playtest& playtest, const std::string& part) {
    // Read before the first tap, since the second one goes to a place and not to a name: the
    // button may no longer be tappable by then. The place is its centre, so x 100 and width 80
    // give 140.
    const auto screen = playtest.Screen();
    const veloria::Playtest::Visible* button = Shown(screen, part);
    if (!button) return part + " is not shown";
    return scenario::Play(playtest,
                          fmt::format("tap {}\ntap {} {}\nwait 0.1", part, button->x + button->width / 2,
                                      button->y + button->height / 2));
}

using scenario::FileSide;

}  // namespace

TEST(MiniGameScenario, AFirstManicureIsFiledPaintedScoredAndPaidOnce) {
    veloria::Playtest playtest(scenario::Options("mini-game"));
    std::string error;
    ASSERT_TRUE(
        playtest.StartFromSave(std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json", error))
        << error;
    const auto errorsBefore = engine::log::ErrorCount();
    ASSERT_EQ(scenario::Play(playtest, "wait 2\nscreen\nminigame\nwait 2\nscreen"), "");
    ASSERT_TRUE(MiniGames()->IsRunning());
    EXPECT_TRUE(MiniGames()->Current().Value()->IsTutorialRun) << "the saved player never played one";
    EXPECT_FALSE(Shows(playtest, "LowerPanel/Bar")) << "the salon's HUD steps aside";
    veloria::ManicureMiniGame* game = Game(playtest);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GameDto().FormType, veloria::NailFormType::Tutorial);
    // The low match at the start shows that the 0.95 demanded later comes from the strokes.
    const float unfiled = game->CurrentHandler()->GetFormMatching();
    EXPECT_LT(unfiled, 0.8f);

    // FileSide returns an empty string once the side is filed, or the reason it gave up, at the
    // latest after 80 strokes. The number in the message tells which side failed.
    for (const SharpenSide side : {SharpenSide::Left, SharpenSide::Right, SharpenSide::Front})
        ASSERT_EQ(FileSide(playtest, side), "") << static_cast<int>(side);
    EXPECT_GE(game->CurrentHandler()->GetFormMatching(), 0.95f);

    // The target is hue 0.9; the strip runs from x 70 to 470 of the screen.
    ASSERT_EQ(scenario::Play(playtest, "tap NextButton\nwait 1\nscreen\ntap 430 805\nwait 0.5"), "");
    // The tap at x 430 lies 360 into a strip 400 wide, and 360 / 400 = 0.9.
    EXPECT_NEAR(game->GameDto().SelectedColor, 0.9f, 0.1f);
    const std::int32_t gems = veloria::PlayerData::HardMoney();
    ASSERT_EQ(scenario::Play(playtest, "tap NextButton\nwait 2"), "");
    EXPECT_EQ(game->GameDto().StarsCount, 3);
    ASSERT_TRUE(Shows(playtest, "FirstRunClaimButton"));
    EXPECT_FALSE(Shows(playtest, "AdvertButton")) << "the first game's reward is fixed";

    // A second tap during the closing fade pays nothing more.
    ASSERT_EQ(TapTwice(playtest, "FirstRunClaimButton"), "");
    // A reward paid twice would show as 24 more. The same sum is checked again once the closing
    // fade is over.
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems + 12);
    ASSERT_EQ(scenario::Play(playtest, "wait 3\nscreen"), "");
    EXPECT_FALSE(MiniGames()->IsRunning());
    // With the scene gone the game pointer from above is no longer valid; it is assigned anew
    // before its next use.
    EXPECT_EQ(playtest.GetApplication().GetRuntime().GetScenes().Find("MiniGames"), nullptr);
    EXPECT_TRUE(Shows(playtest, "LowerPanel/Bar")) << "the salon is back as it was";
    EXPECT_FALSE(veloria::SoundManager::MutedNow(veloria::SoundSourceType::UI)) << "and heard again";
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems + 12);
    EXPECT_EQ(MiniGames()->GetMiniGameData(veloria::MiniGameType::Manicure)->RunCount(), 1);
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);

    // After a restart the run still counts: the next game is a timed one, which the back key leaves unpaid.
    ASSERT_EQ(scenario::Play(playtest, "restart\nwait 3\nminigame\nwait 2\nscreen"), "");
    ASSERT_TRUE(MiniGames()->IsRunning());
    EXPECT_FALSE(MiniGames()->Current().Value()->IsTutorialRun);
    game = Game(playtest);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsTimerRunning());
    EXPECT_TRUE(Shows(playtest, "TimerText"));
    const std::int64_t coins = veloria::PlayerData::SoftMoney();
    ASSERT_EQ(scenario::Play(playtest, "key Escape\nkey Escape\nwait 3\nscreen"), "");
    EXPECT_FALSE(MiniGames()->IsRunning());
    EXPECT_TRUE(Shows(playtest, "LowerPanel/Bar"));
    EXPECT_FALSE(veloria::SoundManager::MutedNow(veloria::SoundSourceType::UI));
    EXPECT_EQ(MiniGames()->GetMiniGameData(veloria::MiniGameType::Manicure)->RunCount(), 2) << "counted once";
    // The salon goes on earning during the wait, so the coins can't be expected to stay equal. The
    // limit leaves room for those takings.
    EXPECT_LE(veloria::PlayerData::SoftMoney() - coins, 2000)
        << "no mini game reward, only the salon's takings";
}

TEST(MiniGameScenario, TheTimerEndsAGameAtItsResultAndStopsThere) {
    veloria::Playtest playtest(scenario::Options("mini-game-timer"));
    std::string error;
    ASSERT_TRUE(
        playtest.StartFromSave(std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json", error))
        << error;
    // The first game would be the tutorial one, so it is left at once with the back key. That run
    // still counts, which makes the second game a timed one.
    ASSERT_EQ(scenario::Play(playtest, "wait 2\nminigame\nwait 2\nkey Escape\nwait 3\nminigame\nwait 1"), "");
    veloria::ManicureMiniGame* game = Game(playtest);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->IsTimerRunning());
    // 30 seconds, and 10 more for reaching the colour.
    ASSERT_EQ(scenario::Play(playtest, "wait 20\ntap NextButton\nwait 10"), "");
    // About 31 seconds have passed, 1 + 20 + 10, so the first 30 alone would have run out. The
    // game still being at the colour proves that the extra 10 were added.
    EXPECT_EQ(game->CurrentStage().Value(), veloria::ManicureStage::Coloring);
    ASSERT_EQ(scenario::Play(playtest, "wait 12\nscreen"), "");
    // Another 12 make about 43, beyond the full 40, so the timer itself has to bring the result.
    EXPECT_EQ(game->CurrentStage().Value(), veloria::ManicureStage::Calculating);
    EXPECT_FALSE(game->IsTimerRunning()) << "the result is not scored again behind its screen";
    EXPECT_TRUE(Shows(playtest, "ClaimButton"));
    const std::int64_t coins = veloria::PlayerData::SoftMoney();
    const std::int64_t reward = game->GameDto().Rewards.front().NumData();
    // As long as a whole game with its extra time: a timer still running behind the result would
    // end once more here.
    ASSERT_EQ(scenario::Play(playtest, "wait 40"), "");
    ASSERT_EQ(TapTwice(playtest, "Buttons/ClaimButton"), "");
    ASSERT_EQ(scenario::Play(playtest, "wait 3"), "");
    EXPECT_FALSE(MiniGames()->IsRunning());
    // Includes what the salon earned meanwhile, hence a range and not an exact sum. With a reward
    // of 500, one payment gives 500 or a little more, and two give at least 1000.
    const std::int64_t gained = veloria::PlayerData::SoftMoney() - coins;
    EXPECT_GE(gained, reward);
    EXPECT_LT(gained, 2 * reward) << "paid once";
}
