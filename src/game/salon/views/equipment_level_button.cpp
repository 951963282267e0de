/*
 * Lets a button raise one item, found by its id, to its next upgrade step. A click runs Press,
 * while OnUpdate refreshes the caption and the button's interactable state from the same item on
 * every update.
 */
#include "game/salon/views/equipment_level_button.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/views/salon_sandbox.h"

namespace veloria {

namespace {

// The item is looked up afresh for each use and no pointer is kept. Null means no sandbox, no
// salon, or nothing under this id that is equipment.
IEquipment* Target(const engine::Component& button, const std::string& id) {
    const auto* sandbox = button.GetScene().FindComponent<SalonSandbox>();
    SalonContainer* salon = sandbox ? sandbox->Salon() : nullptr;
    return salon ? dynamic_cast<IEquipment*>(salon->GetConstructable(id)) : nullptr;
}

}  // namespace

void EquipmentLevelButton::OnCreate() {
    if (auto* button = GetNode().GetComponent<engine::Button>()) {
        button->Clicked.Subscribe(*this, [this] { Press(); });
    } else {
        engine::log::Error("EquipmentLevelButton on {} is not on a button", GetNode().Path());
    }
}

void EquipmentLevelButton::Press() {
    IEquipment* item = Target(*this, _target);
    if (!item || !item->IsAvailable()) return;
    const std::int32_t step = item->ProgressIteration();
    // A step can span several levels: if it changes at level 5, an item at level 2 is raised three
    // times. The maximum level ends the loop when no further step comes.
    while (item->ProgressIteration() == step && item->Level().Value() < item->MaxLevel())
        item->IncreaseLevelByPropertyUpgrade();
}

void EquipmentLevelButton::OnUpdate() {
    if (!_caption) return;
    const auto* sandbox = GetScene().FindComponent<SalonSandbox>();
    const auto text = [sandbox](std::string_view key) {
        return sandbox ? sandbox->Text(key) : std::string(key);
    };
    IEquipment* item = Target(*this, _target);
    std::string caption = text("LEVEL_UP");
    // The shown level is one above the stored value, so 0 reads as 1.
    if (item && item->IsAvailable())
        caption += " · " + text("LEVEL_SHORT") + " " + std::to_string(item->Level().Value() + 1);
    _caption->SetText(caption);
    if (auto* button = GetNode().GetComponent<engine::Button>())
        button->SetInteractable(item && item->IsAvailable() && item->Level().Value() < item->MaxLevel());
}

VELORIA_COMPONENT(EquipmentLevelButton);

}  // namespace veloria
