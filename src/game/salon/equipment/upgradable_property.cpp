/*
 * Prices and raises a property level by level and converts its level and balance values to and
 * from saved form. The level drives both the price and the multiplier; the multiplier is stored,
 * so upgrading and restoring a level recompute it from the borders.
 */
#include "game/salon/equipment/upgradable_property.h"

#include "engine/data/json_describe.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/rewards/reward_type.h"
#include "game/startup/player/player_data.h"

#include <algorithm>

namespace veloria {

std::int64_t UpgradableProperty::GetCost(std::int32_t level) const {
    // Single precision, as the price tables were balanced with.
    const auto levels = static_cast<float>(std::clamp(level, 0, kMaxLevel));
    // With a begin cost of 100 and 1.5 per level, level 3 costs 104.5, cut to 104. Levels outside
    // 0 to kMaxLevel are priced as the nearest end.
    return static_cast<std::int64_t>(_costPerLevel * levels + static_cast<float>(_beginCost));
}

std::int64_t UpgradableProperty::Cost() {
    _cost = GetCost(_currentLevel);
    _costString = GetShortNumber(_cost, 1000);
    return _cost;
}

double UpgradableProperty::GetMultiplier(std::int32_t level) const {
    return LevelBorderMultiplier(_borders, level);
}

bool UpgradableProperty::TryUpgrade(bool isHard) {
    if (_currentLevel >= kMaxLevel) return false;
    const bool paid =
        isHard ? PlayerData::TryPurchaseByHard(kHardPrice, "equipment_upgrade", {}, true, false)
               : PlayerData::TryPurchaseBySoft(GetCost(_currentLevel), "equipment_upgrade", {}, true, false);
    if (!paid) {
        EventsHolder<OnFailedPurchase>::Invoke(
            {isHard ? CurrencyType::Hard : CurrencyType::Soft, nullptr, {}});
        return false;
    }
    ++_currentLevel;
    _multiplier = GetMultiplier(_currentLevel);
    // Sent after the level and multiplier are updated, so listeners reading the property see the
    // new values.
    EventsHolder<OnUpgradeEquipmentProperty>::Invoke({this});
    return true;
}

void UpgradableProperty::Deserialize(const EquipmentSkillWrapper* record) {
    if (!record || record->ID != _id) return;
    _currentLevel = record->Level;
    _multiplier = GetMultiplier(_currentLevel);
}

std::string UpgradableProperty::SerializeSnapshot() const {
    return engine::ToJsonText(EquipmentPropertySnapshot{_borders, _beginCost, _costPerLevel});
}

bool UpgradableProperty::DeserializeSnapshot(const std::string& json) {
    EquipmentPropertySnapshot snapshot;
    // Parsed into a local first, so text that fails to load leaves the balance untouched.
    if (!engine::OverwriteFromJsonText(json, snapshot)) return false;
    _borders = std::move(snapshot.Borders);
    _beginCost = snapshot.BeginCost;
    _costPerLevel = snapshot.CostPerLevel;
    // Called for its side effect: the stored price and its text follow the new balance.
    static_cast<void>(Cost());
    return true;
}

UpgradableProperty* CarriedEquipmentProperties::Find(const std::string& id) {
    const auto found = std::ranges::find(_properties, id, &UpgradableProperty::ID);
    // Points into the vector, so it can dangle once properties are added or removed.
    return found == _properties.end() ? nullptr : &*found;
}

}  // namespace veloria
