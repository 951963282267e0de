/*
 * Prices equipment properties and moves their state in and out along two separate paths: levels
 * travel as skill records, balance figures as JSON snapshots. The handler offers records to its
 * properties, and each property picks out its own by id. Lookups hand out pointers into the
 * handler's vector, so they last only until that vector reallocates.
 */
#include "game/startup/design/equipment_property_handler.h"

#include "engine/data/json_describe.h"
#include "game/framework/helpers/saturating.h"

#include <algorithm>

namespace veloria {

namespace {

/// The balance form of a property.
struct SerializedSnapshotData {
    std::vector<LevelBorder> Borders;
    std::int64_t BeginCost = 0;
    float CostPerLevel = 0;
};
BOOST_DESCRIBE_STRUCT(SerializedSnapshotData, (), (Borders, BeginCost, CostPerLevel))

}  // namespace

std::int64_t EquipmentPropertyRecord::GetCost(std::int32_t level) const {
    const auto steps = static_cast<float>(std::clamp(level, 0, kMaxCostLevel));
    // The sum is taken in double, so a large begin cost is not rounded to float first; 100 plus
    // 2.5 per level gives 110 at level 4.
    return SaturatingCast<std::int64_t>(static_cast<double>(_beginCost) +
                                        static_cast<double>(_costPerLevel * steps));
}

void EquipmentPropertyRecord::Deserialize(const EquipmentSkillWrapper* record) {
    if (record == nullptr || record->ID != ID) return;
    _currentLevel = record->Level;
    // The multiplier is stored, not computed on reading, so it has to follow the level here.
    _multiplier = GetMultiplier(_currentLevel);
}

std::string EquipmentPropertyRecord::SerializeSnapshot() const {
    return engine::ToJsonText(SerializedSnapshotData{_borders, _beginCost, _costPerLevel});
}

bool EquipmentPropertyRecord::DeserializeSnapshot(std::string_view json) {
    // Parsing goes into a copy, and the members are assigned only after it succeeds, so a failed
    // read leaves them alone.
    SerializedSnapshotData data{_borders, _beginCost, _costPerLevel};
    if (!engine::OverwriteFromJsonText(json, data, nullptr)) return false;
    _borders = std::move(data.Borders);
    _beginCost = data.BeginCost;
    _costPerLevel = data.CostPerLevel;
    return true;
}

std::vector<EquipmentPropertyRecord*> EquipmentPropertyHandler::GetCurrentAvailableProperties() {
    // The wrappers live in a vector, so the cached pointers are only good while its size stays.
    if (_cachedPropertiesList.size() != _properties.size() ||
        (!_properties.empty() && _cachedPropertiesList.front() != &_properties.front().Property)) {
        // The first element's address is compared too, since a reallocation can move the elements
        // while the count stays the same.
        _cachedPropertiesList.clear();
        for (auto& wrapper : _properties) _cachedPropertiesList.push_back(&wrapper.Property);
    }
    return _cachedPropertiesList;
}

EquipmentPropertyRecord* EquipmentPropertyHandler::Find(std::string_view id) {
    for (auto& wrapper : _properties) {
        if (wrapper.Property.ID == id) return &wrapper.Property;
    }
    return nullptr;
}

EquipmentPropertyRecord* EquipmentPropertyHandler::Find(EquipmentPropertyRecord::PropertyType type,
                                                        std::string_view additionalArgs) {
    for (auto& wrapper : _properties) {
        if (wrapper.Property.Type == type && wrapper.Property.AdditionalArgs == additionalArgs) {
            return &wrapper.Property;
        }
    }
    return nullptr;
}

std::vector<EquipmentSkillWrapper> EquipmentPropertyHandler::Serialize() const {
    std::vector<EquipmentSkillWrapper> records;
    for (const auto& wrapper : _properties) records.push_back(wrapper.Property.Serialize());
    return records;
}

void EquipmentPropertyHandler::Deserialize(const std::vector<EquipmentSkillWrapper>* records) {
    for (auto& wrapper : _properties) {
        if (records == nullptr) {
            // A level 0 record with the property's own id passes its id check, so this reset also
            // recomputes the multiplier, which `ResetLevel` does not.
            const EquipmentSkillWrapper fresh{wrapper.Property.ID, 0};
            wrapper.Property.Deserialize(&fresh);
            continue;
        }
        // When ids repeat, the last record wins: levels 3 then 5 end at 5. A property that no
        // record names keeps its level.
        for (const auto& record : *records) wrapper.Property.Deserialize(&record);
    }
}

}  // namespace veloria
