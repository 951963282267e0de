/*
 * Works out the coins for a cleaned zone, shows them with three ways to take them, and pays once a
 * showing. Show fixes the amount and clears the granted flag; the plain, advert and gem buttons
 * then all end in Grant with a factor of 1, 2 or 10, which sends the reward, asks for a save and
 * hides the popup. Window events move its canvas behind the shop while that is open.
 */
#include "game/hud/popups/cleaning/clean_reward_popup.h"

#include "game/framework/seams/i_rewarded_adverts.h"

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/helpers/small_utilities.h"
#include "game/framework/localization/localize.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/windows/button_action.h"
#include "game/hud/popups/cleaning/i_cleaning_session.h"
#include "game/hud/popups/popup_texts.h"
#include "game/hud/popups/rewards/i_reward_feedback.h"
#include "game/startup/player/player_data.h"

namespace veloria {

VELORIA_COMPONENT(CleanRewardPopup);

namespace {

bool IsShop(const BaseWindow* window) { return window && window->GetWindowType() == WindowType::IAPStore; }

}  // namespace

void CleanRewardPopup::Inject(ICleaningSession& session, IRewardedAdverts& advert,
                              ICurrencyFlights& flights) {
    _session = &session;
    _advert = &advert;
    _flights = &flights;
}

void CleanRewardPopup::OnCreate() {
    PopupWindow::OnCreate();
    if (_takeButton) ButtonAction::Set(*_takeButton, [this] { Grant(1, _takeButton); });
    if (_takeAdsButton) {
        ButtonAction::Set(*_takeAdsButton, [this] {
            // Checked here so that no advert starts after the reward is taken. Grant checks again
            // when the advert ends, as another button may have paid out in the meantime.
            if (_granted) return;
            // The advert can outlast the popup, so its callback holds a reference it can test
            // instead of a bare this.
            auto self = engine::Ref<CleanRewardPopup>(this);
            _advert->ShowRewarded(
                [self] {
                    if (self) self->Grant(2, self->_takeAdsButton);
                },
                [] {}, SourceForAnalytics());
        });
    }
    if (_takeGemsButton) ButtonAction::Set(*_takeGemsButton, [this] { OnGems(); });
    EventsHolder<OnOpenWindow>::Subscribe(*this, &CleanRewardPopup::OnWindowOpened);
    EventsHolder<OnCloseWindow>::Subscribe(*this, &CleanRewardPopup::OnWindowClosed);
}

void CleanRewardPopup::OnDestroy() {
    EventsHolder<OnOpenWindow>::Unsubscribe(*this, &CleanRewardPopup::OnWindowOpened);
    EventsHolder<OnCloseWindow>::Unsubscribe(*this, &CleanRewardPopup::OnWindowClosed);
    PopupWindow::OnDestroy();
}

void CleanRewardPopup::Show(std::string areaId) {
    const float buff = _session->CoinBuffMultiplier();
    const float softMultiplier = _session->SoftMultiplier();
    // Set before Open, because the source name is built from it: area "7" gives "cleaned_area_7".
    _currentAreaId = std::move(areaId);
    if (_canvas) _canvas->SetSortingOrder(kShownOrder);
    // While the shop is shut, the advert and gem buttons are both disabled; the plain take button
    // is left as it is.
    const bool shopAllowed = _session->IsAbleToOpenShop();
    if (_takeAdsButton) _takeAdsButton->SetInteractable(shopAllowed);
    if (_takeGemsButton) _takeGemsButton->SetInteractable(shopAllowed);
    // The product is cut to whole coins, not rounded: a buff of 1.25, a multiplier of 1 and a
    // formula of 75 make 93.75, so 93 is shown and paid, 186 after an advert or 930 for gems.
    const auto formula = static_cast<float>(_session->CleanupReward());
    // The buff and the entitlement are in the shown amount already, so the grant ignores multipliers.
    _reward = static_cast<std::int64_t>(buff * softMultiplier * formula);
    if (_rewardText)
        _rewardText->SetText(AddMultiplierPostFix("x" + GetShortNumber(_reward, 1000), softMultiplier));
    SetButtonCaption(_takeButton, Localize("GAIN"));
    SetButtonCaption(_takeAdsButton, Localize("TAKE_X2_REWARD") + " <sprite=3>");
    SetButtonCaption(_takeGemsButton, Localize("TAKE_X10_REWARD") + " <sprite=0>10");
    // The flag starts out true, so nothing can be granted until a showing clears it here.
    _granted = false;
    Open(SourceForAnalytics());
    OnAnalyticsEvent::Push("view_screen", {{"id", "clean_popup"}, {"via", "success_clean"}});
    _session->FinishCleaningMode();
    EventsHolder<OnCleanModeChanged>::Invoke({nullptr, false});
}

void CleanRewardPopup::Grant(int multiplier, engine::Button* from) {
    // One grant a showing: the buttons stay pressable while the popup scales out.
    if (_granted) return;
    // Set before the events go out, so a handler that leads back here cannot pay a second time.
    _granted = true;
    if (from) _flights->Play(CurrencyType::Soft, from->GetNode().WorldPosition());
    const auto coins =
        static_cast<std::int64_t>(static_cast<float>(_reward) * static_cast<float>(multiplier));
    // The reward goes out before the save is asked for and the popup hides last; a save asked for
    // first could miss the coins.
    EventsHolder<OnGetReward>::Invoke({.Rewards = {RewardConfig(RewardType::Soft, std::nullopt, std::nullopt,
                                                                coins, 0, std::nullopt, false)},
                                       .IgnoreMultipliers = true,
                                       .Sender = TypeIdentity("CleanRewardPopup"),
                                       .SubSource = _currentAreaId});
    // The clean zone and its coins are kept together: a game ended now comes back with both.
    OnNeedsToSave::Invoke();
    Hide();
}

void CleanRewardPopup::OnGems() {
    // Has to come before the purchase: Grant would refuse a second payout, but the gems would
    // already be spent and the lootbox added.
    if (_granted) return;
    if (!PlayerData::TryPurchaseByHard(kGemPrice, "clean_reward_popup", "", false, false, this)) {
        // Nothing has been granted at this point and the popup stays open, so the other two
        // choices remain. The event names this window as the previous one.
        EventsHolder<OnFailedPurchase>::Invoke({.CurrencyType = CurrencyType::Hard, .PreviousWindow = this});
        return;
    }
    _session->AddRegularLootbox();
    if (_takeGemsButton)
        _flights->Play(CurrencyType::LootBox_Regular, _takeGemsButton->GetNode().WorldPosition());
    Grant(10, _takeGemsButton);
}

// The whole showing is run again for the same area, so the reward follows the multipliers of the
// moment. Show takes its argument by value, so the stored id is copied before it is moved back
// into place.
void CleanRewardPopup::OpenAsReturnable(std::string /*source*/) { Show(_currentAreaId); }

void CleanRewardPopup::OnWindowOpened(const OnOpenWindow& record) {
    // Windows other than the shop leave the order alone; the matching close event brings it back
    // from -2 to 7.
    if (IsShop(record.Window) && _canvas) _canvas->SetSortingOrder(kBehindShopOrder);
}

void CleanRewardPopup::OnWindowClosed(const OnCloseWindow& record) {
    if (IsShop(record.Window) && _canvas) _canvas->SetSortingOrder(kShownOrder);
}

}  // namespace veloria
