/*
 * Sets up the mini games through two installers with separate lifetimes. The first builds the
 * service, its part of the save, the nail forms and the sound manager, and binds them. The second
 * looks the sound manager up by its interface, loads the guided run's steps and binds the tutorial
 * service. A design file that fails to load is logged and the bindings still go in. On destruction
 * each installer disposes its own service, and the second also stops the voices.
 */
#include "app/installers/mini_games_installer.h"

#include "app/game_options.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "game/events/manicure/mini_game_sound_manager.h"
#include "game/events/manicure/nail_forms_config.h"
#include "game/events/minigames/mini_games_service.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/framework/seams/i_tutorial_service.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/states/i_loading_screen.h"
#include "game/framework/windows/fade_panel_interface.h"
#include "game/hud/sound/sounds_holder.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/persistence/i_saved_part.h"
#include "game/startup/save/serialized_info.h"
#include "game/tutorial/minigame/mini_game_tutorial_scene.h"
#include "game/tutorial/minigame/mini_game_tutorial_service.h"

namespace veloria {

namespace {

/// The mini games' part of the save document.
class MiniGamesSavedPart final : public ISavedPart {
public:
    explicit MiniGamesSavedPart(MiniGamesService& service) : _service(service) {}
    [[nodiscard]] std::string_view Member() const override { return "MiniGames"; }
    void WriteTo(SerializedInfo& save) const override { save.MiniGames = _service.Serialize(); }
    void ReadFrom(const SerializedInfo& save) override {
        // A save without this part still reaches the service, as a null pointer, so Deserialize
        // runs on every read.
        _service.Deserialize(save.MiniGames ? &*save.MiniGames : nullptr);
    }

private:
    MiniGamesService& _service;
};

}  // namespace

// service is declared first because savedPart is initialised with a reference to it; for the same
// reason it has to be destroyed last. sounds starts null and is made later, in InstallBindings.
struct MiniGamesServices {
    explicit MiniGamesServices(engine::Scheduler& scheduler) : service(scheduler) {}
    MiniGamesService service;
    MiniGamesSavedPart savedPart{service};
    NailFormsConfig forms;
    std::unique_ptr<MiniGameSoundManager> sounds;
};

struct MiniGameSceneServices {
    // tutorials and scene are declared above tutorial, so both are constructed before its
    // constructor receives them. Members are built in declaration order whatever the initialiser
    // list says, so moving tutorial up would hand it objects that do not exist yet.
    explicit MiniGameSceneServices(engine::Runtime& runtime) : scene(runtime), tutorial(tutorials, scene) {}
    // Borrowed from the container, not owned; stays null when nothing is bound as
    // IMiniGameSoundManager.
    IMiniGameSoundManager* sounds = nullptr;
    MiniGameTutorialConfigHolder tutorials;
    MiniGameTutorialScene scene;
    MiniGameTutorialService tutorial;
};

MiniGamesServiceInstaller::MiniGamesServiceInstaller() = default;

MiniGamesServiceInstaller::~MiniGamesServiceInstaller() = default;

void MiniGamesServiceInstaller::InstallBindings(engine::Container& container) {
    _services = std::make_unique<MiniGamesServices>(GetRuntime().GetScheduler());
    container.Bind<MiniGamesService>()
        .FromInstance(_services->service)
        .As<IMiniGamesService, IBaseDynamicModule, IDynamicLoadableModule, ISwitchableFeature>();
    container.Bind<MiniGamesSavedPart>()
        .FromInstance(_services->savedPart)
        .WithoutInjection()
        .NotAsSelf()
        .As<ISavedPart>();
    // The manicure game's forms are read with the salon, so a form that cannot be filed is reported at the
    // start, not when a game is dealt.
    if (auto* options = container.TryResolve<GameOptions>()) {
        const auto path = options->contentDir / "design" / "ManicureForms.json";
        std::string error;
        std::vector<std::string> problems;
        // Load runs only when the text was read, and both steps report through the same error
        // string, so one message covers either failure.
        if (const auto text = ReadDesignFile(path, &error);
            !text || !_services->forms.Load(*text, &error, &problems))
            engine::log::Error("The nail forms cannot be read from {}: {}", path.string(), error);
        // Problems are logged whether or not the load succeeded: a file that loads with 2 problems
        // gives 2 lines here and none from the check above.
        for (const std::string& problem : problems) engine::log::Error("{}: {}", path.string(), problem);
    } else {
        engine::log::Error("The nail forms cannot be read: the game's options are missing");
    }
    _services->sounds = std::make_unique<MiniGameSoundManager>(GetRuntime().Find<engine::AudioDevice>(),
                                                               GetRuntime().Find<SoundsHolder>());
    container.Bind<NailFormsConfig>().FromInstance(_services->forms).WithoutInjection();
    container.Bind<MiniGameSoundManager>()
        .FromInstance(*_services->sounds)
        .WithoutInjection()
        .As<IMiniGameSoundManager>();
}

void MiniGamesServiceInstaller::OnDestroy() {
    // The service is disposed but _services is kept, so the instances the container was bound to
    // live until the installer itself goes. The check covers an installer whose InstallBindings
    // never ran.
    if (_services) _services->service.Dispose();
}

MiniGamesInstaller::MiniGamesInstaller() = default;

MiniGamesInstaller::~MiniGamesInstaller() = default;

void MiniGamesInstaller::InstallBindings(engine::Container& container) {
    _services = std::make_unique<MiniGameSceneServices>(GetRuntime());
    _services->sounds = container.TryResolve<IMiniGameSoundManager>();
    if (!_services->sounds) engine::log::Error("The mini game is played without the salon's services");
    // The guided first run's steps, read with the game's scene.
    if (auto* options = container.TryResolve<GameOptions>()) {
        const auto path = options->contentDir / "design" / "MiniGameTutorialConfigHolder.json";
        std::string error;
        if (!LoadDesignAsset(path, _services->tutorials, &error))
            engine::log::Error("The mini game's guided run cannot be read from {}: {}", path.string(), error);
    } else {
        engine::log::Error("The mini game's guided run cannot be read: the game's options are missing");
    }
    container.Bind<MiniGameTutorialService>()
        .FromInstance(_services->tutorial)
        .WithoutInjection()
        .As<IMiniGameTutorialService>();
}

void MiniGamesInstaller::OnDestroy() {
    // The game's voices end with its scene, its timer's ticking included.
    if (_services && _services->sounds) _services->sounds->Stop(IMiniGameSoundManager::AudioSources::All);
    if (_services) _services->tutorial.Dispose();
}

}  // namespace veloria
