/*
 * Shows or hides the ornament pieces among the children of the visualizer's look node, according
 * to the item's upgrade progress. Level changes and redraws both lead to UpdateState, the first
 * with a pop and the second silently. Init has to run before either can reach it.
 */
#include "game/salon/views/equipment_ornaments.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/views/equipment_visualizer.h"

#include <charconv>
#include <string_view>

namespace veloria {

namespace {

constexpr std::string_view kPrefix = "ornament_";

/// The index of an ornament piece from its node's name, or -1 for any other piece.
int OrnamentIndex(const engine::Node& node) {
    const std::string& name = node.Name();
    if (!name.starts_with(kPrefix)) return -1;
    // from_chars leaves the index alone when no number follows the prefix, so "ornament_x" stays
    // at -1, while "ornament_2" gives 2.
    int index = -1;
    std::from_chars(name.data() + kPrefix.size(), name.data() + name.size(), index);
    return index;
}

}  // namespace

void EquipmentOrnaments::Init(IEquipment& model, EquipmentVisualizer& visualizer) {
    _visualizer = &visualizer;
    IEquipment* equipment = &model;
    model.Level().SubscribeChanges(*this, [this, equipment](const std::int32_t&) {
        UpdateState(equipment->ProgressIteration(), false);
    });
    // A new look brings its own ornament pieces, hidden: those earned so far show again at once.
    visualizer.OnRedrawn([this] { UpdateState(_progress, true); });
    UpdateState(model.ProgressIteration(), true);
}

void EquipmentOrnaments::UpdateState(std::int32_t progress, bool silent) {
    // Stored before the early return: progress made while there is no look is caught up by the
    // redraw callback, which reads this field.
    _progress = progress;
    engine::Node* look = _visualizer ? _visualizer->LookNode() : nullptr;
    if (!look || _hidden) return;
    for (const auto& child : look->Children()) {
        const int index = OrnamentIndex(*child);
        if (index < 0) continue;
        const bool wasActive = child->ActiveSelf();
        // With a progress of 2, ornaments 0 and 1 show and 2 stays hidden.
        const bool show = index < progress;
        child->SetActive(show);
        if (show && !wasActive && !silent) {
            // An earlier punch may have been cut short at another scale, so the new one begins
            // from full size.
            child->SetLocalScale({1, 1});
            engine::tween::PunchScale(GetRuntime().GetTweens(), *child, {0.35f, 0.35f},
                                      engine::Seconds(0.45));
        }
    }
}

void EquipmentOrnaments::Hide() {
    // Nothing clears this flag, so later level changes and redraws leave the pieces alone.
    _hidden = true;
    if (engine::Node* look = _visualizer ? _visualizer->LookNode() : nullptr)
        for (const auto& child : look->Children())
            if (OrnamentIndex(*child) >= 0) child->SetActive(false);
}

std::int32_t EquipmentOrnaments::ShownCount() const {
    std::int32_t shown = 0;
    if (engine::Node* look = _visualizer ? _visualizer->LookNode() : nullptr)
        for (const auto& child : look->Children())
            if (OrnamentIndex(*child) >= 0 && child->ActiveSelf()) ++shown;
    return shown;
}

}  // namespace veloria
