#pragma once

#include "engine/reactive/property.h"
#include "engine/render/draw_types.h"
#include "game/startup/design/work_type.h"

#include <optional>

namespace veloria {

class ICustomer;
class IWorkplace;

/// A point of the salon where a unit stands, and which way it faces there.
struct StandPoint {
    engine::Vec2 position;
    float scaleX = 1;
};

/// A placed workplace as customers and employees meet at it: where each stands, who is being served and
/// whether it is busy. The placed workplace views implement it beside their equipment view.
class IServiceStation {
public:
    virtual ~IServiceStation() = default;
    [[nodiscard]] virtual WorkType StationWorkType() const = 0;
    [[nodiscard]] virtual StandPoint CustomerStand() const = 0;
    /// Where the customer is placed during the service, for the few stations that move it.
    [[nodiscard]] virtual std::optional<StandPoint> CustomerServiceStand() const = 0;
    [[nodiscard]] virtual StandPoint EmployeeStand() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& Busy() const = 0;
    /// The customer in service; another value or none once the service releases it.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<ICustomer*>& CurrentCustomer() const = 0;
    /// The facing of the station's figures.
    [[nodiscard]] virtual float RigScale() const = 0;
    /// Depilation chairs choose between two working poses.
    [[nodiscard]] virtual bool IsDepilationChair() const { return false; }
    [[nodiscard]] virtual bool IsDepilation() const { return false; }
};

/// The station of a workplace that stands placed and working; null otherwise, never throwing, so callers can
/// ask about equipment that was just removed.
[[nodiscard]] IServiceStation* FindStation(const IWorkplace* workplace);

/// A workplace that exists and works.
[[nodiscard]] bool IsWorking(const IWorkplace* workplace);

}  // namespace veloria
