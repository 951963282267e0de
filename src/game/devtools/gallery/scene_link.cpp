#include "game/devtools/gallery/scene_link.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"

namespace veloria {

VELORIA_COMPONENT(SceneLink);

void SceneLink::OnCreate() {
    auto* button = GetNode().GetComponent<engine::Button>();
    if (!button) return;
    button->Clicked.Subscribe(*this, [this] {
        auto& runtime = GetRuntime();
        // The task belongs to the runtime: unloading this scene must not cut it short.
        runtime.GetScheduler().Start(
            runtime, [](engine::SceneManager& scenes, std::string load, std::string leave) -> engine::Task<> {
                if (!scenes.IsLoaded(load)) co_await scenes.Load(load);
                if (!leave.empty()) co_await scenes.Unload(leave);
            }(runtime.GetScenes(), _scene, _leave));
    });
}

}  // namespace veloria
