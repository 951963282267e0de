/*
 * Sells a campaign or an extension of it for gems, and shows the time left while one runs. The
 * same controls serve both modes, and SocialCampaign::IsRunning picks the mode afresh at each
 * step, press and tick, because a campaign can end while the window is open. A press on the begin
 * button checks the gems and asks for confirmation; only the confirmed path pays and changes the
 * campaign. UpdateView switches the layout between the modes, while UpdatePurchaseButton keeps
 * price and permission current and has to follow any change of level, length or time left.
 */
#include "game/boosts/campaigns/social_companies_window.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/boosts/campaigns/social_campaign.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/localization/localize.h"
#include "game/framework/widgets/generic_button.h"
#include "game/framework/windows/confirmation_popup.h"
#include "game/hud/popups/popup_texts.h"
#include "game/hud/top_panel/top_panel.h"
#include "game/startup/player/player_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace veloria {

namespace {

// Indexed by level minus 1, so its size has to match kMaxStep.
constexpr std::array<std::int32_t, 5> kGemsPerUnit{8, 15, 20, 24, 27};
constexpr int kMinStep = 1;
constexpr int kMaxStep = 5;

TimeSpan Hours(std::int32_t hours) { return std::chrono::duration_cast<TimeSpan>(std::chrono::hours(hours)); }

void Paint(GenericButton* button, bool interactable, Colors on, Colors off) {
    if (!button) return;
    button->InteractableFlag().Set(interactable);
    button->SetColor(interactable ? on : off);
}

void SetShown(engine::Component* part, bool shown) {
    if (part) part->GetNode().SetActive(shown);
}

}  // namespace

// Level 3 for 4 units costs 20 * 4 = 80 gems. A level out of range takes the nearest price (9
// counts as 5), and negative units cost nothing.
std::int32_t CampaignGemsCost(std::int32_t level, std::int32_t units) {
    const auto index = static_cast<std::size_t>(std::clamp(level, kMinStep, kMaxStep) - 1);
    return kGemsPerUnit[index] * std::max(units, 0);
}

void SocialCompaniesWindow::OnCreate() {
    FullscreenWindow::OnCreate();
    if (_canvas) _canvas->SetEnabled(false);
    if (_plusButtonCustomers) _plusButtonCustomers->SetListener([this] { StepCustomers(+1); });
    if (_minusButtonCustomers) _minusButtonCustomers->SetListener([this] { StepCustomers(-1); });
    if (_plusButtonDuration) _plusButtonDuration->SetListener([this] { StepDuration(+1); });
    if (_minusButtonDuration) _minusButtonDuration->SetListener([this] { StepDuration(-1); });
    if (_beginButton) _beginButton->SetListener([this] { OnBeginPressed(); });
    // The steppers carry only their plus and minus signs.
    for (GenericButton* stepper :
         {_plusButtonCustomers, _minusButtonCustomers, _plusButtonDuration, _minusButtonDuration})
        if (stepper) stepper->SetText("").SetColor(Colors::Blue);
    // Both levels run 1 to 5: a level 0 has no price and a length of 0 would be a free campaign of no time.
    for (engine::Slider* slider : {_sliderCustomers, _sliderDuration}) {
        if (!slider) continue;
        slider->SetWholeNumbers(true);
        slider->SetRange(kMinStep, kMaxStep);
        slider->SetValue(kMinStep);
        // A drag changes the price as much as a step does.
        slider->Value().Subscribe(*this, [this](const float&) { UpdatePurchaseButton(); });
    }
    if (_beginText) _beginText->SetText(Localize("ADS_CAMPAIGNS_BUTTON_START"));
}

void SocialCompaniesWindow::OnDestroy() {
    // The subscription goes before ForceStop, which replaces the subject it was made on.
    _tickListener.Dispose();
    SocialCampaign::ForceStop();
    FullscreenWindow::OnDestroy();
}

