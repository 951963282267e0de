/*
 * Covers the column of buttons at the side of the HUD, along with the badges, the wallet readout
 * and the gain label. Each test writes its own small markup, which BuildMarkup() turns into a
 * scene root with the fixture's services. For the side panel, offers reach the buttons in two
 * ways: those already active are handed out when the offers service reports itself initialized,
 * and later ones arrive through OnOfferStateChanged. The tests then look at which button holds
 * which offer, in what order buttons stand and what they show.
 */
#include "engine/data/markup.h"
#include "engine/data/template_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/seams/i_offers.h"
#include "game/hud/badges/notification_indicator.h"
#include "game/hud/feedback/gain_animation.h"
#include "game/hud/panels/hud_panel.h"
#include "game/hud/panels/offer_hud_button.h"
#include "game/hud/panels/resources_panel.h"
#include "game/hud_panels/hud_fixture.h"
#include "support/fake_offers.h"

#include <algorithm>
#include <set>

namespace veloria::testing {
namespace {

class SidePanelTest : public HudTest {
protected:
    engine::Node& BuildMarkup(const std::string& text) {
        std::string error;
        // The parsed document is stored in the fixture, so it outlives this call along with the
        // nodes built from it.
        documents.push_back(
            std::make_unique<engine::MarkupElement>(*engine::ParseMarkup(text, "test.xml", &error)));
        engine::Node& holder = scene().CreateRoot("");
        // An inactive parent keeps the new nodes asleep until the whole tree is built.
        holder.SetActive(false);
        engine::Node& built = engine::TemplateBuilder::Build(holder, *documents.back(), context);
        // Detaching makes the tree a root of its own and lets it wake. It must happen before the
        // holder is destroyed, or the tree would go with it.
        built.SetParent(nullptr);
        holder.Destroy();
        EXPECT_TRUE(context.errors.empty()) << context.errors.front();
        // The top element of the markup has to be a Canvas, since it is fitted to the screen here;
        // the frame after it lets the layout settle.
        built.GetComponent<engine::Canvas>()->FitScreen({540, 960});
        Frame();
        return built;
    }
    /// A column with the fixed starter-pack button, one hidden pooled offer button and an always-there
    /// button.
    engine::Node& Side() {
        // All four buttons start hidden, and positionInGroup numbers them 0 to 3 in the order
        // written. Starter and Influencer are tied to the panel by id, which leaves Pooled as the
        // one generic button free to take an offer.
        engine::Node& side = BuildMarkup(R"(<Canvas name="Hud">
          <HUDPanel verticalGroup="group" genericOfferButtonPoolBackground="back" starterPackButton="starter"
                    influencersHudButton="influencer"/>
          <Image id="back" name="Back" size="200,600"/>
          <Column id="group" name="Group" size="200,600">
            <Button id="starter" name="Starter" size="150,150" active="false"><GenericOfferButton positionInGroup="0" timer="" art="" starterPackIcon="" skeleton=""/></Button>
            <Button id="influencer" name="Influencer" size="150,150" active="false"><GenericOfferButton positionInGroup="1" timer="" art="" starterPackIcon="" skeleton=""/></Button>
            <Button name="Pooled" size="150,150" active="false"><GenericOfferButton positionInGroup="2" timer="" art="" starterPackIcon="" skeleton=""/></Button>
            <Button name="Spin" size="150,150" active="false"><HudButton positionInGroup="3"/></Button>
          </Column></Canvas>)");
        panel = side.GetComponent<HUDPanel>();
        // The panel calls this when it runs out of pooled buttons. The names Made1, Made2 and so
        // on let a test find a new button, and `made` tells how many were needed. The node is
        // hidden before the component is added and injected, so it does not wake half ready.
        panel->SetOfferButtonFactory([this](engine::Node& group) {
            engine::Node& node = group.CreateChild("Made" + std::to_string(++made));
            node.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {150, 150});
            node.SetActive(false);
            auto& button = node.AddComponent<GenericOfferButton>();
            container.Inject(static_cast<HudButton&>(button));
            return &button;
        });
        return side;
    }
    // Works for hidden buttons too, which the tests use to look at buttons that hold no offer.
    GenericOfferButton& ButtonOf(engine::Node& side, const char* name) {
        return *side.FindDeep(name)->GetComponent<GenericOfferButton>();
    }
    // The backing is switched through its image, while its node stays in place.
    bool BackShown(engine::Node& side) {
        return side.FindDeep("Back")->GetComponent<engine::Image>()->Enabled();
    }

