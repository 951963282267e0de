#pragma once

#include "engine/scene/component.h"
#include "game/hud/sound/sound_context.h"

namespace veloria {

/// Starts the day music in a scene that has no salon around it: it tells the game's sound context that it is
/// day in the main mode and that everything is loaded.
class ShowcaseMusic final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "ShowcaseMusic"; }

protected:
    void OnStart() override;
};

}  // namespace veloria