BaseWindow* SocialCompaniesWindow::Open(std::string source) {
    engine::log::Info("SocialCampaignWindow open");
    if (!_topPanelCanvas) {
        if (auto* panel = GetNode().GetScene().FindComponent<TopPanel>(true))
            _topPanelCanvas = panel->GetNode().GetComponentInParent<engine::Canvas>();
    }
    if (_topPanelCanvas && _canvas) {
        // The coin and gem counters stay in view above the window, as the player pays from them.
        _topPanelOrder = _topPanelCanvas->SortingOrder();
        _topPanelCanvas->SetSortingOrder(std::max(_topPanelOrder, _canvas->SortingOrder() + 1));
    }
    _currentHourExtendValue = 1;
    _maxHoursCount = static_cast<std::int32_t>(SocialCampaign::MaxIdleMinutes / 60);
    // Subscribes at each opening, because a stop or a restored save swaps the subject and would
    // leave an older subscription silent.
    _tickListener.Dispose();
    _tickListener = SocialCampaign::AppendOnTick(*this, [this](const TimeSpan& left) { OnTick(left); });
    Initialize();
    DefaultOpen();
    return FullscreenWindow::Open(std::move(source));
}

void SocialCompaniesWindow::Hide() {
    if (_topPanelCanvas) _topPanelCanvas->SetSortingOrder(_topPanelOrder);
    _tickListener.Dispose();
    DefaultHide();
    FullscreenWindow::Hide();
}

void SocialCompaniesWindow::Initialize() {
    const bool active = SocialCampaign::IsRunning();
    // The slider moves to the level that was bought, since a running campaign's level can't be
    // changed here.
    if (active && _sliderCustomers)
        _sliderCustomers->SetValue(static_cast<float>(SocialCampaign::CurrentData()->PercentType));
    UpdateView(active);
    UpdatePurchaseButton();
    // Fills the timer at once instead of a second later, and settles the plus button that
    // UpdateView leaves alone in this mode.
    if (active) OnTick(SocialCampaign::Duration());
}

// Rounds, because a plain cast would turn a slider value of 2.9999 into 2. Without a slider the
// lowest level counts.
std::int32_t SocialCompaniesWindow::CustomerLevel() const {
    return _sliderCustomers ? static_cast<std::int32_t>(std::lround(_sliderCustomers->Value().Value()))
                            : kMinStep;
}

std::int32_t SocialCompaniesWindow::DurationSteps() const {
    return _sliderDuration ? static_cast<std::int32_t>(std::lround(_sliderDuration->Value().Value()))
                           : kMinStep;
}

// Units are slider steps for a start and hours for an extension. At level 2, five steps cost 15 *
// 5 = 75 gems and three more hours 15 * 3 = 45.
std::int32_t SocialCompaniesWindow::CalculateGemsCost(bool active) const {
    if (active) {
        // An extension is priced by the running campaign's level, whatever the locked slider shows.
        const auto& data = SocialCampaign::CurrentData();
        return CampaignGemsCost(data ? data->PercentType : CustomerLevel(), _currentHourExtendValue);
    }
    return CampaignGemsCost(CustomerLevel(), DurationSteps());
}

void SocialCompaniesWindow::UpdateView(bool active) {
    SetShown(_locker, active);
    SetShown(_sliderDuration, !active);
    SetShown(_infoBlock, active);
    Paint(_plusButtonCustomers, !active, Colors::Blue, Colors::Grey);
    Paint(_minusButtonCustomers, !active, Colors::Blue, Colors::Grey);
    Paint(_minusButtonDuration, true, Colors::Blue, Colors::Grey);
    // While a campaign runs, this button depends on the time left, so OnTick paints it instead.
    if (!active) Paint(_plusButtonDuration, true, Colors::Blue, Colors::Grey);
    if (_sliderCustomers) _sliderCustomers->SetInteractable(!active);
    if (_beginButton) SetButtonCaption(_beginButton, fmt::format("<sprite=0> {}", CalculateGemsCost(active)));
    if (active && _extendHourValue) _extendHourValue->SetText(std::to_string(_currentHourExtendValue));
}

