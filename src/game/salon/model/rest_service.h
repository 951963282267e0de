#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/subject.h"
#include "game/salon/equipment/constructable.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

namespace veloria {

/// A customer or an employee that can sit down to rest.
class IRestable {
public:
    enum class Kind : std::uint8_t { Customer, Employee };
    virtual ~IRestable() = default;
    [[nodiscard]] virtual Kind RestableKind() const = 0;
    virtual void ForceStopRest() = 0;
};

/// A seat model: how many places it has and who sits on it.
class IRestableEquipment {
public:
    virtual ~IRestableEquipment() = default;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<ConstructableState>& State() const = 0;
    [[nodiscard]] virtual bool Seats(IRestable::Kind kind) const = 0;
    /// Places while it stands in the salon; 0 when it does not.
    [[nodiscard]] virtual std::int32_t SeatCountTotal() const = 0;
    [[nodiscard]] virtual std::int32_t SeatCountBusy() const = 0;
    virtual void ClearTotal() = 0;
    /// Seats the unit while it stands and has a free place; `point` is where the unit sits.
    virtual bool TryRegister(IRestable& restable, engine::Node*& point) = 0;
    virtual void Unregister(IRestable& restable) = 0;
};

/// Seats tired customers and employees on the first seat that takes them, frees them when they are rested,
/// and publishes (occupied, all) seats after every change.
class RestService final : public engine::Owner {
public:
    explicit RestService(const std::vector<IRestableEquipment*>& seats);

    /// Every recount's (occupied, all) seats; new subscribers get only later pairs.
    [[nodiscard]] engine::Subject<std::pair<std::int32_t, std::int32_t>>& OnSeatCountUpdate() {
        return _onSeatCountUpdate;
    }
    bool TryRegister(IRestable* restable, engine::Node*& point);
    void Unregister(IRestable& restable);
    void Clear();
    void Dispose() { GetLifetime().End(); }

private:
    void Recount();

    engine::Subject<std::pair<std::int32_t, std::int32_t>> _onSeatCountUpdate;
    std::vector<IRestableEquipment*> _customerRestables;
    std::vector<IRestableEquipment*> _employeeRestables;
    std::map<IRestable*, IRestableEquipment*> _collected;
};

}  // namespace veloria
