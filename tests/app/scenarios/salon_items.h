#pragma once

// Finding the game's objects and the salon's items in a running game, and tapping an item where it stands.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/views/equipment_view.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

template <class T>
std::vector<T*> FindAll(veloria::Playtest& playtest) {
    std::vector<T*> all;
    for (auto* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        for (T* found : scene->FindComponents<T>(true)) all.push_back(found);
    return all;
}

template <class T>
T* Find(veloria::Playtest& playtest) {
    auto all = FindAll<T>(playtest);
    return all.empty() ? nullptr : all.front();
}

/// The item of that id standing in the salon, or null.
inline veloria::IEquipment* Placed(veloria::Playtest& playtest, std::string_view id) {
    for (auto* view : FindAll<veloria::EquipmentView>(playtest))
        if (view->ID() == id && view->Model() && view->Model()->IsAvailable()) return view->Model();
    return nullptr;
}

/// A tap on the item where it stands, as a finger would: on its picture, a little above its foot.
inline std::string TapItem(veloria::Playtest& playtest, std::string_view id, engine::Vec2 screen) {
    engine::Camera* camera = nullptr;
    for (auto* candidate : FindAll<engine::Camera>(playtest))
        if (candidate->GetNode().Name() == "mainCam") camera = candidate;
    for (auto* view : FindAll<veloria::EquipmentView>(playtest)) {
        if (view->ID() != id || !camera) continue;
        const engine::Vec2 at =
            camera->WorldToScreen(view->GetNode().WorldPosition() + engine::Vec2{0, 0.6f}, screen);
        return "tap " + std::to_string(std::lround(at.x)) + " " + std::to_string(std::lround(at.y)) +
               "\nwait 1.5\n";
    }
    return "fail no view of " + std::string(id) + "\n";
}

/// The same on the game's own screen.
inline std::string TapItem(veloria::Playtest& playtest, std::string_view id) {
    return TapItem(playtest, id, engine::Vec2(playtest.GetApplication().FramebufferSize()));
}

}  // namespace scenario
