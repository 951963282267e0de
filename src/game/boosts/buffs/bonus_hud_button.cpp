/*
 * Drives the HUD buttons that open the bonus window for a buff kind. The base class holds the
 * kind, the refusal callback and the icon animation; Show fills them and Hide empties them, and
 * the kind None marks a button as free. The timed variant keeps its kind and follows the container
 * instead, switching between a caption and a countdown as buffs of that kind come and go. It binds
 * only once it has been both created and injected, in whichever order.
 */
#include "game/boosts/buffs/bonus_hud_button.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/boosts/buffs/baffs_container.h"
#include "game/boosts/buffs/bonus_popup_window.h"
#include "game/framework/helpers/time_texts.h"
#include "game/framework/localization/localize.h"
#include "game/hud/markup_lookups.h"

#include <chrono>

namespace veloria {

VELORIA_COMPONENT(BonusHUDButton);
VELORIA_COMPONENT(BonusTimedHUDButton);

bool BonusHUDButton::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                                  std::string& error) {
    // Picks the member that the key fills; any other key leaves the pointer null and is reported
    // as not handled.
    std::shared_ptr<const engine::SkeletonData>* asset = key == "speed"     ? &_increaseSpeedAsset
                                                         : key == "clients" ? &_increaseClientsAmountAsset
                                                         : key == "coins"   ? &_instantCoinsAsset
                                                                            : nullptr;
    if (!asset) return false;
    *asset = FindSkeleton(context, value, error);
    return *asset != nullptr;
}

void BonusHUDButton::Inject(BonusPopupWindow& window, BaffsContainer& container) {
    _bonusWindow = &window;
    _baffsContainer = &container;
}

void BonusHUDButton::OnCreate() {
    if (_button) _button->Clicked.Subscribe(*this, [this] { OpenWindow(); });
    // A button placed for a fixed kind shows that kind's icon from the start.
    if (_baffType != BaffType::None) ActivateButton(_baffType);
}

void BonusHUDButton::OnDestroy() { _onRefuse = nullptr; }

void BonusHUDButton::Show(BaffType type, std::function<void(BaffType)> onRefuse) {
    _baffType = type;
    // Kept for OpenWindow, which hands it to the bonus window along with the kind.
    _onRefuse = std::move(onRefuse);
    GetNode().SetActive(true);
    ActivateButton(type);
}

void BonusHUDButton::Hide() {
    // Setting None frees the button for the next offer. The callback is dropped without being
    // called, since hiding is not a refusal.
    _baffType = BaffType::None;
    _onRefuse = nullptr;
    GetNode().SetActive(false);
}

void BonusHUDButton::ActivateButton(BaffType type) {
    // Every kind other than the two named here uses the coin animation.
    const auto& chosen = type == BaffType::IncreaseAllMoveSpeed    ? _increaseSpeedAsset
                         : type == BaffType::IncreaseClientsAmount ? _increaseClientsAmountAsset
                                                                   : _instantCoinsAsset;
    if (!_skeleton || !chosen) return;
    // The data is replaced only when it differs, so showing the same animation again does not
    // restart it, even after a Hide.
    if (chosen != _currentDataAsset) {
        _currentDataAsset = chosen;
        _skeleton->SetData(chosen);
        PlayAnimation();
    }
    // Set on each activation because the state may still carry the speed of another kind: coins
    // play at 2, the others at 1.
    if (auto* state = _skeleton->GetAnimationState())
        state->SetTimeScale(chosen == _instantCoinsAsset ? kCoinsTimeScale : 1);
}

void BonusHUDButton::PlayAnimation() {
    if (!_skeleton || _animName.empty()) return;
    // Loops the animation on track 0.
    if (auto* state = _skeleton->GetAnimationState()) state->SetAnimation(0, _animName, true);
}

void BonusHUDButton::OpenWindow() {
    // A free button has no kind and opens nothing.
    if (_baffType != BaffType::None) _bonusWindow->Open(_baffType, _onRefuse);
}

