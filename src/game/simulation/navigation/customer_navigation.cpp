/*
 * Turns a route into a chain of tweens, one per corner, and runs the arrival callback after the
 * last. The three move methods share one path: BeginWalk cancels the old walk, a route is fetched,
 * WalkCorners stores it, and WalkLeg advances until Arrive. The counter `_walk` ties them
 * together: each leg carries the number it started with, and a leg whose number is out of date
 * does nothing.
 */
#include "game/simulation/navigation/customer_navigation.h"

#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "game/simulation/customers/customer_visualizer.h"
#include "game/simulation/navigation/paths_controller.h"

#include <cmath>
#include <utility>

namespace veloria {

namespace {

/// A walker this close to a corner (squared distance) is put on it without a step.
constexpr float kSnapDistanceSquared = 2.5f;

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

CustomerNavigation::CustomerNavigation(Walker walker, PathsController& paths, engine::TweenManager& tweens,
                                       std::function<float()> speedBuff)
    : _walker(walker), _paths(paths), _tweens(tweens), _speedBuff(std::move(speedBuff)) {}

// The leg's completion callback captures `this`, so the tween must not outlive the object.
CustomerNavigation::~CustomerNavigation() { _moveTween.Kill(); }

float CustomerNavigation::CurrentSpeed() const {
    // A missing buff function, or a buff of 0 or less, counts as 1. With a move speed of 4, a
    // modifier of 1 and a buff of 1.5 the result is 6.
    const float buff = _speedBuff ? _speedBuff() : 1.0f;
    return WalkingSpeed() * (buff > 0 ? buff : 1.0f);
}

void CustomerNavigation::BeginWalk() {
    // Whatever walk was under way ends here without arriving.
    ++_walk;
    _walking = false;
    _onArrival = nullptr;
    _moveTween.Kill();
    // Also ends tweens on the node that this class did not start, which would otherwise pull
    // against the new walk.
    _tweens.KillTarget(&_walker.node);
    _walker.visualizer.AnimationController().SetVectorZero();
    _walker.visualizer.AnimationController().SetTimeScale(_walker.moveDuration * _externalMoveModifier);
}

void CustomerNavigation::Stop() {
    // Raising the number makes any leg callback still to come see a stale walk and return.
    ++_walk;
    _walking = false;
    _onArrival = nullptr;
    _moveTween.Kill();
    _tweens.KillTarget(&_walker.node);
}

void CustomerNavigation::MoveTo(engine::Vec2 point, Arrival onArrival, std::string_view animation) {
    BeginWalk();
    _walker.visualizer.AnimationController().SetWalkingStyle(animation);
    // Without a way across the floor the customer still gets there, straight.
    auto corners = _paths.CalculatePath(_walker.node.WorldPosition(), point);
    if (!corners) corners = std::vector<engine::Vec2>{point};
    // The route's last corner may differ from the requested point, so it is replaced and the walk
    // ends exactly there.
    corners->back() = point;
    WalkCorners(std::move(*corners), std::move(onArrival));
}

void CustomerNavigation::MoveByPath(std::string_view pathId, Arrival onArrival, std::string_view animation) {
    BeginWalk();
    _walker.visualizer.AnimationController().SetWalkingStyle(animation);
    WalkCorners(_paths.CalculatePrescriptPath(pathId, _walker.node.WorldPosition()), std::move(onArrival));
}

void CustomerNavigation::MoveToAwaitingPoint(engine::Vec2 point, Arrival onArrival) {
    BeginWalk();
    WalkCorners(_paths.CalculatePathToPoint(_walker.node.WorldPosition(), point), std::move(onArrival));
}

float CustomerNavigation::GetArrivalTime(engine::Vec2 point) const {
    const engine::Vec2 from = _walker.node.WorldPosition();
    float distance = 0;
    // Adds up the gaps between corners: (0,0), (3,4), (3,10) give 5 + 6 = 11, which at speed 4
    // takes 2.75 seconds.
    if (auto corners = _paths.CalculatePath(from, point); corners && !corners->empty()) {
        for (std::size_t i = 1; i < corners->size(); ++i)
            distance += Distance((*corners)[i - 1], (*corners)[i]);
    } else {
        distance = Distance(from, point);
    }
    const float speed = CurrentSpeed();
    // A speed of 0 gives 0 seconds, in line with WalkLeg, which then puts the walker on its
    // corners at once.
    return speed > 0 ? distance / speed : 0;
}

void CustomerNavigation::WalkCorners(std::vector<engine::Vec2> corners, Arrival onArrival) {
    _corners = std::move(corners);
    _onArrival = std::move(onArrival);
    _walking = true;
    // Everything is stored before this call, because a short or empty route arrives inside it and
    // the callback may start another walk.
    WalkLeg(_walk, 0);
}

void CustomerNavigation::WalkLeg(std::uint64_t walk, std::size_t index) {
    for (; index < _corners.size(); ++index) {
        // A newer walk has replaced `_corners`, so an old index must not go on reading them.
        if (walk != _walk) return;
        const engine::Vec2 corner = _corners[index];
        const engine::Vec2 at = _walker.node.WorldPosition();
        const float dx = corner.x - at.x, dy = corner.y - at.y;
        if (dx * dx + dy * dy <= kSnapDistanceSquared) {
            _walker.node.SetWorldPosition(corner);
            continue;
        }
        _walker.visualizer.OnMove(corner);
        // Speed is read once per leg, so a buff that changes midway takes effect from the next
        // corner.
        const float speed = CurrentSpeed();
        // The steps keep pace with the walk, so that feet never slide, whatever speeds it up.
        if (_walker.plantedSpeed > 0 && speed > 0)
            _walker.visualizer.AnimationController().SetTimeScale(speed / _walker.plantedSpeed);
        // Both speeds include the external modifier, so only a buff above 1 turns the effect on.
        _walker.visualizer.SpeedBonusFX(speed > WalkingSpeed());
        // A speed of 0 would never arrive: such a walker is put on the corner at once.
        if (speed <= 0) {
            _walker.node.SetWorldPosition(corner);
            continue;
        }
        _moveTween =
            engine::tween::Move(_tweens, _walker.node, corner, engine::Seconds(Distance(at, corner) / speed))
                .OnComplete([this, walk, next = index + 1] {
                    if (walk == _walk) WalkLeg(walk, next);
                });
        return;
    }
    Arrive(walk);
}

void CustomerNavigation::Arrive(std::uint64_t walk) {
    if (walk != _walk) return;
    _walking = false;
    _walker.visualizer.SpeedBonusFX(false);
    // The callback is moved out before it runs, so a walk it starts can store its own arrival
    // without destroying the one being executed.
    auto arrival = std::exchange(_onArrival, nullptr);
    if (arrival) arrival(_walker.customer);
}

void CustomerNavigation::Pause() { _moveTween.Pause(); }

void CustomerNavigation::Resume() { _moveTween.Play(); }

}  // namespace veloria
