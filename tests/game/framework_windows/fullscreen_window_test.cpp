#include "game/framework/windows/fullscreen_window.h"
#include "engine/graphics/camera.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/window_events.h"
#include "game/framework/windows/window_gates.h"
#include "windows_fixture.h"

using veloria::FullscreenWindow;

namespace {

class FullscreenWindowTest : public veloria::testing::WindowsTest {
protected:
    FullscreenWindowTest() {
        mainCamera = &scene().CreateRoot("mainCam").AddComponent<engine::Camera>();
        uiCamera = &scene().CreateRoot("uiCam").AddComponent<engine::Camera>();
        uiCamera->SetEnabled(false);
        auto& root = scene().CreateRoot("Shop");
        root.AddComponent<engine::Canvas>().FitScreen({540, 960});
        window = &root.AddComponent<FullscreenWindow>();
        window->Inject({mainCamera}, {uiCamera});
        veloria::EventsHolder<veloria::OnOpenWindow>::Subscribe(
            listener, [this](const veloria::OnOpenWindow&) { ++opened; });
    }
    engine::Camera* mainCamera = nullptr;
    engine::Camera* uiCamera = nullptr;
    FullscreenWindow* window = nullptr;
    int opened = 0;
};

}  // namespace

TEST_F(FullscreenWindowTest, OnlyTheInterfaceCameraDrawsWhileItShows) {
    EXPECT_EQ(window->Open("hud"), window);
    EXPECT_EQ(FullscreenWindow::CurrentWindow(), window);
    EXPECT_TRUE(uiCamera->Enabled());
    EXPECT_FALSE(mainCamera->Enabled());
    EXPECT_EQ(opened, 1);
    window->Hide();
    EXPECT_EQ(FullscreenWindow::CurrentWindow(), nullptr);
    EXPECT_FALSE(uiCamera->Enabled());
    EXPECT_TRUE(mainCamera->Enabled());
}

TEST_F(FullscreenWindowTest, StaysClosedDuringACutSceneDialogue) {
    veloria::WindowGates::Get().isDialogueRunning = [] { return true; };
    EXPECT_EQ(window->Open("todo"), nullptr);
    EXPECT_TRUE(window->IsHidden());
    EXPECT_TRUE(veloria::BaseWindow::OpenedWindows().Empty());
    EXPECT_TRUE(mainCamera->Enabled());
    EXPECT_FALSE(uiCamera->Enabled());
    EXPECT_EQ(opened, 0);
}
