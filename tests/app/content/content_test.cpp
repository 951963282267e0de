// Everything in content/, built by the real game: every scene and every template, wired by the game's own
// installers, finds the services, references, sprites, sounds, skeletons, formulas and texts it names. New
// files are found by looking in the folders, so each is checked from the day it is added.
#include "app/game.h"
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "support/temp_folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kBuiltContent = fs::path(VELORIA_BINARY_DIR) / "content";
const fs::path kSourceContent = fs::path(VELORIA_SOURCE_DIR) / "content";
const fs::path kSource = fs::path(VELORIA_SOURCE_DIR) / "src";

veloria::Playtest::Options Options(const std::string& name, const std::string& firstScene = {}) {
    veloria::Playtest::Options options;
    options.game.contentDir = kBuiltContent;
    options.game.dataDir = test_support::ProcessTempPath("veloria-content-" + name);
    options.game.seed = 7;
    options.game.locale = "en";
    // The salon comes up at once; the tutorial's services are wired all the same.
    options.game.tutorial = false;
    if (!firstScene.empty()) options.game.firstScene = firstScene;
    // Developer scenes open as developers open them, and the developer tools are built and wired too.
    options.game.developer = true;
    options.startUnixMilliseconds = 1'800'000'000'000;
    return options;
}

/// Files below `folder` whose names end in `extension`, sorted, as paths relative to it.
std::vector<fs::path> FilesBelow(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(fs::relative(entry.path(), folder));
    std::sort(files.begin(), files.end());
    return files;
}

std::string Listed(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += "\n  " + line;
    return text;
}

/// The flow scenes a new player's start builds and wires: the start-up scene, the resource scene, the salon,
/// and the mini game played over it.
constexpr const char* kFlowScenes[] = {"preloader.xml", "resource_init.xml", "main.xml", "mini_games.xml"};

}  // namespace

TEST(Content, TheGameStartsWiredAndEveryTemplateBuildsInTheSalonsContainer) {
    const auto loggedBefore = engine::log::ErrorCount();
    veloria::Playtest playtest(Options("game"));
    std::string failure;
    ASSERT_TRUE(playtest.PassOpening(failure)) << failure << Listed(playtest.GetGame().ContentErrors());
    veloria::Game& game = playtest.GetGame();
    std::vector<std::string> problems = game.ContentErrors();

    engine::Scene* salon = playtest.GetApplication().GetRuntime().GetScenes().Find("MainScene");
    ASSERT_NE(salon, nullptr);
    // Built switched off under a root of their own, as a screen builds its rows before it shows them.
    engine::Node& holder = salon->CreateRoot("ContentCheck");
    holder.SetActive(false);
    const auto templates = FilesBelow(kSourceContent / "templates", ".xml");
    ASSERT_FALSE(templates.empty());
    for (const auto& file : templates) {
        const std::string name = fs::path(file).replace_extension().generic_string();
        // The kit's style sheet sits among the templates but is no template: the game reads it at boot.
        if (fs::path(file).generic_string().ends_with(engine::TemplateLibrary::kStyleFile)) continue;
        if (engine::Node* copy = game.Instantiate(name, holder, problems)) copy->Destroy();
    }
    holder.Destroy();
    playtest.Play(0.1);
    // The mini game's scene is wired over the salon's container.
    ASSERT_TRUE(playtest.RunScript("minigame\nwait 2", failure)) << failure;
    ASSERT_NE(playtest.GetApplication().GetRuntime().GetScenes().Find("MiniGames"), nullptr);
    for (const auto& problem : game.ContentErrors())
        if (std::find(problems.begin(), problems.end(), problem) == problems.end())
            problems.push_back(problem);
    EXPECT_TRUE(game.WiringProblems().empty()) << Listed(game.WiringProblems());
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:" << Listed(problems);
    // A sound, a skeleton or a design file that cannot be read is logged where it is found.
    EXPECT_EQ(engine::log::ErrorCount(), loggedBefore) << "errors were logged on the way: see above";
}

