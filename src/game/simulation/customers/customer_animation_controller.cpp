/*
 * Picks looping clips for track 0 of a skeleton and sets its mirroring and speed. The walking
 * style only stores two clip names; SetMoveAnimation later chooses between them from the direction
 * of travel. Speed changes pass through SetTimeScale, where the pause flag overrides them, and the
 * time left that is reported depends on that speed. The renderer is looked up and checked on each
 * call, so a missing one leads to a skipped step or a neutral result.
 */
#include "game/simulation/customers/customer_animation_controller.h"

#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_renderer.h"

#include <cmath>

namespace veloria {

CustomerAnimationController::CustomerAnimationController(engine::Node& root,
                                                         engine::SkeletonRenderer& skeleton,
                                                         float moveDuration)
    : _root(root), _skeleton(skeleton), _moveDuration(moveDuration) {}

std::string_view CustomerAnimationController::CurrentAnimation() const {
    auto* renderer = _skeleton.Get();
    auto* state = renderer ? renderer->GetAnimationState() : nullptr;
    const auto* entry = state ? state->Current(0) : nullptr;
    return entry ? entry->AnimationName() : std::string_view();
}

int CustomerAnimationController::ScaleX() const {
    auto* renderer = _skeleton.Get();
    auto* skeleton = renderer ? renderer->GetSkeleton() : nullptr;
    return skeleton ? static_cast<int>(skeleton->ScaleX()) : 1;
}

void CustomerAnimationController::SetScaleX(float scale) {
    if (auto* renderer = _skeleton.Get(); renderer && renderer->GetSkeleton())
        renderer->GetSkeleton()->SetScaleX(scale);
}

void CustomerAnimationController::SetVectorZero() {
    if (auto* renderer = _skeleton.Get()) renderer->GetNode().SetLocalPosition({0, 0});
}

// "happy" is tested first, so it wins in a name that holds both words. The clip being played stays
// until the next SetMoveAnimation.
void CustomerAnimationController::SetWalkingStyle(std::string_view name) {
    if (name.find("happy") != std::string_view::npos) {
        MakeMovementHappy();
    } else if (name.find("sad") != std::string_view::npos) {
        MakeMovementSad();
    } else {
        _sw = "sw_general_walking";
        _ne = "ne_general_walking";
    }
}

void CustomerAnimationController::MakeMovementHappy() {
    _sw = "sw_general_walking_happy";
    _ne = "ne_general_walking_happy";
}

void CustomerAnimationController::MakeMovementSad() {
    _sw = "sw_general_walking_sad";
    _ne = "ne_general_walking_sad";
}

void CustomerAnimationController::SetMoveAnimation(engine::Vec2 target) {
    SetVectorZero();
    const engine::Vec2 from = _root.WorldPosition();
    float x = target.x - from.x, y = target.y - from.y;
    const float length = std::hypot(x, y);
    if (length <= 0.00001f) {
        x = y = 0;
    } else {
        x /= length;
        y /= length;
    }
    const std::string* name = nullptr;
    float scale = 0;
    // Near-horizontal cases precede the diagonals: an offset of (1, 0.05) takes _sw here, while
    // the diagonal test would give it _ne. An offset of (3, 4) becomes (0.6, 0.8) and plays _ne at
    // scale 1; (3, -4) plays _sw at scale -1.
    if (x >= 0.945f && std::abs(y) < 0.1f) {
        name = &_sw, scale = -1;
    } else if (x <= -0.945f && std::abs(y) < 0.1f) {
        name = &_sw, scale = 1;
    } else if (std::abs(x) < 0.1f && y >= 0.945f) {
        name = &_ne, scale = 1;
    } else if (std::abs(y) > 0.01f && x > 0 && y > 0) {
        name = &_ne, scale = 1;
    } else if (std::abs(y) > 0.01f && x < 0 && y > 0) {
        name = &_ne, scale = -1;
    } else if (std::abs(y) > 0.01f && x < 0 && y < 0) {
        name = &_sw, scale = 1;
    } else if (std::abs(y) > 0.01f && x > 0 && y < 0) {
        name = &_sw, scale = -1;
    }
    if (name == nullptr) return;
    // Mirroring comes before the same-clip check, so a turn that keeps the clip flips the figure
    // while the loop runs on.
    SetScaleX(scale);
    auto* renderer = _skeleton.Get();
    auto* state = renderer ? renderer->GetAnimationState() : nullptr;
    if (state == nullptr || CurrentAnimation() == *name) return;
    if (state->Data().FindAnimation(*name) != nullptr) state->SetAnimation(0, *name, true);
}

float CustomerAnimationController::ForceSetAnimation(std::string_view name, float scaleX,
                                                     bool useDefaultTimeScale) {
    // The speed is set first, because the seconds returned by SetAnimation are divided by it.
    SetTimeScale(useDefaultTimeScale ? _moveDuration : 1);
    return SetAnimation(name, scaleX);
}

float CustomerAnimationController::SetAnimation(std::string_view name, float scaleX) {
    SetScaleX(scaleX);
    auto* renderer = _skeleton.Get();
    auto* state = renderer ? renderer->GetAnimationState() : nullptr;
    if (state == nullptr || name.empty() || state->Data().FindAnimation(name) == nullptr) return 0;
    state->SetAnimation(0, name, true);
    return GetCurrentAnimDuration();
}

float CustomerAnimationController::GetCurrentAnimDuration() const {
    auto* renderer = _skeleton.Get();
    auto* state = renderer ? renderer->GetAnimationState() : nullptr;
    const auto* entry = state ? state->Current(0) : nullptr;
    if (entry == nullptr) return 0;
    const float duration = entry->GetAnimation() ? entry->Duration() : 4;
    const float scale = state->TimeScale();
    // A 2 s clip at 0.5 s and speed 1.5 has (2 - 0.5) / 1.5 = 1 s left. Speed 0, as in a pause,
    // gives 0 instead of a division by zero.
    return scale > 0 ? (duration - entry->AnimationTime()) / scale : 0;
}

void CustomerAnimationController::SetTimeScale(float scale) {
    // A speed asked for during a pause is not remembered, so OnUnpause must be given the one to
    // resume with.
    if (auto* renderer = _skeleton.Get(); renderer && renderer->GetAnimationState())
        renderer->GetAnimationState()->SetTimeScale(_isPaused ? 0 : scale);
}

void CustomerAnimationController::OnPause() {
    SetTimeScale(0);
    _isPaused = true;
}

void CustomerAnimationController::OnUnpause(float moveDuration) {
    // Cleared first, or SetTimeScale would still write 0.
    _isPaused = false;
    SetTimeScale(moveDuration);
}

}  // namespace veloria
