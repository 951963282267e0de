// A full salon seen whole by day and by night, and close up at every workplace, with its customers and staff.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/framework/input/input_controller.h"
#include "game/hud/seams/i_day_night_service.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/model/area.h"
#include "game/salon/model/salon_container.h"
#include "game/salon/views/workplace_view.h"
#include "game/startup/player/player_data.h"
#include "salon_script.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// Where a picture of this test goes: beside the other scratch files, never in the source tree.
std::string Shot(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("veloria-full-" + name + ".png")).string();
}

template <class T>
T* FindOne(veloria::Playtest& playtest) {
    for (auto* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        if (auto* found = scene->FindComponent<T>()) return found;
    return nullptr;
}

veloria::SalonContainer* Salon() {
    return veloria::StaticDependenciesResolver::Resolve<veloria::SalonContainer>();
}

/// Opens every room and buys every piece that has a place, decor included, with money granted for it.
void FurnishEverything(veloria::SalonContainer& salon) {
    veloria::PlayerData::SetSoft(1'000'000'000);
    veloria::PlayerData::SetHard(100'000);
    for (veloria::BaseArea* area : salon.AreaList())
        if (salon.FindArea(area->ID(), true) == nullptr) salon.Buy(static_cast<veloria::IBuyable*>(area));
    for (veloria::IConstructable* constructable : salon.GetAllConstructables()) {
        auto* equipment = dynamic_cast<veloria::IEquipment*>(constructable);
        if (!equipment || equipment->IsAvailable()) continue;
        if (salon.GetSlotForEquipment(equipment->ID()) != nullptr) salon.BuyEquipment(*equipment, true);
    }
}

/// Puts the camera where a picture needs it; the player's camera control is switched off, or it would pull
/// the camera back within its borders and zoom limits.
void Look(veloria::Playtest& playtest, engine::Vec2 at, float size) {
    auto* controller = FindOne<veloria::InputController>(playtest);
    ASSERT_NE(controller, nullptr);
    controller->SetEnabled(false);
    auto* camera = controller->GetNode().GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    camera->GetNode().SetWorldPosition(at);
    camera->SetOrthographicSize(size);
}

}  // namespace

/// A full salon after a minute of play: every room open, every place furnished, customers at work.
std::string FullSalon(veloria::Playtest& playtest, double seconds) {
    if (auto failure = scenario::Play(playtest, scenario::FirstSalonScript() + "wait 2"); !failure.empty())
        return failure;
    veloria::SalonContainer* salon = Salon();
    if (salon == nullptr) return "no salon";
    FurnishEverything(*salon);
    return scenario::Play(playtest, "wait " + std::to_string(seconds));
}

bool IsDay() {
    auto* service = veloria::StaticDependenciesResolver::Resolve<veloria::IDayNightService>();
    return service == nullptr || service->IsDay().Value();
}

veloria::Playtest::Options Portrait(std::string_view name) {
    auto options = scenario::Options(name);
    options.width = 1080;
    options.height = 1920;
    return options;
}

// The whole salon in one picture, at the widest zoom a player has.
constexpr engine::Vec2 kWhole{2, -18};
constexpr float kWholeHalfHeight = 45;

TEST(FullSalonLooks, AFullSalonByDayWithCloseUpsOfEveryWorkplace) {
    veloria::Playtest playtest(Portrait("full-day"));
    const auto errorsBefore = engine::log::ErrorCount();
    ASSERT_EQ(FullSalon(playtest, 60), "");
    // The first picture starts drawing, which boots the game again from its save: the salon plays on.
    ASSERT_EQ(scenario::Play(playtest, "shot " + Shot("boot") + "\nwait 60"), "");
    Look(playtest, kWhole, kWholeHalfHeight);
    ASSERT_EQ(scenario::Play(playtest, "wait 0.1\nshot " + Shot("day")), "");
    EXPECT_TRUE(IsDay());
    std::vector<veloria::WorkplaceView*> views;
    for (auto* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded()) {
        auto more = scene->FindComponents<veloria::WorkplaceView>(true);
        views.insert(views.end(), more.begin(), more.end());
    }
    EXPECT_GE(views.size(), 13u) << "every workplace of the plan stands";
    for (veloria::WorkplaceView* view : views) {
        Look(playtest, view->GetNode().WorldPosition() + engine::Vec2{0, 2}, 9);
        ASSERT_EQ(scenario::Play(playtest, "wait 0.1\nshot " + Shot("at-" + view->ID())), "");
    }
    // Every workplace has been on screen: all the looks a full salon shows are loaded.
    std::string stats;
    playtest.output = [&stats](const std::string& line) { stats = line; };
    ASSERT_EQ(scenario::Play(playtest, "stats"), "");
    const auto at = stats.find("\"texture_mib\":");
    ASSERT_NE(at, std::string::npos) << stats;
    const double textureMiB = std::stod(stats.substr(at + 14));
    std::cout << "[full salon] textures " << textureMiB << " MiB\n";
    EXPECT_LE(textureMiB, 160) << "a full salon's textures fit the budget";
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}

TEST(FullSalonLooks, AFullSalonByNight) {
    veloria::Playtest playtest(Portrait("full-night"));
    const auto errorsBefore = engine::log::ErrorCount();
    // The day lasts eight minutes; the night follows.
    ASSERT_EQ(FullSalon(playtest, 8 * 60 + 30), "");
    ASSERT_FALSE(IsDay());
    ASSERT_EQ(scenario::Play(playtest, "shot " + Shot("night-boot") + "\nwait 20"), "");
    ASSERT_FALSE(IsDay()) << "the night comes back with the save";
    Look(playtest, kWhole, kWholeHalfHeight);
    ASSERT_EQ(scenario::Play(playtest, "wait 0.1\nshot " + Shot("night")), "");
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}
