/*
 * Answers seat queries and changes by passing them to the restable part of the placed view, which
 * keeps the occupants; nothing is cached here. Each method looks that part up again through
 * Seats(), so the answers follow the item as it is placed or put away.
 */
#include "game/salon/equipment/seating_models.h"

#include "game/salon/equipment/i_equipment_view.h"
#include "game/salon/equipment/i_workplace_view.h"

namespace veloria {

IRestableView* SeatingModel::Seats() const {
    // Null too when the placed view has no restable part, so callers test this one pointer.
    return IsAvailable() && PlacedView() ? PlacedView()->AsRestable() : nullptr;
}

int SeatingModel::SeatCountTotal() const {
    const IRestableView* seats = Seats();
    return seats ? seats->SeatCountTotal() : 0;
}

int SeatingModel::SeatCountBusy() const {
    const IRestableView* seats = Seats();
    return seats ? seats->SeatCountBusy() : 0;
}

void SeatingModel::ClearTotal() {
    if (IRestableView* seats = Seats()) seats->ReleaseOccupants();
}

bool SeatingModel::TryRegister(IRestable& occupant, std::optional<engine::Vec2>& seat) {
    seat.reset();
    IRestableView* seats = Seats();
    // The view writes into a plain point; `seat` gets it only after success, so a refusal leaves
    // `seat` empty.
    engine::Vec2 point{0, 0};
    if (!seats || !seats->TryRegister(occupant, point)) return false;
    seat = point;
    return true;
}

void SeatingModel::Unregister(IRestable& occupant) {
    if (IRestableView* seats = Seats()) seats->Unregister(occupant);
}

bool SeatingModel::IsRegistered(const IRestable& occupant) const {
    const IRestableView* seats = Seats();
    return seats && seats->IsRegistered(occupant);
}

std::optional<engine::Vec2> SeatingModel::GetRestablePosition(const IRestable& occupant) const {
    const IRestableView* seats = Seats();
    return seats ? seats->GetRestablePosition(occupant) : std::nullopt;
}

}  // namespace veloria
