// The cloud going away in the middle of play: the salon stops behind the notice, and when the cloud is back
// it resumes and the waiting save goes up without the player doing anything.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/simulation/payoff/cash_register_view.h"
#include "game/simulation/runtime/runtime_manager.h"
#include "game/startup/persistence/rdb_service.h"
#include "game/startup/player/player_data.h"
#include "salon_script.h"
#include "scenario.h"
#include "support/stand_in_customer.h"

#include <gtest/gtest.h>

namespace {

veloria::CashRegisterView* Register(veloria::Playtest& playtest) {
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded()) {
        for (auto* view : scene->FindComponents<veloria::CashRegisterView>(true)) {
            if (!view->GetNode().Destroyed() && view->IsAvailable()) return view;
        }
    }
    return nullptr;
}

std::int64_t CloudCoins() {
    auto* database = veloria::StaticDependenciesResolver::Resolve<veloria::RDBService>();
    if (!database || !database->CurrentlyLoadedSave() || !database->CurrentlyLoadedSave()->Player) return -1;
    return database->CurrentlyLoadedSave()->Player->SoftMoney;
}

}  // namespace

TEST(CloudOutageScenario, TheSalonResumesAndTheCloudCatchesUpOnItsOwnWhenTheBackendIsBack) {
    veloria::Playtest playtest(scenario::Options("cloud-outage"));
    ASSERT_EQ(scenario::Play(playtest, scenario::FirstSalonScript() + "wait 1\n"), "");
    veloria::CashRegisterView* view = Register(playtest);
    ASSERT_NE(view, nullptr);

    ASSERT_EQ(scenario::Play(playtest, "backend down"), "");
    test_support::StandInCustomer customer;
    view->TryRegisterCustomer(customer);
    ASSERT_EQ(scenario::Play(playtest, "wait 3\nuntil \"OK\" 30"), "");
    ASSERT_TRUE(veloria::RuntimeManager::IsPaused().Value());
    const std::int64_t wallet = veloria::PlayerData::SoftMoney();
    EXPECT_NE(CloudCoins(), wallet) << "the payment has not reached the cloud yet";

    // No tap on the notice: the game notices the cloud by itself.
    ASSERT_EQ(scenario::Play(playtest, "backend up\nwait 20"), "");
    EXPECT_FALSE(veloria::RuntimeManager::IsPaused().Value());
    EXPECT_EQ(CloudCoins(), wallet);
}
