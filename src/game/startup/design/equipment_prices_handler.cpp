/*
 * Looks up an item's price by id and computes a default when no row matches.
 */
#include "game/startup/design/equipment_prices_handler.h"

#include "game/framework/helpers/saturating.h"
#include "game/startup/design/gd_math_helper.h"
#include "game/startup/formulas/formula_inputs.h"

#include <algorithm>

namespace veloria {

std::int64_t EquipmentPricesHandler::GetPrice(const IFormulaEquipment& equipment, bool soft) const {
    for (const auto& price : _collection) {
        // The first matching row wins, and a listed price of 0 is returned as it stands, without
        // the default.
        if (price.ID == equipment.Id()) return soft ? price.SoftPrice : price.HardPrice;
    }
    return GetDefaultPrice(equipment, soft);
}

std::int64_t EquipmentPricesHandler::GetDefaultPrice(const IFormulaEquipment& equipment, bool soft) const {
    if (equipment.ConfigType() == EquipmentType::Workplace) return 0;
    if (!soft) return kDefaultHardPrice;
    const double quarter = 0.25 * GDMathHelper::GetAverageRevenuePerCurrentLevel(1);
    // The decor cost is the floor: at 2500, a quarter of 8000 gives 2500 and a quarter of 20000
    // gives 5000.
    return std::max(_decorCost, SaturatingCast<std::int64_t>(quarter));
}

}  // namespace veloria
