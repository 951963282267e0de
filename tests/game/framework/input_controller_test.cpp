/*
 * Drives the camera and tap controller through a headless application: a test queues pointer or
 * wheel input, runs whole frames, then reads the camera, the controller's state flags or the tap
 * counters. The controller is built by name from string attributes, as a scene would build it, so
 * attribute parsing is exercised too. MakeController has to run before ScreenOf or CameraAt,
 * because it sets the camera pointer both use. Time passes only through Frame, one sixtieth of a
 * second each, so durations are checked by counting frames.
 */
#include "game/framework/input/input_controller.h"
#include "engine/app/application.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/window_events.h"
#include "game/framework/input/selectable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace veloria {
namespace {

using engine::Vec2;

/// Counts its taps; may refuse them.
class Tappable : public engine::Component, public ISelectable {
public:
    [[nodiscard]] bool CanBeSelected() const override { return selectable; }
    void OnSelect() override { ++taps; }
    bool selectable = true;
    int taps = 0;
};

/// A bare raycast target, standing for any panel of the interface.
class Blocker : public engine::Graphic {
public:
    void BuildMeshes(std::vector<engine::GraphicMesh>&) override {}
};

/// A headless game window of 540x960 with the main camera and its controller at the world's origin (one
/// window pixel is 90/960 of a unit at the widest zoom), fed through the application's own frame.
class InputControllerTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr Vec2 kCentre{270, 480};

    void SetUp() override {
        engine::ApplicationOptions options;
        options.headless = true;
        options.windowSize = {540, 960};
        std::string error;
        app = engine::Application::Create(options, &error);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null app.
        ASSERT_TRUE(app) << error;
        runtime().Provide(*app);
    }
    void TearDown() override { app.reset(); }

    engine::Runtime& runtime() { return app->GetRuntime(); }
    engine::Scene& scene() { return runtime().GetScenes().Persistent(); }
    engine::Input& input() { return app->GetInput(); }

    /// The camera as a scene file would set it up.
    InputController& MakeController(std::map<std::string, std::string> values = {}) {
        engine::Node& node = scene().CreateRoot("mainCam");
        // The node stays inactive until the attributes are set, so the controller starts with its
        // final borders and speeds. The Frame after activation lets it take over the camera: the
        // size of 25 set here becomes 45 before a test sees it.
        node.SetActive(false);
        camera = &node.AddComponent<engine::Camera>();
        camera->SetOrthographicSize(25);
        const engine::ComponentType* type = engine::ComponentRegistry::Instance().Find("InputController");
        EXPECT_NE(type, nullptr);
        auto& controller = static_cast<InputController&>(type->add(node));
        values.try_emplace("bordersMin", "-10,-10");
        values.try_emplace("bordersMax", "10,10");
        values.try_emplace("speed", "12");
        values.try_emplace("zoomSpeed", "120");
        engine::BuildContext context;
        for (const auto& [key, value] : values) {
            std::string problem;
            EXPECT_TRUE(type->setAttribute(controller, key, value, context, problem))
                << key << ": " << problem;
        }
        node.SetActive(true);
        Frame();
        return controller;
    }
    // Layer 3 is the one the controller selects on in these tests. Pass another layer to get an
    // object that taps ignore.
    Tappable& MakeTappable(Vec2 at, std::uint8_t layer = 3) {
        engine::Node& node = scene().CreateRoot("Chair");
        node.SetWorldPosition(at);
        auto& collider = node.AddComponent<engine::Collider>();
        collider.SetBox({4, 4});
        collider.SetLayer(layer);
        return node.AddComponent<Tappable>();
    }
    /// A screen canvas with one panel across the window's middle half (world y within 22.5 of the camera).
    engine::Canvas& MakePanel() {
        auto& root = scene().CreateRoot("Hud");
        auto& canvas = root.AddComponent<engine::Canvas>();
        canvas.FitScreen({540, 960});
        auto& panel = root.CreateChild("Panel");
        panel.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {1080, 960});
        panel.AddComponent<Blocker>();
        return canvas;
    }
    // Gives the pixel for the camera's present position and zoom, so work it out again after
    // either has changed.
    Vec2 ScreenOf(Vec2 world) { return camera->WorldToScreen(world, app->FramebufferSize()); }
    Vec2 CameraAt() { return camera->GetNode().WorldPosition(); }

    void Frame() { app->Frame(engine::Seconds(kFrame), false); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Press and release fall in separate frames at the same point, so the controller sees a touch
    // begin and then end without movement.
    void Tap(Vec2 at) {
        input().PointerDown(engine::Input::kMouse, at);
        Frame();
        input().PointerUp(engine::Input::kMouse, at);
        Frame();
    }
    // Moves the pointer in equal steps, one per frame, so fewer steps mean a faster finger: 120
    // pixels in 4 steps is 30 pixels a frame. The float casts matter, since integer division would
    // give 0 for every step but the last. With release false the finger is still down on return,
    // and the caller has to lift it.
    void Drag(Vec2 from, Vec2 to, int steps, bool release = true) {
        input().PointerDown(engine::Input::kMouse, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            input().PointerMove(engine::Input::kMouse, from + (to - from) * (float(i) / float(steps)));
            Frame();
        }
        if (release) {
            input().PointerUp(engine::Input::kMouse, to);
            Frame();
        }
    }

    std::unique_ptr<engine::Application> app;
    engine::Camera* camera = nullptr;
};

