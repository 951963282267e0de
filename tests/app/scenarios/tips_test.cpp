// The tips in the real game: a paid customer may leave one, the coin over the employee shows it, a tap on the
// coin or on the HUD's collect-all button pays it, tips kept in a save are paid after a start, and the tips
// cabinet's popup pays its tips as they are, or doubled for a watched advert.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/hud/panels/collect_button.h"
#include "game/salon/equipment/equipment_models.h"
#include "game/salon/equipment_window/equipment_info_window.h"
#include "game/simulation/employees/employee.h"
#include "game/simulation/payoff/collected_money_indicator.h"
#include "game/simulation/stations/tips_views.h"
#include "game/startup/player/player_data.h"
#include "salon_items.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Nodes already marked as destroyed are left out, since the search can still return them. The
// pointers are not owned, so look employees up again after the game is started anew.
std::vector<veloria::Employee*> Employees(veloria::Playtest& playtest) {
    std::vector<veloria::Employee*> found;
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        for (auto* employee : scene->FindComponents<veloria::Employee>(true))
            if (!employee->GetNode().Destroyed()) found.push_back(employee);
    return found;
}

// Goes by the name of the scene node, which must match in full; null when no living employee has
// it.
veloria::Employee* Named(veloria::Playtest& playtest, std::string_view name) {
    for (auto* employee : Employees(playtest))
        if (employee->GetNode().Name() == name) return employee;
    return nullptr;
}

// Adds up the tips still waiting with the employees. Zero therefore means that nobody holds any,
// provided no count is negative.
std::int32_t AllTips(veloria::Playtest& playtest) {
    std::int32_t sum = 0;
    for (auto* employee : Employees(playtest)) sum += employee->CollectedTips().Value();
    return sum;
}

// Returns the first button found in the loaded scenes, or null when there is none.
veloria::CollectButton* CollectAll(veloria::Playtest& playtest) {
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        for (auto* button : scene->FindComponents<veloria::CollectButton>(true)) return button;
    return nullptr;
}

/// A tap on the upper part of the tips cabinet, which stands behind the sauna.
std::string TapCabinet(veloria::Playtest& playtest) {
    // The camera is picked by its node's name because a scene may hold several; should more than
    // one match, the last one is used.
    engine::Camera* camera = nullptr;
    for (auto* candidate : scenario::FindAll<engine::Camera>(playtest))
        if (candidate->GetNode().Name() == "mainCam") camera = candidate;
    auto* view = scenario::Find<veloria::TipsTumbaView>(playtest);
    // A missing camera or cabinet is passed on as a script line, so it turns up where the caller
    // plays the script.
    if (!camera || !view) return "fail no cabinet\n";
    const engine::Vec2 screen(playtest.GetApplication().FramebufferSize());
    // The point lies 2.4 world units above the cabinet's origin and is turned into screen pixels
    // with the present camera, so the tap has to be made before the camera moves or zooms.
    const engine::Vec2 at =
        camera->WorldToScreen(view->GetNode().WorldPosition() + engine::Vec2{0, 2.4f}, screen);
    return "tap " + std::to_string(std::lround(at.x)) + " " + std::to_string(std::lround(at.y)) +
           "\nwait 1\n";
}

/// Whether the player sees `path` on screen, inside the window.
bool OnScreen(veloria::Playtest& playtest, std::string_view path) {
    // Only the end of the path is compared, so callers may leave out the parents. A match that is
    // clipped or covered is passed over and the search goes on.
    for (const auto& item : playtest.Screen())
        if (item.path.ends_with(path) && !item.clipped && !item.covered) return true;
    return false;
}

// Pictures go to the system's temporary folder, and the fixed name means that a later run replaces
// them.
std::string Shot(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string("veloria-tips-") + name + ".png")).string();
}

