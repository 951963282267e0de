/*
 * Drives buttons with simulated pointer input, one frame of about 1/60 s at a time, and checks the
 * sink and spring of their content, their disabled look and the repeats of a held button. Pointer
 * positions are window pixels, while node sizes are canvas units, two to the pixel; {270, 480} is
 * the middle of the window, where the centred boxes lie. Pointer events take effect when a frame
 * runs, so a press or release is followed by at least one frame before its result is checked.
 */
#include "engine/ui/long_press_button.h"
#include "engine/ui/scroll_view.h"
#include "ui_fixture.h"

#include <cmath>

using namespace engine;
using engine::testing::UiTest;

namespace {

class ButtonTest : public UiTest {
protected:
    // Members initialise in declaration order: `clicks` is zeroed before MakeButton takes it, and
    // `content` gets its null default before the constructor body fills it in.
    ButtonTest() : button(MakeButton(canvas->GetNode(), "Buy", {300, 120}, clicks)) {
        content = &Box(button.GetNode(), "Content", {300, 120});
    }
    float ContentY() { return content->LocalPosition().y; }

    int clicks = 0;
    Button& button;
    Node* content = nullptr;
};

}  // namespace

TEST_F(ButtonTest, PressSinksInEightyMillisecondsAndSpringsBack) {
    Frame();
    const float rest = ContentY();
    input.PointerDown(0, {270, 480});
    Frames(4);  // the press arrives and moves in the same frame
    EXPECT_LT(ContentY() - rest, Button::kPressSink) << "still sinking after 67 ms";
    Frame();
    EXPECT_FLOAT_EQ(ContentY() - rest, Button::kPressSink) << "fully down after 83 ms";

    input.PointerUp(0, {270, 480});
    float highest = ContentY();
    // Sixty frames are one second, time for the spring to settle. Y grows downwards, so the
    // highest point is the smallest y seen.
    for (int i = 0; i < 60; ++i) {
        Frame();
        highest = std::min(highest, ContentY());
    }
    EXPECT_LT(highest, rest) << "springs a little past its rest";
    EXPECT_GT(highest, rest - 2);
    EXPECT_FLOAT_EQ(ContentY(), rest);
    EXPECT_EQ(button.Sink(), 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NonInteractableButtonShowsTheDisabledFillAndGetsItsColoursBack) {
    auto* image = button.GetNode().GetComponent<Image>();
    const Color buy = Color::FromHex("#5FCE52");
    // Both colours are set before the button is disabled, because these are the ones it has to put
    // back.
    image->SetColor(buy);
    image->SetGradient(Color::FromHex("#3FA83A"));
    button.SetInteractable(false);
    EXPECT_EQ(image->GetColor(), Button::kDisabledFill);
    EXPECT_NE(image->Gradient(), Color::FromHex("#3FA83A"));
    Tap({270, 480});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ContentY(), 0) << "a button that cannot be used does not sink";
    button.SetInteractable(true);
    EXPECT_EQ(image->GetColor(), buy);
    EXPECT_EQ(image->Gradient(), Color::FromHex("#3FA83A"));
}

TEST_F(ButtonTest, AKitFaceGivesWayToItsDisabledFaceAndComesBack) {
    SpriteFrame green, disabled, other;
    green.texture = 1;
    disabled.texture = 2;
    other.texture = 3;
    // The lookup is set on the class, not on one button. It answers nullopt for a face that has no
    // disabled version.
    Button::SetDisabledFaces([&](const SpriteFrame& face) -> std::optional<SpriteFrame> {
        if (face == green) return disabled;
        return std::nullopt;
    });
    auto* image = button.GetNode().GetComponent<Image>();
    image->SetSprite(&green);
    button.SetInteractable(false);
    ASSERT_NE(image->Sprite(), nullptr);
    EXPECT_EQ(*image->Sprite(), disabled) << "the kit's own disabled face, not a tint over the green";
    EXPECT_EQ(image->GetColor(), Color::White());
    button.SetInteractable(true);
    EXPECT_EQ(*image->Sprite(), green);

    // A face the owner set while the button was disabled stays.
    button.SetInteractable(false);
    image->SetSprite(&other);
    button.SetInteractable(true);
    EXPECT_EQ(*image->Sprite(), other);
    // The lookup refers to this test's local frames, so an empty one takes its place before they
    // go.
    Button::SetDisabledFaces({});
}

