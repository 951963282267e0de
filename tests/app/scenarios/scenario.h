#pragma once

// What every scenario test starts from: the built content, a data folder of its own process, a fixed seed and
// a fixed clock, and scripts that answer with their first failure ("" when all went well).
#include "app/playtest/playtest.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace scenario {

inline veloria::Playtest::Options Options(std::string_view name) {
    veloria::Playtest::Options options;
    options.game.contentDir = std::filesystem::path(VELORIA_BINARY_DIR) / "content";
    options.game.dataDir = std::filesystem::temp_directory_path() /
                           ("veloria-" + std::string(name) + "-test-" + std::to_string(::getpid()));
    options.game.seed = 7;
    // Scenarios find things by their English texts, whatever language the machine runs in.
    options.game.locale = "en";
    options.startUnixMilliseconds = 1'800'000'000'000;
    return options;
}

/// The same, opening on the developer gallery instead of the game's own start.
inline veloria::Playtest::Options GalleryOptions(std::string_view name) {
    auto options = Options(name);
    options.game.firstScene = "Gallery";
    return options;
}

inline std::string Play(veloria::Playtest& playtest, std::string_view script) {
    std::string failure;
    playtest.RunScript(script, failure);
    return failure;
}

}  // namespace scenario
