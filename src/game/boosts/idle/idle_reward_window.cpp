/*
 * Holds the income of one absence from the moment it is filed until it is granted. Open records
 * the minutes and resets the flags, OnOpenFromQueue computes the amounts at the first showing and
 * starts the counting labels, and Hide, OnVideo and OnGems lead to the payout. They meet in
 * GetReward, where _claimed lets one grant through and OnGetReward carries the coins and
 * experience out. While _inShopDetour is set, Hide leaves the income unclaimed, so a later showing
 * has the same figures. Inject has to run before Open.
 */
#include "game/boosts/idle/idle_reward_window.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/boosts/i_lootbox_service.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/helpers/small_utilities.h"
#include "game/framework/localization/localize.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/windows/button_action.h"
#include "game/framework/windows/deferred_windows_service_interface.h"
#include "game/hud/ads_button/ads_button.h"
#include "game/hud/flights/currencies_animations_controller.h"
#include "game/hud/icons/small_lootbox_icon.h"
#include "game/hud/panels/lower_panel.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/modifiers/modifier_inputs.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace veloria {

VELORIA_COMPONENT(IdleRewardWindow);

namespace {

constexpr engine::Seconds kCountDuration{1.0};
constexpr std::string_view kSource = "idle_window";
// Used both to ask for the popup and to recognise it when it closes, so it has to match that
// window's TypeName exactly.
constexpr std::string_view kVipPopup = "VIPOfferPopup";

// Swaps a one-character placeholder for a text of any length: "x*" with '*' and "5" gives "x5". A
// text without the mark comes back unchanged.
std::string ReplaceAll(const std::string& text, char mark, std::string_view with) {
    std::string result;
    for (char c : text) {
        if (c == mark)
            result += with;
        else
            result += c;
    }
    return result;
}

bool IsShop(const BaseWindow* window) { return window && window->GetWindowType() == WindowType::IAPStore; }

// The string_view on the left makes this a comparison of characters, not of pointers.
bool IsVipPopup(const BaseWindow* window) { return window && kVipPopup == window->TypeName(); }

bool IsUnderVip(const IBaffMultipliers& baffs) { return baffs.IsUnderSpecialBaff(baff_kinds::SpecialVIP); }

/// "<label> <color=#FAB52E>hh:mm": hours wrap at a day, as a clock would show them.
std::string TimeOutsideText(std::int32_t minutes) {
    // 95 minutes give 1 hour and 35 minutes, shown as "01:35"; 1500 minutes are 25 hours, which
    // wrap to "01:00".
    const std::int32_t hours = (minutes / 60) % 24;
    return fmt::format("{} <color=#FAB52E>{:02}:{:02}", Localize("WELCOME_SCREEN_OFFLINE_TIMER"), hours,
                       minutes % 60);
}

}  // namespace

// Keeps plain pointers, so the services must outlive the window. Later methods use them without a
// null check, unlike the widgets, which are tested before use.
void IdleRewardWindow::Inject(IDeferredWindowsService& windowsService, IFormulasService& formulas,
                              IBaffMultipliers& baffs, IBillsData& bills, ILootboxService& lootboxes,
                              IFeaturesAvailabilityService& features, ISalonContainer& salon) {
    DeferredWindow::Inject(windowsService);
    _salon = &salon;
    _featureService = &features;
    _formulasService = &formulas;
    _baffs = &baffs;
    _bills = &bills;
    _lootboxService = &lootboxes;
}

void IdleRewardWindow::OnCreate() {
    DeferredWindow::OnCreate();
    // Both subscriptions are taken back in OnDestroy; a handler added here needs its counterpart
    // there.
    EventsHolder<OnOpenWindow>::Subscribe(*this, &IdleRewardWindow::OnWindowOpened);
    EventsHolder<OnCloseWindow>::Subscribe(*this, &IdleRewardWindow::OnWindowClosed);
}

