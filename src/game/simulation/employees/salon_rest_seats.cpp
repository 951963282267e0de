/*
 * Builds one rest service over the salon's seats on first use and passes registrations on to it.
 * Every request goes through Service(), so until the salon is initialized units simply find no
 * seat and unregistering does nothing. Inject must come before the first request, because the
 * salon is read there.
 */
#include "game/simulation/employees/salon_rest_seats.h"

#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/seating_models.h"
#include "game/salon/model/i_salon_container.h"

#include <vector>

namespace veloria {

namespace {

/// Asks a seat without taking it.
class SeatProbe final : public IRestable {
public:
    explicit SeatProbe(Kind kind) : _kind(kind) {}
    [[nodiscard]] Kind RestableKind() const override { return _kind; }
    void ForceStopRest() override {}

private:
    Kind _kind;
};

}  // namespace

SalonRestSeats::~SalonRestSeats() {
    if (_service) _service->Dispose();
}

RestService* SalonRestSeats::Service() {
    if (_service) return _service.get();
    if (!_salon->IsInitialized().Value()) return nullptr;
    std::vector<IRestableEquipment*> seats;
    // The filter sees every model; it keeps the ones with seats and never stops early.
    (void)_salon->GetEquipment([&seats](const IEquipment& equipment) {
        // The filter hands out const models while the service needs mutable seats, hence the cast;
        // models without seats give null and are skipped.
        if (auto* seat = dynamic_cast<IRestableEquipment*>(const_cast<IEquipment*>(&equipment)))
            seats.push_back(seat);
        return false;
    });
    // Kept from here on, so the seats are gathered only once.
    _service = std::make_unique<RestService>();
    _service->Inject(std::move(seats));
    return _service.get();
}

std::optional<RestSeat> SalonRestSeats::TryRegister(IRestable& restable) {
    RestService* service = Service();
    std::optional<engine::Vec2> point;
    if (!service || !service->TryRegister(&restable, point) || !point) return std::nullopt;
    return RestSeat{*point, 1};
}

void SalonRestSeats::Unregister(IRestable& restable) {
    if (RestService* service = Service()) service->Unregister(restable);
}

bool SalonRestSeats::HasFreeSeat(IRestable::Kind kind) {
    RestService* service = Service();
    if (!service) return false;
    SeatProbe probe(kind);
    std::optional<engine::Vec2> point;
    // The question is answered by really taking a seat and giving it back. The probe lives on the
    // stack, so it must be unregistered before this returns.
    if (!service->TryRegister(&probe, point)) return false;
    service->Unregister(probe);
    return true;
}

}  // namespace veloria
