#pragma once

#include "game/salon/equipment/skin.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace veloria {

/// A place an equipment look may stand: an area and a slot index there.
struct EquipmentPlace {
    std::string _area;
    std::int32_t _index = 0;
};
BOOST_DESCRIBE_STRUCT(EquipmentPlace, (), (_area, _index))

/// A named point of a view, in world units from the slot's position ("CustomerPoint", "EmployeePoint",
/// "CustomerOverrideServicePos", "Seat0", "PayoffQueue0" ...).
struct EquipmentViewPoint {
    std::string _name;
    float _x = 0;
    float _y = 0;
};
BOOST_DESCRIBE_STRUCT(EquipmentViewPoint, (), (_name, _x, _y))

/// A decoration drawn with the item, chosen by its index (0 to 8) by the decor effects; its picture is the
/// current look's content for the named part.
struct EquipmentOrnament {
    std::int32_t _index = 0;
    std::string _renderer;
};
BOOST_DESCRIBE_STRUCT(EquipmentOrnament, (), (_index, _renderer))

/// How an equipment item is shown where it stands, as the design data describes it: the view class, the
/// places it fits, its looks, the tap area, the floor patch beneath, the wipe that reveals it and its points.
class EquipmentViewTemplate {
public:
    [[nodiscard]] const std::string& ViewClass() const { return _view; }
    [[nodiscard]] const std::string& Visualizer() const { return _visualizer; }
    [[nodiscard]] const std::vector<EquipmentPlace>& AllowedPlaces() const { return _allowedPlaces; }
    /// The skins pack its looks come from.
    [[nodiscard]] const std::string& SkinsPack() const { return _skinsPack; }
    [[nodiscard]] const std::vector<Skin>& Skins() const { return _skins; }
    void SetSkins(std::vector<Skin> skins) { _skins = std::move(skins); }
    /// The looks as the skins controller takes them.
    [[nodiscard]] std::vector<ISkin*> SkinPointers();
    [[nodiscard]] float TapWidth() const { return _tapWidth; }
    [[nodiscard]] float TapHeight() const { return _tapHeight; }
    [[nodiscard]] const std::string& FloorPatch() const { return _floorPatch; }
    [[nodiscard]] const std::string& SpawnWipe() const { return _spawnWipe; }
    [[nodiscard]] const std::vector<EquipmentOrnament>& Ornaments() const { return _ornaments; }
    [[nodiscard]] const std::vector<EquipmentViewPoint>& Points() const { return _points; }
    [[nodiscard]] const EquipmentViewPoint* FindPoint(const std::string& name) const;

    /// Some allowed place lies in the area.
    [[nodiscard]] bool CanBePlacedAt(const std::string& area) const;
    /// Some allowed place lies in the area and some (not necessarily the same) has the index.
    [[nodiscard]] bool CanBePlacedAt(const std::string& area, std::int32_t index) const;

private:
    std::string _view;
    std::string _visualizer;
    std::vector<EquipmentPlace> _allowedPlaces;
    std::string _skinsPack;
    float _tapWidth = 2;
    float _tapHeight = 2;
    std::string _floorPatch;
    std::string _spawnWipe;
    std::vector<EquipmentOrnament> _ornaments;
    std::vector<EquipmentViewPoint> _points;
    std::vector<Skin> _skins;  ///< filled from the pack when the templates are loaded

    BOOST_DESCRIBE_CLASS(EquipmentViewTemplate, (), (), (),
                         (_view, _visualizer, _allowedPlaces, _skinsPack, _tapWidth, _tapHeight, _floorPatch,
                          _spawnWipe, _ornaments, _points))
};

}  // namespace veloria
