#pragma once

#include "engine/scene/component.h"

namespace veloria {

/// Gives the press sound to every plain button below its node when the screen starts, for screens built from
/// the engine's buttons alone.
class ButtonSounds final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "ButtonSounds"; }

protected:
    void OnStart() override;
};

}  // namespace veloria
