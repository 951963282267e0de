/*
 * Switches listed cameras, canvases and graphics off for the time of a presentation and turns the
 * render camera on. OnEnter records each object's enabled flag just before changing it, and OnExit
 * writes the flags back, along with the render camera's zoom. The records live in three lists that
 * are refilled on each enter and emptied on each exit.
 */
#include "game/framework/states/buyable_present_application_state.h"

#include "engine/data/component_registry.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/framework/input/input_controller.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/states/name_list.h"

namespace veloria {

namespace {

// The references are tested first, so an object that was destroyed during the presentation is
// skipped.
template <class T>
void Restore(std::vector<std::pair<engine::Ref<T>, bool>>& remembered) {
    for (auto& [object, enabled] : remembered)
        if (object) object->SetEnabled(enabled);
}

}  // namespace

void BuyablePresentApplicationState::Inject(engine::Container& container,
                                            IApplicationStateMachine& stateMachine,
                                            InputController& inputController) {
    ApplicationState::Inject(container, stateMachine);
    _inputController = &inputController;
}

// Results follow the order of the name list. A name with no node in this scene, or whose node
// lacks a T, is passed over without a log.
template <class T>
std::vector<T*> BuyablePresentApplicationState::Named(const std::string& names) const {
    std::vector<T*> found;
    for (std::string_view name : SplitNameList(names))
        if (engine::Node* node = GetScene().FindDeep(name))
            if (T* component = node->GetComponent<T>()) found.push_back(component);
    return found;
}

void BuyablePresentApplicationState::OnEnter(std::span<const std::any>) {
    // Saved at enter so that a zoom change made during the presentation can be undone at exit.
    if (_renderCam) _previousZoomValue = _renderCam->OrthographicSize();
    _inputController->SetEnabled(false);
    _cameraStates.clear();
    for (engine::Camera* camera : Named<engine::Camera>(_additionalCams)) {
        _cameraStates.emplace_back(camera, camera->Enabled());
        camera->SetEnabled(false);
    }
    if (_renderCam) {
        // The flag is recorded before the camera goes on: one that was off is stored as false and
        // is switched off again by Restore.
        _cameraStates.emplace_back(_renderCam, _renderCam->Enabled());
        _renderCam->SetEnabled(true);
    }
    _canvasStates.clear();
    for (engine::Canvas* canvas : Named<engine::Canvas>(_mainCanvasCollection)) {
        _canvasStates.emplace_back(canvas, canvas->Enabled());
        canvas->SetEnabled(false);
    }
    _additionalGraphicStates.clear();
    for (engine::Graphic* graphic : Named<engine::Graphic>(_additionalGraphic)) {
        _additionalGraphicStates.emplace_back(graphic, graphic->Enabled());
        graphic->SetEnabled(false);
    }
}

void BuyablePresentApplicationState::OnExit() {
    _inputController->SetEnabled(true);
    Restore(_canvasStates);
    Restore(_cameraStates);
    Restore(_additionalGraphicStates);
    // Emptied after use, so a second exit without an enter would find no flags to write back.
    _canvasStates.clear();
    _cameraStates.clear();
    _additionalGraphicStates.clear();
    if (_renderCam) _renderCam->SetOrthographicSize(_previousZoomValue);
}

VELORIA_COMPONENT(BuyablePresentApplicationState);

}  // namespace veloria
