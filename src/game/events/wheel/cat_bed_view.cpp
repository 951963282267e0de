/*
 * Puts a cat on the salon's bed and keeps its animation in step with the cooldown of the fortune
 * wheel. Cooldown changes, enabling the view and scrolling it into sight all meet in
 * OnCooldownChanged, which either picks a random animation through Play or rests the cat through
 * StopCat. Until Initialize has set _catSkeleton, these paths do nothing. A tap opens the wheel's
 * window, and an OnGoTo request for the bed moves the camera here.
 */
#include "game/events/wheel/cat_bed_view.h"

#include "engine/core/log.h"
#include "engine/data/template_instantiator.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/events/wheel/fortune_spinner.h"
#include "game/events/wheel/i_fortune_spinner_service.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/window_events.h"
#include "game/framework/input/input_controller.h"
#include "game/hud/sound/vibration.h"

namespace veloria {

namespace {

constexpr const char* kCatTemplate = "salon/cat_bed_cat";
constexpr float kGoToSeconds = 0.3f;

// Only the initializer's side effect matters: it registers the factory under this name during
// static initialization, and nothing reads the variable.
[[maybe_unused]] const bool kRegistered = RegisterEquipmentView(
    "CatBedView", [](engine::Node& node) -> EquipmentView& { return node.AddComponent<CatBedView>(); });

}  // namespace

void CatBedView::Initialize(IEquipment& model) {
    // _catSkeleton doubles as the mark of a finished setup, so a repeated Initialize runs only the
    // base part and neither adds a second cat nor subscribes twice.
    const bool first = !_catSkeleton;
    FunctionalEquipmentView::Initialize(model);
    if (!first) return;
    auto* instantiator = GetRuntime().Find<engine::ITemplateInstantiator>();
    engine::Node* cat = instantiator ? instantiator->Instantiate(kCatTemplate, GetNode()) : nullptr;
    auto* skeleton = cat ? cat->GetComponentInChildren<engine::SkeletonRenderer>(true) : nullptr;
    if (!skeleton) {
        engine::log::Error("{}: the cat bed has no cat ({})", GetNode().Path(), kCatTemplate);
        return;
    }
    cat->SetLocalPosition({0, 0});
    // Sorted just in front of the cushion it lies on.
    skeleton->SetDepthOffset(-0.05f);
    cat->SetActive(true);
    _catSkeleton = engine::Ref<engine::SkeletonRenderer>(skeleton);
    EventsHolder<OnGoTo>::Subscribe(*this, &CatBedView::OnGoToReceive);
    if (FortuneSpinner* window = Window()) {
        _cooldown = window->Service().IsCooldownRightNow().Subscribe(
            *this, [this](const bool& cooling) { OnCooldownChanged(cooling); });
    }
}

// The window is looked up on first use and kept as a Ref. A search that finds nothing is not
// remembered, so the next call searches again.
FortuneSpinner* CatBedView::Window() {
    if (!_fortuneSpinnerWindow) {
        if (auto* window = GetNode().GetScene().FindComponent<FortuneSpinner>(true))
            _fortuneSpinnerWindow = engine::Ref<FortuneSpinner>(window);
    }
    return _fortuneSpinnerWindow.Get();
}

// Without a window the wheel counts as not cooling, which gives the cat the animations for a ready
// spin.
bool CatBedView::IsCooling() {
    FortuneSpinner* window = Window();
    return window && window->Service().IsCooldownRightNow().Value();
}

void CatBedView::OnEnable() {
    FunctionalEquipmentView::OnEnable();
    // Play ignores calls while the node is inactive, so a cooldown change in that time leaves no
    // trace; the current state is applied again here.
    if (_catSkeleton) OnCooldownChanged(IsCooling());
}

void CatBedView::OnUpdate() {
    engine::SkeletonRenderer* cat = _catSkeleton.Get();
    if (!cat) return;
    // Off screen the cat rests; scrolled into view it takes up the animation of the wheel's state.
    const bool visible = cat->Visible();
    if (visible == _wasVisible) return;
    _wasVisible = visible;
    if (visible)
        OnCooldownChanged(IsCooling());
    else
        StopCat();
}

void CatBedView::OnCooldownChanged(bool cooling) {
    engine::SkeletonRenderer* cat = _catSkeleton.Get();
    if (!cat) return;
    // The cat is stopped only when it has left the screen since the last OnUpdate, that is, when
    // it is not visible but _wasVisible is still true.
    if (cat->Visible() || !_wasVisible)
        UpdateAnimation(cooling);
    else
        StopCat();
}

void CatBedView::UpdateAnimation(bool cooling) { Play(cooling ? kAnimationForRandom : kAdsReadyAnimations); }

void CatBedView::SetRandomAnimation() { Play(kAnimationForRandom); }

void CatBedView::Play(const std::vector<std::string>& names) {
    engine::SkeletonRenderer* cat = _catSkeleton.Get();
    // An empty list must stop here, since the range below would run from 0 to -1. With three names
    // it runs from 0 to 2.
    if (!cat || !GetNode().ActiveInHierarchy() || names.empty()) return;
    const auto pick =
        GetRuntime().GetRandom().Range(std::int64_t{0}, static_cast<std::int64_t>(names.size()) - 1);
    _currentAnimation = names[static_cast<std::size_t>(pick)];
    if (auto* state = cat->GetAnimationState()) state->SetAnimation(0, _currentAnimation, true);
}

void CatBedView::StopCat() {
    engine::SkeletonRenderer* cat = _catSkeleton.Get();
    if (!cat || !GetNode().ActiveInHierarchy()) return;
    _currentAnimation.clear();
    if (auto* state = cat->GetAnimationState()) state->SetEmptyAnimation(0, 0);
}

void CatBedView::OnSelected() {
    // The bed's tap is the wheel's: the item window, which the base would open, would cover it.
    Vibration::Vibrate(100);
    auto& tweens = GetRuntime().GetTweens();
    // A second tap during the punch ends the running tween and resets the scale, so the new punch
    // starts from full size and not from a stretched one.
    tweens.KillTarget(&GetNode());
    GetNode().SetLocalScale({1, 1});
    (void)engine::tween::PunchScale(tweens, GetNode(), {0.1f, 0.1f}, engine::Seconds(0.3f), 10)
        .OnComplete([self = engine::Ref<CatBedView>(this)] {
            if (!self) return;
            if (FortuneSpinner* window = self->Window()) window->Open("");
        });
}

void CatBedView::OnGoToReceive(const OnGoTo& request) {
    // The pointer form of any_cast gives null for an argument of another type instead of throwing,
    // so requests meant for other targets fall through quietly.
    const auto* type = std::any_cast<TypeIdentity>(&request.Argument1);
    if (!type || type->Name() != "CatBed") return;
    if (FullscreenWindow* current = FullscreenWindow::CurrentWindow()) current->Hide();
    auto* input = GetNode().GetScene().FindComponent<InputController>();
    if (!input) return;
    input->TryStopSliding();
    // The camera keeps its own depth: only the bed's place on the floor is taken.
    input->ForceMoveCameraToPosition(GetNode().WorldPosition(), false, {}, kGoToSeconds);
}

}  // namespace veloria
