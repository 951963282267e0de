#pragma once

#include "engine/scene/component.h"

#include <cstdint>

namespace veloria {

class EquipmentVisualizer;
class IEquipment;

/// The ornaments of a placed item: the one with index i shows once the item's upgrade progress passes i.
/// An ornament a level-up newly uncovers pops in; those already earned show quietly, also after a reskin.
class EquipmentOrnaments final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "EquipmentOrnaments"; }

    /// Follows the model's level from now on; the visualizer's look holds the ornament pieces.
    void Init(IEquipment& model, EquipmentVisualizer& visualizer);
    /// Shows exactly the ornaments below `progress`; those newly shown pop in unless `silent`.
    void UpdateState(std::int32_t progress, bool silent);
    /// Every ornament hidden, as on a construction preview.
    void Hide();
    [[nodiscard]] std::int32_t ShownCount() const;

private:
    EquipmentVisualizer* _visualizer = nullptr;
    std::int32_t _progress = 0;
    bool _hidden = false;
};

}  // namespace veloria
