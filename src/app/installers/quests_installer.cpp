/*
 * Looks the quests window up in the scene, and stops with a logged error before binding anything
 * when there is none.
 */
#include "app/installers/quests_installer.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/goals/quests_window/quest_window.h"
#include "game/hud/panels/lower_panel.h"

namespace veloria {

void QuestsInstaller::InstallBindings(engine::Container& container) {
    auto* window = GetScene().FindComponent<QuestWindow>(true);
    if (!window) {
        engine::log::Error("The main scene has no quests window");
        return;
    }
    BindInstance<QuestWindow>(container, window);
    // The panel is optional: without one the window stays bound and nothing is logged.
    if (auto* panel = GetScene().FindComponent<LowerPanel>(true)) panel->SetQuestWindow(window);
}

}  // namespace veloria
