/*
 * Checks the tooltip's life around an element: opening moves its node under that element, and
 * closing moves it back to the HUD and runs the caller's callback. Taps, window events and a
 * direct Close all end it, and the tests count callbacks to see that each opening is answered
 * once.
 */
#include "game/hud/popups/tooltip/ui_tooltip.h"
#include "engine/ui/label.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/window_events.h"
#include "popups_fixture.h"

namespace {

/// The tooltip inside a HUD canvas beside a button it explains.
class UITooltipTest : public popups_test::PopupsTest {
protected:
    UITooltipTest() {
        runtime.Provide(input);
        hud = &BuildMarkup(R"(<Canvas name="Hud">
            <Button name="Locked" size="200,200" anchor="bottom" pos="0,-100"/>
            <Panel name="Plain" size="10,10"/>
            <Use template="ui/popups/tooltip"/>
          </Canvas>)");
        tooltip = hud->FindDeep("UITooltip")->GetComponent<veloria::UITooltip>();
        // This frame lets the tooltip finish its set-up before a test opens it.
        Frame();
    }
    // The width is cut to a whole number and compared as text.
    std::string Width() {
        return std::to_string(static_cast<int>(
            tooltip->GetNode().FindDeep("Bubble")->GetComponent<engine::RectTransform>()->SizeDelta().x));
    }
    // Press and release need separate frames so that the application sees both.
    void TapWithApplication(engine::Vec2 at) {
        input.PointerDown(0, at);
        Frame();
        input.PointerUp(0, at);
        Frame();
    }

    engine::Node* hud = nullptr;
    veloria::UITooltip* tooltip = nullptr;
    int closed = 0;
};

TEST_F(UITooltipTest, ItCoversTheElementUntilTheNextTapAndTellsItsCallerOnce) {
    engine::Node& locked = *hud->FindDeep("Locked");
    tooltip->Open(locked, "LOCKED_HINT", [this] { ++closed; }, 600.0f);
    Frame();
    EXPECT_TRUE(tooltip->IsOpen());
    EXPECT_EQ(tooltip->GetNode().Parent(), &locked);
    EXPECT_EQ(Width(), "600");
    EXPECT_EQ(tooltip->GetNode().FindDeep("Info")->GetComponent<engine::Label>()->PlainText(), "LOCKED_HINT");

    TapWithApplication(Centre(locked));  // the element itself closes it too
    EXPECT_FALSE(tooltip->IsOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(tooltip->GetNode().Parent(), hud);
    // Closing a closed tooltip must not run the callback a second time.
    tooltip->Close();
    EXPECT_EQ(closed, 1);

    // With no width given, the tooltip must not keep the 600 of the last opening.
    tooltip->Open(locked, "LOCKED_HINT");
    EXPECT_EQ(Width(), "560");  // the width it had at set-up
}

// Both events carry a null window, so the tooltip must react to the event itself and not look at
// which window it was. It is opened again in between, hence two callbacks.
TEST_F(UITooltipTest, AnyWindowOpeningOrClosingClosesIt) {
    engine::Node& locked = *hud->FindDeep("Locked");
    tooltip->Open(locked, "A", [this] { ++closed; });
    veloria::EventsHolder<veloria::OnOpenWindow>::Invoke({nullptr, ""});
    tooltip->Open(locked, "B", [this] { ++closed; });
    veloria::EventsHolder<veloria::OnCloseWindow>::Invoke({nullptr});
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(tooltip->IsOpen());
}

// The callback runs even though the tooltip never opened, so a caller waiting for the close is not
// left hanging.
TEST_F(UITooltipTest, AnElementWithoutARectangleLeavesItClosed) {
    engine::Node& bare = scene().CreateRoot("Bare");
    tooltip->Open(bare, "A", [this] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(tooltip->IsOpen());
}

}  // namespace
