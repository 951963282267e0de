#pragma once

#include "game/startup/formulas/formula_inputs.h"

#include <cstdint>
#include <string>

namespace veloria {

class IEquipment;
class IEquipmentView;
class EquipmentViewTemplate;

/// The place of one equipment item in an area, as the equipment model uses it. The salon's slots implement
/// it.
class IEquipmentSlot {
public:
    virtual ~IEquipmentSlot() = default;
    [[nodiscard]] virtual const std::string& AreaId() const = 0;
    [[nodiscard]] virtual EquipmentType Type() const = 0;
    [[nodiscard]] virtual std::int32_t Index() const = 0;
    /// The item standing here, or null.
    [[nodiscard]] virtual IEquipment* CurrentEquipment() const = 0;
    [[nodiscard]] bool IsOccupied() const { return CurrentEquipment() != nullptr; }
    /// Null clears the slot.
    virtual void SetCurrentEquipment(IEquipment* equipment) = 0;
    virtual void PlayUpgradeAnimation() = 0;
    /// Creates the view of the template here; null when it cannot be shown.
    virtual IEquipmentView* SpawnView(EquipmentViewTemplate& view, IEquipment& model) = 0;
    /// The slot as log messages name it, such as "MainArea/2".
    [[nodiscard]] std::string Name() const { return AreaId() + "/" + std::to_string(Index()); }
};

}  // namespace veloria
