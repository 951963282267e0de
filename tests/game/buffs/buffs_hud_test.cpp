// The buffs on the HUD and their offer window, built from the game's templates: countdown slots, the offer
// buttons, the coin buff's own button, and taking a buff by advert or gems.
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/boosts/buffs/baff_color_pallet_holder.h"
#include "game/boosts/buffs/baffs_visualisator.h"
#include "game/boosts/buffs/bonus_hud_button.h"
#include "game/boosts/buffs/bonus_popup_views.h"
#include "game/boosts/buffs/bonus_popup_window.h"
#include "game/buffs/buffs_fixture.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/seams/i_rewarded_adverts.h"
#include "game/framework/windows/deferred_windows_service.h"
#include "game/hud/ads_button/ads_button.h"
#include "game/hud_panels/hud_fixture.h"

#include <gtest/gtest.h>

namespace veloria::testing {
namespace {

/// Adverts that are watched to the end at once.
class Adverts final : public IRewardedAdverts {
public:
    // Success is reported before this returns, so once a tap on a Watch button has reached it, the
    // reward is already given. The failure callback is never called. The placement is copied into
    // a string because the view may not outlive the call.
    void ShowRewarded(std::function<void()> onSuccess, std::function<void()>,
                      std::string_view placement) override {
        placements.emplace_back(placement);
        onSuccess();
    }
    void ShowInterstial(std::string_view) override {}
    std::vector<std::string> placements;
};

class BuffsHudTest : public BuffsTest {
protected:
    // Replaces the buffs of the base fixture with three: coins by advert or gems, experience by
    // advert, and work speed kept off the HUD. Coins now have a cap of 60 instead of 20, which
    // leaves room for stacking.
    BuffsHudTest() {
        UseBakedSkeletons();
        BaffData hidden = Timed(BaffType::IncreaseEmployersWorkSpeed, 30, {Way(BaffCollectType::Ads, 10)});
        // CanBeOfferedInHUD stays on; it is this flag that keeps the kind out of the countdown
        // slots.
        hidden.ShowInHUD = false;
        handler.SetBaffs({Timed(BaffType::MultiplyCoins, 60,
                                {Way(BaffCollectType::Ads, 10), Way(BaffCollectType::Gems, 30)}),
                          Timed(BaffType::MultiplyExp, 60, {Way(BaffCollectType::Ads, 10)}), hidden});
        // A second offer window, apart from the sleeping one the base fixture gave to the
        // container. This one is built from the template and is the one the tests open and tap.
        popup = Build("ui/popups/bonus_popup_window").GetComponent<BonusPopupWindow>();
        popup->Inject(queue, *container, handler, bills);
        popup->GetNode().GetComponentInChildren<BonusPopupBaseView>(true)->Inject(handler, pallets);
        popup->GetNode().GetComponentInChildren<BonusPopupSliderView>(true)->Inject(*container, handler);
        for (AdsButton* button : popup->GetNode().GetComponentsInChildren<AdsButton>(true))
            button->Inject(features, bills, adverts);
        // The HUD with two slots already placed, so the pool needs no template copies.
        hud = &BuildMarkup(R"(<Canvas name="Hud"><Panel name="Buffs" anchor="stretch">
            <BaffsVisualisator slots="slots" buttons="offers" sprites="buffs"/>
            <Row id="slots" name="Slots" anchor="top" size="400,150"><Use template="hud/buff_slot"/><Use template="hud/buff_slot"/></Row>
            <Column id="offers" name="Offers" anchor="left" size="160,360">
              <Use template="hud/buff_offer_button" name="Offer1"/><Use template="hud/buff_offer_button" name="Offer2"/>
            </Column>
            <Use template="hud/buff_timed_button" anchor="right"/></Panel></Canvas>)");
        visualisator = hud->GetComponentInChildren<BaffsVisualisator>(true);
        visualisator->Inject(*container);
        for (BonusHUDButton* button : hud->GetComponentsInChildren<BonusHUDButton>(true))
            button->Inject(*popup, *container);
        // The coin buff's own button sits outside the offers column, so it doesn't count among the
        // buttons that offers can take.
        timed = hud->GetComponentInChildren<BonusTimedHUDButton>(true);
        timed->Inject(*popup, *container);
        Frame();
    }

