/*
 * Drives a showcase window through opening, tapping, stacking and closing, as a player or other
 * game code would. Opening registers the window in a shared list, makes it the current popup and
 * starts a spring; closing clears those records at once while the picture still shrinks. So the
 * logical state can be checked right after a call, but scale and canvas need frames to pass first.
 * The popup events are collected in one list, in the order raised.
 */
#include "game/framework/windows/popup_window.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/window_events.h"
#include "game/framework/windows/priority_window.h"
#include "game/framework/windows/showcase_window.h"
#include "windows_fixture.h"

#include <algorithm>

using veloria::BaseWindow;
using veloria::PopupWindow;
using veloria::ShowcaseWindow;

namespace {

class PopupWindowTest : public veloria::testing::WindowsTest {
protected:
    // `node` is declared before `window`, so it is built by the time the window is looked up on
    // it.
    PopupWindowTest() : node(Build("ui/showcase_window")), window(*node.GetComponent<ShowcaseWindow>()) {
        // The source is joined to the word, so Open("gallery") records "open gallery" and Open("")
        // records "open " with its trailing space.
        veloria::EventsHolder<veloria::OnOpenPopupWindow>::Subscribe(
            listener, [this](const veloria::OnOpenPopupWindow& r) { raised.push_back("open " + r.Source); });
        veloria::EventsHolder<veloria::OnClosePopupWindow>::Subscribe(
            listener, [this](const veloria::OnClosePopupWindow&) { raised.push_back("close"); });
        veloria::EventsHolder<veloria::OnCloseButtonPressed>::Subscribe(
            listener, [this](const veloria::OnCloseButtonPressed&) { raised.push_back("close button"); });
    }
    float Scale() const { return window.Rect()->GetNode().LocalScale().x; }
    // Compares addresses, so two windows from the same template stay distinct.
    bool Registered(const BaseWindow& w) const {
        const auto& opened = BaseWindow::OpenedWindows();
        return std::find(opened.begin(), opened.end(), &w) != opened.end();
    }

    engine::Node& node;
    ShowcaseWindow& window;
    std::vector<std::string> raised;
};

}  // namespace

TEST_F(PopupWindowTest, SpringsInOverADimCoverAndClosesOnItsCloseButton) {
    int tapsBehind = 0;
    ButtonBehind(tapsBehind);
    EXPECT_TRUE(window.IsHidden());
    EXPECT_FALSE(window.GetCanvas()->Enabled()) << "a window waits hidden";

    window.Open("gallery");
    EXPECT_TRUE(Registered(window));
    EXPECT_EQ(PopupWindow::CurrentWindow(), &window);
    float largest = 0;
    // Steps frame by frame as Play does, but samples the scale each time, since the overshoot is
    // gone by the end of the loop.
    for (float t = 0; t < 0.3f; t += kFrame) {
        Frame();
        largest = std::max(largest, Scale());
    }
    EXPECT_NEAR(largest, 1.08f, 0.02f) << "springs 8% past full size";
    EXPECT_FLOAT_EQ(Scale(), 1) << "and settles within 250 ms";

    TapAt({270, 40});
    EXPECT_EQ(tapsBehind, 0) << "the cover above the window takes taps meant for what is behind";

    Tap(window.CloseButton()->GetNode());
    EXPECT_TRUE(window.IsHidden());
    EXPECT_FALSE(Registered(window));
    EXPECT_EQ(PopupWindow::CurrentWindow(), nullptr);
    EXPECT_EQ(raised, (std::vector<std::string>{"open gallery", "close", "close button"}));
    // The window already counts as hidden; the canvas goes off once the shrinking has run its
    // course.
    Play(0.3f);
    EXPECT_FLOAT_EQ(Scale(), 0);
    EXPECT_FALSE(window.GetCanvas()->Enabled());

    TapAt({270, 40});
    EXPECT_EQ(tapsBehind, 1) << "once closed, taps reach the screen again";
    window.Hide();
    EXPECT_EQ(raised.size(), 3u) << "hiding a hidden window raises nothing";
}

TEST_F(PopupWindowTest, TabsAreChosenByTapping) {
    window.Open("");
    Play(0.3f);
    EXPECT_EQ(window.SelectedTab(), 0u);
    Tap(*node.FindDeep("SkinsTab"));
    EXPECT_EQ(window.SelectedTab(), 1u);
    EXPECT_TRUE(node.FindDeep("SkinsTab")->Find("Selected")->ActiveSelf());
    EXPECT_FALSE(node.FindDeep("PropertiesTab")->Find("Selected")->ActiveSelf());
}

