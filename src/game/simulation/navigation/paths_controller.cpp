/*
 * Keeps the named routes in a map and the salon floor as polygons, and answers route requests from
 * both. SetFloor only stores polygons and raises a flag; the first request after it goes through
 * Region, which builds the navigation region and keeps it for later calls. CalculatePath is the
 * strict search, CalculatePathToPoint adds a straight-line fallback, and CalculatePrescriptPath
 * joins that result to a named route. The const queries can still rebuild the mutable region.
 */
#include "game/simulation/navigation/paths_controller.h"

#include "backend/bounded_json.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_region.h"

#include <nlohmann/json.hpp>

namespace veloria {

PathsController::PathsController() = default;

PathsController::~PathsController() = default;

bool PathsController::LoadPaths(std::string_view planJson, std::string* error) {
    const auto document = backend::ParseBoundedJson(planJson);
    if (document.is_discarded() || !document.contains("paths") || !document.at("paths").is_object()) {
        if (error) *error = "the floor plan has no \"paths\"";
        return false;
    }
    // Routes are stored as they parse, so a bad point in a later one returns false with the
    // earlier ones already in the map.
    for (const auto& [id, points] : document.at("paths").items()) {
        std::vector<engine::Vec2> path;
        for (const auto& point : points) {
            if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number()) {
                if (error) *error = "the path \"" + id + "\" has a point that is not [x, y]";
                return false;
            }
            path.push_back({point[0].get<float>(), point[1].get<float>()});
        }
        AddPath(id, std::move(path));
    }
    return true;
}

void PathsController::AddPath(std::string id, std::vector<engine::Vec2> points) {
    // A repeated id replaces the earlier route.
    _paths.insert_or_assign(std::move(id), std::move(points));
}

void PathsController::SetFloor(std::vector<std::vector<engine::Vec2>> walkable,
                               std::vector<std::vector<engine::Vec2>> blocked) {
    _walkable = std::move(walkable);
    _blocked = std::move(blocked);
    _floorChanged = true;
}

const engine::NavRegion* PathsController::Region() const {
    if (_floorChanged) {
        // Cleared before the build, so a floor that fails is tried and logged once per SetFloor,
        // not on every request.
        _floorChanged = false;
        std::string error;
        _region = engine::NavRegion::Build(_walkable, _blocked, {}, &error);
        if (!_region)
            engine::log::Warning("Walkers go straight: the salon floor has no walkable region ({})", error);
    }
    return _region.get();
}

std::optional<std::vector<engine::Vec2>> PathsController::CalculatePath(engine::Vec2 from,
                                                                        engine::Vec2 to) const {
    const engine::NavRegion* region = Region();
    if (!region) return std::nullopt;
    auto corners = region->FindPath(from, to);
    // An empty result becomes nullopt, so a returned path has at least one corner, which back() in
    // CalculatePathToPoint relies on.
    if (corners.empty()) return std::nullopt;
    return corners;
}

std::vector<engine::Vec2> PathsController::CalculatePathToPoint(engine::Vec2 from, engine::Vec2 to) const {
    auto corners = CalculatePath(from, to);
    if (!corners) return {to};
    // The floor moves a target just off it onto its edge; the walker still ends where it was sent.
    corners->back() = to;
    return std::move(*corners);
}

std::vector<engine::Vec2> PathsController::CalculatePrescriptPath(std::string_view id,
                                                                  engine::Vec2 from) const {
    const auto* path = GetPathById(id);
    if (path == nullptr || path->empty()) return {from};
    std::vector<engine::Vec2> route = CalculatePathToPoint(from, path->front());
    // The way in ends on the route's first point, which the route repeats. With a way [A, P] and a
    // route [P, Q], the result is [A, P, Q]; with no way, the fallback [P] is popped and [P, Q]
    // remains.
    route.pop_back();
    route.insert(route.end(), path->begin(), path->end());
    return route;
}

const std::vector<engine::Vec2>* PathsController::GetPathById(std::string_view id) const {
    const auto it = _paths.find(id);
    return it == _paths.end() ? nullptr : &it->second;
}

}  // namespace veloria