void SocialCompaniesWindow::UpdatePurchaseButton() {
    if (!_beginButton) return;
    if (SocialCampaign::IsRunning()) {
        // Only an extension that fits whole may be bought: with 4 h 30 min left, one hour makes 5
        // h 30 min and passes, two hours make 6 h 30 min and grey the button out. StartCampaign
        // repeats this test before it pays.
        const bool allowed = SocialCampaign::Duration() + Hours(_currentHourExtendValue) <=
                             std::chrono::duration_cast<TimeSpan>(
                                 std::chrono::minutes(static_cast<int>(SocialCampaign::MaxIdleMinutes)));
        Paint(_beginButton, allowed, Colors::Orange, Colors::Grey);
        SetButtonCaption(_beginButton, fmt::format("<sprite=0> {}", CalculateGemsCost(true)));
        if (_beginText)
            _beginText->SetText(
                Localize(allowed ? "ADS_CAMPAIGNS_BUTTON_EXTEND" : "ADS_CAMPAIGNS_BUTTON_START"));
        return;
    }
    Paint(_beginButton, true, Colors::Orange, Colors::Grey);
    SetButtonCaption(_beginButton, fmt::format("<sprite=0> {}", CalculateGemsCost(false)));
    if (_beginText) _beginText->SetText(Localize("ADS_CAMPAIGNS_BUTTON_START"));
}

void SocialCompaniesWindow::StepCustomers(int delta) {
    if (!_sliderCustomers) return;
    _sliderCustomers->SetValue(static_cast<float>(std::clamp(CustomerLevel() + delta, kMinStep, kMaxStep)));
    UpdatePurchaseButton();
}

// The same two buttons change the extension by whole hours while a campaign runs, and the length
// slider otherwise. Both values stop at their limits, so a press at the end changes nothing.
void SocialCompaniesWindow::StepDuration(int delta) {
    if (SocialCampaign::IsRunning()) {
        _currentHourExtendValue = std::clamp(_currentHourExtendValue + delta, 1, _maxHoursCount);
        if (_extendHourValue) _extendHourValue->SetText(std::to_string(_currentHourExtendValue));
    } else if (_sliderDuration) {
        _sliderDuration->SetValue(
            static_cast<float>(std::clamp(DurationSteps() + delta, kMinStep, kMaxStep)));
    }
    UpdatePurchaseButton();
}

// Runs for each second of the count-down and by hand after a change. On the last tick the time is
// already zero, so IsRunning is false and the begin button goes over to the start price.
void SocialCompaniesWindow::OnTick(const TimeSpan& left) {
    if (_timer) _timer->SetText(FormatCampaignTime(left));
    const auto minutesLeft = std::chrono::duration_cast<std::chrono::minutes>(left).count();
    // Plus needs half an hour of room below the limit. Seconds are cut off first, so 330 min 59 s
    // counts as 330 and leaves it on, while 331 min leaves 29 and turns it off.
    Paint(_plusButtonDuration, SocialCampaign::MaxIdleMinutes - static_cast<double>(minutesLeft) >= 30,
          Colors::Blue, Colors::Grey);
    UpdatePurchaseButton();
}

void SocialCompaniesWindow::OnBeginPressed() {
    const bool active = SocialCampaign::IsRunning();
    // An early answer for a player who is short of gems, before the popup comes up. Nothing is
    // taken here.
    if (PlayerData::HardMoney() < CalculateGemsCost(active)) {
        EventsHolder<OnFailedPurchase>::Invoke({.CurrencyType = CurrencyType::Hard});
        return;
    }
    // Inject has to have run before the first press, as the popup is used without a check.
    _confirmationPopup->RequestConfirm(
        {.onConfirm = [this] { StartCampaign(); }, .textKey = "CONFIRM_BUY_TEXT", .sortingOrder = 15});
    _confirmationPopup->Open("");
}

