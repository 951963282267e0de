/*
 * Runs the fortune wheel's window from the idle screen through a spin to the prize. The outcome is
 * settled before the wheel moves: StartSpin gets the result from the service, asks for a save and
 * tweens the wheel to the service's angle, then OnWheelStopped shows the prize and TakeReward has
 * it given. In between, the prize is held by the service as WaitingReward, which is also how one
 * left from an earlier session comes back through ShowKeptPrize and Open. While _spinningRightNow
 * is set, the window can neither close nor start another spin. Inject has to run before OnCreate,
 * which already reads the sectors.
 */
#include "game/events/wheel/fortune_spinner.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/events/wheel/cat_bed_view.h"
#include "game/events/wheel/i_fortune_spinner_service.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/helpers/small_utilities.h"
#include "game/framework/helpers/time_texts.h"
#include "game/framework/localization/localization.h"
#include "game/framework/localization/localize.h"
#include "game/framework/seams/store_purchases.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/widgets/generic_button.h"
#include "game/framework/windows/button_action.h"
#include "game/framework/windows/popup_window.h"
#include "game/framework/windows/window_gates.h"
#include "game/goals/quests_window/mile_stone_block.h"
#include "game/hud/ads_button/ads_button.h"
#include "game/hud/flights/currencies_animations_controller.h"
#include "game/hud/markup_lookups.h"
#include "game/hud/panels/lower_panel.h"
#include "game/hud/popups/popup_texts.h"
#include "game/hud/sound/sound_manager.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/entitlements/bills_data.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/persistence/progress_serializer.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace veloria {

VELORIA_COMPONENT(FortuneSpinner);

namespace {

// Three whole turns, subtracted from the target angle. Being a multiple of 360, they lengthen the
// spin without changing where the wheel stops.
constexpr float kFullTurns = 1080;
constexpr engine::Seconds kLampsDelay{2.1f};
constexpr engine::Seconds kLampStep{0.25f};
constexpr engine::Seconds kLampBlink{0.5f};
constexpr engine::Seconds kDimFade{0.2f};
constexpr engine::Seconds kIconGrow{0.5f};
constexpr float kIconScale = 1.5f;
constexpr float kSparkleSpread = 400;
constexpr engine::Seconds kKeptPrizeDelay{1.0f};
constexpr std::string_view kCatBedId = "CatBed";
constexpr std::string_view kOfferSource = "fortune_spinner_widget";
constexpr std::string_view kVipPopup = "VIPOfferPopup";

// Parts of the window are optional, so a null part is skipped instead of being checked at each
// call.
void SetShown(engine::Component* part, bool shown) {
    if (part) part->GetNode().SetActive(shown);
}

std::string CaptionOf(engine::Label* label) { return label ? label->PlainText() : std::string(); }

}  // namespace

void FortuneSpinner::Inject(IFortuneSpinnerService& fortuneSpinnerService,
                            const FortuneSpinnerSectorsHolder& sectors, IFormulasService& formulasService,
                            ISalonContainer& salonContainer,
                            IFeaturesAvailabilityService& featuresAvailabilityService, IBillsData& bills,
                            IApplicationStateMachine& stateMachine) {
    // Only addresses are kept and they are used later without null checks, so the injected objects
    // must outlive the window.
    _stateMachine = &stateMachine;
    _fortuneSpinnerService = &fortuneSpinnerService;
    _sectors = &sectors;
    _formulasService = &formulasService;
    _salonContainer = &salonContainer;
    _featuresAvailabilityService = &featuresAvailabilityService;
    _bills = &bills;
}

bool FortuneSpinner::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                                  std::string& error) {
    // A known key fails when FindSprite returns null; an unknown key returns false and leaves the
    // error text as it was.
    if (key == "lampDefault") return (_lampDefault = FindSprite(context, value, error)) != nullptr;
    if (key == "lampLit") return (_lampLit = FindSprite(context, value, error)) != nullptr;
    return false;
}

std::int32_t FortuneSpinner::SpinPrice() const { return _formulasService->GetFortuneSpinPrice(); }

