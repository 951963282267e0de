/*
 * Builds a navigation mesh from flat floor polygons and answers nearest-point and path questions
 * on it. Build triangulates the walkable outlines, rasterizes them with Recast, cuts out the
 * blocked shapes, shrinks the rest by the agent's radius and hands the resulting polygons to
 * Detour. The Detour mesh and query live in State, which the lookups share. Lookups first snap
 * their points to the mesh; FindPath then searches for a chain of polygons and straightens it into
 * corners.
 */
#include "engine/navigation/nav_region.h"

#include <glm/common.hpp>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// The world plane (x, y) is Recast's ground plane (x, z); height is always 0.
constexpr float kHeight = 0;
// Serves both as the query's search node limit and as the longest polygon chain FindPath can
// receive.
constexpr int kMaxPolys = 2048;
constexpr int kMaxCorners = 256;

void ToRecast(Vec2 p, float out[3]) {
    out[0] = p.x;
    out[1] = kHeight;
    out[2] = p.y;
}

/// Ear clipping of a simple polygon into triangles (indices into `polygon`).
std::vector<int> Triangulate(const std::vector<Vec2>& polygon) {
    std::vector<int> indices, remaining;
    const int n = int(polygon.size());
    if (n < 3) return indices;
    // Twice the signed area. The unit square (0,0), (1,0), (1,1), (0,1) gives 2, so its order is
    // kept; a negative sum reverses the indices, because the tests below take a positive cross
    // product to mean a convex corner.
    double area = 0;
    for (int i = 0, j = n - 1; i < n; j = i++)
        area += double(polygon[j].x) * polygon[i].y - double(polygon[i].x) * polygon[j].y;
    for (int i = 0; i < n; ++i) remaining.push_back(area > 0 ? i : n - 1 - i);
    auto cross = [&](int a, int b, int c) {
        const Vec2 p = polygon[a], q = polygon[b], r = polygon[c];
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    // Points on an edge count as inside, so a vertex that merely touches a candidate triangle also
    // stops it from being clipped.
    auto inside = [&](int a, int b, int c, int p) {
        return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
    };
    int guard = 0;
    while (remaining.size() > 3 && guard++ < 10000) {
        bool clipped = false;
        for (std::size_t i = 0; i < remaining.size(); ++i) {
            const int a = remaining[(i + remaining.size() - 1) % remaining.size()], b = remaining[i],
                      c = remaining[(i + 1) % remaining.size()];
            // Reflex corners give a negative value and collinear ones zero; neither can be an ear.
            if (cross(a, b, c) <= 0) continue;
            bool ear = true;
            for (int p : remaining) {
                if (p != a && p != b && p != c && inside(a, b, c, p)) {
                    ear = false;
                    break;
                }
            }
            if (!ear) continue;
            indices.insert(indices.end(), {a, b, c});
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // No corner could be clipped, as can happen when the outline crosses itself. The triangles
        // found so far are dropped too, so the caller gets none for this polygon.
        if (!clipped) return {};
    }
    if (remaining.size() == 3) indices.insert(indices.end(), {remaining[0], remaining[1], remaining[2]});
    return indices;
}

}  // namespace

// Owns the Detour objects. The query refers to the mesh and is therefore freed first; both free
// functions accept null, so a half-filled State can be destroyed when Build fails midway. The
// query keeps its search nodes between calls, so two threads must not search one region at the
// same time.
struct NavRegion::State {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    ~State() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
};

NavRegion::NavRegion(std::unique_ptr<State> state) : _state(std::move(state)) {}
// Defined here because destroying the unique_ptr needs the complete State type.
NavRegion::~NavRegion() = default;

std::unique_ptr<NavRegion> NavRegion::Build(const std::vector<std::vector<Vec2>>& walkable,
                                            const std::vector<std::vector<Vec2>>& blocked,
                                            const Settings& settings, std::string* error) {
    auto fail = [&](const char* reason) -> std::unique_ptr<NavRegion> {
        if (error) *error = reason;
        return nullptr;
    };
    // Triangles of the walkable floor.
    std::vector<float> vertices;
    std::vector<int> triangles;
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    // The box starts inside out, so the first point sets both corners.
    Vec2 hi{-lo.x, -lo.y};
    for (const auto& polygon : walkable) {
        // Triangulate numbers points within one polygon. After a first polygon of 4 points,
        // vertices holds 12 floats and the next base is 4.
        const int base = int(vertices.size() / 3);
        for (const auto& p : polygon) {
            float v[3];
            ToRecast(p, v);
            vertices.insert(vertices.end(), v, v + 3);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        for (int index : Triangulate(polygon)) triangles.push_back(base + index);
    }
    if (triangles.empty()) return fail("no walkable polygon");

    rcContext context(false);
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = 0.1f;
    config.walkableSlopeAngle = 45;
    config.walkableHeight = 10;
    config.walkableClimb = 1;
    // Rounded up so the clearance is never less than asked for: radius 0.3 with cells of 0.25
    // gives 1.2, hence 2 cells.
    config.walkableRadius = int(std::ceil(settings.agentRadius / settings.cellSize));
    config.maxEdgeLen = int(12 / settings.cellSize);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 8;
    config.mergeRegionArea = 20;
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = 0;
    config.detailSampleMaxError = 1;
    // Keeps empty cells around the floor. With radius 0.3 and cell size 0.25 the grid grows by 1.1
    // on each side.
    const float margin = settings.agentRadius * 2 + settings.cellSize * 2;
    config.bmin[0] = lo.x - margin;
    config.bmin[1] = -1;
    config.bmin[2] = lo.y - margin;
    config.bmax[0] = hi.x + margin;
    config.bmax[1] = 1;
    config.bmax[2] = hi.y + margin;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    // Holds the intermediate Recast results so that each early return below frees them.
    struct Heightfield {
        rcHeightfield* field = rcAllocHeightfield();
        rcCompactHeightfield* compact = rcAllocCompactHeightfield();
        rcContourSet* contours = rcAllocContourSet();
        rcPolyMesh* mesh = rcAllocPolyMesh();
        ~Heightfield() {
            rcFreeHeightField(field);
            rcFreeCompactHeightfield(compact);
            rcFreeContourSet(contours);
            rcFreePolyMesh(mesh);
        }
    } work;
    if (!rcCreateHeightfield(&context, *work.field, config.width, config.height, config.bmin, config.bmax,
                             config.cs, config.ch))
        return fail("the walkable grid could not be made");
    // Every triangle is declared walkable outright, so neither its slope nor its winding is
    // examined.
    std::vector<unsigned char> areas(triangles.size() / 3, RC_WALKABLE_AREA);
    rcRasterizeTriangles(&context, vertices.data(), int(vertices.size() / 3), triangles.data(), areas.data(),
                         int(triangles.size() / 3), *work.field, config.walkableClimb);
    if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *work.field,
                                   *work.compact))
        return fail("the walkable grid could not be compacted");
    // Furniture and other obstacles leave holes before the walker's radius is taken off.
    for (const auto& polygon : blocked) {
        if (polygon.size() < 3) continue;
        std::vector<float> points;
        for (const auto& p : polygon) {
            float v[3];
            ToRecast(p, v);
            points.insert(points.end(), v, v + 3);
        }
        // The height range -1 to 1 equals the grid's vertical bounds, so the floor at height 0 is
        // always within it.
        rcMarkConvexPolyArea(&context, points.data(), int(polygon.size()), -1, 1, RC_NULL_AREA,
                             *work.compact);
    }
    // Taking the radius off here lets path searches treat the walker as a point.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *work.compact)) return fail("erosion failed");
    // The region step partitions the floor by this distance field, so it has to be built first.
    if (!rcBuildDistanceField(&context, *work.compact)) return fail("distance field failed");
    if (!rcBuildRegions(&context, *work.compact, 0, config.minRegionArea, config.mergeRegionArea))
        return fail("regions failed");
    if (!rcBuildContours(&context, *work.compact, config.maxSimplificationError, config.maxEdgeLen,
                         *work.contours))
        return fail("contours failed");
    if (!rcBuildPolyMesh(&context, *work.contours, config.maxVertsPerPoly, *work.mesh))
        return fail("polygons failed");
    // A floor narrower than about twice the agent's radius can erode away completely, which ends
    // here.
    if (work.mesh->npolys == 0)
        return fail("nothing is left to walk on once walls and furniture are kept clear of");
    // The floor is flat, so the polygons themselves serve as the detail mesh.
    for (int i = 0; i < work.mesh->npolys; ++i) work.mesh->flags[i] = 1;

    dtNavMeshCreateParams params{};
    params.verts = work.mesh->verts;
    params.vertCount = work.mesh->nverts;
    params.polys = work.mesh->polys;
    params.polyAreas = work.mesh->areas;
    params.polyFlags = work.mesh->flags;
    params.polyCount = work.mesh->npolys;
    params.nvp = work.mesh->nvp;
    // World units, whereas config counts height in cells of 0.1: 10 cells become 1 and a climb of
    // 1 cell becomes 0.1.
    params.walkableHeight = 1;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = 0.1f;
    rcVcopy(params.bmin, work.mesh->bmin);
    rcVcopy(params.bmax, work.mesh->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return fail("the path mesh could not be made");

    auto state = std::make_unique<State>();
    state->mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA a successfully loaded mesh owns the buffer and frees it with itself;
    // until then it must be freed here.
    if (!state->mesh || dtStatusFailed(state->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return fail("the path mesh could not be loaded");
    }
    state->query = dtAllocNavMeshQuery();
    if (!state->query || dtStatusFailed(state->query->init(state->mesh, kMaxPolys)))
        return fail("path queries unavailable");
    // Matches the flag given to each polygon above. A polygon sharing no flag with the filter
    // would be skipped by searches.
    state->filter.setIncludeFlags(1);
    return std::unique_ptr<NavRegion>(new NavRegion(std::move(state)));
}

std::optional<Vec2> NavRegion::NearestPoint(Vec2 point) const {
    // Extents are half sizes: the search reaches 4 units each way along both world axes.
    float centre[3], extents[3] = {4, 2, 4}, nearest[3];
    ToRecast(point, centre);
    dtPolyRef ref = 0;
    // A search that finds nothing can still report success, so the reference is checked as well.
    if (dtStatusFailed(_state->query->findNearestPoly(centre, extents, &_state->filter, &ref, nearest)) ||
        !ref) {
        return std::nullopt;
    }
    return Vec2{nearest[0], nearest[2]};
}

bool NavRegion::IsWalkable(Vec2 point) const {
    const auto nearest = NearestPoint(point);
    if (!nearest) return false;
    const Vec2 d = *nearest - point;
    // Compares squared distance, so the tolerance is 0.01 units: an offset of 0.005 passes and one
    // of 0.02 does not.
    return d.x * d.x + d.y * d.y < 1e-4f;
}

// Returns corners from the snapped start to the snapped target, which may differ from the points
// passed in. The result is empty when either end has no mesh within 8 units along each axis or
// when the search fails.
std::vector<Vec2> NavRegion::FindPath(Vec2 from, Vec2 to) const {
    float start[3], end[3], extents[3] = {8, 2, 8}, startOn[3], endOn[3];
    ToRecast(from, start);
    ToRecast(to, end);
    dtPolyRef startRef = 0, endRef = 0;
    _state->query->findNearestPoly(start, extents, &_state->filter, &startRef, startOn);
    _state->query->findNearestPoly(end, extents, &_state->filter, &endRef, endOn);
    // The references start at 0 and stay so when nothing is found, which covers both lookups.
    if (!startRef || !endRef) return {};
    dtPolyRef polys[kMaxPolys];
    int polyCount = 0;
    // A partial route does not count as failed; it arrives with a last polygon other than endRef
    // and is handled below.
    if (dtStatusFailed(_state->query->findPath(startRef, endRef, startOn, endOn, &_state->filter, polys,
                                               &polyCount, kMaxPolys)) ||
        polyCount == 0) {
        return {};
    }
    float target[3];
    rcVcopy(target, endOn);
    if (polys[polyCount - 1] != endRef) {
        // Only part of the way exists: end at the closest point of the last polygon reached.
        _state->query->closestPointOnPoly(polys[polyCount - 1], endOn, target, nullptr);
    }
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef cornerPolys[kMaxCorners];
    int cornerCount = 0;
    // Pulls the route tight through the polygon chain, keeping at most kMaxCorners points.
    _state->query->findStraightPath(startOn, target, polys, polyCount, corners, flags, cornerPolys,
                                    &cornerCount, kMaxCorners);
    std::vector<Vec2> path;
    // Each corner is three floats with height in the middle, so corner 2 is read from entries 6
    // and 8.
    for (int i = 0; i < cornerCount; ++i) path.push_back({corners[i * 3], corners[i * 3 + 2]});
    return path;
}

}  // namespace engine
