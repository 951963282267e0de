/*
 * Turns the name of a view class into a component on a node. AddEquipmentView first looks for a
 * registered maker, and falls back to the kind that ViewKindOf finds in a fixed table. The map of
 * makers is shared by the whole program, so a registration has to happen before the name it serves
 * is asked for; views added earlier stay as they are. A name that leads to no view of its own
 * still gets a plain one, with an error in the log.
 */
#include "game/salon/views/typed_equipment_views.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/workplace_model.h"

#include <array>
#include <map>
#include <string>
#include <utility>

namespace veloria {

namespace {

using enum EquipmentViewKind;

/// Every view class the templates may name. The per-item classes add nothing to their kind.
constexpr std::array<std::pair<std::string_view, EquipmentViewKind>, 56> kViewClasses{{
    {"EquipmentView", Plain},
    {"DecorView", Decor},
    {"FunctionalEquipmentView", Functional},
    {"WorkplaceView", Workplace},
    // Workplaces.
    {"ReceptionView", Workplace},
    {"CashRegisterView", Workplace},
    {"ManicureTableView", Workplace},
    {"HairdressTableView", Workplace},
    {"VisagisteTableView", Workplace},
    {"PedicureTableView", Workplace},
    {"DepilationChairView", Workplace},
    {"MassageTableView", Workplace},
    {"SaunaView", Workplace},
    {"HydromassageBathView", Workplace},
    {"SolariumView", Workplace},
    {"PillingView", Workplace},
    {"CouchForWrapsView", Workplace},
    {"ManagerTableView", Workplace},
    // Functional items.
    {"RestSofaView", Functional},
    {"RestChairView", Functional},
    {"SecondFloorSofaView", Functional},
    {"VisitorsSofaView", Functional},
    {"VisitorsChairView", Functional},
    {"TipsTumbaView", Functional},
    {"AdsBannerView", Functional},
    {"CatBedView", Functional},
    // Furniture that takes taps.
    {"ManicureEquipmentBox", Plain},
    {"ManicureShkaf", Plain},
    {"PedicureEquipmentBox", Plain},
    {"PedicureKomod", Plain},
    {"PedicureSeparator", Plain},
    {"Microwave", Plain},
    {"Hanger", Plain},
    {"HydromassageVase", Plain},
    {"ManagerBoard", Plain},
    {"ManagerCupboard", Plain},
    {"MassageWall", Plain},
    {"Nightstand", Plain},
    {"OldDivan", Plain},
    {"OldMirror", Plain},
    {"RestHanger", Plain},
    {"RestTumba", Plain},
    {"RestGameConsole", Plain},
    {"SolariumFlowers", Plain},
    {"WrapsZoneCabinet", Plain},
    {"WrapsZoneDresser", Plain},
    {"ReceptionLabel", Plain},
    {"OuterLabel", PropertyLabel},
    // Decoration that lets taps through.
    {"BalconyFlowers", Decor},
    {"DinnerTable", Decor},
    {"ReceptionCarpet", Decor},
    {"RestTree", Decor},
    {"SolarPanel", Decor},
    {"TipsKomod", Decor},
    {"PillingZoneAquarium", Decor},
    {"WorkplaceDecorView", Decor},
}};

/// The views registered by class name; filled before main, read only afterwards.
std::map<std::string, EquipmentViewMaker, std::less<>>& RegisteredViews() {
    // A local static is built on the first call, so a static initialiser in another source file
    // can register before this file's own globals are set up.
    static std::map<std::string, EquipmentViewMaker, std::less<>> views;
    return views;
}

}  // namespace

// Registering a name again replaces its maker without a message. The name is copied into the map,
// so the caller's view of it need only last for the call.
bool RegisterEquipmentView(std::string_view viewClass, EquipmentViewMaker make) {
    RegisteredViews().insert_or_assign(std::string(viewClass), make);
    return true;
}

// The result is a reference, so the fallback is static: it has to outlive the call. All previews
// share that one property.
const engine::ReadOnlyProperty<ConstructableState>& FunctionalEquipmentView::State() const {
    // A preview has no model: it reads as never bought.
    static const engine::Property<ConstructableState> kNone{ConstructableState::None};
    return Model() ? Model()->State() : kNone;
}

// Without a model the test stops at the null check, so a preview counts as not available.
bool FunctionalEquipmentView::IsAvailable() const { return Model() && Model()->IsAvailable(); }

// Names match exactly, case included. `known` may be null; it tells two results apart that look
// the same: "Microwave" gives Plain with true, a name missing from the table gives Plain with
// false.
EquipmentViewKind ViewKindOf(std::string_view viewClass, bool* known) {
    for (const auto& [name, kind] : kViewClasses) {
        if (name != viewClass) continue;
        if (known) *known = true;
        return kind;
    }
    if (known) *known = false;
    return Plain;
}

EquipmentView& AddEquipmentView(engine::Node& node, std::string_view viewClass) {
    // A maker wins over the table, so a registered name need not be listed there at all. With a
    // maker for "ReceptionView" the function ends here; without one the table says Workplace and
    // the switch takes over.
    if (auto it = RegisteredViews().find(viewClass); it != RegisteredViews().end()) return it->second(node);
    bool known = false;
    switch (ViewKindOf(viewClass, &known)) {
        case Decor:
            return node.AddComponent<DecorView>();
        case Functional:
            return node.AddComponent<FunctionalEquipmentView>();
        case Workplace:
            // Workplaces have no general component to fall back on here, unlike the decor and
            // functional kinds, so the item is kept visible as a plain view.
            engine::log::Error("{}: no workplace view is registered for {}, shown as a plain view",
                               node.Path(), viewClass);
            return node.AddComponent<EquipmentView>();
        case PropertyLabel:
            return node.AddComponent<OuterLabel>();
        case Plain:
            break;
    }
    // Listed plain names and unknown names both arrive here; the flag keeps the log quiet for the
    // listed ones.
    if (!known)
        engine::log::Error("{}: unknown view class {}, shown as a plain view", node.Path(), viewClass);
    return node.AddComponent<EquipmentView>();
}

}  // namespace veloria
