#pragma once

namespace veloria {

/// A world object that reacts to a tap: placed equipment, slots, area parts, staff, floor stickers. Its node
/// needs a solid collider on the selection layer for the camera controller to find it.
class ISelectable {
public:
    virtual ~ISelectable() = default;
    /// Whether a tap may select the object now.
    [[nodiscard]] virtual bool CanBeSelected() const = 0;
    virtual void OnSelect() = 0;
};

}  // namespace veloria
