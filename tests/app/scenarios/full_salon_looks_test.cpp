// A full salon seen whole by day and by night, and close up at every workplace, with its customers and staff.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/framework/input/input_controller.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/model/area.h"
#include "game/salon/model/salon_container.h"
#include "game/simulation/customers/customer.h"
#include "game/simulation/customers/customer_visualizer.h"
#include "game/simulation/stations/workplace_view.h"
#include "game/startup/design/work_type.h"
#include "game/startup/player/player_data.h"
#include "salon_script.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <set>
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

namespace {

/// The picture a customer's slot shows in the pose it holds now, or an empty name.
std::string ShownPicture(veloria::Customer& customer, std::string_view slotName) {
    engine::SkeletonRenderer* renderer = customer.Visualizer().Skeleton();
    engine::Skeleton* skeleton = renderer ? renderer->GetSkeleton() : nullptr;
    if (skeleton == nullptr) return {};
    const int slot = skeleton->Data().FindSlot(slotName);
    if (slot < 0 || static_cast<std::size_t>(slot) >= skeleton->Pose().slots.size()) return {};
    const auto* region =
        skeleton->FindAttachment(slot, skeleton->Pose().slots[static_cast<std::size_t>(slot)].attachment);
    return region ? region->sprite : std::string();
}

/// A customer in the service's own pose: not walking, queuing or idling beside it.
bool InServicePose(const veloria::WorkplaceView& view) {
    veloria::ICustomer* customer = view.CurrentCustomer().Value();
    if (customer == nullptr) return false;
    const std::string_view pose = customer->Presentation().CurrentAnimation();
    return pose.find("_guest_") != std::string_view::npos && pose.find("idle") == std::string_view::npos;
}

}  // namespace

TEST(FullSalonLooks, EveryServiceCloseUpShowsItsCustomerInTheServicePose) {
    veloria::Playtest playtest(Portrait("full-services"));
    const auto errorsBefore = engine::log::ErrorCount();
    ASSERT_EQ(FullSalon(playtest, 60), "");
    ASSERT_EQ(scenario::Play(playtest, "shot " + Shot("services-boot") + "\nwait 30"), "");
    std::vector<veloria::WorkplaceView*> views;
    for (auto* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded()) {
        auto more = scene->FindComponents<veloria::WorkplaceView>(true);
        views.insert(views.end(), more.begin(), more.end());
    }
    // Customers pick their services as they come, so every station is watched at once, for the six minutes
    // left of the day. Each that a customer walks up to must show her in its service pose.
    constexpr int kTries = 720;
    std::set<std::string> shown;
    std::map<std::string, int> reached;
    bool bathSeen = false;
    for (int tries = 0; tries < kTries; ++tries) {
        for (veloria::WorkplaceView* view : views) {
            const veloria::WorkType type = view->StationWorkType();
            // The sauna and the tanning bed hide their customers inside; the front desk serves standing.
            if (type == veloria::WorkType::None || type == veloria::WorkType::Sauna ||
                type == veloria::WorkType::Solarium)
                continue;
            if (view->CurrentCustomer().Value() != nullptr) reached.try_emplace(view->ID(), tries);
            if (shown.contains(view->ID()) || !InServicePose(*view)) continue;
            shown.insert(view->ID());
            Look(playtest, view->GetNode().WorldPosition() + engine::Vec2{0, 2}, 6);
            ASSERT_EQ(scenario::Play(playtest, "wait 0.1\nshot " + Shot("serving-" + view->ID())), "");
            if (type != veloria::WorkType::Hydromassage) continue;
            // In the bath the hair goes up in a towel.
            veloria::Customer* customer = view->CurrentCustomer().Value()->AsCustomer();
            ASSERT_NE(customer, nullptr);
            EXPECT_NE(ShownPicture(*customer, "hair_front").find("turban"), std::string::npos)
                << "the bather's hair shows " << ShownPicture(*customer, "hair_front");
            bathSeen = true;
        }
        ASSERT_EQ(scenario::Play(playtest, "wait 0.5"), "");
    }
    for (const auto& [id, when] : reached) {
        std::cout << "[full salon] " << id
                  << (shown.contains(id) ? " served in its pose\n" : " not seen posed\n");
        // One who arrived in the last half minute may still be on her way.
        if (when < kTries - 60)
            EXPECT_TRUE(shown.contains(id)) << id << ": a customer came but was never posed";
    }
    EXPECT_GE(shown.size(), 8u) << "most services were seen close up";
    EXPECT_TRUE(bathSeen) << "the whirlpool bath stands in a full salon";
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}
