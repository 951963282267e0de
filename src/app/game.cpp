#include "app/game.h"

#include "app/design_assets.h"
#include "app/installers/app_components.h"
#include "app/installers/scene_context.h"
#include "engine/data/component_registry.h"
#include "engine/inject/container.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/devtools/developer_access.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/framework/localization/localization.h"
#include "game/framework/scenes/scene_type.h"
#include "game/framework/services/consent/custom_application_initializer.h"
#include "game/framework/states/application_state_machine.h"
#include "game/startup/design/gd_math_helper.h"
#include "game/startup/design/levels_handler.h"
#include "platform/backend_services.h"
#include "platform/desktop_device.h"
#include "platform/file_preferences.h"

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/data/sprite_library.h"
#include "engine/data/template_builder.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_resources.h"
#include "game/framework/localization/language.h"
#include "game/framework/localization/localization_container.h"
#include "game/framework/localization/localization_language.h"
#include "game/hud/sound/game_audio.h"
#include "platform/services.h"
#include "platform/simulated_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <sstream>

namespace veloria {

namespace {

/// The scenes the game knows, by build index and name; each is a file in content/scenes.
struct SceneFile {
    int buildIndex;
    const char* name;
    const char* file;
    bool withContext;  ///< part of the game's flow: wired by its own installers
};
constexpr SceneFile kScenes[] = {
    {static_cast<int>(SceneType::Preloader), "Preloader", "preloader.xml", true},
    {static_cast<int>(SceneType::ResourceInit), "ResourceInit", "resource_init.xml", true},
    {static_cast<int>(SceneType::MainScene), "MainScene", "main.xml", true},
    {static_cast<int>(SceneType::Tutorial), "Tutorial", "tutorial.xml", true},
    {static_cast<int>(SceneType::MiniGames), "MiniGames", "mini_games.xml", true},
    {100, "Gallery", "gallery.xml", false},
    {101, "Widgets", "widgets.xml", false},
    {102, "Salon", "salon.xml", false},
    {103, "FullSalon", "salon_full.xml", false},
    {104, "FullSalonNight", "salon_night.xml", false},
    {105, "HudGallery", "hud_gallery.xml", false},
    {106, "Popups", "popups_gallery.xml", false},
    {107, "Services", "services.xml", false},
    {108, "OffersSandbox", "offers_sandbox.xml", true},
};

constexpr int kEnglish = 1;

/// The kit's button faces that have a disabled face of the same shape: every colour of the plain, round and
/// square buttons, at rest and pressed.
engine::Button::DisabledFaces KitDisabledFaces(engine::SpriteLibrary& sprites) {
    static constexpr std::string_view kShapes[] = {"", "round_", "square_"};
    static constexpr std::string_view kColours[] = {"green", "pink", "yellow", "orange",
                                                    "teal",  "blue", "violet", "red"};
    // Looked up at each call: the library may load its sheets again, with new textures.
    return [&sprites](const engine::SpriteFrame& face) -> std::optional<engine::SpriteFrame> {
        for (const std::string_view shape : kShapes) {
            for (const std::string_view colour : kColours) {
                for (const std::string_view state : {"", "_pressed"}) {
                    const engine::SpriteFrame* usable =
                        sprites.Find(fmt::format("ui:button/{}{}{}", shape, colour, state));
                    if (!usable || !(*usable == face)) continue;
                    const std::string name = fmt::format("ui:button/{}disabled", shape);
                    if (const engine::SpriteFrame* disabled = sprites.Find(name)) return *disabled;
                    engine::log::Error("The kit has no disabled face {}", name);
                    return std::nullopt;
                }
            }
        }
        return std::nullopt;
    };
}

/// The sheets every start draws, in the order it first needs them: the loading screen's, then the salon's.
/// They are decoded on background threads while the window opens and the player signs in.
constexpr std::string_view kStartSheets[] = {"inline",
                                             "ui",
                                             "loading",
                                             "logo",
                                             "icons",
                                             "fx",
                                             "effects",
                                             "dirt",
                                             "people_bodies",
                                             "people_clothes",
                                             "people_faces",
                                             "people_hair",
                                             "flags",
                                             "influencers",
                                             "buffs",
                                             "rewards",
                                             "world_street",
                                             "world_floors",
                                             "world_walls",
                                             "equipment_front",
                                             "equipment_beauty",
                                             "equipment_spa",
                                             "equipment_wellness",
                                             "equipment_seats",
                                             "world_decor",
                                             "loot"};

}  // namespace

Game::Game(engine::Application& application, GameOptions options)
    : _application(application), _options(std::move(options)) {
#ifdef __GLIBC__
    // Sprite sheets are decoded on background threads into blocks of megabytes that go once uploaded. With a
    // fixed threshold such blocks come from the system and go straight back to it; otherwise the allocator
    // keeps them in those threads' pools and the game holds their memory for good.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
#endif
    platform::ServicesOptions services{_options.dataDir, _options.contentDir, _options.backendUrl};
    _services = platform::Services::Create(application.GetRuntime().GetDispatcher(),
                                           application.GetRuntime().GetClock(), services, _problem, _refusal);
    if (!_services) engine::log::Error("{}", _problem);
    // The views of the simulated store, adverts and consent plug themselves into these.
    if (_services) application.GetRuntime().Provide(*_services);
    _sprites = std::make_unique<engine::SpriteLibrary>(application.GetTextures(),
                                                       (_options.contentDir / "art").string());
    const engine::Vec2 screen = application.FramebufferSize();
    // Canvases fit one side and cameras the height: the larger ratio is the largest any sprite is shown at.
    if (!_options.sheetsAtBakedSize)
        _sprites->SetScreenScale(std::max(screen.x / 1080.0f, screen.y / 1920.0f));
    // The reward windows lay their star layer out at twice the size it is baked at.
    _sprites->KeepAtBakedSize({"rewards"});
    _sprites->Prefetch(kStartSheets);
    engine::Button::SetDisabledFaces(KitDisabledFaces(*_sprites));
    // What the loading screen leaves idle goes to uploading the salon's sheets, so its first frame need not.
    application.SetIdleWork([sprites = _sprites.get()] { return sprites->UploadOneReady(); });
    _templates = std::make_unique<engine::TemplateLibrary>(_options.contentDir.string());
    if (std::vector<std::string> styleErrors; !_templates->LoadStyle(styleErrors))
        for (const std::string& error : styleErrors) engine::log::Error("{}", error);
    _fonts = std::make_unique<engine::FontLibrary>();
    const std::filesystem::path fontDirs[] = {_options.contentDir / "fonts"};
    if (!_fonts->LoadGameFonts(fontDirs))
        engine::log::Error("Some of the game's fonts are missing from {}", fontDirs[0].string());
    _glyphs = std::make_unique<engine::GlyphAtlas>(application.GetTextures(), *_fonts);
    _ui = std::make_unique<engine::UiResources>(*_fonts, *_glyphs);
    if (const engine::Atlas* inlineSheet = _sprites->Sheet("inline")) {
        _inlineSprites = std::make_unique<engine::AtlasSpriteSheet>(*inlineSheet);
        _ui->AddSpriteSheet("inline", *_inlineSprites);
    }
    application.GetRuntime().Provide(*_ui);
    application.GetRuntime().Provide<engine::ITemplateInstantiator>(*this);
    _audio = std::make_unique<GameAudio>(application, _options.contentDir);
    // Read once: the localization service keeps them; without services, scenes are read in English.
    auto texts = LocalizationContainer::LoadFolder(_options.contentDir / "text");
    if (!_services) {
        auto languages = texts.LoadLanguages();
        _refusalText = RefusalText(languages);
        if (auto it = languages.find(kEnglish); it != languages.end())
            _texts = std::make_unique<Language>(std::move(it->second));
    }
    // World components read the frame's input and the window size from here.
    application.GetRuntime().Provide(application);
    if (_options.seed) application.GetRuntime().GetRandom().Seed(*_options.seed);
    _designAssets = std::make_unique<DesignAssets>(_options.contentDir / "design", _contentErrors);
    for (const auto& problem : _contentErrors) engine::log::Error("{}", problem);
    RegisterAppComponents();
    BindProjectServices(std::move(texts));
    RegisterScenes();
}

Game::~Game() {
    // Scenes may still hold labels that draw with these fonts, and services they use: they go first.
    _application.SetIdleWork({});
    auto& runtime = _application.GetRuntime();
    runtime.GetScenes().Clear();
    engine::Button::SetDisabledFaces({});
    _startupContainer = nullptr;
    StaticDependenciesResolver::SetDiContainer(nullptr);
    ApplicationStateMachine::ForgetBinding();
    CustomApplicationInitializer::Forget();
    if (_projectContainer) _projectContainer->Dispose();
    runtime.Withdraw<engine::UiResources>();
    runtime.Withdraw<engine::ITemplateInstantiator>();
    runtime.Withdraw<engine::Application>();
    runtime.Withdraw<platform::Services>();
    runtime.GetDispatcher().WaitIdle(std::chrono::seconds(10));
    _services.reset();
}

std::optional<std::string> Game::SceneOfFile(std::string_view file) {
    for (const auto& scene : kScenes)
        if (file == scene.file) return std::string(scene.name);
    return std::nullopt;
}

void Game::RegisterScenes() {
    auto& scenes = _application.GetRuntime().GetScenes();
    for (const auto& scene : kScenes) {
        const std::string path = (_options.contentDir / "scenes" / scene.file).string();
        const std::string fileName = std::string("scenes/") + scene.file;
        scenes.Register(
            scene.buildIndex, scene.name,
            [this, path, fileName, withContext = scene.withContext](engine::Scene& target) -> engine::Task<> {
                BuildScene(target, path, fileName, withContext);
                co_return;
            });
    }
}

std::string Game::SystemLanguage() const {
    if (!_options.locale.empty()) return _options.locale;
    const char* lang = std::getenv("LANG");
    return lang ? lang : "en";
}

std::string Game::RefusalText(const std::map<int, Language>& languages) const {
    const char* key = _refusal == platform::StartRefusal::AlreadyRunning       ? "START_REFUSED_RUNNING"
                      : _refusal == platform::StartRefusal::DataFolderUnusable ? "START_REFUSED_FOLDER"
                                                                               : nullptr;
    // A fault of the build itself has no words for the player beyond its own.
    if (!key) return _problem;
    for (const int language : {static_cast<int>(LanguageForSystem(SystemLanguage())), kEnglish}) {
        if (auto it = languages.find(language); it != languages.end())
            if (const std::string* text = it->second.Find(key)) return *text;
    }
    return _problem;
}

void Game::BindProjectServices(LocalizationContainer texts) {
    _projectContainer = std::make_unique<engine::Container>();
    auto& container = *_projectContainer;
    container.Bind<engine::Application>().FromInstance(_application);
    container.Bind<engine::SceneManager>().FromInstance(_application.GetRuntime().GetScenes());
    container.Bind<GameOptions>().FromInstance(_options);
    _developerAccess.enabled = _options.developer;
    container.Bind<DeveloperAccess>().FromInstance(_developerAccess);
    container.Bind<GDMathHelper>().FromInstance(_designAssets->MathHelper());
    container.Bind<DesignAssets>().FromInstance(*_designAssets);
    // The levels table the start-up driver reads is this one, so the player's data gets it too.
    container.Bind<LevelsHandler>().FromInstance(_designAssets->Levels());
    if (_services) {
        container.Bind<platform::Services>().FromInstance(*_services);
        container.Bind<platform::BackendRemoteConfig>()
            .FromInstance(_services->RemoteConfig())
            .As<platform::IRemoteConfig>();
        container.Bind<platform::SimulatedStore>().FromInstance(_services->Store()).As<platform::IStore>();
        container.Bind<platform::DesktopDevice>().FromInstance(_services->Device()).As<platform::IDevice>();
        container.Bind<platform::DesktopPushMessaging>()
            .FromInstance(_services->PushMessaging())
            .As<platform::IPushMessaging>();
        container.Bind<platform::BackendWebClient>()
            .FromInstance(_services->Web())
            .As<platform::IWebClient>();
        container.Bind<platform::FilePreferences>()
            .FromInstance(_services->Preferences())
            .As<platform::IPreferences>();
        _localization =
            std::make_unique<Localization>(std::move(texts), _services->Preferences(), SystemLanguage());
        container.Bind<Localization>().FromInstance(*_localization);
    }
    container.Build();
}

void Game::BuildScene(engine::Scene& target, const std::string& path, const std::string& fileName,
                      bool withContext) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto markup = engine::ParseMarkup(text.str(), fileName, &error);
    if (!markup) {
        engine::log::Error("{}", error);
        _contentErrors.push_back(error);
        return;
    }
    engine::BuildContext context = MakeBuildContext();
    SceneContext::Created created;
    if (withContext) {
        // The whole file is one instance, so installers can name objects anywhere in it; its components are
        // injected once the installers have filled the scene's container.
        context.deferredInjection = &created;
        engine::Node& holder = target.CreateRoot("");
        engine::TemplateBuilder::BuildChildren(holder, *markup, context);
        while (!holder.Children().empty()) holder.Children().front()->SetParent(nullptr);
        holder.Destroy();
    } else {
        // Each top-level element of a scene file is one root of the scene.
        for (const auto& element : markup->children) {
            engine::Node& holder = target.CreateRoot("");
            engine::Node& built = engine::TemplateBuilder::Build(holder, element, context);
            if (&built != &holder) built.SetParent(nullptr);
            holder.Destroy();
        }
    }
    for (const auto& problem : context.errors) {
        engine::log::Error("{}", problem);
        _contentErrors.push_back(problem);
    }
    if (!withContext) return;
    const bool isStartup = target.BuildIndex() == static_cast<int>(SceneType::Preloader);
    engine::Container* parent = isStartup ? _projectContainer.get() : _startupContainer;
    // A mini game plays over the salon and uses its services.
    if (target.BuildIndex() == static_cast<int>(SceneType::MiniGames)) {
        for (engine::Scene* scene : _application.GetRuntime().GetScenes().Loaded()) {
            if (scene->BuildIndex() != static_cast<int>(SceneType::MainScene)) continue;
            if (auto* main = scene->FindComponent<SceneContext>(true)) parent = &main->GetContainer();
        }
    }
    if (!parent) parent = _projectContainer.get();
    std::vector<std::string> wiring;
    SceneContext& sceneContext = SceneContext::Install(target, fileName, parent, created, wiring);
    if (isStartup) _startupContainer = &sceneContext.GetContainer();
    if (!wiring.empty()) StopOnWiring(target, fileName, wiring);
}

