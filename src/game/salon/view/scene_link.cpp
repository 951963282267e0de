/*
 * Answers the first click of the button on its own node by starting a coroutine that loads the
 * named scene and then unloads this one.
 */
#include "game/salon/view/scene_link.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"

namespace veloria {

void SceneLink::OnCreate() {
    auto* button = GetNode().GetComponent<engine::Button>();
    if (!button) {
        engine::log::Error("SceneLink on {} has no button", GetNode().Path());
        return;
    }
    button->Clicked.Subscribe(*this, [this] {
        // Nothing resets the flag, so further clicks while the other scene loads start no second
        // switch.
        if (_leaving) return;
        _leaving = true;
        engine::Runtime& runtime = GetRuntime();
        // The switch outlives this scene, so the runtime owns it.
        runtime.GetScheduler().Start(
            runtime, [](engine::SceneManager& scenes, std::string to, std::string from) -> engine::Task<> {
                // Both names were passed by value, so they live in the coroutine's frame.
                co_await scenes.Load(to);
                co_await scenes.Unload(from);
            }(runtime.GetScenes(), _scene, GetScene().Name()));
    });
}

VELORIA_COMPONENT(SceneLink);

}  // namespace veloria
