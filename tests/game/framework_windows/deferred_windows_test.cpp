/*
 * Checks the queue in which deferred windows wait. Open shows a window at once when it may appear
 * and otherwise files it with the injected service, whose timed check later shows a waiting window
 * through OnOpenFromQueue. Prioritized windows are picked before plain ones. Several tests close a
 * gate so that windows pile up, open it again and let time pass with Play, hiding the window on
 * screen to make room for the next. Gates, current window and open windows are reached through
 * statics, so services share them.
 */
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/window_events.h"
#include "game/framework/windows/deferred_window.h"
#include "game/framework/windows/deferred_windows_service.h"
#include "game/framework/windows/fullscreen_window.h"
#include "game/framework/windows/window_gates.h"
#include "windows_fixture.h"

#include <algorithm>

using veloria::BaseWindow;
using veloria::DeferredWindow;
using veloria::DeferredWindowsService;
using veloria::WindowGates;

namespace {

/// A deferred window that counts how often the queue shows it.
class CountingWindow : public DeferredWindow {
public:
    CountingWindow(bool prioritized, int order, bool singleUse, Greeting greeting) : _greeting(greeting) {
        _isPrioritized = prioritized;
        _order = order;
        _singleUseOnly = singleUse;
    }
    [[nodiscard]] Greeting GetGreeting() const override { return _greeting; }
    // Counts before the base class acts, so shown is the number of times the queue called, whether
    // or not the window then opened.
    BaseWindow* OnOpenFromQueue(std::string source) override {
        ++shown;
        return DeferredWindow::OnOpenFromQueue(std::move(source));
    }
    int shown = 0;

private:
    Greeting _greeting;
};

/// Another kind of window, for the single-use rule, which compares kinds.
class OtherKindWindow : public CountingWindow {
public:
    using CountingWindow::CountingWindow;
};

class DeferredWindowsTest : public veloria::testing::WindowsTest {
protected:
    template <class T = CountingWindow>
    T& Window(const char* name, bool prioritized = false, int order = 0, bool singleUse = false,
              DeferredWindow::Greeting greeting = DeferredWindow::Greeting::None) {
        // Each window gets its own root, so equal names are no conflict: the two Offer windows are
        // separate objects, and the single-use rule compares their type, not their name.
        auto& window = scene().CreateRoot(name).AddComponent<T>(prioritized, order, singleUse, greeting);
        window.Inject(service);
        return window;
    }
    bool Registered(const BaseWindow& w) const {
        const auto& opened = BaseWindow::OpenedWindows();
        return std::find(opened.begin(), opened.end(), &w) != opened.end();
    }

    // Runs on the runtime's scheduler, so its checks happen as Play moves time on.
    DeferredWindowsService service{runtime.GetScheduler()};
};

}  // namespace

TEST_F(DeferredWindowsTest, PlainWindowsWaitForTheScreenToClearWhilePrioritizedOnesOpenAtOnce) {
    auto& shop = scene().CreateRoot("Shop").AddComponent<veloria::FullscreenWindow>();
    auto& levelUp = Window("LevelUp");
    auto& reward = Window("Reward", true);
    Frame();
    shop.Open("hud");

    levelUp.Open("level");
    EXPECT_EQ(levelUp.shown, 0);
    EXPECT_TRUE(Registered(levelUp)) << "a filed window already counts as open";
    reward.Open("reward");
    EXPECT_EQ(reward.shown, 1) << "a prioritized window opens over the full-screen one";
    EXPECT_EQ(DeferredWindow::CurrentWindow(), &reward);

    reward.Hide();
    shop.Hide();
    EXPECT_EQ(levelUp.shown, 0) << "until the next check";
    Play(0.35f);
    EXPECT_EQ(levelUp.shown, 1);
    EXPECT_FALSE(levelUp.IsHidden());
}