void IdleRewardWindow::OnStart() {
    // Taking the income has no path of its own: Hide grants it at multiplier 1.
    if (_takeButton) ButtonAction::Set(*_takeButton, [this] { Hide(); });
    if (!_gemsButton) return;
    ButtonAction::Set(*_gemsButton, [this] { OnGems(); });
    if (auto* label = _gemsButton->GetNode().GetComponentInChildren<engine::Label>(true))
        label->SetMarkup(
            fmt::format("<sprite=0> {} {}", kGemPrice, ReplaceAll(Localize("ICOME_X"), '*', "5")));
    // The VIP popup shows at once, over this window, which stays behind it with the same income.
    if (_vipButton)
        ButtonAction::Set(*_vipButton, [] {
            EventsHolder<OnGoTo>::Invoke(
                {.Source = std::string(kSource), .WindowType = TypeIdentity(std::string(kVipPopup))});
        });
}

// Asks the bills for the premium status, while the time label in Open asks for the VIP buff; the
// two are separate sources. Runs at Open and again when the VIP popup closes.
void IdleRewardWindow::UpdateOfferPanel() {
    if (_offerPanel) _offerPanel->GetNode().SetActive(!_bills->HasPremium());
}

void IdleRewardWindow::OnDestroy() {
    EventsHolder<OnOpenWindow>::Unsubscribe(*this, &IdleRewardWindow::OnWindowOpened);
    EventsHolder<OnCloseWindow>::Unsubscribe(*this, &IdleRewardWindow::OnWindowClosed);
    DeferredWindow::OnDestroy();
}

// Knows three captions only: the buff or 720 minutes read "12:00", 600 reads "10:00", and every
// other value falls through to "06:00". A new cap needs its own line here.
std::string IdleRewardWindow::MaxTimeLabel(std::int32_t maxIdleMinutes, bool underVipBuff) {
    if (underVipBuff || maxIdleMinutes == 720) return "12:00";
    if (maxIdleMinutes == 600) return "10:00";
    return "06:00";
}

void IdleRewardWindow::Open(std::int32_t minutes) {
    const std::int32_t maxMinutes = _bills->MaxIdleMinutes();
    if (_maxTimeText)
        _maxTimeText->SetText(Localize("WELCOME_SCREEN_MAX_TIMER") + " " +
                              MaxTimeLabel(maxMinutes, IsUnderVip(*_baffs)));
    if (_slider) {
        // An entitlement of 0 minutes would give a range of zero width, so the upper end is at
        // least 1.
        _slider->SetRange(0, static_cast<float>(std::max(maxMinutes, 1)));
        _slider->SetValue(static_cast<float>(minutes));
    }
    UpdateOfferPanel();
    SetSource(std::string(kSource));
    _minutes = minutes;
    // A new absence is granted once, whichever way the window closes.
    _claimed = false;
    // Makes the next showing compute the income anew. The amounts of the previous absence stay in
    // the fields until then.
    _calculated = false;
    _inShopDetour = false;
    if (_timeOutside) _timeOutside->SetMarkup(TimeOutsideText(minutes));
    if (_incomeRight) _incomeRight->SetText(Localize("ICOME_INC_2"));
    // The "2" here and on the advert button, like the "5" on the gem button, is typed in by hand;
    // change them together with kAdvertMultiplier and kGemMultiplier.
    if (_incomeLeft) _incomeLeft->SetText(ReplaceAll(Localize("ICOME_INC_3"), '#', "2"));
    if (_adsButton) {
        _adsButton->ChangeLocalization("", true);
        // The advert reports back at some later time, so the callback tests a Ref before use
        // instead of capturing the bare pointer.
        _adsButton->Setup(
            [self = engine::Ref<IdleRewardWindow>(this)] {
                if (self) self->OnVideo();
            },
            ReplaceAll(Localize("ICOME_X"), '*', "2"), std::string(kSource), {}, this);
        _adsButton->SetInteractable(true);
        _adsButton->SetActive(true);
    }
    // The gem option promises its box only where lootboxes can be handed out.
    if (_smallLootBoxIcon) _smallLootBoxIcon->ToggleShowingIcon(true);
    // Comes last because the showing reads _claimed, _calculated and _minutes, which must already
    // describe this absence. For 45 minutes the text is "OnCollect45Minutes".
    DeferredWindow::Open(fmt::format("OnCollect{}Minutes", minutes));
}

