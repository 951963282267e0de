/*
 * Reads the salon's floor plan from JSON and answers geometric questions about it. Parse walks the
 * document once and hands points, decor and wall types to small readers that throw on bad input;
 * Parse catches, so a caller gets a whole plan or none. Afterwards WallPoint rests on AreaAt,
 * which rests on PolygonContains. The queries change nothing, so they can be called in any order.
 */
#include "game/salon/views/salon_plan.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "backend/bounded_json.h"

namespace veloria {

namespace {

using nlohmann::json;

// Throws when the array holds fewer than two numbers, which fails the whole plan; further elements
// are ignored.
engine::Vec2 ReadPoint(const json& value) { return {value.at(0).get<float>(), value.at(1).get<float>()}; }

std::vector<engine::Vec2> ReadPoints(const json& value) {
    std::vector<engine::Vec2> points;
    for (const auto& point : value) points.push_back(ReadPoint(point));
    return points;
}

SalonPlan::Decor ReadDecor(const json& value) {
    SalonPlan::Decor decor;
    decor.sprite = value.at("sprite").get<std::string>();
    decor.position = ReadPoint(value.at("position"));
    decor.kind = value.value("class", std::string());
    decor.area = value.value("area", std::string());
    // Standing is already the default of Decor, so the last branch only has to reject unknown
    // names.
    const std::string layer = value.value("layer", std::string("standing"));
    if (layer == "floor") {
        decor.layer = SalonPlan::DecorLayer::Floor;
    } else if (layer == "wall") {
        decor.layer = SalonPlan::DecorLayer::Wall;
    } else if (layer != "standing") {
        throw std::invalid_argument("unknown decor layer \"" + layer + "\"");
    }
    decor.closed = value.value("closed", false);
    decor.mirror = value.value("mirror", false);
    return decor;
}

// An unknown name throws instead of falling back to a default, so a misspelt wall stops the plan
// from loading.
SalonPlan::WallType ReadWallType(const std::string& type) {
    if (type == "back") return SalonPlan::WallType::Back;
    if (type == "front") return SalonPlan::WallType::Front;
    if (type == "partition") return SalonPlan::WallType::Partition;
    throw std::invalid_argument("unknown wall type \"" + type + "\"");
}

}  // namespace

// Counts the edges crossed by a ray from the point towards larger x; an odd count means inside.
// For the square (0,0), (4,0), (4,4), (0,4) and the point (2,1), only the edge at x = 4 lies to
// the right, so the result flips once to true.
bool PolygonContains(const std::vector<engine::Vec2>& polygon, engine::Vec2 point) {
    bool inside = false;
    // With an empty polygon j wraps round, but the body never runs and the answer is false.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const engine::Vec2 a = polygon[i], b = polygon[j];
        // An edge counts only when exactly one end lies above the point, so a corner level with
        // the point is not counted twice. Horizontal edges fail this test, which keeps the
        // division below from dividing by zero.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

// This is the average of the corners, not the centre of mass: many corners on one side pull it
// that way. An empty floor gives the origin.
engine::Vec2 SalonPlan::Area::Centre() const {
    engine::Vec2 centre{0, 0};
    for (const engine::Vec2 corner : floor) centre += corner;
    return floor.empty() ? centre : centre / static_cast<float>(floor.size());
}

engine::Vec2 SalonPlan::FloorPoint(const Area& area) const {
    return area.floorMarker.value_or(area.Centre());
}

engine::Vec2 SalonPlan::WallPoint(const Area& area) const {
    if (area.wallMarker) return *area.wallMarker;
    // Back walls stand 5 units tall; a piece belongs to the room right in front of its foot, as it is drawn.
    constexpr float kHalfHeight = 2.5f;
    constexpr float kStep = 0.5f;
    std::vector<engine::Vec2> feet;
    for (const auto& run : walls) {
        if (run.type != WallType::Back) continue;
        const engine::Vec2 along = run.to - run.from;
        const float length = std::hypot(along.x, along.y);
        // Samples the middle of each half-unit step, so a run 2 long is tested at 0.25, 0.75, 1.25
        // and 1.75. A run of no length takes no samples, so the division by length is never
        // reached.
        for (float t = kStep * 0.5f; t < length; t += kStep) {
            const engine::Vec2 foot = run.from + along * (t / length);
            // Looks half a unit below the foot, since y points up and the room lies in front: a
            // foot at (3, 4) tests (3, 3.5). Areas are compared by address, so the argument must
            // be an element of this plan's own list, not a copy.
            if (AreaAt({foot.x, foot.y - 0.5f}) == &area) feet.push_back(foot);
        }
    }
    if (feet.empty()) return area.Centre() + engine::Vec2{0, 2 * kHalfHeight};
    // Feet are gathered in the order of the runs, and the middle one by count is taken; of four
    // feet that is the third.
    return feet[feet.size() / 2] + engine::Vec2{0, kHalfHeight};
}

// Where floors overlap, the area listed first wins. The pointer refers into the areas vector and
// holds only while that vector is unchanged.
const SalonPlan::Area* SalonPlan::AreaAt(engine::Vec2 point) const {
    for (const auto& area : areas) {
        if (PolygonContains(area.floor, point)) return &area;
    }
    return nullptr;
}

std::optional<SalonPlan> SalonPlan::Parse(std::string_view text, std::string* error) {
    try {
        const json document = backend::ParseBoundedJson(text);
        // The parser reports bad text through a discarded value, so it has to be turned into an
        // exception here to reach the common handler.
        if (document.is_discarded()) throw std::invalid_argument("not JSON, or nested too deep");
        SalonPlan plan;
        const auto& camera = document.at("camera");
        plan.cameraStart = ReadPoint(camera.at("start"));
        if (const auto tint = document.find("night_tint"); tint != document.end()) {
            // Channels are authored from 0 to 255 and stored from 0 to 1, so 51 becomes 0.2.
            // Without the key the tint stays white, which changes no colour.
            const auto channels = tint->get<std::vector<float>>();
            if (channels.size() != 3) throw std::invalid_argument("the night tint needs three channels");
            plan.nightTint = {channels[0] / 255, channels[1] / 255, channels[2] / 255, 1};
        }
        for (const auto& light : document.value("night_lights", json::array()))
            plan.nightLights.push_back({ReadPoint(light.at("position")), light.value("size", 4.0f),
                                        light.value("area", std::string()), light.value("brightness", 1.0f)});
        for (const auto& area : document.at("areas")) {
            plan.areas.push_back({area.at("id").get<std::string>(), ReadPoints(area.at("floor"))});
            if (area.contains("floor_marker"))
                plan.areas.back().floorMarker = ReadPoint(area.at("floor_marker"));
            if (area.contains("wall_marker"))
                plan.areas.back().wallMarker = ReadPoint(area.at("wall_marker"));
            if (plan.areas.back().floor.size() < 3)
                throw std::invalid_argument("an area's floor needs three corners");
        }
        for (const auto& run : document.at("walls")) {
            SalonPlan::WallRun wall;
            wall.type = ReadWallType(run.at("type").get<std::string>());
            wall.from = ReadPoint(run.at("from"));
            wall.to = ReadPoint(run.at("to"));
            for (const auto& opening : run.value("openings", json::array())) {
                wall.openings.emplace_back(ReadPoint(opening.at("from")), ReadPoint(opening.at("to")));
            }
            plan.walls.push_back(std::move(wall));
        }
        plan.wallCorners = ReadPoints(document.value("wall_corners", json::array()));
        for (const auto& slot : document.at("slots")) {
            plan.slots.push_back({slot.at("id").get<std::string>(), slot.at("area").get<std::string>(),
                                  slot.at("index").get<int>(), slot.value("type", std::string()),
                                  slot.at("allowed").get<std::vector<std::string>>(),
                                  ReadPoint(slot.at("position"))});
            // The key must be present and the list must name something, as an empty list would
            // leave a slot nothing can fill.
            if (plan.slots.back().allowed.empty()) throw std::invalid_argument("a slot allows no equipment");
        }
        for (const auto& decor : document.value("decor", json::array()))
            plan.decor.push_back(ReadDecor(decor));
        for (const auto& thing : document.value("scenery", json::array()))
            plan.scenery.push_back(ReadDecor(thing));
        const auto& street = document.at("street");
        plan.pavement = ReadPoints(street.at("pavement"));
        plan.road = ReadPoints(street.at("road"));
        plan.kerbFrom = ReadPoint(street.at("kerb").at("from"));
        plan.kerbTo = ReadPoint(street.at("kerb").at("to"));
        return plan;
    } catch (const std::exception& problem) {
        // The plan is local to the try block, so a failure half-way leaves nothing behind but the
        // reason.
        if (error) *error = problem.what();
        return std::nullopt;
    }
}

}  // namespace veloria
