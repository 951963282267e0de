/*
 * Forwards the HUD's construction switch to ConstructionService, where every state but None counts
 * as on and opening names no target.
 */
#include "game/salon/construction/construction_mode.h"

#include "game/salon/construction/construction_service.h"

namespace veloria {

bool ConstructionMode::IsOn() const { return _service.CurrentState().Value() != ConstructionState::None; }

void ConstructionMode::Open() { _service.Open(std::monostate{}); }

bool ConstructionMode::TryExitConstructionMode() { return _service.TryExitConstructionMode(); }

}  // namespace veloria
