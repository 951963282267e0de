#pragma once

#include "engine/render/draw_types.h"

#include <optional>

namespace veloria {

class ICustomer;
class DirtDebuff;
class IRestable;

/// A placed view where an employee serves customers, as its workplace model forwards to it.
class IWorkplaceView {
public:
    virtual ~IWorkplaceView() = default;
    [[nodiscard]] virtual bool IsBusy() const = 0;
    [[nodiscard]] virtual bool IsReadyToServe() const = 0;
    [[nodiscard]] virtual DirtDebuff* GetDirtDebuff() const = 0;
    [[nodiscard]] virtual engine::Vec2 CustomerPoint() const = 0;
    [[nodiscard]] virtual engine::Vec2 EmployeePoint() const = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    /// Multiplies the running service timer and the work time.
    virtual void ModifyCurrentTimer(float modifier) = 0;
    /// Pays for a customer in service and clears it.
    virtual void ForceStopWork() = 0;
    virtual void TryRegisterCustomer(ICustomer& customer) = 0;
};

/// The placed tips cabinet: where a unit walks to take the tips, and the feedback when they are taken.
class ITipsCabinetView {
public:
    virtual ~ITipsCabinetView() = default;
    [[nodiscard]] virtual engine::Vec2 PointToMove() const = 0;
    [[nodiscard]] virtual engine::Vec2 Position() const = 0;
    virtual void OnTipsTaken() = 0;
};

/// A placed view with seats: it keeps the seat points and who sits on them.
class IRestableView {
public:
    virtual ~IRestableView() = default;
    [[nodiscard]] virtual int SeatCountTotal() const = 0;
    [[nodiscard]] virtual int SeatCountBusy() const = 0;
    /// Gives the occupant its seat (the same one when already seated); false when none is free.
    virtual bool TryRegister(IRestable& occupant, engine::Vec2& seat) = 0;
    virtual void Unregister(IRestable& occupant) = 0;
    [[nodiscard]] virtual bool IsRegistered(const IRestable& occupant) const = 0;
    [[nodiscard]] virtual std::optional<engine::Vec2> GetRestablePosition(
        const IRestable& occupant) const = 0;
    /// Everyone seated stops resting and the seats are cleared.
    virtual void ReleaseOccupants() = 0;
    /// The seats moved with the item.
    virtual void OnMovedToOtherSlot() {}
};

}  // namespace veloria
