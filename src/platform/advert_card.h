#pragma once

#include <functional>
#include <string>

#include "platform/adverts.h"

namespace platform {

/// What the advert card shows: a rewarded card counts down and then says the reward is earned.
struct AdCard {
    AdKind kind = AdKind::Rewarded;
    std::string placement;
    int secondsLeft = 0;
    bool rewardEarned = false;
};

/// The view of a simulated advert: a card over the whole game that blocks its input, says plainly that the
/// advert is simulated, and has a close button from the start.
class IAdvertCard {
public:
    virtual ~IAdvertCard() = default;
    /// The view calls `close` when the player closes the card.
    virtual void Open(const AdCard& card, std::function<void()> close) = 0;
    virtual void Update(const AdCard& card) = 0;
    /// Takes the card away, when the service ends the advert itself.
    virtual void Dismiss() = 0;
};

}  // namespace platform