TEST_F(DeferredWindowsTest, PrioritizedWindowsOpenHighestOrderFirstAndOnlyOnceTheSaveIsReady) {
    bool ready = false;
    // Set before the service is made, so that service finds the save not ready from its start.
    WindowGates::Get().isSaveReady = [&ready] { return ready; };
    DeferredWindowsService waiting{runtime.GetScheduler()};
    std::vector<int> opened;
    veloria::EventsHolder<veloria::OnOpenWindow>::Subscribe(listener, [&](const veloria::OnOpenWindow& r) {
        opened.push_back(static_cast<CountingWindow*>(r.Window)->Order());
    });
    std::vector<CountingWindow*> windows;
    // Filed as 5, 1, 3 so that the expected 5, 3, 1 is neither the filing order nor its reverse.
    for (int order : {5, 1, 3}) {
        auto& window = Window("Prioritized", true, order);
        // Replaces the fixture's service, which Window has injected, with the one still waiting
        // for the save.
        window.Inject(waiting);
        window.Open("");
        windows.push_back(&window);
    }
    windows[0]->Open("");  // filed twice while waiting: shown once
    Play(1);
    EXPECT_TRUE(opened.empty()) << "nothing opens before the saved game is loaded";

    ready = true;
    waiting.OnInitializationDone(true);
    for (int i = 0; i < 3; ++i) {
        Play(0.35f);
        if (auto* current = DeferredWindow::CurrentWindow()) current->Hide();
    }
    // Leaves time for a fourth opening, which would appear if the window filed twice were still in
    // the queue.
    Play(1);
    EXPECT_EQ(opened, (std::vector<int>{5, 3, 1}));
    for (auto* window : windows) EXPECT_EQ(window->shown, 1);
}

TEST_F(DeferredWindowsTest, ANewerSingleUseWindowOfTheSameKindReplacesTheOlder) {
    // Paused, so all three windows are in the queue's care together and none is shown before the
    // newer one arrives.
    WindowGates::Get().isPaused = [] { return true; };
    auto& first = Window("Offer", true, 0, true);
    auto& second = Window("Offer", true, 0, true);
    auto& otherKind = Window<OtherKindWindow>("Bonus", true, 0, true);
    first.Open("");
    otherKind.Open("");
    second.Open("");
    EXPECT_FALSE(Registered(first)) << "the replaced window no longer holds back the idle-time actions";
    EXPECT_TRUE(Registered(second));
    // Three were filed and one was replaced, which leaves second and otherKind. The latter derives
    // from CountingWindow, so the kind is the exact type and not a base class.
    EXPECT_EQ(service.WaitingCount(), 2u);

    WindowGates::Get().isPaused = {};
    // Three passes for two windows: the spare one would show the replaced window if it were still
    // waiting.
    for (int i = 0; i < 3; ++i) {
        Play(0.35f);
        if (auto* current = DeferredWindow::CurrentWindow()) current->Hide();
    }
    EXPECT_EQ(first.shown, 0);
    EXPECT_EQ(second.shown, 1);
    EXPECT_EQ(otherKind.shown, 1);
}

TEST_F(DeferredWindowsTest, ClosedGatesHoldEveryWindow) {
    struct Case {
        const char* gate;
        void (*close)(WindowGates&);
    };
    const Case cases[] = {
        {"paused", [](WindowGates& g) { g.isPaused = [] { return true; }; }},
        {"dialogue", [](WindowGates& g) { g.isDialogueRunning = [] { return true; }; }},
    };
    for (const auto& c : cases) {
        // Back to open gates, so that only the gate of this case is closed.
        WindowGates::Get() = {};
        c.close(WindowGates::Get());
        auto& plain = Window("Plain");
        auto& prioritized = Window("Prioritized", true);
        plain.Open("");
        prioritized.Open("");
        Play(0.7f);
        EXPECT_EQ(plain.shown + prioritized.shown, 0) << c.gate;
        WindowGates::Get() = {};
        Play(0.35f);
        // The plain window was filed first, but the prioritized one goes ahead of it.
        EXPECT_EQ(prioritized.shown, 1) << c.gate;
        prioritized.Hide();
        Play(0.35f);
        EXPECT_EQ(plain.shown, 1) << c.gate;
        plain.Hide();
    }
}

