/*
 * Declares the tab and its two helpers: a view for one slot, and a container that reuses a fixed
 * set of such views and holds the selection. The selection is published as a read-only property,
 * and presses as a separate event, so the tab can react without reaching into the views. The
 * components borrow the services, slots, influencers and cards they point to; what they own is
 * their subscriptions and the card pool. Inject has to come before Setup, Show or ShowEquipment,
 * which use the services without a null check.
 */
#pragma once

#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "game/framework/seams/i_shop_navigation.h"
#include "game/salon/equipment/influencer_slots.h"
#include "game/salon/equipment_window/i_equipment_info_tab.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Label;
class Lifetime;
class RectTransform;
class ScrollView;
}  // namespace engine

namespace veloria {

class EquipmentInfoView;
class IInfluencer;
class IInfluencersService;
class InfluencerReassignPopup;
class InfluencerView;
template <class T>
class ChildrenPool;

/// One influencer slot of the shown equipment: its occupant's card, or "assign" when open and empty, or the
/// gem price that opens it; larger and framed while selected.
class EquipmentInfluencerSlotView final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "EquipmentInfluencerSlotView"; }
    void Inject(IInfluencersService& influencersService) { _influencersService = &influencersService; }

    EquipmentInfluencerSlotView& Setup(EquipmentInfluencerSlot& slot,
                                       const engine::ReadOnlyProperty<EquipmentSlotData>& selectedSlot,
                                       std::function<void()> onPressed);
    // Public because the container calls it on the views it used before it switches them off.
    void Reset();
    // Null before the first Setup and after Reset.
    [[nodiscard]] EquipmentInfluencerSlot* Slot() const { return _slot; }
    [[nodiscard]] bool IsSelected() const { return _selected; }
    [[nodiscard]] engine::Button* PurchaseButton() const { return _purchaseButton; }
    [[nodiscard]] engine::Button* SelectButton() const { return _button; }
    [[nodiscard]] InfluencerView* Card() const { return _influencerView; }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void UpdateBuyButton();
    void ShowOccupant(IInfluencer* influencer);
    void SetSelected(bool selected);

    IInfluencersService* _influencersService = nullptr;
    InfluencerView* _influencerView = nullptr;
    engine::Button* _button = nullptr;
    engine::RectTransform* _selectionFrame = nullptr;
    engine::Button* _purchaseButton = nullptr;
    engine::Label* _purchaseCost = nullptr;
    engine::Label* _actionText = nullptr;
    engine::RectTransform* _emptyLevelView = nullptr;
    // The size while selected; the unselected one below is read from the node in OnCreate. If the
    // node has no RectTransform, neither is applied.
    engine::Vec2 _selectedSize{300, 400};
    engine::Vec2 _originalSize{0, 0};
    // Holds the subscriptions made for the current slot; replacing or destroying it ends them
    // together.
    std::unique_ptr<engine::Lifetime> _disposables;
    // Runs on a click and after a successful purchase; empty after Reset.
    std::function<void()> _onPressed;
    EquipmentInfluencerSlot* _slot = nullptr;
    bool _selected = false;
    // Lists the members that reflection can reach by name. The pointers among them start as null,
    // so the code tests each before use.
    BOOST_DESCRIBE_CLASS(EquipmentInfluencerSlotView, (), (), (),
                         (_influencerView, _button, _selectionFrame, _purchaseButton, _purchaseCost,
                          _actionText, _emptyLevelView, _selectedSize))
};

/// The shown equipment's influencer slots, and which of them is selected.
class EquipmentInfluencersSlotsContainer final : public engine::Component {
public:
    EquipmentInfluencersSlotsContainer();
    ~EquipmentInfluencersSlotsContainer() override;
    [[nodiscard]] const char* TypeName() const override { return "EquipmentInfluencersSlotsContainer"; }
    void Inject(IInfluencersService& influencersService) { _influencersService = &influencersService; }

