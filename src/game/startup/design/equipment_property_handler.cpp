#include "game/startup/design/equipment_property_handler.h"

#include "engine/data/json_describe.h"

namespace veloria {

std::string EquipmentPropertyOld::SerializeSnapshot() const { return engine::ToJsonText(*this); }

bool EquipmentPropertyOld::DeserializeSnapshot(std::string_view json) {
    EquipmentPropertyOld copy = *this;
    if (!engine::OverwriteFromJsonText(json, copy, nullptr)) return false;
    *this = std::move(copy);
    return true;
}

std::vector<EquipmentPropertyOld*> EquipmentPropertyHandler::GetCurrentAvailableProperties() {
    // The wrappers live in a vector, so the cached pointers are only good while its size stays.
    if (_cachedPropertiesList.size() != _properties.size() ||
        (!_properties.empty() && _cachedPropertiesList.front() != &_properties.front().Property)) {
        _cachedPropertiesList.clear();
        for (auto& wrapper : _properties) _cachedPropertiesList.push_back(&wrapper.Property);
    }
    return _cachedPropertiesList;
}

EquipmentPropertyOld* EquipmentPropertyHandler::Find(std::string_view id) {
    for (auto& wrapper : _properties) {
        if (wrapper.Property.ID == id) return &wrapper.Property;
    }
    return nullptr;
}

EquipmentPropertyOld* EquipmentPropertyHandler::Find(EquipmentPropertyType type,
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
            wrapper.Property.Deserialize({wrapper.Property.ID, 0});
            continue;
        }
        for (const auto& record : *records) {
            if (record.ID == wrapper.Property.ID) wrapper.Property.Deserialize(record);
        }
    }
}

}  // namespace veloria
