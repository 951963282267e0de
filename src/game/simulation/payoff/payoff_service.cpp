/*
 * Looks up the placed register for each payment and works out tips from a workplace's income, the
 * register's percentage and a count limit. The limit starts at its default and is taken from the
 * formulas once the save reports ready. CanGiveTips rolls for a tip and TryGetTips turns a count
 * into coins, both under that limit.
 */
#include "game/simulation/payoff/payoff_service.h"

#include "engine/core/random.h"
#include "game/salon/equipment/i_equipment_property.h"
#include "game/salon/equipment/workplace_model.h"
#include "game/simulation/payoff/i_cash_register.h"
#include "game/startup/formulas/i_formulas_service.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veloria {

PayoffService::PayoffService(Services services) : _services(std::move(services)) {
    if (_services.saveReady == nullptr) return;
    _services.saveReady->Subscribe(*this, [this](bool ready) {
        if (!ready || _services.formulas == nullptr) return;
        // A formula that gives a negative limit means no tips at all.
        _maxTipsCount = std::max(0, _services.formulas->GetMaxTipsCount());
    });
}

ICustomerQueue* PayoffService::TryRegisterPayer(ICustomer&) {
    ICashRegister* cashRegister = _services.cashRegister ? _services.cashRegister() : nullptr;
    if (cashRegister == nullptr || !cashRegister->IsAvailable()) return nullptr;
    return cashRegister->PayoffQueue();
}

float PayoffService::TipsAmount() const {
    ICashRegister* cashRegister = _services.cashRegister ? _services.cashRegister() : nullptr;
    const IEquipmentProperty* tips = cashRegister ? cashRegister->TipsProperty() : nullptr;
    return tips ? tips->Value() : 0.0f;
}

std::int64_t PayoffService::TryGetTips(std::int32_t count, const IWorkplace& workplace) const {
    const IEquipmentProperty* income = workplace.GetProperty(EquipmentPropertyType::Income);
    if (income == nullptr) return kTipsWithoutIncome;
    // An income of 50, tips at 25 percent and a count of 5 under a limit of 3 give 50 * 0.25 * 3 =
    // 37.5, cut to 37 coins.
    const float batches = static_cast<float>(std::clamp(count, 0, _maxTipsCount));
    const float coins = std::trunc(income->Value() * (TipsAmount() / 100.0f) * batches);
    // NaN fails the comparison, so it gives 0, as minus infinity does.
    if (!std::isfinite(coins)) return coins > 0 ? std::numeric_limits<std::int64_t>::max() : 0;
    // Casting a float beyond the 64-bit range is undefined, so the check sits just under its top.
    if (coins >= 9.2e18f) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(coins);
}

bool PayoffService::CanGiveTips(std::int32_t count) {
    const bool available = _services.isAvailable == nullptr || _services.isAvailable->Value();
    // With a limit of 3, counts 0 to 2 reach the roll.
    if (!available || count >= _maxTipsCount) return false;
    if (_services.formulas == nullptr || _services.random == nullptr) return false;
    return _services.random->Range(0.0, 1.0) < _services.formulas->GetTipsChance();
}

}  // namespace veloria
