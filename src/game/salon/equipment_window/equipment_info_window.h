#pragma once

#include "engine/reactive/property.h"
#include "game/framework/widgets/tab.h"
#include "game/framework/windows/fullscreen_window.h"
#include "game/framework/windows/returnable_window.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment_window/i_equipment_info_tab.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Application;
class RectTransform;
}  // namespace engine

namespace veloria {

class EquipmentsOrderView;
class IInputController;
class INotificationsObserver;
template <class T>
class TabsController;
struct OnOpenWindow;
struct OnSelectEquipment;

/// A tab button of the equipment window; its parts are children by name, as the tab template lays them out.
class EquipmentInfoWindowTab final : public Tab<EquipmentInfoTab> {
public:
    [[nodiscard]] const char* TypeName() const override { return "EquipmentInfoWindowTab"; }
    [[nodiscard]] EquipmentInfoTab Type() const override { return _type; }
    void ShowNotificator(bool isAvailable) override;
    void Prepare();

private:
    EquipmentInfoTab _type = EquipmentInfoTab::None;
    bool _prepared = false;
    BOOST_DESCRIBE_CLASS(EquipmentInfoWindowTab, (), (), (), (_type))
};

/// The window of one placed item: the camera flies to it in the salon, and the panel below shows its
/// properties with their upgrades and its looks, with a pager through every placed item. Tapping an item in
/// the salon (its view, its indicator or its employee) opens it.
class EquipmentInfoWindow final : public FullscreenWindow, public IReturnableWindow {
public:
    [[nodiscard]] const char* TypeName() const override { return "EquipmentInfoWindow"; }
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::EquipmentInfo; }
    void Inject(IInputController& inputController, engine::Application& application,
                INotificationsObserver& notifications) {
        _inputController = &inputController;
        _application = &application;
        _notifications = &notifications;
    }

    EquipmentInfoWindow();
    ~EquipmentInfoWindow() override;

    /// Null, with nothing changed, for no item or while the tutorial keeps the window closed.
    BaseWindow* Open(IEquipment* equipment);
    using FullscreenWindow::Open;
    void Hide() override;
    /// The window answers no go-to request.
    void OnGoToReceive(const OnGoTo&) override {}
    /// Switches the item shown while the window is open.
    void ShowEquipment(IEquipment& equipment);

    // IReturnableWindow: back to the item shown last, on its skins.
    void OpenAsReturnable(std::string source) override;
    [[nodiscard]] BaseWindow* WindowToReturn() override { return this; }

    [[nodiscard]] const engine::ReadOnlyProperty<IEquipmentInfoTab*>& CurrentTab() const {
        return _currentTab;
    }
    [[nodiscard]] IEquipment* CurrentEquipment() const { return _equipment; }
    [[nodiscard]] TabsController<EquipmentInfoTab>* Tabs() const { return _tabsController.get(); }
    [[nodiscard]] EquipmentsOrderView* Pager() const { return _equipmentsOrderView; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnSelectEquipment(const veloria::OnSelectEquipment& record);
    void OnOpenWindow(const veloria::OnOpenWindow& record);
    void EnsureTabs();
    void FitToScreen();
    void SwitchTab(EquipmentInfoTab tab);
    void MoveCamera(IEquipment& equipment);
    void SetContentHeight(float height, bool animate);

    IInputController* _inputController = nullptr;
    INotificationsObserver* _notifications = nullptr;
    engine::Application* _application = nullptr;
    engine::RectTransform* _tabsContainer = nullptr;
    engine::RectTransform* _previewPositionTransform = nullptr;
    /// Where the markup puts the preview point, before a short or wide screen moves it.
    std::optional<engine::Vec2> _previewHome;
    engine::RectTransform* _contentRect = nullptr;
    engine::Label* _title = nullptr;
    float _contentResizeDuration = 0.3f;
    float _defaultContentHeight = 980;
    std::unique_ptr<TabsController<EquipmentInfoTab>> _tabsController;
    IEquipment* _equipment = nullptr;
    std::vector<IEquipmentInfoTab*> _tabs;
    EquipmentsOrderView* _equipmentsOrderView = nullptr;
    engine::Property<IEquipmentInfoTab*> _currentTab{nullptr};
    BOOST_DESCRIBE_CLASS(EquipmentInfoWindow, (FullscreenWindow), (), (),
                         (_tabsContainer, _previewPositionTransform, _contentRect, _title,
                          _contentResizeDuration, _defaultContentHeight))
};

}  // namespace veloria
