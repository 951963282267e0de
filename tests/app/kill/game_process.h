#pragma once

// The playtest program run as a child of a kill test, and the local save it leaves.
#include "support/server_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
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

/// The one local save in the folder (it is named after the player).
inline std::optional<fs::path> SaveFile(const fs::path& data) {
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().extension() == ".sv") return entry.path();
    return std::nullopt;
}

}  // namespace kill_support
