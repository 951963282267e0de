/*
 * Moves tutorial hands along waypoints read from the children of a container. Both kinds turn the
 * waypoints into hand positions, place the hand on the first, activate it and start an endless
 * back-and-forth tween. The Bezier hand keeps its tween, so it can pause and resume as its
 * condition changes, and `SetPointer` chooses its waypoints before it is shown. The disappearing
 * hand follows one smooth curve, and on each tween update fades and turns toward its target.
 */
#include "game/tutorial/pointers/path_tutorial_pointers.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace veloria {

VELORIA_COMPONENT(BezierTutorialPointer);
VELORIA_COMPONENT(DisappearingTutorialPointer);

namespace {

// `std::atan2` gives radians, while the node rotations here are set in degrees.
constexpr float kRadiansToDegrees = 180.0f / 3.14159265f;

}  // namespace

// Child order is path order. Children without a `RectTransform` are skipped, and the returned
// pointers are not owned.
std::vector<engine::RectTransform*> PathTutorialPointer::Waypoints() const {
    std::vector<engine::RectTransform*> points;
    if (!_pointsContainer) return points;
    for (const auto& child : _pointsContainer->GetNode().Children())
        if (auto* rect = child->GetComponent<engine::RectTransform>()) points.push_back(rect);
    return points;
}

void PathTutorialPointer::PointAtTarget() {
    if (!_target || !_rt) return;
    const engine::Vec2 from = _rt->GetNode().WorldPosition();
    // The rectangle's centre is used, so the aim does not depend on where the target's pivot lies.
    const engine::Vec2 to = _target->GetNode().TransformPoint(_target->LocalRect().Center());
    engine::Vec2 direction = to - from;
    const float length = std::hypot(direction.x, direction.y);
    // A near-zero length is not divided by.
    direction = length <= 0.00001f ? engine::Vec2{0, 0} : direction / length;
    // The hand points up its own frame; this turns up onto the direction (y grows downward on screen).
    _rt->GetNode().SetLocalRotation(std::atan2(direction.x, -direction.y) * kRadiansToDegrees);
}

void BezierTutorialPointer::SetPointer(NailSide side) {
    // Ends the old tween first; otherwise `ShowPointer` would find it active and resume the
    // previous side's path.
    Hide();
    const auto points = Waypoints();
    auto* container = _pointsContainer ? &_pointsContainer->GetNode() : nullptr;
    const auto place = [&](engine::RectTransform* at, float angle) {
        if (!_pointsContainer) return;
        // Without an anchor for the side, the container keeps its position but is still rotated.
        if (at) _pointsContainer->SetAnchoredPosition(at->AnchoredPosition());
        container->SetLocalRotation(angle);
    };
    if (side == NailSide::Right || side == NailSide::Left) {
        // Screen rotation runs clockwise, so the right side's lean is the negative angle.
        place(side == NailSide::Right ? _rightPos : _leftPos, side == NailSide::Right ? -60.0f : 60.0f);
        _operatingPoints.clear();
        // A side uses only the ends of the path: of five waypoints, the first and the fifth.
        if (!points.empty()) _operatingPoints = {points.front(), points.back()};
    } else {
        // `Front` and `None` both come here and use every waypoint, with no lean.
        place(_frontPos, 0);
        _operatingPoints = points;
    }
    if (_rt) _rt->GetNode().SetLocalRotation(0);
}

void BezierTutorialPointer::StartMove() {
    // Falls back to all waypoints when fewer than two were chosen, as before any `SetPointer`
    // call.
    auto points = _operatingPoints.size() >= 2 ? _operatingPoints : Waypoints();
    if (points.size() < 2 || !_rt) {
        engine::log::Error("At least 2 points needed.");
        return;
    }
    _bezierTween.Kill();
    // Every place is worked out before the hand moves, while its laid-out position still matches.
    std::vector<engine::Vec2> places;
    for (auto* point : points) places.push_back(HandPositionAt(*point));
    _rt->SetAnchoredPosition(places.front());
    GetNode().SetActive(true);
    auto& tweens = GetRuntime().GetTweens();
    auto sequence = tweens.NewSequence(*this);
    // Legs take equal time whatever their length: 2.5 seconds over five places gives four legs of
    // 0.625. The size check above keeps the divisor at one or more.
    const engine::Seconds leg{_duration / static_cast<float>(places.size() - 1)};
    for (std::size_t i = 1; i < places.size(); ++i)
        sequence.Append(
            engine::tween::MoveAnchored(tweens, *_rt, places[i], leg).SetEase(engine::Ease::Linear));
    sequence.SetTarget(*_rt);
    sequence.SetLoops(-1, engine::LoopType::Yoyo);
    _bezierTween = sequence;
}

