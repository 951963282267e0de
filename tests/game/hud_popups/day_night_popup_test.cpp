/*
 * Checks the popup that offers to skip the night for an advert or for gems. A fake night holds the
 * phase, the countdown and the price, and the popup reaches it through the injected interface, so
 * a test can bring sunrise at any moment. Opening passes through the deferred windows queue: the
 * window registers as open first and appears later, which leaves a gap in which day may break. The
 * other tests follow the countdown and the two ways to pay.
 */
#include "game/hud/popups/daynight/day_night_popup.h"
#include "../framework_windows/windows_fixture.h"
#include "engine/ui/label.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/seams/i_rewarded_adverts.h"
#include "game/framework/windows/deferred_windows_service.h"
#include "game/hud/popups/daynight/i_night_skip.h"
#include "game/hud/popups/rewards/i_reward_feedback.h"

namespace {

using namespace std::chrono_literals;

class Night : public veloria::INightSkip {
public:
    const engine::ReadOnlyProperty<bool>& IsDay() const override { return isDay; }
    const engine::ReadOnlyProperty<veloria::TimeSpan>& CurrentCounter() const override { return counter; }
    int LeftStateTimeInSeconds() const override { return secondsLeft; }
    // Whole division, so the price drops its fraction: 125 s cost 12.
    std::int64_t GetSpeedupHardCost() const override { return secondsLeft / 10; }
    bool TryForceStartDay() override {
        // Refuses when it is day already, so a night can be skipped once.
        if (isDay.Value()) return false;
        isDay.Set(true);
        return true;
    }
    // Without gems the right side is not evaluated, so a refused purchase leaves the night as it
    // was.
    bool TryPurchaseDay() override { return gemsSuffice && TryForceStartDay(); }
    void Tick(int seconds) {
        // Must come before counter.Set: the popup refreshes on that change and reads the price
        // from these seconds. The other way round, a first tick to 125 would show 30, from the old
        // 300, and not 12.
        secondsLeft = seconds;
        counter.Set(std::chrono::duration_cast<veloria::TimeSpan>(std::chrono::seconds(seconds)));
    }

    engine::Property<bool> isDay{false};
    engine::Property<veloria::TimeSpan> counter{veloria::TimeSpan{0}};
    int secondsLeft = 300;
    bool gemsSuffice = false;
};

class Advert : public veloria::IRewardedAdverts {
public:
    void ShowRewarded(std::function<void()> onSuccess, std::function<void()>,
                      std::string_view placement) override {
        placements.emplace_back(placement);
        // Runs the success at once, so the day begins within the tap itself.
        onSuccess();
    }
    std::vector<std::string> placements;
    void ShowInterstial(std::string_view) override {}
};

class DayNightPopupTest : public veloria::testing::WindowsTest {
protected:
    DayNightPopupTest() {
        popup = Build("ui/popups/day_night_popup").GetComponent<veloria::DayNightPopup>();
        popup->Inject(queue, night, advert);
        veloria::EventsHolder<veloria::OnFailedPurchase>::Subscribe(
            listener, [this](const veloria::OnFailedPurchase& failed) { failures.push_back(failed); });
    }
    std::string Text(const char* name) {
        // Searches below the named node as well, so a button's name is enough to reach the price
        // on it.
        return popup->GetNode().FindDeep(name)->GetComponentInChildren<engine::Label>(true)->PlainText();
    }
    bool Registered() const { return veloria::BaseWindow::OpenedWindows().Contains(popup); }

    veloria::DeferredWindowsService queue{runtime.GetScheduler()};
    Night night;
    Advert advert;
    veloria::DayNightPopup* popup = nullptr;
    std::vector<veloria::OnFailedPurchase> failures;
};

TEST_F(DayNightPopupTest, ByDayNothingOpensAndAWindowQueuedAtNightStepsAsideAtSunrise) {
    night.isDay.Set(true);
    // Null tells the caller that the popup was refused, and nothing may be registered.
    EXPECT_EQ(popup->Open("clock"), nullptr);
    EXPECT_FALSE(Registered());

    night.isDay.Set(false);
    popup->Open("clock");
    EXPECT_TRUE(Registered());
    // The sun rises after Open has registered the window but before the queue gives it its turn.
    // No frame is played in between, so the callback below is called by hand.
    night.isDay.Set(true);
    EXPECT_EQ(popup->OnOpenFromQueue(""), nullptr);
    EXPECT_FALSE(Registered());  // otherwise the queue would wait for it for good
    EXPECT_TRUE(popup->IsHidden());
}

TEST_F(DayNightPopupTest, TheCountdownAndPriceFollowTheTicksAndAnAdvertStartsTheDay) {
    popup->Open("clock");
    Play(0.6f);
    ASSERT_FALSE(popup->IsHidden());
    // No frame is played after a tick, so the text and price must follow the counter's change
    // directly.
    night.Tick(125);
    EXPECT_EQ(Text("LeftTime"), " 02:05");  // after the clock icon
    EXPECT_NE(Text("GemsButton").find("12"), std::string::npos);
    night.Tick(65);
    EXPECT_EQ(Text("LeftTime"), " 01:05");

    Tap(*popup->GetNode().FindDeep("AdvertButton"));
    EXPECT_EQ(advert.placements, (std::vector<std::string>{"night_speedup"}));
    EXPECT_TRUE(night.isDay.Value());
    EXPECT_TRUE(popup->IsHidden());
    EXPECT_FALSE(Registered());
}

TEST_F(DayNightPopupTest, WithoutGemsTheNightGoesOnAndTheShopIsAsked) {
    popup->Open("clock");
    Play(0.6f);
    Tap(*popup->GetNode().FindDeep("GemsButton"));
    EXPECT_FALSE(night.isDay.Value());
    // A refusal keeps the popup open, so the later tap can succeed on the same window.
    EXPECT_FALSE(popup->IsHidden());
    ASSERT_EQ(failures.size(), 1u);
    // The failure names this popup, so a handler can tell which window the purchase came from.
    EXPECT_EQ(failures[0].PreviousWindow, popup);

    night.gemsSuffice = true;
    Tap(*popup->GetNode().FindDeep("GemsButton"));
    EXPECT_TRUE(night.isDay.Value());
    EXPECT_TRUE(popup->IsHidden());
}

}  // namespace
