#pragma once

#include "game/startup/design/level_border.h"
#include "game/startup/save/serialized_salon.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

/// A row of the design table of old-style equipment bonuses, as the balance import and the design tools read
/// and write it: a kind with its qualifier, a price curve and a percentage curve over levels. The salon's own
/// upgradable property of this kind is `UpgradableProperty`.
class EquipmentPropertyRecord {
public:
    enum class PropertyType : std::int32_t {
        WorkPlaceSpecial = 0,
        SocialCompaniesSpecial = 1,
        CustomersCount = 2
    };
    BOOST_DESCRIBE_NESTED_ENUM(PropertyType, WorkPlaceSpecial, SocialCompaniesSpecial, CustomersCount)

    static constexpr std::int32_t kMaxCostLevel = 1000;

    EquipmentPropertyRecord() = default;
    EquipmentPropertyRecord(std::string id, PropertyType type, std::string additionalArgs)
        : Type(type), AdditionalArgs(std::move(additionalArgs)), ID(std::move(id)) {}

    PropertyType Type = PropertyType::WorkPlaceSpecial;
    std::string AdditionalArgs;
    std::vector<LevelBorder> _borders;
    std::int64_t _beginCost = 0;
    float _costPerLevel = 0;
    std::string ID;
    std::string RequireProperty;
    std::int32_t RequiredPropertyLevelThreshold = 0;
    std::string EquipmentID;

    [[nodiscard]] std::int32_t CurrentLevel() const { return _currentLevel; }
    [[nodiscard]] double Multiplier() const { return _multiplier; }
    /// The price of a level; levels beyond 1000 cost what level 1000 does.
    [[nodiscard]] std::int64_t GetCost(std::int32_t level) const;
    /// The bonus at a level: 1 plus the curve's percentages.
    [[nodiscard]] double GetMultiplier(std::int32_t level) const {
        return EvaluateCurve(_borders, level, 1, 0.01);
    }
    void ResetLevel() { _currentLevel = 0; }

    [[nodiscard]] EquipmentSkillWrapper Serialize() const { return {ID, _currentLevel}; }
    /// Takes the level of a record with this property's id.
    void Deserialize(const EquipmentSkillWrapper* record);

    /// The balance figures (borders, begin cost, cost per level) as JSON.
    [[nodiscard]] std::string SerializeSnapshot() const;
    /// False, and nothing changed, when the text does not fit.
    bool DeserializeSnapshot(std::string_view json);

private:
    std::int32_t _currentLevel = 0;
    double _multiplier = 1;

    BOOST_DESCRIBE_CLASS(EquipmentPropertyRecord, (),
                         (Type, AdditionalArgs, _borders, _beginCost, _costPerLevel, ID, RequireProperty,
                          RequiredPropertyLevelThreshold, EquipmentID),
                         (), ())
};

}  // namespace veloria
