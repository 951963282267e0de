#pragma once

#include "game/startup/save/serialized_boosts.h"

namespace veloria {

/// The salon's earnings while the player was away: when to offer them, and the welcome-back lootbox after a
/// long absence.
class IIdleService {
public:
    virtual ~IIdleService() = default;
    /// Hands out the waiting welcome-back lootbox; false when none waits.
    virtual bool TryObtainWelcomeReward() = 0;
    /// `fallbackStamp` is the loaded save's daily-reward stamp, which dates a save without its own stamp.
    virtual void Deserialize(const SerializedIdleServiceData& data, std::int64_t fallbackStamp) = 0;
    /// Also marks now as the last moment the player was seen.
    virtual SerializedIdleServiceData Serialize() = 0;
};

}  // namespace veloria
