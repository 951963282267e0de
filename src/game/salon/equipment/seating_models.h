#pragma once

#include "engine/render/draw_types.h"
#include "game/salon/equipment/workplace_model.h"

#include <optional>

namespace veloria {

class IRestable;
class IRestableView;

/// Seats the rest service hands out. While the item is not placed every query answers 0, false or
/// nothing and every change is ignored.
class IRestableEquipment {
public:
    virtual ~IRestableEquipment() = default;
    [[nodiscard]] virtual ConstructableState SeatState() const = 0;
    [[nodiscard]] virtual int SeatCountTotal() const = 0;
    [[nodiscard]] virtual int SeatCountBusy() const = 0;
    virtual void ClearTotal() = 0;
    /// `seat` is cleared first, and set only when a seat is given.
    virtual bool TryRegister(IRestable& occupant, std::optional<engine::Vec2>& seat) = 0;
    virtual void Unregister(IRestable& occupant) = 0;
    [[nodiscard]] virtual bool IsRegistered(const IRestable& occupant) const = 0;
    [[nodiscard]] virtual std::optional<engine::Vec2> GetRestablePosition(
        const IRestable& occupant) const = 0;
};

/// A functional item with seats: the view keeps the seat points and occupants.
class SeatingModel : public FunctionalEquipmentModel, public IRestableEquipment {
public:
    using FunctionalEquipmentModel::FunctionalEquipmentModel;

    [[nodiscard]] ConstructableState SeatState() const override { return State().Value(); }
    [[nodiscard]] int SeatCountTotal() const override;
    [[nodiscard]] int SeatCountBusy() const override;
    void ClearTotal() override;
    bool TryRegister(IRestable& occupant, std::optional<engine::Vec2>& seat) override;
    void Unregister(IRestable& occupant) override;
    [[nodiscard]] bool IsRegistered(const IRestable& occupant) const override;
    [[nodiscard]] std::optional<engine::Vec2> GetRestablePosition(const IRestable& occupant) const override;

private:
    [[nodiscard]] IRestableView* Seats() const;
};

}  // namespace veloria
