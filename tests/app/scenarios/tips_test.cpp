// The tips employees keep in the real game: a paid customer may leave one, the coin over the employee shows
// it, a tap on the coin or on the HUD's collect-all button pays it, and tips kept in a save are paid after a
// start.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/hud/feedback/collected_money_indicator.h"
#include "game/hud/panels/collect_button.h"
#include "game/simulation/employees/employee.h"
#include "game/startup/player/player_data.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<veloria::Employee*> Employees(veloria::Playtest& playtest) {
    std::vector<veloria::Employee*> found;
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        for (auto* employee : scene->FindComponents<veloria::Employee>(true))
            if (!employee->GetNode().Destroyed()) found.push_back(employee);
    return found;
}

veloria::Employee* Named(veloria::Playtest& playtest, std::string_view name) {
    for (auto* employee : Employees(playtest))
        if (employee->GetNode().Name() == name) return employee;
    return nullptr;
}

std::int32_t AllTips(veloria::Playtest& playtest) {
    std::int32_t sum = 0;
    for (auto* employee : Employees(playtest)) sum += employee->CollectedTips().Value();
    return sum;
}

veloria::CollectButton* CollectAll(veloria::Playtest& playtest) {
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        for (auto* button : scene->FindComponents<veloria::CollectButton>(true)) return button;
    return nullptr;
}

/// Whether the player sees `path` on screen, inside the window.
bool OnScreen(veloria::Playtest& playtest, std::string_view path) {
    for (const auto& item : playtest.Screen())
        if (item.path.ends_with(path) && !item.clipped && !item.covered) return true;
    return false;
}

/// The grown salon of the test saves, with `tips` kept by the employee `name`.
std::filesystem::path SaveWithTips(const std::string& name, int tips) {
    std::ifstream in(std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string edited = text.str();
    const auto record = edited.find("\"Name\": \"" + name + "\"");
    const std::string kept = "\"CollectedTips\": 0";
    const auto field = edited.find(kept, record);
    EXPECT_NE(record, std::string::npos);
    EXPECT_NE(field, std::string::npos);
    edited.replace(field, kept.size(), "\"CollectedTips\": " + std::to_string(tips));
    const auto file = std::filesystem::temp_directory_path() / ("veloria-tips-" + name + ".json");
    std::ofstream(file) << edited;
    return file;
}

}  // namespace

TEST(TipsScenario, TipsKeptInASaveShowAsACoinOverTheEmployeeAndATapPaysThem) {
    veloria::Playtest playtest(scenario::Options("tips-saved"));
    const auto errorsBefore = engine::log::ErrorCount();
    std::string error;
    ASSERT_TRUE(playtest.StartFromSave(SaveWithTips("Michel", 2), error)) << error;
    // The first picture starts the drawing display, which boots the game again: it comes first.
    const auto shot = (std::filesystem::temp_directory_path() / "veloria-tips-coin.png").string();
    ASSERT_EQ(scenario::Play(playtest, "shot " + shot + "\nwait 3\nshot " + shot), "");
    veloria::Employee* michel = Named(playtest, "Michel");
    ASSERT_NE(michel, nullptr);
    ASSERT_EQ(michel->CollectedTips().Value(), 2) << "the save's tips were read";
    const std::int64_t worth = michel->TipsValue();
    EXPECT_GT(worth, 0);
    EXPECT_TRUE(OnScreen(playtest, "Michel/Overhead/Holder/Tips/TipsButton/CoinSize/TipsCoin")) << "the coin shows";

    // The reception's employee stands beside; the tap goes to Michel's coin as a finger's would.
    const std::int64_t before = veloria::PlayerData::SoftMoney();
    ASSERT_EQ(scenario::Play(playtest, "tap Employees/Michel/Overhead/Holder/Tips/TipsButton\nwait 1"), "");
    EXPECT_EQ(michel->CollectedTips().Value(), 0);
    EXPECT_GE(veloria::PlayerData::SoftMoney() - before, worth) << "the tips reached the wallet";
    EXPECT_FALSE(OnScreen(playtest, "Michel/Overhead/Holder/Tips/TipsButton/CoinSize/TipsCoin")) << "the coin is gone";
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}

TEST(TipsScenario, PaidCustomersLeaveTipsThatTheCollectAllButtonPaysAtOnce) {
    veloria::Playtest playtest(scenario::Options("tips-served"));
    std::string error;
    ASSERT_TRUE(
        playtest.StartFromSave(std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json", error))
        << error;
    ASSERT_EQ(scenario::Play(playtest, "wait 3"), "");
    ASSERT_EQ(AllTips(playtest), 0);
    veloria::CollectButton* button = CollectAll(playtest);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->IsShown()) << "nothing to collect yet";

    // Customers are served and pay; some of them tip.
    for (int minute = 0; minute < 5 && AllTips(playtest) == 0; ++minute)
        ASSERT_EQ(scenario::Play(playtest, "wait 60"), "");
    ASSERT_GT(AllTips(playtest), 0) << "no customer tipped in five minutes of a grown salon";
    for (auto* employee : Employees(playtest))
        if (employee->AssignedWorkplace() && employee->AssignedWorkplace()->ID() == "Reception")
            EXPECT_EQ(employee->CollectedTips().Value(), 0) << "the reception takes no tips";
    ASSERT_EQ(scenario::Play(playtest, "wait 0.5"), "");
    EXPECT_TRUE(button->IsShown());
    EXPECT_TRUE(OnScreen(playtest, "HUD/CollectAll/Slide/CollectAllButton")) << "the button slid in";

    const std::int64_t before = veloria::PlayerData::SoftMoney();
    ASSERT_EQ(scenario::Play(playtest, "tap HUD/CollectAll/Slide/CollectAllButton\nwait 1"), "");
    EXPECT_EQ(AllTips(playtest), 0) << "every employee's tips were collected";
    EXPECT_GT(veloria::PlayerData::SoftMoney(), before);
    ASSERT_EQ(scenario::Play(playtest, "wait 0.5"), "");
    EXPECT_FALSE(button->IsShown()) << "the button slides out again";
}
