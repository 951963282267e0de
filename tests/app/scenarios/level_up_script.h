#pragma once

// The level-up popup comes up whenever the player reaches a level; a scenario that plays on past one takes
// its reward as a player would before going on.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/goals/level_up/level_up_popup.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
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

/// A copy of the grown salon of the test saves, changed by `edit`, in the temporary folder under `name`.
inline std::filesystem::path EditedGrownSalon(const std::string& name,
                                              const std::function<void(std::string&)>& edit) {
    std::ifstream in(std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string edited = text.str();
    edit(edited);
    const auto file = std::filesystem::temp_directory_path() / ("veloria-" + name + ".json");
    std::ofstream(file) << edited;
    return file;
}

/// Puts a served-customers quest at its first tier's target, drawn a minute before the save, into a save's
/// daily quests; it pays coins (2) or a box (6). False when the save has no empty list of daily quests.
inline bool AddCompletedQuest(std::string& text, int rewardType = 2) {
    const std::string empty = "\"CurrentQuests\": [],";
    const auto at = text.find(empty, text.find("\"DailyQuestsData\""));
    if (at == std::string::npos) return false;
    text.replace(
        at, empty.size(),
        R"("CurrentQuests": [{"QuestId": "ServeCustomers", "TierIndex": 0, "AvailableAt": 1801189431266,
                    "CurrentValue": 10, "AdditionalInfo": "", "RewardType": )" +
            std::to_string(rewardType) + "}],");
    return true;
}

}  // namespace scenario
