#pragma once

#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace veloria::cheats {

/// The first component of a type in the loaded scenes, switched-off ones included when asked; null when
/// none has it. The developer tools reach the scene's objects this way, as a tester's hand would.
template <class T>
T* FindInScenes(engine::Runtime& runtime, bool includeInactive = true) {
    for (engine::Scene* scene : runtime.GetScenes().Loaded())
        if (T* found = scene->FindComponent<T>(includeInactive)) return found;
    return nullptr;
}

}  // namespace veloria::cheats
