#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace veloria {

/// The player level (counted from 0) from which an equipment item may be bought.
struct EquipmentLevelRequirement {
    std::string EquipmentName;
    std::int32_t LevelRequire = 0;
};
BOOST_DESCRIBE_STRUCT(EquipmentLevelRequirement, (), (EquipmentName, LevelRequire))

/// The design table of the levels at which equipment becomes available.
class EquipmentResolver {
public:
    EquipmentResolver() = default;
    explicit EquipmentResolver(std::vector<EquipmentLevelRequirement> entries)
        : _listOfEquipment(std::move(entries)) {}

    /// The names open at `level`, in table order, each once.
    [[nodiscard]] std::vector<std::string> GetAvailableEquipmentForCurrentLevel(
        std::int32_t level, const std::set<std::string>& leaveOut = {}) const;
    /// The displayed level (counted from 1) of the last entry with that name; empty when none has it.
    [[nodiscard]] std::string GetAvailableEquipmentLVL(const std::string& name) const;

private:
    std::vector<EquipmentLevelRequirement> _listOfEquipment;

    BOOST_DESCRIBE_CLASS(EquipmentResolver, (), (), (), (_listOfEquipment))
};

}  // namespace veloria