TEST(Content, EveryOtherSceneBuildsWithoutAProblem) {
    const auto loggedBefore = engine::log::ErrorCount();
    std::vector<std::string> problems;
    for (const auto& file : FilesBelow(kSourceContent / "scenes", ".xml")) {
        const std::string fileName = file.generic_string();
        const auto scene = veloria::Game::SceneOfFile(fileName);
        if (!scene) {
            problems.push_back("scenes/" + fileName + ": no scene of the game is made from this file");
            continue;
        }
        if (std::find(std::begin(kFlowScenes), std::end(kFlowScenes), fileName) != std::end(kFlowScenes))
            continue;  // the start of the game above builds and wires these
        veloria::Playtest playtest(Options("scene", *scene));
        playtest.Play(0.2);
        for (const auto& problem : playtest.GetGame().ContentErrors()) problems.push_back(problem);
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:" << Listed(problems);
    EXPECT_EQ(engine::log::ErrorCount(), loggedBefore) << "errors were logged on the way: see above";
}

namespace {

/// Every key that some language defines.
std::set<std::string> DefinedKeys() {
    std::set<std::string> keys;
    const std::regex key(R"re("([^"\\]+)"\s*:)re");
    for (const auto& file : FilesBelow(kSourceContent / "text", ".json")) {
        std::ifstream in(kSourceContent / "text" / file);
        std::stringstream text;
        text << in.rdbuf();
        const std::string all = text.str();
        for (std::sregex_iterator it(all.begin(), all.end(), key), end; it != end; ++it)
            keys.insert((*it)[1]);
    }
    return keys;
}

std::vector<fs::path> WordFiles() {
    std::vector<fs::path> files;
    for (const auto& file : FilesBelow(kSource, ".cpp")) files.push_back(kSource / file);
    for (const auto& file : FilesBelow(kSource, ".h")) files.push_back(kSource / file);
    for (const char* extension : {".xml", ".json"}) {
        for (const auto& file : FilesBelow(kSourceContent, extension))
            if (*file.begin() != "text") files.push_back(kSourceContent / file);
    }
    return files;
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

// Design data names texts by key ("_nameKey": "HAIRDRESSTABLE"); scenes and templates are checked as they are
// built, above. A key-shaped text that no language defines is a mistake, wherever it is.
TEST(Content, EveryTextKeyOfTheDesignDataIsDefined) {
    const auto keys = DefinedKeys();
    ASSERT_GT(keys.size(), 100u);
    // A field's name comes along, so that identifiers ("ID": "TODOLIST_0", "RequireComplete",
    // "_triggerToDoList": ...) that merely look like keys are told apart from the texts.
    const std::regex quotedKey(R"re((?:"(\w+)"\s*:\s*)?"([A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+)")re");
    const std::regex identifierField(R"re((?:.*(?:Id|ID|_id|ToDoList))|RequireComplete)re");
    std::vector<std::string> missing;
    for (const auto& file : FilesBelow(kSourceContent / "design", ".json")) {
        // The list of tutorial steps holds step ids only.
        if (file.filename() == "TutorialNodeContainerHandler.json") continue;
        std::ifstream in(kSourceContent / "design" / file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            for (std::sregex_iterator it(line.begin(), line.end(), quotedKey), end; it != end; ++it) {
                if ((*it)[1].matched && std::regex_match((*it)[1].str(), identifierField)) continue;
                if (!keys.contains((*it)[2]))
                    missing.push_back("design/" + file.generic_string() + ":" + std::to_string(number) +
                                      ": no language has a text for " + (*it)[2].str());
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << Listed(missing);
}

// A report, not a failure: code builds some keys from names ("_DESCRIPTION" after an item's type, a
// language's id after "LANGUAGE_"), so a key listed here may still be shown. Each is worth a look before it
// is deleted.
TEST(Content, KeysThatNothingNamesAreListed) {
    std::set<std::string>
        words;  // every identifier of code and content, upper-cased: keys are asked in any case
    std::set<std::string> prefixes, suffixes;
    const std::regex word(R"([A-Za-z][A-Za-z0-9_]*)");
    const std::regex affix(R"re("(_?[A-Z][A-Z0-9_]*_|_[A-Z][A-Z0-9_]*)")re");
    for (const auto& path : WordFiles()) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        const std::string all = text.str();
        for (std::sregex_iterator it(all.begin(), all.end(), word), end; it != end; ++it)
            words.insert(Upper((*it).str()));
        for (std::sregex_iterator it(all.begin(), all.end(), affix), end; it != end; ++it) {
            const std::string found = (*it)[1];
            if (found.back() == '_') prefixes.insert(found.front() == '_' ? found.substr(1) : found);
            if (found.front() == '_') suffixes.insert(found);
        }
    }
    std::vector<std::string> unused;
    for (const auto& key : DefinedKeys()) {
        if (words.contains(key)) continue;
        const bool built = std::any_of(prefixes.begin(), prefixes.end(),
                                       [&](const auto& p) { return key.starts_with(p); }) ||
                           std::any_of(suffixes.begin(), suffixes.end(), [&](const auto& s) {
                               return key.size() > s.size() && key.ends_with(s) &&
                                      words.contains(key.substr(0, key.size() - s.size()));
                           });
        if (!built) unused.push_back(key);
    }
    std::cout << unused.size() << " keys that languages define and nothing names:" << Listed(unused) << "\n";
    EXPECT_LT(unused.size(), DefinedKeys().size()) << "the search for names found none at all";
}