void BezierTutorialPointer::ShowPointer(bool /*isAnimating*/) {
    if (Destroyed() || !_rt) return;
    // A tween that is still active is resumed; starting anew would send the hand back to its first
    // place.
    if (_bezierTween.IsActive()) {
        GetNode().SetActive(true);
        _bezierTween.Play();
        return;
    }
    StartMove();
}

void BezierTutorialPointer::UpdateButton() {
    // Without a condition this leaves the hand alone, so only direct calls show or hide it.
    if (!AdditionalCondition()) return;
    if (IsRelevant()) {
        ShowPointer(true);
    } else {
        // Paused rather than ended, so the hand resumes where it was when the condition holds again.
        GetNode().SetActive(false);
        _bezierTween.Pause();
    }
}

// The emptiness test comes first because calling an empty `std::function` throws.
bool BezierTutorialPointer::IsRelevant() const { return !AdditionalCondition() || AdditionalCondition()(); }

ITutorialPointer* BezierTutorialPointer::Hide() {
    TerminateUpdateObserver();
    _bezierTween.Kill();
    // The handle is dropped as well, so the next `ShowPointer` builds a new sequence.
    _bezierTween = {};
    return TutorialPointer::Hide();
}

bool DisappearingTutorialPointer::IsRelevant() const {
    return !AdditionalCondition() || AdditionalCondition()();
}

void DisappearingTutorialPointer::ShowPointer(bool /*isAnimating*/) {
    if (Destroyed() || !_rt || IsAnimated()) return;
    StartMove();
}

void DisappearingTutorialPointer::StartMove() {
    const auto points = Waypoints();
    if (points.size() < 2 || !_rt) {
        engine::log::Error("At least 2 points needed.");
        return;
    }
    std::vector<engine::Vec2> path;
    // Positions are worked out before the hand is moved, as in the Bezier hand.
    for (auto* point : points) path.push_back(HandPositionAt(*point));
    _rt->SetAnchoredPosition(path.front());
    // Turned before activation, so the hand already faces the target when it appears.
    PointAtTarget();
    GetNode().SetActive(true);
    auto& tweens = GetRuntime().GetTweens();
    engine::RectTransform& hand = *_rt;
    auto tween = tweens.Path(
        *this,
        engine::Accessor<engine::Vec2>{[&hand] { return hand.AnchoredPosition(); },
                                       [&hand](const engine::Vec2& p) { hand.SetAnchoredPosition(p); }},
        std::move(path), engine::Seconds{_duration}, engine::PathKind::CatmullRom);
    tween.SetTarget(*_rt).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
    // The tween handle is captured by value because the local one ends with this method.
    tween.OnUpdate([this, tween] {
        Fade(tween);
        PointAtTarget();
    });
}

void DisappearingTutorialPointer::Fade(const engine::Tween& path) {
    if (!_image || !path.IsActive()) return;
    const double duration = path.Duration();
    // The remainder restarts the fade on each pass: with a duration of 2, elapsed times of 0.5 and
    // 2.5 both give 0.25, hence an alpha of 0.75. A zero duration gives 0, which leaves the hand
    // opaque.
    const double fraction = duration > 0 ? std::fmod(path.Elapsed(), duration) / duration : 0;
    auto colour = _image->GetColor();
    colour.a = fraction < 0 ? 1.0f : 1.0f - static_cast<float>(std::min(fraction, 1.0));
    _image->SetColor(colour);
}

}  // namespace veloria
