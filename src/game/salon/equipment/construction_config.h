#pragma once

#include "game/salon/equipment/skin_type.h"
#include "game/salon/equipment/veloria_class.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace veloria {

/// One purchase: an equipment item (by its id), an area (id "area" in that area) or a skin type's gem
/// price in an area (an id holding the type's name).
struct ConstructableConfig {
    std::string _area;
    std::string _id;
    veloria::VeloriaClass _veloriaClass = veloria::VeloriaClass::None;
    float _order = 0;
    std::int64_t _softCost = 0;
    std::int64_t _hardCost = 0;
    std::int32_t _durationInSeconds = 0;

    [[nodiscard]] const std::string& Area() const { return _area; }
    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] veloria::VeloriaClass VeloriaClass() const { return _veloriaClass; }
    [[nodiscard]] float Order() const { return _order; }
    [[nodiscard]] std::int64_t SoftCost() const { return _softCost; }
    [[nodiscard]] std::int64_t HardCost() const { return _hardCost; }
    [[nodiscard]] std::int32_t DurationInSeconds() const { return _durationInSeconds; }
};
BOOST_DESCRIBE_STRUCT(ConstructableConfig, (),
                      (_area, _id, _veloriaClass, _order, _softCost, _hardCost, _durationInSeconds))

/// Prices, build times and order of everything bought in the salon.
class IConstructionConfig {
public:
    virtual ~IConstructionConfig() = default;
    [[nodiscard]] virtual std::int32_t SpeedupSecondsForOneGem() const = 0;
    /// An id holding "area" (any case) finds that area's own entry, silently; any other id the entry with
    /// that id, logging an error when there is none.
    [[nodiscard]] virtual const ConstructableConfig* GetConstructionConfig(const std::string& id) const = 0;
    /// The gem price of a skin type in an area; 0 (free) when the area has no entry for it.
    [[nodiscard]] virtual std::int64_t GetSkinCost(const std::string& areaId, SkinType type) const = 0;
    [[nodiscard]] virtual std::vector<std::string> GetActualAreasIds() const = 0;
};

/// The construction entries as stored in content/design/ConstructionConfig.json.
class ConstructionConfig final : public IConstructionConfig {
public:
    [[nodiscard]] std::int32_t SpeedupSecondsForOneGem() const override { return _speedupSecondsForOneGem; }
    [[nodiscard]] const ConstructableConfig* GetConstructionConfig(const std::string& id) const override;
    [[nodiscard]] std::int64_t GetSkinCost(const std::string& areaId, SkinType type) const override;
    [[nodiscard]] std::vector<std::string> GetActualAreasIds() const override;
    [[nodiscard]] const std::vector<ConstructableConfig>& Constructables() const { return _constructables; }

private:
    std::int32_t _speedupSecondsForOneGem = 10;
    std::vector<ConstructableConfig> _constructables;

    BOOST_DESCRIBE_CLASS(ConstructionConfig, (), (), (), (_speedupSecondsForOneGem, _constructables))
};

}  // namespace veloria
