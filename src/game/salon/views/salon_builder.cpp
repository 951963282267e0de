/*
 * Builds the salon scene from a plan: ground, walls, equipment and decor become sprite or mesh
 * nodes under the street, the building or the node of their area. Layer methods choose sprite
 * names and positions, then hand them to Fill for ground polygons, Stand for upright things sorted
 * by depth, or Hang for back walls and what is on them. Sprites are looked up by "sheet:name", and
 * names that Find cannot resolve are collected in a missing list while the build carries on. The
 * layers share a running count that fixes the paint order on back walls, so the order in which
 * they run matters.
 */
#include "game/salon/views/salon_builder.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/render/sprite_mesh.h"
#include "engine/scene/node.h"
#include "game/salon/views/floor_fill.h"
#include "game/salon/views/world_mesh.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace veloria {

namespace {

using engine::Vec2;

/// One tile along the floor grid's x and y, in world units.
constexpr Vec2 kTileX{1.6f, -0.8f};
constexpr Vec2 kTileY{-1.6f, -0.8f};
/// The lawn reaches past everything the camera can show from inside its borders.
constexpr engine::Rect kLawn{-40, -80, 82, 112};
// Searched in this order; the first sheet that holds a piece's base supplies its other parts too.
constexpr const char* kEquipmentSheets[] = {"equipment_front", "equipment_beauty", "equipment_spa",
                                            "equipment_wellness", "equipment_seats"};
/// A piece's parts in front of its base sit a little nearer, so that whoever uses it fits between.
constexpr const char* kFrontParts[] = {"front", "stool", "door"};
// Nearer means a smaller depth value, so these amounts are subtracted from the y a thing sorts by.
constexpr float kFrontPartNearer = 0.45f;
/// Ornament indices run from 0 to 8.
constexpr int kOrnaments = 9;
constexpr float kFrontWallNearer = 0.25f;
constexpr float kKerbNearer = 0.3f;

/// Ground orders, bottom first.
enum GroundOrder : std::uint8_t { Lawn, Road, Pavement, Floor, FloorDecor };

// Tells the two grid directions apart whichever end comes first: (1.6, -0.8) and its reverse
// (-1.6, 0.8) both give true, while (-1.6, -0.8) gives false.
bool IsAlongX(Vec2 a, Vec2 b) { return ((b.x - a.x) > 0) == ((b.y - a.y) < 0); }

// Projects p onto the segment, then allows 1% of its length past either end and 0.2 units to the
// side. A segment of no length matches nothing, because t becomes NaN and fails the comparisons.
bool OnSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float t = glm::dot(p - a, ab) / glm::dot(ab, ab);
    return t >= -0.01f && t <= 1.01f && glm::distance(p, a + ab * t) < 0.2f;
}

}  // namespace

void SalonBuilder::Build(engine::Node& root) {
    _root = &root;
    // The street and building nodes must exist before the layers run, since AreaNode falls back to
    // the building for things without an area.
    _street = &root.CreateChild("Street");
    _building = &root.CreateChild("Building");
    for (const auto& area : _plan.areas) AreaNode(area.id);
    Street();
    Floors();
    // Walls must come before Decor: both draw from the same hanging count, and a later number
    // paints on top. Swapped, windows and pictures would vanish behind their walls.
    Walls();
    Equipment();
    Decor();
}

const engine::SpriteFrame* SalonBuilder::Find(const std::string& name) {
    const engine::SpriteFrame* frame = _sprites ? _sprites(name) : nullptr;
    // A name is recorded once however often it is asked for. With no sprite source set, every name
    // asked for here counts as missing.
    if (!frame && std::find(_missing.begin(), _missing.end(), name) == _missing.end())
        _missing.push_back(name);
    return frame;
}

const std::string& SalonBuilder::LookOf(const std::map<std::string, std::string>& looks,
                                        const std::string& area) {
    // Static because a reference is returned; a local string would be gone by the time the caller
    // reads it.
    static const std::string kDefault = "default";
    const auto found = looks.find(area);
    return found == looks.end() ? kDefault : found->second;
}

