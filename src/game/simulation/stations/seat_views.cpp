/*
 * Books seats for resting customers and employees. A sofa stores pairs of sitter and seat index
 * and reads the seat positions anew at each request, so a stored index is checked against the
 * present points before use. The chair stores a single holder. Releasing the occupants calls back
 * into the sitters, so both views guard their records against changes made during those calls.
 */
#include "game/simulation/stations/seat_views.h"

#include "engine/scene/node.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/simulation_events.h"
#include "game/salon/model/rest_service.h"

#include <algorithm>
#include <string>

namespace veloria {

namespace {
constexpr std::size_t kMaxSeats = 8;
}  // namespace

std::vector<engine::Vec2> SofaView::SeatPoints() const {
    std::vector<engine::Vec2> points;
    for (std::size_t i = 0; i < kMaxSeats; ++i) {
        const auto point = Point("Seat" + std::to_string(i));
        // Stops at the first gap, which keeps each index equal to its point's number: Seat0, Seat1
        // and Seat3 give two seats.
        if (!point) break;
        points.push_back(*point);
    }
    return points;
}

int SofaView::SeatCountTotal() const { return IsAvailable() ? static_cast<int>(SeatPoints().size()) : 0; }

// An unavailable sofa reports 0 even while bookings remain.
int SofaView::SeatCountBusy() const { return IsAvailable() ? static_cast<int>(_collected.size()) : 0; }

std::optional<std::size_t> SofaView::SeatOf(const IRestable& occupant) const {
    for (const auto& [sitter, index] : _collected)
        if (sitter == &occupant) return index;
    return std::nullopt;
}

bool SofaView::TryRegister(IRestable& occupant, engine::Vec2& seat) {
    if (!_employees && occupant.RestableKind() == IRestable::Kind::Employee) return false;
    const auto points = SeatPoints();
    // A sitter who asks again gets the seat already held, not a second entry. If that point no
    // longer exists, the request fails and the booking stays.
    if (const auto held = SeatOf(occupant)) {
        if (*held >= points.size()) return false;
        seat = points[*held];
        return true;
    }
    // Takes the lowest free index: with 0 and 2 held, the next sitter gets 1.
    for (std::size_t index = 0; index < points.size(); ++index) {
        const bool taken =
            std::ranges::any_of(_collected, [index](const auto& held) { return held.second == index; });
        if (taken) continue;
        _collected.emplace_back(&occupant, index);
        seat = points[index];
        return true;
    }
    return false;
}

void SofaView::Unregister(IRestable& occupant) {
    std::erase_if(_collected, [&occupant](const auto& held) { return held.first == &occupant; });
}

bool SofaView::IsRegistered(const IRestable& occupant) const { return SeatOf(occupant).has_value(); }

std::optional<engine::Vec2> SofaView::GetRestablePosition(const IRestable& occupant) const {
    const auto held = SeatOf(occupant);
    const auto points = SeatPoints();
    if (!held || *held >= points.size()) return std::nullopt;
    return points[*held];
}

void SofaView::ReleaseOccupants() {
    // Ending a rest takes the sitter out of the book through the rest service, so work on a copy.
    const auto sitters = _collected;
    for (const auto& [sitter, index] : sitters) sitter->ForceStopRest();
    _collected.clear();
}

engine::Vec2 VisitorsChairView::SeatPoint() const {
    // Without a seat point of its own, the chair seats its customer at the node's position.
    return Point("Seat0").value_or(GetNode().WorldPosition());
}

bool VisitorsChairView::TryRegister(IRestable& occupant, engine::Vec2& seat) {
    // An occupied chair refuses its own holder too, unlike a sofa.
    if (_occupiedBy != nullptr || occupant.RestableKind() == IRestable::Kind::Employee) return false;
    _occupiedBy = &occupant;
    seat = SeatPoint();
    return true;
}

void VisitorsChairView::Unregister(IRestable& occupant) {
    // A call for someone who is not the holder leaves the booking alone.
    if (_occupiedBy == &occupant) _occupiedBy = nullptr;
}

std::optional<engine::Vec2> VisitorsChairView::GetRestablePosition(const IRestable& occupant) const {
    if (_occupiedBy != &occupant) return std::nullopt;
    return SeatPoint();
}

void VisitorsChairView::ReleaseOccupants() {
    // The chair is emptied before the holder is told to stop, so an Unregister made during that
    // call finds nothing to undo and listeners to the event find the chair free.
    if (IRestable* holder = std::exchange(_occupiedBy, nullptr)) {
        holder->ForceStopRest();
        EventsHolder<OnDoneRest>::Invoke(OnDoneRest{holder});
    }
}

}  // namespace veloria
