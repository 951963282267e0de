/*
 * Shows a pooled gem, makes it hop, and on a tap grants the reward and sends the loot back to its
 * pool. Show puts the object back to its starting state at each placement, and Collect runs once
 * between two Shows, guarded by _collected. Two sequences follow one another: _idle loops until
 * the tap, _gain then lifts the amount label and returns the loot at its end. The flight to the
 * counter is only for the eye; the reward itself goes out as an event.
 */
#include "game/boosts/gems/gem_loot.h"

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
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/windows/button_action.h"
#include "game/hud/flights/currencies_animations_controller.h"

namespace veloria {

VELORIA_COMPONENT(GemLoot);

namespace {

// One hop is this far up and the same way down, each in kBobHalf, so it takes 1.2 seconds.
constexpr float kBob = 14;
constexpr engine::Seconds kBobHalf{0.6};
constexpr engine::Seconds kGainRise{0.7};

}  // namespace

// Does nothing when the flights, the main camera or the canvas is missing; the reward does not
// depend on it.
void FlyFromWorld(engine::Node& from, CurrencyType currency) {
    auto* flights = CurrenciesAnimationsController::Instance();
    engine::Node* cameraNode = from.GetScene().FindDeep("mainCam");
    auto* camera = cameraNode ? cameraNode->GetComponent<engine::Camera>() : nullptr;
    auto* hud = flights ? flights->GetNode().GetComponentInParent<engine::Canvas>() : nullptr;
    if (!flights || !camera || !hud) return;
    const engine::Rect rect = hud->LocalRect();
    // The canvas size is turned into window pixels for the camera, and the projected point back
    // into canvas units: a 400 by 800 canvas at scale 2 projects into 800 by 1600. Without both
    // steps the flight would start in the wrong place on a scaled canvas.
    const engine::Vec2 window{rect.width * hud->Scale(), rect.height * hud->Scale()};
    const engine::Vec2 screen = camera->WorldToScreen(from.WorldPosition(), window);
    flights->Play(currency, hud->ToCanvas(screen), false, 1, 5, 0.3f, 0.5f, false);
}

void GemLoot::Show() {
    // Bound at every placement: a loot object built at run time is shown before it would be created.
    if (_collectBtn) ButtonAction::Set(*_collectBtn, [this] { Collect(); });
    _collected = false;
    GetNode().SetLocalPosition({0, 0});
    if (_collectBtn) _collectBtn->GetNode().SetActive(true);
    if (_gem) _gem->GetNode().SetActive(true);
    if (_amount) _amount->GetNode().SetActive(false);
    PlayBaseAnimations();
}

void GemLoot::PlayBaseAnimations() {
    // A pooled gem is shown many times and the loop never ends by itself, so the old one has to go
    // first.
    _idle.Kill();
    if (!_gem) return;
    auto* rect = _gem->GetNode().GetComponent<engine::RectTransform>();
    if (!rect) return;
    auto& tweens = GetRuntime().GetTweens();
    // A hop now and then, like a gem that wants to be seen; a random start keeps neighbours out of step.
    const float pause = static_cast<float>(GetRuntime().GetRandom().Range(0.5, 2.5));
    _idle = tweens.NewSequence(*this);
    _idle.AppendInterval(engine::Seconds(pause))
        .Append(engine::tween::MoveAnchored(tweens, *rect, {0, kBob}, kBobHalf).SetRelative())
        .Append(engine::tween::MoveAnchored(tweens, *rect, {0, -kBob}, kBobHalf).SetRelative());
    _idle.SetLoops(-1);
}

void GemLoot::Collect() {
    // One gem a placement, however many taps reach it before the gem is gone.
    if (_collected || !IsPlaced()) return;
    _collected = true;
    // Granted before it is counted as collected, so a save on the way never loses the gem.
    EventsHolder<OnGetReward>::Invoke({.Rewards = {RewardConfig(RewardType::Hard, std::nullopt, std::nullopt,
                                                                kReward, 0, std::nullopt, false)},
                                       .Sender = TypeIdentity("GemLoot")});
    // GemSpawner counts the gem and forgets this loot on the event, so it has to go out while the
    // spawn id still names this placement and before the return to the pool.
    EventsHolder<OnGemLootCollected>::Invoke({.SpawnPointId = SpawnId()});
    FlyFromWorld(GetNode(), CurrencyType::Hard);
    _idle.Kill();
    if (_collectBtn) _collectBtn->GetNode().SetActive(false);
    _gain.Kill();
    // Without a label there is no animation to wait for, so the loot goes back at once.
    if (!_amount) {
        ReturnToPool();
        return;
    }
    auto* rect = _amount->GetNode().GetComponent<engine::RectTransform>();
    _amount->GetNode().SetActive(true);
    _amount->SetText("+" + std::to_string(kReward));
    auto& tweens = GetRuntime().GetTweens();
    _gain = tweens.NewSequence(*this);
    if (rect) _gain.Append(engine::tween::MoveAnchored(tweens, *rect, {0, 60}, kGainRise).SetRelative());
    // Runs after the rise. The label goes back to its starting point, or the next collection would
    // begin 60 units higher, and the loot is returned last, when nothing more is to be shown.
    _gain.AppendCallback([this] {
        if (_amount) {
            if (auto* r = _amount->GetNode().GetComponent<engine::RectTransform>())
                r->SetAnchoredPosition({0, 0});
            _amount->GetNode().SetActive(false);
        }
        ReturnToPool();
    });
}

}  // namespace veloria
