#pragma once

#include "game/framework/rewards/reward_config.h"
#include "platform/store.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace veloria {

class IFormulasService;

/// One product of the store and what it grants; the first reward is also its shown value and box kind.
struct ProductConfig {
    std::string ProductName;
    platform::ProductType ProductType = platform::ProductType::Consumable;
    std::vector<RewardConfig> Rewards;
    /// The price in gems where the product is also sold for gems; 0 when not.
    std::int32_t GemPrice = 0;
};
BOOST_DESCRIBE_STRUCT(ProductConfig, (), (ProductName, ProductType, Rewards, GemPrice))

/// A product claimed by watching an advert, then waiting before it can be claimed again.
struct FreeProductConfig : ProductConfig {
    /// Minutes, by formula; `CoolDownMinutes` when the formula is empty or fails.
    std::string CoolDownFormula;
    std::int32_t CoolDownMinutes = 0;
};
BOOST_DESCRIBE_STRUCT(FreeProductConfig, (ProductConfig), (CoolDownFormula, CoolDownMinutes))

/// The product table.
class ProductHandler {
public:
    [[nodiscard]] const std::vector<ProductConfig>& Configs() const { return _configs; }
    [[nodiscard]] const std::vector<FreeProductConfig>& FreeConfigs() const { return _freeProductConfigs; }
    /// A free row has this name, in any letter case.
    [[nodiscard]] bool IsProductFree(const std::string& productName) const;
    /// The free row of a free product, else the paid row, by exact name; none without one.
    [[nodiscard]] const ProductConfig* GetProductById(const std::string& id) const;
    bool TryGetProductGemPrice(const std::string& id, std::int32_t& price) const;
    /// Minutes before the free product can be claimed again; -1 without a free row.
    [[nodiscard]] std::int32_t GetFreeProductCoolDown(const std::string& productName,
                                                      IFormulasService* formulas) const;

private:
    std::vector<FreeProductConfig> _freeProductConfigs;
    std::vector<ProductConfig> _configs;

    BOOST_DESCRIBE_CLASS(ProductHandler, (), (), (), (_freeProductConfigs, _configs))
};

}  // namespace veloria
