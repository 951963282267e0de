#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

namespace engine {
class Camera;
}

namespace veloria {

class ApplicationStateMachine;
class InputController;

/// What every playable scene binds: its cameras, its state machine and the scene services it holds.
class BaseSceneInstaller : public BaseInstaller {
protected:
    void InstallCommon(engine::Container& container);

    // Protected so that the installers deriving from this one expose them to scene files.
    engine::Camera* _mainCamera = nullptr;
    engine::Camera* _uiCamera = nullptr;
    ApplicationStateMachine* _stateMachine = nullptr;
    InputController* _inputController = nullptr;
    BOOST_DESCRIBE_CLASS(BaseSceneInstaller, (), (), (),
                         (_mainCamera, _uiCamera, _stateMachine, _inputController))
};

}  // namespace veloria
