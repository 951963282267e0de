/*
 * Sets up a construction service inside a sandbox scene and lets shortcut buttons open it on a
 * chosen kind of target. The service is built on the first request, once the scene has both a
 * salon and a construction window, and later presses reuse it. When the sandbox is destroyed it
 * leaves construction mode first and then disposes the service.
 */
#include "game/salon/construction/construction_sandbox.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/framework/input/i_input_controller.h"
#include "game/salon/construction/construction_service.h"
#include "game/salon/construction/construction_window.h"
#include "game/salon/construction/permanent_equipment_handler.h"
#include "game/salon/construction/salon_construction_world.h"
#include "game/salon/model/area.h"
#include "game/salon/model/equipment_slot.h"
#include "game/salon/views/salon_sandbox.h"
#include "game/salon/views/salon_view.h"

namespace veloria {

VELORIA_COMPONENT(ConstructionSandbox);
VELORIA_COMPONENT(ConstructionShortcut);

ConstructionSandbox::ConstructionSandbox() = default;
ConstructionSandbox::~ConstructionSandbox() = default;

ConstructionService* ConstructionSandbox::Service() {
    if (_service) return _service.get();
    auto* sandbox = GetScene().FindComponent<SalonSandbox>();
    SalonContainer* salon = sandbox ? sandbox->Salon() : nullptr;
    // A null return leaves _service empty, so the next press searches the scene again.
    if (!salon) return nullptr;
    auto* window = GetScene().FindComponent<ConstructionWindow>(true);
    if (!window) {
        engine::log::Error("The construction sandbox on {} finds no construction window", GetNode().Path());
        return nullptr;
    }
    // The service receives plain pointers to the world and the permanent equipment handler, so
    // both are created first and kept as members.
    _world = std::make_unique<SalonConstructionWorld>(GetScene().FindComponent<SalonView>());
    _permanent = std::make_unique<PermanentEquipmentHandler>();
    _permanent->Inject(sandbox->Design().Configs);
    _service = std::make_unique<ConstructionService>();
    _service->Inject(*salon, sandbox->Design().Prefabs, GetRuntime().GetScheduler(), nullptr,
                     GetScene().FindComponent<IInputController>(), nullptr, _world.get(), {_permanent.get()});
    // Service and window need each other, so they are linked in both directions once the service
    // has its dependencies.
    _service->SetWindow(window);
    window->Bind(*_service);
    return _service.get();
}

void ConstructionSandbox::OnDestroy() {
    // The service is null here if no shortcut ever asked for it.
    if (_service) {
        _service->TryExitConstructionMode();
        _service->Dispose();
    }
}

void ConstructionShortcut::OnCreate() {
    if (auto* button = GetNode().GetComponent<engine::Button>()) {
        button->Clicked.Subscribe(*this, [this] { Press(); });
    } else {
        engine::log::Error("ConstructionShortcut on {} is not on a button", GetNode().Path());
    }
}

void ConstructionShortcut::Press() {
    auto* host = GetScene().FindComponent<ConstructionSandbox>();
    ConstructionService* service = host ? host->Service() : nullptr;
    auto* sandbox = GetScene().FindComponent<SalonSandbox>();
    SalonContainer* salon = sandbox ? sandbox->Salon() : nullptr;
    if (!service || !salon) return;
    // An empty kind opens construction mode without a target, as ConstructionMode::Open does.
    if (_kind.empty()) return service->Open(std::monostate{});
    if (_kind == "Area") {
        // Takes the first area on sale; with none on sale the press does nothing.
        const auto areas = salon->GetAvailableAreasForPurchase();
        if (!areas.empty()) service->Open(areas.front());
        return;
    }
    // Any kind other than "Decor" that gets this far means a workplace, including an unknown word.
    const EquipmentType type = _kind == "Decor" ? EquipmentType::Decor : EquipmentType::Workplace;
    // Opens the first slot of that type that the service accepts, in area order and then slot
    // order. If none fits, the press has no effect.
    for (BaseArea* area : salon->AvailableAreaList()) {
        for (EquipmentSlot* slot : area->Slots()) {
            if (slot->Type() == type && service->IsSlotAvailable(*slot)) return service->Open(slot);
        }
    }
}

}  // namespace veloria
