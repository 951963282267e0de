#pragma once

#include "game/salon/equipment/constructable.h"
#include "game/salon/equipment/influencer_slots.h"
#include "game/salon/equipment/veloria_class.h"
#include "game/startup/formulas/formula_inputs.h"
#include "game/startup/save/serialized_salon.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace veloria {

class IEquipmentConfig;
class IEquipmentProperty;
class IEquipmentSlot;
class IEquipmentView;
class ISkin;
class ISkinsController;

/// The tabs of the equipment information window.
enum class EquipmentInfoTab : std::int32_t { None = 0, Properties = 1, Skins = 2, Influencers = 3 };
BOOST_DESCRIBE_ENUM(EquipmentInfoTab, None, Properties, Skins, Influencers)

/// One piece of equipment the player may own: its construction state and timer, level and upgrade gap,
/// properties, skins and influencer slots, the view it shows where it stands, and its save record.
class IEquipment : public IConstructable, public IFormulaEquipment {
public:
    [[nodiscard]] virtual const IEquipmentConfig& Config() const = 0;
    [[nodiscard]] virtual ISkinsController& Skins() = 0;
    [[nodiscard]] virtual const ISkinsController& Skins() const = 0;
    /// Only while available; otherwise throws std::logic_error naming the id.
    [[nodiscard]] virtual IEquipmentSlot& PlacedSlot() const = 0;
    /// Only while available; otherwise throws std::logic_error naming the id.
    [[nodiscard]] virtual IEquipmentView& View() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<std::int32_t>& Level() const = 0;
    [[nodiscard]] virtual std::int32_t MaxLevel() const = 0;
    /// The gap as stored: 0 before the first computation.
    [[nodiscard]] virtual std::int32_t ProgressIteration() const = 0;
    [[nodiscard]] virtual bool IsMaxProgressIteration() const = 0;
    [[nodiscard]] virtual std::int32_t MinLevelRelativeToProgressIteration() const = 0;
    [[nodiscard]] virtual std::int32_t MaxLevelRelativeToProgressIteration() const = 0;
    /// Levels per gap step; 0 until fetched.
    [[nodiscard]] virtual std::int32_t GapInterval() const = 0;
    [[nodiscard]] virtual float GapMultiplier() const = 0;
    [[nodiscard]] virtual ::veloria::VeloriaClass VeloriaClass() const = 0;

    /// Spawns the view in the slot and makes the item available. False, with an error logged and nothing
    /// changed, when the slot is taken or the id has no view template.
    virtual bool PlaceAt(IEquipmentSlot& slot) = 0;
    /// Removes a placed item from the world; it is no longer owned.
    virtual void Deconstruct() = 0;
    [[nodiscard]] virtual SerializedEquipment Serialize() const = 0;
    /// Called once at load, with null for an item that has no record.
    virtual void Deserialize(const SerializedEquipment* record) = 0;
    virtual void OnMovedToOtherSlot() = 0;
    [[nodiscard]] virtual const std::vector<IEquipmentProperty*>& Properties() const = 0;
    virtual void InitializeProperties() = 0;
    [[nodiscard]] virtual IEquipmentProperty* GetProperty(EquipmentPropertyType type) const = 0;
    virtual void IncreaseLevelByPropertyUpgrade() = 0;
    virtual void ResetProgress() = 0;
    /// Gem price of a look in the area the item stands in; needs it placed.
    [[nodiscard]] virtual std::int64_t GetSkinCost(const ISkin& skin) const = 0;
    [[nodiscard]] virtual bool HasNotifications(EquipmentInfoTab tab) const = 0;
    virtual void UpdateCurrentUpgradeGap() = 0;
    [[nodiscard]] virtual const std::vector<EquipmentInfluencerSlot>& GetInfluencersSlots() const = 0;
    [[nodiscard]] virtual std::vector<EquipmentInfluencerSlot>& GetInfluencersSlots() = 0;
    /// Progress worth keeping while not owned: a level, a look beyond the first, or slot 2 unlocked.
    [[nodiscard]] virtual bool HasProgress() const = 0;
};

}  // namespace veloria
