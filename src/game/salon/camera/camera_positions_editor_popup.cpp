/*
 * Lets a designer frame an item with the main camera and record that framing relative to the item.
 * Each update shows the zoom and looks for the equipment nearest the camera; its id and node are
 * remembered for the buttons. Saving subtracts the item's position from the camera's and hands the
 * offset and zoom to the positions store, which is the game's shared one or, failing that, one the
 * editor owns. A count of open editors, shared by all instances, answers IsOpened, so opening,
 * closing and destruction must keep it balanced.
 */
#include "game/salon/camera/camera_positions_editor_popup.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/model/area.h"
#include "game/salon/model/salon_container.h"
#include "game/salon/views/equipment_view.h"
#include "game/salon/views/salon_sandbox.h"
#include "game/salon/views/salon_view.h"
#include "platform/desktop_device.h"
#include "platform/file_preferences.h"
#include "platform/services.h"

#include <fmt/format.h>
#include <cfenv>
#include <cmath>

namespace veloria {

namespace {

// One count for all editors; each adds at most one to it, guarded by its own _open flag.
int openEditors = 0;

/// How near the screen's centre an item must stand to be the one the editor names.
constexpr float kReach = 4;

// The plain average of the floor's corners: (0, 0), (4, 0), (4, 2) and (0, 2) give (2, 1). Without
// a plan, or without an area of that id that has a floor, the result is (0, 0).
engine::Vec2 AreaCentre(const SalonView* view, const std::string& id) {
    const SalonPlan* plan = view ? view->Plan() : nullptr;
    if (!plan) return {0, 0};
    for (const auto& area : plan->areas) {
        // An area without corners is passed over, which also keeps the division below from
        // dividing by zero.
        if (area.id != id || area.floor.empty()) continue;
        engine::Vec2 centre{0, 0};
        for (const engine::Vec2 corner : area.floor) centre += corner;
        return centre / static_cast<float>(area.floor.size());
    }
    return {0, 0};
}

}  // namespace

bool ConstructablesCameraPositionsEditorPopup::IsOpened() { return openEditors > 0; }

void ConstructablesCameraPositionsEditorPopup::OnStart() {
    // Ties a button to a member function of this editor; a button the layout does not have is
    // skipped.
    auto bind = [this](engine::Button* button, void (ConstructablesCameraPositionsEditorPopup::*action)()) {
        if (button) button->Clicked.Subscribe(*this, [this, action] { (this->*action)(); });
    };
    bind(_zoomInButton, &ConstructablesCameraPositionsEditorPopup::ZoomIn);
    bind(_zoomOutButton, &ConstructablesCameraPositionsEditorPopup::ZoomOut);
    bind(_saveConstructionButton, &ConstructablesCameraPositionsEditorPopup::SaveConstruction);
    bind(_saveInfoButton, &ConstructablesCameraPositionsEditorPopup::SaveInfo);
    bind(_resetButton, &ConstructablesCameraPositionsEditorPopup::ResetInfo);
    bind(_copyButton, &ConstructablesCameraPositionsEditorPopup::CopyToClipboard);
    bind(_closeButton, &ConstructablesCameraPositionsEditorPopup::Close);
    _equipmentId.Subscribe(*this, [this](const std::string& id) {
        if (_equipmentIdLabel) _equipmentIdLabel->SetText(id.empty() ? "-" : id);
    });
}

void ConstructablesCameraPositionsEditorPopup::OnDestroy() {
    // An editor destroyed while open must give its count back, or IsOpened would stay true with no
    // editor left.
    if (_open) --openEditors;
    _open = false;
}

void ConstructablesCameraPositionsEditorPopup::Open() {
    // Opening an open editor again must not count it twice, since Close takes off only one.
    if (!_open) ++openEditors;
    _open = true;
    GetNode().SetActive(true);
}

void ConstructablesCameraPositionsEditorPopup::Close() {
    if (_open) --openEditors;
    _open = false;
    GetNode().SetActive(false);
}

IConstructablesCameraPositions& ConstructablesCameraPositionsEditorPopup::Positions() {
    // The shared store is looked up on each call and wins whenever it exists, even after the
    // editor has made its own.
    if (auto* shared = GetRuntime().Find<ConstructablesCameraPositions>()) return *shared;
    if (!_ownPositions) {
        // Without the game's store, the editor keeps its own on the same device preference.
        platform::Services* services = GetRuntime().Find<platform::Services>();
        platform::IPreferences* preferences = services ? &services->Preferences() : nullptr;
        ConstructablesCameraPositions::Clipboard clipboard;
        if (services) {
            // The callbacks keep the services pointer, so the services must outlive the editor's
            // own store.
            clipboard.read = [services] { return services->Device().Clipboard(); };
            clipboard.write = [services](const std::string& text) { services->Device().SetClipboard(text); };
        }
        _ownPositions = std::make_unique<ConstructablesCameraPositions>(std::vector<CameraPosition>{},
                                                                        preferences, clipboard);
    }
    return *_ownPositions;
}

engine::Camera* ConstructablesCameraPositionsEditorPopup::MainCamera() const {
    return GetScene().FindComponent<engine::Camera>();
}

void ConstructablesCameraPositionsEditorPopup::OnUpdate() {
    engine::Camera* camera = MainCamera();
    if (!camera) return;
    if (_zoom) _zoom->SetText(fmt::format("Zoom: {:.3f}", camera->OrthographicSize()));
    Detect(camera->GetNode().WorldPosition());
}

void ConstructablesCameraPositionsEditorPopup::Detect(engine::Vec2 centre) {
    // The item standing nearest the middle of the screen; none near it forgets the view but keeps the id.
    const auto* salonView = GetScene().FindComponent<SalonView>();
    engine::Node* nearest = nullptr;
    std::string nearestId;
    float best = kReach;
    if (salonView) {
        for (EquipmentView* view : salonView->GetNode().GetComponentsInChildren<EquipmentView>()) {
            if (!view->Model()) continue;
            const float distance = glm::distance(view->GetNode().WorldPosition(), centre);
            // The limit shrinks to the best distance so far: with items 3 and then 2 units away,
            // best goes from 4 to 3 to 2 and the second wins. An item exactly 4 away still counts,
            // and of two equally near the later one is taken.
            if (distance > best) continue;
            best = distance;
            nearest = &view->GetNode();
            nearestId = view->Model()->ID();
        }
    }
    _detectedView = nearest ? engine::Ref<engine::Node>(*nearest) : engine::Ref<engine::Node>();
    // The id outlives the view on purpose: the camera can move off the item and the save and reset
    // buttons still know which one is meant.
    if (nearest) _equipmentId.Set(nearestId);
}

// Records the current framing for the remembered id; without a camera, an id or a salon nothing is
// stored.
void ConstructablesCameraPositionsEditorPopup::Save(CameraPositionType type) {
    engine::Camera* camera = MainCamera();
    const std::string id = _equipmentId.Value();
    const auto* sandbox = GetScene().FindComponent<SalonSandbox>();
    SalonContainer* salon = sandbox ? sandbox->Salon() : nullptr;
    if (!camera || id.empty() || !salon) return;
    engine::Vec2 target{0, 0};
    // The node still in view gives the exact position; once it is forgotten, an area is measured
    // from the centre of its floor instead.
    if (engine::Node* view = _detectedView.Get()) {
        target = view->WorldPosition();
    } else if (IConstructable* constructable = salon->GetConstructable(id)) {
        if (dynamic_cast<BaseArea*>(constructable))
            target = AreaCentre(GetScene().FindComponent<SalonView>(), id);
    }
    // The offset runs from the target to the camera: a camera at (10, 6) over an item at (7, 5)
    // stores (3, 1). Whoever applies it has to add it to the item's position.
    const engine::Vec2 offset = camera->GetNode().WorldPosition() - target;
    Positions().Set(id, type, {offset.x, offset.y, 0}, camera->OrthographicSize());
    engine::log::Info("Camera position for {} saved: {:.2f}, {:.2f} at {:.3f}", id, offset.x, offset.y,
                      camera->OrthographicSize());
}

void ConstructablesCameraPositionsEditorPopup::ResetInfo() {
    Positions().ResetPositions(_equipmentId.Value());
}
void ConstructablesCameraPositionsEditorPopup::Save() { Positions().SaveToPreferences(); }
void ConstructablesCameraPositionsEditorPopup::Load() { Positions().LoadFromPreferences(); }
void ConstructablesCameraPositionsEditorPopup::CopyToClipboard() { Positions().CopyToClipboard(); }

// Rounds the sum, not the step, so a size off the grid lands on it: 5.07 plus 0.2 is 5.27, or
// 26.35 steps, which rounds to 26 and gives 5.2.
float ConstructablesCameraPositionsEditorPopup::SteppedZoom(float size, float delta) {
    // The default rounding mode takes halves to the even step.
    return static_cast<float>(std::nearbyint(static_cast<double>(size + delta) / kZoomStep)) * kZoomStep;
}

void ConstructablesCameraPositionsEditorPopup::Zoom(float delta) {
    if (engine::Camera* camera = MainCamera())
        camera->SetOrthographicSize(SteppedZoom(camera->OrthographicSize(), delta));
}

void OpenCameraPositionsEditor::OnCreate() {
    auto* button = GetNode().GetComponent<engine::Button>();
    if (!button) {
        engine::log::Error("OpenCameraPositionsEditor on {} is not on a button", GetNode().Path());
        return;
    }
    button->Clicked.Subscribe(*this, [this] {
        // The editor is searched for at each click, so one added to the scene after this button is
        // found too; with none there the click does nothing.
        if (auto* editor = GetScene().FindComponent<ConstructablesCameraPositionsEditorPopup>(true))
            editor->Open();
    });
}

VELORIA_COMPONENT(ConstructablesCameraPositionsEditorPopup);
VELORIA_COMPONENT(OpenCameraPositionsEditor);

}  // namespace veloria
