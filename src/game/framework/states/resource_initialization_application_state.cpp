#include "game/framework/states/resource_initialization_application_state.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/tasks/scheduler.h"
#include "game/framework/scenes/i_scene_manager.h"
#include "game/framework/services/consent/custom_application_initializer.h"
#include "game/framework/services/consent/gdpr_request.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/states/main_initialization_application_state.h"
#include "game/framework/windows/base_window.h"
#include "platform/preferences.h"

#include <algorithm>

namespace veloria {

namespace {

/// Unloads the start-up scene from a task owned by the core machine: the state and the driver that awaits
/// it belong to that scene and end with it.
engine::Task<> UnloadResourceScene(ISceneManager& scenes) {
    co_await scenes.UnloadScene(SceneType::ResourceInit);
}

}  // namespace

void ResourceInitializationApplicationState::Inject(engine::Container& container,
                                                    IApplicationStateMachine& stateMachine,
                                                    ISceneManager& scenes,
                                                    platform::IPreferences& preferences) {
    ApplicationState::Inject(container, stateMachine);
    _scenes = &scenes;
    _preferences = &preferences;
}

void ResourceInitializationApplicationState::OnEnter(std::span<const std::any>) { StartTask(CheckPrivacy()); }

IResourcesInitializer* ResourceInitializationApplicationState::Driver() const {
    // The driver keeps itself alive across this scene's unload, which moves it to the kept scene when it
    // starts.
    if (auto* driver = GetScene().FindComponent<IResourcesInitializer>(true)) return driver;
    return GetRuntime().GetScenes().Persistent().FindComponent<IResourcesInitializer>(true);
}

engine::Task<> ResourceInitializationApplicationState::CheckPrivacy() {
    if (_preferences->GetInt(kFirstOpenKey, 0) != 1 && _privacyWindow) {
        // The advertising consent form of the first start is answered first, so the note never opens under
        // it.
        co_await engine::WaitUntil([] {
            const GDPRRequest* request = CustomApplicationInitializer::Request();
            return !request || !request->IsAsking();
        });
        _privacyWindow->Open("");
        // The start-up holds until the player has closed the window, so it is never unloaded under them.
        engine::Ref<BaseWindow> window = _privacyWindow;
        // Closed means out of the open-window record as well: a window may show itself a little after
        // opening.
        co_await engine::WaitUntil([window] {
            if (!window) return true;
            const auto& opened = BaseWindow::OpenedWindows();
            return window->IsHidden() &&
                   std::find(opened.begin(), opened.end(), window.Get()) == opened.end();
        });
    }
    _preferences->SetInt(kFirstOpenKey, 1);
    _preferences->Save();
    if (IResourcesInitializer* driver = Driver())
        driver->Init(*this);
    else
        engine::log::Error("The start-up scene has no start-up driver");
}

engine::Task<void> ResourceInitializationApplicationState::OnResourcesLoaded() {
    // Only what outlives this scene is used after the wait.
    ISceneManager& scenes = *_scenes;
    IApplicationStateMachine& machine = *StateMachine();
    engine::Scheduler& scheduler = GetRuntime().GetScheduler();
    co_await scenes.LoadScene(SceneType::MainScene, LoadSceneMode::Additive);
    machine.RunState<MainInitializationApplicationState>();
    if (auto* core = dynamic_cast<engine::Component*>(&machine))
        scheduler.Start(*core, UnloadResourceScene(scenes));
}

VELORIA_COMPONENT(ResourceInitializationApplicationState);

}  // namespace veloria
