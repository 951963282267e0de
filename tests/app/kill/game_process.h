#pragma once

// The playtest program run as a child of a kill test, and the local save it leaves.
#include "engine/data/json_value.h"
#include "game/startup/save/serialized_info.h"
#include "platform/atomic_file.h"
#include "support/server_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace kill_support {

/// The sanitizers slow the game several times over; a kill waits as much longer, so that it still falls among
/// the moments it is meant to test.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr double kSlowdown = 10;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr double kSlowdown = 10;
#else
inline constexpr double kSlowdown = 1;
#endif
#else
inline constexpr double kSlowdown = 1;
#endif

namespace fs = std::filesystem;

/// The playtest program beside this test, playing a script on a data folder, its output thrown away.
class GameProcess {
public:
    /// `extra` goes before the script, as further options ("--save", a file). A new player is guided by
    /// the tutorial only when `guided` says so.
    GameProcess(const fs::path& data, const fs::path& script, std::int64_t startMilliseconds,
                const std::vector<std::string>& extra = {}, bool guided = false) {
        const std::string program = (testing_support::ProgramFolder() / "veloria-playtest").string();
        std::vector<std::string> arguments{
            program, "--data", data.string(), "--time", std::to_string(startMilliseconds), "--seed", "3"};
        if (!guided) arguments.emplace_back("--no-tutorial");
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        arguments.push_back(script.string());
        _pid = fork();
        if (_pid == 0) {
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            std::vector<char*> argv;
            for (auto& argument : arguments) argv.push_back(argument.data());
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
    }
    ~GameProcess() { Kill(); }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    void Kill() {
        if (_pid <= 0) return;
        kill(_pid, SIGKILL);
        Wait();
    }
    /// The exit code, once the program has ended of itself.
    int Wait() {
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t _pid = -1;
};

/// Plays `script` on `data` from `startMilliseconds` and kills the game after `seconds` of wall time (longer
/// under the sanitizers), wherever it has come to.
inline void RunAndKill(const fs::path& data, const fs::path& script, std::int64_t startMilliseconds,
                       double seconds) {
    GameProcess game(data, script, startMilliseconds);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    game.Kill();
}

/// The one local save in the folder (it is named after the player).
inline std::optional<fs::path> SaveFile(const fs::path& data) {
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().extension() == ".sv") return entry.path();
    return std::nullopt;
}

/// The folder's local save as the game reads it, or none when there is none or it does not read.
inline std::optional<veloria::SerializedInfo> ReadLocalSave(const fs::path& data) {
    const auto file = SaveFile(data);
    const auto text = file ? platform::ReadWholeFile(*file) : std::nullopt;
    return text ? veloria::ReadSave(*text) : std::nullopt;
}

/// The grown salon's test save, changed by `edit` (given the document and its moment of writing), written to
/// `folder / name`.
inline fs::path EditedSave(const fs::path& folder, const std::string& name,
                           const std::function<void(engine::JsonValue&, std::int64_t created)>& edit) {
    std::ifstream in(fs::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto json = engine::ParseJson(text);
    if (!json) throw std::runtime_error("the grown salon's test save does not read");
    const std::int64_t created = json->Find("CreatedAt")->AsInt64().value_or(0);
    edit(*json, created);
    const fs::path path = folder / name;
    std::ofstream(path) << engine::WriteJson(*json);
    return path;
}

/// Starts the game once on `data` with `save` as the player's own, plays a few seconds and lets it end, so
/// that the folder holds that salon as its local save and cloud copy; false when the run failed.
inline bool LoadSave(const fs::path& data, const fs::path& save, std::int64_t startMilliseconds,
                     double seconds = 3) {
    const fs::path script = save.parent_path() / (save.filename().string() + ".load.txt");
    std::ofstream(script) << "wait " << seconds << "\n";
    GameProcess load(data, script, startMilliseconds, {"--save", save.string()});
    return load.Wait() == 0;
}

}  // namespace kill_support
