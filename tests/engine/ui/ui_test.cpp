/*
 * Covers the basics of the UI: how layout groups place and size children, which button a tap
 * reaches, and when layout is skipped. Layout tests call canvas->Layout() directly and compare
 * rectangles in canvas pixels. Pointer tests go through the fixture's Tap or Frame with window
 * pixels and count clicks in local variables, which outlive the handlers' use of them.
 */
#include "engine/input/input.h"
#include "engine/render/null_renderer.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

#include "ui_fixture.h"

#include <gtest/gtest.h>

using engine::Button;
using engine::Canvas;
using engine::Image;
using engine::LayoutGroup;
using engine::Node;
using engine::RectTransform;
using engine::Vec2;

using engine::testing::UiTest;

TEST_F(UiTest, ColumnLaysOutChildrenWithPaddingGapAndAlignment) {
    Node& column = Box(canvas->GetNode(), "Column", {400, 1000});
    auto& group = column.AddComponent<LayoutGroup>();
    group.direction = LayoutGroup::Direction::Column;
    // The second value is the top padding, which is the 20 that shows up in both y checks below.
    group.padding = {10, 20, 10, 0};
    group.gap = 30;
    group.align = {0.5f, 0};
    Node& a = Box(column, "A", {100, 50});
    Node& b = Box(column, "B", {200, 60});
    canvas->Layout();
    const auto ra = a.GetComponent<RectTransform>()->CanvasRect();
    const auto rb = b.GetComponent<RectTransform>()->CanvasRect();
    // The column is centred in the 1080x1920 canvas: x 340..740, y 460..1460.
    EXPECT_FLOAT_EQ(ra.y, 460 + 20);
    EXPECT_FLOAT_EQ(rb.y, 460 + 20 + 50 + 30);
    // The padding leaves x 350..730 for the children. A is 100 wide and centred there, so it spans
    // 490..590 with its middle at 540.
    EXPECT_FLOAT_EQ(ra.x + ra.width / 2, 540);
    // Stretch is off, so B keeps its own width rather than taking the column's.
    EXPECT_FLOAT_EQ(rb.width, 200);
}

TEST_F(UiTest, FittingGroupTakesItsContentsSize) {
    Node& row = Box(canvas->GetNode(), "Row", {10, 10});
    auto& group = row.AddComponent<LayoutGroup>();
    group.direction = LayoutGroup::Direction::Row;
    group.gap = 8;
    group.fitWidth = group.fitHeight = true;
    Box(row, "A", {100, 50});
    Box(row, "B", {60, 80});
    canvas->Layout();
    // Along the row the sizes add up, 100 + 8 + 60 = 168; across it the tallest child decides, 80.
    // The 10x10 the row was created with is replaced.
    EXPECT_EQ(row.GetComponent<RectTransform>()->Size(), (Vec2{168, 80}));
}

TEST_F(UiTest, TapClicksTheTopmostButtonOnly) {
    int below = 0, above = 0;
    MakeButton(canvas->GetNode(), "Below", {300, 300}, below);
    MakeButton(canvas->GetNode(), "Above", {100, 100}, above);  // later sibling: drawn on top
    Tap({270, 480});                                            // window centre = canvas centre
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    // 60 window pixels are 120 canvas pixels from the centre: past the small button's half width
    // of 50, within the big one's 150.
    Tap({270 + 60, 480});  // outside the small button, inside the big one
    EXPECT_EQ(below, 1);
}

TEST_F(UiTest, ReleaseElsewhereOrDraggingCancelsTheClick) {
    int clicks = 0;
    MakeButton(canvas->GetNode(), "Button", {200, 200}, clicks);
    input.PointerDown(0, {270, 480});
    Frame();
    // Move and release arrive in one frame, so the click has to be cancelled without a frame in
    // which the pointer is held outside. The button reaches only 50 window pixels from its centre.
    input.PointerMove(0, {500, 900});
    input.PointerUp(0, {500, 900});
    Frame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, NonInteractableButtonsAndGroupsStillBlock) {
    int below = 0, above = 0, disabledTaps = 0;
    MakeButton(canvas->GetNode(), "Below", {300, 300}, below);
    auto& top = MakeButton(canvas->GetNode(), "Above", {300, 300}, above);
    top.SetInteractable(false);
    // Taps on a disabled button are reported through an event of their own, so a test can tell a
    // blocked tap from one that hit nothing.
    top.ClickedWhileDisabled.Subscribe(top, [&] { ++disabledTaps; });
    Tap({270, 480});
    EXPECT_EQ(above, 0);
    EXPECT_EQ(below, 0) << "a disabled-looking button still covers what is behind it";
    EXPECT_EQ(disabledTaps, 1);

    // The top button is still disabled, but its group now lets rays through and the same tap
    // reaches the button behind it.
    top.GetNode().AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    Tap({270, 480});
    EXPECT_EQ(below, 1);
}

TEST_F(UiTest, StillUiDoesNoLayoutAndDrawsEveryGraphic) {
    engine::NullRenderer renderer;
    int clicks = 0;
    MakeButton(canvas->GetNode(), "Button", {200, 100}, clicks);
    // The first frame does the layout that creating the button made necessary; the second shows
    // that a step by itself does not ask for another.
    Frame();
    EXPECT_FALSE(canvas->LayoutDirty());
    Frame();
    EXPECT_FALSE(canvas->LayoutDirty()) << "nothing changed, nothing to lay out";
    canvas->Draw(renderer, 100);
    // The button's image is the one graphic here, as the canvas node has none.
    EXPECT_EQ(canvas->DrawnGraphics(), 1u);
}
