#pragma once

#include "game/salon/model/rest_service.h"
#include "game/simulation/simulation_services.h"

#include <memory>

namespace veloria {

class ISalonContainer;

/// The salon's rest seats for its units: the rest service over every seat model, set up once the salon's
/// models exist.
class SalonRestSeats final : public IRestSeats {
public:
    SalonRestSeats() = default;
    ~SalonRestSeats() override;
    void Inject(ISalonContainer& salon) { _salon = &salon; }

    std::optional<RestSeat> TryRegister(IRestable& restable) override;
    void Unregister(IRestable& restable) override;
    /// Whether a unit of that kind would find a free seat now.
    [[nodiscard]] bool HasFreeSeat(IRestable::Kind kind);
    /// The rest service, or null until the salon's models exist.
    [[nodiscard]] RestService* Service();

private:
    ISalonContainer* _salon = nullptr;
    std::unique_ptr<RestService> _service;
};

}  // namespace veloria
