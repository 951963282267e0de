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

}  // namespace scenario