TEST_F(InputControllerTest, StartsAtTheWidestZoomAndTheStaticsFollowTheLiveController) {
    EXPECT_EQ(InputController::CurrentZoom(), InputController::MinZoom);
    EXPECT_EQ(InputController::DefaultMaxZoom(), InputController::MinZoom);
    std::vector<float> heard;
    engine::Lifetime listener;
    // Subscribed before the controller exists, so that the first size it sets is heard as well.
    // heard is declared before listener and so outlives it, which the captured reference relies
    // on.
    InputController::OnZoomChanged().Subscribe(listener, [&](float size) { heard.push_back(size); });
    auto& controller = MakeController();
    EXPECT_EQ(camera->OrthographicSize(), 45);
    EXPECT_EQ(controller.CameraZoom().Value(), 45);
    EXPECT_EQ(InputController::CurrentZoom(), 45);
    EXPECT_EQ(InputController::DefaultMaxZoom(), 45);
    EXPECT_EQ(heard, std::vector<float>{45});
    // With its controller gone, the static zoom falls back to MinZoom instead of keeping the last
    // 45.
    controller.GetNode().Destroy();
    EXPECT_EQ(InputController::CurrentZoom(), InputController::MinZoom);
}

TEST_F(InputControllerTest, DragPansTheWorldWithTheFingerAndSelectsNothing) {
    MakeController();
    auto& chair = MakeTappable({0, 0});
    // The chair lies under the point where the press begins, so only the movement keeps it from
    // being selected. At the widest zoom, 100 pixels are 9.375 units and 60 are 5.625; the limits
    // of 2 and 1 below check the direction and a clear movement, not the exact distance.
    Drag(kCentre, kCentre + Vec2{-100, 60}, 10, false);
    Frames(30);  // holding still: the camera catches up with the grabbed point
    const Vec2 moved = CameraAt();
    // The finger went left and down: the world under it follows, so the camera goes right and up.
    EXPECT_GT(moved.x, 2.0f);
    EXPECT_GT(moved.y, 1.0f);
    input().PointerUp(engine::Input::kMouse, kCentre + Vec2{-100, 60});
    Frame();
    EXPECT_EQ(chair.taps, 0);
}

