#pragma once

#include "engine/reactive/property.h"
#include "game/boosts/influencers/i_influencer_config.h"
#include "game/framework/helpers/weighted_random.h"
#include "game/salon/equipment/influencer_slots.h"
#include "game/startup/save/serialized_boosts.h"

#include <cstdint>
#include <optional>
#include <string>

namespace veloria {

class IEquipment;

/// One collectible influencer: its level, the cards held towards the next one, the slot it sits in and the
/// income multiplier it gives there.
class IInfluencer : public IRandomizedByWeight {
public:
    [[nodiscard]] const std::string& Id() const { return Config().Id(); }
    /// Obtained: level above 0.
    [[nodiscard]] virtual bool Exists() const = 0;
    [[nodiscard]] virtual const IInfluencerConfig& Config() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<std::int32_t>& Level() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<std::int32_t>& Cards() const = 0;
    /// On the equipment it sits on, with the class rule; its base multiplier while in no slot.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<float>& Multiplier() const = 0;
    /// The formula's multiplier at the current level, before the class rule.
    [[nodiscard]] virtual float BaseMultiplier() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<EquipmentSlotData>& AssignedSlot() const = 0;
    [[nodiscard]] virtual bool IsAssignedToEquipment() const = 0;
    [[nodiscard]] virtual bool IsMaxLevel() const = 0;
    [[nodiscard]] virtual bool CanBeUpgraded() const = 0;
    [[nodiscard]] virtual bool CanBeUpgraded(std::int32_t& upgradeCost) const = 0;
    /// 1 while not obtained; 0 when no further level exists.
    [[nodiscard]] virtual std::int32_t GetUpgradeCost() const = 0;
    /// Spends the cost in cards for one level; false, with nothing changed, when the cards fall short.
    virtual bool TryUpgrade() = 0;
    /// Half the bonus on equipment of another class; the full one on its own class or on none.
    [[nodiscard]] virtual float GetMultiplierForEquipment(const IEquipment* equipment) const = 0;
    /// Only the influencers service moves influencers between slots.
    virtual void SetEquipmentSlotAssignment(const EquipmentSlotData& slot) = 0;
    /// Nothing for an influencer never seen (no level, no cards).
    [[nodiscard]] virtual std::optional<SerializedInfluencer> Serialize() const = 0;
    virtual void Deserialize(const SerializedInfluencer* record) = 0;
    virtual void AddCards(std::int32_t count) = 0;
    [[nodiscard]] virtual std::string GetCurrentMultiplierString() const = 0;
    [[nodiscard]] virtual std::string GetNextLevelMultiplierString() const = 0;
    /// Empty while not obtained.
    [[nodiscard]] virtual std::string GetMultiplierString(std::int32_t level) const = 0;
    /// Collection order: obtained first, then a match of `classFilter`, then the larger multiplier, then the
    /// name. Negative when this one comes first.
    [[nodiscard]] virtual int CompareTo(const IInfluencer& other,
                                        std::optional<::veloria::VeloriaClass> classFilter = {}) const = 0;
    /// For the developer panel: overwrites the level, then the cards.
    virtual void ApplyCheatValues(std::optional<std::int32_t> level, std::optional<std::int32_t> cards) = 0;
};

}  // namespace veloria