void FortuneSpinner::OnCreate() {
    FullscreenWindow::OnCreate();
    if (_canvas) _canvas->SetEnabled(false);
    if (const Localization* localization = Localization::Instance())
        _motivationQuotes = localization->GetStringsWithKey("FORTUNE_SPINNER_MOTIVATION_")
                                .value_or(std::vector<std::string>{});
    ShowRandomMotivation();
    PlaceSectorIcons();
    HideRewardLayer();
    if (_rewardButton) ButtonAction::Set(*_rewardButton, [this] { TakeReward(); });
    // Subscribed at creation and not on first opening, because this request is one of the things
    // that open a window still hidden.
    EventsHolder<OnRequestFortuneSpinner>::Subscribe(
        *this, [this](const OnRequestFortuneSpinner& request) { Open(request.AnalyticsSource); });
    // The status bought from the offer beside the wheel takes the offer away at once.
    StorePurchaseEvents::Success().Subscribe(*this, [this](const StoreProduct& product) {
        // The id only has to contain the premium name. A hidden window needs no update, since Open
        // works out the panel again from HasPremium.
        if (!IsHidden() && product.Id().find(BillsData::Premium) != std::string::npos)
            SetShown(_offerPanel, false);
    });
    // A prize that a closed game left waiting is shown once the player is free to look at it.
    ProgressSerializer::IsReady().Subscribe(*this, [this](const bool& ready) {
        if (ready && _fortuneSpinnerService->WaitingReward()) StartTask(ShowKeptPrize());
    });
}

engine::Task<> FortuneSpinner::ShowKeptPrize() {
    const auto free = [this] {
        return _stateMachine->IsRunningMainState() && BaseWindow::OpenedWindows().Empty() &&
               !PopupWindow::CurrentWindow();
    };
    co_await engine::WaitUntil(free);
    co_await engine::Delay(kKeptPrizeDelay);
    // The player may have opened something during the delay, so the conditions are checked a
    // second time. If they fail, the prize is not lost to view: it still waits in the service, and
    // the next Open shows it.
    if (free() && IsHidden() && _fortuneSpinnerService->WaitingReward()) Open(std::string(kKeptPrizeSource));
}

void FortuneSpinner::OnDestroy() {
    auto& tweens = GetRuntime().GetTweens();
    if (_motivationTextField) tweens.KillTarget(&_motivationTextField->GetNode());
    if (_wheelRT) tweens.KillTarget(_wheelRT);
    // BlinkLamps and RunSparkles loop without an exit of their own, so their tokens have to be
    // cancelled to end them.
    _delaysCts.Cancel();
    _fxDelaysCts.Cancel();
    FullscreenWindow::OnDestroy();
}

// Lays the sector pictures out in a ring, finding each by a node named after the sector's id. A
// missing picture is logged and skipped, and the others keep their places because the angle comes
// from the index.
void FortuneSpinner::PlaceSectorIcons() {
    if (!_sectorIcons) return;
    const auto& sectors = _sectors->Sectors();
    // An empty wheel gets width 0 to avoid dividing by zero; the loop then does nothing.
    const float width = sectors.empty() ? 0 : 360.0f / static_cast<float>(sectors.size());
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        engine::Node* icon = _sectorIcons->GetNode().FindDeep(sectors[i].Id());
        if (!icon || !icon->GetComponent<engine::RectTransform>()) {
            engine::log::Error("{}: the wheel has no picture named \"{}\" for its sector", GetNode().Path(),
                               sectors[i].Id());
            continue;
        }
        // Sector i sits i sectors clockwise from the top, turned so that it reads upright under the pointer.
        const float clockwise = static_cast<float>(i) * width;
        const float radians = clockwise * std::numbers::pi_v<float> / 180.0f;
        // With eight sectors the width is 45, so sector 0 lands at (0, -radius), the top, and
        // sector 2 at 90 degrees lands at (radius, 0), on the right.
        icon->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
            {_sectorIconsRadius * std::sin(radians), -_sectorIconsRadius * std::cos(radians)});
        icon->SetLocalRotation(-kCounterClockwise * clockwise);
    }
}

