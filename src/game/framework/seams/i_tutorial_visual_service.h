#pragma once

#include "engine/reactive/property.h"
#include "game/framework/seams/avatar_key.h"
#include "game/framework/seams/tutorial_visual_target.h"

#include <functional>
#include <string>
#include <vector>

namespace veloria {

/// The tutorial's guidance: the object the player should act on next, whether its pointer may show, and the
/// advisor's lines. Every interface element that can carry a pointer watches `CurrentTarget` and points at
/// itself when the target is its object.
class ITutorialVisualService {
public:
    virtual ~ITutorialVisualService() = default;
    /// The current guidance target, null when there is none. Subscribers get the current value at once.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<TutorialVisualTargetPtr>& CurrentTarget() const = 0;
    /// The player's coins cover the cost of the current `Buyable` target.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& ShowingPointer() const = 0;
    /// True while advisor lines are being played (also while their finish action runs).
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& HasActiveAvatar() const = 0;
    /// Sets the current target; null clears it.
    virtual void ForceSetTarget(TutorialVisualTargetPtr target) = 0;
    /// Refreshes the pointer flag outside tutorial steps (after a saved game was restored).
    virtual void ForceRecalculateTarget() = 0;
    /// Plays the advisor's lines. `onStart` runs when they begin, `onFinish` once after the last is confirmed
    /// and the advisor has left; `delay` locks the first line's confirm button for that many seconds. Lines
    /// asked for while others play wait their turn. No lines: nothing happens, neither callback runs.
    virtual void ShowAvatar(std::function<void()> onStart, std::function<void()> onFinish, float delay,
                            std::vector<AvatarKey> keys) = 0;
    /// The same for plain text keys, all with one expression.
    virtual void ShowAvatar(std::function<void()> onStart, std::function<void()> onFinish, Emotions emotion,
                            float delay, const std::vector<std::string>& stringKeys) = 0;
    /// Moves the camera to the current cleaning target; any other target does nothing.
    virtual void ForceMoveCameraToTarget(bool block) = 0;
};

}  // namespace veloria
