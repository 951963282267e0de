#pragma once

// Filing the manicure game's nail by the mouse as a finger, for the scenarios of the mini game.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/events/manicure/manicure_mini_game.h"
#include "game/events/manicure/nail_deformation_handler.h"
#include "scenario.h"

#include <string>

namespace scenario {

inline veloria::ManicureMiniGame* ManicureGame(veloria::Playtest& playtest) {
    engine::Scene* scene = playtest.GetApplication().GetRuntime().GetScenes().Find("MiniGames");
    return scene ? scene->FindComponent<veloria::ManicureMiniGame>() : nullptr;
}

/// One stroke down (or across, for the tip) where the side is filed; `back` strokes the other way.
inline std::string FilingStroke(veloria::SharpenSide side, bool back) {
    using veloria::SharpenSide;
    if (side == SharpenSide::Left) return back ? "drag 180 600 180 300 0.3\n" : "drag 180 300 180 600 0.3\n";
    if (side == SharpenSide::Right) return back ? "drag 360 600 360 300 0.3\n" : "drag 360 300 360 600 0.3\n";
    return back ? "drag 330 560 250 560 0.3\n" : "drag 250 560 330 560 0.3\n";
}

/// `count` strokes back and forth along the side.
inline std::string FilingStrokes(veloria::SharpenSide side, int count) {
    std::string script;
    for (int i = 0; i < count; ++i) script += FilingStroke(side, i % 2 == 1);
    return script;
}

/// Strokes until each point of the side has reached its target, as a careful player watches the dotted edge.
inline std::string FileSide(veloria::Playtest& playtest, veloria::SharpenSide side) {
    for (int stroke = 0; stroke < 80; ++stroke) {
        veloria::ManicureMiniGame* game = ManicureGame(playtest);
        if (!game || !game->CurrentHandler()) return "no nail is being filed";
        if (game->CurrentHandler()->IsSideFiled(side)) return "";
        const std::string failure = Play(playtest, FilingStroke(side, stroke % 2 == 1));
        if (!failure.empty()) return failure;
    }
    return "the side was never filed";
}

}  // namespace scenario