// The prize display borrows the picture already placed on the wheel. Null comes back when the
// ring, the node or its image is missing.
const engine::SpriteFrame* FortuneSpinner::SectorSprite(std::string_view id) const {
    if (!_sectorIcons) return nullptr;
    engine::Node* node = _sectorIcons->GetNode().FindDeep(id);
    auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
    return image ? image->Sprite() : nullptr;
}

// Does the setup that is needed only once, on the first successful Open. _activated guards it,
// because a second run would subscribe to the countdown twice.
void FortuneSpinner::FirstActivation() {
    _activated = true;
    SetShown(_freeSpinButton, true);
    SetDefaultButtonsSettings();
    // The VIP popup shows at once, over the wheel.
    if (_getOffer)
        ButtonAction::Set(*_getOffer, [] {
            EventsHolder<OnGoTo>::Invoke(
                {.Source = std::string(kOfferSource), .WindowType = TypeIdentity(std::string(kVipPopup))});
        });
    PlayHostIdle();
    if (_mileStoneBlock) _mileStoneBlock->Initialize(*_fortuneSpinnerService);
    _fortuneSpinnerService->CurrentSpan().Subscribe(
        *this, [this](const TimeSpan& left) { UpdateFreeSpinView(left); });
}

void FortuneSpinner::PlayHostIdle() {
    if (!_fortuneAnim) return;
    if (auto* state = _fortuneAnim->GetAnimationState()) {
        const bool first = GetRuntime().GetRandom().Range(std::int64_t{0}, std::int64_t{1}) == 0;
        state->SetAnimation(0, first ? _firstIdle : _secondIdle, true);
    }
}

void FortuneSpinner::SetDefaultButtonsSettings() {
    // Must be cleared before UpdateFreeSpinView below, which returns early while a tutorial spin
    // is set.
    _tutorialSpin = false;
    // The tutorial calls this method right after its spin has started, so the close button has to
    // follow the spin flag and not simply be enabled.
    if (_closeButton) _closeButton->SetInteractable(!_spinningRightNow);
    if (_freeSpinButton) {
        // This value is provisional: UpdateFreeSpinView at the end sets the button again from the
        // countdown and the cat bed.
        _freeSpinButton->SetInteractable(true);
        _freeSpinButton->Setup([this] { OnFreeSpin(); }, Localize("BUTTON_SPIN"),
                               std::string(kAdvertPlacement), {}, this);
    }
    if (_hardSpinButton) _hardSpinButton->SetListener([this] { OnPaidSpin(); });
    RefreshHardSpinLabel();
    UpdateFreeSpinView(_fortuneSpinnerService->CurrentSpan().Value());
}

void FortuneSpinner::RefreshHardSpinLabel() {
    // The price is remembered as shown, and OnPaidSpin charges this number, so the player pays
    // what the button said even if the formula has given another price since.
    _shownPrice = SpinPrice();
    if (_hardSpinButton)
        SetButtonCaption(_hardSpinButton,
                         fmt::format("{0} <sprite=0> {1}", Localize("BUTTON_SPIN"), _shownPrice));
}

void FortuneSpinner::UpdateFreeSpinView(TimeSpan left) {
    if (!_freeSpinButton || _tutorialSpin) return;
    const std::string ids[] = {std::string(kCatBedId)};
    // A free spin needs both an elapsed countdown and a gained cat bed. With 90 seconds left the
    // button is locked and shows the time; at zero without the bed it is locked with no text; at
    // zero with the bed it shows the spin caption.
    const bool pressable = left <= TimeSpan::zero() && _salonContainer->HasGainedEquipment(ids);
    _freeSpinButton->SetInteractable(pressable);
    std::string text = left > TimeSpan::zero() ? TimeSpanToFormattedTime(left) : std::string();
    if (pressable) text = Localize("BUTTON_SPIN");
    _freeSpinButton->ChangeLocalization(text, true);
}