void Game::StopOnWiring(engine::Scene& scene, const std::string& fileName,
                        const std::vector<std::string>& problems) {
    // Half-wired objects never run: the scene is switched off and the game ends with the reasons.
    for (const auto& root : scene.Roots()) root->SetActive(false);
    _wiringProblems.insert(_wiringProblems.end(), problems.begin(), problems.end());
    _contentErrors.insert(_contentErrors.end(), problems.begin(), problems.end());
    engine::log::Error("The game cannot start: {} is wired wrongly ({} mistakes, listed above)", fileName,
                       problems.size());
    _application.Quit(1);
}

engine::BuildContext Game::MakeBuildContext() {
    engine::BuildContext context;
    context.library = _templates.get();
    context.lookup.sprite = [this](std::string_view name) { return _sprites->Find(name); };
    context.lookup.skeleton = [this](std::string_view name) { return Skeleton(name); };
    context.lookup.translate = [this](std::string_view key) -> std::string {
        // The player's language as it is now, since a change of language rebuilds the scenes. A key that
        // this language lacks shows the key; plain words written straight into a scene stay as they are.
        // Texts in scene files are keys, read in English until the player's language is known.
        const Language* texts = _texts.get();
        if (_localization) {
            const auto& languages = _localization->Languages();
            auto it = languages.find(_localization->CurrentLanguageId());
            if (it == languages.end()) it = languages.find(kEnglish);
            if (it != languages.end()) texts = &it->second;
        }
        const std::string* found = texts ? texts->Find(key) : nullptr;
        return found ? *found : std::string(key);
    };
    context.lookup.defines = [this](std::string_view key) {
        if (!_localization) return _texts && _texts->Find(key);
        const auto& languages = _localization->Languages();
        return std::any_of(languages.begin(), languages.end(),
                           [&](const auto& language) { return language.second.Find(key) != nullptr; });
    };
    return context;
}