TEST_F(DeferredWindowsTest, APlainWindowTheTutorialRefusesHoldsTheOnesBehindIt) {
    const CountingWindow* refused = nullptr;
    // Captures the pointer by reference, so changing refused later opens or closes the gate
    // without a new callback.
    WindowGates::Get().isAbleToOpen = [&refused](const BaseWindow& w) { return &w != refused; };
    auto& rateUs = Window("RateUs");
    auto& bonus = Window("Bonus");
    refused = &rateUs;
    rateUs.Open("");
    bonus.Open("");
    Play(1);
    // Bonus itself is not refused, yet it must not overtake RateUs.
    EXPECT_EQ(rateUs.shown + bonus.shown, 0);
    refused = nullptr;
    Play(0.35f);
    EXPECT_EQ(rateUs.shown, 1);
}

TEST_F(DeferredWindowsTest, WindowsDestroyedWhileWaitingBlockNothing) {
    WindowGates::Get().isPaused = [] { return true; };
    // Order 9 puts this window ahead of the one with 1, and GonePlain is filed ahead of Plain, so
    // the destroyed windows are the ones next in line.
    auto& goneFirst = Window("Gone", true, 9);
    auto& prioritized = Window("Prioritized", true, 1);
    auto& gonePlain = Window("GonePlain");
    auto& plain = Window("Plain");
    for (auto* w : {&goneFirst, &prioritized, &gonePlain, &plain}) w->Open("");
    goneFirst.GetNode().Destroy();
    gonePlain.GetNode().Destroy();
    Frame();
    EXPECT_EQ(BaseWindow::OpenedWindows().Count(), 2u);

    WindowGates::Get().isPaused = {};
    Play(0.35f);
    EXPECT_EQ(prioritized.shown, 1);
    prioritized.Hide();
    Play(0.35f);
    EXPECT_EQ(plain.shown, 1);
}

TEST_F(DeferredWindowsTest, IntroWindowsAreCountedByHowTheyWait) {
    using Greeting = DeferredWindow::Greeting;
    auto& shop = scene().CreateRoot("Shop").AddComponent<veloria::FullscreenWindow>();
    Frame();
    // Pausing keeps the deferred windows waiting while they are counted; the full-screen window
    // still opens when asked directly.
    WindowGates::Get().isPaused = [] { return true; };
    EXPECT_FALSE(service.HasIntroWindowsInQueue());

    auto& levelUp = Window("LevelUp", false, 0, false, Greeting::WhenPlain);
    levelUp.Open("");
    EXPECT_TRUE(service.HasIntroWindowsInQueue()) << "a waiting level-up popup greets";
    shop.Open("");
    EXPECT_FALSE(service.HasIntroWindowsInQueue()) << "not while a full-screen window shows";

    // This greeting counts even with the shop on screen, unlike WhenPlain above.
    auto& welcomeBack = Window("WelcomeBack", true, 0, false, Greeting::WhenPrioritized);
    welcomeBack.Open("");
    EXPECT_TRUE(service.HasIntroWindowsInQueue());

    WindowGates::Get().isPaused = {};
    Play(0.35f);
    shop.Hide();
    EXPECT_EQ(DeferredWindow::CurrentWindow(), &welcomeBack);
    EXPECT_TRUE(service.HasIntroWindowsInQueue()) << "a deferred window on screen counts too";
}

TEST_F(DeferredWindowsTest, ATutorialStepClosesTheWindowOnScreen) {
    auto& daily = Window("DailyReward");
    Frame();
    daily.Open("");
    ASSERT_FALSE(daily.IsHidden());
    int closed = 0;
    veloria::EventsHolder<veloria::OnCloseWindow>::Subscribe(
        listener, [&](const veloria::OnCloseWindow&) { ++closed; });
    // No time passes after this, so the window has to close inside Invoke, and report it only
    // once.
    veloria::EventsHolder<veloria::OnTutorialStart>::Invoke({"step"});
    EXPECT_TRUE(daily.IsHidden());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(DeferredWindow::CurrentWindow(), nullptr);
}
