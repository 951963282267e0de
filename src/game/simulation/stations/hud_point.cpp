/*
 * Converts a world node's position to HUD canvas coordinates in two steps: the world camera
 * projects it to the screen at the framebuffer's size, then the canvas above the currency flights
 * maps that point into its own space.
 */
#include "game/simulation/stations/hud_point.h"

#include "engine/app/application.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/hud/flights/currencies_animations_controller.h"

namespace veloria {

std::optional<engine::Vec2> HudPointOf(const engine::Node& world) {
    auto* flights = CurrenciesAnimationsController::Instance();
    auto* application = world.GetScene().GetRuntime().Find<engine::Application>();
    const engine::Camera* camera = nullptr;
    // The search runs to the end, so the last camera with this name is used.
    for (const engine::Camera* candidate : world.GetScene().Cameras()) {
        if (candidate->GetNode().Name() == "mainCam") camera = candidate;
    }
    if (flights == nullptr || application == nullptr || camera == nullptr) return std::nullopt;
    const engine::Canvas* canvas = flights->GetNode().GetComponentInParent<engine::Canvas>();
    if (canvas == nullptr) return std::nullopt;
    const engine::Vec2 screen = camera->WorldToScreen(world.WorldPosition(), application->FramebufferSize());
    return canvas->ToCanvas(screen);
}

}  // namespace veloria
