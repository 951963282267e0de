// The cash register in the real game: a served customer pays there once, the coins and experience reach the
// wallet and stay after a restart, and a cloud out of reach pauses the salon behind its notice until it is
// back.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/simulation_events.h"
#include "game/simulation/payoff/cash_register_view.h"
#include "game/simulation/runtime/runtime_manager.h"
#include "game/simulation/stations/station_services.h"
#include "game/startup/player/player_data.h"
#include "salon_script.h"
#include "scenario.h"
#include "support/stand_in_customer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

namespace {

/// Where a picture of this test goes: beside the other scratch files, never in the source tree.
std::string Shot(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string("veloria-payoff-") + name + ".png"))
        .string();
}

/// The first salon a new player builds: the hall, the reception, the manicure table and the register.
std::string BuildFirstSalon() {
    // The first picture starts the drawing display, which boots the game again: it comes first.
    return "shot " + Shot("start") + "\n" + scenario::FirstSalonScript() + "wait 1\n";
}

/// The register standing in the salon.
veloria::CashRegisterView* Register(veloria::Playtest& playtest) {
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded()) {
        for (auto* view : scene->FindComponents<veloria::CashRegisterView>(true)) {
            if (!view->GetNode().Destroyed() && view->IsAvailable()) return view;
        }
    }
    return nullptr;
}

}  // namespace

TEST(PayoffScenario, APaymentReachesTheWalletOnceAndSurvivesARestart) {
    veloria::Playtest playtest(scenario::Options("payoff"));
    const auto errorsBefore = engine::log::ErrorCount();
    ASSERT_EQ(scenario::Play(playtest, BuildFirstSalon()), "");
    veloria::CashRegisterView* view = Register(playtest);
    ASSERT_NE(view, nullptr) << "the built register is a cash register view";
    ASSERT_TRUE(view->IsAvailable());
    ASSERT_NE(view->PayoffQueue(), nullptr);
    // Other customers of the salon may pay meanwhile: the stand-in's own payments are counted.
    test_support::StandInCustomer customer;
    customer.wish = veloria::WorkType::Manicure;
    std::vector<veloria::OnCustomerPaidOff> payments;
    engine::Lifetime life;
    veloria::EventsHolder<veloria::OnCustomerPaidOff>::Subscribe(life,
                                                                 [&](const veloria::OnCustomerPaidOff& paid) {
                                                                     if (paid.Customer == &customer)
                                                                         payments.push_back(paid);
                                                                 });
    const std::int64_t coins = veloria::PlayerData::SoftMoney();
    const double experience = veloria::PlayerData::CurrentExperience();
    view->TryRegisterCustomer(customer);
    ASSERT_EQ(scenario::Play(playtest, "wait 0.3\nshot " + Shot("countdown") + "\nwait 3\nshot " +
                                           Shot("paid") + "\nwait 5"),
              "");
    ASSERT_EQ(payments.size(), 1u) << "paid once";
    EXPECT_GT(payments[0].Money, 1) << "the manicure's income, not the fallback coin";
    EXPECT_EQ(payments[0].CashRegister, view);
    EXPECT_GE(veloria::PlayerData::SoftMoney() - coins, payments[0].Money) << "the coins reached the wallet";
    EXPECT_GT(veloria::PlayerData::CurrentExperience(), experience);
    EXPECT_EQ(view->CurrentCustomer().Value(), nullptr);

    // Nothing runs between reading the wallet and the restart, so the saved game must hold exactly this.
    const std::int64_t wallet = veloria::PlayerData::SoftMoney();
    ASSERT_EQ(scenario::Play(playtest, "restart\nuntil Marker_MainArea_3/Box/Sticker 30\nwait 2"), "");
    EXPECT_EQ(veloria::PlayerData::SoftMoney(), wallet) << "the payment was saved";
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}

TEST(PayoffScenario, ACloudOutOfReachPausesTheSalonBehindItsNoticeUntilItIsBack) {
    veloria::Playtest playtest(scenario::Options("payoff-offline"));
    ASSERT_EQ(scenario::Play(playtest, BuildFirstSalon()), "");
    veloria::CashRegisterView* view = Register(playtest);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(veloria::RuntimeManager::IsPaused().Value());

    ASSERT_EQ(scenario::Play(playtest, "backend down"), "");
    test_support::StandInCustomer customer;
    view->TryRegisterCustomer(customer);
    ASSERT_EQ(scenario::Play(playtest, "wait 3\nuntil \"OK\" 30\nshot " + Shot("offline")), "");
    EXPECT_TRUE(veloria::RuntimeManager::IsPaused().Value()) << "the failed upload paused the salon";

    ASSERT_EQ(scenario::Play(playtest, "backend up\ntap \"OK\"\nwait 3"), "");
    EXPECT_FALSE(veloria::RuntimeManager::IsPaused().Value()) << "the retry went through and resumed it";
}
