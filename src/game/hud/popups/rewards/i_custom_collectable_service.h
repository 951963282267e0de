#pragma once

#include "game/framework/rewards/reward_config.h"

#include <string>
#include <vector>

namespace veloria {

/// Something whose reward a collectable service hands out: a to-do list, a to-do task, a daily quest.
class ICustomRewardObject {
public:
    virtual ~ICustomRewardObject() = default;
    /// A to-do list shows only its coins (its gems are granted without being shown or flown).
    [[nodiscard]] virtual bool IsToDoList() const { return false; }
    /// The analytics sub-source of its reward: the list's or quest's id, else its type's name.
    [[nodiscard]] virtual std::string RewardSubSource() const = 0;
};

/// A service that prices and hands out the rewards of its objects through the generic reward popup.
class ICustomCollectableService {
public:
    virtual ~ICustomCollectableService() = default;
    /// Above 0 offers the doubled reward after an advert.
    [[nodiscard]] virtual int GetADMultiplyWatchCost() const = 0;
    /// Gems for the tenfold reward; above 0 offers it.
    [[nodiscard]] virtual int GetHardMultiplyCost() const = 0;
    /// Marks the object's reward as taken.
    virtual void Collect(ICustomRewardObject& target) = 0;
    [[nodiscard]] virtual std::vector<RewardConfig> GetRewardValue(ICustomRewardObject& target,
                                                                   double multiplier) = 0;
};

}  // namespace veloria
