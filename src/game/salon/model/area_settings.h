#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace veloria {

/// What must hold before an area can be bought: the player's level (counted from 0), equipment and areas.
struct EquipmentDependency {
    std::int32_t levelRequire = 0;
    bool isHardRequire = false;
    std::vector<std::string> requiredEquipment;
    std::vector<std::string> areaRequires;
};
BOOST_DESCRIBE_STRUCT(EquipmentDependency, (), (levelRequire, isHardRequire, requiredEquipment, areaRequires))

/// One area of the salon as designed.
struct AreaSettings {
    std::string id;
    /// The area's kind: "MainArea", "AdditionalZoneArea", "RestArea", "SecondFloorArea", "ManagerArea",
    /// "OldCafeArea", "AvatarRoomArea" or "TutorialArea".
    std::string kind;
    std::string icon;
    EquipmentDependency dependency;
    /// The camera's size while the area's opening plays.
    float cameraZoom = 12;
    /// The build effects played when it opens; none opens it at once.
    std::vector<std::string> spawnEffects;
};
BOOST_DESCRIBE_STRUCT(AreaSettings, (), (id, kind, icon, dependency, cameraZoom, spawnEffects))

/// The salon's areas in their fixed order, which decides slot order and ties between areas.
struct SalonAreasConfig {
    std::vector<AreaSettings> areas;
};
BOOST_DESCRIBE_STRUCT(SalonAreasConfig, (), (areas))

}  // namespace veloria
