#pragma once

#include "engine/reactive/property.h"
#include "game/framework/seams/avatar_key.h"

#include <functional>
#include <vector>

namespace veloria {

/// The advisor: slides in from the left with a speech balloon, types one line after another with the line's
/// expression and waits for the player to confirm each. The guidance service is its only caller.
class ITutorialAvatar {
public:
    virtual ~ITutorialAvatar() = default;
    /// Plays the lines (at least one); `onFinish` runs once, after the last line was confirmed and the
    /// advisor has left. `closeDelay` locks the first line's confirm button for that many seconds.
    virtual void PlayAvatar(std::function<void()> onFinish, float closeDelay,
                            std::vector<AvatarKey> keys) = 0;
    /// The same with the first line's `StartDelay` as the lock.
    void PlayAvatar(std::function<void()> onFinish, std::vector<AvatarKey> keys) {
        const float delay = keys.empty() ? 0.0f : keys.front().StartDelay;
        PlayAvatar(std::move(onFinish), delay, std::move(keys));
    }
    /// True while the advisor is off screen.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& IsAvatarHidden() const = 0;
};

}  // namespace veloria