// Returns this window when it is already open and null when a gate or a running dialogue refuses
// it. A waiting prize changes the course: the sector values are left as they are, the spin buttons
// stay hidden, and the wheel is turned to the prize, which is shown at once.
BaseWindow* FortuneSpinner::Open(std::string source) {
    if (!IsHidden()) return this;
    // Refused before anything changes, so a refused window neither shows nor counts as open.
    if (!WindowGates::Get().AbleToOpen(*this) || WindowGates::Get().DialogueRunning()) return nullptr;
    if (!_activated) FirstActivation();
    const FortuneSpinnerSector* kept = _fortuneSpinnerService->WaitingReward();
    if (!kept) _fortuneSpinnerService->UpdateValuesInSectors();
    _spinningRightNow = false;
    auto& tweens = GetRuntime().GetTweens();
    // The spin tween has this window as its target, so one left over from before is ended here and
    // cannot go on turning the wheel.
    tweens.KillTarget(this);
    // Hide sets the host's time scale to 0, so the animation stands still until it is set back
    // here.
    if (_fortuneAnim)
        if (auto* state = _fortuneAnim->GetAnimationState()) state->SetTimeScale(1);
    SetShown(_buttonsPanel, !kept);
    DefaultOpen();
    if (_mileStoneBlock) _mileStoneBlock->UpdateView();
    SetShown(_offerPanel, !_bills->HasPremium());
    if (auto* lower = GetNode().GetScene().FindComponent<LowerPanel>(true)) lower->DisableCanvas();
    SetDefaultButtonsSettings();
    // No balance group is forced outside the developer tools.
    engine::log::Debug("<color=yellow>[AB]</color> {} -- config: ", GetNode().Name());
    if (_motivationTextField) {
        engine::Node& line = _motivationTextField->GetNode();
        tweens.KillTarget(&line);
        // A pulse cut off midway would leave the line enlarged, and the new one would then swing
        // between that size and 1.05 instead of between 1 and 1.05.
        line.SetLocalScale({1, 1});
        (void)engine::tween::Scale(tweens, line, {1.05f, 1.05f}, engine::Seconds(0.7f))
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine);
    }
    BaseWindow* opened = FullscreenWindow::Open(std::move(source));
    _delaysCts.Reset();
    StartTask(BlinkLamps(_delaysCts.Token()));
    if (kept) {
        // The wheel stands on the prize it won before the game closed.
        const auto& sectors = _sectors->Sectors();
        // Sector i lies i widths clockwise from the pointer, so turning the wheel counterclockwise
        // by the same amount brings it to the top. With eight sectors, index 3 gives 135 degrees.
        for (std::size_t i = 0; i < sectors.size(); ++i)
            if (sectors[i].Id() == kept->Id())
                SetWheelAngle(static_cast<float>(i) * 360.0f / static_cast<float>(sectors.size()));
        ShowReward(*kept, true);
    }
    return opened;
}

void FortuneSpinner::Hide() {
    // A close during a spin is ignored, so the window stays until OnWheelStopped has run.
    if (IsHidden() || _spinningRightNow) return;
    // A prize on show is the player's: closing takes it.
    if (_fortuneSpinnerService->WaitingReward()) TakeReward();
    _delaysCts.Cancel();
    DefaultHide([self = engine::Ref<FortuneSpinner>(this)] {
        if (self && self->_fortuneAnim)
            if (auto* state = self->_fortuneAnim->GetAnimationState()) state->SetTimeScale(0);
    });
    if (auto* lower = GetNode().GetScene().FindComponent<LowerPanel>(true)) lower->EnableCanvas();
    FullscreenWindow::Hide();
}

void FortuneSpinner::OnFreeSpin() {
    if (_spinningRightNow || !_fortuneSpinnerService->CanCalculateResult()) return;
    OnAnalyticsEvent::Push("fortune_spinner_launch", {{"source", "ad"}});
    // The result is known to be available by now, so no cooldown is spent without a spin. It
    // starts before StartSpin because that call asks for the save, which thus comes after the
    // cooldown has begun.
    _fortuneSpinnerService->StartCooldown();
    StartSpin();
    // The cat on the bed switches to a cooldown animation. A bed that is missing, unavailable or
    // shown by another kind of view is left alone.
    if (IEquipment* bed = _salonContainer->GetEquipment(kCatBedId); bed && bed->IsAvailable())
        if (auto* view = dynamic_cast<CatBedView*>(&bed->View())) view->SetRandomAnimation();
}

