#pragma once

#include "engine/core/ref.h"
#include "engine/render/draw_types.h"

#include <string>
#include <string_view>

namespace engine {
class Node;
class SkeletonRenderer;
}  // namespace engine

namespace veloria {

/// Plays a customer's skeleton: the walk that suits the direction and the mood, mirrored for the other
/// diagonal, the named poses, and the speed for pause and resume. Names follow the skeleton's convention:
/// "sw_" poses face the viewer, "ne_" poses turn their back.
class CustomerAnimationController {
public:
    static constexpr std::string_view kDefaultIdle = "sw_guest_idle";

    /// `moveDuration` is the customer's own animation speed.
    CustomerAnimationController(engine::Node& root, engine::SkeletonRenderer& skeleton, float moveDuration);

    [[nodiscard]] std::string_view CurrentAnimation() const;
    [[nodiscard]] int ScaleX() const;
    void SetScaleX(float scale);
    /// The skeleton back at its customer's feet.
    void SetVectorZero();
    /// "happy" and "sad" in the name choose those walks; anything else the plain one.
    void SetWalkingStyle(std::string_view name);
    void MakeMovementHappy();
    void MakeMovementSad();
    /// Faces the walk toward `target`; a target straight below or on the spot keeps the current walk.
    void SetMoveAnimation(engine::Vec2 target);
    /// Plays `name` looping at the customer's own speed (or 1) and returns the seconds left of it; a name
    /// the skeleton lacks plays nothing and gives 0.
    float ForceSetAnimation(std::string_view name, float scaleX, bool useDefaultTimeScale);
    float SetAnimation(std::string_view name, float scaleX);
    [[nodiscard]] float GetCurrentAnimDuration() const;
    void SetTimeScale(float scale);
    void OnPause();
    void OnUnpause(float moveDuration);
    [[nodiscard]] bool IsPaused() const { return _isPaused; }
    [[nodiscard]] std::string_view WalkFront() const { return _sw; }
    [[nodiscard]] std::string_view WalkBack() const { return _ne; }

private:
    engine::Node& _root;
    engine::Ref<engine::SkeletonRenderer> _skeleton;
    float _moveDuration;
    std::string _ne = "ne_general_walking";
    std::string _sw = "sw_general_walking";
    bool _isPaused = false;
};

}  // namespace veloria
