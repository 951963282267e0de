/*
 * Tests the bar at the bottom of the HUD and what follows a purchase the wallet cannot pay. A
 * failed PlayerData purchase opens the confirmation popup without the test calling the popup
 * itself; confirming sends a request to the fake shop, and declining may open an offer. The
 * fixture builds the popup first, binds it and then builds the bar, so the bar can be given the
 * popup. Time is played between steps to let the popup open and close.
 */
#include "game/hud/panels/lower_panel.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/framework/windows/confirmation_popup.h"
#include "game/framework/windows/fullscreen_window.h"
#include "game/hud_panels/hud_fixture.h"

namespace veloria::testing {
namespace {

class LowerPanelTest : public HudTest {
protected:
    // The default argument lets test cases construct the fixture without parameters, while the
    // shopless one passes false.
    explicit LowerPanelTest(bool withShop = true) {
        // Set before the bar is built, so the bar finds the shop present or absent from the start.
        shop.present = withShop;
        popupRoot = &Build("ui/confirmation_popup");
        popup = popupRoot->GetComponent<ConfirmationPopup>();
        container.Bind<ConfirmationPopup>().FromInstance(*popup);
        // HudTest has already built the container once; building again takes in the popup bound
        // just above, in time for the bar.
        container.Build();
        bar = &Build("hud/lower_panel");
    }
    engine::Node* popupRoot = nullptr;
    ConfirmationPopup* popup = nullptr;
    engine::Node* bar = nullptr;
};

TEST_F(LowerPanelTest, ButtonsWithoutTheirWindowsAreNotOfferedAndTheShopAlwaysIs) {
    // This scene holds none of the windows that these three buttons would open.
    for (const char* name : {"Quests", "Build", "Market"})
        EXPECT_FALSE(bar->FindDeep(name)->ActiveSelf()) << name;
    ASSERT_TRUE(bar->FindDeep("Shop")->ActiveSelf());
    Play(0.1f);
    Tap(*bar->FindDeep("Shop"));
    ASSERT_EQ(shop.requests.size(), 1u);
    EXPECT_EQ(shop.requests[0].block, ShopBlock::Premium);
    EXPECT_EQ(shop.requests[0].source, "button");
}

TEST_F(LowerPanelTest, AFailedPurchaseExplainsTheShortage) {
    EXPECT_TRUE(popup->IsHidden());
    // The wallet holds fewer than ten gems, so the purchase returns false and the failure itself
    // brings up the popup.
    EXPECT_FALSE(PlayerData::TryPurchaseByHard(10, "test"));
    Play(0.5f);
    EXPECT_FALSE(popup->IsHidden());
    const std::string message = popupRoot->FindDeep("messageText")->GetComponent<engine::Label>()->Markup();
    EXPECT_EQ(message, "FAILED_PURCHASE_DESCRIPTION");  // texts show their keys here
    // A shortage is a notice, not the popup's usual question.
    EXPECT_EQ(popupRoot->FindDeep("titleText")->GetComponent<engine::Label>()->Markup(),
              "FAILED_PURCHASE_TITLE");
    // Confirming goes to the shop's block that sells the missing currency: gems in the resources.
    Tap(*popupRoot->FindDeep("confirmButton"));
    Play(0.5f);
    ASSERT_EQ(shop.requests.size(), 1u);
    EXPECT_EQ(shop.requests[0].block, ShopBlock::Resources);
    EXPECT_EQ(shop.requests[0].source, "confirmation_popup");
}

TEST_F(LowerPanelTest, AShortageOfCoinsGoesToTheCoinsAndDecliningGoesNowhere) {
    EXPECT_FALSE(PlayerData::TryPurchaseBySoft(1'000'000'000, "test"));
    Play(0.5f);
    Tap(*popupRoot->FindDeep("confirmButton"));
    Play(0.5f);
    // The second round declines. The count below is still 1, so the single request came from the
    // first round's confirmation.
    EXPECT_FALSE(PlayerData::TryPurchaseBySoft(1'000'000'000, "test"));
    Play(0.5f);
    Tap(*popupRoot->FindDeep("cancelButton"));
    Play(0.5f);
    ASSERT_EQ(shop.requests.size(), 1u);
    EXPECT_EQ(shop.requests[0].block, ShopBlock::Coins);
}

TEST_F(LowerPanelTest, DecliningAShortageShowsTheOfferMeantForIt) {
    // `other` is listed first and is active too, so taking the first active offer would pick the
    // wrong one; the showing type has to decide.
    FakeOffer other("offer_other"), meant("offer_shortage");
    meant.config().showingType = OfferShowingType::OnFailedPurchase;
    other.config().showingType = OfferShowingType::OnActivation;
    for (FakeOffer* offer : {&other, &meant}) {
        offer->state.Set(OfferState::Active);
        offers.active.push_back(offer);
    }
    EXPECT_FALSE(PlayerData::TryPurchaseByHard(10, "test"));
    Play(0.5f);
    Tap(*popupRoot->FindDeep("cancelButton"));
    Play(0.5f);
    ASSERT_EQ(offerPopup.opened.size(), 1u);
    EXPECT_EQ(offerPopup.opened[0].second, &meant);
    EXPECT_TRUE(shop.requests.empty());

    // Once that offer is over, declining goes nowhere again.
    meant.state.Set(OfferState::Cooldown);
    EXPECT_FALSE(PlayerData::TryPurchaseByHard(10, "test"));
    Play(0.5f);
    Tap(*popupRoot->FindDeep("cancelButton"));
    Play(0.5f);
    EXPECT_EQ(offerPopup.opened.size(), 1u);
}

class LowerPanelWithoutAShopTest : public LowerPanelTest {
protected:
    // The flag must reach the base constructor, which builds the bar; changing `shop.present` in
    // this body would come after that.
    LowerPanelWithoutAShopTest() : LowerPanelTest(false) {}
};

TEST_F(LowerPanelWithoutAShopTest, OffersNoShopAndOnlyExplainsAShortage) {
    EXPECT_FALSE(bar->FindDeep("Shop")->ActiveSelf());
    EXPECT_FALSE(PlayerData::TryPurchaseByHard(10, "test"));
    Play(0.5f);
    ASSERT_FALSE(popup->IsHidden());
    EXPECT_FALSE(popupRoot->FindDeep("cancelButton")->ActiveSelf()) << "no shop to offer: one button";
    // With nothing to choose between, the remaining button just acknowledges the notice.
    auto* confirm = popupRoot->FindDeep("confirmButton")->GetComponentInChildren<engine::Label>(true);
    EXPECT_EQ(confirm->Markup(), "OK");
}

TEST_F(LowerPanelTest, StepsAsideWhileAFullScreenWindowShows) {
    auto& mainCamera = scene().CreateRoot("mainCam").AddComponent<engine::Camera>();
    auto& uiCamera = scene().CreateRoot("uiCam").AddComponent<engine::Camera>();
    auto& root = scene().CreateRoot("Quests");
    root.AddComponent<engine::Canvas>().FitScreen({540, 960});
    auto& window = root.AddComponent<FullscreenWindow>();
    // The window gets its two cameras before Open() is called.
    window.Inject({&mainCamera}, {&uiCamera});
    auto* canvas = bar->GetComponent<engine::Canvas>();
    // The bar steps aside through its canvas, so the checks read Enabled() there. Both changes
    // show without a frame in between.
    ASSERT_TRUE(canvas->Enabled());
    window.Open("test");
    EXPECT_FALSE(canvas->Enabled());
    window.Hide();
    EXPECT_TRUE(canvas->Enabled());
}

}  // namespace
}  // namespace veloria::testing
