#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/data/template_builder.h"
#include "engine/inject/container.h"
#include "engine/scene/component.h"
#include "game/salon/construction/i_construction_service.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace veloria {

class BaseArea;
class ConstructionSlotUI;
class AreaPartMarker;
class EquipmentSlot;
class ITutorialVisualService;
struct MarkerState;
struct OnGoTo;
class SalonContainer;
struct SalonPlan;

/// The in-world markers of a shown salon: one construction bubble over every slot, closed areas' slots
/// included, and one over every area's lock. It sits beside the salon's view and is shown with it.
///     <SalonMarkers bubble="salon/construction_slot_ui" part="salon/area_part_marker"/>
class SalonMarkers : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "SalonMarkers"; }
    /// Without construction mode no room offers its floor and walls to re-dress: the salon sandbox has none.
    /// guidance: absent where no tutorial runs (the sandbox and the galleries); then no marker shows a hand.
    void Inject(engine::Optional<IConstructionService> construction,
                engine::Optional<ITutorialVisualService> guidance) {
        _construction = construction.Get();
        _guidance = guidance;
    }
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    /// Builds the markers of the salon's slots and areas at their places on the plan. Call it once the
    /// salon's slots exist and before its save is read, so no bought item misses its marker.
    void Show(SalonContainer& salon, const SalonPlan& plan);
    [[nodiscard]] const std::vector<engine::Ref<ConstructionSlotUI>>& Bubbles() const { return _bubbles; }

private:
    engine::Node* Build(engine::Node& parent, const std::string& templateName);
    ConstructionSlotUI* Spawn(engine::Node& parent, std::string name);
    /// The floor and walls markers of every room, shown in construction mode while the room is open.
    void ShowAreaParts(SalonContainer& salon, const SalonPlan& plan, engine::Node& root);
    /// Closes every open bubble but `selected` (all of them for none).
    void CloseOthers(const ConstructionSlotUI* selected);
    void AddBuildEffects(ConstructionSlotUI& bubble);
    /// A go-to without a window brings the camera to the marker of the item or area it names.
    void GoTo(const OnGoTo& record);

    struct Place {
        engine::Ref<ConstructionSlotUI> bubble;
        EquipmentSlot* slot = nullptr;
        BaseArea* area = nullptr;
    };
    [[nodiscard]] const engine::SpriteFrame* Sprite(std::string_view name) const;
    /// The tutorial asks for this marker's item or area to be bought, or its build to be finished.
    [[nodiscard]] bool IsGuided(const MarkerState& state) const;

    std::string _template = "salon/construction_slot_ui";
    std::string _partTemplate = "salon/area_part_marker";
    IConstructionService* _construction = nullptr;
    engine::Optional<ITutorialVisualService> _guidance;
    engine::TemplateLibrary* _library = nullptr;
    engine::ContentLookup _lookup;
    engine::LifetimeRef _salonAlive;
    engine::Ref<engine::Node> _root;
    std::vector<engine::Ref<ConstructionSlotUI>> _bubbles;
    std::vector<engine::Ref<AreaPartMarker>> _partMarkers;
    std::vector<Place> _places;
    bool _listening = false;
};

}  // namespace veloria
