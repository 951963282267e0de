#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/subject.h"
#include "game/salon/equipment/seating_models.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace veloria {

/// A customer or an employee that can sit down to rest.
class IRestable {
public:
    enum class Kind : std::uint8_t { Customer, Employee };
    virtual ~IRestable() = default;
    [[nodiscard]] virtual Kind RestableKind() const = 0;
    virtual void ForceStopRest() = 0;
};

/// Where tired customers and employees sit down, and how many seats are taken.
class IRestService {
public:
    using SeatCounts = std::pair<std::int32_t, std::int32_t>;
    virtual ~IRestService() = default;
    /// Every recount's (occupied, all) seats; new subscribers get only later pairs.
    [[nodiscard]] virtual engine::Subject<SeatCounts>& OnSeatCountUpdate() = 0;
    virtual void Clear() = 0;
    virtual void Unregister(IRestable& restable) = 0;
    /// Seats the unit on the first seat that takes it; `point` is where it sits.
    virtual bool TryRegister(IRestable* restable, std::optional<engine::Vec2>& point) = 0;
};

/// Seats tired customers and employees on the first seat that takes them, frees them when they are rested,
/// and publishes (occupied, all) seats after every change.
class RestService final : public IRestService, public engine::Owner {
public:
    /// Takes every seat model of the salon, placed or not; the seats are fixed from then on.
    void Inject(std::vector<IRestableEquipment*> seats);

    [[nodiscard]] engine::Subject<SeatCounts>& OnSeatCountUpdate() override { return _onSeatCountUpdate; }
    bool TryRegister(IRestable* restable, std::optional<engine::Vec2>& point) override;
    void Unregister(IRestable& restable) override;
    void Clear() override;
    void Dispose() { GetLifetime().End(); }

private:
    void Recount();

    engine::Subject<SeatCounts> _onSeatCountUpdate;
    std::vector<IRestableEquipment*> _customerRestables;
    std::vector<IRestableEquipment*> _employeeRestables;
    std::map<IRestable*, IRestableEquipment*> _collected;
};

}  // namespace veloria
