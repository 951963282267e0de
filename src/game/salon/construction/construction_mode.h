#pragma once

#include "game/framework/seams/i_construction_mode.h"
#include "game/hud/popups/language/i_construction_mode_exit.h"

namespace veloria {

class ConstructionService;

/// Construction mode as the HUD switches it. Entered from the HUD it waits for a choice: the open rooms show
/// their floor and walls markers, and one back leaves it.
class ConstructionMode final : public IConstructionMode, public IConstructionModeExit {
public:
    explicit ConstructionMode(ConstructionService& service) : _service(service) {}
    [[nodiscard]] bool IsOn() const override;
    void Open() override;
    bool TryExitConstructionMode() override;

private:
    ConstructionService& _service;
};

}  // namespace veloria
