// The salon opened from the gallery and handled as a player would: through the playtest driver's real input.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

veloria::Playtest::Options Options() { return scenario::GalleryOptions("salon"); }

using scenario::Play;

// Looks only in the scene named Salon, so a camera of the gallery or another loaded scene is not
// returned by mistake. Null means that scene is not loaded or has no camera.
engine::Camera* MainCamera(veloria::Playtest& playtest) {
    for (auto* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded()) {
        if (scene->Name() != "Salon") continue;
        if (auto* camera = scene->FindComponent<engine::Camera>()) return camera;
    }
    return nullptr;
}

}  // namespace

TEST(SalonScenario, OpensOnTheLobbyAndTheCameraAnswersDragsAndTheWheel) {
    veloria::Playtest playtest(Options());
    const auto errorsBefore = engine::log::ErrorCount();
    ASSERT_EQ(Play(playtest, "wait 0.5\nuntil Salon\ntap Salon\nwait 0.5"), "");
    engine::Camera* camera = MainCamera(playtest);
    ASSERT_NE(camera, nullptr) << "the salon scene is loaded";
    // Checked before any input is played, so an error here comes from opening the salon and not
    // from moving the camera.
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore) << "every sprite of the plan exists";
    EXPECT_NEAR(camera->OrthographicSize(), 45, 1e-3) << "the first view is the widest the camera allows";
    EXPECT_FALSE(playtest.GetApplication().GetRuntime().GetScenes().IsLoaded("Gallery"))
        << "the gallery has gone";

    ASSERT_EQ(Play(playtest, "wheel -2"), "");
    EXPECT_LT(camera->OrthographicSize(), 45) << "wheel-down zooms in";
    // Scrolls far more than the range from 45 to 22 should need, so the size has to stop at the
    // limit; that is why the check below can be exact.
    ASSERT_EQ(Play(playtest, "wheel -40\nwait 0.2"), "");
    EXPECT_EQ(camera->OrthographicSize(), 22) << "as close as the camera may come";
    // The drag moves 120 to the left and 200 down on screen. The picture follows the finger, so
    // the camera goes the opposite way and both of its world coordinates grow, each by more than
    // 3.
    const engine::Vec2 start = camera->GetNode().WorldPosition();
    ASSERT_EQ(Play(playtest, "drag 270 450 150 650 0.4\nwait 1"), "");
    EXPECT_GT(camera->GetNode().WorldPosition().x, start.x + 3)
        << "dragging left and down shows what lies right";
    EXPECT_GT(camera->GetNode().WorldPosition().y, start.y + 3) << "and above";
    // Overshoots in the other direction to reach the widest view again.
    ASSERT_EQ(Play(playtest, "wheel 40\nwait 0.2"), "");
    EXPECT_EQ(camera->OrthographicSize(), 45) << "and wheel-up zooms out to the whole salon";
}