    // Read-only to the outside: the selection changes only through Show and Press.
    [[nodiscard]] const engine::ReadOnlyProperty<EquipmentSlotData>& SelectedSlot() const {
        return _selectedSlot;
    }
    // Raised for open slots only, after SelectedSlot has taken the new value.
    [[nodiscard]] engine::Subject<EquipmentInfluencerSlot&>& OnSlotPressed() { return _onSlotPressed; }
    // With show false the container is emptied and switched off, and the item's slots are not
    // read.
    void Show(IEquipment& equipment, bool show);
    [[nodiscard]] IInfluencer* GetInfluencerAssignedToSelectedSlot() const;
    // The views in use for the current item, which can be fewer than the views the container has.
    [[nodiscard]] const std::vector<EquipmentInfluencerSlotView*>& Slots() const { return _slots; }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Reset();
    void Press(EquipmentInfluencerSlot& slot);

    IInfluencersService* _influencersService = nullptr;
    // An empty EquipmentId in the value stands for no selection.
    engine::Property<EquipmentSlotData> _selectedSlot;
    // The leading part of _views that is set up now, in the item's slot order. Neither list owns
    // its views.
    std::vector<EquipmentInfluencerSlotView*> _slots;
    std::vector<EquipmentInfluencerSlotView*> _views;
    engine::Subject<EquipmentInfluencerSlot&> _onSlotPressed;
};

/// The influencers tab of the equipment window: the item's header, its slots, and a strip with a card for
/// each obtained influencer that seats it in the selected slot or takes it out of this item.
class EquipmentInfluencersTab final : public engine::Component, public IEquipmentInfoTab {
public:
    EquipmentInfluencersTab();
    // Defined in the .cpp because ChildrenPool is only declared here, and unique_ptr needs the
    // complete type to delete it.
    ~EquipmentInfluencersTab() override;
    [[nodiscard]] const char* TypeName() const override { return "EquipmentInfluencersTab"; }
    void Inject(IInfluencersService& influencersService, InfluencerReassignPopup& reassignPopup,
                IShopNavigation& shop);

    [[nodiscard]] EquipmentInfoTab Type() const override { return EquipmentInfoTab::Influencers; }
    [[nodiscard]] std::vector<IEquipmentInfoSlot*> Slots() const override;
    void ShowEquipment(IEquipment& equipment) override;
    void Hide() override;
    // Always holds a value, 1048 unless the described member is set to something else.
    [[nodiscard]] std::optional<float> GetCustomHeight() const override { return _customHeight; }
    // Scrolls to the occupant's card one frame later; does nothing when no card matches the slot.
    void OnSlotPressed(EquipmentInfluencerSlot& slot);

    [[nodiscard]] const std::vector<InfluencerView*>& Cards() const { return _influencers; }
    [[nodiscard]] EquipmentInfluencersSlotsContainer* SlotsContainer() const { return _influencersSlots; }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Reset();
    // Installed on each card by ShowEquipment, to choose between "assign" and "remove" for the
    // seat it is given.
    void HandleSlot(InfluencerView& card, const EquipmentSlotData& slot);
    void Assign(IInfluencer& influencer);
    void RefreshSelectionFrames();
    void Centre(InfluencerView& card);

    IInfluencersService* _influencersService = nullptr;
    IShopNavigation* _shop = nullptr;
    InfluencerReassignPopup* _influencerReassignPopup = nullptr;
    float _customHeight = 1048;
    // Borrowed from _pool in sorted order; Reset must push them back before the list is emptied.
    std::vector<InfluencerView*> _influencers;
    engine::Button* _shopButton = nullptr;
    engine::Label* _emptyText = nullptr;
    EquipmentInfluencersSlotsContainer* _influencersSlots = nullptr;
    engine::ScrollView* _scrollRect = nullptr;
    EquipmentInfoView* _equipmentInfoView = nullptr;
    std::unique_ptr<ChildrenPool<InfluencerView>> _pool;
    // The item last shown, not owned. It decides which seats count as "this item", and Hide leaves
    // it set.
    IEquipment* _equipment = nullptr;
    BOOST_DESCRIBE_CLASS(EquipmentInfluencersTab, (), (), (),
                         (_customHeight, _shopButton, _emptyText, _influencersSlots, _scrollRect))
};

}  // namespace veloria
