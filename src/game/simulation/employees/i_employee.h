#pragma once

#include "engine/render/draw_types.h"
#include "game/salon/equipment/workplace_model.h"

#include <functional>
#include <string_view>

namespace veloria {

class ICustomer;
class IRestable;

/// An employee as its behaviour states drive it: its walk, pose, bubble and flow.
class IEmployee : public IWorkplaceEmployee {
public:
    [[nodiscard]] virtual IRestable* AsRestable() = 0;
    [[nodiscard]] virtual std::string_view Name() const = 0;
    /// The workplace the employee was built for; null without one.
    [[nodiscard]] virtual IWorkplace* AssignedWorkplace() const = 0;
    /// In an unfinished rest.
    [[nodiscard]] virtual bool IsResting() const = 0;

    /// Walks to `point`; a newer walk or `Stop` cancels the arrival. Short walks may arrive inside the call.
    virtual void MoveTo(engine::Vec2 point, std::function<void()> onArrival) = 0;
    /// Stops the walk and every tween on the employee.
    virtual void Stop() = 0;
    /// Puts the employee at `point` on the walking plane.
    virtual void SetPosition(engine::Vec2 point) = 0;
    /// The animation speed factor; rests are shorter for faster employees.
    [[nodiscard]] virtual float MoveDuration() const = 0;
    [[nodiscard]] virtual float SkeletonScaleX() const = 0;
    virtual void SetSkeletonScaleX(float scaleX) = 0;
    virtual void SetAnimation(std::string_view name, float facing) = 0;
    /// The puff of a teleport: `fade` as the employee vanishes, otherwise as it appears.
    virtual void PlayTeleportFX(bool fade) = 0;
    virtual void ChangeSorting(int order) = 0;
    /// Back to the draw order the employee walks with.
    virtual void ResetSorting() = 0;
    virtual void ShowWorkUI(bool show) = 0;
    /// The work ring: 1 when a service starts, 0 when it ends.
    virtual void UpdateFillWork(float fill) = 0;
    /// Where the employee stands on the walking plane.
    [[nodiscard]] virtual engine::Vec2 Position() const = 0;
    /// How much faster than plain time the employee serves.
    [[nodiscard]] virtual float BoostMultiplier() const = 0;
    /// A service at the workplace ended: tiredness, tips and the next state follow.
    virtual void OnDoneWork(ICustomer& customer) = 0;
    virtual void NoPlacesForRestTween() = 0;
    /// Sets the flow, clamped to 0..100.
    virtual void ForceSetFlow(float flow) = 0;
};

}  // namespace veloria