engine::Node* Game::Instantiate(std::string_view templateName, engine::Node& parent) {
    std::vector<std::string> problems;
    return Instantiate(templateName, parent, problems);
}

engine::Node* Game::Instantiate(std::string_view templateName, engine::Node& parent,
                                std::vector<std::string>& problems) {
    engine::BuildContext context = MakeBuildContext();
    // Components are injected by the container of the scene the copy lands in, when it has one.
    for (const auto& root : parent.GetScene().Roots()) {
        if (auto* sceneContext = root->GetComponent<SceneContext>()) {
            context.container = &sceneContext->GetContainer();
            break;
        }
    }
    engine::MarkupElement use;
    use.tag = "Use";
    use.attributes.emplace_back("template", std::string(templateName));
    use.place = {"(run time)", 0};
    // Built switched off, so that its components wake only once their references are bound and injected.
    engine::Node& holder = parent.CreateChild("");
    holder.SetActive(false);
    engine::Node& built = engine::TemplateBuilder::Build(holder, use, context);
    for (const auto& problem : context.errors) {
        engine::log::Error("{}", problem);
        _contentErrors.push_back(problem);
        problems.push_back(problem);
    }
    engine::Node* copy = &built == &holder ? nullptr : &built;
    if (copy) copy->SetParent(&parent);
    holder.Destroy();
    return copy;
}