TEST_F(InputControllerTest, AFastDragSlidesOnAndStopsWithinItsTime) {
    auto& controller = MakeController();
    Drag(kCentre, kCentre + Vec2{-120, 0}, 4);
    const float released = CameraAt().x;
    Frames(3);
    const float sliding = CameraAt().x;
    EXPECT_GT(sliding, released) << "the camera glides on after the finger lifts";
    EXPECT_FALSE(controller.State().Is(InputFlag::Dragging));
    // Together with the 3 frames above this makes 48 frames, or 0.8 s, which is past the slide's
    // 0.7 s. The 10 frames that follow must then leave the camera where it is.
    Frames(45);
    const float settled = CameraAt().x;
    Frames(10);
    EXPECT_FLOAT_EQ(CameraAt().x, settled) << "the slide lasts 0.7 s";

    // A touch stops a slide at once.
    Drag(kCentre, kCentre + Vec2{-120, 0}, 4);
    Frame();
    input().PointerDown(engine::Input::kMouse, kCentre);
    Frame();
    const float caught = CameraAt().x;
    Frames(5);
    EXPECT_FLOAT_EQ(CameraAt().x, caught);
}

TEST_F(InputControllerTest, WheelUpZoomsOutAndTheSizeStaysWithinItsRange) {
    auto& controller = MakeController();
    input().Hover(kCentre);
    input().Wheel(3);
    Frame();
    EXPECT_EQ(camera->OrthographicSize(), 45) << "already at the widest";
    // One notch changes the size by zoomSpeed times the frame time, 120 / 60 = 2, so 45 becomes
    // 43.
    input().Wheel(-1);
    Frame();
    EXPECT_NEAR(camera->OrthographicSize(), 43, 1e-3);
    EXPECT_NEAR(controller.CameraZoom().Value(), 43, 1e-3);
    // Thirty more notches ask for 60 units, more than the 43 that are left, so the size has to
    // stop at MinZoom.
    for (int i = 0; i < 30; ++i) {
        input().Wheel(-1);
        Frame();
    }
    EXPECT_EQ(camera->OrthographicSize(), InputController::MinZoom);
}

TEST_F(InputControllerTest, TheCameraKeepsInsideTheBordersWidenedAsItZoomsIn) {
    auto& controller = MakeController();
    // Each drag asks for 250 * 90 / 960 = 23.4 units, so eight of them push far past the border at
    // 10. The 60 frames afterwards let the last slide run out before the position is read.
    for (int i = 0; i < 8; ++i) Drag(kCentre, kCentre + Vec2{-250, 0}, 3);
    Frames(60);
    EXPECT_FLOAT_EQ(CameraAt().x, 10) << "at the widest zoom the centre stays inside the borders";
    controller.ZoomCamera(25, {}, 0);
    Frames(2);
    // At size 25 a drag covers 250 * 50 / 960 = 13 units, so eight still go well past the widened
    // limit of 10 + 20 * 0.5625 = 21.25. PanArea's x is the left edge, the same distance on the
    // other side.
    for (int i = 0; i < 8; ++i) Drag(kCentre, kCentre + Vec2{-250, 0}, 3);
    Frames(60);
    // Twenty units closer lets the centre go 20 x 540/960 further out.
    EXPECT_NEAR(CameraAt().x, 10 + 20 * 0.5625f, 1e-3);
    EXPECT_NEAR(controller.PanArea().x, -10 - 20 * 0.5625f, 1e-3);
}

TEST_F(InputControllerTest, TapsSelectTheFirstWillingObjectOnTheSelectionLayer) {
    MakeController();
    // This one, the refusing one and the willing one overlap at the tapped point, so the layer and
    // CanBeSelected decide between them. Only the distant one is ruled out by its place.
    auto& other = MakeTappable({0, 0}, 0);
    auto& refusing = MakeTappable({0, 0});
    auto& willing = MakeTappable({0.5f, 0});
    refusing.selectable = false;
    auto& far = MakeTappable({20, 0});
    Tap(ScreenOf({0.2f, 0}));
    EXPECT_EQ(other.taps, 0) << "layer 0 takes no taps";
    EXPECT_EQ(refusing.taps, 0);
    EXPECT_EQ(willing.taps, 1);
    EXPECT_EQ(far.taps, 0);
    Tap(ScreenOf({30, 30}));
    EXPECT_EQ(willing.taps, 1);
}

