/*
 * Holds the salon's state as plain structs, building up from skins, properties and skills to
 * SerializedSalon, which gathers areas, equipment and employees. The macros let the JSON code
 * reach the members by name. SerializedSalon and SerializedServiceData serve both the main salon
 * and the tutorial's separate location, so a change to either reaches both parts of a save. Areas
 * nest their skins, while equipment keeps them as flat members and converts through two helpers.
 */
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace veloria {

// The salon's saved parts: areas, equipment with their properties and skins, employees and bought services.
// Enumerations (construction state, property type) are kept as their numbers, which the owners interpret.

struct SerializedServiceData {
    std::string ID;
    std::int32_t CurrentLevel = 0;
};
BOOST_DESCRIBE_STRUCT(SerializedServiceData, (), (ID, CurrentLevel))

struct SerializedSkinsData {
    std::string CurrentSkin;
    std::vector<std::string> AvailableSkins;
};
BOOST_DESCRIBE_STRUCT(SerializedSkinsData, (), (CurrentSkin, AvailableSkins))

struct SerializedArea {
    std::int32_t State = 0;
    std::int64_t StateEndTime = 0;
    std::string ID;
    // Floor and wall each have their own current skin and their own list, so a skin available for
    // one says nothing about the other.
    SerializedSkinsData FloorSkinData;
    SerializedSkinsData WallSkinData;
};
BOOST_DESCRIBE_STRUCT(SerializedArea, (), (State, StateEndTime, ID, FloorSkinData, WallSkinData))

/// One upgradable property of an equipment: its type's number and level.
struct SerializedEquipmentProperty {
    std::int32_t Type = 0;
    std::int32_t Level = 0;
};
BOOST_DESCRIBE_STRUCT(SerializedEquipmentProperty, (), (Type, Level))

struct SerializedEquipment {
    std::string ID;
    std::int32_t State = 0;
    std::int64_t StateEndTime = 0;
    std::int32_t Level = 0;
    // This and AvailableSkins are flat because their names are members of the equipment's own JSON
    // object; WriteSave looks them up there to build "Skins".
    std::string CurrentSkin;
    std::vector<std::string> AvailableSkins;
    std::string AdditionalInfo;
    std::string PlacedArea;
    std::int32_t PlacedIndex = 0;
    std::vector<SerializedEquipmentProperty> Properties;
    std::vector<std::int32_t> AvailableSlots;

    // Returns copies, so a change to the result reaches the equipment only through SetSkins.
    [[nodiscard]] SerializedSkinsData Skins() const { return {CurrentSkin, AvailableSkins}; }
    // Replaces both members without merging: if "a" and "b" are available and the given record
    // lists only "b", just "b" is left.
    void SetSkins(const SerializedSkinsData& skins) {
        CurrentSkin = skins.CurrentSkin;
        AvailableSkins = skins.AvailableSkins;
    }
};
// Only data members are listed, so the Skins helper adds nothing to the text by itself.
BOOST_DESCRIBE_STRUCT(SerializedEquipment, (),
                      (ID, State, StateEndTime, Level, CurrentSkin, AvailableSkins, AdditionalInfo,
                       PlacedArea, PlacedIndex, Properties, AvailableSlots))

struct SkillWrapper {
    // The same shape as SerializedEquipmentProperty but a separate type, so an employee's skill
    // cannot be assigned to an equipment's property by mistake.
    std::int32_t Type = 0;
    std::int32_t Level = 0;
};
BOOST_DESCRIBE_STRUCT(SkillWrapper, (), (Type, Level))

/// An equipment property handler's record; not part of the save document's tree.
struct EquipmentSkillWrapper {
    std::string ID;
    std::int32_t Level = 0;
};
BOOST_DESCRIBE_STRUCT(EquipmentSkillWrapper, (), (ID, Level))

struct SerializedEmployee {
    std::string Name;
    float FlowAmount = 0;
    std::int64_t BaffExpiresAt = 0;
    std::int32_t CollectedTips = 0;
    std::vector<SkillWrapper> Skills;
};
BOOST_DESCRIBE_STRUCT(SerializedEmployee, (), (Name, FlowAmount, BaffExpiresAt, CollectedTips, Skills))

struct SerializedSalon {
    std::vector<SerializedArea> AreaList;
    std::vector<SerializedEquipment> EquipmentList;
    std::vector<SerializedEmployee> EmployeeList;
};
BOOST_DESCRIBE_STRUCT(SerializedSalon, (), (AreaList, EquipmentList, EmployeeList))

struct SerializedDayNight {
    std::int64_t Stamp = 0;
    std::int64_t NightExpiresAt = 0;
    // A record never filled in reads as not day, with zeros for the times. SerializedInfo holds it
    // by value, so no "none" state marks that case.
    bool IsDay = false;
    std::int64_t DaySecondsLeft = 0;
    std::int64_t CurrentDayTimeExpiresAt = 0;
};
BOOST_DESCRIBE_STRUCT(SerializedDayNight, (),
                      (Stamp, NightExpiresAt, IsDay, DaySecondsLeft, CurrentDayTimeExpiresAt))

}  // namespace veloria
