#pragma once

#include "engine/core/ref.h"
#include "game/framework/states/application_state.h"

#include <boost/describe/class.hpp>

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class Graphic;
}  // namespace engine

namespace veloria {

class InputController;

/// The presentation of a just-bought item: the salon's camera input, canvases and extra cameras and graphics
/// go off while the render camera shows the item, and everything comes back as it was.
class BuyablePresentApplicationState final : public ApplicationState {
public:
    void Inject(engine::Container& container, IApplicationStateMachine& stateMachine,
                InputController& inputController);
    [[nodiscard]] std::string_view StateName() const override { return "BuyablePresentApplicationState"; }
    void OnEnter(std::span<const std::any> arguments) override;
    void OnExit() override;
    [[nodiscard]] const char* TypeName() const override { return "BuyablePresentApplicationState"; }

private:
    template <class T>
    using Remembered = std::vector<std::pair<engine::Ref<T>, bool>>;
    template <class T>
    [[nodiscard]] std::vector<T*> Named(const std::string& names) const;

    InputController* _inputController = nullptr;
    engine::Camera* _renderCam = nullptr;
    std::string _mainCanvasCollection;  ///< node names of the canvases, separated by commas
    std::string _additionalGraphic;     ///< node names of the graphics
    std::string _additionalCams;        ///< node names of the cameras

    float _previousZoomValue = 0;
    Remembered<engine::Camera> _cameraStates;
    Remembered<engine::Canvas> _canvasStates;
    Remembered<engine::Graphic> _additionalGraphicStates;

    BOOST_DESCRIBE_CLASS(BuyablePresentApplicationState, (), (), (),
                         (_renderCam, _mainCanvasCollection, _additionalGraphic, _additionalCams))
};

}  // namespace veloria
