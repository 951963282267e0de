/*
 * Reads the floor plan's JSON into the shapes and queues that customers walk by: street, doorway,
 * area floors, furniture footprints, waiting lines and solid partition runs. The small helpers
 * turn points and sizes into polygons, and ReadCustomersPlan fills one plan from top to bottom.
 * Required keys are read with `at`, which throws when they are missing; the single catch then
 * drops the half-filled plan, so a caller gets a full read or nothing.
 */
#include "game/simulation/navigation/customers_plan.h"

#include "backend/bounded_json.h"
#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

namespace veloria {

namespace {

engine::Vec2 ReadPoint(const nlohmann::json& value) {
    // A value that is not a pair becomes the origin rather than an error, while a pair holding
    // something other than numbers throws and ends the whole read.
    if (!value.is_array() || value.size() != 2) return {0, 0};
    return {value[0].get<float>(), value[1].get<float>()};
}

std::vector<engine::Vec2> ReadPolygon(const nlohmann::json& value) {
    std::vector<engine::Vec2> points;
    if (value.is_array())
        for (const auto& point : value) points.push_back(ReadPoint(point));
    return points;
}

/// A strip `width` wide along the segment from `a` to `b`.
std::vector<engine::Vec2> Strip(engine::Vec2 a, engine::Vec2 b, float width) {
    const float dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    // A segment without length has no direction, and dividing by it would spoil the corners.
    if (length <= 0) return {};
    // Half the width along the segment's normal. From (0,0) to (10,0) with width 0.4 the offset is
    // (0, 0.2), giving corners at y = 0.2 and y = -0.2.
    const float nx = -dy / length * width / 2, ny = dx / length * width / 2;
    return {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
}

/// A footprint of w x d floor tiles around a slot's position, on the 2:1 floor grid.
std::vector<engine::Vec2> TileFootprint(engine::Vec2 centre, float w, float d) {
    std::vector<engine::Vec2> corners;
    // The corners go round the tile rectangle in order, so the result is a proper outline. A 1 x 1
    // footprint at the origin becomes the diamond (0, 0.8), (1.6, 0), (0, -0.8), (-1.6, 0).
    for (const auto [a, b] : {std::pair{-w / 2, -d / 2}, {w / 2, -d / 2}, {w / 2, d / 2}, {-w / 2, d / 2}})
        corners.push_back({centre.x + 1.6f * (a - b), centre.y - 0.8f * (a + b)});
    return corners;
}

}  // namespace

std::optional<CustomersPlan> ReadCustomersPlan(const std::string& text) {
    const auto document = backend::ParseBoundedJson(text);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    CustomersPlan plan;
    try {
        const auto& street = document.at("street");
        plan.west = ReadPoint(street.at("west"));
        plan.east = ReadPoint(street.at("east"));
        plan.pavement = ReadPolygon(street.at("pavement"));
        // Optional: without the list, or without a matching id, the plan keeps its default points.
        if (document.contains("spawn_points")) {
            for (const auto& point : document.at("spawn_points")) {
                if (point.at("id") == "entrance") plan.entrance = ReadPoint(point.at("point"));
                if (point.at("id") == "in_salon") plan.inSalon = ReadPoint(point.at("point"));
            }
        }
        // The doorway, as a strip across the wall from the pavement to the lobby.
        const auto& door = document.at("door");
        const engine::Vec2 from = ReadPoint(door.at("from")), to = ReadPoint(door.at("to"));
        const engine::Vec2 inside = ReadPoint(door.at("inside")), outside = ReadPoint(door.at("outside"));
        const engine::Vec2 mid{(from.x + to.x) / 2, (from.y + to.y) / 2};
        // Offsets from the middle of the door to each side, added to both door ends below. With
        // the door from (0,0) to (2,0), inside (1,3) and outside (1,-2), the strip has corners
        // (0,3), (2,3), (2,-2), (0,-2).
        const engine::Vec2 in{inside.x - mid.x, inside.y - mid.y}, out{outside.x - mid.x, outside.y - mid.y};
        plan.door = {{from.x + in.x, from.y + in.y},
                     {to.x + in.x, to.y + in.y},
                     {to.x + out.x, to.y + out.y},
                     {from.x + out.x, from.y + out.y}};
        for (const auto& area : document.at("areas"))
            plan.areaFloors[area.at("id").get<std::string>()] = ReadPolygon(area.at("floor"));
        for (const auto& slot : document.at("slots")) {
            if (slot.contains("footprint") && slot.at("footprint").size() == 2) {
                plan.footprints.push_back(
                    {slot.at("area").get<std::string>(), slot.at("index").get<int>(),
                     slot.value("type", std::string()),
                     TileFootprint(ReadPoint(slot.at("position")), slot.at("footprint")[0].get<float>(),
                                   slot.at("footprint")[1].get<float>())});
            }
            // Checked after the footprint, so a slot without a queue still blocks the floor.
            if (!slot.contains("queue")) continue;
            CustomersPlan::Line line;
            line.area = slot.at("area").get<std::string>();
            line.index = slot.at("index").get<int>();
            // One facing serves every point of the line.
            const float facing = slot.value("facing", 1.0f);
            for (const auto& point : slot.at("queue")) line.points.push_back({ReadPoint(point), facing});
            plan.lines[slot.at("id").get<std::string>()] = std::move(line);
        }
        for (const auto& wall : document.at("walls")) {
            if (wall.value("type", std::string()) != "partition") continue;
            const engine::Vec2 from = ReadPoint(wall.at("from")), to = ReadPoint(wall.at("to"));
            const float length = std::hypot(to.x - from.x, to.y - from.y);
            // Both helpers below divide by the length.
            if (length <= 0) continue;
            // The run from one opening to the next is solid.
            std::vector<std::pair<float, float>> gaps;
            for (const auto& opening : wall.value("openings", nlohmann::json::array())) {
                const auto along = [&](engine::Vec2 p) {
                    // Projects a point onto the wall, as a distance from its `from` end.
                    return ((p.x - from.x) * (to.x - from.x) + (p.y - from.y) * (to.y - from.y)) / length;
                };
                float a = along(ReadPoint(opening.at("from"))), b = along(ReadPoint(opening.at("to")));
                // An opening may be written in either direction, so its ends are put in order.
                gaps.emplace_back(std::min(a, b), std::max(a, b));
            }
            // The sweep below needs the gaps by their start. On a wall of length 10 with openings
            // 2 to 3 and 6 to 8 it leaves strips 0 to 2, 3 to 6 and 8 to 10.
            std::sort(gaps.begin(), gaps.end());
            float at = 0;
            const auto point = [&](float t) {
                return engine::Vec2{from.x + (to.x - from.x) * t / length,
                                    from.y + (to.y - from.y) * t / length};
            };
            for (const auto& [start, end] : gaps) {
                if (start > at) plan.partitions.push_back(Strip(point(at), point(start), 0.4f));
                // Taking the maximum handles overlaps: after a gap from 2 to 5, one from 3 to 4
                // must not move the position back.
                at = std::max(at, end);
            }
            if (at < length) plan.partitions.push_back(Strip(point(at), point(length), 0.4f));
        }
        plan.receptionSlot = document.at("reception_queue").at("slot").get<std::string>();
        // The array's order is kept.
        for (const auto& id : document.at("reception_queue").at("workplace_queues"))
            plan.workplaceOrder.push_back(id.get<std::string>());
        plan.registerSlot = document.at("cash_register_queue").at("slot").get<std::string>();
    } catch (const nlohmann::json::exception& error) {
        engine::log::Error("The floor plan's customer data cannot be read: {}", error.what());
        return std::nullopt;
    }
    return plan;
}

}  // namespace veloria
