/*
 * Checks the popup that offers a rewarded advert or the purchase of an ad-free game. The fixture
 * injects entitlements and a fake advert service, and replaces the purchase with a recorder, so
 * the tests see what the popup asked for without a store. The advert's success callback is kept
 * and run by hand, which lets a test place the reward after the popup has closed.
 */
#include "game/hud/popups/ads/ads_integration_popup.h"

#include "../framework_windows/windows_fixture.h"
#include "engine/ui/button.h"
#include "game/framework/seams/i_rewarded_adverts.h"
#include "game/startup/entitlements/bills_data.h"
#include "game/startup/save/serialized_player.h"

#include <string>
#include <vector>

namespace {

class Adverts : public veloria::IRewardedAdverts {
public:
    // Keeps the callback instead of running it, so the advert counts as still playing until a test
    // calls success. The failure callback is dropped.
    void ShowRewarded(std::function<void()> onSuccess, std::function<void()>,
                      std::string_view placement) override {
        placements.emplace_back(placement);
        success = std::move(onSuccess);
    }
    void ShowInterstial(std::string_view) override {}
    std::vector<std::string> placements;
    std::function<void()> success;
};

class AdsIntegrationPopupTest : public veloria::testing::WindowsTest {
protected:
    AdsIntegrationPopupTest() {
        popup = Build("hud/ads_integration_popup").GetComponent<veloria::AdsIntegrationPopup>();
        popup->Inject(bills, adverts);
        // A purchase is flattened to "product source quantity", so one string comparison covers
        // the three arguments.
        popup->UsePurchase([this](const std::string& product, const std::string& source, int quantity) {
            purchases.push_back(product + " " + source + " " + std::to_string(quantity));
        });
        Frame();
    }
    engine::Button& ButtonNamed(const char* name) {
        return *popup->GetNode().FindDeep(name)->GetComponent<engine::Button>();
    }

    veloria::BillsData bills;
    Adverts adverts;
    veloria::AdsIntegrationPopup* popup = nullptr;
    std::vector<std::string> purchases;
};

TEST_F(AdsIntegrationPopupTest, WatchingAsksForTheAdvertThenCloses) {
    int rewarded = 0, closed = 0;
    popup->SetAdsAction([&rewarded] { ++rewarded; }, {});
    popup->SetCloseButtonAction([&closed] { ++closed; });
    popup->Open("test");
    Play(0.5f);
    Tap(ButtonNamed("Watch").GetNode());
    Play(0.5f);
    // Stops the test when no advert was asked for: success would then be empty, and calling it
    // throws std::bad_function_call.
    ASSERT_EQ(adverts.placements, std::vector<std::string>{"ads_integration"})
        << "an advert needs a placement";
    EXPECT_TRUE(popup->IsHidden());
    EXPECT_EQ(closed, 1);
    // The popup is hidden by now, so the reward action has to outlive the closing.
    adverts.success();
    EXPECT_EQ(rewarded, 1);
}

TEST_F(AdsIntegrationPopupTest, TheNoAdsButtonBuysOnceAndIsOffForAnAdsFreePlayer) {
    popup->Open("test");
    Play(0.5f);
    ASSERT_TRUE(ButtonNamed("RemoveAds").Interactable().Value());
    Tap(ButtonNamed("RemoveAds").GetNode());
    Play(0.5f);
    EXPECT_EQ(purchases, std::vector<std::string>{"talvenko.veloria.no_ads ads_integration 1"});
    EXPECT_TRUE(popup->IsHidden());

    veloria::SerializedBillInfo adsFree;
    adsFree.isAdsFree = true;
    // The entitlement changes while the popup is hidden, and the button is checked after the next
    // opening.
    bills.Deserialize(adsFree);
    popup->Open("test");
    Play(0.5f);
    EXPECT_FALSE(ButtonNamed("RemoveAds").Interactable().Value());
}

TEST_F(AdsIntegrationPopupTest, TheAdvertsActionChangesOnlyWhileThePopupIsHidden) {
    int first = 0, second = 0;
    popup->SetAdsAction([&first] { ++first; }, {});
    popup->Open("test");
    Play(0.5f);
    // Set while the popup is open, this action is ignored: the tap below still leads to the first
    // one, so the reward on offer cannot change under the player.
    popup->SetAdsAction([&second] { ++second; }, {});
    Tap(ButtonNamed("Watch").GetNode());
    Play(0.5f);
    adverts.success();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

}  // namespace
