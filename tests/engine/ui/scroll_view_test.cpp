/*
 * Exercises a masked scroll view by drag, fling, wheel and direct calls, all measured through its
 * offset in canvas pixels. The fixture builds the view and its rows once per test and runs a
 * frame, so the scroll range is known before the first gesture. Gestures are given in window
 * pixels, which count double in the offset. Pointer input travels through the event system inside
 * Frame(), while ScrollTo and SetNormalizedPosition act at once.
 */
#include "engine/ui/scroll_view.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "ui_fixture.h"

using namespace engine;
using engine::testing::UiTest;

namespace {

/// A 600x800 viewport (window 120..420 x 280..680) over a column of 20 rows of 100 that fits its height.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        Node& view = Box(canvas->GetNode(), "Shop", {600, 800});
        view.AddComponent<RectMask>();
        scroll = &view.AddComponent<ScrollView>();
        Node& content = view.CreateChild("Content");
        auto& rect = content.AddComponent<RectTransform>();
        // The content is anchored along the viewport's top edge, so with no size delta it is as
        // wide as the view. Its height comes from fitHeight: 20 rows of 100 make 2000.
        rect.SetAnchors({0, 0}, {1, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({0, 0});
        auto& column = content.AddComponent<LayoutGroup>();
        column.direction = LayoutGroup::Direction::Column;
        column.stretch = true;
        column.fitHeight = true;
        for (int i = 0; i < 20; ++i) rows.push_back(&Box(content, "Row", {600, 100}));
        // One frame lays the rows out; until then the content has no height to scroll over.
        Frame();
    }
    ScrollView* scroll = nullptr;
    std::vector<Node*> rows;
};

}  // namespace

TEST_F(ScrollViewTest, DragMovesTheContentWithTheFinger) {
    // 2000 of content less the 800 of the viewport leaves 1200.
    EXPECT_EQ(scroll->MaxOffset(), (Vec2{0, 1200}));
    // The finger stays down, so no fling can add to the offset before it is compared.
    Drag({270, 600}, {270, 450}, 10, false);
    // 150 window pixels are 300 canvas pixels, the step that began the drag included.
    EXPECT_FLOAT_EQ(scroll->Offset().y, 300);
    input.PointerUp(0, {270, 450});
    Frame();
}

TEST_F(ScrollViewTest, FlingCoastsAndStopsInsideTheEnds) {
    Drag({270, 650}, {270, 350}, 5);
    const float released = scroll->Offset().y;
    Frames(10);
    EXPECT_GT(scroll->Offset().y, released + 50) << "keeps moving after the finger lifts";
    // Ten seconds of frames, enough for the coasting to end by itself or at an end of the range.
    Frames(600);
    EXPECT_EQ(scroll->Velocity(), (Vec2{0, 0}));
    EXPECT_GE(scroll->Offset().y, 0);
    EXPECT_LE(scroll->Offset().y, 1200);

    // At rest, nothing moves and nothing is laid out.
    const auto layouts = canvas->LayoutCount();
    Frames(5);
    EXPECT_EQ(canvas->LayoutCount(), layouts);
}

TEST_F(ScrollViewTest, PastAnEndItStretchesThenSpringsBack) {
    Drag({270, 300}, {270, 660}, 12, false);  // pull the top down by 360 window pixels
    const float pulled = -scroll->Offset().y;
    EXPECT_GT(pulled, 20);
    EXPECT_LT(pulled, 2 * 360 - 2 * EventSystem::kDragThreshold) << "the edge resists";
    input.PointerUp(0, {270, 660});
    Frame();
    Frames(60);
    // The comparison is exact: the spring has to land on 0 within 60 frames, not merely come close
    // to it.
    EXPECT_EQ(scroll->Offset().y, 0);
}

TEST_F(ScrollViewTest, WheelNormalizedPositionAndScrollTo) {
    input.Hover({270, 480});
    input.Wheel(-2);  // wheel-down shows what is below
    Frame();
    EXPECT_EQ(scroll->Offset().y, 2 * ScrollView::kWheelStep);
    // Ten notches up from two notches down would end eight steps above the top, so the offset is
    // held at 0.
    input.Wheel(10);
    Frame();
    EXPECT_EQ(scroll->Offset().y, 0) << "the wheel stops at the ends";

    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_EQ(scroll->Offset().y, 600);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0.5f);

    // Row 19 spans 1900..2000, so its bottom meets the view's bottom at 2000 - 800 = 1200. Row 3
    // then starts at 300, and with the view at 300..1100 row 5 at 500..600 already fits.
    scroll->ScrollTo(*rows[19]);
    EXPECT_EQ(scroll->Offset().y, 1200);
    scroll->ScrollTo(*rows[3]);
    EXPECT_EQ(scroll->Offset().y, 300) << "an item above the view comes to its top";
    scroll->ScrollTo(*rows[5]);
    EXPECT_EQ(scroll->Offset().y, 300) << "an item in view does not move it";
}

TEST_F(ScrollViewTest, RowsOutsideTheViewportTakeNoTaps) {
    int clicks = 0;
    auto& button = rows[9]->AddComponent<Button>();  // canvas y 900..1000 of the content, below the view
    button.Clicked.Subscribe(button, [&] { ++clicks; });
    // The point is y 755, below the viewport's bottom at 680 but still inside the 960 high window,
    // so it is the mask that has to stop the tap.
    Tap({270, 280 + (900 + 50) / 2.0f});
    EXPECT_EQ(clicks, 0);
    scroll->ScrollTo(*rows[9]);
    Tap(Centre(*rows[9]));
    EXPECT_EQ(clicks, 1);
}
