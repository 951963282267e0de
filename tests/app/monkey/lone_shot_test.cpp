// A screenshot taken in the middle of a run that did not draw shows the salon the run had reached, not the
// loading screen of the game that was started again to draw it.
#include "app/playtest/playtest.h"
#include "app/scenarios/salon_script.h"
#include "app/scenarios/scenario.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/framework/states/i_application_state_machine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(LoneScreenshot, ShowsTheSalonTheRunHadReached) {
    auto options = scenario::Options("lone-shot");
    std::filesystem::remove_all(options.game.dataDir);
    {
        veloria::Playtest playtest(options);
        ASSERT_EQ(scenario::Play(playtest, scenario::FirstSalonScript() + "wait 1\n"), "");
        const auto shot = options.game.dataDir / "salon.png";
        std::string error;
        ASSERT_TRUE(playtest.Run("shot " + shot.string(), error)) << error;
        EXPECT_TRUE(std::filesystem::exists(shot));
        const auto* states =
            veloria::StaticDependenciesResolver::Resolve<veloria::IApplicationStateMachine>();
        ASSERT_NE(states, nullptr);
        EXPECT_TRUE(states->IsRunningMainState());
        for (const auto& item : playtest.Screen())
            EXPECT_FALSE(item.path.starts_with("LoadingScreen/")) << item.path;
    }
    std::filesystem::remove_all(options.game.dataDir);
}

}  // namespace
