/*
 * Opens and hides a full-screen window that swaps two cameras, and checks what a refused opening
 * leaves behind. Open itself is refused while a dialogue runs. OpenThroughGates asks isAbleToOpen
 * first, then runs the fill action and tries to open, and undoes the fill if that fails. The gates
 * are shared state, so they are set before the opening they should affect.
 */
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
        // Starts in the state with no window showing: main camera on, interface camera off.
        uiCamera->SetEnabled(false);
        auto& root = scene().CreateRoot("Shop");
        root.AddComponent<engine::Canvas>().FitScreen({540, 960});
        window = &root.AddComponent<FullscreenWindow>();
        // The first list is switched off while the window shows and the second is switched on.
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

TEST_F(FullscreenWindowTest, OpensThroughTheGatesOrLeavesNothingBehind) {
    auto* canvas = window->GetCanvas();
    const struct {
        const char* name;
        bool gatesOpen, dialogue, shows;
        // How often the fill action and its undo must run. Closed gates stop the opening before
        // the fill, so both stay 0; a dialogue stops it after, so one fill is matched by one
        // unfill.
        int fills, unfills;
    } cases[] = {
        {"free", true, false, true, 1, 0},
        {"gates closed", false, false, false, 0, 0},
        {"cut-scene dialogue", true, true, false, 1, 1},
    };
    for (const auto& c : cases) {
        auto& gates = veloria::WindowGates::Get();
        gates.isAbleToOpen = [&c](const veloria::BaseWindow&) { return c.gatesOpen; };
        gates.isDialogueRunning = [&c] { return c.dialogue; };
        // As though a slide had switched it on: a refusal after it must switch it off again.
        canvas->SetEnabled(true);
        int fills = 0, unfills = 0;
        veloria::BaseWindow* result =
            window->OpenThroughGates("hud", [&fills] { ++fills; }, [&unfills] { ++unfills; });
        EXPECT_EQ(result, c.shows ? window : nullptr) << c.name;
        EXPECT_EQ(window->IsHidden(), !c.shows) << c.name;
        // Closed gates refuse before the canvas is touched, so it stays on; the dialogue refuses
        // later and switches it off.
        EXPECT_EQ(canvas->Enabled(), !c.dialogue) << c.name;
        EXPECT_EQ(fills, c.fills) << c.name;
        EXPECT_EQ(unfills, c.unfills) << c.name;
        // Puts the window away so that the next case starts from a hidden one.
        window->Hide();
    }
}
