/*
 * Carries the application through start-up and restart. Loading adds the ResourceInit scene and,
 * once that has loaded, runs ResourceInitializationApplicationState. Reloading unloads the main
 * scene and runs the loading mode again, while the loading screen polls its done flag and
 * progress.
 */
#include "game/framework/states/startup_states.h"

#include "engine/data/component_registry.h"
#include "engine/inject/container.h"
#include "engine/scene/runtime.h"
#include "engine/tween/tween_manager.h"
#include "game/framework/scenes/i_scene_manager.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/states/i_loading_screen.h"
#include "game/framework/states/resource_initialization_application_state.h"

namespace veloria {

void LoadingApplicationState::Inject(engine::Container& container, IApplicationStateMachine& stateMachine,
                                     ISceneManager& scenes) {
    ApplicationState::Inject(container, stateMachine);
    _scenes = &scenes;
}

void LoadingApplicationState::OnEnter(std::span<const std::any>) { StartTask(Load()); }

engine::Task<> LoadingApplicationState::Load() {
    co_await _scenes->LoadScene(SceneType::ResourceInit, LoadSceneMode::Additive);
    StateMachine()->RunState<ResourceInitializationApplicationState>();
}

void ReloadingApplicationState::Inject(engine::Container& container, IApplicationStateMachine& stateMachine,
                                       ISceneManager& scenes) {
    ApplicationState::Inject(container, stateMachine);
    _scenes = &scenes;
}

void ReloadingApplicationState::OnEnter(std::span<const std::any>) {
    // Cleared before the screen gets its callbacks: the flag is still true from an earlier reload,
    // and the screen would read that one as finished.
    _isDone = false;
    GetRuntime().GetTweens().KillAll();
    // The reload goes ahead without a screen when there is no container or nothing resolves. Both
    // callbacks capture this state, so it must outlive their use.
    if (auto* loading = DiContainer() ? DiContainer()->TryResolve<ILoadingScreen>() : nullptr)
        loading->ShowLoading([this] { return _isDone; }, [this] { return ProgressHandler(); });
    StartTask(Reload());
}

engine::Task<> ReloadingApplicationState::Reload() {
    co_await _scenes->UnloadScene(SceneType::MainScene);
    StateMachine()->RunState<LoadingApplicationState>();
    // Set after RunState returns; the loading mode's own scene load is not awaited here.
    _isDone = true;
}

float ReloadingApplicationState::ProgressHandler() const {
    // Tested first, so a loaded start-up scene gives 1 whether or not the main scene is present.
    if (_scenes->IsLoaded(SceneType::ResourceInit)) return 1.0f;
    return _scenes->IsLoaded(SceneType::MainScene) ? 0.1f : 0.5f;
}

VELORIA_COMPONENT(LoadingApplicationState);
VELORIA_COMPONENT(MainApplicationState);
VELORIA_COMPONENT(ReloadingApplicationState);

}  // namespace veloria