// Runs when the player confirms, which may be much later than the press, so mode, price and room
// are worked out again from the present state.
void SocialCompaniesWindow::StartCampaign() {
    // Gems are taken only for a start or an extension that will go through; the checks are the campaign's
    // own.
    if (!SocialCampaign::IsRunning()) {
        // TryStartNewCompany refuses while time is left, and it is called only after the payment,
        // so this case has to leave first.
        if (SocialCampaign::Duration() > TimeSpan::zero()) {
            engine::log::Warning("A campaign's time is left without its terms; nothing is bought");
            return;
        }
        const std::int32_t price = CalculateGemsCost(false);
        // Each step is a fifth of the limit, 360 / 5 = 72 minutes: three steps last 216 minutes
        // and five fill the limit exactly.
        SocialCampaign::CompanyData terms(CustomerLevel(),
                                          SocialCampaign::MaxIdleMinutes / 5 * DurationSteps());
        if (PlayerData::TryPurchaseByHard(price, "social_campaign_start", "", false, false, nullptr))
            UpdateView(SocialCampaign::TryStartNewCompany(std::move(terms)));
    } else {
        const TimeSpan added = Hours(_currentHourExtendValue);
        // TryAppendTime would cut the sum at the limit without a word, and the player would pay
        // for hours not received.
        if (SocialCampaign::Duration() + added > std::chrono::duration_cast<TimeSpan>(std::chrono::minutes(
                                                     static_cast<int>(SocialCampaign::MaxIdleMinutes))))
            return;
        // The order of the two conditions matters: time is added only once the gems are taken.
        if (PlayerData::TryPurchaseByHard(CalculateGemsCost(true), "social_campaign_update", "", false, false,
                                          nullptr) &&
            SocialCampaign::TryAppendTime(added))
            UpdateView(true);
    }
    UpdatePurchaseButton();
    if (SocialCampaign::IsRunning()) OnTick(SocialCampaign::Duration());
}

// Leaves colours and the begin button alone, so the tutorial can lock the choices while that
// button stays in use.
void SocialCompaniesWindow::SetControlsInteractable(bool interactable) {
    for (engine::Slider* slider : {_sliderCustomers, _sliderDuration})
        if (slider) slider->SetInteractable(interactable);
    for (GenericButton* button :
         {_plusButtonCustomers, _minusButtonCustomers, _plusButtonDuration, _minusButtonDuration})
        if (button) button->InteractableFlag().Set(interactable);
}

// Swaps the begin button's listener for one that serves a single press: it starts an hour at the
// lowest level without touching the gems, then puts the normal purchase back. Without a begin
// button onPress is dropped and not called.
void SocialCompaniesWindow::SetTutorialSettings(std::function<void()> onPress) {
    if (!_beginButton) return;
    _beginButton->RemoveAllListeners();
    _beginButton->SetText(Localize("FREE"));
    Paint(_beginButton, true, Colors::Orange, Colors::Grey);
    SetControlsInteractable(false);
    _beginButton->SetListener([this, onPress = std::move(onPress)] {
        // This listener is replaced below, which ends it: keep what it still needs.
        const auto done = onPress;
        if (_closeButton) _closeButton->SetInteractable(true);
        // Unlocking comes before UpdateView(true), which then locks the customer controls again
        // for the running campaign.
        SetControlsInteractable(true);
        SocialCampaign::TryStartNewCompany(
            SocialCampaign::CompanyData(static_cast<std::int32_t>(SocialCampaign::PercentRange::Twenty), 60));
        _beginButton->SetListener([this] { OnBeginPressed(); });
        UpdateView(true);
        UpdatePurchaseButton();
        // Called last, so the callback finds the campaign started and the window in its normal
        // state.
        if (done) done();
    });
}

VELORIA_COMPONENT(SocialCompaniesWindow);

}  // namespace veloria
