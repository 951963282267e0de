/*
 * Turns the name of a view class into a component on a node through a fixed table of names and
 * maker functions. AddStationView walks the table, and the first equal name decides which class is
 * added.
 */
#include "game/simulation/stations/station_view_factory.h"

#include "engine/scene/node.h"
#include "game/boosts/campaigns/ads_banner_view.h"
#include "game/simulation/payoff/cash_register_view.h"
#include "game/simulation/stations/seat_views.h"
#include "game/simulation/stations/station_views.h"
#include "game/simulation/stations/tips_views.h"

#include <array>
#include <utility>

namespace veloria {

namespace {

using Maker = EquipmentView& (*)(engine::Node&);

// One instance per view class gives every row the same function type, though AddComponent returns
// a different class each time.
template <class View>
EquipmentView& Make(engine::Node& node) {
    return node.AddComponent<View>();
}

// The count must match the rows: too small does not compile, too large leaves rows with a null
// maker.
constexpr std::array<std::pair<std::string_view, Maker>, 20> kMakers{{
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
    {"AdsBannerView", &Make<AdsBannerView>},
}};

}  // namespace

// The match is exact, including case. Each successful call adds a component, whatever the node
// already holds.
EquipmentView* AddStationView(engine::Node& node, std::string_view viewClass) {
    for (const auto& [name, make] : kMakers)
        if (name == viewClass) return &make(node);
    // The node is left as it was.
    return nullptr;
}

}  // namespace veloria