std::string SalonBuilder::DecorSprite(std::string_view piece, std::string_view look,
                                      std::string_view facing) {
    // "Hanger" in the premium look is "world_decor_white_gold:Hanger_WhiteGold"; a wall piece ends in its
    // facing: "world_decor_pomella:window_wide_Pomella_y".
    static const std::map<std::string, std::string, std::less<>> kSuffixes{
        {"recolor", "Recolor"}, {"white_gold", "WhiteGold"}, {"pomella", "Pomella"}};
    const auto suffix = kSuffixes.find(look);
    // The default look, and any look without a suffix here, uses the plain sheet.
    if (suffix == kSuffixes.end()) return "world_decor:" + std::string(piece) + std::string(facing);
    return "world_decor_" + std::string(look) + ":" + std::string(piece) + "_" + suffix->second +
           std::string(facing);
}

std::string SalonBuilder::DressedFor(const std::string& sprite, const std::string& look) const {
    constexpr std::string_view kSheet = "world_decor:";
    // The length check leaves at least two characters after the sheet prefix, which the facing's
    // substr below needs.
    if (look == "default" || !_sprites || !sprite.starts_with(kSheet) || sprite.size() < kSheet.size() + 2)
        return sprite;
    const std::string_view name = std::string_view(sprite).substr(kSheet.size());
    const std::string_view facing = name.substr(name.size() - 2);
    if (facing != "_x" && facing != "_y") return sprite;
    std::string dressed = DecorSprite(name.substr(0, name.size() - 2), look, facing);
    // Probes the source directly instead of through Find, so a look without its own version of a
    // piece falls back to the plain sprite and is not reported missing.
    return _sprites(dressed) ? dressed : sprite;
}

engine::Node& SalonBuilder::AreaNode(std::string_view area) {
    if (area.empty()) return *_building;
    // Searches the root's direct children by name, so repeated calls for one area share a node.
    for (const auto& child : _root->Children()) {
        if (child->Name() == area) return *child;
    }
    return _root->CreateChild(std::string(area));
}

// ---- placing
// ------------------------------------------------------------------------------------------------

void SalonBuilder::Fill(engine::Node& parent, const std::string& name, const std::string& sprite,
                        const std::vector<Vec2>& polygon, std::int16_t order) {
    const engine::SpriteFrame* frame = Find(sprite);
    if (!frame) return;
    std::vector<engine::Vertex> vertices;
    std::vector<std::uint16_t> indices;
    // Returns before a child is created, so a polygon that cannot be filled leaves no empty node.
    // The fill's default origin keeps all floors on one shared grid.
    if (!AppendFloorFill(vertices, indices, polygon, *frame)) return;
    auto& mesh = parent.CreateChild(name).AddComponent<WorldMesh>();
    mesh.SetTriangles(frame->texture, std::move(vertices), std::move(indices));
    mesh.SetSorting(Ground, order, 0);
}

void SalonBuilder::Stand(engine::Node& parent, const std::string& name, const std::string& sprite,
                         Vec2 position, float depthY, bool mirror, bool outdoors) {
    const engine::SpriteFrame* frame = Find(sprite);
    if (!frame) return;
    auto& node = parent.CreateChild(name);
    // Positions come in world units, so the parent's own position is taken off.
    node.SetLocalPosition(position - (parent.WorldPosition()));
    auto& renderer = node.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(frame);
    renderer.SetFlipX(mirror);
    renderer.SetSorting(outdoors && IsBehindBuilding(position) ? BehindBuilding : Standing, 0);
    // The offset replaces the node's y with depthY for sorting: standing at y = 3 with depthY 2.55
    // gives -0.45, slightly nearer than its place on screen.
    renderer.SetDepthOffset(depthY - position.y);
}

void SalonBuilder::Hang(engine::Node& parent, const std::string& name, const std::string& sprite,
                        Vec2 position, bool mirror) {
    const engine::SpriteFrame* frame = Find(sprite);
    if (!frame) return;
    auto& node = parent.CreateChild(name);
    node.SetLocalPosition(position - parent.WorldPosition());
    auto& renderer = node.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(frame);
    renderer.SetFlipX(mirror);
    // Back walls and what hangs on them paint in the order they were laid, like paper on paper.
    renderer.SetSorting(BackWalls, 0);
    // Cancels the node's y, leaving minus the running count as the depth, so height on the screen
    // plays no part and a later piece lies over an earlier one.
    renderer.SetDepthOffset(-position.y - static_cast<float>(++_hung));
}

