#pragma once

#include "engine/render/draw_types.h"
#include "game/simulation/i_service_station.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace veloria {

/// What the customers' part of the floor plan says: the street, the door, the floors, the lines.
struct CustomersPlan {
    engine::Vec2 west{0, 0}, east{0, 0}, entrance{-20.4f, -23.2f}, inSalon{10.5f, -18.4f};
    std::vector<engine::Vec2> pavement, door;
    std::map<std::string, std::vector<engine::Vec2>, std::less<>> areaFloors;
    struct Line {
        std::string area;
        int index = 0;
        std::vector<StandPoint> points;
    };
    std::map<std::string, Line, std::less<>> lines;
    std::string receptionSlot, registerSlot;
    std::vector<std::string> workplaceOrder;
    /// What stands in a slot blocks its footprint.
    struct Footprint {
        std::string area;
        int index = 0;
        std::string type;
        std::vector<engine::Vec2> polygon;
    };
    std::vector<Footprint> footprints;
    /// The solid stretches of the walls between rooms, as thin strips.
    std::vector<std::vector<engine::Vec2>> partitions;
};

/// Reads the customers' part of the floor plan (`content/scenes/salon_plan.json`); nothing when it is not a
/// plan.
[[nodiscard]] std::optional<CustomersPlan> ReadCustomersPlan(const std::string& text);

}  // namespace veloria
