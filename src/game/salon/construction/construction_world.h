#pragma once

#include "game/salon/construction/construction_types.h"

#include <string>

namespace engine {
class Node;
}

namespace veloria {

class IEquipment;
class ISkinsController;

/// Shows the looks of a wall or floor and previews one without changing it.
class ISkinsView {
public:
    virtual ~ISkinsView() = default;
    [[nodiscard]] virtual ISkinsController& Controller() = 0;
    virtual void PreviewSkin(const std::string& skinId) = 0;
    virtual void ClearSkinPreview() = 0;
};

/// The wall or the floor of an area, as construction mode edits it.
class IAreaPart {
public:
    enum class Kind : std::int32_t { Wall, Floor };
    virtual ~IAreaPart() = default;
    [[nodiscard]] virtual Kind PartKind() const = 0;
    [[nodiscard]] virtual ISkinsView& SkinsView() = 0;
};

/// An area's floor.
class IFloor : public virtual IAreaPart {};

/// An area's walls.
class IWall : public virtual IAreaPart {};

/// Whether construction mode may offer an item in a slot; a slot offers an item only when every filter
/// passes it.
class IEquipmentSlotFilter {
public:
    virtual ~IEquipmentSlotFilter() = default;
    [[nodiscard]] virtual bool IsPassed(const IEquipment& equipment, const EquipmentSlot& slot) const = 0;
};

/// What construction mode needs of the salon in the world: the walls and floors of areas, previews and
/// build effects in slots, and the scene object the camera flies to for a target.
class IConstructionWorld {
public:
    virtual ~IConstructionWorld() = default;
    /// Null when the area has no such part.
    [[nodiscard]] virtual IAreaPart* Wall(const BaseArea& area) = 0;
    [[nodiscard]] virtual IAreaPart* Floor(const BaseArea& area) = 0;
    virtual void PreviewEquipment(EquipmentSlot& slot, IEquipment& equipment, float alpha) = 0;
    virtual void RemoveEquipmentPreview(EquipmentSlot& slot) = 0;
    /// Starts the slot's build effect; it plays on its own.
    virtual void PlayConstructionAnimation(EquipmentSlot& slot) = 0;
    /// Null when the target has no place in the scene.
    [[nodiscard]] virtual engine::Node* NodeOf(const ConstructionTarget& target) = 0;
};

/// The construction window as the service drives it.
class IConstructionWindow {
public:
    virtual ~IConstructionWindow() = default;
    [[nodiscard]] virtual bool IsWindowHidden() const = 0;
    virtual void OpenWindow(const std::string& source) = 0;
    virtual void HideWindow() = 0;
    /// The point of the screen the camera centres targets under; null for the screen's centre.
    [[nodiscard]] virtual engine::Node* PreviewTransform() = 0;
};

}  // namespace veloria