bool SalonBuilder::IsBehindBuilding(Vec2 point) const {
    if (_plan.AreaAt(point)) return false;
    // Looks straight down the screen in half-unit steps, as far as 39.5 units. An area found below
    // means the building stands in front of the point.
    for (int step = 1; step < 80; ++step) {
        if (_plan.AreaAt({point.x, point.y - 0.5f * static_cast<float>(step)})) return true;
    }
    return false;
}

// ---- the layers
// ---------------------------------------------------------------------------------------------

void SalonBuilder::Street() {
    const std::vector<Vec2> lawn{{kLawn.x, kLawn.y + kLawn.height},
                                 {kLawn.x + kLawn.width, kLawn.y + kLawn.height},
                                 {kLawn.x + kLawn.width, kLawn.y},
                                 {kLawn.x, kLawn.y}};
    Fill(*_street, "Lawn", "world_street:ground/lawn", lawn, Lawn);
    Fill(*_street, "Road", "world_street:ground/road", _plan.road, Road);
    Fill(*_street, "Pavement", "world_street:ground/pavement", _plan.pavement, Pavement);
    const Vec2 a = _plan.kerbFrom, b = _plan.kerbTo;
    // Rounds the kerb to whole tiles and centres each stone in an equal share: from (0, 0) to (16,
    // -8) is 10 stones, the first at (0.8, -0.4). Below half a tile the count is zero and the
    // loop, with its division, is skipped.
    const int stones = static_cast<int>(std::round(glm::distance(a, b) / glm::length(kTileX)));
    for (int i = 0; i < stones; ++i) {
        const Vec2 p = a + (b - a) * ((static_cast<float>(i) + 0.5f) / static_cast<float>(stones));
        Stand(*_street, "Kerb", "world_street:kerb", p, p.y - kKerbNearer);
    }
    for (const auto& thing : _plan.scenery) {
        // A name with a colon already says its sheet; others are taken from the street sheet.
        const std::string sprite =
            thing.sprite.find(':') == std::string::npos ? "world_street:" + thing.sprite : thing.sprite;
        Stand(*_street, thing.sprite, sprite, thing.position, thing.position.y, thing.mirror, true);
    }
}

void SalonBuilder::Floors() {
    for (const auto& area : _plan.areas) {
        // Areas that are not open share one locked picture, whatever floor look is stored for
        // them.
        const std::string sprite = IsOpen(area.id)
                                       ? "world_floors:" + area.id + "/" + LookOf(_looks.floors, area.id)
                                       : "world_floors:locked";
        Fill(AreaNode(area.id), "Floor", sprite, area.floor, Floor);
    }
}

void SalonBuilder::Walls() {
    for (const auto& run : _plan.walls) {
        const bool alongX = IsAlongX(run.from, run.to);
        // Runs are laid from their end that is higher on the screen.
        const Vec2 start = run.from.y >= run.to.y ? run.from : run.to;
        const Vec2 end = run.from.y >= run.to.y ? run.to : run.from;
        const Vec2 step = alongX ? kTileX : kTileY;
        const float length = glm::distance(start, end) / glm::length(step);
        // The small tolerance absorbs rounding: 2.99998 tiles gives three whole pieces rather than
        // two and a sliver. A run of 3.5 tiles gives whole = 3 and pieces = 4, the last with
        // fraction 0.5.
        const int whole = static_cast<int>(std::floor(length + 1e-4f));
        const int pieces = static_cast<int>(std::ceil(length - 1e-4f));
        for (int i = 0; i < pieces; ++i) {
            const Vec2 p = start + step * static_cast<float>(i);
            const float fraction = i < whole ? 1.0f : length - static_cast<float>(whole);
            const Vec2 q = p + step * fraction;
            const Vec2 mid = (p + q) * 0.5f;
            bool open = false;
            // Tests the piece's middle, so a piece that merely touches the end of an opening
            // stays, while one whose middle lies in it is left out entirely.
            for (const auto& [from, to] : run.openings) open = open || OnSegment(mid, from, to);
            if (!open) WallPiece(run.type, alongX, p, q, fraction);
        }
    }
    // Hung after all the runs, so corners cover the joints where back walls meet.
    for (const Vec2 corner : _plan.wallCorners) Hang(*_building, "Corner", "world_walls:corner_back", corner);
}