void FortuneSpinner::OnPaidSpin() {
    // Nothing is charged while the wheel turns, while a prize waits, or when there is nothing to win.
    if (_spinningRightNow || !_fortuneSpinnerService->CanCalculateResult()) return;
    if (!PlayerData::TryPurchaseByHard(_shownPrice, kSender, "", false, false, nullptr)) {
        // A failed payment ends here with nothing spun; the event names this window as the one the
        // player came from.
        EventsHolder<OnFailedPurchase>::Invoke({.CurrencyType = CurrencyType::Hard, .PreviousWindow = this});
        return;
    }
    OnAnalyticsEvent::Push("fortune_spinner_launch", {{"source", "gems"}});
    StartSpin();
}

// Returns false, with nothing changed on screen, when a spin is running or the service has no
// result. The tutorial relies on this to keep its pointer until a spin has really begun.
bool FortuneSpinner::StartSpin() {
    if (_spinningRightNow) return false;
    const FortuneSpinnerSector* result = _fortuneSpinnerService->CalculateResult();
    if (!result) return false;
    // The gems spent and the prize won reach the save together, so a closed game loses neither.
    OnNeedsToSave::Invoke();
    _spinningRightNow = true;
    if (_closeButton) _closeButton->SetInteractable(false);
    SetShown(_buttonsPanel, false);
    _delaysCts.Reset();
    if (_fortuneAnim)
        if (auto* state = _fortuneAnim->GetAnimationState()) state->SetAnimation(0, _startWheelAnim, false);
    SetLamps(false);
    auto& tweens = GetRuntime().GetTweens();
    if (_wheelRT) tweens.KillTarget(_wheelRT);
    // The tween ends at the target less 1080. From 90 to a target of 45 it runs to -1035, a travel
    // of 1125 degrees, and -1035 is the same position as 45.
    const float target = _fortuneSpinnerService->CurrentAngle();
    // Each spin leaves the angle far below zero, so it is first brought into the range from 0 up
    // to 360. After a stop at -990, the inner fmod gives -270, adding 360 gives 90, and the outer
    // fmod leaves 90. Without this the travel would differ from spin to spin.
    const float from = std::fmod(std::fmod(_wheelAngle, 360.0f) + 360.0f, 360.0f);
    SetWheelAngle(from);
    _lastTick = static_cast<int>(std::floor((from + 22.5f) / 45.0f));
    tweens
        .FromTo<float>(
            *this, [this](const float& angle) { SetWheelAngle(angle); }, from, target - kFullTurns,
            engine::Seconds(kSpinSeconds))
        .SetDelay(engine::Seconds(kSpinDelaySeconds))
        .SetEase(engine::Ease::OutQuart)
        .SetTarget(*this)
        .OnComplete([this] { OnWheelStopped(); });
    StartTask(LightLamps(_delaysCts.Token()));
    return true;
}

void FortuneSpinner::SetWheelAngle(float degrees) {
    _wheelAngle = degrees;
    // The wheel turns clockwise on screen as the angle falls; each peg that passes the pointer ticks.
    if (_wheelRT) _wheelRT->GetNode().SetLocalRotation(kCounterClockwise * degrees);
    // The added 22.5 puts the borders halfway between multiples of 45: 22 degrees gives 0 and 23
    // gives 1. A single update that crosses several borders plays one tick. Outside a spin no tick
    // sounds, so Open can place the wheel silently.
    const int tick = static_cast<int>(std::floor((degrees + 22.5f) / 45.0f));
    if (_spinningRightNow && tick != _lastTick) {
        _lastTick = tick;
        SoundManager::Play(SoundSourceType::UI, "vt_fortune_wheel_tick", true, false);
    }
}

void FortuneSpinner::OnWheelStopped() {
    SoundManager::Play(SoundSourceType::UI, "vt_fortune_wheel_win", true, false);
    if (_hardSpinButton) _hardSpinButton->InteractableFlag().Set(true);
    PlayHostIdle();
    // Cleared before the prize is shown, because from here on Hide may close the window again,
    // taking the prize as it does.
    _spinningRightNow = false;
    if (const FortuneSpinnerSector* result = _fortuneSpinnerService->WaitingReward())
        ShowReward(*result, false);
}

