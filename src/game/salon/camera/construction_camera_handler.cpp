/*
 * Opens construction mode on the place the tutorial wants filled. When the construction view
 * reports ready, Snap fetches the tutorial's buyable, lets ChooseSnapTarget turn it into a slot or
 * an area, and opens construction mode there. A successful snap sets a flag that blocks further
 * ones until the application state is no longer the construction state.
 */
#include "game/salon/camera/construction_camera_handler.h"

#include "engine/core/log.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/salon/equipment/equipment_configs.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/model/area.h"
#include "game/salon/model/equipment_slot.h"
#include "game/salon/model/i_salon_container.h"

#include <string_view>

namespace veloria {

namespace {

constexpr std::string_view kConstructionState = "ConstructionApplicationState";

SnapTarget SlotOrArea(ISalonContainer& salon, const IEquipmentsConfigs& configs,
                      const IEquipment& equipment) {
    const auto slots = configs.GetSlotsForEquipment(equipment.ID());
    for (const IEquipmentSlotConfig* config : slots) {
        const std::string area = config->Area();
        // The span views the local copy of the area name, so that copy must live until the call
        // returns.
        if (!salon.IsAreaAvailable(std::span<const std::string>(&area, 1))) continue;
        EquipmentSlot* slot = salon.GetEquipmentSlot(*config);
        if (slot && !slot->IsOccupied() && !slot->AllowedEquipment().empty()) return slot;
    }
    engine::log::Warning("No free slots for equipment {}", equipment.ID());
    // The fallback looks up only the first config that names an area. With areas "", "B" and "C"
    // it asks for "B", and if the salon has no "B" the result is empty; "C" is not tried.
    for (const IEquipmentSlotConfig* config : slots) {
        if (config->Area().empty()) continue;
        if (BaseArea* area = salon.FindArea(config->Area())) return area;
        break;
    }
    return {};
}

}  // namespace

SnapTarget ChooseSnapTarget(ISalonContainer& salon, const IEquipmentsConfigs& configs, IBuyable& buyable) {
    if (auto* area = dynamic_cast<BaseArea*>(&buyable)) return area;
    auto* equipment = dynamic_cast<IEquipment*>(&buyable);
    if (!equipment) return {};
    if (!salon.AvailableAreaList().Empty()) return SlotOrArea(salon, configs, *equipment);
    if (salon.AreaList().empty()) return {};
    return salon.AreaList().front();
}

ConstructionCameraHandler::ConstructionCameraHandler(Services services) : _services(std::move(services)) {
    if (_services.construction)
        _services.construction->OnViewInitialized().Subscribe(*this, [this] { Snap(); });
    if (_services.states) {
        _services.states->CurrentState().Subscribe(*this, [this](ApplicationState* const& state) {
            // A null state counts as having left construction mode, so it re-arms the snap too.
            if (!state || state->StateName() != kConstructionState) _triedToSnap = false;
        });
    }
}

ConstructionCameraHandler::~ConstructionCameraHandler() = default;

void ConstructionCameraHandler::Snap() {
    ISnappableConstruction* construction = _services.construction;
    if (_services.skipTutorial || _triedToSnap || !construction || !_services.salon || !_services.configs)
        return;
    // A target that is already set wins, so the snap does not pull the player away from it.
    if (construction->CurrentStep() != ISnappableConstruction::Step::SelectingSlot ||
        construction->HasTarget())
        return;
    IBuyable* buyable = _services.tutorialBuyable ? _services.tutorialBuyable() : nullptr;
    if (!buyable) return;
    const SnapTarget target = ChooseSnapTarget(*_services.salon, *_services.configs, *buyable);
    if (auto* slot = std::get_if<EquipmentSlot*>(&target)) {
        construction->Open(**slot);
    } else if (auto* area = std::get_if<BaseArea*>(&target)) {
        construction->Open(**area);
    } else {
        return;
    }
    // Set only after a target was opened. The returns above leave it false, so a later view event
    // can try again.
    _triedToSnap = true;
}

}  // namespace veloria