void IdleRewardWindow::CalculateIdle() {
    // Everything restored from the save counts by now, the influencers' multipliers too.
    _salon->RecalculateIncomePerMinute();
    const auto minutes = static_cast<float>(_minutes);
    // A negative result of either formula counts as no income, so a grant can't take coins or
    // experience away.
    _currentMoney = std::max<std::int64_t>(0, _formulasService->GetOfflineReward(minutes));
    _currentExp = std::max(0, _formulasService->GetOfflineRewardExp(minutes));
    _calculated = true;
}

// Runs at every showing, so a return from the shop counts up again from zero to the same amounts.
void IdleRewardWindow::StartCounting() {
    auto& tweens = GetRuntime().GetTweens();
    // A count still running from an earlier showing would write to the same labels as the new one.
    _moneyCount.Kill();
    _expCount.Kill();
    const std::int64_t money = _currentMoney;
    const std::int32_t exp = _currentExp;
    const float coinMultiplier = _bills->SoftMultiplier();
    const float expMultiplier = _bills->ExperienceMultiplier();
    // The amounts and multipliers are captured by value because the tween calls this after
    // StartCounting has returned. With 1500 coins, progress 0.5 shows 750.
    auto writeMoney = [this, money, coinMultiplier](const double& progress) {
        if (!_money) return;
        const auto shown = static_cast<std::int64_t>(std::llround(static_cast<double>(money) * progress));
        _money->SetText(
            AddMultiplierPostFix("+" + GetShortNumber(shown, kShortNumberThreshold), coinMultiplier));
    };
    auto writeExp = [this, exp, expMultiplier](const double& progress) {
        if (!_exp) return;
        const auto shown = static_cast<std::int64_t>(std::llround(static_cast<double>(exp) * progress));
        _exp->SetText(
            AddMultiplierPostFix("+" + GetShortNumber(shown, kShortNumberThreshold), expMultiplier));
    };
    // Writes the zero at once, so the labels don't show the previous figures until the first tween
    // step.
    writeMoney(0.0);
    writeExp(0.0);
    _moneyCount = tweens.NewSequence(*this);
    _moneyCount.Append(tweens.FromTo<double>(*this, writeMoney, 0.0, 1.0, kCountDuration));
    _expCount = tweens.NewSequence(*this);
    _expCount.Append(tweens.FromTo<double>(*this, writeExp, 0.0, 1.0, kCountDuration));
}

BaseWindow* IdleRewardWindow::OnOpenFromQueue(std::string forcedSource) {
    engine::log::Debug("<color=yellow>[AB]</color> {} -- config: ", GetNode().Name());
    _inShopDetour = false;
    // Skipped on a return from the shop, where _calculated is still true, and after a grant.
    // Recomputing there could change an amount the player has already seen.
    if (!_claimed && !_calculated) CalculateIdle();
    StartCounting();
    // The window's own showing counts as a save, which marks the player as seen: one absence, one offer.
    OnNeedsToSave::Invoke();
    // Hide undoes this, but turns the panel on only if the HUD feature is available by then.
    if (auto* lower = GetScene().FindComponent<LowerPanel>(true)) lower->GetNode().SetActive(false);
    return DeferredWindow::OnOpenFromQueue(std::move(forcedSource));
}

// A second call does nothing, because a hidden window returns before the grant.
void IdleRewardWindow::Hide() {
    if (IsHidden()) return;
    // Decided before GetReward runs, since that call sets _claimed and the save at the end still
    // has to know whether this closing paid out.
    const bool grants = !_claimed && !_inShopDetour;
    if (grants) GetReward(1);
    if (auto* lower = GetScene().FindComponent<LowerPanel>(true))
        lower->GetNode().SetActive(_featureService->IsAvailable(FeatureType::HUD).Value());
    // When Grant is the caller, _claimed is already set: nothing is granted or saved here, and
    // Grant does the saving itself.
    DeferredWindow::Hide();
    if (grants) OnNeedsToSave::Invoke();
}

