#pragma once

#include "game/startup/design/level_border.h"
#include "game/startup/formulas/formula_inputs.h"
#include "game/startup/save/serialized_salon.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

/// An equipment property of the older, table-driven kind that to-do lists, badges and labels still name:
/// an id, a type with its extra argument, a cost curve and a percentage curve over levels.
class EquipmentPropertyOld {
public:
    EquipmentPropertyOld() = default;
    EquipmentPropertyOld(std::string id, EquipmentPropertyType type, std::string additionalArgs)
        : ID(std::move(id)), Type(type), AdditionalArgs(std::move(additionalArgs)) {}

    std::string ID;
    EquipmentPropertyType Type = EquipmentPropertyType::None;
    std::string AdditionalArgs;
    std::int64_t BeginCost = 0;
    float CostPerLevel = 0;
    std::vector<LevelBorder> Borders;
    std::int32_t Level = 0;

    /// The property's bonus at `level`: 1 plus the curve's percentages.
    [[nodiscard]] double GetMultiplier(std::int32_t level) const {
        return EvaluateCurve(Borders, level, 1, 0.01);
    }

    [[nodiscard]] EquipmentSkillWrapper Serialize() const { return {ID, Level}; }
    void Deserialize(const EquipmentSkillWrapper& record) { Level = record.Level; }

    /// The balance fields (everything but the level) as JSON, as snapshots store them.
    [[nodiscard]] std::string SerializeSnapshot() const;
    /// False, and nothing changed, when the text does not fit.
    bool DeserializeSnapshot(std::string_view json);

    BOOST_DESCRIBE_CLASS(EquipmentPropertyOld, (),
                         (ID, Type, AdditionalArgs, BeginCost, CostPerLevel, Borders), (), ())
};

}  // namespace veloria