TEST_F(InputControllerTest, OverlappingTapAreasGiveTheTapToWhatStandsInFront) {
    MakeController();
    // The piece that stands lower is drawn in front, whichever was made first.
    auto& front = MakeTappable({0, -0.5f});
    auto& behind = MakeTappable({0, 0.5f});
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(front.taps, 1);
    EXPECT_EQ(behind.taps, 0);
    front.selectable = false;
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(behind.taps, 1) << "one that refuses lets the tap through to the next";
}

TEST_F(InputControllerTest, TapsOnTheInterfaceNeitherSelectNorCloseWorldPopups) {
    MakeController();
    auto& chair = MakeTappable({0, -20});
    MakePanel();
    int closes = 0;
    // closes is declared before listener, so the counter the callback refers to outlives the
    // subscription's owner.
    engine::Lifetime listener;
    auto subscription =
        EventsHolder<OnCloseLocalPopup>::Subscribe(listener, [&](const OnCloseLocalPopup&) { ++closes; });
    Tap(ScreenOf({0, -20}));
    EXPECT_EQ(chair.taps, 0);
    EXPECT_EQ(closes, 0);
    auto& upper = MakeTappable({0, 35});
    Tap(ScreenOf({0, 35}));
    EXPECT_EQ(upper.taps, 1);
    EXPECT_EQ(closes, 1) << "a touch that begins on the world closes in-world popups";
}

TEST_F(InputControllerTest, AnInterfaceOnAnExcludedLayerCountsAsWorld) {
    // The mask has one bit per render layer: 1 << 5 is 32, passed as text like other attributes.
    // It matches the canvas put on layer 5 below, so the panel no longer shields the chair from
    // the tap.
    MakeController({{"exclusiveLayerMask", std::to_string(1u << 5)}});
    auto& chair = MakeTappable({0, -20});
    MakePanel().SetRenderLayer(5);
    Tap(ScreenOf({0, -20}));
    EXPECT_EQ(chair.taps, 1);
}

TEST_F(InputControllerTest, ALockedCameraIgnoresWheelAndDragButStillSelects) {
    auto& controller = MakeController();
    auto& chair = MakeTappable({0, 0});
    // LockCamera yields a task that does its work only once StartTask runs it. The false leaves
    // input open, which is why the tap below still selects.
    controller.StartTask(controller.LockCamera(2, false));
    input().Wheel(3);
    Frame();
    EXPECT_EQ(camera->OrthographicSize(), 45);
    Drag(kCentre, kCentre + Vec2{-100, 0}, 5);
    Frames(5);
    EXPECT_EQ(CameraAt(), Vec2(0, 0));
    Tap(kCentre);
    EXPECT_EQ(chair.taps, 1);
    // The wheel, drag, wait and tap above have used 1 + 7 + 5 + 2 = 15 frames. With these 120 the
    // total is 135, beyond the lock's 2 seconds of 120 frames.
    Frames(120);
    EXPECT_FALSE(controller.State().Is(InputFlag::CameraLocked)) << "the timed lock let go";
}

TEST_F(InputControllerTest, ATimedLockOfInputReleasesOnlyTheCamera) {
    auto& controller = MakeController();
    controller.StartTask(controller.LockCamera(2, true));
    // 125 frames are just over the 2 seconds. The timer frees the camera alone; the input lock
    // remains until UnlockCamera, whose effect is checked without another frame and so must come
    // at once.
    Frames(125);
    EXPECT_FALSE(controller.State().Is(InputFlag::CameraLocked));
    EXPECT_TRUE(controller.State().Is(InputFlag::InputLocked));
    controller.StartTask(controller.UnlockCamera());
    EXPECT_FALSE(controller.State().Is(InputFlag::InputLocked));
}

