// veloria-backend: serves the game's cloud over HTTP(S), from a data folder of its own.

#include <fmt/format.h>
#include <signal.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "backend/http_server.h"
#include "backend/service.h"

namespace {

// Finds the seed data relative to the program itself, not the working directory:
// /x/build/veloria-backend gives /x/content/backend. Only when the link can't be read does it fall
// back to a path relative to the working directory.
std::filesystem::path DefaultSeedFolder() {
    char buffer[PATH_MAX];
    // readlink adds no terminating zero, so the string below is built from the returned length.
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0) return "content/backend";
    return std::filesystem::path(std::string(buffer, static_cast<std::size_t>(length)))
               .parent_path()
               .parent_path() /
           "content" / "backend";
}

// Splits at the last colon, so a host may contain colons itself. On failure `host` and `port` may
// already have been changed, so callers must not use them then.
bool SplitListen(const std::string& listen, std::string& host, int& port) {
    auto colon = listen.rfind(':');
    if (colon == std::string::npos) return false;
    host = listen.substr(0, colon);
    try {
        std::size_t used = 0;
        port = std::stoi(listen.substr(colon + 1), &used);
        return used == listen.size() - colon - 1 && port >= 0 && port <= 65535 && !host.empty();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Veloria's cloud backend"};
    std::filesystem::path data;
    std::filesystem::path seed = DefaultSeedFolder();
    std::string listen = "127.0.0.1:8470";
    backend::HttpServerOptions http;
    bool development = false;
    std::string prioritize;
    std::string unprioritize;
    app.add_option("--data", data, "Folder of the backend's database")->required();
    app.add_option("--listen", listen, "HOST:PORT to serve (port 0 picks a free one)")->capture_default_str();
    app.add_option("--seed", seed, "Folder of the authored seed data")->capture_default_str();
    app.add_option("--cert", http.certificate, "PEM certificate chain: serve HTTPS");
    app.add_option("--key", http.privateKey, "PEM private key for --cert");
    app.add_option("--threads", http.threads, "Request threads")->capture_default_str();
    app.add_flag("--development", development, "Let every signed-in user use the shared editor node");
    app.add_option("--prioritize", prioritize, "Mark USER's save as the one to keep, then exit");
    app.add_option("--unprioritize", unprioritize, "Clear USER's priority mark, then exit");
    CLI11_PARSE(app, argc, argv);

    // Both empty means plain HTTP and both set means HTTPS; just one of them is a usage error.
    // Usage errors exit with 2, failures while opening or serving with 1.
    if (http.certificate.empty() != http.privateKey.empty()) {
        fmt::print(stderr, "--cert and --key go together\n");
        return 2;
    }
    if (!SplitListen(listen, http.host, http.port)) {
        fmt::print(stderr, "--listen wants HOST:PORT, not '{}'\n", listen);
        return 2;
    }
    if (!std::filesystem::is_directory(seed)) {
        fmt::print(stderr, "no seed data in {}\n", seed.string());
        return 2;
    }

    // Block the stop signals before any thread starts, so that only the waiting thread below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Declared outside the try block so that the service outlives it, and before `server`, which
    // refers to it and is therefore destroyed first.
    std::unique_ptr<backend::Service> opened;
    try {
        opened = std::make_unique<backend::Service>(
            backend::ServiceOptions{.dataFolder = data, .seedFolder = seed, .developmentNodes = development});
    } catch (const std::exception& error) {
        // A damaged database is left exactly as it is for the operator; nothing is served over it.
        fmt::print(stderr, "cannot open the database in {}: {}\n", data.string(), error.what());
        return 1;
    }
    backend::Service& service = *opened;
    // Marking a save is a one-off job on the database: it ends here, before any port is bound.
    if (!prioritize.empty() || !unprioritize.empty()) {
        const std::string& user = prioritize.empty() ? unprioritize : prioritize;
        if (!service.SetPrioritized(user, !prioritize.empty())) {
            fmt::print(stderr, "user {} has no save\n", user);
            return 1;
        }
        return 0;
    }

    backend::HttpServer server(service, http);
    if (!server.Bind()) {
        fmt::print(stderr, "cannot serve on {}\n", listen);
        return 1;
    }
    fmt::print("listening on {}:{}{}\n", http.host, server.Port(), http.certificate.empty() ? "" : " (TLS)");
    // Run blocks from here on, and stdout is buffered when it goes to a pipe. Without the flush, a
    // parent process waiting for this line to learn the port wouldn't get it.
    std::fflush(stdout);

    // Stops the server from an ordinary thread, where Stop isn't bound by the limits on code in a
    // signal handler.
    std::thread waiter([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
    });
    server.Run();
    // Run also returns when the server fails; wake the waiter so that it can be joined.
    kill(getpid(), SIGTERM);
    // After an ordinary stop the waiter has already taken its signal; the extra SIGTERM then stays
    // pending, because this thread blocks it, and the exit code is still 0.
    waiter.join();
    return 0;
}
