#pragma once

// A player on a data folder of the test's choosing, who answers what the game shows on the way in and
// remembers every notice it was told, and what a test reads of the folder afterwards.
#include "app/playtest/playtest.h"
#include "game/startup/save/serialized_info.h"
#include "platform/atomic_file.h"
#include "scenario.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

inline constexpr std::string_view kNoticeText = "ConnectionChecker/Notice/Window/Text \"";
inline constexpr std::string_view kToastText = "ToastMessage/Toast/Banner/message \"";
inline constexpr std::string_view kLevel = "HUD/TopPanel/LevelBadge/Level \"";

/// The quoted text after `marker` on the first line that has it, if any.
inline std::optional<std::string> TextAfter(const std::string& screen, std::string_view marker) {
    const auto at = screen.find(marker);
    if (at == std::string::npos) return std::nullopt;
    const auto start = at + marker.size();
    return screen.substr(start, screen.find('"', start) - start);
}

/// The folder's local save (it is named after the player).
inline std::optional<std::filesystem::path> SaveIn(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".sv") return entry.path();
    return std::nullopt;
}

/// The folder's local save as the game reads it; none when it is missing or does not read.
inline std::optional<veloria::SerializedInfo> ReadLocalSave(const std::filesystem::path& folder) {
    const auto file = SaveIn(folder);
    const auto text = file ? platform::ReadWholeFile(*file) : std::nullopt;
    return text ? veloria::ReadSave(*text) : std::nullopt;
}

/// A game on a data folder, played the way a player answers what it shows.
class DataFolderPlayer {
public:
    /// `startMilliseconds`, when given, is the clock's first moment (else the scenarios' own).
    explicit DataFolderPlayer(const std::filesystem::path& data, std::string_view name = "damaged-files",
                              std::optional<std::int64_t> startMilliseconds = std::nullopt)
        : _playtest(OptionsFor(data, name, startMilliseconds)) {
        _playtest.output = [this](const std::string& line) { _screen += line + "\n"; };
    }

    /// Plays up to `seconds` of game time, confirming every notice (each is remembered) and answering the
    /// privacy note and consent form, until the salon's HUD shows with nothing in front of it.
    std::optional<std::string> ReachSalon(double seconds = 60) {
        for (double played = 0; played < seconds; played += 0.5) {
            const std::string screen = Look();
            if (auto notice = TextAfter(screen, kNoticeText)) {
                if (told.empty() || told.back() != *notice) told.push_back(*notice);
                Do("tap ConfirmButton");
            } else if (screen.find("\"Accept\" tappable") != std::string::npos) {
                Do("tap \"Accept\"");
            } else if (screen.find("GeneralAds") != std::string::npos &&
                       screen.find("GeneralAds tappable") != std::string::npos) {
                Do("tap GeneralAds");
            } else if (auto level = TextAfter(screen, kLevel);
                       level && screen.find("LoadingScreen/Screen/Background") == std::string::npos) {
                return level;
            }
            Do("wait 0.5");
        }
        return std::nullopt;
    }

    std::string Look() {
        _screen.clear();
        Do("screen");
        return _screen;
    }

    /// Runs one line of the driver's script; "" when it went, else why not.
    std::string Do(std::string_view line) {
        std::string error;
        _playtest.Run(line, error);
        return error;
    }

    veloria::Playtest& Game() { return _playtest; }

    std::vector<std::string> told;

private:
    static veloria::Playtest::Options OptionsFor(const std::filesystem::path& data, std::string_view name,
                                                 std::optional<std::int64_t> startMilliseconds) {
        auto options = Options(name);
        options.game.dataDir = data;
        if (startMilliseconds) options.startUnixMilliseconds = *startMilliseconds;
        return options;
    }

    veloria::Playtest _playtest;
    std::string _screen;
};

}  // namespace scenario