    HUDPanel* panel = nullptr;
    int made = 0;
};

TEST_F(SidePanelTest, BackingShowsOnlyWhileAButtonDoes) {
    auto& side = Side();
    EXPECT_FALSE(BackShown(side));
    side.FindDeep("Spin")->SetActive(true);
    EXPECT_TRUE(BackShown(side));
    side.FindDeep("Spin")->SetActive(false);
    EXPECT_FALSE(BackShown(side));
}

TEST_F(SidePanelTest, AShownButtonTakesItsPlaceOnTheNextFrame) {
    auto& side = Side();
    engine::Node* spin = side.FindDeep("Spin");
    // Moved to the front while still hidden. Showing it does not reorder the group at once, so it
    // is still first; the next frame puts it at index 3, as its positionInGroup says.
    spin->SetSiblingIndex(0);
    spin->SetActive(true);
    EXPECT_EQ(side.FindDeep("Group")->Children().front().get(), spin);
    Frame();
    EXPECT_EQ(side.FindDeep("Group")->Children()[3].get(), spin);
}

TEST_F(SidePanelTest, OffersTakeOnlyFreePooledButtons) {
    FakeOffer starter("offer_starterPack"), legend("offer_legendaryinfluencer_2"), a("offer_a"), b("offer_b"),
        c("offer_c");
    // The offers are active before the service is initialized, so this covers the handing out at
    // start rather than by event.
    for (FakeOffer* offer : {&starter, &legend, &a, &b, &c}) {
        offer->state.Set(OfferState::Active);
        offers.active.push_back(offer);
    }
    auto& side = Side();
    offers.initialized.Set(true);
    // These two ids lead to the fixed buttons, even though both buttons are as hidden as the
    // pooled one.
    EXPECT_EQ(ButtonOf(side, "Starter").Offer(), &starter);
    EXPECT_EQ(ButtonOf(side, "Influencer").Offer(), &legend);
    EXPECT_EQ(ButtonOf(side, "Pooled").Offer(), &a);  // the one hidden pooled button is reused
    EXPECT_EQ(made, 2);                               // the other two offers get new ones
    EXPECT_EQ(ButtonOf(side, "Made1").Offer(), &b);
    EXPECT_EQ(ButtonOf(side, "Made2").Offer(), &c);
}

TEST_F(SidePanelTest, AHiddenHudKeepsEveryOfferOnItsOwnButton) {
    FakeOffer a("offer_a"), b("offer_b");
    auto& side = Side();
    offers.initialized.Set(true);
    a.state.Set(OfferState::Active);
    // The event carries the state that was left, so the offer's own state is set to Active first.
    EventsHolder<OnOfferStateChanged>::Invoke({&a, OfferState::Waiting});
    // The pooled button is now inactive although it holds an offer. Were a button judged free by
    // being hidden, `b` would take it and push `a` out; instead `b` gets a new one.
    features.Flag(FeatureType::HUD).Set(false);  // every button is now hidden with the panel
    b.state.Set(OfferState::Active);
    EventsHolder<OnOfferStateChanged>::Invoke({&b, OfferState::Waiting});
    EXPECT_EQ(ButtonOf(side, "Pooled").Offer(), &a);
    EXPECT_EQ(ButtonOf(side, "Made1").Offer(), &b);
}

TEST_F(SidePanelTest, AnOfferWithoutAHudButtonGetsNone) {
    // The second argument makes an offer that wants no HUD button, so becoming active leaves the
    // pool and the backing as they were.
    FakeOffer quiet("offer_quiet", false);
    auto& side = Side();
    offers.initialized.Set(true);
    quiet.state.Set(OfferState::Active);
    EventsHolder<OnOfferStateChanged>::Invoke({&quiet, OfferState::Waiting});
    EXPECT_EQ(ButtonOf(side, "Pooled").Offer(), nullptr);
    EXPECT_FALSE(BackShown(side));
}

TEST_F(SidePanelTest, OfferButtonsCountDownOpenTheirOfferAndStandNewestFirst) {
    // No panel here: the container component in the column does the ordering by itself. First is
    // written above Second, so the order checked below cannot come from the markup.
    auto& root = BuildMarkup(R"(<Canvas name="Hud"><Column id="column" name="Column" size="200,600">
        <OfferHudButtonsContainer/>
        <Button name="First" size="150,150" active="false"><GenericOfferButton timer="firstTimer" art="" starterPackIcon="" skeleton=""/>
          <Label id="firstTimer" name="FirstTimer" text="" size="150,40"/></Button>
        <Button name="Second" size="150,150" active="false"><GenericOfferButton timer="secondTimer" art="" starterPackIcon="" skeleton=""/>
          <Label id="secondTimer" name="SecondTimer" text="" size="150,40"/></Button>
        </Column></Canvas>)");
    FakeOffer early("offer_early"), late("offer_late");
    // The greater start time is the later one: 2000 has to stand above 1000.
    early.startTime = 1000;
    late.startTime = 2000;
    for (FakeOffer* offer : {&early, &late}) offer->state.Set(OfferState::Active);
    auto& first = ButtonOf(root, "First");
    auto& second = ButtonOf(root, "Second");
    first.Initialize(early);
    second.Initialize(late);
    // The new order is applied during a frame, so the children are read after it.
    Frame();
    const auto& children = root.FindDeep("Column")->Children();
    EXPECT_EQ(children[0].get(), root.FindDeep("Second")) << "the offer that began last stands first";

    // 90 seconds are written as one minute and thirty seconds, with no frame needed for the label
    // to follow.
    early.left.Set(90);
    EXPECT_EQ(root.FindDeep("FirstTimer")->GetComponent<engine::Label>()->PlainText(), "01:30");
    root.FindDeep("First")->GetComponent<engine::Button>()->Clicked.Raise();
    ASSERT_EQ(offerPopup.opened.size(), 1u);
    // The popup is told where the request came from, and gets the very offer that the button held.
    EXPECT_EQ(offerPopup.opened[0].first, "hud_button");
    EXPECT_EQ(offerPopup.opened[0].second, &early);

    // Bought or over: the button goes within the same event and forgets its offer.
    early.state.Set(OfferState::Cooldown);
    EventsHolder<OnOfferStateChanged>::Invoke({&early, OfferState::Active});
    EXPECT_FALSE(root.FindDeep("First")->ActiveSelf());
    EXPECT_EQ(first.Offer(), nullptr);
    EXPECT_FALSE(first.IsOfferActive());
}

TEST_F(SidePanelTest, BadgeFollowsItsOwnItemsOnly) {
    // The badge lists two ids. The fake observer ignores notification types, so the ids decide:
    // `sofa` raises a change but is not listed, while `lamp` is.
    auto& root = BuildMarkup(R"(<Canvas name="Hud"><Image name="Badge" size="40,40">
        <NotificationIndicator notificationType="Equipment" ids="chair,lamp"/></Image></Canvas>)");
    engine::Node* badge = root.FindDeep("Badge");
    EXPECT_FALSE(badge->ActiveSelf());
    observer.MarkAsUnseen("sofa");
    EXPECT_FALSE(badge->ActiveSelf());
    observer.MarkAsUnseen("lamp");
    EXPECT_TRUE(badge->ActiveSelf());
}

TEST_F(SidePanelTest, ResourcesPanelReadsTheWallet) {
    auto& root = BuildMarkup(R"(<Canvas name="Hud"><Panel name="Resources" size="400,100">
        <ResourcesPanel softMoneyText="soft" hardMoneyText="hard" expLvlText="lvl"/>
        <Label id="soft" name="Soft" text="" size="100,50"/><Label id="hard" name="Hard" text="" size="100,50"/>
        <Label id="lvl" name="Lvl" text="" size="100,50"/></Panel></Canvas>)");
    auto text = [&](const char* name) {
        return root.FindDeep(name)->GetComponent<engine::Label>()->PlainText();
    };
    // The level is filled in when the panel wakes, before a grant has been made.
    EXPECT_EQ(text("Lvl"), "lvl 1");
    Grant(RewardType::Soft, 1000);
    // Six experience passes the first entry of the fixture's table, 5, and so gives level 2. The
    // coins are shortened for display, 1000 to 1K.
    Grant(RewardType::Experience, 6);
    EXPECT_EQ(text("Soft"), "1K");
    EXPECT_EQ(text("Lvl"), "lvl 2");
    // The panel is gone once the frame has run, so the grant after it would reach a leftover
    // listener if one remained.
    root.Destroy();
    Frame();
    Grant(RewardType::Experience, 20);  // no listener of the destroyed panel is left behind
    EXPECT_EQ(PlayerData::CurrentLevel(), 2);
}

TEST_F(SidePanelTest, GainLabelRisesFadesAndKeepsItsScreenSize) {
    auto& root = BuildMarkup(R"(<Canvas name="Hud"><Panel name="Gain" size="200,80">
        <GainAnimation text="amount" coinImage="coin" rectTransform="rise"/>
        <Panel id="rise" name="Rise" size="200,80"><Label id="amount" name="Amount" text="" size="120,60"/>
        <Image id="coin" name="Coin" size="60,60"/></Panel></Panel></Canvas>)");
    auto& gain = *root.FindDeep("Gain")->GetComponent<GainAnimation>();
    int done = 0;
    gain.PlayAnimation(1500, [&] { ++done; });
    EXPECT_EQ(root.FindDeep("Amount")->GetComponent<engine::Label>()->PlainText(), "1.5K");
    // Long enough to be under way but not finished, so the next call interrupts a running
    // animation.
    Play(0.7f);
    gain.PlayAnimation([&] { ++done; });  // a second play starts over from the bottom, transparent
    EXPECT_FLOAT_EQ(root.FindDeep("Coin")->GetComponent<engine::Image>()->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(root.FindDeep("Rise")->GetComponent<engine::RectTransform>()->AnchoredPosition().y, 0.0f);
    Play(2);
    // Two plays but one callback: the interrupted play never reports back, and the second does
    // when it ends. Code that waits for the first callback cannot count on it after a restart.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(root.FindDeep("Coin")->GetComponent<engine::Image>()->Enabled());
    // The scale grows in step with the zoom, to cancel the change in apparent size: 20 gives 0.5
    // and 80 gives 2, both of which are the zoom divided by 40.
    gain.OnZoom(20);
    EXPECT_FLOAT_EQ(gain.GetNode().LocalScale().x, 0.5f);
    gain.OnZoom(80);
    EXPECT_FLOAT_EQ(gain.GetNode().LocalScale().x, 2.0f);
}

}  // namespace
}  // namespace veloria::testing
