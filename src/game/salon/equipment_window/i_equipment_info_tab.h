#pragma once

#include "game/salon/equipment/i_equipment.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
}  // namespace engine

namespace veloria {

/// A pressable entry of a tab of the equipment window: a property row or a skin card.
class IEquipmentInfoSlot {
public:
    virtual ~IEquipmentInfoSlot() = default;
    /// A property type's name for a row, a skin id for a card.
    [[nodiscard]] virtual std::string ID() const = 0;
    /// Where a pointer goes to show what to press.
    [[nodiscard]] virtual engine::RectTransform* MainButtonRT() const = 0;
};

/// One panel of the equipment window, filled for the equipment shown.
class IEquipmentInfoTab {
public:
    virtual ~IEquipmentInfoTab() = default;
    [[nodiscard]] virtual EquipmentInfoTab Type() const = 0;
    [[nodiscard]] virtual std::vector<IEquipmentInfoSlot*> Slots() const = 0;
    virtual void ShowEquipment(IEquipment& equipment) = 0;
    virtual void Hide() = 0;
    /// The height the window's content takes while this panel shows; none for the default.
    [[nodiscard]] virtual std::optional<float> GetCustomHeight() const = 0;
};

}  // namespace veloria
