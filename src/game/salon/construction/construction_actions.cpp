/*
 * Works out the id, the buttons and the price behind each construction action from the slot, item,
 * area or skin it refers to. The actions hold references, so those objects must outlive them. The
 * button list carries the rules: it decides between placing and replacing, buying and applying,
 * and is empty when there is nothing to do.
 */
#include "game/salon/construction/construction_actions.h"

#include "game/salon/construction/construction_world.h"
#include "game/salon/equipment/equipment_config.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/skin.h"
#include "game/salon/equipment/skins_controller.h"
#include "game/salon/model/area.h"
#include "game/salon/model/equipment_slot.h"

#include <algorithm>

namespace veloria {

IEquipment* DeconstructEquipmentAction::Equipment() const { return _slot.CurrentEquipment(); }

std::string DeconstructEquipmentAction::InteractionTargetId() const {
    const IEquipment* equipment = Equipment();
    return equipment ? equipment->ID() : std::string();
}

std::string PlaceEquipmentAction::InteractionTargetId() const { return _equipment.ID(); }

std::vector<ConstructionActionType> PlaceEquipmentAction::Buttons() const {
    return {_slot.IsOccupied() ? ConstructionActionType::Replace : ConstructionActionType::Place};
}

std::vector<ConstructionActionType> BuyEquipmentAction::Buttons() const {
    // Equipment() is not null here, because PlaceEquipmentAction returns the address of its item
    // reference.
    IEquipment& equipment = *Equipment();
    std::vector<ConstructionActionType> buttons;
    // A free decor item is not sold here; a free piece of furniture is, with a "Free" price.
    if (equipment.Cost() > 0 || !equipment.Config().IsDecor())
        buttons.push_back(ConstructionActionType::BuySoft);
    // Decor costing 0 coins and 50 gems offers only the gem button; with 0 gems too, the list is
    // empty.
    if (equipment.HardCost() > 0) buttons.push_back(ConstructionActionType::BuyHard);
    return buttons;
}

IBuyable& BuyEquipmentAction::Buyable() { return *Equipment(); }

std::string BuyAreaAction::InteractionTargetId() const { return _area.ID(); }

std::vector<ConstructionActionType> BuyAreaAction::Buttons() const {
    // Coins are offered for every area; gems join only when a gem cost is set.
    if (_area.HardCost() != 0) return {ConstructionActionType::BuySoft, ConstructionActionType::BuyHard};
    return {ConstructionActionType::BuySoft};
}

IBuyable& BuyAreaAction::Buyable() { return _area; }

ISkinsController& AreaPartSkinAction::Skins() const { return _skinsView.Controller(); }

std::string AreaPartSkinAction::InteractionTargetId() const { return _skin.Id(); }

// Skins are matched by address here and in the searches below, so _skin must be the controller's
// own object and not an equal copy.
bool AreaPartSkinAction::IsCurrent() const { return Skins().CurrentSkin().Value() == &_skin; }

bool AreaPartSkinAction::IsOwned() const {
    const auto& owned = Skins().AvailableSkins();
    return std::find(owned.begin(), owned.end(), &_skin) != owned.end();
}

std::vector<ConstructionActionType> AreaPartSkinAction::Buttons() const {
    // Tested before ownership, since a look that is both owned and in use would otherwise offer to
    // apply itself again.
    if (IsCurrent()) return {};
    if (IsOwned()) return {ConstructionActionType::Apply};
    const auto& all = Skins().AllSkins();
    // A look the controller does not list at all gets no button.
    if (std::find(all.begin(), all.end(), &_skin) != all.end()) return {ConstructionActionType::BuyHard};
    return {};
}

std::string AreaPartSkinAction::Sender() const {
    switch (_part.PartKind()) {
        case IAreaPart::Kind::Wall:
            return "buy_walls_skin";
        case IAreaPart::Kind::Floor:
            return "buy_floor_skin";
    }
    return {};
}

const std::string& AreaPartSkinAction::ID() const { return _skin.Id(); }

std::string AreaPartSkinAction::Sprite() const { return _skin.Preview(); }

std::int64_t AreaPartSkinAction::HardCost() const {
    const SkinType type = _skin.Type();
    // White gold and Pomella looks cost 250 gems; other types report 0.
    return type == SkinType::WhiteGold || type == SkinType::Pomella ? kPremiumHardCost : 0;
}

}  // namespace veloria
