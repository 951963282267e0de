// What a new player buys is kept even when the game ends before the first customer pays: the hall and its
// furniture are saved as they are bought, not only with the first payment.
#include "app/playtest/playtest.h"
#include "app/scenarios/salon_script.h"
#include "app/scenarios/scenario.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/salon/model/salon_container.h"
#include "game/startup/player/player_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(EarlyPurchaseSave, TheFirstSalonOutlivesARestartBeforeAnyCustomerPays) {
    auto options = scenario::Options("early-purchase");
    std::filesystem::remove_all(options.game.dataDir);
    {
        veloria::Playtest playtest(options);
        ASSERT_EQ(scenario::Play(playtest, scenario::FirstSalonScript() + "wait 1\n"), "");
        auto* salon = veloria::StaticDependenciesResolver::Resolve<veloria::SalonContainer>();
        ASSERT_NE(salon, nullptr);
        const auto rooms = salon->AvailableAreaList().Count();
        const auto coins = veloria::PlayerData::SoftMoney();
        ASSERT_GE(rooms, 1u);
        ASSERT_EQ(veloria::PlayerData::CurrentExperience(), 0) << "a customer paid already: nothing is shown";

        ASSERT_EQ(scenario::Play(playtest, "restart"), "");
        std::string failure;
        ASSERT_TRUE(playtest.PassOpening(failure)) << failure;
        salon = veloria::StaticDependenciesResolver::Resolve<veloria::SalonContainer>();
        ASSERT_NE(salon, nullptr);
        EXPECT_EQ(salon->AvailableAreaList().Count(), rooms);
        EXPECT_EQ(veloria::PlayerData::SoftMoney(), coins) << "the price was paid once and is not given back";
    }
    std::filesystem::remove_all(options.game.dataDir);
}

}  // namespace