    std::string Caption(const char* node) const {
        return hud->FindDeep(node)->GetComponentInChildren<engine::Label>(true)->PlainText();
    }
    engine::Node& InPopup(const char* path) const { return *popup->GetNode().FindDeep(path); }
    // Half a second is played so the window has opened before a test taps it. The callback adds
    // the kind to closedKinds at each close, which lets a test check both how often and for which
    // kind it ran.
    void OpenAndShow(BaffType type) {
        popup->Open(type, [this](BaffType closed) { closedKinds.push_back(closed); });
        Play(0.5f);
    }

    DeferredWindowsService queue{runtime.GetScheduler()};
    BaffColorPalletHolder pallets;
    FakeBills bills;
    FakeFeatures features;
    Adverts adverts;
    BonusPopupWindow* popup = nullptr;
    engine::Node* hud = nullptr;
    BaffsVisualisator* visualisator = nullptr;
    BonusTimedHUDButton* timed = nullptr;
    std::vector<BaffType> closedKinds;
};

TEST_F(BuffsHudTest, ABuffShownOnTheHUDGetsASlotThatLeavesASecondAfterItEnds) {
    container->CollectBaff(BaffType::IncreaseEmployersWorkSpeed, BaffCollectType::Ads);
    EXPECT_EQ(visualisator->SlotsShown(), 0u) << "a kind kept off the HUD";
    container->CollectBaff(BaffType::MultiplyExp, BaffCollectType::Ads);
    // Taken while the buff runs, because RemoveBaff below wants the buff itself and not its kind.
    const auto exp = container->GetExistingBaffByType(BaffType::MultiplyExp);
    EXPECT_EQ(visualisator->SlotsShown(), 1u);
    container->CollectBaff(BaffType::MultiplyExp, BaffCollectType::Ads);
    EXPECT_EQ(visualisator->SlotsShown(), 1u) << "more time keeps the same slot";
    // The slot outlasts its buff: it still counts right after the removal and is gone after 1.05
    // seconds, the extra 0.05 allowing for the frame on which the wait ends.
    container->RemoveBaff(*exp);
    EXPECT_EQ(visualisator->SlotsShown(), 1u);
    Play(1.05f);
    EXPECT_EQ(visualisator->SlotsShown(), 0u);
    container->CollectBaff(BaffType::MultiplyExp, BaffCollectType::Ads);
    EXPECT_EQ(visualisator->SlotsShown(), 1u) << "collected again: a new buff, a new slot";
}

TEST_F(BuffsHudTest, OfferButtonsFillInOrderAndHideWhenTheOfferEnds) {
    EXPECT_TRUE(visualisator->HasFreeHUDButton());
    // The first offer lands on Offer1 and the second on Offer2, as the removal further down
    // confirms by hiding Offer1.
    EXPECT_TRUE(visualisator->TryAddBaffOfferToHUD(BaffType::MultiplyCoins, {}));
    EXPECT_TRUE(visualisator->TryAddBaffOfferToHUD(BaffType::MultiplyExp, {}));
    EXPECT_TRUE(hud->FindDeep("Offer1")->ActiveSelf());
    EXPECT_FALSE(visualisator->TryAddBaffOfferToHUD(BaffType::InstantCoins, {})) << "both in use";
    EXPECT_FALSE(visualisator->TryAddBaffOfferToHUD(BaffType::None, {}));
    EXPECT_TRUE(hud->FindDeep("Offer2")->ActiveSelf()) << "None hides free buttons only";
    // Removal goes by kind, not by position, and one freed button is enough for HasFreeHUDButton
    // to turn true again.
    visualisator->RemoveBaffOfferFromHUD(BaffType::MultiplyCoins);
    EXPECT_FALSE(hud->FindDeep("Offer1")->ActiveSelf());
    EXPECT_TRUE(visualisator->HasFreeHUDButton());
}

TEST_F(BuffsHudTest, TheCoinButtonShowsItsCaptionUntilTheBuffRunsThenItsCountdown) {
    auto* bar = hud->FindDeep("Bar");
    EXPECT_EQ(Caption("Caption"), "BONUS_X2_INCOME_HUD_BUTTON") << "texts show their keys here";
    EXPECT_FALSE(bar->ActiveSelf());
    // Collected with gems, so the buff runs for 30 minutes rather than the 10 of an advert.
    container->CollectBaff(BaffType::MultiplyCoins, BaffCollectType::Gems);
    EXPECT_TRUE(bar->ActiveSelf());
    EXPECT_FALSE(hud->FindDeep("Caption")->ActiveSelf());
    auto* slider = bar->GetComponent<engine::Slider>();
    // The slider counts in minutes.
    EXPECT_FLOAT_EQ(slider->Value().Value(), 30);
    Play(1.05f);
    // One second is a sixtieth of a minute, so the value drops from 30 to about 29.983 and the
    // text reads 29:59. The tolerance of 0.001 is far below that step of 0.0167, so a bar that
    // hasn't moved would fail.
    EXPECT_NEAR(slider->Value().Value(), 30 - 1.0f / 60, 1e-3);
    EXPECT_EQ(Caption("BarText"), "29:59");
    // No time is played before the checks: the button returns to its caption at once, unlike a
    // countdown slot, which lingers for a second.
    container->DebaffAll();
    EXPECT_FALSE(bar->ActiveSelf());
    EXPECT_TRUE(hud->FindDeep("Caption")->ActiveSelf());
}

TEST_F(BuffsHudTest, TheCoinBuffTakenByAdvertStaysOpenToStackAndOtherBuffsClose) {
    OpenAndShow(BaffType::MultiplyCoins);
    ASSERT_FALSE(popup->IsHidden());
    // MultiplyCoins opens in the slider view and MultiplyExp, further down, in the base view; only
    // the view in use is active.
    EXPECT_TRUE(InPopup("SliderView").ActiveSelf());
    EXPECT_FALSE(InPopup("BaseView").ActiveSelf());
    Tap(*InPopup("SliderView").FindDeep("Watch"));
    Tap(*InPopup("SliderView").FindDeep("Watch"));
    // Two adverts of 10 minutes add up to 20, well under the cap of 60.
    EXPECT_EQ(container->GetTimeLeftForBaffType(BaffType::MultiplyCoins), Minutes(20));
    EXPECT_FALSE(popup->IsHidden()) << "the coin buff can be taken again";
    EXPECT_EQ(adverts.placements, (std::vector<std::string>{"baff_MultiplyCoins", "baff_MultiplyCoins"}));
    // Closing reports the kind once, although two adverts were taken while the window was open.
    popup->Hide();
    EXPECT_EQ(closedKinds, (std::vector{BaffType::MultiplyCoins}));

    // Gives the window time to finish closing before it is opened again for another kind.
    Play(0.5f);
    OpenAndShow(BaffType::MultiplyExp);
    EXPECT_TRUE(InPopup("BaseView").ActiveSelf());
    // MultiplyExp is configured with adverts only, so the gems button must not show.
    EXPECT_FALSE(InPopup("BaseView").FindDeep("GemsButton")->ActiveSelf());
    Tap(*InPopup("BaseView").FindDeep("Watch"));
    EXPECT_TRUE(popup->IsHidden());
    EXPECT_EQ(container->GetTimeLeftForBaffType(BaffType::MultiplyExp), Minutes(10));
    EXPECT_EQ(closedKinds.back(), BaffType::MultiplyExp);
}

TEST_F(BuffsHudTest, GemsTakeTheBuffOnceAndAFailedPurchaseNeitherClosesNorAnnounces) {
    int failures = 0;
    // Counts the announcements of failed purchases; the count must stay at 0 when the gems don't
    // suffice.
    EventsHolder<OnFailedPurchase>::Subscribe(listener, [&](const OnFailedPurchase&) { ++failures; });
    // 5 gems are too few. The price is 10, as the purchase below shows by taking 25 down to 15.
    PlayerData::SetHard(5);
    OpenAndShow(BaffType::MultiplyCoins);
    popup->OnCollectFromGems();
    EXPECT_FALSE(popup->IsHidden());
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(container->HasExistingBaff(BaffType::MultiplyCoins));

    PlayerData::SetHard(25);
    popup->OnCollectFromGems();
    // This call must neither charge nor add time. A second purchase would leave 5 gems instead of
    // 15 and, with a cap of 60, 60 minutes instead of 30.
    popup->OnCollectFromGems();  // a second tap while it closes
    EXPECT_EQ(PlayerData::HardMoney(), 15);
    EXPECT_EQ(container->GetTimeLeftForBaffType(BaffType::MultiplyCoins), Minutes(30));
    EXPECT_TRUE(popup->IsHidden());
}

TEST_F(BuffsHudTest, AKindThatIsNotConfiguredOpensNothing) {
    popup->Open(BaffType::StartNewDay, {});
    // Time is played so that an opening put off to a later frame would show. The window must stay
    // hidden and also stay out of the list of opened windows.
    Play(0.5f);
    EXPECT_TRUE(popup->IsHidden());
    EXPECT_FALSE(BaseWindow::OpenedWindows().Contains(popup));
}

}  // namespace
}  // namespace veloria::testing
