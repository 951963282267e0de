#pragma once

// What every scenario test starts from: the built content, a data folder of its own process, a fixed seed and
// a fixed clock, and scripts that answer with their first failure ("" when all went well).
#include "app/game.h"
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/data/sprite_library.h"
#include "engine/render/bitmap.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "salon_script.h"
#include "support/temp_folders.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace scenario {

inline veloria::Playtest::Options Options(std::string_view name) {
    veloria::Playtest::Options options;
    options.game.contentDir = std::filesystem::path(VELORIA_BINARY_DIR) / "content";
    // A folder of this name left by an earlier process with the same id would make its player skip the new
    // player's start: it is emptied the first time, and later uses in the same test go on from it.
    options.game.dataDir = test_support::ProcessTempPath("veloria-" + std::string(name) + "-test");
    options.game.seed = 7;
    // Scenarios find things by their English texts, whatever language the machine runs in.
    options.game.locale = "en";
    options.startUnixMilliseconds = 1'800'000'000'000;
    // Scenarios of other features start a new game without the tutorial's lessons; those of the tutorial
    // turn it back on.
    options.game.tutorial = false;
    return options;
}

/// The same, opening on the developer gallery instead of the game's own start.
inline veloria::Playtest::Options GalleryOptions(std::string_view name) {
    auto options = Options(name);
    options.game.firstScene = "Gallery";
    return options;
}

/// A sprite of the running game's library, as its scenes draw it; null when there is none of that name.
/// The first component of type `T` in any loaded scene, hidden ones included; null when none is.
template <class T>
T* FindComponent(veloria::Playtest& playtest) {
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        if (T* found = scene->FindComponent<T>(true)) return found;
    return nullptr;
}

inline const engine::SpriteFrame* Sprite(veloria::Playtest& playtest, std::string_view name) {
    auto* game = dynamic_cast<veloria::Game*>(
        playtest.GetApplication().GetRuntime().Find<engine::ITemplateInstantiator>());
    return game ? game->Sprites().Find(name) : nullptr;
}

/// The share of the pixels of two pictures of which some colour channel differs by more than `steps`; all of
/// them when the pictures differ in size.
inline double DifferingShare(const engine::Bitmap& a, const engine::Bitmap& b, int steps) {
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size() || a.pixels.empty())
        return 1;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.pixels.size(); i += 4) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c])) > steps) {
                ++differing;
                break;
            }
        }
    }
    return double(differing) / double(a.pixels.size() / 4);
}

inline std::string Play(veloria::Playtest& playtest, std::string_view script) {
    std::string failure;
    playtest.RunScript(script, failure);
    return failure;
}

/// The first uncovered thing on screen whose path holds `path` (and whose text is `text`, when given).
inline const veloria::Playtest::Visible* FindShown(const std::vector<veloria::Playtest::Visible>& screen,
                                                   std::string_view path, std::string_view text = {}) {
    for (const auto& visible : screen)
        if (visible.path.find(path) != std::string::npos && (text.empty() || visible.text == text) &&
            !visible.covered)
            return &visible;
    return nullptr;
}

/// Puts away what greets a returning player (the income earned meanwhile, a new day's daily reward), so the
/// popups that wait for an idle player can come up.
inline void CloseGreetings(veloria::Playtest& playtest) {
    for (int i = 0; i < 3; ++i) {
        const auto screen = playtest.Screen();
        if (FindShown(screen, "IdleRewardWindow/Window/TakeButton"))
            EXPECT_EQ(Play(playtest, "tap IdleRewardWindow/Window/TakeButton\nwait 1"), "");
        else if (FindShown(screen, "RewardWindow/Window/CloseButton"))
            EXPECT_EQ(Play(playtest, "tap RewardWindow/Window/CloseButton\nwait 1"), "");
        else
            return;
    }
}

}  // namespace scenario
