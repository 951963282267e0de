/*
 * Asks the player for a star rating and rewards the top one with gems. Once its record is loaded,
 * the popup listens for level-up rewards and new equipment, and opens through the window queue if
 * the cooldown has passed and the game is not yet rated. The highest rating requests the store
 * review and opens the reward window; a lower one just restarts the cooldown. The reward window
 * pays as it hides, then calls back so that the popup marks its record and asks for a save.
 */
#include "game/hud/popups/rate/rate_us_popup.h"

#include "engine/core/clock.h"
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/helpers/text_helpers.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/windows/button_action.h"
#include "game/framework/windows/deferred_windows_service_interface.h"
#include "game/hud/popups/rewards/i_reward_feedback.h"
#include "game/startup/player/player_data.h"
#include "platform/device.h"

#include <chrono>

namespace veloria {

VELORIA_COMPONENT(RateUsPopup);
VELORIA_COMPONENT(RateUsRewardWindow);

namespace {

constexpr std::int64_t kMillisecondsPerHour = 3'600'000;
const engine::Color kDimmed{1, 1, 1, 0.55f};
const engine::Color kBright{1, 1, 1, 1};

// A button without an image of its own still changes whether it can be pressed, but not its
// colour.
void ShowPressable(engine::Button& button, bool pressable) {
    button.SetInteractable(pressable);
    if (auto* image = button.GetNode().GetComponent<engine::Image>())
        image->SetColor(pressable ? kBright : kDimmed);
}

}  // namespace

// The reward window.

void RateUsRewardWindow::Inject(IDeferredWindowsService& windowsService, ICurrencyFlights& flights) {
    DeferredWindow::Inject(windowsService);
    _flights = &flights;
}

void RateUsRewardWindow::OnCreate() {
    DeferredWindow::OnCreate();
    if (_rewardText) _rewardText->SetText("x" + std::to_string(kGemCount));
    if (_obtainButton) ButtonAction::Set(*_obtainButton, [this] { Hide(); });
}

void RateUsRewardWindow::OnDestroy() {
    _onGetReward = nullptr;
    if (_obtainButton) ButtonAction::Set(*_obtainButton, nullptr);
    DeferredWindow::OnDestroy();
}

BaseWindow* RateUsRewardWindow::OnOpenFromQueue(std::string /*forcedSource*/) {
    // Hide switched the button off, so a later opening must switch it on again.
    if (_obtainButton) _obtainButton->SetInteractable(true);
    return DeferredWindow::OnOpenFromQueue("rate_us");
}

void RateUsRewardWindow::Hide() {
    // The gems are paid by hiding, whichever way the window closes, so this check keeps a repeated
    // hide from paying twice.
    if (IsHidden()) return;
    EventsHolder<OnGetReward>::Invoke({.Rewards = {RewardConfig(RewardType::Hard, std::nullopt, std::nullopt,
                                                                kGemCount, 0, std::nullopt, false)},
                                       .IgnoreMultipliers = true,
                                       .Sender = TypeIdentity("RateUsPopup")});
    // Runs after the reward event, so the save it asks for comes after the gems were announced.
    if (_onGetReward) _onGetReward();
    if (_obtainButton) {
        _obtainButton->SetInteractable(false);
        _flights->Play(CurrencyType::Hard, _obtainButton->GetNode().WorldPosition());
    }
    DeferredWindow::Hide();
}

// The popup.

void RateUsPopup::Inject(IDeferredWindowsService& windowsService, platform::IDevice& device,
                         engine::Optional<RateUsRewardWindow> reward) {
    DeferredWindow::Inject(windowsService);
    _device = &device;
    _rewardWindow = reward.Get();
    if (!_rewardWindow) return;
    // The reward window holds this callback and may outlast the popup, hence the Ref and its test.
    _rewardWindow->SetOnGetReward([self = engine::Ref<RateUsPopup>(this)] {
        if (!self) return;
        self->_rateUsData.IsRewarded = true;
        EventsHolder<OnNeedsToSave>::Invoke({});
    });
}

bool RateUsPopup::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                               std::string& error) {
    if (key != "starSprites") return false;
    const auto comma = value.find(',');
    auto find = [&context](std::string_view name) {
        return context.lookup.sprite ? context.lookup.sprite(name) : nullptr;
    };
    // Expects two names, the inactive star first, as in "empty,full". Without a comma nothing is
    // looked up.
    if (comma != std::string_view::npos) {
        _inactiveStar = find(value.substr(0, comma));
        _activeStar = find(value.substr(comma + 1));
    }
    if (!_inactiveStar || !_activeStar) {
        error = "no star sprites \"" + std::string(value) + "\"";
        return false;
    }
    return true;
}

void RateUsPopup::OnCreate() {
    DeferredWindow::OnCreate();
    if (_rateButton) ButtonAction::Set(*_rateButton, [this] { OnPressRate(); });
    if (_closeButton) {
        // Closing is an answer too: "X".
        _closeButton->Clicked.Subscribe(*this, [] { EventsHolder<OnRateUsResult>::Invoke({"X"}); });
    }
}

