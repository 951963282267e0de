#pragma once

#include "engine/render/draw_types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

/// The salon's floor plan as authored: rooms, wall runs, equipment slots, dressing and the street around it.
/// World units, x right and y up on the screen plane.
struct SalonPlan {
    struct Area {
        std::string id;
        std::vector<engine::Vec2> floor;
        /// Where the markers of its floor and walls stand in construction mode, when the plan says.
        std::optional<engine::Vec2> floorMarker, wallMarker;
        /// The middle of the floor's corners.
        [[nodiscard]] engine::Vec2 Centre() const;
    };
    enum class WallType : std::uint8_t { Back, Front, Partition };
    struct WallRun {
        WallType type = WallType::Back;
        engine::Vec2 from{0, 0}, to{0, 0};
        /// Stretches of the run left open (doorways), each from one point to another on it.
        std::vector<std::pair<engine::Vec2, engine::Vec2>> openings;
    };
    struct Slot {
        std::string id;
        std::string area;
        int index = 0;
        std::string type;  ///< the kind of equipment it takes: "Workplace", "Decor" ...
        std::vector<std::string> allowed;
        engine::Vec2 position{0, 0};
    };
    enum class DecorLayer : std::uint8_t { Standing, Floor, Wall };
    struct Decor {
        std::string sprite;  ///< "sheet:name", or a name in the decor sheet
        engine::Vec2 position{0, 0};
        std::string kind;  ///< the decor's class, when it has one
        std::string area;  ///< empty: outside every area
        DecorLayer layer = DecorLayer::Standing;
        bool closed = false;  ///< shown only while its area is shut
        bool mirror = false;
    };

    engine::Vec2 cameraStart{0, 0};
    /// Multiplied into the salon's colours at night.
    engine::Color nightTint = engine::Color::White();
    /// A lamp, window or lit room that glows through the night; `size` is the glow's width in world units,
    /// `brightness` its opacity, and a light with an area shines only while that area is open.
    struct NightLight {
        engine::Vec2 position{0, 0};
        float size = 4;
        std::string area;
        float brightness = 1;
    };
    std::vector<NightLight> nightLights;
    std::vector<Area> areas;
    std::vector<WallRun> walls;
    std::vector<engine::Vec2> wallCorners;
    std::vector<Slot> slots;
    std::vector<Decor> decor;
    std::vector<Decor> scenery;
    std::vector<engine::Vec2> pavement, road;
    engine::Vec2 kerbFrom{0, 0}, kerbTo{0, 0};

    /// Where the area's floor marker stands: as the plan says, else the middle of its corners.
    [[nodiscard]] engine::Vec2 FloorPoint(const Area& area) const;
    /// Where the area's walls marker stands: as the plan says, else half-way up the middle of the back
    /// walls along its floor, or above its centre without any.
    [[nodiscard]] engine::Vec2 WallPoint(const Area& area) const;
    /// The area whose floor holds the point, or null.
    [[nodiscard]] const Area* AreaAt(engine::Vec2 point) const;
    /// The plan read from its JSON text, or nothing with a reason in `error`.
    [[nodiscard]] static std::optional<SalonPlan> Parse(std::string_view json, std::string* error = nullptr);
};

/// Whether a point lies inside a simple polygon (either winding).
[[nodiscard]] bool PolygonContains(const std::vector<engine::Vec2>& polygon, engine::Vec2 point);

}  // namespace veloria
