#pragma once

#include "game/boosts/influencers/influencer_profile.h"
#include "game/framework/rewards/rarity.h"
#include "game/salon/equipment/veloria_class.h"

#include <string>
#include <string_view>
#include <vector>

namespace veloria {

/// The designer's figures for one influencer.
class IInfluencerConfig {
public:
    virtual ~IInfluencerConfig() = default;
    [[nodiscard]] virtual const std::string& Id() const = 0;
    /// Also the key of the portrait sprites.
    [[nodiscard]] virtual const std::string& Name() const = 0;
    /// The handle on the card: the name after an at sign.
    [[nodiscard]] virtual std::string LocalizedName() const = 0;
    [[nodiscard]] virtual InfluencerProfile Profile() const = 0;
    [[nodiscard]] virtual ::veloria::Rarity Rarity() const = 0;
    [[nodiscard]] virtual ::veloria::VeloriaClass VeloriaClass() const = 0;
    [[nodiscard]] virtual float BaseRandomWeight() const = 0;
    [[nodiscard]] virtual float BaseMultiplier() const = 0;
};

/// Every influencer the game knows, in the order the collection shows and saves them.
class IInfluencersConfigsContainer {
public:
    virtual ~IInfluencersConfigsContainer() = default;
    [[nodiscard]] virtual const std::vector<const IInfluencerConfig*>& GetAll() const = 0;
    /// The first config with this id (compared exactly), or null.
    [[nodiscard]] virtual const IInfluencerConfig* Get(std::string_view id) const = 0;
};

}  // namespace veloria
