/*
 * Shares the salon's seats between customers and employees and reports how full they are. Inject
 * sorts the seats into one list for each kind of unit; TryRegister and Unregister pick the list by
 * the unit's kind, so that kind must stay the same while it rests. A unit is freed when OnDoneRest
 * names it. Registrations, releases, clearing and changes of a seat's state all lead to Recount,
 * which publishes the totals.
 */
#include "game/salon/model/rest_service.h"

#include "game/framework/events/events_holder.h"
#include "game/framework/events/simulation_events.h"

#include <algorithm>
#include <set>

namespace veloria {

namespace {
constexpr std::string_view kRestSofa = "RestSofa";
}  // namespace

void RestService::Inject(std::vector<IRestableEquipment*> seats) {
    for (IRestableEquipment* seat : seats) {
        const auto* equipment = dynamic_cast<const IEquipment*>(seat);
        // Employees rest only on the rest sofa, which customers share. Customers try the seats meant for
        // them alone first, the one given last first, and the shared sofa last.
        if (equipment && equipment->ID() == kRestSofa) {
            _customerRestables.push_back(seat);
            _employeeRestables.push_back(seat);
        } else {
            _customerRestables.insert(_customerRestables.begin(), seat);
        }
        if (equipment) equipment->State().Subscribe(*this, [this](const ConstructableState&) { Recount(); });
    }
    EventsHolder<OnDoneRest>::Subscribe(*this, [this](const OnDoneRest& record) {
        if (record.Restable) Unregister(*record.Restable);
    });
}

bool RestService::TryRegister(IRestable* restable, std::optional<engine::Vec2>& point) {
    point.reset();
    if (!restable) return false;
    auto& seats =
        restable->RestableKind() == IRestable::Kind::Employee ? _employeeRestables : _customerRestables;
    for (IRestableEquipment* seat : seats) {
        if (!seat->TryRegister(*restable, point)) continue;
        _collected.try_emplace(restable, seat);
        Recount();
        return true;
    }
    // A seat that refused may have written a point, so it is cleared again before failure is
    // reported.
    point.reset();
    return false;
}

void RestService::Unregister(IRestable& restable) {
    auto& seats =
        restable.RestableKind() == IRestable::Kind::Employee ? _employeeRestables : _customerRestables;
    for (IRestableEquipment* seat : seats) seat->Unregister(restable);
    _collected.erase(&restable);
    Recount();
}

void RestService::Clear() {
    _collected.clear();
    for (IRestableEquipment* seat : _customerRestables) seat->ClearTotal();
    for (IRestableEquipment* seat : _employeeRestables) seat->ClearTotal();
    Recount();
}

void RestService::Recount() {
    // The rest sofa is in both lists, and the set makes it count once: a sofa of 3 seats and a
    // chair of 1 give a total of 4, not 7.
    std::set<IRestableEquipment*> distinct(_customerRestables.begin(), _customerRestables.end());
    distinct.insert(_employeeRestables.begin(), _employeeRestables.end());
    std::int32_t total = 0, busy = 0;
    for (IRestableEquipment* seat : distinct) {
        total += seat->SeatCountTotal();
        busy += seat->SeatCountBusy();
    }
    _onSeatCountUpdate.Raise(std::pair{busy, total});
}

}  // namespace veloria
