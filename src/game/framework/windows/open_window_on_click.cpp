/*
 * Ties the button on its own node to a window found by name. The search runs at each tap, not at
 * creation, so the window's scene may load after the button's, and a missing window costs one log
 * line per tap.
 */
#include "game/framework/windows/open_window_on_click.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "game/framework/windows/base_window.h"

namespace veloria {

VELORIA_COMPONENT(OpenWindowOnClick);

void OpenWindowOnClick::OnCreate() {
    auto* button = GetNode().GetComponent<engine::Button>();
    if (!button) {
        engine::log::Error("OpenWindowOnClick on {} needs a button", GetNode().Path());
        return;
    }
    button->Clicked.Subscribe(*this, [this] {
        if (BaseWindow* window = FindWindow()) {
            window->Open(_source.empty() ? GetNode().Name() : _source);
        } else {
            engine::log::Error("No window named {} to open", _window);
        }
    });
}

BaseWindow* OpenWindowOnClick::FindWindow() const {
    for (engine::Scene* scene : GetRuntime().GetScenes().Loaded()) {
        for (const auto& root : scene->Roots()) {
            // The root's own name is tried before its descendants. A match without a BaseWindow
            // does not end the search; it moves on to the next root.
            engine::Node* node = root->Name() == _window ? root.get() : root->FindDeep(_window);
            if (auto* window = node ? node->GetComponent<BaseWindow>() : nullptr) return window;
        }
    }
    return nullptr;
}

}  // namespace veloria
