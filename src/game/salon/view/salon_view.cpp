/*
 * Turns a floor plan file into the salon's nodes in two stages. SetAttribute keeps the plan's
 * path, the sprite lookup and the list of open areas; OnCreate then parses the plan, hands it to
 * SalonBuilder and moves the camera to the plan's start. With no path, or a plan that doesn't
 * parse, OnCreate logs an error and builds nothing.
 */
#include "game/salon/view/salon_view.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/scene.h"
#include "game/framework/input/i_input_controller.h"
#include "game/salon/view/salon_builder.h"
#include "game/salon/view/salon_plan.h"

#include <fstream>
#include <set>
#include <sstream>

namespace veloria {

bool SalonView::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                             std::string& error) {
    if (key == "plan") {
        const std::string root = context.library ? context.library->Root() : std::string(".");
        _planPath = root + "/" + std::string(value);
        // The build context is at hand only during this call, so the lookup is kept for the build
        // in OnCreate.
        _sprites = context.lookup.sprite;
        if (!std::ifstream(_planPath)) {
            error = "no floor plan " + std::string(value);
            return false;
        }
        return true;
    }
    if (key == "open") {
        _open = value;
        return true;
    }
    // An unknown key returns false with the error untouched, while a missing plan also sets a
    // message.
    return false;
}

void SalonView::OnCreate() {
    if (_planPath.empty()) {
        engine::log::Error("SalonView on {} names no plan", GetNode().Path());
        return;
    }
    std::ifstream file(_planPath, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    const auto plan = SalonPlan::Parse(text.str(), &error);
    if (!plan) {
        engine::log::Error("{}: {}", _planPath, error);
        return;
    }
    std::set<std::string> open;
    if (_open == "*") {
        for (const auto& area : plan->areas) open.insert(area.id);
    } else {
        std::stringstream list(_open);
        // Empty pieces are dropped and spaces kept: "MainArea,,Spa" opens MainArea and Spa, but
        // "MainArea, Spa" gives an id that begins with a space.
        for (std::string id; std::getline(list, id, ',');) {
            if (!id.empty()) open.insert(id);
        }
    }
    SalonBuilder builder(*plan, _sprites, std::move(open));
    builder.Build(GetNode());
    for (const auto& missing : builder.Missing()) engine::log::Error("{}: no sprite {}", _planPath, missing);
    // The salon opens on the plan's first view; the camera controller starts at its widest.
    if (auto* camera = GetScene().FindComponent<IInputController>()) {
        camera->ForceMoveCameraToPosition(plan->cameraStart);
        camera->ZoomCamera(plan->cameraStartSize, {}, 0);
    }
}

VELORIA_COMPONENT(SalonView);

}  // namespace veloria
