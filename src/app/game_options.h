#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace veloria {

/// What the command line (or the playtest driver) decides about one run of the game.
struct GameOptions {
    std::filesystem::path dataDir;      ///< saves, preferences, logs; the XDG data folder by default
    std::filesystem::path contentDir;   ///< baked and authored content
    std::string backendUrl;             ///< empty: the backend runs inside the game
    std::string locale;                 ///< empty: the system's language
    std::optional<std::uint64_t> seed;  ///< fixed randomness for repeatable runs
    /// The scene the game opens with: the start-up scene, or a developer scene such as "Gallery".
    std::string firstScene = "Preloader";
    /// Keeps every sprite sheet at the size it is baked for, whatever the screen's: the pictures the game
    /// showed before sheets were sized for the screen, to compare with.
    bool sheetsAtBakedSize = false;
    /// The guided first run and the lessons of the tutorial. Off, a new player starts straight with the
    /// welcome reward and the first list, and every feature the lessons open is on: what the game did before
    /// it had a tutorial, for tools and tests that play other features from a new game.
    bool tutorial = true;
    /// A run for developers and testers: the HUD's cheat button, the formula editor, the debug overlays and
    /// the offers sandbox are there. Off in the shipped game, where none of them can be reached.
    bool developer = false;
};

/// The XDG data folder for the game: $XDG_DATA_HOME/veloria or ~/.local/share/veloria.
std::filesystem::path DefaultDataDir();
/// The content folder beside the running program (bin/../content), whatever the working directory.
std::filesystem::path DefaultContentDir();

}  // namespace veloria
