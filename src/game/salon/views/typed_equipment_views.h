#pragma once

#include "engine/reactive/property.h"
#include "game/salon/equipment/constructable.h"
#include "game/salon/equipment/upgradable_property.h"
#include "game/salon/views/equipment_view.h"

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
/// Adds the view of that class to the node: the one registered for it, else the view of its kind.
EquipmentView& AddEquipmentView(engine::Node& node, std::string_view viewClass);

/// Adds a view with behaviour of its own (a workplace, the cash register, a seat, the tips cabinet, the ads
/// banner) to a node; each is registered by the file that defines it.
using EquipmentViewMaker = EquipmentView& (*)(engine::Node&);
/// Makes `make` the view of `viewClass`; returns true so that a file can register from a static initialiser.
bool RegisterEquipmentView(std::string_view viewClass, EquipmentViewMaker make);

}  // namespace veloria
