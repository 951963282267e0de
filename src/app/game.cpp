#include "app/game.h"

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/data/sprite_library.h"
#include "engine/data/template_builder.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/ui_resources.h"
#include "game/framework/localization/language.h"
#include "game/framework/localization/localization_container.h"
#include "game/hud/sound/game_audio.h"
#include "platform/services.h"

#include <fstream>
#include <sstream>

namespace veloria {

namespace {

/// The scenes the game knows, by build index and name; each is a file in content/scenes.
struct SceneFile {
    int buildIndex;
    const char* name;
    const char* file;
};
constexpr SceneFile kScenes[] = {
    {100, "Gallery", "gallery.xml"},
    {101, "Widgets", "widgets.xml"},
    {102, "Salon", "salon.xml"},
    {103, "FullSalon", "salon_full.xml"},
    {104, "FullSalonNight", "salon_night.xml"},
    {105, "Popups", "popups_gallery.xml"},
};

}  // namespace

Game::Game(engine::Application& application, GameOptions options)
    : _application(application), _options(std::move(options)) {
    platform::ServicesOptions services{_options.dataDir, _options.contentDir, _options.backendUrl};
    _services = platform::Services::Create(application.GetRuntime().GetDispatcher(),
                                           application.GetRuntime().GetClock(), services, _problem);
    if (!_services) engine::log::Error("{}", _problem);
    _sprites = std::make_unique<engine::SpriteLibrary>(application.GetTextures(),
                                                       (_options.contentDir / "art").string());
    _templates = std::make_unique<engine::TemplateLibrary>(_options.contentDir.string());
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
    _audio = std::make_unique<GameAudio>(application, _options.contentDir);
    // Texts in scene files are keys; English until the language choice is wired to the start-up.
    constexpr int kEnglish = 1;
    auto languages = LocalizationContainer::LoadFolder(_options.contentDir / "text").LoadLanguages();
    if (auto it = languages.find(kEnglish); it != languages.end())
        _texts = std::make_unique<Language>(std::move(it->second));
    // World components read the frame's input and the window size from here.
    application.GetRuntime().Provide(application);
    if (_options.seed) application.GetRuntime().GetRandom().Seed(*_options.seed);
    RegisterScenes();
}

Game::~Game() {
    // Scenes may still hold labels that draw with these fonts, and services they use: they go first.
    auto& runtime = _application.GetRuntime();
    runtime.GetScenes().Clear();
    runtime.Withdraw<engine::UiResources>();
    runtime.Withdraw<engine::Application>();
    runtime.GetDispatcher().WaitIdle(std::chrono::seconds(10));
    _services.reset();
}

void Game::RegisterScenes() {
    auto& scenes = _application.GetRuntime().GetScenes();
    for (const auto& scene : kScenes) {
        const std::string path = (_options.contentDir / "scenes" / scene.file).string();
        const std::string fileName = std::string("scenes/") + scene.file;
        scenes.Register(
            scene.buildIndex, scene.name, [this, path, fileName](engine::Scene& target) -> engine::Task<> {
                std::ifstream in(path, std::ios::binary);
                std::stringstream text;
                text << in.rdbuf();
                std::string error;
                auto markup = engine::ParseMarkup(text.str(), fileName, &error);
                if (!markup) {
                    engine::log::Error("{}", error);
                    _contentErrors.push_back(error);
                    co_return;
                }
                engine::BuildContext context;
                context.library = _templates.get();
                context.lookup.sprite = [this](std::string_view name) { return _sprites->Find(name); };
                context.lookup.skeleton = [this](std::string_view name) { return Skeleton(name); };
                context.lookup.translate = [this](std::string_view key) -> std::string {
                    // A missing translation shows the key; plain words written straight into a scene stay as
                    // they are.
                    const std::string* text = _texts ? _texts->Find(key) : nullptr;
                    return text ? *text : std::string(key);
                };
                // Each top-level element of a scene file is one root of the scene.
                for (const auto& element : markup->children) {
                    engine::Node& holder = target.CreateRoot("");
                    engine::Node& built = engine::TemplateBuilder::Build(holder, element, context);
                    if (&built != &holder) built.SetParent(nullptr);
                    holder.Destroy();
                }
                for (const auto& problem : context.errors) {
                    engine::log::Error("{}", problem);
                    _contentErrors.push_back(problem);
                }
                co_return;
            });
    }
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

void Game::Start() {
    auto& runtime = _application.GetRuntime();
    runtime.GetScheduler().Start(runtime,
                                 [](engine::SceneManager& scenes, std::string first) -> engine::Task<> {
                                     co_await scenes.Load(first);
                                 }(runtime.GetScenes(), _options.firstScene));
}

}  // namespace veloria
