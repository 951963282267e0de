#include "game/hud/ads_button/ads_button.h"
#include "engine/ui/label.h"
#include "game/framework/helpers/time_texts.h"
#include "game/framework/localization/localize.h"
#include "game/hud_panels/hud_fixture.h"

#include <vector>

namespace veloria::testing {
namespace {

/// The advertising facade as its contract stands: the ads-free and ticket paths pay at once, otherwise an
/// advert plays and the test decides how it ends.
class FakeAdverts final : public IRewardedAdverts {
public:
    explicit FakeAdverts(FakeBills& bills) : _bills(bills) {}
    // The placement is recorded before a path is chosen, so a refused press is recorded too.
    // Ads-free is tested first and therefore spends no ticket, even with the switch on.
    void ShowRewarded(std::function<void()> onSuccess, std::function<void()> onFailure,
                      std::string_view placement) override {
        placements.emplace_back(placement);
        if (_bills.adsFree) return onSuccess();
        if (_bills.useTickets.Value()) {
            // With the switch on and no tickets, neither callback runs; the event alone reports
            // the refusal.
            if (_bills.tickets.Value() == 0)
                return EventsHolder<OnFailedPurchase>::Invoke({CurrencyType::AdTickets, nullptr, {}});
            // The ticket is taken before the payout runs, so the payout already sees the lower
            // count.
            _bills.OnAdTicketUsed();
            return onSuccess();
        }
        // One advert is held at a time, and a new one replaces callbacks that End has not yet
        // used.
        _playing = {std::move(onSuccess), std::move(onFailure)};
    }
    void ShowInterstial(std::string_view) override {}
    /// Ends the advert that plays: watched to the end, or closed early.
    void End(bool watched) {
        // The callbacks are taken out and the slot is reset before either runs, so a callback may
        // start another advert without having it wiped. A moved-from function has no guaranteed
        // state, hence the explicit reset. Calling End with nothing playing does nothing.
        auto [success, failure] = std::move(_playing);
        _playing = {};
        if (watched && success) success();
        if (!watched && failure) failure();
    }
    std::vector<std::string> placements;

private:
    FakeBills& _bills;
    std::pair<std::function<void()>, std::function<void()>> _playing;
};

class AdsButtonTest : public HudTest {
protected:
    AdsButtonTest() {
        container.Bind<FakeAdverts>().As<IRewardedAdverts>().FromInstance(adverts);
        container.Build();
    }
    // Builds the button under an inactive holder, then moves it out so that it wakes complete. The
    // returned node is the canvas, so the button is looked up among its children.
    engine::Node& Open() {
        std::string error;
        markup = engine::ParseMarkup(R"(<Canvas name="Reward"><Use template="hud/ads_button"/></Canvas>)",
                                     "reward.xml", &error);
        EXPECT_TRUE(markup) << error;
        engine::Node& holder = scene().CreateRoot("");
        holder.SetActive(false);
        engine::Node& node = engine::TemplateBuilder::Build(holder, *markup, context);
        node.SetParent(nullptr);
        holder.Destroy();
        EXPECT_TRUE(context.errors.empty()) << context.errors.front();
        node.GetComponent<engine::Canvas>()->FitScreen({540, 960});
        Frame();
        button = node.GetComponentInChildren<AdsButton>();
        // The tests recognise these three values later: 50 hard currency per payout, the start of
        // the label, and the placement the facade records.
        button->Setup([] { Grant(RewardType::Hard, 50); }, "Double it", "night_speedup");
        return node;
    }
    void PressWatch(engine::Node& node) { Tap(*node.FindDeep("Watch")); }

