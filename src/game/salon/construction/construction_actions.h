#pragma once

#include "game/salon/construction/construction_types.h"
#include "game/salon/equipment/constructable.h"

#include <string>
#include <vector>

namespace veloria {

class IEquipment;
class ISkin;
class ISkinsController;
class ISkinsView;

/// One thing the player may do to construction mode's target; the window shows a tile for it and a button
/// per entry of `Buttons`. Every property is read from the salon when asked, so a tile shows the salon as
/// it is.
class ConstructionAction {
public:
    virtual ~ConstructionAction() = default;
    /// For logs.
    [[nodiscard]] virtual std::string ToString() const { return InteractionTargetId(); }
    /// Keeps the same action current across rebuilds; the tutorial finds tiles by it.
    [[nodiscard]] virtual std::string InteractionTargetId() const = 0;
    /// Marks what is in use now.
    [[nodiscard]] virtual bool IsCurrent() const { return false; }
    [[nodiscard]] virtual std::vector<ConstructionActionType> Buttons() const = 0;
};

/// An action about one equipment item.
class IEquipmentAction {
public:
    virtual ~IEquipmentAction() = default;
    /// Null when there is none (an empty slot).
    [[nodiscard]] virtual IEquipment* Equipment() const = 0;
};

/// An action previewed in its slot.
class ISlotConstructionAction : public IEquipmentAction {
public:
    [[nodiscard]] virtual EquipmentSlot& Slot() const = 0;
};

/// An action that is paid for.
class IBuyConstructionAction {
public:
    virtual ~IBuyConstructionAction() = default;
    [[nodiscard]] virtual IBuyable& Buyable() = 0;
    /// The purchase source the wallet reports.
    [[nodiscard]] virtual std::string Sender() const = 0;
};

/// Takes the item standing in a slot away.
class DeconstructEquipmentAction final : public ConstructionAction, public IEquipmentAction {
public:
    explicit DeconstructEquipmentAction(EquipmentSlot& slot) : _slot(slot) {}
    [[nodiscard]] EquipmentSlot& Slot() const { return _slot; }
    [[nodiscard]] IEquipment* Equipment() const override;
    [[nodiscard]] std::string InteractionTargetId() const override;
    [[nodiscard]] bool IsCurrent() const override { return true; }
    [[nodiscard]] std::vector<ConstructionActionType> Buttons() const override {
        return {ConstructionActionType::Deconstruct};
    }

private:
    EquipmentSlot& _slot;
};

/// Puts an owned item into a slot, replacing what stands there.
class PlaceEquipmentAction : public ConstructionAction, public ISlotConstructionAction {
public:
    PlaceEquipmentAction(EquipmentSlot& slot, IEquipment& equipment) : _slot(slot), _equipment(equipment) {}
    [[nodiscard]] EquipmentSlot& Slot() const override { return _slot; }
    [[nodiscard]] IEquipment* Equipment() const override { return &_equipment; }
    [[nodiscard]] std::string InteractionTargetId() const override;
    [[nodiscard]] std::vector<ConstructionActionType> Buttons() const override;

private:
    EquipmentSlot& _slot;
    IEquipment& _equipment;
};

/// Buys an item and puts it into a slot.
class BuyEquipmentAction final : public PlaceEquipmentAction, public IBuyConstructionAction {
public:
    using PlaceEquipmentAction::PlaceEquipmentAction;
    [[nodiscard]] std::vector<ConstructionActionType> Buttons() const override;
    [[nodiscard]] IBuyable& Buyable() override;
    [[nodiscard]] std::string Sender() const override { return "buy_equipment"; }
};

/// Buys and opens a closed area.
class BuyAreaAction final : public ConstructionAction, public IBuyConstructionAction {
public:
    explicit BuyAreaAction(BaseArea& area) : _area(area) {}
    [[nodiscard]] BaseArea& Area() const { return _area; }
    [[nodiscard]] std::string InteractionTargetId() const override;
    [[nodiscard]] std::vector<ConstructionActionType> Buttons() const override;
    [[nodiscard]] IBuyable& Buyable() override;
    [[nodiscard]] std::string Sender() const override { return "buy_area"; }

private:
    BaseArea& _area;
};

/// Applies one look of a wall or floor, buying it with gems first when it is not owned.
class AreaPartSkinAction final : public ConstructionAction,
                                 public IBuyConstructionAction,
                                 public IHardBuyable {
public:
    /// The gem price of a premium look of a wall or floor.
    static constexpr std::int64_t kPremiumHardCost = 250;

    AreaPartSkinAction(IAreaPart& part, ISkin& skin, ISkinsView& skinsView)
        : _part(part), _skin(skin), _skinsView(skinsView) {}
    [[nodiscard]] IAreaPart& AreaPart() const { return _part; }
    [[nodiscard]] ISkin& Skin() const { return _skin; }
    [[nodiscard]] ISkinsView& SkinsView() const { return _skinsView; }
    [[nodiscard]] ISkinsController& Skins() const;

    [[nodiscard]] std::string InteractionTargetId() const override;
    [[nodiscard]] bool IsCurrent() const override;
    [[nodiscard]] std::vector<ConstructionActionType> Buttons() const override;
    [[nodiscard]] IBuyable& Buyable() override { return *this; }
    [[nodiscard]] std::string Sender() const override;

    // IBuyable: the look itself, paid with gems only.
    [[nodiscard]] const std::string& ID() const override;
    [[nodiscard]] std::string Sprite() const override;
    [[nodiscard]] std::int32_t LevelToUpgrade() const override { return 0; }
    [[nodiscard]] std::int64_t Cost() override { return 0; }
    [[nodiscard]] const std::string& CostString() const override { return _noCost; }
    [[nodiscard]] std::int64_t HardCost() const override;

private:
    [[nodiscard]] bool IsOwned() const;

    IAreaPart& _part;
    ISkin& _skin;
    ISkinsView& _skinsView;
    std::string _noCost;
};

}  // namespace veloria