void SalonBuilder::WallPiece(SalonPlan::WallType type, bool alongX, Vec2 p, Vec2 q, float fraction) {
    const std::string facing = alongX ? "x" : "y";
    const Vec2 mid = (p + q) * 0.5f;
    // A back wall or partition takes the look of the room on its near side.
    const SalonPlan::Area* near = _plan.AreaAt({mid.x, mid.y - 0.5f});
    // If no room lies directly below the middle, tries again half a tile down the wall's own
    // direction.
    if (!near) near = _plan.AreaAt({mid.x + (alongX ? 0.8f : -0.8f), mid.y - 0.4f});
    const bool nearOpen = near && IsOpen(near->id);
    std::string sprite;
    if (type == SalonPlan::WallType::Back) {
        sprite = nearOpen
                     ? "world_walls:" + near->id + "/" + LookOf(_looks.walls, near->id) + "/back_" + facing
                     : "world_walls:locked/back_" + facing;
    } else if (type == SalonPlan::WallType::Front) {
        sprite = "world_walls:front_" + facing;
    } else {
        const SalonPlan::Area* far = _plan.AreaAt({mid.x, mid.y + 0.5f});
        // A partition looks locked only when neither side is open; a side with no room counts as
        // not open. One open room is enough for the normal picture.
        const bool bothShut = !nearOpen && !(far && IsOpen(far->id));
        sprite = bothShut ? "world_walls:locked/partition_" + facing : "world_walls:partition_" + facing;
    }
    engine::Node& parent = near ? AreaNode(near->id) : *_building;
    if (fraction >= 1) {
        if (type == SalonPlan::WallType::Back) {
            Hang(parent, "Wall", sprite, p);
        } else {
            // Drawn from its start p but sorted by its middle, which stands for the whole slanted
            // piece better than either end.
            Stand(parent, "Wall", sprite, p,
                  mid.y - (type == SalonPlan::WallType::Front ? kFrontWallNearer : 0));
        }
        return;
    }
    // A run that ends part-way through a tile: the piece is cut off at the run's end.
    const engine::SpriteFrame* frame = Find(sprite);
    if (!frame) return;
    const Vec2 size = frame->size / engine::SpriteRenderer::kPixelsPerUnit;
    // Places the picture with its pivot on p. The pivot's y counts from the top: size 2 by 4 with
    // pivot (0.5, 0.25) puts the left edge at p.x - 1 and the bottom at p.y - 3.
    engine::Rect dest{p.x - frame->pivot.x * size.x, p.y - (1 - frame->pivot.y) * size.y, size.x, size.y};
    engine::Rect uv = frame->uv;
    // The share of the picture's width that lies left of the run's end. Picture and UVs are
    // trimmed by the same share, so the texture is cut rather than squeezed.
    const float cut = std::clamp((q.x - dest.x) / dest.width, 0.0f, 1.0f);
    if (q.x > p.x) {
        dest.width *= cut;
        uv.width *= cut;
    } else {
        // This run goes left, so the right part is kept. The edge must move before the width
        // shrinks: x = -1.6, width 1.6 and cut 0.5 give x = -0.8 and width 0.8.
        dest.x += dest.width * cut;
        dest.width *= 1 - cut;
        uv.x += uv.width * cut;
        uv.width *= 1 - cut;
    }
    std::vector<engine::Vertex> vertices;
    engine::AppendQuad(vertices, dest, uv, 0xFFFFFFFF, engine::YAxis::Up);
    auto& mesh = parent.CreateChild("Wall").AddComponent<WorldMesh>();
    mesh.SetTriangles(frame->texture, std::move(vertices), {0, 1, 2, 0, 2, 3});
    if (type == SalonPlan::WallType::Back) {
        // The mesh is given its depth outright, with no node y to cancel, but takes its number
        // from the same count as Hang to keep its place among the hung pieces.
        mesh.SetSorting(BackWalls, 0, -static_cast<float>(++_hung));
    } else {
        mesh.SetSorting(Standing, 0, mid.y - (type == SalonPlan::WallType::Front ? kFrontWallNearer : 0));
    }
}

