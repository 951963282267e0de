/*
 * Tests the hand that points at things on screen: how it is placed around a target, how it moves,
 * and how it is shown and hidden. The plain pointer is built from the game's own markup, while the
 * periodical and path pointers get a small document written in the fixture. Control runs from a
 * pointing or showing call, through frames played by Frame and Play, to the node's active flag,
 * the frame's anchor and the hand's position. A pointer may also be given a condition by
 * Initialize, which is asked again on later frames and can override what the last call showed.
 */
#include "game/tutorial/pointers/path_tutorial_pointers.h"
#include "game/tutorial/pointers/periodical_tutorial_pointer.h"
#include "game/tutorial/pointers/tutorial_pointer.h"

#include "../framework_windows/windows_fixture.h"
#include "engine/core/log.h"
#include "engine/ui/slider.h"

#include <cmath>

namespace {

using veloria::AnchorPosition;
using veloria::TutorialPointer;

class PointersTest : public veloria::testing::WindowsTest {
protected:
    // A button of 200 by 100 in the middle of a 540 by 960 screen, which leaves room for the hand
    // on each side of it.
    engine::RectTransform& Target(const char* name = "Target") {
        auto& root = scene().CreateRoot(name);
        root.AddComponent<engine::Canvas>().FitScreen({540, 960});
        auto& node = root.CreateChild("Button");
        auto& rect = node.AddComponent<engine::RectTransform>();
        rect.Place({0.5f, 0.5f}, {0, 0}, {200, 100});
        return rect;
    }
    // Each call builds another pointer, so a test keeps the reference instead of calling twice.
    TutorialPointer& Pointer() { return *Build("ui/tutorial_pointer").GetComponent<TutorialPointer>(); }

