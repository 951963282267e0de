#pragma once

#include "engine/reactive/property.h"
#include "game/startup/formulas/formula_inputs.h"

#include <cstdint>
#include <string>
#include <utility>

namespace veloria {

/// Names one influencer card slot of an equipment item.
struct EquipmentSlotData {
    std::string EquipmentId;
    std::int32_t SlotIndex = 0;
    bool operator==(const EquipmentSlotData&) const = default;
};

/// One influencer card slot of an equipment item; slot 2 starts locked.
class EquipmentInfluencerSlot {
public:
    EquipmentInfluencerSlot(std::string equipmentId, std::int32_t index, bool isAvailable)
        : _data{std::move(equipmentId), index}, _isAvailable(isAvailable) {}
    [[nodiscard]] const EquipmentSlotData& Data() const { return _data; }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsAvailable() const { return _isAvailable; }
    void SetAvailable(bool available) { _isAvailable.Set(available); }

private:
    EquipmentSlotData _data;
    engine::Property<bool> _isAvailable;
};

/// What equipment needs of the influencer cards: the multiplier their cards put on a property.
class IInfluencersService {
public:
    virtual ~IInfluencersService() = default;
    /// For income, shared by every income user of that equipment; for other types a constant 1.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<float>& GetEquipmentIncomeMultiplier(
        const std::string& equipmentId, EquipmentPropertyType type) = 0;
};

}  // namespace veloria
