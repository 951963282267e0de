/*
 * Registers windows found under the named root canvases by their runtime class, although the code
 * handles them only as BaseWindow. One pass binds the active windows and records their classes,
 * and a second gathers inactive windows of the remaining classes. A root that is not found is
 * logged and the others are still searched.
 */
#include "app/installers/ui_installer.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "game/framework/states/name_list.h"
#include "game/framework/windows/async_operation_indicator.h"
#include "game/framework/windows/base_window.h"

#include <map>
#include <set>
#include <typeindex>
#include <vector>

namespace veloria {

void UIInstaller::InstallBindings(engine::Container& container) {
    BindInstance<AsyncOperationIndicator>(container, _asyncOperationIndicator);
    std::vector<engine::Node*> roots;
    for (std::string_view name : SplitNameList(_rootCanvases)) {
        if (engine::Node* root = GetScene().FindDeep(name))
            roots.push_back(root);
        else
            engine::log::Error("UIInstaller: no root canvas {}", name);
    }
    const auto& registry = engine::ComponentRegistry::Instance();
    auto bind = [&container, &registry](BaseWindow& window) {
        // The registry supplies the binding for the window's actual class; a window it does not
        // know is skipped.
        if (const engine::ComponentType* type = registry.Find(window)) type->bindInstance(window, container);
    };
    // Active windows first, each bound; then the inactive ones of classes not bound yet, when unambiguous.
    std::set<std::type_index> bound;
    std::map<std::type_index, std::vector<BaseWindow*>> inactive;
    for (engine::Node* root : roots) {
        for (BaseWindow* window : root->GetComponentsInChildren<BaseWindow>(true)) {
            if (window->GetNode().ActiveInHierarchy()) {
                bind(*window);
                bound.insert(typeid(*window));
            }
        }
    }
    // Runs as a separate pass because it needs the finished set: an inactive window in the first
    // root may have an active twin in the last.
    for (engine::Node* root : roots)
        for (BaseWindow* window : root->GetComponentsInChildren<BaseWindow>(true))
            if (!window->GetNode().ActiveInHierarchy() && !bound.contains(typeid(*window)))
                inactive[typeid(*window)].push_back(window);
    // Two inactive windows of one class leave that class unbound, since nothing tells which is
    // meant.
    for (const auto& [type, windows] : inactive)
        if (windows.size() == 1) bind(*windows.front());
}

}  // namespace veloria
