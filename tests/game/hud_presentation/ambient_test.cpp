// The street's ambient animals (the raccoon's choice of what to play next, the birds' turns) and the arrow
// beside a changed value.
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/framework_windows/windows_fixture.h"
#include "game/hud/ambient/environment_animation.h"
#include "game/hud/ambient/level_arrow_animation.h"
#include "game/hud/ambient/street_animals.h"

#include <string>
#include <vector>

namespace veloria::testing {
namespace {

// The limits 30 and 60 belong to the lower band: 0 to 30 gives the first name, 31 to 60 the
// second, anything above the third. The draw is passed in as a function, so the test picks the
// number.
TEST(DrawOtherName, PicksByBandAndNeverTheCurrentOne) {
    const std::vector<std::string> names{"a", "b", "c"};
    struct Case {
        const char* current;
        int drawn;
        const char* expected;
    };
    const Case cases[] = {
        {"x", 0, "a"},
        {"x", 30, "a"},
        {"x", 31, "b"},
        {"x", 60, "b"},
        {"x", 61, "c"},
        {"x", 100, "c"},
        {"b", 45, "c"},  // drew the current entry: the next other one
                         // instead
        {"c", 90, "a"},  // ... wrapping round to the first
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrawOtherName(names, c.current, 30, 60, [&] { return c.drawn; }), c.expected)
            << c.current << " " << c.drawn;
}

// The search for another name must come before the first draw, or a list without one would have no
// way to finish. Zero draws proves that order.
TEST(DrawOtherName, AListWithNothingElseKeepsTheCurrentOneWithoutDrawingForEver) {
    int draws = 0;
    auto draw = [&draws] { return ++draws, 10; };
    // Names are compared by text, not by position, so a second "a" does not count as another
    // choice.
    EXPECT_EQ(DrawOtherName(std::vector<std::string>{"a", "a"}, "a", 40, 80, draw), "a");
    // An empty list gives back the current name although the list does not hold it.
    EXPECT_EQ(DrawOtherName(std::vector<std::string>{}, "a", 40, 80, draw), "a");
    EXPECT_EQ(draws, 0);
}

class AmbientTest : public WindowsTest {};

TEST_F(AmbientTest, TheRaccoonStartsShutAndNeverRepeatsWhatItJustPlayed) {
    engine::Node& root = BuildMarkup(
        "<Node><EnviromentAnimationEnot animation=\"\" "
        "names=\"trash_can_rattle,trash_can_close,trash_can_open\" "
        "openBucketAnimNames=\"raccoon_look,raccoon_chew,trash_can_open_close\"/></Node>");
    auto& raccoon = *root.GetComponent<EnviromentAnimationEnot>();
    // An empty current name means nothing has played yet, and the answer is fixed: the closed bin.
    EXPECT_EQ(raccoon.NextAnimation(""), "trash_can_close");
    const std::vector<std::string> open{"raccoon_look", "raccoon_chew", "trash_can_open_close"};
    // The choice is random, so it is repeated. After the bin opens, the next name must come from
    // the second list and not from names.
    for (int i = 0; i < 50; ++i) {
        const std::string next = raccoon.NextAnimation("trash_can_open");
        EXPECT_NE(std::find(open.begin(), open.end(), next), open.end()) << next;
    }
    // Each result is fed back in as the current name, so the walk passes through both lists as the
    // animation would. ASSERT stops at the first repeat, because the later steps would follow from
    // it.
    std::string current = "trash_can_close";
    bool opened = false;
    for (int i = 0; i < 200; ++i) {
        const std::string next = raccoon.NextAnimation(current);
        ASSERT_NE(next, current) << "after " << current;
        opened = opened || next == "trash_can_open";
        current = next;
    }
    EXPECT_TRUE(opened) << "the bin opens now and then";
    // A name found in neither list comes back unchanged.
    EXPECT_EQ(raccoon.NextAnimation("unknown"), "unknown");
}

class BirdsTest : public WindowsTest {
protected:
    // The birds are created before the animation is added, so that it finds them when it starts.
    // The frame that follows gives it time to choose the first one.
    BirdAnimation& Birds(int count) {
        engine::Node& root = scene().CreateRoot("Birds");
        for (int i = 0; i < count; ++i)
            birds.push_back(&root.CreateChild("Bird").AddComponent<engine::SkeletonRenderer>());
        auto& animation = root.AddComponent<BirdAnimation>();
        Frame();
        return animation;
    }
    // A bird counts as shown when it is enabled and its x scale is exactly 1, so one that is still
    // growing or shrinking does not count.
    int Shown() const {
        int shown = 0;
        for (auto* bird : birds) shown += bird->Enabled() && bird->GetNode().LocalScale().x == 1 ? 1 : 0;
        return shown;
    }
    std::vector<engine::SkeletonRenderer*> birds;
};

TEST_F(BirdsTest, OneBirdAtATimeAndEachTurnAnother) {
    BirdAnimation& animation = Birds(3);
    ASSERT_NE(animation.CurrentBird(), nullptr);
    EXPECT_EQ(Shown(), 1);
    // Five turns among three birds go beyond the point where each could have had one, so birds
    // must come back without following themselves.
    for (int turn = 0; turn < 5; ++turn) {
        engine::SkeletonRenderer* before = animation.CurrentBird();
        // The extra 0.1 s carries the clock safely past the end of the turn.
        Play(static_cast<float>(BirdAnimation::kTurnSeconds) + 0.1f);
        EXPECT_NE(animation.CurrentBird(), before);
        EXPECT_EQ(Shown(), 1);
    }
}

// With no other bird to choose, the same one must stay visible through two turn changes and not be
// hidden for a successor.
TEST_F(BirdsTest, ALoneBirdKeepsShowing) {
    BirdAnimation& animation = Birds(1);
    Play(static_cast<float>(BirdAnimation::kTurnSeconds) * 2 + 0.1f);
    EXPECT_EQ(animation.CurrentBird(), birds.front());
    EXPECT_EQ(Shown(), 1);
}

}  // namespace
}  // namespace veloria::testing