std::shared_ptr<const engine::SkeletonData> Game::Skeleton(std::string_view name) {
    if (auto it = _skeletons.find(name); it != _skeletons.end()) return it->second;
    if (name.find('/') != std::string_view::npos || name.find("..") != std::string_view::npos) return nullptr;
    const std::string file = std::string(name) + ".skel.json";
    std::ifstream in(_options.contentDir / "skeletons" / file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto sprites = [this](std::string_view sheet, std::string_view sprite) -> const engine::SpriteFrame* {
        const engine::Atlas* atlas = _sprites->Sheet(sheet);
        return atlas ? atlas->Frame(sprite) : nullptr;
    };
    auto data =
        in ? engine::SkeletonData::Parse(text.str(), "skeletons/" + file, sprites, {}, &error) : nullptr;
    if (!data) engine::log::Error("Skeleton {} cannot be read: {}", name, in ? error : "no such file");
    _skeletons.emplace(std::string(name), data);
    return data;
}

bool Game::RestartRequested() const { return _services && _services->Device().RestartRequested(); }

void Game::Start() {
    auto& runtime = _application.GetRuntime();
    // The developer scenes of the game's flow open only in a developer run.
    if (_options.firstScene == "OffersSandbox" && !_options.developer) {
        engine::log::Error("The offers sandbox opens only in a developer run; starting the game instead");
        _options.firstScene = "Preloader";
    }
    runtime.GetScheduler().Start(runtime,
                                 [](engine::SceneManager& scenes, std::string first) -> engine::Task<> {
                                     co_await scenes.Load(first);
                                 }(runtime.GetScenes(), _options.firstScene));
}

}  // namespace veloria
