// The services gallery: each of the eleven stations serves its customer close up, one after another.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/simulation/stations/services_showcase.h"
#include "game/simulation/stations/workplace_view.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

/// Where a picture of this test goes: beside the other scratch files, never in the source tree.
std::string Shot(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("veloria-services-" + name + ".png")).string();
}

}  // namespace

TEST(ServicesGalleryScenario, EveryStationServesItsCustomerCloseUp) {
    veloria::Playtest playtest(scenario::GalleryOptions("services-gallery"));
    const auto errorsBefore = engine::log::ErrorCount();
    // The first picture starts the drawing display, which boots the game again: it comes first.
    ASSERT_EQ(scenario::Play(playtest, "shot " + Shot("gallery") + "\nwait 1\ntap \"Services\"\nwait 3"), "");
    veloria::ServicesShowcase* showcase = nullptr;
    engine::Scene* scene = nullptr;
    for (engine::Scene* loaded : playtest.GetApplication().GetRuntime().GetScenes().Loaded()) {
        if (auto* found = loaded->FindComponent<veloria::ServicesShowcase>()) {
            showcase = found;
            scene = loaded;
        }
    }
    ASSERT_NE(showcase, nullptr);
    std::set<veloria::WorkType> served;
    std::set<std::string> captions;
    for (int station = 0; station < 11; ++station) {
        ASSERT_EQ(showcase->Focused(), station);
        for (veloria::WorkplaceView* view : scene->FindComponents<veloria::WorkplaceView>()) {
            if (view->CurrentCustomer().Value() != nullptr) served.insert(view->StationWorkType());
        }
        for (const auto& item : playtest.Screen())
            if (item.path.find("Title/Caption") != std::string::npos) captions.insert(item.text);
        const std::string shot = "shot " + Shot(std::to_string(station)) + "\n";
        ASSERT_EQ(scenario::Play(playtest, shot + "tap Next\nwait 2.5"), "");
    }
    EXPECT_EQ(served.size(), 11u) << "every service has a customer in it";
    EXPECT_EQ(captions.size(), 11u) << "each close-up is named";
    EXPECT_EQ(showcase->Focused(), 0) << "the arrow comes round to the first again";
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}