// Reads the whole save as text, so that edits touch only the characters they replace and leave the
// rest of the file as it was.
std::string GrownSalon() {
    std::ifstream in(std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A copy of the grown salon, changed by `edit`.
std::filesystem::path EditedSave(const std::string& name, const std::function<void(std::string&)>& edit) {
    // The edit works on a copy in memory and the result goes to the temporary folder, so the save
    // shared by the tests stays unchanged.
    std::string edited = GrownSalon();
    edit(edited);
    const auto file = std::filesystem::temp_directory_path() / ("veloria-tips-" + name + ".json");
    std::ofstream(file) << edited;
    return file;
}

/// The grown salon of the test saves, with `tips` kept by the employee `name`.
std::filesystem::path SaveWithTips(const std::string& name, int tips) {
    std::string edited = GrownSalon();
    // The record is found by its name and the tips field is the first match after it. This relies
    // on the exact spacing of the save, on the name standing before the tips, and on the employee
    // holding 0 there. For Michel and 2, the field becomes `"CollectedTips": 2`.
    const auto record = edited.find("\"Name\": \"" + name + "\"");
    const std::string kept = "\"CollectedTips\": 0";
    const auto field = edited.find(kept, record);
    // These are EXPECT and not ASSERT because a fatal check can only be used in a function that
    // returns void.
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
    // Looked up after the pictures: the first one boots the game again, and an employee found
    // earlier would belong to the game before it.
    veloria::Employee* michel = Named(playtest, "Michel");
    ASSERT_NE(michel, nullptr);
    ASSERT_EQ(michel->CollectedTips().Value(), 2) << "the save's tips were read";
    // The worth is read before the tap, because the tap brings the tips down to 0.
    const std::int64_t worth = michel->TipsValue();
    EXPECT_GT(worth, 0);
    EXPECT_TRUE(OnScreen(playtest, "Michel/Overhead/Holder/Tips/TipsButton/CoinSize/TipsCoin"))
        << "the coin shows";

    // The reception's employee stands beside; the tap goes to Michel's coin as a finger's would.
    const std::int64_t before = veloria::PlayerData::SoftMoney();
    ASSERT_EQ(scenario::Play(playtest, "tap Employees/Michel/Overhead/Holder/Tips/TipsButton\nwait 1"), "");
    EXPECT_EQ(michel->CollectedTips().Value(), 0);
    // At least the worth, not exactly: the salon keeps running during the wait and other income
    // may arrive.
    EXPECT_GE(veloria::PlayerData::SoftMoney() - before, worth) << "the tips reached the wallet";
    EXPECT_FALSE(OnScreen(playtest, "Michel/Overhead/Holder/Tips/TipsButton/CoinSize/TipsCoin"))
        << "the coin is gone";
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}

TEST(TipsScenario, PaidCustomersLeaveTipsThatTheCollectAllButtonPaysAtOnce) {
    veloria::Playtest playtest(scenario::Options("tips-served"));
    std::string error;
    ASSERT_TRUE(
        playtest.StartFromSave(std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json", error))
        << error;
    ASSERT_EQ(scenario::Play(playtest, "wait 3"), "");
    // The save must begin without tips, otherwise the wait for the first tip below would end
    // before any customer had paid.
    ASSERT_EQ(AllTips(playtest), 0);
    veloria::CollectButton* button = CollectAll(playtest);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->IsShown()) << "nothing to collect yet";

    // Customers are served and pay; some of them tip.
    for (int minute = 0; minute < 5 && AllTips(playtest) == 0; ++minute)
        ASSERT_EQ(scenario::Play(playtest, "wait 60"), "");
    // The loop above waits in steps of 60 and stops at the first tip, so a lucky run takes one
    // minute and an unlucky one all five.
    ASSERT_GT(AllTips(playtest), 0) << "no customer tipped in five minutes of a grown salon";
    for (auto* employee : Employees(playtest))
        if (employee->AssignedWorkplace() && employee->AssignedWorkplace()->ID() == "Reception")
            EXPECT_EQ(employee->CollectedTips().Value(), 0) << "the reception takes no tips";
    // A short wait lets the button notice the tips and slide in before its place on screen is
    // checked.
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

TEST(TipsScenario, ATapOnTheCabinetOpensItsPopupAloneAndTheDoubleIsPaidAfterTheAdvert) {
    veloria::Playtest playtest(scenario::Options("tips-cabinet"));
    const auto errorsBefore = engine::log::ErrorCount();
    std::string error;
    const auto save = EditedSave("cabinet", [](std::string& text) {
        // The search starts at the cabinet's ID, because other items may carry the same empty
        // field. The first number written, 1500, is what the cabinet must report as its tips after
        // the start.
        const std::string empty = "\"AdditionalInfo\": \"0@0\"";
        const auto at = text.find(empty, text.find("\"ID\": \"TipsTumba\""));
        ASSERT_NE(at, std::string::npos);
        text.replace(at, empty.size(), "\"AdditionalInfo\": \"1500@3000\"");
    });
    ASSERT_TRUE(playtest.StartFromSave(save, error)) << error;
    // The picture comes before any lookup for the same reason as in the first test: drawing starts
    // the game anew, and the pointers below must belong to the running one.
    ASSERT_EQ(scenario::Play(playtest, "shot " + Shot("cabinet-start") + "\nwait 3"), "");
    // The cast gives null if the placed item is missing or of another type, and the next check
    // stops the test there.
    auto* cabinet = dynamic_cast<veloria::TipsTumba*>(scenario::Placed(playtest, "TipsTumba"));
    ASSERT_NE(cabinet, nullptr);
    ASSERT_EQ(cabinet->CollectedTips().Value(), 1500);
    auto* popup = scenario::Find<veloria::TipsView>(playtest);
    auto* itemWindow = scenario::Find<veloria::EquipmentInfoWindow>(playtest);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(itemWindow, nullptr);

    // Worked out right before it is played, while the camera still stands where the point was
    // measured; the text is kept for the failure message.
    const std::string tap = TapCabinet(playtest);
    ASSERT_EQ(scenario::Play(playtest, tap + "shot " + Shot("cabinet-popup")), "");
    EXPECT_FALSE(popup->IsHidden()) << "the tap opened the popup: " << tap;
    EXPECT_TRUE(itemWindow->IsHidden()) << "and nothing over it";
    EXPECT_TRUE(OnScreen(playtest, "TipsPopup/Content/Buttons/TakeButton"))
        << "nothing lies over the Take button";
    // The camera as far out as it goes, where the popup is at its largest.
    ASSERT_EQ(scenario::Play(playtest, "wheel -40\nwait 1\nshot " + Shot("cabinet-popup-far")), "");
    EXPECT_FALSE(popup->IsHidden());
    EXPECT_TRUE(OnScreen(playtest, "TipsPopup/Content/Buttons/TakeButton")) << "nothing lies over it far out";

    // Read before the advert is opened, so that a payment made too early would not be hidden in
    // the starting sum.
    const std::int64_t before = veloria::PlayerData::SoftMoney();
    ASSERT_EQ(
        scenario::Play(playtest, "tap TipsPopup/Content/Buttons/AdvertButton\nuntil CloseAdvert 5\nshot " +
                                     Shot("cabinet-advert")),
        "");
    EXPECT_EQ(cabinet->CollectedTips().Value(), 1500) << "nothing is paid before the advert is watched";
    // The closing button is there early, as the `until` above shows; the advert is given 16 before
    // it is tapped.
    ASSERT_EQ(scenario::Play(playtest, "wait 16\ntap CloseAdvert\nwait 1"), "");
    EXPECT_EQ(cabinet->CollectedTips().Value(), 0);
    // 1500 doubled is 3000. Paying the tips as they are would add only half of that, and income
    // from the running salon can only be on top.
    EXPECT_GE(veloria::PlayerData::SoftMoney() - before, 3000) << "the tips were paid twice over";
    EXPECT_TRUE(popup->IsHidden());
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}