    FakeAdverts adverts{bills};
    std::optional<engine::MarkupElement> markup;
    AdsButton* button = nullptr;
};

TEST_F(AdsButtonTest, PaysOnceAfterAFullAdvertAndNothingAfterAnEarlyClose) {
    auto& node = Open();
    PressWatch(node);
    ASSERT_EQ(adverts.placements, std::vector<std::string>{"night_speedup"});
    EXPECT_EQ(PlayerData::HardMoney(), 0);  // nothing until the advert ends
    adverts.End(true);
    EXPECT_EQ(PlayerData::HardMoney(), 50);

    PressWatch(node);
    adverts.End(false);
    EXPECT_EQ(PlayerData::HardMoney(), 50);
}

TEST_F(AdsButtonTest, PaysAtOnceWithATicketOrWithoutAdverts) {
    bills.tickets.Set(2);
    bills.useTickets.Set(true);
    auto& node = Open();
    // End is not called in this test, so the payment must come from the press itself.
    PressWatch(node);
    EXPECT_EQ(PlayerData::HardMoney(), 50);
    EXPECT_EQ(bills.tickets.Value(), 1);
    EXPECT_EQ(node.FindDeep("Count")->GetComponent<engine::Label>()->PlainText(), "1");

    bills.useTickets.Set(false);
    bills.adsFree = true;
    PressWatch(node);
    EXPECT_EQ(PlayerData::HardMoney(), 100);
}

TEST_F(AdsButtonTest, LabelEndsWithTheIconThePressWillUse) {
    struct Case {
        int tickets;
        bool useTickets;
        bool premium;
        int icon;
    };
    // The ticket icon needs all three conditions: tickets left, the switch on and no premium. Each
    // later row breaks one of them and expects the advert icon.
    const Case cases[] = {
        {3, true, false, AdsButton::kTicketIcon},
        {0, true, false, AdsButton::kAdvertIcon},
        {3, false, false, AdsButton::kAdvertIcon},
        {3, true, true, AdsButton::kAdvertIcon},
    };
    Open();
    for (const auto& c : cases) {
        bills.premium = c.premium;
        bills.tickets.Set(c.tickets);
        // Set last and with a forced notification, because the first two rows both have the switch
        // on and the label must still be worked out again from the new tickets and premium.
        bills.useTickets.SetAndNotify(c.useTickets);
        EXPECT_EQ(button->LabelMarkup(), "Double it <size=50><sprite=" + std::to_string(c.icon) + "></size>")
            << c.tickets << " tickets, switch " << c.useTickets << ", premium " << c.premium;
    }
}

TEST_F(AdsButtonTest, SwitchWithoutTicketsAsksForThemInstead) {
    int asked = 0;
    EventsHolder<OnFailedPurchase>::Subscribe(
        listener, std::function<void(const OnFailedPurchase&)>([&](const OnFailedPurchase& failed) {
            EXPECT_EQ(failed.CurrencyType, CurrencyType::AdTickets);
            ++asked;
        }));
    auto& node = Open();
    Tap(*node.FindDeep("TicketsSwitch"));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(bills.useTickets.Value());

    bills.useTickets.Set(true);  // on with none left: the switch turns off
    Tap(*node.FindDeep("TicketsSwitch"));
    EXPECT_FALSE(bills.useTickets.Value());
    // Turning the switch off needs no ticket, so nobody is asked a second time.
    EXPECT_EQ(asked, 1);

    // With tickets in hand, the disabled button is the one reason left for the switch to stay off.
    bills.tickets.Set(3);
    button->SetInteractable(false);  // a button that cannot be used ignores its switch
    Tap(*node.FindDeep("TicketsSwitch"));
    EXPECT_FALSE(bills.useTickets.Value());
}

TEST_F(AdsButtonTest, SpeedupCaptionSaysWhatOneAdvertSkips) {
    Open();
    // With 300 left and 600 skipped per advert, one advert finishes the wait, so the caption
    // starts with the completion text. With 900 left it does not, and the caption names the 600
    // skipped rather than the 900 remaining.
    button->SetLeftTimeToSpeedup(300, 600);
    EXPECT_EQ(button->LabelMarkup().find(Localize("COMPLETE")), 0u);
    button->SetLeftTimeToSpeedup(900, 600);
    EXPECT_EQ(button->LabelMarkup().find(Localize("SPEEDUP")), 0u);
    EXPECT_NE(button->LabelMarkup().find(SecondsToFormattedTime(600)), std::string::npos);
}

}  // namespace
}  // namespace veloria::testing
