/*
 * Keeps a button's label, ticket switch and press action in step with the player's ad tickets.
 * Construct wires the listeners once, at start; later changes of ticket count, ticket mode or
 * feature availability arrive through subscriptions and end in RebuildLabel, which alone puts the
 * markup together. Setup may come before or after start, since it stores the offer and the label
 * is written to only once it has been found. A press runs the stored action, which asks for a
 * rewarded advert, while the switch flips the ticket mode in the bills data or reports a failed
 * purchase.
 */
#include "game/hud/ads_button/ads_button.h"

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/helpers/time_texts.h"
#include "game/framework/localization/localize.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/seams/i_rewarded_adverts.h"
#include "game/framework/widgets/generic_button.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/player/i_bills_data.h"

#include <fmt/format.h>

namespace veloria {

VELORIA_COMPONENT(AdsButton);

namespace {
// Shared by the handle's slide and both colour changes, so that they end together.
constexpr engine::Seconds kSwitchTime{0.2};
}

void AdsButton::Inject(IFeaturesAvailabilityService& features, IBillsData& bills, IRewardedAdverts& adverts) {
    _featuresAvailabilityService = &features;
    _billsData = &bills;
    _adverts = &adverts;
}

void AdsButton::OnStart() { Construct(); }

void AdsButton::Construct() {
    // A second pass would subscribe again, and each change would then be handled twice.
    if (_constructed) return;
    _constructed = true;
    // The label is looked up under the main button. Without that button the markup is still built
    // and can be read through LabelMarkup, but it is shown nowhere.
    if (_watchAdsButton) _label = _watchAdsButton->GetNode().GetComponentInChildren<engine::Label>(true);
    if (_featuresAvailabilityService) {
        _featuresAvailabilityService->IsAvailable(FeatureType::AdTickets)
            .Subscribe(*this, [this](bool available) {
                if (_ticketsButton) _ticketsButton->GetNode().SetActive(available);
                RebuildLabel();
            });
    } else if (_ticketsButton) {
        // With no features service nothing would report the ticket feature as available, so the
        // switch stays out of sight.
        _ticketsButton->GetNode().SetActive(false);
    }
    if (_billsData) {
        _billsData->AdTickets().Subscribe(*this, [this](std::int32_t count) {
            if (_ticketsCount) _ticketsCount->SetText(std::to_string(count));
            RebuildLabel();
        });
        _billsData->TryUseAdTickets().Subscribe(*this, [this](bool on) {
            RebuildLabel();
            AnimateSwitch(on);
        });
    }
    if (_watchAdsButton) _watchAdsButton->SetListener([this] { PressMain(); });
    if (_ticketsButton) _ticketsButton->Clicked.Subscribe(*this, [this] { PressSwitch(); });
    RebuildLabel();
}

void AdsButton::OnEnable() {
    // Before Construct has run there is nothing to refresh; the wiring at start takes care of the
    // first state.
    if (!_constructed || !_featuresAvailabilityService || !_ticketsButton) return;
    _ticketsButton->GetNode().SetActive(
        _featuresAvailabilityService->IsAvailable(FeatureType::AdTickets).Value());
    RebuildLabel();
}

// Replaces the whole offer. A later call drops the earlier action, and arguments left out clear
// the window and the extra argument that go with a failed purchase. The postfix icon setting from
// ChangeLocalization is kept.
AdsButton& AdsButton::Setup(std::function<void()> onSuccess, std::string localizationText, std::string source,
                            std::any additionalArg, IReturnableWindow* window) {
    _localizationText = std::move(localizationText);
    _additionalArg = std::move(additionalArg);
    _rootWindow = window;
    RebuildLabel();
    // The action is a member of the button, so a plain this will do for the press itself. The
    // reward callback is copied into each request and not moved, so the same offer can be pressed
    // again.
    _onPressed = [this, onSuccess = std::move(onSuccess), source = std::move(source)] {
        if (!_adverts) return;
        // An advert outlasts a scene change: its reward reaches only a button that still lives.
        _adverts->ShowRewarded(
            [self = engine::Ref<AdsButton>(this), onSuccess] {
                if (self && onSuccess) onSuccess();
            },
            {}, source);
    };
    return *this;
}

void AdsButton::ChangeLocalization(std::string text, bool addPostfixImage) {
    _localizationText = std::move(text);
    _addPostfixImage = addPostfixImage;
    RebuildLabel();
}

void AdsButton::SetLeftTimeToSpeedup(double leftTimeInSeconds, double speedupTimeInSeconds) {
    // With 90 seconds left and a speedup of 60 the label offers the 60 seconds; with exactly 60
    // left it already says complete. The cast drops fractions, so 59.9 is formatted as 59.
    if (leftTimeInSeconds > speedupTimeInSeconds)
        _localizationText =
            Localize("SPEEDUP") + " " + SecondsToFormattedTime(static_cast<int>(speedupTimeInSeconds));
    else
        _localizationText = Localize("COMPLETE");
    RebuildLabel();
}

int AdsButton::IconNumber() const {
    // A positive sprite number set on the component wins over the player's state; the default of
    // -1 leaves the choice to the tests below. Ticket mode with a count of 0 still shows the
    // advert icon, and so does a premium player's button.
    if (_spriteNumber > 0) return _spriteNumber;
    if (_billsData && !_billsData->HasPremium() && _billsData->TryUseAdTickets().Value() &&
        _billsData->AdTickets().Value() != 0)
        return kTicketIcon;
    return kAdvertIcon;
}

void AdsButton::RebuildLabel() {
    // A button that says nothing but the advert icon shows it large enough to fill the button.
    const int iconSize =
        _localizationText.empty() && _textIconSize > 0 ? _textIconSize * 8 / 5 : _textIconSize;
    const std::string open = iconSize > 0 ? fmt::format("<size={}>", iconSize) : std::string();
    const std::string close = iconSize > 0 ? "</size>" : "";
    const std::string icon =
        _addPostfixImage ? fmt::format("{}<sprite={}>{}", open, IconNumber(), close) : "";
    _labelMarkup = _localizationText + " " + icon;
    if (_label) _label->SetMarkup(_labelMarkup);
}

void AdsButton::PressMain() {
    if (_onPressed) _onPressed();
}

void AdsButton::PressSwitch() {
    // The switch follows the main button: while that one is hidden or not interactable, a press
    // here does nothing.
    if (!_watchAdsButton || !_watchAdsButton->GetNode().ActiveInHierarchy() || !Interactable()) return;
    if (!_billsData) return;
    // Ticket mode can be left even with no tickets: when on, a count of 0 still lets it turn off.
    // Only when it is off and the count is 0 does the press end in the failed purchase event.
    if (_billsData->TryUseAdTickets().Value() || _billsData->AdTickets().Value() != 0) {
        RebuildLabel();
        _billsData->SetTryToUseAdTickets(!_billsData->TryUseAdTickets().Value());
        return;
    }
    EventsHolder<OnFailedPurchase>::Invoke({CurrencyType::AdTickets, _rootWindow, _additionalArg});
}

void AdsButton::AnimateSwitch(bool on) {
    // Ended before the handle's position is read, so a quick second press starts from where the
    // handle stands and no older tween goes on pulling it back.
    _sequence.Kill();
    if (!_handleRT) return;
    auto& tweens = GetRuntime().GetTweens();
    engine::Sequence sequence = tweens.NewSequence(*this);
    // Read for its y alone, which the slide keeps; x goes to the on or off position.
    const engine::Vec2 at = _handleRT->AnchoredPosition();
    sequence.Append(
        engine::tween::MoveAnchored(tweens, *_handleRT, {on ? _onPosX : _offPosX, at.y}, kSwitchTime));
    // Joined to the slide, not appended, so the colours change while the handle moves. The ticket
    // count's colour below changes at once.
    if (_background)
        sequence.Join(engine::tween::Colour(
            tweens, *_background, on ? _activeBackgroudColor : _inactiveBackgroudColor, kSwitchTime));
    if (_toggleBackground)
        sequence.Join(engine::tween::Colour(
            tweens, *_toggleBackground, on ? _activeToggleBackgroundColor : _inactiveToggleBackgroundColor,
            kSwitchTime));
    if (_ticketsCount) _ticketsCount->SetColor(on ? _activeTextColor : _inactiveTextColor);
    _sequence = sequence;
}

void AdsButton::SetInteractable(bool interactable) {
    if (_watchAdsButton) _watchAdsButton->InteractableFlag().Set(interactable);
}

// Without a main button this is false, which also makes PressSwitch ignore its presses.
bool AdsButton::Interactable() { return _watchAdsButton && _watchAdsButton->InteractableFlag().Value(); }

void AdsButton::BlickAnimation(bool play) {
    if (_watchAdsButton) _watchAdsButton->BlickAnimation(play);
}

void AdsButton::SetActive(bool active) { GetNode().SetActive(active); }

}  // namespace veloria
