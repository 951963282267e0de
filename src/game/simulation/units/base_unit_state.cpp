/*
 * Checks which successors a state may have and performs the basic switch from one state to the
 * next.
 */
#include "game/simulation/units/base_unit_state.h"

#include <algorithm>
#include <stdexcept>

namespace veloria {

bool AllowedStates::Contains(const std::type_info& type) const {
    return std::find(_types.begin(), _types.end(), std::type_index(type)) != _types.end();
}

BaseUnitState::BaseUnitState(AllowedStates allowed, ChangeStateAction changeState)
    : _allowed(std::move(allowed)), _changeState(std::move(changeState)) {
    // The member is tested because the parameter has already been moved from.
    if (!_changeState) throw std::invalid_argument("changeState");
}

bool BaseUnitState::ChangeState(BaseUnitState* next) {
    if (next == nullptr) return false;
    // Passing this same state runs Execute again without stopping it first.
    if (next != this) ForceStopState();
    next->Execute();
    return true;
}

}  // namespace veloria
