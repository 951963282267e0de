#pragma once

#include "engine/render/draw_types.h"
#include "engine/tween/tween.h"
#include "game/simulation/i_customer.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Node;
class TweenManager;
}  // namespace engine

namespace veloria {

class CustomerVisualizer;
class PathsController;

/// Walks one customer: asks the salon's paths for a route, then moves the customer from corner to corner at
/// its speed, facing each leg, and calls back on arrival. A new walk, `Stop` or the customer's removal
/// cancels the walk under way, whose arrival then never runs.
class CustomerNavigation final : public ICustomerNavigation {
public:
    struct Walker {
        ICustomer& customer;
        engine::Node& node;
        CustomerVisualizer& visualizer;
        /// The customer's own animation speed, the skeleton's time scale while walking.
        float moveDuration = 1;
        /// World units per second.
        float speedMove = 4;
        /// The speed at which the walk animation's planted foot keeps still on the floor at time scale 1.
        float plantedSpeed = 1.4f;
    };

    CustomerNavigation(Walker walker, PathsController& paths, engine::TweenManager& tweens,
                       std::function<float()> speedBuff);
    ~CustomerNavigation() override;
    CustomerNavigation(const CustomerNavigation&) = delete;
    CustomerNavigation& operator=(const CustomerNavigation&) = delete;

    void Stop() override;
    void MoveTo(engine::Vec2 point, Arrival onArrival, std::string_view animation) override;
    void MoveByPath(std::string_view pathId, Arrival onArrival, std::string_view animation) override;
    /// Walks to a point and ends exactly on it, without a change of walking style.
    void MoveToAwaitingPoint(engine::Vec2 point, Arrival onArrival);
    /// A lasting factor on the walking speed and the walk's animation speed (a tutorial's speed-up).
    void ChangeSpeed(float modifier) { _externalMoveModifier = modifier; }
    /// Seconds the walk to `point` takes at the current speed.
    [[nodiscard]] float GetArrivalTime(engine::Vec2 point) const;
    [[nodiscard]] bool IsWalking() const { return _walking; }
    /// Pauses and resumes the leg under way.
    void Pause();
    void Resume();

    [[nodiscard]] float WalkingSpeed() const { return _walker.speedMove * _externalMoveModifier; }
    [[nodiscard]] float CurrentSpeed() const;

private:
    void BeginWalk();
    void WalkCorners(std::vector<engine::Vec2> corners, Arrival onArrival);
    void WalkLeg(std::uint64_t walk, std::size_t index);
    void Arrive(std::uint64_t walk);

    Walker _walker;
    PathsController& _paths;
    engine::TweenManager& _tweens;
    std::function<float()> _speedBuff;
    float _externalMoveModifier = 1;
    std::uint64_t _walk = 0;
    bool _walking = false;
    std::vector<engine::Vec2> _corners;
    Arrival _onArrival;
    engine::Tween _moveTween;
};

}  // namespace veloria
