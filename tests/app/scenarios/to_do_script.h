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
#include "game/tutorial/dialogue/dialogue_runner.h"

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

/// Skips and closes the cut-scene a list's start or end plays, when one runs; "" when none ran or it closed,
/// else the failure. `ran` tells which.
inline std::string FinishDialogue(veloria::Playtest& playtest, bool* ran = nullptr) {
    if (ran) *ran = veloria::DialogueRunner::IsRunning();
    if (!veloria::DialogueRunner::IsRunning()) return "";
    std::string failure;
    if (!playtest.RunScript(
            "until DialogueScreen/SkipButton 5\nwait 0.3\ntap DialogueScreen/SkipButton\nwait 1", failure))
        return failure;
    // A skipped scene that asks for a name asks for it first.
    for (const auto& item : playtest.Screen())
        if (item.path == "RenameWindow/Window/ConfirmButton" && !item.covered) {
            if (!playtest.RunScript("tap RenameWindow/Window/ConfirmButton\nwait 1", failure)) return failure;
            break;
        }
    playtest.RunScript(
        "until DialogueScreen/Responses/EndButton 5\nwait 0.3\ntap DialogueScreen/Responses/EndButton\nwait "
        "2",
        failure);
    if (failure.empty() && veloria::DialogueRunner::IsRunning()) failure = "the cut-scene did not close";
    return failure;
}

}  // namespace scenario
