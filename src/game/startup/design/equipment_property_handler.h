#pragma once

#include "game/framework/balance/i_json_serializable.h"
#include "game/startup/design/equipment_property_record.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace veloria {

/// Holds one old-style property in the design table; its text is the property's balance text.
class EquipmentPropertyWrapper final : public IJsonSerializable {
public:
    EquipmentPropertyWrapper() = default;
    explicit EquipmentPropertyWrapper(EquipmentPropertyRecord property) : Property(std::move(property)) {}

    EquipmentPropertyRecord Property;

    [[nodiscard]] std::string ToJson() const override { return Property.SerializeSnapshot(); }
    void FromJson(std::string_view json) override { Property.DeserializeSnapshot(json); }

    BOOST_DESCRIBE_CLASS(EquipmentPropertyWrapper, (), (Property), (), ())
};

/// The design table of the old-style equipment properties.
class EquipmentPropertyHandler {
public:
    EquipmentPropertyHandler() = default;
    explicit EquipmentPropertyHandler(std::vector<EquipmentPropertyWrapper> properties)
        : _properties(std::move(properties)) {}
    EquipmentPropertyHandler(const EquipmentPropertyHandler& other) : _properties(other._properties) {}
    EquipmentPropertyHandler& operator=(const EquipmentPropertyHandler& other) {
        _properties = other._properties;
        _cachedPropertiesList.clear();
        return *this;
    }

    /// The held properties in table order, as a fresh list.
    [[nodiscard]] std::vector<EquipmentPropertyRecord*> GetCurrentAvailableProperties();
    [[nodiscard]] EquipmentPropertyRecord* Find(std::string_view id);
    [[nodiscard]] EquipmentPropertyRecord* Find(EquipmentPropertyRecord::PropertyType type,
                                                std::string_view additionalArgs);

    [[nodiscard]] std::vector<EquipmentSkillWrapper> Serialize() const;
    /// Without records every property goes back to level 0; otherwise each record reaches the properties
    /// with its id.
    void Deserialize(const std::vector<EquipmentSkillWrapper>* records);

    [[nodiscard]] std::vector<EquipmentPropertyWrapper>& Wrappers() { return _properties; }

private:
    std::vector<EquipmentPropertyWrapper> _properties;
    std::vector<EquipmentPropertyRecord*> _cachedPropertiesList;

    BOOST_DESCRIBE_CLASS(EquipmentPropertyHandler, (), (), (), (_properties))
};

}  // namespace veloria
