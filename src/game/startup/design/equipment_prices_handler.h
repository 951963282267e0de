#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace veloria {

class IFormulaEquipment;

struct EquipmentPriceDTO {
    std::string ID;
    std::int64_t SoftPrice = 0;
    std::int64_t HardPrice = 0;
};
BOOST_DESCRIBE_STRUCT(EquipmentPriceDTO, (), (ID, SoftPrice, HardPrice))

/// The design table of equipment prices, with a default for items it does not list.
class EquipmentPricesHandler {
public:
    static constexpr std::int64_t kDefaultHardPrice = 150;

    EquipmentPricesHandler() = default;
    explicit EquipmentPricesHandler(std::vector<EquipmentPriceDTO> prices, std::int64_t decorCost = 2500)
        : _collection(std::move(prices)), _decorCost(decorCost) {}

    /// The listed coin or gem price; for an unlisted item, 0 for a workplace, 150 gems, or at least a quarter
    /// of the next level's average revenue in coins.
    [[nodiscard]] std::int64_t GetPrice(const IFormulaEquipment& equipment, bool soft) const;

    [[nodiscard]] std::vector<EquipmentPriceDTO>& Prices() { return _collection; }

private:
    [[nodiscard]] std::int64_t GetDefaultPrice(const IFormulaEquipment& equipment, bool soft) const;

    std::vector<EquipmentPriceDTO> _collection;
    std::int64_t _decorCost = 2500;

    BOOST_DESCRIBE_CLASS(EquipmentPricesHandler, (), (), (), (_collection, _decorCost))
};

}  // namespace veloria
