#include "game/salon/equipment_window/equipment_info_window.h"

#include "engine/app/application.h"
#include "engine/data/component_registry.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/input/i_input_controller.h"
#include "game/framework/localization/localize.h"
#include "game/framework/seams/i_notifications_observer.h"
#include "game/framework/widgets/tabs_controller.h"
#include "game/framework/windows/window_gates.h"
#include "game/salon/equipment/skins_controller.h"
#include "game/salon/equipment_window/equipment_properties_tab.h"
#include "game/salon/equipment_window/equipment_skins_tab.h"
#include "game/salon/equipment_window/equipments_order_view.h"
#include "game/salon/views/equipment_view.h"

#include <algorithm>
#include <typeinfo>

namespace veloria {

VELORIA_COMPONENT(EquipmentInfoWindowTab);
VELORIA_COMPONENT(EquipmentInfoWindow);

namespace {

constexpr float kCameraTime = 0.5f;
/// The salon seen above the panel on the shortest screens, in layout units.
constexpr float kLeastSalonStrip = 440;
/// The HUD's top bar, which the item should not hide behind.
constexpr float kTopBar = 190;

}  // namespace

void EquipmentInfoWindowTab::Prepare() {
    if (_prepared) return;
    _prepared = true;
    SetParts(GetNode().FindDeep("Selected"), GetNode().FindDeep("Unselected"), GetNode().FindDeep("Lock"),
             GetNode().FindDeep("Badge"));
    Construct();
}

void EquipmentInfoWindowTab::ShowNotificator(bool isAvailable) {
    if (Notificator()) Notificator()->SetActive(isAvailable);
}

EquipmentInfoWindow::EquipmentInfoWindow() = default;
EquipmentInfoWindow::~EquipmentInfoWindow() = default;

void EquipmentInfoWindow::OnCreate() {
    FullscreenWindow::OnCreate();
    if (_canvas) _canvas->SetEnabled(false);
    if (auto* properties = GetNode().GetComponentInChildren<EquipmentPropertiesTab>(true))
        _tabs.push_back(properties);
    if (auto* skins = GetNode().GetComponentInChildren<EquipmentSkinsTab>(true)) {
        skins->SetReturnWindow(this);
        _tabs.push_back(skins);
    }
    // Tabs of other features (the influencers') are found by what they are.
    for (IEquipmentInfoTab* tab : GetNode().GetComponentsInChildren<IEquipmentInfoTab>(true))
        if (std::ranges::find(_tabs, tab) == _tabs.end()) _tabs.push_back(tab);
    for (IEquipmentInfoTab* tab : _tabs) tab->Hide();
    _equipmentsOrderView = GetNode().GetComponentInChildren<EquipmentsOrderView>(true);
    if (_equipmentsOrderView)
        _equipmentsOrderView->OnEquipmentSwitched().Subscribe(*this, [this](IEquipment* equipment) {
            if (equipment) ShowEquipment(*equipment);
        });
    EventsHolder<veloria::OnSelectEquipment>::Subscribe(*this, &EquipmentInfoWindow::OnSelectEquipment);
    EventsHolder<veloria::OnOpenWindow>::Subscribe(*this, &EquipmentInfoWindow::OnOpenWindow);
}

void EquipmentInfoWindow::EnsureTabs() {
    // The controller takes the tab buttons that are active when it is built, so it waits for the first show.
    if (_tabsController || !_tabsContainer) return;
    for (auto* tab : _tabsContainer->GetNode().GetComponentsInChildren<EquipmentInfoWindowTab>(true)) {
        tab->GetNode().SetActive(true);
        tab->Prepare();
    }
    _tabsController = std::make_unique<TabsController<EquipmentInfoTab>>(_tabsContainer->GetNode());
    _tabsController->CurrentTab().SubscribeChanges(*this,
                                                   [this](const EquipmentInfoTab& tab) { SwitchTab(tab); });
}

void EquipmentInfoWindow::OnDestroy() {
    EventsHolder<veloria::OnSelectEquipment>::Unsubscribe(*this, &EquipmentInfoWindow::OnSelectEquipment);
    EventsHolder<veloria::OnOpenWindow>::Unsubscribe(*this, &EquipmentInfoWindow::OnOpenWindow);
    FullscreenWindow::OnDestroy();
}

void EquipmentInfoWindow::OnSelectEquipment(const veloria::OnSelectEquipment& record) {
    if (record.SelectedEquipment) Open(record.SelectedEquipment->Model());
}

void EquipmentInfoWindow::OnOpenWindow(const veloria::OnOpenWindow& record) {
    // Any other full-screen window takes this one's place.
    if (record.Window != this && FullscreenWindow::CurrentWindow() != this && !IsHidden()) Hide();
}

BaseWindow* EquipmentInfoWindow::Open(IEquipment* equipment) {
    // A view that stands for an item not placed (a preview) cannot be shown.
    if (!equipment || !equipment->IsAvailable() || !WindowGates::Get().AbleToOpen(*this)) return nullptr;
    if (FullscreenWindow* current = FullscreenWindow::CurrentWindow(); current && current != this)
        current->Hide();
    ShowEquipment(*equipment);
    if (IsHidden()) {
        if (_canvas) _canvas->SetEnabled(true);
        FitToScreen();
        DefaultOpen();
        FullscreenWindow::Open(equipment->ID());
    }
    SetContentHeight(_defaultContentHeight, false);
    KeepSalonInView();
    return this;
}

void EquipmentInfoWindow::FitToScreen() {
    // A short screen (a landscape window) shrinks the panel to leave a strip of salon above it, where the
    // camera puts the item.
    if (!_canvas || !_rect) return;
    // A hidden canvas is not fitted to the window; it is fitted now, before it is measured.
    _canvas->FitScreen(_application->FramebufferSize());
    const engine::Vec2 screen{_canvas->LocalRect().width, _canvas->LocalRect().height};
    const engine::Vec2 panel = _rect->SizeDelta();
    if (screen.y <= 0 || panel.y <= 0) return;
    if (_previewPositionTransform && !_previewHome)
        _previewHome = _previewPositionTransform->AnchoredPosition();
    // A wide screen shows the salon beside the panel, so the panel only keeps clear of the top bar and the
    // item is framed in the salon to its left; a shrunk panel would leave its buttons too small to tap.
    const bool wide = screen.x > screen.y;
    const float scale = std::min(1.0f, (screen.y - (wide ? kTopBar : kLeastSalonStrip)) / panel.y);
    _rect->GetNode().SetLocalScale({scale, scale});
    if (!_previewPositionTransform) return;
    engine::Vec2 at = *_previewHome;
    if (wide) {
        const float side = (screen.x - panel.x * scale) / 2;
        at = {-(panel.x * scale + side) / 2, kTopBar + (screen.y - kTopBar) / 2};
    } else if (scale < 1) {
        at.y = kTopBar + (screen.y - panel.y * scale - kTopBar) / 2;
    }
    _previewPositionTransform->SetAnchoredPosition(at);
}

void EquipmentInfoWindow::OpenAsReturnable(std::string) {
    if (!_equipment) return;
    Open(_equipment);
    if (_tabsController) _tabsController->SelectTab(EquipmentInfoTab::Skins);
}

void EquipmentInfoWindow::ShowEquipment(IEquipment& equipment) {
    if (!equipment.IsAvailable()) return;
    _equipment = &equipment;
    MoveCamera(equipment);
    if (_title) _title->SetText(Localize(equipment.ID()));
    EnsureTabs();
    if (!_tabsController) return;
    _tabsController->SetTabAvailability(EquipmentInfoTab::Properties, !equipment.Properties().empty());
    _tabsController->SetTabAvailability(EquipmentInfoTab::Skins, equipment.Skins().IsAbleToChangeSkin());
    _tabsController->SetTabAvailability(EquipmentInfoTab::Influencers,
                                        !equipment.GetInfluencersSlots().empty());
    // Through None, so that the panel is filled again for this item even when its tab stays.
    _tabsController->SelectFirstAvailableTab();
    for (const auto& tab : _tabsController->Tabs())
        if (tab) tab->ShowNotificator(equipment.HasNotifications(tab->Type()));
}

void EquipmentInfoWindow::MoveCamera(IEquipment& equipment) {
    if (_inputController->HasCachedPosition())
        _inputController->ResetCached(true, false);
    else
        _inputController->CacheZoom();
    auto* view = dynamic_cast<EquipmentView*>(&equipment.View());
    if (!view) return;
    _inputController->MoveCameraToTarget(
        &view->GetNode(), _previewPositionTransform ? &_previewPositionTransform->GetNode() : nullptr, false,
        {}, kCameraTime, true);
    _inputController->ZoomCamera(view->PreviewZoom(), {}, kCameraTime, engine::Ease::InOutCubic);
}

void EquipmentInfoWindow::SwitchTab(EquipmentInfoTab tab) {
    if (IEquipmentInfoTab* current = _currentTab.Value()) current->Hide();
    auto it =
        std::ranges::find_if(_tabs, [tab](const IEquipmentInfoTab* panel) { return panel->Type() == tab; });
    IEquipmentInfoTab* panel = it == _tabs.end() ? nullptr : *it;
    _currentTab.Set(panel);
    if (panel && _equipment) panel->ShowEquipment(*_equipment);
    if (_equipmentsOrderView)
        _equipmentsOrderView->RedrawDotsState(_equipment ? _equipment->ID() : std::string());
    SetContentHeight(panel ? panel->GetCustomHeight().value_or(_defaultContentHeight) : _defaultContentHeight,
                     true);
}

void EquipmentInfoWindow::SetContentHeight(float height, bool animate) {
    if (!_contentRect) return;
    auto& tweens = GetRuntime().GetTweens();
    tweens.KillTarget(_contentRect);
    const engine::Vec2 size{_contentRect->SizeDelta().x, height};
    if (!animate || _contentResizeDuration <= 0) {
        _contentRect->SetSizeDelta(size);
        return;
    }
    engine::tween::Size(tweens, *_contentRect, size, engine::Seconds(_contentResizeDuration))
        .SetEase(engine::Ease::OutCubic);
}

void EquipmentInfoWindow::Hide() {
    _inputController->TryRestoreCachedPosition(kCameraTime, true, false);
    if (_tabsController) _tabsController->SelectTab(EquipmentInfoTab::None);
    if (IEquipmentInfoTab* current = _currentTab.Value()) current->Hide();
    if (IsHidden()) return;
    // Closing the window is looking at everything it showed of the item.
    if (_equipment) _notifications->MarkAsSeenAll(_equipment->ID());
    DefaultHide();
    FullscreenWindow::Hide();
}

}  // namespace veloria