void SalonBuilder::Equipment() {
    if (!_withEquipment) return;
    for (const auto& slot : _plan.slots) {
        if (!IsOpen(slot.area)) continue;
        engine::Node& area = AreaNode(slot.area);
        // Needs at least one allowed piece per slot; the first one is shown, in its default look.
        engine::Node& node = area.CreateChild(slot.allowed.front());
        node.SetLocalPosition(slot.position - area.WorldPosition());
        // StandPiece probes sheets without recording failures, so the missing base is noted here.
        if (!StandPiece(node, slot.allowed.front(), "default", slot.position))
            _missing.push_back(slot.allowed.front() + "/default/base");
    }
}

bool SalonBuilder::StandPiece(engine::Node& parent, const std::string& piece, const std::string& look,
                              Vec2 position, bool ornaments) {
    const std::string base = piece + "/" + look + "/base";
    std::string sheet;
    // Each look other than the default has sheets of its own: equipment_front_recolor, ...
    const std::string suffix = look == "default" ? std::string() : "_" + look;
    for (const char* candidate : kEquipmentSheets) {
        const std::string name = std::string(candidate) + suffix;
        if (_sprites && _sprites(name + ":" + base)) {
            sheet = name;
            break;
        }
    }
    if (sheet.empty()) {
        // Decor is one picture, in the decor sheet of its look.
        const std::string decor = DecorSprite(piece, look);
        // Returning false before anything is created lets the caller decide what a piece without a
        // picture means.
        if (!_sprites || !_sprites(decor)) return false;
        Stand(parent, "base", decor, position, position.y);
        return true;
    }
    const std::string prefix = sheet + ":" + piece + "/" + look + "/";
    Stand(parent, "base", prefix + "base", position, position.y);
    for (const char* part : kFrontParts) {
        // Front parts are optional, so they are probed first; going straight to Stand would list
        // each absent one as missing.
        if (!_sprites(prefix + part)) continue;
        Stand(parent, part, prefix + part, position, position.y - kFrontPartNearer);
    }
    for (int index = 0; ornaments && index < kOrnaments; ++index) {
        const std::string part = "ornament_" + std::to_string(index);
        if (!_sprites(prefix + part)) continue;
        Stand(parent, part, prefix + part, position, position.y - kFrontPartNearer);
        // Ornaments start hidden. This relies on Stand having just appended its node as the last
        // child, which the probe above ensures; otherwise another part would be hidden.
        parent.Children().back()->SetActive(false);
    }
    return true;
}

void SalonBuilder::Decor() {
    for (const auto& thing : _plan.decor) {
        const bool shut = !thing.area.empty() && !IsOpen(thing.area);
        // Things marked closed appear while their area is shut, the rest while it is open. Without
        // an area nothing counts as shut, so only unmarked things appear there.
        if (shut != thing.closed) continue;
        const std::string sprite =
            thing.sprite.find(':') == std::string::npos ? "world_decor:" + thing.sprite : thing.sprite;
        engine::Node& parent = AreaNode(thing.area);
        // Node names must not hold the slashes of node paths.
        std::string name = thing.kind.empty() ? thing.sprite.substr(thing.sprite.find(':') + 1) : thing.kind;
        std::replace(name.begin(), name.end(), '/', '_');
        switch (thing.layer) {
            case SalonPlan::DecorLayer::Floor: {
                const engine::SpriteFrame* frame = Find(sprite);
                if (!frame) break;
                auto& node = parent.CreateChild(name);
                node.SetLocalPosition(thing.position - parent.WorldPosition());
                auto& renderer = node.AddComponent<engine::SpriteRenderer>();
                renderer.SetSprite(frame);
                renderer.SetSorting(Ground, FloorDecor);
                break;
            }
            case SalonPlan::DecorLayer::Wall:
                // Wall pieces follow the wall look of their area, so windows and the like match
                // the wall behind them.
                Hang(parent, name, DressedFor(sprite, LookOf(_looks.walls, thing.area)), thing.position,
                     thing.mirror);
                break;
            case SalonPlan::DecorLayer::Standing:
                // Things without an area are treated as outdoors, so they may be sorted behind the
                // building.
                Stand(parent, name, sprite, thing.position, thing.position.y, thing.mirror,
                      thing.area.empty());
                break;
        }
    }
}

}  // namespace veloria
