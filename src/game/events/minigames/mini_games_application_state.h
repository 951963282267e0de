#pragma once

#include "engine/tasks/task.h"
#include "game/framework/states/application_state.h"
#include "game/framework/widgets/objects_states_container.h"

#include <boost/describe/class.hpp>

#include <string>

namespace engine {
class Camera;
}

namespace veloria {

class IIdentifiedObjectsContainer;
class IMiniGamesService;
class ISceneManager;

/// The mini-game mode: the salon's camera and the listed objects (its canvases, its people) go while the
/// mini-game scene is loaded over the salon, and come back when the mode ends. A scene that fails to load
/// is reported and the game is finished, so the salon never stays hidden.
class MiniGamesApplicationState final : public ApplicationState {
public:
    /// The scene a mini game is played in.
    static constexpr std::string_view kSceneName = "MiniGames";

    void Inject(engine::Container& container, IApplicationStateMachine& stateMachine,
                IIdentifiedObjectsContainer& identifiedObjects, ISceneManager& sceneManager,
                IMiniGamesService& miniGames);
    [[nodiscard]] std::string_view StateName() const override { return "MiniGamesApplicationState"; }
    void OnEnter(std::span<const std::any> arguments) override;
    void OnExit() override;
    [[nodiscard]] const char* TypeName() const override { return "MiniGamesApplicationState"; }

private:
    engine::Task<> Load();
    engine::Task<> Unload();
    void ShowMainCamera(bool show);

    ISceneManager* _sceneManager = nullptr;
    IMiniGamesService* _miniGames = nullptr;
    ObjectsStatesContainer _objects;
    engine::Camera* _mainCamera = nullptr;
    std::string _objectsToHide;  ///< ids of identified objects, separated by commas
    BOOST_DESCRIBE_CLASS(MiniGamesApplicationState, (), (), (), (_mainCamera, _objectsToHide))
};

}  // namespace veloria
