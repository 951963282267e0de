#pragma once

#include "engine/render/sprite_frame.h"
#include "game/salon/views/salon_plan.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace veloria {

/// Lays the salon out as scene nodes from its floor plan: the street and lawn, each room's floor (its own
/// look while open, dusty lilac while shut), the wall runs cut into tile pieces, corner posts, equipment in
/// its slots, decor and the street's trees. Everything sorts as the isometric view needs: flat things first,
/// then what stands behind the building, the back walls with what hangs on them, and then whatever stands,
/// lower on the screen in front.
class SalonBuilder {
public:
    /// Sorting layers of the salon's world.
    enum Layer : std::uint8_t { Ground = 0, BehindBuilding = 1, BackWalls = 2, Standing = 3 };

    using SpriteLookup = std::function<const engine::SpriteFrame*(std::string_view)>;

    /// Without `withEquipment` the slots stay empty: the salon's model places what stands there.
    SalonBuilder(const SalonPlan& plan, SpriteLookup sprites, std::set<std::string> openAreas,
                 bool withEquipment = true)
        : _plan(plan),
          _sprites(std::move(sprites)),
          _open(std::move(openAreas)),
          _withEquipment(withEquipment) {}

    /// Creates the salon's nodes under `root`: "Street", "Building" and one node per area, named by its id,
    /// that holds the area's equipment (named by kind) and decor.
    void Build(engine::Node& root);

    /// Stands one piece of equipment in a look ("default", "gold" ...) at `position` under `parent`; false
    /// when no sheet draws that piece in that look. With `ornaments`, the look's ornaments stand too, hidden,
    /// as children named "ornament_<index>" for the item's levels to uncover.
    bool StandPiece(engine::Node& parent, const std::string& piece, const std::string& look,
                    engine::Vec2 position, bool ornaments = false);

    /// The looks open rooms wear, by area id: the art's skin name of the floor and of the back walls. A room
    /// not named wears "default".
    struct Looks {
        std::map<std::string, std::string> floors, walls;
    };
    void SetLooks(const Looks& looks) { _looks = looks; }

    /// Sprites the plan names that no sheet has.
    [[nodiscard]] const std::vector<std::string>& Missing() const { return _missing; }

private:
    [[nodiscard]] bool IsOpen(std::string_view area) const { return _open.contains(std::string(area)); }
    [[nodiscard]] static const std::string& LookOf(const std::map<std::string, std::string>& looks,
                                                   const std::string& area);
    const engine::SpriteFrame* Find(const std::string& name);
    /// A decor picture in a look, in that look's sheet.
    [[nodiscard]] static std::string DecorSprite(std::string_view piece, std::string_view look,
                                                 std::string_view facing = {});
    /// A wall piece's picture in the wall's look, when it is drawn in that look.
    [[nodiscard]] std::string DressedFor(const std::string& sprite, const std::string& look) const;
    engine::Node& AreaNode(std::string_view area);

    void Street();
    void Floors();
    void Walls();
    void WallPiece(SalonPlan::WallType type, bool alongX, engine::Vec2 p, engine::Vec2 q, float fraction);
    void Equipment();
    void Decor();

    void Fill(engine::Node& parent, const std::string& name, const std::string& sprite,
              const std::vector<engine::Vec2>& polygon, std::int16_t order);
    /// A standing sprite sorted at `depthPoint`'s height; things outside and behind the building go under
    /// the back walls.
    void Stand(engine::Node& parent, const std::string& name, const std::string& sprite,
               engine::Vec2 position, float depthY, bool mirror = false, bool outdoors = false);
    void Hang(engine::Node& parent, const std::string& name, const std::string& sprite, engine::Vec2 position,
              bool mirror = false);
    [[nodiscard]] bool IsBehindBuilding(engine::Vec2 point) const;

    const SalonPlan& _plan;
    SpriteLookup _sprites;
    std::set<std::string> _open;
    Looks _looks;
    bool _withEquipment = true;
    engine::Node* _root = nullptr;
    engine::Node* _street = nullptr;
    engine::Node* _building = nullptr;
    int _hung = 0;
    std::vector<std::string> _missing;
};

}  // namespace veloria
