#pragma once

#include "engine/core/ref.h"
#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "game/framework/input/selectable.h"
#include "game/salon/equipment/equipment_view_template.h"
#include "game/salon/equipment/i_equipment_view.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace veloria {

class EquipmentVisualizer;
class EquipmentOrnaments;
class IEquipment;

/// A placed equipment item (or a construction preview without a model): its id, the places its template
/// fits, its named points, selection by tap, and the visualizer that draws it.
class EquipmentView : public engine::Component, public IEquipmentView, public ISelectable {
public:
    [[nodiscard]] const char* TypeName() const override { return "EquipmentView"; }

    /// The design data this view shows: the id and its template (places, points, zoom).
    void Setup(std::string id, const EquipmentViewTemplate& design);

    // IEquipmentView
    /// Throws std::runtime_error "Visualiser is null: <id>" when the node has no visualizer.
    void Initialize(IEquipment& model) override;
    void HandlePlacedArea(const std::string& areaId) override;
    void PlaySpawnAnimation() override { PlaySpawnAnimation({}); }
    void PlaySpawnAnimation(std::function<void()> onComplete);
    void Destroy() override;

    // ISelectable
    [[nodiscard]] bool CanBeSelected() const override { return true; }
    void OnSelect() override;
    /// Announces the selection; workplaces and the like add their own.
    virtual void OnSelected();

    [[nodiscard]] bool CanBePlacedAt(const std::string& area) const;
    [[nodiscard]] bool CanBePlacedAt(const std::string& area, std::int32_t index) const;
    /// Previews show no ornaments.
    void HideDecor();

    [[nodiscard]] const std::string& ID() const { return _id; }
    [[nodiscard]] IEquipment* Model() const { return _model; }
    [[nodiscard]] EquipmentVisualizer* Visualizer() const { return _visualizer.Get(); }
    [[nodiscard]] EquipmentOrnaments* Ornaments() const { return _ornaments.Get(); }
    [[nodiscard]] float PreviewZoom() const { return _previewZoom; }
    /// A named point of the template ("CustomerPoint", "Seat0" ...) in world units, when it has one.
    [[nodiscard]] std::optional<engine::Vec2> Point(const std::string& name) const;
    /// The area's floor skin the floor patch should match; without it the patch keeps its own.
    void SetFloorSkinSource(std::function<std::string(const std::string& areaId)> source) {
        _floorSkin = std::move(source);
    }

private:
    std::string _id;
    std::vector<EquipmentPlace> _allowedPlaces;
    std::vector<EquipmentViewPoint> _points;
    float _previewZoom = 26;
    IEquipment* _model = nullptr;
    engine::Ref<EquipmentVisualizer> _visualizer;
    engine::Ref<EquipmentOrnaments> _ornaments;
    std::function<std::string(const std::string&)> _floorSkin;
};

}  // namespace veloria