TEST_F(InputControllerTest, MovesToATargetAndUnlocksOnlyWhenAsked) {
    auto& controller = MakeController();
    auto& target = scene().CreateRoot("Reception");
    target.SetWorldPosition({6, -4});
    int done = 0;
    // With false as the third argument both locks outlast the move, although the completion
    // callback has run. The second call starts under those locks, still goes through, and releases
    // them because it passes true.
    controller.MoveCameraToTarget(&target, nullptr, false, [&] { ++done; });
    Frames(30);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(CameraAt().x, 6, 1e-3);
    EXPECT_NEAR(CameraAt().y, -4, 1e-3);
    EXPECT_TRUE(controller.State().Is({InputFlag::CameraLocked, InputFlag::InputLocked}));
    controller.MoveCameraToTarget(&target, nullptr, true);
    Frames(30);
    EXPECT_FALSE(controller.State().IsAny({InputFlag::CameraLocked, InputFlag::InputLocked}));
}

TEST_F(InputControllerTest, RelativeZoomsAndTheRememberedViewStayInRange) {
    auto& controller = MakeController();
    // The size settles at 22, and CacheZoom then remembers that size without a position. Restoring
    // therefore brings back 22, leaves the camera at the origin and uses up the remembered view.
    controller.ZoomCameraRelativly(-1, {}, 0);
    Frames(2);
    EXPECT_EQ(camera->OrthographicSize(), 22);
    controller.CacheZoom();
    EXPECT_TRUE(controller.HasCachedPosition()) << "a remembered size alone counts";
    controller.ZoomCameraRelativly(45, {}, 0);
    Frames(2);
    EXPECT_EQ(camera->OrthographicSize(), 45);
    controller.TryRestoreCachedPosition(0.1f, true);
    Frames(20);
    EXPECT_EQ(camera->OrthographicSize(), 22);
    EXPECT_EQ(CameraAt(), Vec2(0, 0)) << "only the size was remembered";
    EXPECT_FALSE(controller.HasCachedPosition());
}

TEST_F(InputControllerTest, APinchZoomsAndTheFingerLeftCarriesOnDragging) {
    auto& controller = MakeController({{"touchScreen", "true"}, {"mobileZoomSpeed", "3"}});
    input().PointerDown(1, {220, 480});
    input().PointerDown(2, {320, 480});
    Frame();
    // Each finger moves 5 pixels a frame away from the other, so the gap grows from 100 to 300
    // pixels while the midpoint stays at x 270. Any change of view then comes from the zoom alone.
    for (int i = 1; i <= 20; ++i) {
        input().PointerMove(1, {220.0f - 5.0f * float(i), 480});
        input().PointerMove(2, {320.0f + 5.0f * float(i), 480});
        Frame();
    }
    EXPECT_LT(camera->OrthographicSize(), 44) << "spreading the fingers zooms in";
    EXPECT_TRUE(controller.State().Is(InputFlag::SecondTouch));
    input().PointerUp(2, {420, 480});
    Frame();
    const Vec2 before = CameraAt();
    // Finger 1 was left at x 120, so this moves it by a single pixel, less than 0.1 of a unit at
    // any zoom in range. A camera that moves by 0.5 or more would still be measuring from the
    // midpoint of the pinch, 150 pixels away.
    input().PointerMove(1, {121, 480});
    Frame();
    EXPECT_LT(glm::distance(CameraAt(), before), 0.5f) << "no jump to the remaining finger";
    for (int i = 1; i <= 10; ++i) {
        input().PointerMove(1, {121.0f + 10.0f * float(i), 480});
        Frame();
    }
    Frames(10);
    EXPECT_LT(CameraAt().x, before.x) << "the finger went right, so the camera goes left";
}

}  // namespace
}  // namespace veloria
