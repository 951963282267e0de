#pragma once

#include "engine/core/ref.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/salon/model/area.h"
#include "game/salon/model/equipment_slot.h"
#include "game/salon/views/salon_plan.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {
struct BuildContext;
}

namespace veloria {

class AreaPart;
class SalonBuilder;
class SalonContainer;

/// The salon in the world: reads the floor plan named in the scene and builds the street, rooms, walls,
/// equipment and decor beneath its node when the scene starts. Shown for a salon model (`Show`), it opens
/// the rooms the player has opened, plays their opening and stands every placed item in its slot.
///     <Node name="Salon"><SalonView plan="scenes/salon_plan.json" open="MainArea"/></Node>
class SalonView : public engine::Component, public IAreaPresenter, public ISlotPresenter {
public:
    SalonView();
    ~SalonView() override;
    [[nodiscard]] const char* TypeName() const override { return "SalonView"; }

    /// Scene attributes: `plan`, the plan's file below the content folder, and `open`, the ids of the areas
    /// shown open, separated by commas ("*" for all).
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    /// Shows the salon as the model has it from now on: open rooms, placed items, openings.
    void Show(SalonContainer& salon);
    [[nodiscard]] const SalonPlan* Plan() const { return _plan ? &*_plan : nullptr; }
    [[nodiscard]] bool IsOpen(const std::string& area) const { return _openAreas.contains(area); }

    // IAreaPresenter
    void PlayOpening(const BaseArea& area, std::function<void()> onReady,
                     std::function<void()> onComplete) override;
    void UpdateView(const BaseArea& area) override;
    // ISlotPresenter
    IEquipmentView* SpawnView(EquipmentSlot& slot, EquipmentViewTemplate& view, IEquipment& model) override;
    void PlayUpgradeAnimation(EquipmentSlot& slot) override;
    /// Where the slot stands in the world; null while it is not shown.
    [[nodiscard]] engine::Node* SlotNode(const EquipmentSlot& slot) const;
    /// The point of an area's floor or walls that construction mode shows; null while it is not shown.
    [[nodiscard]] engine::Node* PartNode(const AreaPart& part) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Rebuild();
    /// Re-dresses the rooms on the next frame, once for every change of looks made meanwhile.
    void RebuildSoon();
    void FollowLooks(AreaPart& part);
    engine::Task<> Opening(engine::Vec2 centre, float zoom, std::function<void()> onReady,
                           std::function<void()> onComplete);
    void Puffs(engine::Vec2 centre);

    std::string _planPath;
    std::string _open = "MainArea";
    std::function<const engine::SpriteFrame*(std::string_view)> _sprites;
    std::optional<SalonPlan> _plan;
    std::set<std::string> _openAreas;
    std::set<std::string> _opening;
    std::unique_ptr<SalonBuilder> _painter;
    SalonContainer* _salon = nullptr;
    engine::LifetimeRef _salonAlive;
    engine::Ref<engine::Node> _layout;
    engine::Ref<engine::Node> _slots;
    engine::Ref<engine::Node> _parts;
    std::map<std::string, std::string> _floorLooks, _wallLooks;
    bool _rebuildPending = false;
};

}  // namespace veloria