void FortuneSpinner::ShowReward(const FortuneSpinnerSector& sector, bool kept) {
    const bool lootbox = sector.SectorType() == FortuneSpinnerSectorType::Lootbox;
    // While the Influencers feature is unavailable, a lootbox is taken at once without being
    // displayed. TakeReward checks the same feature before it plays the box's flight.
    if (lootbox && !_featuresAvailabilityService->IsAvailable(FeatureType::Influencers).Value()) {
        TakeReward();
        return;
    }
    _rewardShown = true;
    auto& tweens = GetRuntime().GetTweens();
    if (_rewardIcon) _rewardIcon->SetSprite(SectorSprite(sector.Id()));
    if (_rewardBackground) {
        _rewardBackground->GetNode().SetActive(true);
        _rewardBackground->SetColor({0, 0, 0, 0});
        tweens.KillTarget(_rewardBackground);
        (void)engine::tween::Colour(tweens, *_rewardBackground, {0, 0, 0, 0.5f}, kDimFade)
            .OnComplete([self = engine::Ref<FortuneSpinner>(this)] {
                if (self && self->_rewardButton) self->_rewardButton->SetInteractable(true);
            });
    }
    // The button appears disabled and is enabled when the dimming ends, 0.2 seconds later, so a
    // tap left over from the spin does not take the prize unseen.
    if (_rewardButton) {
        _rewardButton->GetNode().SetActive(true);
        _rewardButton->SetInteractable(false);
    }
    if (_rewardIcon) {
        engine::Node& icon = _rewardIcon->GetNode();
        tweens.KillTarget(&icon);
        icon.SetLocalScale({0, 0});
        // The shine follows the icon's tween: its opening animation plays once as the icon starts
        // to grow, and the looping one takes over when the growth is complete.
        engine::tween::Scale(tweens, icon, {kIconScale, kIconScale}, kIconGrow)
            .SetEase(engine::Ease::OutBack)
            .OnStart([self = engine::Ref<FortuneSpinner>(this)] {
                if (!self || !self->_rewardShineAnim) return;
                self->_rewardShineAnim->GetNode().SetActive(true);
                if (auto* state = self->_rewardShineAnim->GetAnimationState())
                    state->SetAnimation(0, self->_shineStart, false);
            })
            .OnComplete([self = engine::Ref<FortuneSpinner>(this)] {
                if (!self || !self->_rewardShineAnim) return;
                if (auto* state = self->_rewardShineAnim->GetAnimationState())
                    state->SetAnimation(0, self->_shineIdle, true);
            });
    }
    std::string icon;
    std::string amount;
    // Coins and experience are shortened and get the player's multiplier appended. Gems and NoAds
    // show the plain value, so 5 gems read x5, and a lootbox shows a caption instead of an amount.
    switch (sector.SectorType()) {
        case FortuneSpinnerSectorType::Coins:
            icon = "<size=44><sprite=1></size>";
            amount =
                AddMultiplierPostFix(" x" + GetShortNumber(sector.Value(), 1000), _bills->SoftMultiplier());
            break;
        case FortuneSpinnerSectorType::Exp:
            icon = "<size=44><sprite=9></size>";
            amount = AddMultiplierPostFix(" x" + GetShortNumber(sector.Value(), 1000),
                                          _bills->ExperienceMultiplier());
            break;
        case FortuneSpinnerSectorType::Gems:
            icon = "<size=44><sprite=0></size>";
            amount = fmt::format(" x{}", sector.Value());
            break;
        case FortuneSpinnerSectorType::NoAds:
            amount = fmt::format(" x{}", sector.Value());
            break;
        case FortuneSpinnerSectorType::Lootbox:
            amount = Localize("LOOTBOX_WINDOW_SUBTITLE");
            break;
    }
    if (_rewardText) _rewardText->SetMarkup(icon + amount);
    if (_rewardCaption)
        _rewardCaption->SetText(
            Localize(kept ? "FORTUNE_SPINNER_KEPT_PRIZE" : "FORTUNE_SPINNER_TAP_TO_TAKE"));
    _fxDelaysCts.Reset();
    StartTask(RunSparkles(_fxDelaysCts.Token()));
}