namespace veloria::testing {
namespace {

class LevelArrowTest : public WindowsTest {
protected:
    // Declared first because the two references below are looked up in it, and members are
    // initialised in declaration order. The arrow image starts inactive and away from the resting
    // point at x = 100.
    engine::Node& root = BuildMarkup(
        "<Canvas name=\"Row\"><Panel id=\"rest\" name=\"Rest\" anchor=\"center\" pos=\"100,0\" "
        "size=\"10,10\"/>"
        "<Image id=\"arrow\" name=\"Arrow\" anchor=\"center\" size=\"40,40\" active=\"false\"/>"
        "<LevelArrowAnimation image=\"arrow\" defaultPositionPoint=\"rest\" "
        "increaseSprite=\"icons:arrow_up\" "
        "decreaseSprite=\"icons:arrow_down\"/></Canvas>");
    LevelArrowAnimation& arrow = *root.GetComponent<LevelArrowAnimation>();
    engine::Node& image = *root.FindDeep("Arrow");
    engine::Vec2 Position() const { return image.GetComponent<engine::RectTransform>()->AnchoredPosition(); }
    float Alpha() const { return image.GetComponent<engine::CanvasGroup>()->Alpha(); }
};

TEST_F(LevelArrowTest, TheArrowJumpsFromItsRestFadesAndHides) {
    arrow.Play(0.5f, 30, true);
    EXPECT_TRUE(image.ActiveSelf());
    EXPECT_NEAR(Position().x, 100, 0.5f) << "it starts at its resting point";
    // The jump takes 0.5 s, so after 0.6 s it has reached its full 30 units.
    Play(0.6f);
    EXPECT_NEAR(Position().y, -30, 0.5f) << "up, on a canvas whose y grows downwards";
    // By 1.7 s in total the fade is over and the image is inactive again.
    Play(1.1f);
    EXPECT_FALSE(image.ActiveSelf());
    EXPECT_NEAR(Alpha(), 0, 0.01f);
}

TEST_F(LevelArrowTest, PlayedAgainMidWayItRestartsFromTheRestAtFullOpacity) {
    arrow.Play(0.5f, 30, false);
    Play(0.8f);
    // Makes sure the fade has begun; otherwise the second Play would not show that opacity is
    // restored.
    ASSERT_LT(Alpha(), 1);
    arrow.Play(0.5f, 30, true);
    // Checked with no frame in between, so the restart itself must reset position and opacity.
    EXPECT_NEAR(Position().y, 0, 0.5f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    Play(0.6f);
    // A height of 30 and not 60: the second jump starts from the rest, and the first one no longer
    // moves the arrow.
    EXPECT_NEAR(Position().y, -30, 0.5f);
}

}  // namespace
}  // namespace veloria::testing
