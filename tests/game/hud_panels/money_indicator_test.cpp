/*
 * Checks the coin that shows over an employee with tips to collect. The indicator watches the fake
 * employee's tip count and the ShowTips feature, and from them settles its state, whether the coin
 * is drawn and whether it catches taps. Collecting, by a click or by the collect-all event, goes
 * back to the employee, which counts it and drops its tips to zero. Make() builds each indicator
 * on a single node, so the tests read everything from there.
 */
#include "engine/data/component_registry.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/framework/events/simulation_events.h"
#include "game/framework/seams/i_money_holders.h"
#include "game/hud/feedback/gain_animation.h"
#include "game/hud_panels/hud_fixture.h"
#include "game/simulation/payoff/collected_money_indicator.h"
#include "game/simulation/simulation_services.h"

namespace veloria::testing {
namespace {

// An employee whose tips the test sets directly. Each tip is worth 100, so three give a
// TipsValue() of 300.
class FakeEmployee final : public ITipsHolder {
public:
    const engine::ReadOnlyProperty<std::int32_t>& CollectedTips() const override { return tips; }
    const engine::ReadOnlyProperty<bool>& CanMultiplyTips() const override { return canMultiply; }
    std::int64_t TipsValue() const override { return tips.Value() * 100; }
    bool TryCollectTips() override {
        // With nothing waiting the call refuses and is not counted, which lets `collected` tell
        // real collections from mere attempts.
        if (tips.Value() <= 0) return false;
        // Counted before the tips are cleared, so a listener woken by Set(0) already sees the new
        // number.
        ++collected;
        tips.Set(0);
        return true;
    }
    engine::Property<std::int32_t> tips{0};
    engine::Property<bool> canMultiply{false};
    int collected = 0;
};

// The limit of 3 tips is the part these tests rely on, since it marks where the coin starts to
// bounce; the other calls refuse or return nothing.
class FakePayoff final : public IPayoffService {
public:
    std::int32_t MaxTipsCount() const override { return 3; }
    ICustomerQueue* TryRegisterPayer(ICustomer&) override { return nullptr; }
    std::int64_t TryGetTips(std::int32_t, const IWorkplace&) const override { return 0; }
    bool CanGiveTips(std::int32_t) override { return false; }
};

class MoneyIndicatorTest : public HudTest {
protected:
    MoneyIndicatorTest() {
        container.Bind<FakePayoff>().As<IPayoffService>().FromInstance(payoff);
        // Builds the container again after HudTest did, to take in the payoff service before an
        // indicator is injected.
        container.Build();
    }
    /// An indicator over a fake employee; its coin, tap area and burst all sit on one node.
    CollectedMoneyIndicator& Make(FakeEmployee& employee) {
        auto& node = scene().CreateRoot("Coin");
        // Inactive until the references are bound and the services injected; the employee is
        // handed over last, to an indicator that is already awake.
        node.SetActive(false);
        node.AddComponent<engine::RectTransform>();
        node.AddComponent<engine::SkeletonGraphic>();
        node.AddComponent<engine::CanvasGroup>();
        node.AddComponent<engine::Button>();
        auto& indicator = node.AddComponent<CollectedMoneyIndicator>();
        std::string error;
        auto* type = engine::ComponentRegistry::Instance().Find("CollectedMoneyIndicator");
        // Only the optional pieces are left out: a missing gain label or burst plays nothing.
        EXPECT_TRUE(type->bindReferences(
            indicator, [&](std::string_view) { return &node; },
            [](std::string_view field) -> std::string_view {
                return field == "gainAnimation" || field == "collectMoneyAnim" ? "" : field;
            },
            error))
            << error;
        container.Inject(indicator);
        node.SetActive(true);
        indicator.SetEmployee(employee);
        return indicator;
    }
    bool Catches(CollectedMoneyIndicator& indicator) {
        return indicator.GetNode().GetComponent<engine::CanvasGroup>()->BlocksRaycasts();
    }
    // The node stays active while the coin is hidden, so visibility is read from the graphic's own
    // switch.
    bool CoinShown(CollectedMoneyIndicator& indicator) {
        return indicator.GetNode().GetComponent<engine::SkeletonGraphic>()->Enabled();
    }
    FakePayoff payoff;
    FakeEmployee employee;
};

TEST_F(MoneyIndicatorTest, StateFollowsTheTipsWaiting) {
    auto& coin = Make(employee);
    using State = CollectedMoneyIndicator::State;
    // One coin walks through the steps in order: 1 and 2 are below the limit of 3, 3 reaches it,
    // and the final 0 checks the way back from bouncing to hidden.
    const std::pair<int, State> cases[] = {
        {0, State::Hidden}, {1, State::Normal}, {2, State::Normal}, {3, State::Bouncing}, {0, State::Hidden}};
    for (auto [tips, state] : cases) {
        employee.tips.Set(tips);
        EXPECT_EQ(coin.CurrentState(), state) << tips;
        EXPECT_EQ(Catches(coin), state != State::Hidden) << tips;
    }
    employee.tips.Set(3);
    // At the limit the coin is also drawn at one and a half times its size.
    EXPECT_FLOAT_EQ(coin.GetNode().LocalScale().x, 1.5f);
}

TEST_F(MoneyIndicatorTest, CollectAllTakesEveryEmployeesTipsOnce) {
    FakeEmployee other;
    Make(employee);
    Make(other);
    employee.tips.Set(2);
    // A single event reaches both indicators; what differs is whether tips wait at their employee.
    EventsHolder<OnCollectAllCoins>::Invoke({});
    EXPECT_EQ(employee.collected, 1);
    EXPECT_EQ(other.collected, 0);  // nothing waited there
    EXPECT_EQ(employee.tips.Value(), 0);
}

TEST_F(MoneyIndicatorTest, SwitchingTipsBackOnShowsTheCoinAgain) {
    auto& coin = Make(employee);
    employee.tips.Set(3);
    features.Flag(FeatureType::ShowTips).Set(false);
    EXPECT_FALSE(CoinShown(coin));
    EXPECT_FALSE(Catches(coin));
    features.Flag(FeatureType::ShowTips).Set(true);
    // The counter sits at the most an employee holds and will not change until collected: the coin must
    // come back by itself.
    EXPECT_TRUE(CoinShown(coin));
    EXPECT_TRUE(Catches(coin));
    // Make() adds no canvas, so the click is raised on the button itself instead of being sent as
    // a tap.
    coin.GetNode().GetComponent<engine::Button>()->Clicked.Raise();
    EXPECT_EQ(employee.collected, 1);
}

}  // namespace
}  // namespace veloria::testing
