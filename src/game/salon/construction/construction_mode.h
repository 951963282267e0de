#pragma once

#include "game/hud/popups/language/i_construction_mode_exit.h"
#include "game/hud/seams/i_construction_mode.h"

namespace veloria {

class ConstructionService;
class ISalonContainer;

/// Construction mode as the HUD switches it. Entered from the HUD it edits the first slot of an open room
/// that offers something, workplaces before decor, so the window opens on items to place with the others a
/// step away; with nothing to offer it waits for a choice.
class ConstructionMode final : public IConstructionMode, public IConstructionModeExit {
public:
    ConstructionMode(ConstructionService& service, ISalonContainer& salon)
        : _service(service), _salon(salon) {}
    [[nodiscard]] bool IsOn() const override;
    void Open() override;
    bool TryExitConstructionMode() override;

private:
    ConstructionService& _service;
    ISalonContainer& _salon;
};

}  // namespace veloria