void RateUsPopup::OnDestroy() {
    // The subscriptions are made in Deserialize, not in OnCreate, so a popup that never got its
    // record has none to remove.
    if (_listening) {
        EventsHolder<OnEquipmentGained>::Unsubscribe(*this, &RateUsPopup::OnAddEquipment);
        EventsHolder<veloria::OnGetReward>::Unsubscribe(*this, &RateUsPopup::OnGetReward);
    }
    DeferredWindow::OnDestroy();
}

void RateUsPopup::Deserialize(const SerializedRateData& record) {
    _rateUsData = record;
    // A later record replaces the data but must not subscribe again, or one event would be handled
    // twice.
    if (_listening) return;
    _listening = true;
    EventsHolder<OnEquipmentGained>::Subscribe(*this, &RateUsPopup::OnAddEquipment);
    // The namespace is spelled out because inside this class the plain name means the method.
    EventsHolder<veloria::OnGetReward>::Subscribe(*this, &RateUsPopup::OnGetReward);
}

std::int64_t RateUsPopup::Now() { return GetRuntime().GetClock().UtcMilliseconds(); }

void RateUsPopup::OnGetReward(const veloria::OnGetReward& reward) {
    // The event goes out for rewards from other senders too, among them this popup's own gems;
    // only the level-up one may open it.
    if (GetClearTypeNameString(reward.Sender) != "LevelUpPopup") return;
    if (PlayerData::CurrentLevel() < kFirstLevel || _rateUsData.IsRatedInStore) return;
    if (_tutorialHold && _tutorialHold()) return;
    Show("level_up");
}

void RateUsPopup::OnAddEquipment(const OnEquipmentGained& gained) {
    // A zero time means no rating or closing has been recorded yet, so new equipment cannot bring
    // the first showing; a level-up can.
    if (_rateUsData.PreviousStart == 0 || _rateUsData.IsRatedInStore) return;
    if (gained.Equipment && _ignored && _ignored(*gained.Equipment)) return;
    Show("added_equipment");
}

void RateUsPopup::Show(std::string source) {
    // The hours become milliseconds to match Now: 24 hours would be 86,400,000. With no earlier
    // time recorded there is no wait.
    const auto coolDown = static_cast<std::int64_t>(_coolDownHours * kMillisecondsPerHour);
    if (_rateUsData.PreviousStart != 0 && Now() < _rateUsData.PreviousStart + coolDown) return;
    Open(std::move(source));
}

BaseWindow* RateUsPopup::OnOpenFromQueue(std::string forcedSource) {
    if (_rateUsData.IsRatedInStore) {
        // Rated while it waited: it steps aside, so the queue does not wait for it.
        BaseWindow::Hide();  // NOLINT(bugprone-parent-virtual-call): not through the queue's own hide
        return nullptr;
    }
    // Rating needs a star first; OnPressStar makes the button pressable again.
    if (_rateButton) ShowPressable(*_rateButton, false);
    const auto stars = Stars();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (!stars[i]) continue;
        stars[i]->SetInteractable(true);
        if (auto* image = stars[i]->GetNode().GetComponent<engine::Image>()) image->SetSprite(_inactiveStar);
        ButtonAction::Set(*stars[i], [this, i] { OnPressStar(i); });
    }
    return DeferredWindow::OnOpenFromQueue(std::move(forcedSource));
}

void RateUsPopup::OnPressStar(std::size_t index) {
    // Stars count from 0 and ratings from 1: pressing index 2 gives a rating of 3 and lights the
    // stars 0, 1 and 2.
    _currentRate = static_cast<int>(index) + 1;
    if (_rateButton && !_rateButton->Interactable().Value()) ShowPressable(*_rateButton, true);
    const auto stars = Stars();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (!stars[i]) continue;
        if (auto* image = stars[i]->GetNode().GetComponent<engine::Image>())
            image->SetSprite(i <= index ? _activeStar : _inactiveStar);
    }
    // The cooldown restarts at the press already, without waiting for the popup to close.
    _rateUsData.PreviousStart = Now();
}

void RateUsPopup::OnPressRate() {
    if (_currentRate == static_cast<int>(kStars)) {
        // Set before the review is requested and without waiting for its outcome: choosing the top
        // rating is what counts as rated, and it stops later openings.
        _rateUsData = {.IsRatedInStore = true, .IsRewarded = false, .PreviousStart = 0};
        _device->RequestReview([] {});
        if (_rewardWindow) _rewardWindow->Open("");
    } else {
        _rateUsData.PreviousStart = Now();
    }
    // Must come before Hide, which resets the rating to 0.
    EventsHolder<OnRateUsResult>::Invoke({std::to_string(_currentRate)});
    Hide();
}

void RateUsPopup::Hide() {
    if (IsHidden()) return;
    for (engine::Button* star : Stars())
        if (star) ButtonAction::Set(*star, nullptr);
    // Closing without a top rating also starts the cooldown; a rated record keeps its zero time.
    if (!_rateUsData.IsRatedInStore) _rateUsData.PreviousStart = Now();
    _currentRate = 0;
    DeferredWindow::Hide();
}

}  // namespace veloria