// ---- the permanent button of one kind
// -----------------------------------------------------------------------------------------------------

void BonusTimedHUDButton::Inject(BonusPopupWindow& window, BaffsContainer& container) {
    // The base call stores the container that Bind checks for, so it has to come first.
    BonusHUDButton::Inject(window, container);
    if (_created) Bind();
}

void BonusTimedHUDButton::OnCreate() {
    BonusHUDButton::OnCreate();
    _created = true;
    if (_additionalText) {
        _additionalText->SetMarkup(Localize("BONUS_X2_INCOME_HUD_BUTTON"));
        _additionalText->GetNode().SetActive(true);
    }
    if (_slider) {
        // A countdown, not a control: no handle to drag.
        _slider->SetInteractable(false);
        if (engine::Node* handle = _slider->GetNode().FindDeep("Handle")) handle->SetActive(false);
        _slider->GetNode().SetActive(false);
    }
    if (_animation) _animation->GetNode().SetActive(false);
    Bind();
}

void BonusTimedHUDButton::Bind() {
    // A node that wakes before it is wired binds once the container arrives.
    if (_bound || !_baffsContainer) return;
    // Set before subscribing, so a repeated Inject cannot add a second set of handlers.
    _bound = true;
    _baffsContainer->BaffAdded().Subscribe(*this, [this](const ActiveBaffs::Change& change) {
        if (change.key->GetBaffType() == _baffType) OnAddBaff(change.key);
    });
    _baffsContainer->BaffRemoved().Subscribe(*this, [this](const ActiveBaffs::Change& change) {
        if (change.key->GetBaffType() == _baffType) OnRemoveBaff(*change.key);
    });
    // Picks up a buff that started before the subscriptions existed and so would not be announced
    // to them.
    if (auto running = _baffsContainer->GetExistingBaffByType(_baffType)) OnAddBaff(running);
}

void BonusTimedHUDButton::OnAddBaff(const std::shared_ptr<Baff>& baff) {
    // The buff is remembered so that OnRemoveBaff can tell it from another of the same kind.
    _baff = baff;
    if (_animation) _animation->GetNode().SetActive(true);
    if (_additionalText) _additionalText->GetNode().SetActive(false);
    if (_slider) {
        _slider->GetNode().SetActive(true);
        // The range is in minutes, as is the value ShowTime sets. With a cap of 60 and 15 minutes
        // 30 seconds left, the slider stands at 15.5 of 60.
        _slider->SetRange(0, static_cast<float>(baff->MaxDuration()));
    }
    // Ends the previous buff's timer first, so that two timers never drive the same slider.
    _baffSubscription.Dispose();
    _baffSubscription =
        _baffsContainer->SubscribeToBaffTimer(*this, *baff, [this](TimeSpan left) { ShowTime(left); });
    // Fills in the time at once instead of waiting for the first timer call.
    ShowTime(_baffsContainer->GetTimeLeftForBaff(*baff));
}

void BonusTimedHUDButton::ShowTime(TimeSpan left) {
    if (_sliderText)
        _sliderText->SetMarkup(
            TimeSpanToFormattedTime(left, {.show = true, .spriteIndex = 2, .sizePercent = 100}));
    if (_slider)
        _slider->SetValue(static_cast<float>(
            std::chrono::duration_cast<std::chrono::duration<double, std::ratio<60>>>(left).count()));
}

void BonusTimedHUDButton::OnRemoveBaff(const Baff& baff) {
    // Compares the object, not the kind: if a newer buff has taken over, the removal of the older
    // one must not hide the newer countdown.
    if (_baff.get() != &baff) return;
    _baffSubscription.Dispose();
    _baff.reset();
    if (_animation) _animation->GetNode().SetActive(false);
    if (_additionalText) _additionalText->GetNode().SetActive(true);
    if (_slider) _slider->GetNode().SetActive(false);
}

}  // namespace veloria
