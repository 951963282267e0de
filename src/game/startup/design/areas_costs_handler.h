#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace veloria {

/// The coin price of one area.
class CostWrapper {
public:
    CostWrapper() = default;
    CostWrapper(std::string id, std::int64_t cost) : _id(std::move(id)), _cost(cost) {}

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] std::int64_t Cost() const { return _cost; }
    /// Takes the other's price; the id stays.
    void CopyFrom(const CostWrapper& source) { _cost = source._cost; }

private:
    std::string _id;
    std::int64_t _cost = 0;

    BOOST_DESCRIBE_CLASS(CostWrapper, (), (), (), (_id, _cost))
};

/// The design table of area prices, filled by the balance import.
class AreasCostsHandler {
public:
    AreasCostsHandler() = default;
    explicit AreasCostsHandler(std::vector<CostWrapper> costs) : _costWrappers(std::move(costs)) {}

    /// The price of the first entry with that id, 0 when none has it.
    [[nodiscard]] std::int64_t GetCost(const std::string& areaId) const {
        const CostWrapper* wrapper = GetCostWrapper(areaId);
        return wrapper ? wrapper->Cost() : 0;
    }
    [[nodiscard]] const CostWrapper* GetCostWrapper(const std::string& areaId) const {
        for (const auto& wrapper : _costWrappers) {
            if (wrapper.Id() == areaId) return &wrapper;
        }
        return nullptr;
    }
    [[nodiscard]] std::vector<CostWrapper>& Wrappers() { return _costWrappers; }

private:
    std::vector<CostWrapper> _costWrappers;

    BOOST_DESCRIBE_CLASS(AreasCostsHandler, (), (), (), (_costWrappers))
};

}  // namespace veloria
