#pragma once

#include "app/game_options.h"
#include "engine/data/template_instantiator.h"
#include "game/devtools/developer_access.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
struct BuildContext;
class Application;
class AtlasSpriteSheet;
class FontLibrary;
class GlyphAtlas;
class SpriteLibrary;
class TemplateLibrary;
class UiResources;
class SkeletonData;
class Container;
struct BuildContext;
class Scene;
}  // namespace engine

namespace platform {
class Services;
enum class StartRefusal : std::uint8_t;
}  // namespace platform

namespace veloria {

class DesignAssets;
class GameAudio;
class Language;
class Localization;
class LocalizationContainer;

/// One run of the game inside an application: the content it reads, the scenes it can load, and the start.
/// Destroying it ends everything the game started, so the playtest driver can start another in the same
/// process.
class Game final : public engine::ITemplateInstantiator {
public:
    Game(engine::Application& application, GameOptions options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Loads the first scene. Problems found in content files are logged with file and line.
    void Start();

    [[nodiscard]] const GameOptions& Options() const { return _options; }
    [[nodiscard]] engine::SpriteLibrary& Sprites() { return *_sprites; }
    /// The platform's services (backend, files, store, adverts...), or null when they could not start: then
    /// `Problem` says why in words for the player (another game holds the data folder, say).
    [[nodiscard]] platform::Services* Services() { return _services.get(); }
    [[nodiscard]] const std::string& Problem() const { return _problem; }
    /// Why the game cannot start, in the player's language, for a message box; empty when it can.
    [[nodiscard]] const std::string& RefusalText() const { return _refusalText; }
    /// The game asked to start over from start-up (after the account was deleted): whoever runs it ends this
    /// game and its application and starts new ones.
    [[nodiscard]] bool RestartRequested() const;
    /// Content problems found so far ("file:line: reason").
    [[nodiscard]] const std::vector<std::string>& ContentErrors() const { return _contentErrors; }
    /// The name the scene manager loads a file of content/scenes by ("main.xml": "MainScene"), or none for a
    /// file that no scene is made from.
    [[nodiscard]] static std::optional<std::string> SceneOfFile(std::string_view file);
    /// The components of a scene that could not be wired ("file:line: Type needs X, which nothing binds").
    /// Any of them stops the game: the scene is switched off and the application quits.
    [[nodiscard]] const std::vector<std::string>& WiringProblems() const { return _wiringProblems; }

    engine::Node* Instantiate(std::string_view templateName, engine::Node& parent) override;
    /// The same, adding what went wrong ("file:line: reason") to `problems` as well as to the log.
    engine::Node* Instantiate(std::string_view templateName, engine::Node& parent,
                              std::vector<std::string>& problems);

private:
    /// What building any of the game's markup looks things up with.
    [[nodiscard]] engine::BuildContext MakeBuildContext();
    void RegisterScenes();
    /// The container every scene's container descends from: the platform services, the texts, the design
    /// data.
    void BindProjectServices(LocalizationContainer texts);
    [[nodiscard]] std::string SystemLanguage() const;
    [[nodiscard]] std::string RefusalText(const std::map<int, Language>& languages) const;
    /// Fills a scene from its file. Scenes of the game's flow get a container of their own, filled by the
    /// installers they hold; developer scenes are built as they stand.
    void BuildScene(engine::Scene& target, const std::string& path, const std::string& fileName,
                    bool withContext);
    void StopOnWiring(engine::Scene& scene, const std::string& fileName,
                      const std::vector<std::string>& problems);

    engine::Application& _application;
    GameOptions _options;
    DeveloperAccess _developerAccess;
    std::unique_ptr<platform::Services> _services;
    std::string _problem;
    platform::StartRefusal _refusal{};
    std::string _refusalText;
    std::unique_ptr<engine::SpriteLibrary> _sprites;
    std::unique_ptr<engine::FontLibrary> _fonts;
    std::unique_ptr<engine::GlyphAtlas> _glyphs;
    std::unique_ptr<engine::UiResources> _ui;
    std::unique_ptr<engine::AtlasSpriteSheet> _inlineSprites;
    std::unique_ptr<engine::TemplateLibrary> _templates;
    std::unique_ptr<GameAudio> _audio;
    std::unique_ptr<Language> _texts;  ///< English, for scene files' texts when there are no services
    std::unique_ptr<Localization> _localization;
    std::unique_ptr<DesignAssets> _designAssets;
    std::unique_ptr<engine::Container> _projectContainer;
    engine::Container* _startupContainer = nullptr;  ///< the start-up scene's, which is never unloaded
    std::vector<std::string> _contentErrors;
    std::vector<std::string> _wiringProblems;
    std::map<std::string, std::shared_ptr<const engine::SkeletonData>, std::less<>> _skeletons;
    std::shared_ptr<const engine::SkeletonData> Skeleton(std::string_view name);
};

}  // namespace veloria
