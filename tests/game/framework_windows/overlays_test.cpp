/*
 * Plays two overlays frame by frame: a panel that fades to cover the screen, and an indicator that
 * blocks taps while conditions are pending. The fade tests start the panel's tasks on the
 * runtime's scheduler and read its alpha, while its events and callback append to one list, so a
 * test checks order as well as occurrence. The indicator is driven through its static calls, which
 * reach the instance that the test built. Fades and conditions progress as frames run, so a test
 * must play frames before it looks for progress.
 */
#include "engine/tasks/scheduler.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/windows/async_operation_indicator.h"
#include "game/framework/windows/fade_panel.h"
#include "windows_fixture.h"

using veloria::AsyncOperationIndicator;
using veloria::FadePanel;

namespace {

class FadePanelTest : public veloria::testing::WindowsTest {
protected:
    FadePanelTest() : panel(*Build("ui/fade_panel").GetComponent<FadePanel>()) {
        panel.OnFadeInCompleted().Subscribe(listener, [this] { raised.push_back("in done"); });
        panel.OnFadeOutStarted().Subscribe(listener, [this] { raised.push_back("out"); });
        panel.OnFadeOutCompleted().Subscribe(listener, [this] { raised.push_back("out done"); });
    }
    void FadeIn() {
        // The callback handed to the fade leaves its own mark, "in action", so the tests can tell
        // it from the completion event, "in done", which follows it.
        runtime.GetScheduler().Start(listener, panel.FadeIn([this] { raised.push_back("in action"); }));
    }
    static void LoadingFinished() { veloria::EventsHolder<veloria::OnLoadingFinished>::Invoke({}); }

    FadePanel& panel;
    std::vector<std::string> raised;
};

}  // namespace

TEST_F(FadePanelTest, CoversAndUncoversOnRealTimeWhenTheLoadingScreenCloses) {
    EXPECT_FALSE(panel.CoverActive());
    runtime.GetTime().SetTimeScale(0);  // a paused game fades as fast
    FadeIn();
    // Half of a fade of about half a second: alpha should be near 0.5, and the tolerance absorbs
    // the odd frame.
    Play(0.25f);
    EXPECT_TRUE(panel.IsPlayingFade());
    EXPECT_NEAR(panel.Alpha(), 0.5f, 0.05f);
    LoadingFinished();
    Play(0.3f);
    EXPECT_FLOAT_EQ(panel.Alpha(), 1) << "a closing loading screen never interrupts a fade";
    EXPECT_FALSE(panel.IsPlayingFade());
    EXPECT_EQ(raised, (std::vector<std::string>{"in action", "in done"}));

    // The same event now finds a finished cover and starts the fade-out, with no direct call to
    // FadeOut.
    LoadingFinished();
    Play(0.55f);
    EXPECT_FLOAT_EQ(panel.Alpha(), 0);
    EXPECT_FALSE(panel.CoverActive());
    EXPECT_EQ(raised, (std::vector<std::string>{"in action", "in done", "out", "out done"}));
}

TEST_F(FadePanelTest, AFadeCutShortNeverCompletes) {
    FadeIn();
    Play(0.2f);
    const float reached = panel.Alpha();
    runtime.GetScheduler().Start(listener, panel.FadeOut());
    Frame();
    EXPECT_LT(panel.Alpha(), reached) << "the fade-out starts from where the fade-in was";
    Play(0.6f);
    // Neither "in action" nor "in done" appears: the replaced fade-in loses its callback along
    // with its event.
    EXPECT_EQ(raised, (std::vector<std::string>{"out", "out done"}));
}

TEST_F(FadePanelTest, AFadeOutWaitsForItsConditionAndOneFrameMore) {
    FadeIn();
    Play(0.6f);
    bool ready = false;
    runtime.GetScheduler().Start(listener, panel.FadeOut([&ready] { return ready; }));
    // About thirty frames pass, as long as a whole fade, and the panel stays opaque while the
    // condition is false.
    Play(0.5f);
    EXPECT_FLOAT_EQ(panel.Alpha(), 1);
    ready = true;
    Frame();
    EXPECT_FLOAT_EQ(panel.Alpha(), 1) << "the frame the condition holds";
    Frame();
    Frame();
    EXPECT_LT(panel.Alpha(), 1);
}

namespace {

class IndicatorTest : public veloria::testing::WindowsTest {
protected:
    IndicatorTest()
        : indicator(*Build("ui/async_operation_indicator").GetComponent<AsyncOperationIndicator>()) {}
    // Asks for activity in the hierarchy, so a cover under an inactive parent counts as not
    // showing.
    bool CoverShows() { return indicator.GetNode().FindDeep("WaitCover")->ActiveInHierarchy(); }
    AsyncOperationIndicator& indicator;
};

}  // namespace

TEST_F(IndicatorTest, AConditionAlreadyMetShowsAndHidesAtOnce) {
    AsyncOperationIndicator::ShowLoading(AsyncOperationIndicator::Condition([] { return true; }));
    EXPECT_FALSE(indicator.IsInUse());
    EXPECT_FALSE(CoverShows());
    bool done = false;
    AsyncOperationIndicator::ShowLoading(AsyncOperationIndicator::Condition([&done] { return done; }));
    EXPECT_TRUE(indicator.IsInUse()) << "free for the next call";
}

TEST_F(IndicatorTest, StaysUntilEveryConditionHoldsAskingThemInTurn) {
    int tapsBehind = 0;
    ButtonBehind(tapsBehind);
    bool purchased = false, restored = false;
    std::vector<std::string> asked;
    auto purchase =
        AsyncOperationIndicator::Condition([&] { return asked.push_back("purchase"), purchased; });
    auto restore = AsyncOperationIndicator::Condition([&] { return asked.push_back("restore"), restored; });
    AsyncOperationIndicator::ShowLoading(purchase);
    AsyncOperationIndicator::ShowLoading(restore);
    AsyncOperationIndicator::ShowLoading(purchase);
    EXPECT_EQ(indicator.WaitingCount(), 2u) << "the same condition waits once";
    Play(0.5f);
    TapAt({270, 480});
    EXPECT_EQ(tapsBehind, 0) << "the cover takes taps";
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "restore"), 0) << "asked in the order they came";

    // The second condition is met first; the cover stays because purchase, at the head, still
    // fails.
    restored = true;
    Play(0.2f);
    EXPECT_TRUE(CoverShows());
    purchased = true;
    Frame();
    Frame();
    EXPECT_FALSE(CoverShows());
    EXPECT_FALSE(indicator.IsInUse());
    TapAt({270, 480});
    EXPECT_EQ(tapsBehind, 1);
}

TEST_F(IndicatorTest, WithoutAnIndicatorNothingWaits) {
    indicator.GetNode().Destroy();
    Frame();
    EXPECT_EQ(AsyncOperationIndicator::Instance(), nullptr);
    // The condition can never hold, so the call has to return without waiting for it.
    AsyncOperationIndicator::ShowLoading(AsyncOperationIndicator::Condition([] { return false; }));
}
