/*
 * A tap on the button of the same node walks the root nodes of each loaded scene and activates the
 * first one carrying the configured name; without a button, nothing is subscribed.
 */
#include "game/devtools/gallery/show_panel_on_click.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"

namespace veloria {

VELORIA_COMPONENT(ShowPanelOnClick);

void ShowPanelOnClick::OnCreate() {
    auto* button = GetNode().GetComponent<engine::Button>();
    if (!button) return;
    button->Clicked.Subscribe(*this, [this] {
        for (engine::Scene* scene : GetRuntime().GetScenes().Loaded())
            for (const auto& root : scene->Roots())
                if (root->Name() == _panel) return root->SetActive(true);
        // Reached only when no loaded scene had such a root, because a match returns from the
        // handler.
        engine::log::Error("No panel named {} to show", _panel);
    });
}

}  // namespace veloria