    /// A pointer of another kind, built from markup: the frame and hand, and three waypoints in a row.
    template <class T>
    T& Kind(const std::string& component) {
        // The points panel is 400 wide with its waypoints at the left, the middle and the right,
        // so a glide along them runs left to right. The side markers stand 100 to either side and
        // the front one 50 below the centre.
        const std::string text =
            "<Canvas name=\"Pointer\">" + component +
            "<Panel id=\"frame\" size=\"150,190\"><Image id=\"hand\" size=\"150,190\"/></Panel>"
            "<Panel id=\"points\" size=\"400,100\"><Panel anchor=\"left\" size=\"10,10\"/>"
            "<Panel size=\"10,10\"/><Panel anchor=\"right\" size=\"10,10\"/></Panel>"
            "<Panel id=\"left\" pos=\"-100,0\" size=\"10,10\"/>"
            "<Panel id=\"right\" pos=\"100,0\" size=\"10,10\"/>"
            "<Panel id=\"front\" pos=\"0,50\" size=\"10,10\"/></Canvas>";
        std::string error;
        auto parsed = engine::ParseMarkup(text, "pointer.xml", &error);
        EXPECT_TRUE(parsed) << error;
        // The document moves into the fixture's list before building, so it stays alive after this
        // function returns the component built from it.
        documents.push_back(std::make_unique<engine::MarkupElement>(std::move(*parsed)));
        engine::Node& holder = scene().CreateRoot("");
        engine::Node& built = engine::TemplateBuilder::Build(holder, *documents.back(), context);
        // The built node is taken out of the holder before the holder is destroyed; as its child
        // it would be destroyed too.
        built.SetParent(nullptr);
        holder.Destroy();
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(context.errors.empty()) << context.errors.front();
        // The canvas has no screen size until this call, and the frame after it lets the layout
        // settle before a test reads positions.
        built.GetComponent<engine::Canvas>()->FitScreen({540, 960});
        Frame();
        return *built.GetComponent<T>();
    }
    static float Angle(const TutorialPointer& pointer) {
        // Brings a rotation into the range from 0 up to 360, so that equal directions compare
        // equal: -135 becomes 225, and 360 becomes 0.
        return std::fmod(pointer.ParentRT()->GetNode().LocalRotation() + 360.0f, 360.0f);
    }
};

TEST_F(PointersTest, EachSideAnchorsTheFrameAndTurnsItTowardTheTarget) {
    auto& target = Target();
    auto& pointer = Pointer();
    struct Case {
        AnchorPosition side;
        engine::Vec2 anchor;  // y grows downward
        float angle;          // clockwise on screen
    };
    // At angle 0 the hand points up, which suits a pointer below the target. Above it the frame
    // turns by 180 to point down, and at the left by 90 to point right. With y growing downward,
    // an anchor y of 0 is the target's upper edge and 1 its lower edge.
    const Case cases[] = {
        {AnchorPosition::UpperLeft, {0, 0}, 145},        {AnchorPosition::UpperCenter, {0.5f, 0}, 180},
        {AnchorPosition::UpperRight, {1, 0}, 225},       {AnchorPosition::MiddleLeft, {0, 0.5f}, 90},
        {AnchorPosition::MiddleCenter, {0.5f, 0.5f}, 0}, {AnchorPosition::MiddleRight, {1, 0.5f}, 270},
        {AnchorPosition::BottomLeft, {0, 1}, 45},        {AnchorPosition::BottomCenter, {0.5f, 1}, 0},
        {AnchorPosition::BottomRight, {1, 1}, 315},
    };
    for (const auto& c : cases) {
        // One pointer goes through all nine sides in turn, so each call has to replace the anchor
        // and the angle left by the one before.
        pointer.PointAtRectTransform(&target, c.side, false);
        EXPECT_EQ(pointer.GetNode().Parent(), &target.GetNode());
        EXPECT_EQ(pointer.ParentRT()->AnchorMin(), c.anchor) << static_cast<int>(c.side);
        EXPECT_FLOAT_EQ(Angle(pointer), c.angle) << static_cast<int>(c.side);
        // A pivot y of 0 is the frame's top edge. Turning around that point keeps the fingertip in
        // place while the rest of the hand swings around it.
        EXPECT_EQ(pointer.ParentRT()->Pivot(), (engine::Vec2{0.5f, 0})) << "the fingertip meets the target";
        EXPECT_EQ(pointer.ParentRT()->AnchoredPosition(), (engine::Vec2{0, 0}));
    }
    // From below, the hand stands under the target pointing up at it.
    pointer.PointAtRectTransform(&target, AnchorPosition::BottomCenter, false);
    pointer.ShowPointer(false);
    Frame();
    // The target's origin is its centre, so half its height, 50, leads down to its lower edge.
    const auto targetBottom = target.GetNode().TransformPoint({0, target.LocalRect().height / 2});
    const auto tip = pointer.Hand()->GetNode().WorldPosition();
    EXPECT_GT(tip.y, targetBottom.y);
    EXPECT_NEAR(tip.x, target.GetNode().WorldPosition().x, 1.0f);
}

TEST_F(PointersTest, ASliderValueIsAFractionOfItsMaximum) {
    auto& target = Target();
    auto& slider = target.GetNode().AddComponent<engine::Slider>();
    // The maximum is 0.5 so that a value and its fraction differ: 0.25 is 0.25 / 0.5 = 0.5 of the
    // width, and 0.5 is the full width. Using the value itself as the anchor would give 0.25 and
    // 0.5.
    slider.SetRange(0, 0.5f);
    auto& pointer = Pointer();
    pointer.PointAtHorizontalSliderValue(&target, slider, 0.25f, false, false);
    EXPECT_EQ(pointer.ParentRT()->AnchorMin(), (engine::Vec2{0.5f, 1}));
    EXPECT_FLOAT_EQ(Angle(pointer), 0);
    // The last argument puts the pointer above the slider instead of below it: the anchor y goes
    // from 1 to 0 and the frame turns by 180.
    pointer.PointAtHorizontalSliderValue(&target, slider, 0.5f, false, true);
    EXPECT_EQ(pointer.ParentRT()->AnchorMin(), (engine::Vec2{1, 0}));
    EXPECT_FLOAT_EQ(Angle(pointer), 180);
}

TEST_F(PointersTest, TheHandBobsTowardTheTargetAndHidingStopsIt) {
    auto& target = Target();
    auto& pointer = Pointer();
    pointer.PointAtRectTransform(&target, AnchorPosition::BottomCenter, true);
    EXPECT_TRUE(pointer.GetNode().ActiveSelf()) << "pointing shows the frame, which is the pointer";
    EXPECT_TRUE(pointer.IsAnimated());
    Play(0.35f);
    // Kept to compare with the position after the second ShowPointer: a restarted animation would
    // put the hand back at its starting point.
    const auto halfway = pointer.Hand()->AnchoredPosition();
    EXPECT_LT(halfway.y, 0) << "up its frame, toward the target";
    pointer.ShowPointer(true);  // already moving: nothing restarts
    EXPECT_EQ(pointer.Hand()->AnchoredPosition(), halfway);
    EXPECT_EQ(pointer.Hide(), &pointer);
    EXPECT_FALSE(pointer.GetNode().ActiveSelf());
    EXPECT_FALSE(pointer.IsAnimated());
    EXPECT_EQ(pointer.Hand()->AnchoredPosition(), (engine::Vec2{0, 0}));
    // A null target leaves the pointer where it was, under the previous target, and the call still
    // returns the pointer for chaining.
    EXPECT_EQ(pointer.PointAtRectTransform(nullptr, AnchorPosition::UpperLeft).GetNode().Parent(),
              &target.GetNode());
}

TEST_F(PointersTest, AConditionShowsAndHidesThePointerEveryFrameUntilTerminated) {
    auto& pointer = Pointer();
    bool wanted = true;
    // The condition captures `wanted` by reference, so changing the variable is enough to change
    // the answer on the next frame.
    pointer.Initialize([&] { return wanted; });
    Frame();
    EXPECT_TRUE(pointer.GetNode().ActiveSelf());
    wanted = false;
    Frame();
    EXPECT_FALSE(pointer.GetNode().ActiveSelf());
    wanted = true;
    Frame();
    EXPECT_TRUE(pointer.GetNode().ActiveSelf()) << "a hidden pointer still looks";
    pointer.TerminateUpdateObserver();
    wanted = false;
    // Several frames pass with a false condition. The pointer stays visible because nobody asks
    // the condition any more.
    Play(0.1f);
    EXPECT_TRUE(pointer.GetNode().ActiveSelf());
}

TEST_F(PointersTest, APeriodicalPointerBlinksThreeSecondsOnSevenOffUntilHidden) {
    auto& pointer = Kind<veloria::PeriodicalTutorialPointer>(
        "<PeriodicalTutorialPointer parentRT=\"frame\" rt=\"hand\" canvas=\"\"/>");
    pointer.ShowPointerPeriodically(true);
    EXPECT_TRUE(pointer.GetNode().ActiveSelf());
    // The phases count from the call above: shown from 0 to 3 seconds, hidden from 3 to 10. The
    // checks at 2.9 and 3.1 lie on either side of the first change.
    Play(2.9f);
    EXPECT_TRUE(pointer.GetNode().ActiveSelf());
    Play(0.2f);
    EXPECT_FALSE(pointer.GetNode().ActiveSelf());
    pointer.ShowPointerPeriodically(false);  // shows, and the running blink goes on
    EXPECT_TRUE(pointer.GetNode().ActiveSelf());
    // The running cycle was not reset at 3.1, so this reaches 10.1, just inside the next shown
    // phase. The 3.1 seconds after it lead to 13.2, past that phase's end at 13.
    Play(7.0f);
    EXPECT_TRUE(pointer.GetNode().ActiveSelf()) << "the cycle's shown phase began again";
    Play(3.1f);
    EXPECT_FALSE(pointer.GetNode().ActiveSelf());
    pointer.ShowPointerPeriodically(true);  // starts over from the shown phase
    EXPECT_TRUE(pointer.GetNode().ActiveSelf());
    pointer.Hide();
    // Eleven seconds is chosen to land in a shown phase, from 10 to 13: a blink that survived Hide
    // would have the pointer visible again at this moment.
    Play(11.0f);
    EXPECT_FALSE(pointer.GetNode().ActiveSelf()) << "hiding ends the blinking";
}

TEST_F(PointersTest, PathPointersNeedTwoWaypointsAndANailSideNarrowsThem) {
    auto& lone = Kind<veloria::BezierTutorialPointer>(
        "<BezierTutorialPointer parentRT=\"frame\" rt=\"hand\" canvas=\"\" pointsContainer=\"\" target=\"\" "
        "leftPos=\"\" rightPos=\"\" frontPos=\"\"/>");
    // The log's error count is shared with whatever ran earlier, so the test compares the
    // difference and not the total.
    const auto errors = engine::log::ErrorCount();
    lone.StartMove();
    EXPECT_EQ(engine::log::ErrorCount(), errors + 1) << "no waypoints: an error, and nothing moves";
    EXPECT_FALSE(lone.IsAnimated());

    auto& pointer = Kind<veloria::BezierTutorialPointer>(
        "<BezierTutorialPointer parentRT=\"frame\" rt=\"hand\" canvas=\"\" pointsContainer=\"points\" "
        "target=\"front\" leftPos=\"left\" rightPos=\"right\" frontPos=\"front\"/>");
    // A nail side picks which waypoints are used. Left drops the middle one of the three; Front
    // goes back to the full row, so narrowing must not lose the original points.
    pointer.SetPointer(veloria::NailSide::Left);
    EXPECT_EQ(pointer.OperatingPoints(), 2u) << "the first and the last waypoint";
    pointer.SetPointer(veloria::NailSide::Front);
    EXPECT_EQ(pointer.OperatingPoints(), 3u);
    pointer.ShowPointer(true);
    EXPECT_TRUE(pointer.GetNode().ActiveSelf());
    EXPECT_TRUE(pointer.IsAnimated());
    // The first frame puts the hand on its path; the starting position is read after that.
    Frame();
    const auto start = pointer.Hand()->GetNode().WorldPosition();
    Play(1.0f);
    EXPECT_GT(pointer.Hand()->GetNode().WorldPosition().x, start.x + 50)
        << "gliding toward the last waypoint";

    // A false condition pauses the glide where it is; a true one resumes it.
    bool wanted = false;
    pointer.Initialize([&] { return wanted; });
    Frame();
    EXPECT_FALSE(pointer.GetNode().ActiveSelf());
    // Read after the frame that hid the pointer, so the comparison covers the pause alone and not
    // the last step of the glide.
    const auto paused = pointer.Hand()->AnchoredPosition();
    Play(0.5f);
    EXPECT_EQ(pointer.Hand()->AnchoredPosition(), paused);
    wanted = true;
    // The frames first let the condition show the pointer again and then move the hand on from
    // where it stopped.
    Play(0.2f);
    EXPECT_TRUE(pointer.GetNode().ActiveSelf());
    EXPECT_NE(pointer.Hand()->AnchoredPosition(), paused);
    pointer.Hide();
    EXPECT_FALSE(pointer.IsAnimated());
}

TEST_F(PointersTest, ADisappearingPointerFadesAlongEachPassAndFacesItsTarget) {
    auto& pointer = Kind<veloria::DisappearingTutorialPointer>(
        "<DisappearingTutorialPointer parentRT=\"frame\" rt=\"hand\" canvas=\"\" pointsContainer=\"points\" "
        "target=\"front\" image=\"hand\"/>");
    pointer.ShowPointer(true);
    ASSERT_TRUE(pointer.IsAnimated());
    auto* image = pointer.Hand()->GetNode().GetComponent<engine::Image>();
    // About the middle of a pass: the image is near half transparent. The bounds are wide because
    // the exact value depends on how the frames fall.
    Play(1.0f);
    const float halfway = image->GetColor().a;
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.7f);
    // The target lies below the waypoints, so the hand turns to point down at it (about 180 degrees).
    const float turn = std::fmod(pointer.Hand()->GetNode().LocalRotation() + 360.0f, 360.0f);
    // The hand itself turns here, whereas Angle reads the frame's rotation, so the angle is
    // brought into range separately. The range accepts any downward direction.
    EXPECT_GT(turn, 90.0f);
    EXPECT_LT(turn, 270.0f);
}

}  // namespace