TEST_F(PopupWindowTest, PopupsStackUnlessForcedOrOneAnnouncesItselfAsAWindow) {
    engine::Node& second = Build("ui/showcase_window");
    auto& other = *second.GetComponent<ShowcaseWindow>();
    window.Open("");
    other.Open("");
    EXPECT_FALSE(window.IsHidden()) << "popups opened with Open stay open together";
    EXPECT_EQ(BaseWindow::OpenedWindows().Count(), 2u);

    // `other` opened last and is the current popup, so it is the one to close, while `window` is
    // already open and takes over.
    window.ForceOpen();
    EXPECT_TRUE(other.IsHidden()) << "ForceOpen closes the current popup first";
    EXPECT_EQ(PopupWindow::CurrentWindow(), &window);

    // A popup that opens as a window (the lootbox does) closes the other popups, not itself.
    other.Open("");
    veloria::EventsHolder<veloria::OnOpenWindow>::Invoke({&other, ""});
    EXPECT_TRUE(window.IsHidden());
    EXPECT_FALSE(other.IsHidden());
}

TEST_F(PopupWindowTest, HideAllSparesTheGivenTypeAndPriorityWindows) {
    auto& priority = scene().CreateRoot("Priority").AddComponent<veloria::PriorityWindow>();
    Frame();
    priority.Open("");
    window.Open("");
    // With a type given, windows of that type stay; the second call names none and closes this
    // one.
    BaseWindow::HideAll(&typeid(ShowcaseWindow));
    EXPECT_FALSE(window.IsHidden());
    BaseWindow::HideAll();
    EXPECT_TRUE(window.IsHidden());
    EXPECT_FALSE(priority.IsHidden());
}

TEST_F(PopupWindowTest, AWindowDestroyedWhileOpenLeavesTheRecordsQuietly) {
    window.Open("");
    node.Destroy();
    // No frame runs after Destroy: the records must be clear at once.
    EXPECT_TRUE(BaseWindow::OpenedWindows().Empty());
    EXPECT_EQ(PopupWindow::CurrentWindow(), nullptr);
    EXPECT_EQ(raised, (std::vector<std::string>{"open "})) << "no close event from a destroyed window";
    // Runs past the end of the interrupted spring, so work still tied to the destroyed window
    // would show up here.
    Play(0.3f);
}

TEST_F(PopupWindowTest, ATapWhileTheWindowSpringsInCounts) {
    // The player taps the button where they see it; the window grows under the finger before the release.
    const struct {
        const char* name;
        float pressAfter, holdFor;
    } cases[] = {{"early in the spring", 0.05f, 0.1f},
                 {"near the end", 0.15f, 0.05f},
                 {"pressed before, let go after it settles", 0.1f, 0.3f}};
    // The spring settles in 250 ms: the first two cases release at about 0.17 and 0.22 s, still
    // inside it, and the third at about 0.42 s.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        raised.clear();
        window.Open("");
        Play(c.pressAfter);
        // Taken once, at the press: the release uses the same point though the button has grown
        // since.
        const engine::Vec2 at = Centre(window.CloseButton()->GetNode());
        input.PointerDown(0, at);
        Frame();
        Play(c.holdFor);
        input.PointerUp(0, at);
        Frame();
        EXPECT_TRUE(window.IsHidden());
        EXPECT_EQ(raised, (std::vector<std::string>{"open ", "close", "close button"}));
        // Lets the closing finish so the next case opens from rest.
        Play(0.3f);
    }
}

TEST_F(PopupWindowTest, APressIsDroppedWhenAWindowComesOverItOrTheFingerSlidesOff) {
    window.Open("");
    Play(0.3f);
    const engine::Vec2 at = Centre(window.CloseButton()->GetNode());

    input.PointerDown(0, at);
    Frame();
    input.PointerMove(0, {at.x + 200, at.y + 200});
    Frame();
    input.PointerUp(0, {at.x + 200, at.y + 200});
    Frame();
    EXPECT_FALSE(window.IsHidden()) << "sliding off a button lets it go";

    auto& cover = Build("ui/showcase_window");
    input.PointerDown(0, at);
    Frame();
    cover.GetComponent<ShowcaseWindow>()->Open("");
    Play(0.3f);
    input.PointerUp(0, at);
    Frame();
    EXPECT_FALSE(window.IsHidden()) << "a window that opened over the button takes the release";
}

TEST_F(PopupWindowTest, AWindowOnItsWayOutTakesNoTapsAndTakesThemAgainWhenItReopens) {
    window.Open("");
    Play(0.3f);
    // Measured while the window is at full size, then reused during the shrinking, when the tab is
    // no longer drawn that large.
    const engine::Vec2 tab = Centre(*node.FindDeep("SkinsTab"));
    Tap(window.CloseButton()->GetNode());
    TapAt(tab);
    EXPECT_EQ(window.SelectedTab(), 0u) << "a button shrinking away answers nothing";
    Play(0.3f);

    window.Open("");
    Play(0.3f);
    Tap(*node.FindDeep("SkinsTab"));
    EXPECT_EQ(window.SelectedTab(), 1u);
}
