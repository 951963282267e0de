#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/types.h>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// Header-only: each test folder is its own program.

/// The real veloria-backend program, started for one test on a free loopback port.
class ServerProcess {
public:
    explicit ServerProcess(std::filesystem::path dataFolder, std::vector<std::string> extraArguments = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// Starts the program and waits until it listens. False when it did not come up.
    bool Start();
    /// Ends the program with `signal` and waits for it.
    void Stop(int signal = SIGTERM);
    [[nodiscard]] pid_t Pid() const { return _pid; }
    [[nodiscard]] int Port() const { return _port; }
    /// Whether the program is still up (it has not ended or crashed).
    [[nodiscard]] bool Running() const {
        int status = 0;
        return _pid > 0 && waitpid(_pid, &status, WNOHANG) == 0;
    }
    [[nodiscard]] std::string BaseAddress() const { return "http://127.0.0.1:" + std::to_string(_port); }

private:
    std::filesystem::path _dataFolder;
    std::vector<std::string> _extra;
    pid_t _pid = -1;
    int _port = 0;
};

/// The folder of the running test program, where the build also puts veloria-backend.
std::filesystem::path ProgramFolder();

/// A fresh empty folder under the system's temporary folder, removed by the destructor.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

inline std::filesystem::path ProgramFolder() {
    char buffer[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    return std::filesystem::path(std::string(buffer, static_cast<std::size_t>(length))).parent_path();
}

inline TemporaryFolder::TemporaryFolder() {
    std::random_device random;
    _path = std::filesystem::temp_directory_path() /
            ("veloria-test-" + std::to_string(random()) + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(_path);
}

inline TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

inline ServerProcess::ServerProcess(std::filesystem::path dataFolder, std::vector<std::string> extraArguments)
    : _dataFolder(std::move(dataFolder)), _extra(std::move(extraArguments)) {}

inline ServerProcess::~ServerProcess() { Stop(SIGKILL); }

inline bool ServerProcess::Start() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return false;
    std::string program = (ProgramFolder() / "veloria-backend").string();
    std::string seed = std::string(VELORIA_SOURCE_DIR) + "/content/backend";
    std::vector<std::string> arguments{program,  "--data", _dataFolder.string(), "--listen", "127.0.0.1:0",
                                       "--seed", seed};
    arguments.insert(arguments.end(), _extra.begin(), _extra.end());
    _pid = fork();
    if (_pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv;
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    FILE* output = fdopen(pipeEnds[0], "r");
    char line[256] = {};
    bool listening = output && fgets(line, sizeof(line), output) != nullptr;
    if (output) fclose(output);
    if (!listening) return false;
    std::string text(line);
    auto colon = text.rfind(':');
    _port = std::atoi(text.c_str() + colon + 1);
    return _port > 0;
}

inline void ServerProcess::Stop(int signal) {
    if (_pid <= 0) return;
    kill(_pid, signal);
    int status = 0;
    waitpid(_pid, &status, 0);
    _pid = -1;
}

}  // namespace testing_support
