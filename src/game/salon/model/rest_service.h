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

/// Seats tired customers and employees on the first seat that takes them, frees them when they are rested,
/// and publishes (occupied, all) seats after every change.
class RestService final : public engine::Owner {
public:
    explicit RestService(const std::vector<IRestableEquipment*>& seats);

    /// Every recount's (occupied, all) seats; new subscribers get only later pairs.
    [[nodiscard]] engine::Subject<std::pair<std::int32_t, std::int32_t>>& OnSeatCountUpdate() {
        return _onSeatCountUpdate;
    }
    /// Seats the unit on the first seat that takes it; `point` is where it sits.
    bool TryRegister(IRestable* restable, std::optional<engine::Vec2>& point);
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