TEST_F(UiTest, LongPressRepeatsFasterAndFasterWhileHeld) {
    struct Case {
        float holdSeconds;
        bool constantSpeed;
    };
    // The times a button fired, from the press, when held for `seconds`.
    auto hold = [this](LongPressButton& button, float seconds) {
        std::vector<float> times;
        float now = 0;
        button.Fired.Subscribe(button, [&] { times.push_back(now); });
        input.PointerDown(0, {270, 480});
        // `now` advances after the frame, so a shot fired in the very frame that delivers the
        // press is stamped 0.
        for (; now < seconds; now += kFrame) Frame();
        input.PointerUp(0, {270, 480});
        Frame();
        return times;
    };
    for (const Case c : {Case{0.2f, false}, Case{1.0f, false}, Case{1.0f, true}}) {
        SCOPED_TRACE(::testing::Message() << c.holdSeconds << " s, constant " << c.constantSpeed);
        Node& node = Box(canvas->GetNode(), "Upgrade", {300, 120});
        auto& button = node.AddComponent<LongPressButton>();
        button.SetTiming({.constantSpeed = c.constantSpeed});
        int released = 0;
        button.Released.Subscribe(button, [&] { ++released; });
        const auto times = hold(button, c.holdSeconds);
        EXPECT_EQ(released, 1);
        // The first repeat comes about 0.35 s after the press, so a 0.2 s hold ends before it.
        if (c.holdSeconds < 0.35f) {
            EXPECT_EQ(times.size(), 1u) << "a short press acts once";
        } else {
            // With exact 0.1 s steps a one-second hold fires at 0, 0.35, 0.45 and so on to 0.95,
            // eight times. Waits rounded up to whole frames make it fewer, hence the lower bound
            // of six.
            ASSERT_GE(times.size(), 6u);
            EXPECT_NEAR(times[1] - times[0], 0.35f, 0.02f);
            // Starts at 2 because the gap before times[1] is the longer first wait, checked above.
            for (std::size_t i = 2; i < times.size(); ++i) {
                const float interval = times[i] - times[i - 1];
                if (c.constantSpeed) {
                    EXPECT_NEAR(interval, 0.1f, 0.02f);
                } else {
                    // Each wait ends on a frame, so it reads up to one frame longer.
                    EXPECT_LE(interval, 0.1f + 0.001f);
                    EXPECT_GE(interval, 0.04f);
                }
            }
            // Speeding up means the last gap is shorter than the first gap between repeats.
            if (!c.constantSpeed) EXPECT_LT(times.back() - times[times.size() - 2], times[2] - times[1]);
        }
        // The next case puts its button in the same spot, so this one has to be gone first.
        node.Destroy();
        Frame();
    }
}

TEST_F(UiTest, ScrollingFromALongPressButtonEndsTheHold) {
    Node& view = Box(canvas->GetNode(), "List", {600, 600});
    auto& scroll = view.AddComponent<ScrollView>();
    Node& content = view.CreateChild("Content");
    auto& contentRect = content.AddComponent<RectTransform>();
    contentRect.SetAnchors({0, 0}, {0, 0});
    contentRect.SetPivot({0, 0});
    // The content is 2000 high in a view of 600, which leaves the list room to scroll.
    contentRect.SetSizeDelta({600, 2000});
    Node& item = Box(content, "Upgrade", {300, 120});
    item.GetComponent<RectTransform>()->Place({0.5f, 0}, {0, 300}, {300, 120});
    auto& button = item.AddComponent<LongPressButton>();
    int fired = 0;
    button.Fired.Subscribe(button, [&] { ++fired; });
    const Vec2 at = Centre(item);
    // Moves 100 window pixels up in five steps and, with the final false, keeps the pointer down;
    // the release comes at the end of the test.
    Drag(at, at - Vec2{0, 100}, 5, false);
    EXPECT_TRUE(scroll.Dragging());
    EXPECT_FALSE(button.Holding());
    EXPECT_FALSE(button.Pressed()) << "the press pops back once the list moves";
    Frames(60);
    // The one shot is the press itself. A full second passes with the pointer still down, long
    // enough for several repeats had the hold gone on.
    EXPECT_EQ(fired, 1);
    input.PointerUp(0, at - Vec2{0, 100});
    Frame();
}
