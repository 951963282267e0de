#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/salon/equipment/i_equipment_view.h"

#include <functional>
#include <string>

namespace veloria {

/// A placed item in the world: the pieces of its current look, standing in its slot. It redraws when the
/// look changes and goes with its node.
class PlacedEquipmentView final : public engine::Component, public IEquipmentView {
public:
    /// Draws `look` of the item under the node; false when nothing could be drawn.
    using Painter = std::function<bool(engine::Node& node, const std::string& look)>;

    [[nodiscard]] const char* TypeName() const override { return "PlacedEquipmentView"; }
    void SetPainter(Painter painter) { _painter = std::move(painter); }

    void Initialize(IEquipment& model) override;
    void HandlePlacedArea(const std::string&) override {}
    void PlaySpawnAnimation() override;
    void Destroy() override;

private:
    void Paint(const std::string& look);

    Painter _painter;
    engine::Ref<engine::Node> _look;
};

}  // namespace veloria