void FortuneSpinner::TakeReward() {
    // Both the reward button and Hide lead here, so a call with no prize waiting has to be
    // harmless.
    if (!_fortuneSpinnerService->WaitingReward()) return;
    if (_closeButton) _closeButton->SetInteractable(true);
    const engine::Vec2 from =
        _rewardIcon ? _rewardIcon->GetNode().WorldPosition() : GetNode().WorldPosition();
    // The buttons come back and the save is requested only inside the service's callback. The
    // start point of the flight is captured by value, as it is a local of this call.
    _fortuneSpinnerService->GiveReward([this, from](FortuneSpinnerSectorType type) {
        auto* flights = CurrenciesAnimationsController::Instance();
        if (type == FortuneSpinnerSectorType::Lootbox &&
            _featuresAvailabilityService->IsAvailable(FeatureType::Influencers).Value() && flights) {
            const CurrencyType box = _fortuneSpinnerService->LootBoxSectorType() == LootBoxType::Epic
                                         ? CurrencyType::LootBox_Epic
                                         : CurrencyType::LootBox_Rare;
            flights->Play(box, from, false, 1, 5, 0.3f, 0.5f, false);
        }
        HideRewardLayer();
        if (_mileStoneBlock) _mileStoneBlock->UpdateView();
        SetShown(_buttonsPanel, true);
        ShowRandomMotivation();
        OnNeedsToSave::Invoke();
    });
}

// Puts the prize display into its resting state, both at creation and after a prize is taken.
// Tweens are killed before values are reset, since a running one would overwrite them on its next
// step.
void FortuneSpinner::HideRewardLayer() {
    _rewardShown = false;
    auto& tweens = GetRuntime().GetTweens();
    if (_rewardButton) {
        _rewardButton->SetInteractable(false);
        _rewardButton->GetNode().SetActive(false);
    }
    if (_rewardBackground) {
        tweens.KillTarget(_rewardBackground);
        _rewardBackground->SetColor({0, 0, 0, 0});
    }
    if (_rewardIcon) {
        tweens.KillTarget(&_rewardIcon->GetNode());
        _rewardIcon->GetNode().SetLocalScale({0, 0});
    }
    if (_rewardShineAnim) {
        if (auto* state = _rewardShineAnim->GetAnimationState()) state->SetEmptyAnimation(0, 0);
        _rewardShineAnim->GetNode().SetActive(false);
    }
    _fxDelaysCts.Reset();
    if (_particles)
        for (const auto& sparkle : _particles->GetNode().Children()) sparkle->SetActive(false);
}

void FortuneSpinner::ShowRandomMotivation() {
    if (_motivationQuotes.empty() || !_motivationTextField) return;
    std::vector<const std::string*> others;
    // Leaves out the line shown last, so with three different lines and the second on screen the
    // draw is between the first and the third. The pointers refer into _motivationQuotes, which
    // must not change before the pick is copied.
    for (const std::string& quote : _motivationQuotes)
        if (quote != _previousMotivationQuote) others.push_back(&quote);
    // A single line repeats.
    if (others.empty()) others.push_back(&_motivationQuotes.front());
    const auto pick =
        GetRuntime().GetRandom().Range(std::int64_t{0}, static_cast<std::int64_t>(others.size()) - 1);
    _previousMotivationQuote = *others[static_cast<std::size_t>(pick)];
    _motivationTextField->SetMarkup(_previousMotivationQuote);
}

// Collected anew on each call, in child order, which sets the order of lighting. Children without
// an image are passed over, and a missing container gives an empty list.
std::vector<engine::Image*> FortuneSpinner::Lamps() const {
    std::vector<engine::Image*> lamps;
    if (!_lamps) return lamps;
    for (const auto& child : _lamps->GetNode().Children())
        if (auto* image = child->GetComponent<engine::Image>()) lamps.push_back(image);
    return lamps;
}

