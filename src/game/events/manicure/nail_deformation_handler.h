#pragma once

#include "game/events/manicure/nail_form_type.h"
#include "game/events/manicure/nail_geometry.h"

#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace veloria {

/// The side of the nail being filed.
enum class SharpenSide : std::int32_t { None = -1, Left = 0, Front = 1, Right = 2 };

/// One target form as the designer draws it: the free edge's control points as the unfiled nail has them
/// (origin), as the form wants them (target) and as far as over-filing can take them (limit), the points each
/// side's file moves, the sides' plane normals and how near a vertex must come to the target to count.
struct NailFormDesign {
    NailFormType Form = NailFormType::Type1;
    std::vector<engine::Vec2> Origin;
    std::vector<engine::Vec2> Target;
    std::vector<engine::Vec2> Limits;
    std::vector<std::size_t> Left;
    std::vector<std::size_t> Front;
    std::vector<std::size_t> Right;
    engine::Vec2 LeftNormal{1, 0};
    engine::Vec2 RightNormal{-1, 0};
    float PointsTargetDistanceThreshold = 0.1f;

    /// What keeps the form from being filed, or empty when it can be: the lists' lengths and indices.
    [[nodiscard]] std::string Problem(std::span<const engine::Vec2> baseCurve) const;
};

/// The filing of one target form. A file placed on a side moves the points near its plane toward their
/// targets; a point that has passed its target goes on toward its limit (over-filing). After every move the
/// nail's mesh is built again; the form's score is the share of the mesh's vertices that lie within the
/// design's threshold of the target form's.
class NailDeformationHandler {
public:
    /// Half the thickness of the file's plane, and how near a point must come to its goal to have reached it.
    static constexpr float PlaneDistanceThreshold = 0.1f;

    /// `design` must have no `Problem`.
    NailDeformationHandler(NailFormDesign design, std::vector<engine::Vec2> baseCurve);

    [[nodiscard]] NailFormType Form() const { return _design.Form; }
    [[nodiscard]] const NailFormDesign& Design() const { return _design; }
    /// The free edge's control points as filed so far.
    [[nodiscard]] const std::vector<engine::Vec2>& Points() const { return _points; }
    [[nodiscard]] const std::vector<engine::Vec2>& BaseCurve() const { return _baseCurve; }
    [[nodiscard]] const NailMesh& CurrentMesh() const { return _currentMesh; }
    /// Grows with every rebuild of the mesh, so a view can tell when to draw it again.
    [[nodiscard]] std::uint64_t Version() const { return _version; }
    /// The target form's mesh, built the same way from the target points.
    [[nodiscard]] const NailMesh& TargetMesh() const { return _targetMesh; }

    /// Back to the unfiled nail, its mesh built again.
    void ResetFormWithRecalculation();
    /// Back to the unfiled nail, without building the mesh.
    void ResetPositions();
    /// One stroke of the file on `side` with `force` (distance a point travels): places the plane at the
    /// side's outermost point still short of its goal and moves the points near it, never past their goal.
    void Sharpen(SharpenSide side, float force);
    /// 0 to 1: the share of vertices that match the target form's.
    [[nodiscard]] float GetFormMatching() const;
    /// A point of the side has gone past its target toward its limit by a margin.
    [[nodiscard]] bool IsSideCloseToLimit(SharpenSide side) const;
    /// Whether every point of the side has reached its target at least once.
    [[nodiscard]] bool IsSideFiled(SharpenSide side) const;

private:
    [[nodiscard]] const std::vector<std::size_t>& SidePoints(SharpenSide side) const;
    [[nodiscard]] engine::Vec2 Goal(std::size_t index) const;
    [[nodiscard]] std::size_t PlanePoint(SharpenSide side, const std::vector<std::size_t>& points) const;
    void MovePointsRelativeToPlane(float force);
    void RecalculateMesh();

    NailFormDesign _design;
    std::vector<engine::Vec2> _baseCurve;
    std::vector<engine::Vec2> _points;
    std::vector<engine::Vec2> _movementDirections;
    std::set<std::size_t> _exceededPoints;
    struct Plane {
        engine::Vec2 normal{0, 0};
        float distance = 0;
    };
    std::optional<Plane> _movementPlane;
    NailMesh _currentMesh;
    NailMesh _targetMesh;
    std::uint64_t _version = 0;
};

}  // namespace veloria
