#pragma once

#include "engine/render/draw_types.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Where walkers may go: walkable polygons minus blocked ones (furniture footprints), shrunk by the walker's
/// radius so bodies keep clear of walls. Paths are the corners of the shortest way across it.
class NavRegion {
public:
    struct Settings {
        float cellSize = 0.15f;    ///< world units per cell of the walkable grid
        float agentRadius = 0.6f;  ///< how far walkers keep from edges
    };

    /// Builds the region; nothing (and the reason in `error`) when no walkable area is left.
    [[nodiscard]] static std::unique_ptr<NavRegion> Build(const std::vector<std::vector<Vec2>>& walkable,
                                                          const std::vector<std::vector<Vec2>>& blocked,
                                                          const Settings& settings,
                                                          std::string* error = nullptr);
    ~NavRegion();
    NavRegion(const NavRegion&) = delete;
    NavRegion& operator=(const NavRegion&) = delete;

    /// The corners from `from` to `to`, both included (each moved onto the region first). Empty when no way
    /// joins them; a target outside the region leads to the nearest point inside.
    [[nodiscard]] std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;
    /// The nearest walkable point, or nothing when the region is too far away.
    [[nodiscard]] std::optional<Vec2> NearestPoint(Vec2 point) const;
    [[nodiscard]] bool IsWalkable(Vec2 point) const;

private:
    struct State;
    explicit NavRegion(std::unique_ptr<State> state);
    std::unique_ptr<State> _state;
};

}  // namespace engine
