/*
 * Takes a bunch through one placement: Show resets it and starts its idle bobbing, a tap opens the
 * popup, and a successful advert calls Collect, which announces the reward and returns the object
 * to its pool. Because pooled objects are reused, Show has to undo all that Collect left hidden.
 * _collected blocks a second payout and _popupHidden keeps Hide from running twice. Popups close
 * one another through events, and OnUpdate fits the popup to the camera's zoom.
 */
#include "game/boosts/gems/many_gem_loot.h"

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/boosts/gems/gem_loot.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/localization/localize.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/windows/button_action.h"
#include "game/hud/ads_button/ads_button.h"

#include <fmt/format.h>

namespace veloria {

VELORIA_COMPONENT(ManyGemLoot);

void ManyGemLoot::Bind() {
    // Once, at the first placement: a loot object built at run time is shown before it would be created.
    if (_bound) return;
    _bound = true;
    if (_openBtn) ButtonAction::Set(*_openBtn, [this] { OpenPopup(); });
    if (_coinsAmount) _coinsAmount->SetMarkup(fmt::format("+{} <sprite=0>", ADS_REWARD));
    EventsHolder<OnCloseLocalPopup>::Subscribe(*this, &ManyGemLoot::OnClosePopups);
    EventsHolder<OnOpenLocalPopup>::Subscribe(*this, &ManyGemLoot::OnOtherPopupOpened);
    // The advert can report back long after the tap, so its callback holds a Ref and does nothing
    // if this object has been destroyed by then.
    if (_adsButton) {
        _adsButton->Setup(
            [self = engine::Ref<ManyGemLoot>(this)] {
                if (self) self->Collect(ADS_REWARD);
            },
            Localize("GAIN"), "GemLoot");
        _adsButton->ChangeLocalization(Localize("GAIN"), true);
    }
}

void ManyGemLoot::OnDestroy() {
    EventsHolder<OnCloseLocalPopup>::Unsubscribe(*this, &ManyGemLoot::OnClosePopups);
    EventsHolder<OnOpenLocalPopup>::Unsubscribe(*this, &ManyGemLoot::OnOtherPopupOpened);
}

float ManyGemLoot::PopupScale(float orthographicSize) {
    // Works out as size / 20, so sizes 20 and 60 are the limits of the growing range. Size 40
    // gives k = 2 and scale 4, and the ends meet the fixed values 3 and 5 without a jump.
    const float k = orthographicSize * 0.5f / 10;
    if (k < 1) return 3;
    if (k > 3) return 5;
    return k + 2;
}

void ManyGemLoot::ChangeScale(float orthographicSize) {
    _cameraSize = orthographicSize;
    // The popup is drawn at its size up close; farther out it grows in step, up to 5/3 of it.
    const float relative = PopupScale(orthographicSize) / PopupScale(0);
    if (_popup) _popup->GetNode().SetLocalScale({relative, relative});
}

void ManyGemLoot::OnUpdate() {
    engine::Node* node = GetScene().FindDeep("mainCam");
    auto* camera = node ? node->GetComponent<engine::Camera>() : nullptr;
    // Rescales only when the zoom has changed. _cameraSize starts at 0, so the first frame with a
    // real camera size applies the scale.
    if (camera && camera->OrthographicSize() != _cameraSize) ChangeScale(camera->OrthographicSize());
}

void ManyGemLoot::Show() {
    Bind();
    _collected = false;
    // Set directly instead of through Hide, which would do nothing for a popup already marked
    // hidden; the nodes are put in the matching state below.
    _popupHidden = true;
    GetNode().SetLocalPosition({0, 0});
    if (_openBtn) _openBtn->GetNode().SetActive(true);
    if (_bunch) _bunch->GetNode().SetActive(true);
    if (_popup) _popup->GetNode().SetActive(false);
    _idle.Kill();
    if (auto* rect = _bunch ? _bunch->GetNode().GetComponent<engine::RectTransform>() : nullptr) {
        auto& tweens = GetRuntime().GetTweens();
        // One loop lasts 2.5 seconds: a 1.5 second rest, then 18 units up and 18 back. The two
        // relative moves cancel out, so endless looping doesn't make the bunch drift.
        _idle = tweens.NewSequence(*this);
        _idle.AppendInterval(engine::Seconds(1.5))
            .Append(engine::tween::MoveAnchored(tweens, *rect, {0, 18}, engine::Seconds(0.5)).SetRelative())
            .Append(engine::tween::MoveAnchored(tweens, *rect, {0, -18}, engine::Seconds(0.5)).SetRelative());
        _idle.SetLoops(-1);
    }
}

void ManyGemLoot::OpenPopup() {
    if (_collected) return;
    if (_openBtn) _openBtn->GetNode().SetActive(false);
    if (_popup) _popup->GetNode().SetActive(true);
    _popupHidden = false;
    if (_adsButton) _adsButton->BlickAnimation(true);
    // Sent with this popup's own pointer, since this object is subscribed too and would otherwise
    // close what it has just opened.
    EventsHolder<OnOpenLocalPopup>::Invoke({this});
}

void ManyGemLoot::OnOtherPopupOpened(const OnOpenLocalPopup& opened) {
    if (opened.Popup != this) Hide();
}

void ManyGemLoot::Hide() {
    if (_popupHidden) return;
    // After collection the open button must stay hidden, which is why Collect sets _collected
    // before it calls Hide.
    if (_openBtn && !_collected) _openBtn->GetNode().SetActive(true);
    if (_popup) _popup->GetNode().SetActive(false);
    _popupHidden = true;
    if (_adsButton) _adsButton->BlickAnimation(false);
}

void ManyGemLoot::Collect(std::int32_t gems) {
    // Once a placement, however often the advert reports back.
    if (_collected || !IsPlaced()) return;
    // Set before any event goes out, so a handler that leads back here can't pay the reward twice.
    _collected = true;
    EventsHolder<OnGetReward>::Invoke({.Rewards = {RewardConfig(RewardType::Hard, std::nullopt, std::nullopt,
                                                                gems, 0, std::nullopt, false)},
                                       .Sender = TypeIdentity("ManyGemLoot"),
                                       .SubSource = "ads"});
    // The spawn id tells listeners which placement was taken; it is sent while the loot is still
    // active at its point.
    EventsHolder<OnManyGemLootCollected>::Invoke({.SpawnPointId = SpawnId()});
    FlyFromWorld(GetNode(), CurrencyType::Hard);
    Hide();
    _idle.Kill();
    // Hide returns early if the popup was closed before the advert finished, and closing it had
    // brought this button back, so it is switched off here in either case.
    if (_openBtn) _openBtn->GetNode().SetActive(false);
    if (_bunch) _bunch->GetNode().SetActive(false);
    // Comes last because it deactivates the node, after which IsPlaced is false and the pool may
    // hand the object out again.
    ReturnToPool();
}

}  // namespace veloria
