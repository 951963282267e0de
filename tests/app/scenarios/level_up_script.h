#pragma once

// The level-up popup comes up whenever the player reaches a level; a scenario that plays on past one takes
// its reward as a player would before going on.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/goals/level_up/level_up_popup.h"

#include <string>

namespace scenario {

/// Takes every waiting level's reward by taps, as it is; "" when done, else the first failure.
inline std::string TakeLevelRewards(veloria::Playtest& playtest) {
    for (int taken = 0; taken < 100; ++taken) {
        veloria::LevelUpPopup* popup = nullptr;
        for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
            if (auto* found = scene->FindComponent<veloria::LevelUpPopup>(true)) popup = found;
        if (!popup || popup->IsHidden()) return "";
        std::string failure;
        playtest.RunScript("wait 0.5\ntap LevelUpPopup/Window/TakeButton\nwait 0.5", failure);
        if (!failure.empty()) return failure;
    }
    return "the level-up popup kept coming back";
}

}  // namespace scenario
