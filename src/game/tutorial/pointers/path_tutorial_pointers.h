#pragma once

#include "engine/tween/tween.h"
#include "game/tutorial/pointers/tutorial_pointer.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

namespace engine {
class Image;
}

namespace veloria {

/// A side of the nail in the manicure mini game, as its guided first run names them.
enum class NailSide : std::int32_t { None = -1, Left = 0, Front = 1, Right = 2 };

/// Hands that move along waypoints instead of bobbing: the waypoints are the children of a container, the
/// hand faces a target as it goes.
class PathTutorialPointer : public TutorialPointer {
public:
    /// Turns the hand toward the target.
    void PointAtTarget();

protected:
    [[nodiscard]] std::vector<engine::RectTransform*> Waypoints() const;

    engine::RectTransform* _pointsContainer = nullptr;
    engine::RectTransform* _target = nullptr;
    float _duration = 2.5f;

    BOOST_DESCRIBE_CLASS(PathTutorialPointer, (TutorialPointer), (), (_pointsContainer, _target, _duration),
                         ())
};

/// A hand that glides back and forth through its waypoints, one waypoint set per side of the nail.
class BezierTutorialPointer : public PathTutorialPointer {
public:
    void SetPointer(NailSide side);
    ITutorialPointer* Hide() override;
    void UpdateButton() override;
    [[nodiscard]] bool IsRelevant() const override;
    void StartMove() override;
    void ShowPointer(bool isAnimating) override;
    [[nodiscard]] std::size_t OperatingPoints() const { return _operatingPoints.size(); }
    [[nodiscard]] const char* TypeName() const override { return "BezierTutorialPointer"; }

private:
    engine::RectTransform* _leftPos = nullptr;
    engine::RectTransform* _rightPos = nullptr;
    engine::RectTransform* _frontPos = nullptr;
    engine::Tween _bezierTween;
    std::vector<engine::RectTransform*> _operatingPoints;

    BOOST_DESCRIBE_CLASS(BezierTutorialPointer, (PathTutorialPointer), (), (),
                         (_leftPos, _rightPos, _frontPos))
};

/// A hand that sweeps along a smooth curve through its waypoints, fading out along each pass.
class DisappearingTutorialPointer : public PathTutorialPointer {
public:
    DisappearingTutorialPointer() { _duration = 2.0f; }
    [[nodiscard]] bool IsRelevant() const override;
    void StartMove() override;
    void ShowPointer(bool isAnimating) override;
    [[nodiscard]] const char* TypeName() const override { return "DisappearingTutorialPointer"; }

private:
    void Fade(const engine::Tween& path);

    engine::Image* _image = nullptr;

    BOOST_DESCRIBE_CLASS(DisappearingTutorialPointer, (PathTutorialPointer), (), (), (_image))
};

}  // namespace veloria
