#pragma once

#include "engine/reactive/property.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "game/salon/equipment/skin_type.h"
#include "game/salon/equipment_window/i_equipment_info_tab.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct BuildContext;
class Button;
class Image;
class Label;
class RectTransform;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class EquipmentVisualizer;
class IReturnableWindow;
class ISkin;
class INotificationsObserver;
class ISkinsController;

/// One card of the skins tab: the look's picture and name, its gem price or "select", the frame while
/// chosen and the mark on the look in use. An empty cell shows the item's first look, greyed, and takes no
/// tap.
class EquipmentSkinUI final : public engine::Component, public IEquipmentInfoSlot {
public:
    using SkinAction = std::function<void(ISkin&)>;

    [[nodiscard]] const char* TypeName() const override { return "EquipmentSkinUI"; }
    void Inject(INotificationsObserver& notifications) { _notifications = &notifications; }
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    void Show(IEquipment& equipment, ISkin& skin, const engine::ReadOnlyProperty<SkinType>& selected,
              SkinAction onSelect, SkinAction onAction);
    void ShowSoon(const ISkin* defaultSkin);
    /// Forgets the item and its look and ends what the card listened to.
    void Clear();
    void UpdateAvailability();

    [[nodiscard]] ISkin* Skin() const { return _skin; }
    [[nodiscard]] engine::Button* CardButton() const { return _button; }
    [[nodiscard]] engine::Button* ActionButton() const { return _actionButton; }

    // IEquipmentInfoSlot
    [[nodiscard]] std::string ID() const override;
    [[nodiscard]] engine::RectTransform* MainButtonRT() const override;

protected:
    void OnCreate() override;

private:
    [[nodiscard]] const engine::SpriteFrame* Sprite(const std::string& name) const;

    std::function<const engine::SpriteFrame*(std::string_view)> _sprites;
    engine::RectTransform* _exists = nullptr;
    engine::RectTransform* _soon = nullptr;
    engine::Image* _preview = nullptr;
    engine::Image* _previewSoon = nullptr;
    engine::Label* _name = nullptr;
    engine::Label* _cost = nullptr;
    engine::RectTransform* _frame = nullptr;
    engine::RectTransform* _currentMark = nullptr;
    engine::RectTransform* _currentButton = nullptr;
    engine::RectTransform* _actionsBlock = nullptr;
    engine::Button* _actionButton = nullptr;
    engine::Label* _actionButtonText = nullptr;
    engine::Button* _button = nullptr;
    engine::RectTransform* _notificator = nullptr;
    INotificationsObserver* _notifications = nullptr;
    IEquipment* _equipment = nullptr;
    ISkin* _skin = nullptr;
    SkinAction _onSelect;
    SkinAction _onAction;
    std::vector<engine::Subscription> _subscriptions;
    BOOST_DESCRIBE_CLASS(EquipmentSkinUI, (), (), (),
                         (_exists, _soon, _preview, _previewSoon, _name, _cost, _frame, _currentMark,
                          _currentButton, _actionsBlock, _actionButton, _actionButtonText, _notificator))
};

/// The skins tab of the equipment window: the item's looks in a grid of two rows of three. Choosing a card
/// previews the look on the item in the salon; its button buys the look for gems and puts it on, or puts an
/// owned look on.
class EquipmentSkinsTab final : public engine::Component, public IEquipmentInfoTab {
public:
    static constexpr int SHOWN_SKINS_COUNT = 6;

    [[nodiscard]] const char* TypeName() const override { return "EquipmentSkinsTab"; }
    /// The window a failed gem purchase returns to.
    void SetReturnWindow(IReturnableWindow* window) { _equipmentInfoWindow = window; }

    [[nodiscard]] EquipmentInfoTab Type() const override { return EquipmentInfoTab::Skins; }
    [[nodiscard]] std::vector<IEquipmentInfoSlot*> Slots() const override;
    void ShowEquipment(IEquipment& equipment) override;
    void Hide() override;
    [[nodiscard]] std::optional<float> GetCustomHeight() const override { return std::nullopt; }

    [[nodiscard]] const engine::ReadOnlyProperty<SkinType>& SelectedSkin() const { return _selectedSkin; }
    [[nodiscard]] const std::vector<EquipmentSkinUI*>& Cards() const { return _skins; }

protected:
    void OnCreate() override;

private:
    void Clear();
    void Select(ISkin& skin);
    void Act(ISkin& skin);
    [[nodiscard]] EquipmentVisualizer* Visualizer() const;

    IReturnableWindow* _equipmentInfoWindow = nullptr;
    engine::RectTransform* _grid = nullptr;
    std::vector<EquipmentSkinUI*> _cells;
    std::vector<EquipmentSkinUI*> _skins;
    engine::Property<SkinType> _selectedSkin{SkinType::None};
    IEquipment* _equipment = nullptr;
    BOOST_DESCRIBE_CLASS(EquipmentSkinsTab, (), (), (), (_grid))
};

}  // namespace veloria
