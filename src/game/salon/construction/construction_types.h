#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <variant>

namespace veloria {

class BaseArea;
class EquipmentSlot;
class IAreaPart;

/// Where construction mode stands: off, choosing what to edit, or editing a slot, an area or a wall or
/// floor; `PlayingAnimation` while a bought area opens.
enum class ConstructionState : std::int32_t {
    None = 0,
    SelectingSlot = 1,
    EditingSlot = 2,
    PlayingAnimation = 3,
    EditingArea = 4,
    EditingAreaPart = 5,
};

/// The buttons the construction window offers for an action.
enum class ConstructionActionType : std::int32_t {
    None = 0,
    Place = 1,
    Replace = 2,
    Deconstruct = 3,
    BuySoft = 4,
    BuyHard = 5,
    Apply = 6,
};
BOOST_DESCRIBE_ENUM(ConstructionActionType, None, Place, Replace, Deconstruct, BuySoft, BuyHard, Apply)

/// What construction mode edits: nothing, an equipment slot, a closed area, or a wall or floor.
using ConstructionTarget = std::variant<std::monostate, EquipmentSlot*, BaseArea*, IAreaPart*>;

template <class T>
[[nodiscard]] T* TargetAs(const ConstructionTarget& target) {
    if (auto* value = std::get_if<T*>(&target)) return *value;
    return nullptr;
}

}  // namespace veloria
