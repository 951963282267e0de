/*
 * Checks how canvases lay out, draw, sort and take taps, both on the screen and in the world, by
 * recording the commands they submit and tapping computed positions. The screen is 540 x 960
 * window pixels for a canvas of 1080 x 1920 units, so window positions are half the canvas ones; a
 * world canvas has 40 units to one world unit, with y pointing up. The allocation test also
 * replaces the global operator new and delete, which affects the whole test program but counts
 * only while `countAllocations` is set.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/world_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/safe_area.h"
#include "ui_fixture.h"

#include <atomic>
#include <cstdlib>
#include <new>

using namespace engine;
using engine::testing::RecordingRenderer;
using engine::testing::UiTest;

namespace {

// Atomic because the replaced operator new can run on any thread.
std::atomic<bool> countAllocations{false};
std::atomic<std::size_t> allocations{0};

/// Counts submissions and keeps nothing, so it allocates nothing itself.
class DiscardingRenderer : public Renderer {
public:
    void BeginCamera(const CameraView&) override {}
    void Submit(const DrawCommand&) override { ++submitted; }
    void EndCamera() override {}
    void Flush() override {}
    void SetScreenFilter(const ColorFilter&) override {}
    [[nodiscard]] int DrawCallsLastFrame() const override { return 0; }
    std::size_t submitted = 0;
};

}  // namespace

// Counts before allocating, and only inside the measured window. A size of 0 is raised to 1, since
// malloc(0) may return null and that would be taken for a lack of memory.
void* operator new(std::size_t size) {
    if (countAllocations) ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete have to hand it to
// free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

TEST_F(UiTest, StillScreenOfTwoHundredWidgetsNeitherLaysOutNorAllocates) {
    Node& column = Box(canvas->GetNode(), "Column", {1000, 10});
    auto& group = column.AddComponent<LayoutGroup>();
    group.fitHeight = true;
    group.stretch = true;
    // A hundred buttons with a label each make the two hundred widgets; at 16 units a row they
    // take 1600 of the canvas's 1920.
    for (int i = 0; i < 100; ++i) {
        int clicks = 0;
        Button& button = MakeButton(column, "Button", {1000, 16}, clicks);
        MakeLabel(button.GetNode(), "Label", "Upgrade 2.4K <3");
    }
    DiscardingRenderer renderer;
    // Two frames and a draw come first, so that the first layout and the growth of buffers are
    // over before anything is counted.
    Frames(2);
    canvas->Draw(renderer, 0);
    const auto layouts = canvas->LayoutCount();
    const std::size_t perFrame = renderer.submitted;
    // At least one command for each button and each label, which shows that the screen really
    // draws something.
    EXPECT_GE(perFrame, 200u);

    // The UI's own work of a frame: events, the buttons' updates, layout when dirty, and drawing. (The scene
    // loop around it is measured with the scenes.)
    const auto buttons = canvas->GetNode().GetComponentsInChildren<Button>();
    allocations = 0;
    countAllocations = true;
    for (int i = 0; i < 10; ++i) {
        events.Process(input);
        for (Button* button : buttons) button->OnUpdate();
        canvas->OnLateUpdate();
        canvas->Draw(renderer, 0);
    }
    // Counting stops before the checks, so that nothing the test framework allocates is included.
    countAllocations = false;
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(canvas->LayoutCount(), layouts);
    // Eleven draws in all: the one before the measurement and the ten in the loop.
    EXPECT_EQ(renderer.submitted, perFrame * 11);
}

TEST_F(UiTest, OverrideSortedNestedCanvasDrawsAndTakesTapsAtItsOwnOrder) {
    Node& popupHost = Box(canvas->GetNode(), "Host", {400, 400});
    auto& nested = popupHost.AddComponent<Canvas>();
    nested.SetOverrideSorting(true);
    // Order 50 puts the host above the window's 10, although the cover fills the whole screen and
    // lies over the same spot.
    nested.SetSortingOrder(50);
    int hostClicks = 0, coverClicks = 0;
    auto& hostButton = popupHost.AddComponent<Button>();
    hostButton.Clicked.Subscribe(hostButton, [&] { ++hostClicks; });

    Node& window = scene().CreateRoot("Window");
    auto& windowCanvas = window.AddComponent<Canvas>();
    windowCanvas.SetSortingOrder(10);
    windowCanvas.FitScreen({540, 960});
    MakeButton(window, "Cover", {1080, 1920}, coverClicks);

    Tap({270, 480});
    EXPECT_EQ(hostClicks, 1);
    EXPECT_EQ(coverClicks, 0);

    RecordingRenderer renderer;
    canvas->Draw(renderer, 0);
    EXPECT_TRUE(renderer.commands.empty()) << "the root leaves the nested canvas to itself";
    nested.Draw(renderer, 0);
    ASSERT_EQ(renderer.commands.size(), 1u);
    EXPECT_EQ(renderer.commands[0].key.layer, 50);
    // The host is 400 units wide, 200 window pixels, and centred on (270, 480), so its top left
    // corner is at (270 - 100, 480 - 100).
    EXPECT_EQ(renderer.commands[0].vertices[0].position, (Vec2{170, 380}))
        << "laid out by the root, in window pixels";

    nested.SetOverrideSorting(false);
    Tap({270, 480});
    EXPECT_EQ(coverClicks, 1) << "without override it sorts with its root, under the window";
}

TEST_F(UiTest, NestedMasksOpenAndCloseOneStencilLevelEach) {
    // A scrolling list with two shining buttons, then a picture beside the list.
    Node& list = Box(canvas->GetNode(), "List", {400, 400});
    list.AddComponent<RectMask>();
    for (const char* name : {"First", "Second"}) {
        Node& shine = Box(Box(list, name, {300, 100}), "Shine", {300, 100});
        shine.AddComponent<RectMask>();
    }
    Box(canvas->GetNode(), "Beside", {100, 100});
    RecordingRenderer renderer;
    canvas->Draw(renderer, 0);

    using W = StencilWrite;
    // The commands in drawing order. A mask opens its level before its own picture, so that
    // picture is already clipped by it, and closes the level after its last child. The second
    // shine uses level 2 again because the first has closed it, and the picture beside the list is
    // back at 0.
    const struct {
        Material material;
        std::int16_t stencil;
        W write;
    } expected[] = {
        {Material::Mask, 1, W::Push},      {Material::Sprite, 1, W::Replace},
        {Material::Sprite, 1, W::Replace}, {Material::Mask, 2, W::Push},
        {Material::Sprite, 2, W::Replace}, {Material::Mask, 2, W::Pop},
        {Material::Sprite, 1, W::Replace}, {Material::Mask, 2, W::Push},
        {Material::Sprite, 2, W::Replace}, {Material::Mask, 2, W::Pop},
        {Material::Mask, 1, W::Pop},       {Material::Sprite, 0, W::Replace},
    };
    ASSERT_EQ(renderer.commands.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& got = renderer.commands[i];
        EXPECT_EQ(got.material, expected[i].material) << i;
        EXPECT_EQ(got.stencil, expected[i].stencil) << i;
        // Only masks have their stencil write compared; the Replace in the sprite rows is not
        // checked.
        if (got.material == Material::Mask) EXPECT_EQ(got.stencilWrite, expected[i].write) << i;
        // The order keys must rise strictly, or a sort by key could move a sprite out from between
        // its mask's push and pop.
        if (i > 0) EXPECT_LT(renderer.commands[i - 1].key.order, got.key.order) << i;
    }
}

TEST_F(UiTest, WorldCanvasIsDrawnByWorldCamerasInWorldUnits) {
    Node& cameraNode = scene().CreateRoot("Camera");
    cameraNode.AddComponent<Camera>();
    Node& bubble = scene().CreateRoot("PriceBubble");
    bubble.SetLocalPosition({5, 5});
    auto& world = bubble.AddComponent<Canvas>();
    world.SetSpace(Canvas::Space::World);
    world.SetWorldSize({400, 200});
    Node& panel = Box(bubble, "Panel", {400, 200});
    panel.GetComponent<RectTransform>()->Stretch();

    // 400 x 200 units are 10 x 5 world units. Centred on (5, 5), they start at x = 5 - 5 = 0 and y
    // = 5 - 2.5 = 2.5.
    EXPECT_EQ(world.WorldBounds(), (Rect{0, 2.5f, 10, 5}));
    // Even an area two million units wide around the origin must not touch the bounds of a screen
    // canvas.
    EXPECT_FALSE(canvas->WorldBounds().Overlaps({-1e6f, -1e6f, 2e6f, 2e6f}))
        << "screen canvases stay off world cameras";
    RecordingRenderer renderer;
    WorldRenderer(runtime.GetScenes()).Draw(renderer, {540, 960});
    ASSERT_EQ(renderer.commands.size(), 1u);
    // The panel's top left corner is the canvas's, and y points up in the world.
    EXPECT_EQ(renderer.commands[0].vertices[0].position, (Vec2{0, 7.5f}));
}

TEST_F(UiTest, AScreenCanvasThatHidesTheWorldLeavesTheCamerasNothingToDraw) {
    scene().CreateRoot("Camera").AddComponent<Camera>();
    Node& bubble = scene().CreateRoot("PriceBubble");
    auto& world = bubble.AddComponent<Canvas>();
    world.SetSpace(Canvas::Space::World);
    world.SetWorldSize({400, 200});
    Box(bubble, "Panel", {400, 200});
    Box(canvas->GetNode(), "Cover", {1080, 1920});
    const auto draws = [this] {
        // A fresh recorder for each call, so the counts do not add up from one draw to the next.
        RecordingRenderer renderer;
        WorldRenderer(runtime.GetScenes()).Draw(renderer, {540, 960});
        return renderer.commands.size();
    };
    ASSERT_EQ(draws(), 2u) << "the bubble and the cover";
    canvas->SetHidesWorld(true);
    EXPECT_EQ(draws(), 1u) << "only the cover";
    canvas->GetNode().SetActive(false);
    // One command again, but a different one: the cover went with its canvas and the bubble is
    // back.
    EXPECT_EQ(draws(), 1u) << "a covering canvas switched off hides nothing";
}

TEST_F(UiTest, SafeAreaKeepsItsNodeClearOfTheScreensMargins) {
    SafeAreaInsets insets;
    runtime.Provide(insets);
    Node& hud = canvas->GetNode().CreateChild("Hud");
    hud.AddComponent<RectTransform>();
    hud.AddComponent<SafeArea>();
    Frame();
    EXPECT_EQ(hud.GetComponent<RectTransform>()->CanvasRect(), (Rect{0, 0, 1080, 1920}))
        << "no margins on desktop";

    // The insets change after they were provided, and the node follows on the next frame. The
    // height left is 1920 - 88 - 34 = 1798.
    insets.Set({0, 44, 0, 17});  // window pixels: 88 and 34 canvas pixels
    Frame();
    canvas->Layout();
    EXPECT_EQ(hud.GetComponent<RectTransform>()->CanvasRect(), (Rect{0, 88, 1080, 1920 - 88 - 34}));
    // The insets are a local of this test, so the runtime has to let go of them before they are
    // destroyed.
    runtime.Withdraw<SafeAreaInsets>();
}

TEST_F(UiTest, WorldCanvasTakesTapsThroughTheCameraThatDrawsIt) {
    // The same size is passed to WorldToScreen below, so the points it gives match the pixels the
    // events work with.
    events.SetFramebuffer({540, 960});
    Node& cameraNode = scene().CreateRoot("Camera");
    auto& camera = cameraNode.AddComponent<Camera>();
    camera.SetOrthographicSize(10);
    Node& bubble = scene().CreateRoot("BuyBubble");
    bubble.SetLocalPosition({2, 5});
    auto& world = bubble.AddComponent<Canvas>();
    world.SetSpace(Canvas::Space::World);
    world.SetWorldSize({160, 80});  // 4 x 2 world units
    int clicks = 0;
    Node& button = MakeButton(bubble, "Buy", {160, 80}, clicks).GetNode();
    button.GetComponent<RectTransform>()->Stretch();
    // The bubble spans x 0 to 4 and y 4 to 6 in the world. The first point is inside it, the
    // second half a unit past its right edge.
    const Vec2 onBubble = camera.WorldToScreen({2.5f, 5.5f}, {540, 960});
    const Vec2 beside = camera.WorldToScreen({4.5f, 5.5f}, {540, 960});

    EXPECT_TRUE(events.IsPointerOverUi(onBubble));
    EXPECT_FALSE(events.IsPointerOverUi(beside));
    Tap(onBubble);
    EXPECT_EQ(clicks, 1);

    // With the camera 3 units higher, the old pixel shows world y 8.5, above the bubble's top at
    // 6.
    cameraNode.SetLocalPosition({0, 3});  // the camera moves, the bubble moves on screen
    Tap(onBubble);
    EXPECT_EQ(clicks, 1) << "the old spot is empty world now";
    Tap(camera.WorldToScreen({2.5f, 5.5f}, {540, 960}));
    EXPECT_EQ(clicks, 2);

    // Clears just the bit of the canvas's own layer and leaves the others drawn.
    camera.SetCullingMask(~(1u << world.RenderLayer()));
    Tap(camera.WorldToScreen({2.5f, 5.5f}, {540, 960}));
    EXPECT_EQ(clicks, 2) << "a camera that does not draw the canvas cannot tap it";
    // All layers are drawn again, so in the next check it is the cover that stops the tap, not the
    // mask.
    camera.SetCullingMask(~0u);

    int coverClicks = 0;
    MakeButton(canvas->GetNode(), "Cover", {1080, 1920}, coverClicks);
    Tap(camera.WorldToScreen({2.5f, 5.5f}, {540, 960}));
    EXPECT_EQ(coverClicks, 1) << "screen canvases lie above the world";
    EXPECT_EQ(clicks, 2);
}
