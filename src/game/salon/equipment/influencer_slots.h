#pragma once

#include "engine/reactive/property.h"
#include "game/startup/formulas/formula_inputs.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace veloria {

class IInfluencer;
enum class Rarity : std::uint8_t;
enum class VeloriaClass : std::int32_t;
struct SerializedInfluencers;

/// Names one influencer card slot of an equipment item; the default value names no slot.
struct EquipmentSlotData {
    std::string EquipmentId;
    std::int32_t SlotIndex = 0;
    bool operator==(const EquipmentSlotData&) const = default;
    /// "id (index)".
    [[nodiscard]] std::string ToString() const;
};

/// One influencer card slot of an equipment item; slot 2 starts locked.
class EquipmentInfluencerSlot {
public:
    static constexpr std::int64_t kUnlockGemPrice = 100;

    EquipmentInfluencerSlot(std::string equipmentId, std::int32_t index, bool isAvailable)
        : _data{std::move(equipmentId), index}, _isAvailable(isAvailable) {}
    [[nodiscard]] const EquipmentSlotData& Data() const { return _data; }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsAvailable() const { return _isAvailable; }
    void SetAvailable(bool available) { _isAvailable.Set(available); }
    /// Gems that unlock it; 0 once unlocked.
    [[nodiscard]] std::int64_t PurchaseCost() const { return _isAvailable.Value() ? 0 : kUnlockGemPrice; }
    /// Pays the gems and unlocks; false, with the wallet's failed-purchase event raised, when they fall
    /// short.
    bool TryBuy();

private:
    EquipmentSlotData _data;
    engine::Property<bool> _isAvailable;
};

/// The influencer collection as the rest of the game sees it: cards, random picks for rewards, who sits in
/// which equipment slot and the income multiplier that puts on each piece of equipment.
class IInfluencersService {
public:
    virtual ~IInfluencersService() = default;
    /// Ask before moving an influencer that already sits in a slot.
    [[nodiscard]] virtual bool AskAboutInfluencerSwap() const = 0;
    virtual void SetAskAboutInfluencerSwap(bool ask) = 0;
    /// The hint shown while the collection is still locked.
    [[nodiscard]] virtual std::string NotAvailableTip() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& InfluencersToUpgradeExist() const = 0;
    /// In the designer's order.
    [[nodiscard]] virtual const std::vector<IInfluencer*>& GetAllInfluencers() const = 0;
    [[nodiscard]] virtual IInfluencer* GetInfluencer(std::string_view id) const = 0;
    /// A weighted pick of that rarity, never the one that got the last cards of it; null when none is left.
    [[nodiscard]] virtual IInfluencer* GetInfluencerForReward(Rarity rarity) = 0;
    [[nodiscard]] virtual IInfluencer* GetInfluencerForReward(VeloriaClass veloriaClass) = 0;
    /// For income, shared by every income user of that equipment; for other types a constant 1.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<float>& GetEquipmentIncomeMultiplier(
        const std::string& equipmentId, EquipmentPropertyType type) = 0;
    /// Moves the influencer out of its own slot and the slot's occupant out, then seats it and saves.
    virtual void AssignEquipment(const EquipmentSlotData& slot, IInfluencer& influencer) = 0;
    virtual void UnassignEquipment(const EquipmentSlotData& slot) = 0;
    [[nodiscard]] virtual bool IsSlotAssigned(const EquipmentSlotData& slot) = 0;
    /// The slot's occupant, live; the same property for the same slot.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<IInfluencer*>& GetInfluencerAssignedToSlot(
        const EquipmentSlotData& slot) = 0;
    [[nodiscard]] virtual SerializedInfluencers Serialize() const = 0;
    virtual void Deserialize(const SerializedInfluencers* record) = 0;
};

}  // namespace veloria

template <>
struct std::hash<veloria::EquipmentSlotData> {
    std::size_t operator()(const veloria::EquipmentSlotData& slot) const noexcept {
        const auto index = static_cast<std::size_t>(slot.SlotIndex);
        return slot.EquipmentId.empty() ? index : std::hash<std::string>{}(slot.EquipmentId) ^ index;
    }
};
