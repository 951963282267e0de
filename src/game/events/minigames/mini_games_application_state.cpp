/*
 * Swaps the salon for the mini-game scene and back. Entering hides the listed objects and the main
 * camera and then loads the scene as a task; leaving unloads it, restores the objects and turns
 * the sound on again.
 */
#include "game/events/minigames/mini_games_application_state.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "game/framework/scenes/i_scene_manager.h"
#include "game/framework/seams/i_mini_games_service.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/states/name_list.h"
#include "game/framework/widgets/i_identified_objects_container.h"
#include "game/hud/sound/music_manager.h"
#include "game/hud/sound/sound_manager.h"

#include <exception>
#include <vector>

namespace veloria {

void MiniGamesApplicationState::Inject(engine::Container& container, IApplicationStateMachine& stateMachine,
                                       IIdentifiedObjectsContainer& identifiedObjects,
                                       ISceneManager& sceneManager, IMiniGamesService& miniGames) {
    ApplicationState::Inject(container, stateMachine);
    _sceneManager = &sceneManager;
    _miniGames = &miniGames;
    // The id list must already be filled in when this runs, because it is split only here.
    std::vector<std::string> ids;
    for (std::string_view id : SplitNameList(_objectsToHide)) ids.emplace_back(id);
    _objects = ObjectsStatesContainer(std::move(ids));
    _objects.Inject(identifiedObjects);
}

void MiniGamesApplicationState::ShowMainCamera(bool show) {
    if (_mainCamera) _mainCamera->GetNode().SetActive(show);
}

void MiniGamesApplicationState::OnEnter(std::span<const std::any>) {
    _objects.SetActive(false);
    ShowMainCamera(false);
    StartTask(Load());
}

engine::Task<> MiniGamesApplicationState::Load() {
    std::string failure;
    try {
        co_await _sceneManager->LoadScene(kSceneName, LoadSceneMode::Additive);
    } catch (const std::exception& error) {
        // The message is copied because the exception does not outlive its handler.
        failure = error.what();
    }
    if (failure.empty()) co_return;
    engine::log::Error("The mini game's scene \"{}\" did not load: {}", kSceneName, failure);
    // Ending the run through the service switches back to the main state, and so reaches OnExit
    // like any other finish.
    _miniGames->TryFinishCurrentMiniGame();
}

// The objects return at once, while the camera waits for the unload task.
void MiniGamesApplicationState::OnExit() {
    StartTask(Unload());
    _objects.ResetStates();
    // However the game was left (its claim, the finish button, the back key), the salon is heard again.
    SoundManager::Mute(SoundSourceType::Sounds, false);
    if (IMusicManager* music = SoundManager::GetMusicManager()) music->ToggleMute(false);
}

engine::Task<> MiniGamesApplicationState::Unload() {
    // The main camera comes back only after the scene is gone, so the salon is not drawn by it
    // while the mini game is still unloading.
    co_await _sceneManager->UnloadScene(kSceneName);
    ShowMainCamera(true);
}

VELORIA_COMPONENT(MiniGamesApplicationState);

}  // namespace veloria
