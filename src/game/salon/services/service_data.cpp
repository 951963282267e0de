/*
 * Holds the level rules of one service variant.
 */
#include "game/salon/services/service_data.h"

#include <algorithm>

namespace veloria {

std::int64_t ServiceData::Cost() const {
    // The per-level part loses its fraction before the base is added: 2.5 at level 3 with base 100
    // costs 107.
    return static_cast<std::int64_t>(_costPerLevel * static_cast<float>(_currentLevel)) + _beginCost;
}

bool ServiceData::TryUpgrade() {
    if (_currentLevel >= kMaxLevel) return false;
    ++_currentLevel;
    return true;
}

void ServiceData::Deserialize(const SerializedServiceData& record) {
    _currentLevel = std::clamp(record.CurrentLevel, 0, kMaxLevel);
}

}  // namespace veloria
