#pragma once

#include "engine/reactive/property.h"
#include "game/salon/equipment/constructable.h"
#include "game/salon/views/equipment_property_old.h"
#include "game/salon/views/equipment_view.h"
#include "game/salon/views/workplace_view.h"

#include <memory>
#include <string_view>

namespace engine {
class Node;
}

namespace veloria {

class IWorkplace;

/// Decoration that only exists to be placed: a tap passes through it.
class DecorView : public EquipmentView {
public:
    [[nodiscard]] const char* TypeName() const override { return "DecorView"; }
    [[nodiscard]] bool CanBeSelected() const override { return false; }
};

/// Seats, the tips cabinet, the ads banner, the cat bed: items whose construction state others follow.
class FunctionalEquipmentView : public EquipmentView {
public:
    [[nodiscard]] const char* TypeName() const override { return "FunctionalEquipmentView"; }
    /// `None` for a preview.
    [[nodiscard]] const engine::ReadOnlyProperty<ConstructableState>& State() const;
    [[nodiscard]] bool IsAvailable() const;
};

/// The outer label of the salon: a plain view that carries old-style properties.
class OuterLabel : public EquipmentView, public IEquipmentPropertyHandler {
public:
    [[nodiscard]] const char* TypeName() const override { return "OuterLabel"; }
    [[nodiscard]] CarriedEquipmentProperties& Properties() override { return _properties; }

private:
    CarriedEquipmentProperties _properties;
};

/// What a view class of the design data is built as.
enum class EquipmentViewKind { Plain, Decor, Functional, Workplace, PropertyLabel };

/// The kind of a view class name ("ReceptionView", "BalconyFlowers" ...); unknown names are plain views.
[[nodiscard]] EquipmentViewKind ViewKindOf(std::string_view viewClass, bool* known = nullptr);
/// Adds the view of that class to the node.
EquipmentView& AddEquipmentView(engine::Node& node, std::string_view viewClass);

}  // namespace veloria
