#pragma once

#include "engine/render/draw_types.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class NavRegion;
}

namespace veloria {

/// The routes walkers take across the salon: the named paths drawn on the floor plan (from the street into
/// the salon, from the register and the lobby back out) and the shortest ways across the walkable floor.
/// Customers and employees share it; every calculation is synchronous.
class PathsController {
public:
    PathsController();
    ~PathsController();
    PathsController(const PathsController&) = delete;
    PathsController& operator=(const PathsController&) = delete;

    /// Reads the named paths from the floor plan's JSON text; false, with the reason, when it has none.
    bool LoadPaths(std::string_view planJson, std::string* error = nullptr);
    void AddPath(std::string id, std::vector<engine::Vec2> points);
    /// Where walkers may go: the walkable polygons minus the blocked ones. An empty or broken floor leaves
    /// walkers going straight. The floor is worked out when a way is next asked for, so that the many
    /// changes of a salon being loaded or rebuilt cost one working out.
    void SetFloor(std::vector<std::vector<engine::Vec2>> walkable,
                  std::vector<std::vector<engine::Vec2>> blocked);

    /// The corners from `from` to `to`, both ends included; nothing when no way joins them.
    [[nodiscard]] std::optional<std::vector<engine::Vec2>> CalculatePath(engine::Vec2 from,
                                                                         engine::Vec2 to) const;
    /// A way that ends exactly at `to`; the single point `to` when the floor has none.
    [[nodiscard]] std::vector<engine::Vec2> CalculatePathToPoint(engine::Vec2 from, engine::Vec2 to) const;
    /// A way onto the named path's first point, then along it; the single point `from` for an unknown name.
    [[nodiscard]] std::vector<engine::Vec2> CalculatePrescriptPath(std::string_view id,
                                                                   engine::Vec2 from) const;
    /// The named path's points, or null.
    [[nodiscard]] const std::vector<engine::Vec2>* GetPathById(std::string_view id) const;

private:
    [[nodiscard]] const engine::NavRegion* Region() const;

    std::map<std::string, std::vector<engine::Vec2>, std::less<>> _paths;
    std::vector<std::vector<engine::Vec2>> _walkable, _blocked;
    mutable bool _floorChanged = false;
    mutable std::unique_ptr<engine::NavRegion> _region;
};

}  // namespace veloria
