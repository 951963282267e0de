/*
 * Switches off a comma-separated list of named nodes and then its own node at injection, unless
 * developer access is enabled, in which case it changes nothing.
 */
#include "game/devtools/cheats/cheats_disabler.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/devtools/developer_access.h"
#include "game/framework/states/name_list.h"

namespace veloria {

VELORIA_COMPONENT(CheatsDisabler);

namespace {

// Searches depth first, a node before its children, so of several nodes with one name only the
// first is found.
engine::Node* FindByName(engine::Node& node, std::string_view name) {
    if (node.Name() == name) return &node;
    for (const auto& child : node.Children())
        if (engine::Node* found = FindByName(*child, name)) return found;
    return nullptr;
}

}  // namespace

void CheatsDisabler::Inject(const DeveloperAccess& access) {
    if (access.enabled) return;
    // Done at wiring, before the scene's first frame, so no developer object ever shows or runs.
    for (std::string_view name : SplitNameList(_disbaleObjects)) {
        engine::Node* found = nullptr;
        for (const auto& root : GetNode().GetScene().Roots())
            if ((found = FindByName(*root, name))) break;
        // A missing name is logged and skipped, so the names after it are still handled.
        if (!found) {
            engine::log::Error("CheatsDisabler: no object named {} to switch off", name);
            continue;
        }
        found->SetActive(false);
    }
    GetNode().SetActive(false);
}

}  // namespace veloria