void FortuneSpinner::SetLamps(bool lit) {
    for (engine::Image* lamp : Lamps()) lamp->SetSprite(lit ? _lampLit : _lampDefault);
}

engine::Task<> FortuneSpinner::LightLamps(engine::CancellationToken token) {
    // The lamps stay dark for 2.1 seconds, then light one by one every 0.25 seconds. With eight
    // lamps the last lights after 2.1 + 8 * 0.25 = 4.1 seconds, and the blinking begins at 4.35.
    co_await engine::Delay(kLampsDelay, token);
    for (engine::Image* lamp : Lamps()) {
        co_await engine::Delay(kLampStep, token);
        lamp->SetSprite(_lampLit);
    }
    co_await engine::Delay(kLampStep, token);
    co_await BlinkLamps(token);
}

engine::Task<> FortuneSpinner::BlinkLamps(engine::CancellationToken token) {
    // Between spins every other lamp is lit, in turns.
    for (bool even = true;; even = !even) {
        int index = 0;
        // With four lamps the first pass lights numbers 0 and 2, the next 1 and 3, changing every
        // half second.
        for (engine::Image* lamp : Lamps())
            lamp->SetSprite((index++ % 2 == 0) == even ? _lampLit : _lampDefault);
        co_await engine::Delay(kLampBlink, token);
    }
}

engine::Task<> FortuneSpinner::RunSparkles(engine::CancellationToken token) {
    // The check for children matters beyond null safety: the loop below waits only inside its
    // inner loop, so with no sparkles it would spin forever without giving up control.
    if (!_particles || _particles->GetNode().Children().empty() || !_rewardIcon) co_return;
    auto& random = GetRuntime().GetRandom();
    for (;;) {
        std::vector<engine::Node*> sparkles;
        for (const auto& sparkle : _particles->GetNode().Children()) sparkles.push_back(sparkle.get());
        for (engine::Node* sparkle : sparkles) {
            sparkle->SetActive(false);
            const engine::Vec2 at = _rewardIcon->GetNode().LocalPosition();
            // Each sparkle jumps to a random point up to 400 units from the prize icon on either
            // axis, and is moved while inactive.
            sparkle->SetLocalPosition(
                {at.x + static_cast<float>(random.Range(-kSparkleSpread, kSparkleSpread)),
                 at.y + static_cast<float>(random.Range(-kSparkleSpread, kSparkleSpread))});
            sparkle->SetActive(true);
            // The wait between two sparkles is 250 to 999 milliseconds, so four of them take from
            // one to about four seconds per round.
            co_await engine::Delay(
                std::chrono::milliseconds(random.Range(std::int64_t{250}, std::int64_t{999})), token);
        }
    }
}

void FortuneSpinner::ApplyTutorialSettings(std::string_view sectorId, std::function<void()> onHidePointer) {
    // Keeps UpdateFreeSpinView from unlocking the free button when the countdown changes during
    // the tutorial.
    _tutorialSpin = true;
    SetShown(_offerPanel, false);
    if (_closeButton) _closeButton->SetInteractable(false);
    if (_freeSpinButton) _freeSpinButton->SetInteractable(false);
    if (_hardSpinButton) {
        SetButtonCaption(_hardSpinButton, Localize("BUTTON_SPIN") + " <sprite=0> 0");
        // Calls StartSpin directly and not OnPaidSpin, so no gems are charged, in line with the
        // price of 0 on the button. A spin that fails to start leaves the tutorial settings in
        // place for another press.
        _hardSpinButton->SetListener([this, onHidePointer = std::move(onHidePointer)] {
            if (!StartSpin()) return;
            if (onHidePointer) onHidePointer();
            // Comes last because it replaces this very listener, which holds onHidePointer.
            SetDefaultButtonsSettings();
        });
    }
    _fortuneSpinnerService->SetTutorialSector(sectorId);
}

std::string FortuneSpinner::RewardText() const { return CaptionOf(_rewardText); }

std::string FortuneSpinner::MotivationText() const { return CaptionOf(_motivationTextField); }

}  // namespace veloria
