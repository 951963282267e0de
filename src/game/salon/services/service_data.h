#pragma once

#include "game/startup/design/work_type.h"
#include "game/startup/save/serialized_salon.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace veloria {

/// One variant of a customer service: what it needs to be offered, what it earns, and its level.
class ServiceData {
public:
    static constexpr std::int32_t kMaxLevel = 1000;

    [[nodiscard]] const std::string& ID() const { return _id; }
    [[nodiscard]] veloria::WorkType WorkType() const { return _workType; }
    [[nodiscard]] std::int32_t LevelRequired() const { return _levelRequired; }
    [[nodiscard]] float RandomWeight() const { return _randomWeight; }
    [[nodiscard]] std::int64_t Profit() const { return _profit; }
    [[nodiscard]] std::int64_t ExpRevenue() const { return _expRevenue; }
    [[nodiscard]] std::int32_t CurrentLevel() const { return _currentLevel; }

    /// The upgrade price at the current level.
    [[nodiscard]] std::int64_t Cost() const;
    /// The upgrade price when bought, else the purchase price.
    [[nodiscard]] std::int64_t GetCurrentCost(bool bought) const { return bought ? Cost() : _purchaseCost; }
    /// One level up while below the maximum, without payment; true when raised.
    bool TryUpgrade();
    /// The record's level, kept within 0..1000.
    void Deserialize(const SerializedServiceData& record);
    [[nodiscard]] SerializedServiceData Serialize() const { return {_id, _currentLevel}; }

private:
    std::string _id;
    veloria::WorkType _workType = WorkType::None;
    std::int32_t _levelRequired = 0;
    float _randomWeight = 1;
    std::int64_t _profit = 0;
    std::int64_t _expRevenue = 0;
    std::int64_t _purchaseCost = 0;
    std::int64_t _beginCost = 0;
    float _costPerLevel = 0;
    std::int32_t _currentLevel = 0;

    BOOST_DESCRIBE_CLASS(ServiceData, (), (), (),
                         (_id, _workType, _levelRequired, _randomWeight, _profit, _expRevenue, _purchaseCost,
                          _beginCost, _costPerLevel))
};

/// The service variants as the design data lists them (content/design/CustomerServicesHandler.json).
struct CustomerServicesHandler {
    std::vector<ServiceData> _services;
};
BOOST_DESCRIBE_STRUCT(CustomerServicesHandler, (), (_services))

}  // namespace veloria
