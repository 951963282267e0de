#pragma once

// The main scene's to-do lists, for scenarios that check them or that need a list of the chain.
#include "app/installers/scene_context.h"
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/goals/i_to_do_manager.h"
#include "game/goals/todo/to_do_list.h"
#include "game/goals/todo/to_do_lists_collection.h"
#include "scenario.h"

#include <string>
#include <string_view>

namespace scenario {

inline engine::Container* MainContainer(veloria::Playtest& playtest) {
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        if (auto* context = scene->FindComponent<veloria::SceneContext>())
            if (context->GetContainer().TryResolve<veloria::IToDoManager>()) return &context->GetContainer();
    return nullptr;
}

inline veloria::IToDoManager* ToDo(veloria::Playtest& playtest) {
    engine::Container* container = MainContainer(playtest);
    return container ? container->TryResolve<veloria::IToDoManager>() : nullptr;
}

/// Moves the chain on to the list, as the developer tools do; false when there is no such list.
inline bool SkipToList(veloria::Playtest& playtest, std::string_view id) {
    engine::Container* container = MainContainer(playtest);
    auto* lists = container ? container->TryResolve<veloria::ToDoListsCollection>() : nullptr;
    veloria::ToDoList* list = lists ? lists->FindList(id) : nullptr;
    if (!list) return false;
    container->Resolve<veloria::IToDoManager>().ForceActivateToDoList(*list);
    return true;
}

/// A tap on the button of the task row that reads `description`.
inline std::string TapRowButton(veloria::Playtest& playtest, std::string_view description) {
    const auto screen = playtest.Screen();
    for (const auto& row : screen) {
        if (row.text != description || row.path.find("TaskRow/Description") == std::string::npos) continue;
        for (const auto& button : screen)
            if (button.tappable && button.path.ends_with("TaskRow/Button") && button.y < row.y + row.height &&
                button.y + button.height > row.y)
                return "tap " + std::to_string(static_cast<int>(button.x + button.width / 2)) + " " +
                       std::to_string(static_cast<int>(button.y + button.height / 2)) + "\n";
    }
    return "tap \"no row reads " + std::string(description) + "\"\n";
}

/// Takes the gem of every completed task of the open quests window, one tap each.
inline std::string TakeTaskGems(veloria::Playtest& playtest) {
    for (int taps = 0; taps < 16; ++taps) {
        std::string tap;
        for (const auto& item : playtest.Screen())
            if (item.text == "Take" && item.tappable && !item.covered && !item.disabled &&
                item.path.ends_with("TaskRow/Button"))
                tap = "tap " + std::to_string(static_cast<int>(item.x + item.width / 2)) + " " +
                      std::to_string(static_cast<int>(item.y + item.height / 2)) + "\nwait 0.5\n";
        if (tap.empty()) return "";
        if (std::string failure = Play(playtest, tap); !failure.empty()) return failure;
    }
    return "the task rows keep offering gems";
}

/// The current list's claim button, brought into view first: a long list pushes it below the fold.
inline constexpr const char* kClaimList = "reveal CurrentList/Footer/Claim\ntap CurrentList/Footer/Claim\n";

}  // namespace scenario
