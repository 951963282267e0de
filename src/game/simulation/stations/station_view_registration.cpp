/*
 * Registers the makers of the station, register, seat and tips views by class name while the
 * program's static objects are being set up. Nothing here is called by name from elsewhere:
 * initialising one constant runs the loop over the table.
 */
#include "engine/scene/node.h"
#include "game/salon/views/typed_equipment_views.h"
#include "game/simulation/payoff/cash_register_view.h"
#include "game/simulation/stations/seat_views.h"
#include "game/simulation/stations/station_views.h"
#include "game/simulation/stations/tips_views.h"
#include "game/simulation/stations/workplace_view.h"

#include <array>
#include <utility>

namespace veloria {

namespace {

// Wraps AddComponent so that all the view classes share the one signature that EquipmentViewMaker
// asks for.
template <class View>
EquipmentView& Make(engine::Node& node) {
    return node.AddComponent<View>();
}

/// The views of the classes that have behaviour of their own: the workplaces, the cash register, the seats
/// and the tips cabinet.
constexpr std::array<std::pair<std::string_view, EquipmentViewMaker>, 20> kMakers{{
    {"WorkplaceView", &Make<WorkplaceView>},
    {"ReceptionView", &Make<ReceptionView>},
    {"CashRegisterView", &Make<CashRegisterView>},
    {"ManicureTableView", &Make<ManicureTableView>},
    {"HairdressTableView", &Make<HairdressTableView>},
    {"VisagisteTableView", &Make<VisagisteTableView>},
    {"PedicureTableView", &Make<PedicureTableView>},
    {"DepilationChairView", &Make<DepilationChairView>},
    {"MassageTableView", &Make<MassageTableView>},
    {"SaunaView", &Make<SaunaView>},
    {"HydromassageBathView", &Make<HydromassageBathView>},
    {"SolariumView", &Make<SolariumView>},
    {"PillingView", &Make<PillingView>},
    {"CouchForWrapsView", &Make<CouchForWrapsView>},
    {"ManagerTableView", &Make<ManagerTableView>},
    {"RestSofaView", &Make<RestSofaView>},
    {"SecondFloorSofaView", &Make<SecondFloorSofaView>},
    {"VisitorsSofaView", &Make<VisitorsSofaView>},
    {"VisitorsChairView", &Make<VisitorsChairView>},
    {"TipsTumbaView", &Make<TipsTumbaView>},
}};

// The value is of no use; the lambda runs for its effect. It runs before main or at load, in no
// fixed order against the statics of other source files, so RegisterEquipmentView must not count
// on those being ready. All names here are internal to this file, so a linker taking it from a
// static library has to be told to keep it.
[[maybe_unused]] const bool kRegistered = [] {
    for (const auto& [name, make] : kMakers) RegisterEquipmentView(name, make);
    return true;
}();

}  // namespace

}  // namespace veloria