// The single place where income leaves the window. A multiplier of zero or less is refused before
// _claimed is set, so the income remains available.
void IdleRewardWindow::GetReward(float multiplier) {
    if (multiplier <= 0 || _claimed) return;
    // Cleared before the grant: a save written by the grant must not offer the income again.
    _claimed = true;
    // Coins pass through single precision, as every reward amount of the economy does.
    const float coins = static_cast<float>(_currentMoney) * multiplier;
    // Converting a float beyond the int64 range is undefined, so large products are pinned to the
    // maximum: 3e18 coins times 5 would be 1.5e19, above the limit of about 9.22e18.
    const auto soft = coins >= 9.2e18f ? std::numeric_limits<std::int64_t>::max()
                                       : static_cast<std::int64_t>(std::max(0.0f, coins));
    const double experience = static_cast<double>(static_cast<float>(_currentExp) * multiplier);
    // Coins travel in the integer amount and experience in the floating one; the unused amount of
    // each reward stays 0. Listeners of the event do the crediting.
    EventsHolder<OnGetReward>::Invoke(
        {.Rewards = {RewardConfig(RewardType::Soft, std::nullopt, std::nullopt, soft, 0, std::nullopt, false),
                     RewardConfig(RewardType::Experience, std::nullopt, std::nullopt, 0, experience,
                                  std::nullopt, false)},
         .Sender = TypeIdentity("IdleRewardWindow")});
}

// Shared end of the advert and gem paths. `from` may be null, in which case the coins are granted
// without the flight.
void IdleRewardWindow::Grant(float multiplier, engine::Button* from) {
    if (_claimed) return;
    // Started before Hide, while the button it flies from is still on show.
    if (auto* flights = CurrenciesAnimationsController::Instance(); flights && from)
        flights->Play(CurrencyType::Soft, from->GetNode().WorldPosition());
    // Must precede Hide. With 1000 coins and multiplier 5 this pays 5000; in the other order Hide
    // would grant 1000 and GetReward would then refuse.
    GetReward(multiplier);
    Hide();
    OnNeedsToSave::Invoke();
}

void IdleRewardWindow::OnVideo() {
    engine::Button* from = nullptr;
    if (_adsButton) from = _adsButton->GetNode().GetComponentInChildren<engine::Button>(true);
    Grant(kAdvertMultiplier, from);
}

void IdleRewardWindow::OnGems() {
    // Checked before any gems are spent: after a grant, Grant would return early and the player
    // would have paid for no income.
    if (_claimed || IsHidden()) return;
    if (!PlayerData::TryPurchaseByHard(kGemPrice, "welcomeback_screen", "", false, false, this)) {
        // The income stays as it was: closing still takes it once.
        EventsHolder<OnFailedPurchase>::Invoke({.CurrencyType = CurrencyType::Hard, .PreviousWindow = this});
        return;
    }
    // Added only after the purchase succeeds and ahead of Grant, whose closing save then comes
    // after both the box and the income.
    _lootboxService->Add(LootBoxType::Regular, TypeIdentity("IdleService"));
    if (auto* flights = CurrenciesAnimationsController::Instance(); flights && _gemsButton)
        flights->Play(CurrencyType::LootBox_Regular, _gemsButton->GetNode().WorldPosition());
    Grant(kGemMultiplier, _gemsButton);
}

void IdleRewardWindow::OnWindowOpened(const OnOpenWindow& record) {
    // The shop opened from here (a counter, a missing ticket or gems) may hide this window; it comes back
    // with the same income.
    if (IsShop(record.Window) && !IsHidden() && !_claimed) _inShopDetour = true;
}

// Closing the shop ends the detour at once if this window stayed visible. If it was hidden, the
// flag stays set until OnOpenFromQueue clears it.
void IdleRewardWindow::OnWindowClosed(const OnCloseWindow& record) {
    if (IsShop(record.Window) && !IsHidden()) _inShopDetour = false;
    // The status bought over this window takes its offer away.
    if (IsVipPopup(record.Window)) UpdateOfferPanel();
}

}  // namespace veloria
