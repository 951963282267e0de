#pragma once

#include "game/salon/equipment/constructable.h"
#include "game/salon/services/level_border.h"
#include "game/startup/save/serialized_salon.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veloria {

/// The balance form of an old-style property, for the design tools.
struct EquipmentPropertySnapshot {
    std::vector<LevelBorder> Borders;
    std::int64_t BeginCost = 0;
    float CostPerLevel = 0;
};
BOOST_DESCRIBE_STRUCT(EquipmentPropertySnapshot, (), (Borders, BeginCost, CostPerLevel))

/// An older kind of equipment bonus, upgraded level by level for coins or gems; its multiplier grows along
/// the designer's level borders. Kept for the label views that carry it and the tutorial's price checks.
class UpgradableProperty final : public IBuyable {
public:
    enum class PropertyType : std::int32_t {
        WorkPlaceSpecial = 0,
        SocialCompaniesSpecial = 1,
        CustomersCount = 2
    };
    static constexpr std::int32_t kMaxLevel = 1000;
    static constexpr std::int64_t kHardPrice = 2;

    // IBuyable
    [[nodiscard]] const std::string& ID() const override { return _id; }
    [[nodiscard]] std::string Sprite() const override { return _sprite; }
    [[nodiscard]] std::int32_t LevelToUpgrade() const override { return 0; }
    /// The price of the next level; refreshes `CostString`.
    [[nodiscard]] std::int64_t Cost() override;
    [[nodiscard]] const std::string& CostString() const override { return _costString; }

    [[nodiscard]] std::int64_t GetCost(std::int32_t level) const;
    [[nodiscard]] double GetMultiplier(std::int32_t level) const;
    /// Pays for one level (coins, or always 2 gems) and raises it; false at the top or when unpaid.
    bool TryUpgrade(bool isHard);

    [[nodiscard]] EquipmentSkillWrapper Serialize() const { return {_id, _currentLevel}; }
    /// Only a record of this property changes it.
    void Deserialize(const EquipmentSkillWrapper* record);
    /// The balance values as JSON: "Borders", "BeginCost", "CostPerLevel".
    [[nodiscard]] std::string SerializeSnapshot() const;
    bool DeserializeSnapshot(const std::string& json);
    void ResetLevel() { _currentLevel = 0; }

    [[nodiscard]] PropertyType Type() const { return _type; }
    [[nodiscard]] const std::string& AdditionalArgs() const { return _additionalArgs; }
    [[nodiscard]] std::int32_t CurrentLevel() const { return _currentLevel; }
    [[nodiscard]] double Multiplier() const { return _multiplier; }
    [[nodiscard]] const std::string& RequireProperty() const { return _requireProperty; }
    [[nodiscard]] std::int32_t RequiredPropertyLevelThreshold() const {
        return _requiredPropertyLevelThreshold;
    }
    [[nodiscard]] const std::string& EquipmentID() const { return _equipmentId; }

private:
    PropertyType _type = PropertyType::WorkPlaceSpecial;
    std::string _additionalArgs;
    std::vector<LevelBorder> _borders;
    std::int64_t _beginCost = 0;
    float _costPerLevel = 0;
    std::int32_t _currentLevel = 0;
    std::string _id;
    std::string _requireProperty;
    std::int32_t _requiredPropertyLevelThreshold = 0;
    std::string _equipmentId;
    std::string _sprite;
    double _multiplier = 1;
    std::int64_t _cost = 0;
    std::string _costString;

    BOOST_DESCRIBE_CLASS(UpgradableProperty, (), (), (),
                         (_type, _additionalArgs, _borders, _beginCost, _costPerLevel, _id, _requireProperty,
                          _requiredPropertyLevelThreshold, _equipmentId, _sprite))
};
BOOST_DESCRIBE_ENUM(UpgradableProperty::PropertyType, WorkPlaceSpecial, SocialCompaniesSpecial,
                    CustomersCount)

/// The old-style properties an equipment view carries, as the design data lists them.
struct CarriedEquipmentProperties {
    std::vector<UpgradableProperty> _properties;
    /// The property of that id, or null.
    [[nodiscard]] UpgradableProperty* Find(const std::string& id);
};
BOOST_DESCRIBE_STRUCT(CarriedEquipmentProperties, (), (_properties))

/// A view that carries old-style properties, for the unseen-item badges to read.
class IEquipmentPropertyHandler {
public:
    virtual ~IEquipmentPropertyHandler() = default;
    [[nodiscard]] virtual CarriedEquipmentProperties& Properties() = 0;
};

}  // namespace veloria
