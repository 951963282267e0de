/*
 * Computes, caches, displays and upgrades one figure of an equipment item. Value() answers from
 * the cache while the level, gap and multiplier it was computed with still hold, and otherwise
 * goes through UpdateValue(), the one place that fills the cache. Changes of equipment level or
 * multiplier refresh it through subscriptions, while a gap change is noticed at the next read.
 * GetUpgradeInfo() gathers gain, cost and error, and CanUpgrade() and TryUpgrade() both decide by
 * it. Inject() has to run before values or costs are asked for, since they come from the formulas
 * service.
 */
#include "game/salon/equipment/equipment_property.h"

#include "game/framework/helpers/short_numbers.h"
#include "game/framework/localization/localize.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/influencer_slots.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/player/player_data.h"

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

#include <climits>
#include <cmath>
#include <limits>

namespace veloria {

namespace {

// Floats from 1 upwards lie about 1.2e-7 or more apart, so for such multipliers this tolerance
// amounts to equality.
constexpr float kMultiplierPrecision = 1e-7F;

/// Whole percent, halves to even. An infinite change (from a value of 0) reads as the smallest integer, as
/// the window expects; a change that is no number at all (0 to 0) reads as none.
std::int32_t WholePercent(double percent) {
    if (std::isnan(percent)) return 0;
    if (std::isinf(percent)) return std::numeric_limits<std::int32_t>::min();
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(percent);
    // The limits are tested before the cast because converting a double outside the integer's
    // range is undefined.
    if (rounded <= static_cast<double>(INT32_MIN)) return INT32_MIN;
    if (rounded >= static_cast<double>(INT32_MAX)) return INT32_MAX;
    return static_cast<std::int32_t>(rounded);
}

}  // namespace

// The id joins the item's id and the type's name, so the equipment must already know its id here.
// The subscription captures this object's address, so the property must stay where it was built.
EquipmentProperty::EquipmentProperty(IEquipment& equipment, EquipmentPropertyType type, std::int32_t order)
    : _id(equipment.ID() + boost::describe::enum_to_string(type, "")),
      _type(type),
      _order(order),
      _equipment(equipment) {
    _equipment.Level().SubscribeChanges(*this, [this](const std::int32_t&) { UpdateValue(); });
}

void EquipmentProperty::Inject(IFormulasService& formulasService,
                               engine::Optional<IInfluencersService> influencersService) {
    _formulasService = &formulasService;
    // Without the service the pointer keeps aiming at the property's own constant 1, so later code
    // needs no null test.
    if (influencersService) {
        _appliedMultiplier = &influencersService->GetEquipmentIncomeMultiplier(_equipment.ID(), _type);
        _appliedMultiplier->SubscribeChanges(*this, [this](const float&) { UpdateValue(); });
    }
}

const IFormulaEquipment& EquipmentProperty::Equipment() const { return _equipment; }

float EquipmentProperty::Value() const {
    const float multiplier = _appliedMultiplier->Value();
    // The cached level and gap start at -1, so the first read at level 1 misses and computes.
    if (_cachedValue.Level == _level.Value() && _cachedValue.Gap == _equipment.CurrentUpgradeGap() &&
        std::fabs(_cachedValue.Multiplier - multiplier) < kMultiplierPrecision)
        return _cachedValue.Value;
    // The cast is sound because UpdateValue() writes just the mutable cache.
    return const_cast<EquipmentProperty*>(this)->UpdateValue();
}

float EquipmentProperty::UpdateValue() {
    const float multiplier = _appliedMultiplier->Value();
    float value = _formulasService->GetEquipmentPropertyValue(*this, _level.Value());
    if (_type == EquipmentPropertyType::Income) value *= multiplier;
    _cachedValue = {_equipment.CurrentUpgradeGap(), _level.Value(), value, multiplier};
    return value;
}

// No type test is needed: for types other than income the multiplier is a constant 1. The result
// bypasses the cache, which holds the current level.
float EquipmentProperty::NextValue() const {
    return _formulasService->GetEquipmentPropertyValue(*this, _level.Value() + 1) *
           _appliedMultiplier->Value();
}

std::string EquipmentProperty::DisplayText(EquipmentPropertyType type, float value, bool withSign) {
    std::string number = GetShortNumber(value, kShortNumberThreshold);
    // Zero gets no plus sign.
    if (withSign && value > 0) number = "+" + number;
    switch (type) {
        case EquipmentPropertyType::CustomersFlow:
            return number + Localize("customersFlow_suffix") + " <sprite=11>";
        case EquipmentPropertyType::Speed:
            return number + Localize("seconds_suffix") + " <sprite=2>";
        case EquipmentPropertyType::Income:
            return number + " <sprite=1>";
        case EquipmentPropertyType::Tips:
            return number + "% <sprite=12>";
        case EquipmentPropertyType::None:
            break;
    }
    return "-1";
}

std::string EquipmentProperty::StringValue() const { return DisplayText(_type, Value(), false); }

// The multiplier is applied to the difference itself, which equals subtracting two multiplied
// values.
std::string EquipmentProperty::GetNextUpgradeValueString() const {
    const float difference =
        _formulasService->GetNextLevelValueDifference(*this) * _appliedMultiplier->Value();
    return DisplayText(_type, difference, true);
}

// Costs are cached under the equipment's level, though the formula is given the property's own
// level.
std::int64_t EquipmentProperty::GetUpgradeCost() {
    const std::int32_t key = _equipment.Level().Value();
    std::int64_t cost = 0;
    if (_cachedCosts.TryGetCachedValue(key, cost)) return cost;
    cost = _formulasService->GetUpgradePropertyCost(*this, _level.Value());
    _cachedCosts.Set(key, cost);
    return cost;
}

EquipmentPropertyUpgradeInfo EquipmentProperty::GetUpgradeInfo() {
    // Widened to 64 bits so that adding 1 cannot overflow. Equipment level 10000 may still rise to
    // 10001, and at 10001 the upgrade is refused with a cost of -1.
    if (static_cast<std::int64_t>(_equipment.Level().Value()) + 1 > kMaxLevel)
        return {PropertyUpgradeError::MaxLevelReached, -1, {}, -1};

    const float current = Value();
    const float next = NextValue();
    EquipmentPropertyUpgradeInfo info;
    info.ImprovementString = DisplayText(_type, next - current, true);
    double ratio = static_cast<double>(next) / static_cast<double>(current);
    // For these two types a smaller value is better, so the ratio is turned over: from 4 to 2
    // gives 0.5, then 2, shown as 100 percent. Income from 100 to 125 gives 25.
    if (_type == EquipmentPropertyType::CustomersFlow || _type == EquipmentPropertyType::Speed)
        ratio = 1 / ratio;
    info.ImprovementInPercents = WholePercent((ratio - 1) * 100);
    info.Cost = GetUpgradeCost();
    // With a balance of 0 or more, a negative cost passes this test and is reported below as the
    // maximum level.
    if (info.Cost > PlayerData::SoftMoney())
        info.Error = PropertyUpgradeError::NotEnoughSoft;
    else if (info.Cost < 0)
        info.Error = PropertyUpgradeError::MaxLevelReached;
    return info;
}

bool EquipmentProperty::CanUpgrade() { return GetUpgradeInfo().Error == PropertyUpgradeError::None; }

bool EquipmentProperty::TryUpgrade() {
    const EquipmentPropertyUpgradeInfo info = GetUpgradeInfo();
    if (info.Error != PropertyUpgradeError::None) return false;
    // Payment comes before any level changes, so a failed purchase leaves the progress as it was.
    if (!PlayerData::TryPurchaseBySoft(info.Cost, "equipment_property_upgrade", "", true, false, nullptr))
        return false;
    // The property's level rises first, so a refresh triggered by the equipment's level change
    // already computes with the new one.
    _level.Set(_level.Value() + 1);
    _equipment.IncreaseLevelByPropertyUpgrade();
    return true;
}

// The cached value needs no clearing, as its stored level no longer matches at the next read.
void EquipmentProperty::ResetProgress() { _level.Set(1); }

// The type is saved as its number, so renumbering the enum would make Deserialize() ignore older
// records.
SerializedEquipmentProperty EquipmentProperty::Serialize() const {
    return {static_cast<std::int32_t>(_type), _level.Value()};
}

void EquipmentProperty::Deserialize(const SerializedEquipmentProperty* record) {
    if (!record || record->Type != static_cast<std::int32_t>(_type)) return;
    _level.Set(record->Level);
    UpdateValue();
}

std::string EquipmentProperty::ToString() const {
    return fmt::format("{}(lvl: {}, value: {})", _id, _level.Value(), Value());
}

}  // namespace veloria
