// Durable 50 KB saves per second that the HTTP server takes from 32 clients on loopback.

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include "backend/http_server.h"
#include "backend/secrets.h"
#include "backend/service.h"
#include "platform/http_transport.h"

namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// Each iteration sends 32 × 100 = 3,200 saves, so the three iterations registered below come to
// 9,600.
constexpr int kClients = 32;
constexpr int kSavesPerClient = 100;

// The body depends only on its two arguments, so the check after the timed loop can rebuild a
// client's last save and compare it byte for byte with what the server returns.
std::string Save(int client, int number) {
    return json{{"Client", client}, {"Number", number}, {"Filler", std::string(50'000, 'x')}}.dump();
}

void ServerTakesDurableSaves(benchmark::State& state) {
    // The random suffix gives each run its own folder, so saves left by an interrupted run cannot
    // mix with new ones.
    auto folder = std::filesystem::temp_directory_path() / ("veloria-bench-" + backend::NewSecret(6));
    backend::Service service({.dataFolder = folder, .seedFolder = folder});  // saving needs no seed data
    // Port 0 lets the system pick a free port, so the address can only be built from server.Port()
    // after Bind has succeeded.
    backend::HttpServer server(service, {.host = "127.0.0.1", .port = 0});
    if (!server.Bind()) {
        state.SkipWithError("cannot bind a loopback port");
        return;
    }
    // Run occupies its thread until the server stops. The thread starts after the Bind check, so
    // the early return leaves no joinable thread behind.
    std::thread serving([&] { server.Run(); });
    const std::string base = "http://127.0.0.1:" + std::to_string(server.Port());

    struct Client {
        std::string id;
        std::string token;
    };
    std::vector<Client> clients;
    platform::HttpTransport setup(base);
    // Signing in takes two requests: the first trades a new device code for a server code, the
    // second trades that for a user id and token. It happens before the timed loop, so only saves
    // are measured.
    for (int i = 0; i < kClients; ++i) {
        auto code = setup.Send(
            {"POST", "/auth/serverCode", {}, {}, json{{"deviceCode", backend::NewSecret()}}.dump()}, 5s,
            nullptr);
        auto session = json::parse(setup
                                       .Send({"POST",
                                              "/auth/signInWithCode",
                                              {},
                                              {},
                                              json{{"code", json::parse(code.response.body)["code"]}}.dump()},
                                             5s, nullptr)
                                       .response.body);
        clients.push_back({session["user"]["id"], session["idToken"]});
    }

    std::atomic<long> acknowledged{0};
    std::atomic<long> failed{0};
    for (auto _ : state) {
        // The threads index the client list without a lock, which works because nothing changes it
        // after sign-in.
        std::vector<std::thread> threads;
        for (int c = 0; c < kClients; ++c) {
            threads.emplace_back([&, c] {
                platform::HttpTransport transport(base);
                // Numbering restarts at 1 in every iteration, so each client's final save is
                // number 100 however many iterations run.
                for (int n = 1; n <= kSavesPerClient; ++n) {
                    backend::Request request{"PUT", "/db/users/" + clients[c].id, {}, {}, Save(c, n)};
                    request.headers["authorization"] = "Bearer " + clients[c].token;
                    auto reply = transport.Send(request, 30s, nullptr);
                    if (reply.Ok()) {
                        // Only the first three failures are printed, while the counter goes on
                        // counting the rest.
                        ++acknowledged;
                    } else if (++failed <= 3) {
                        std::fprintf(stderr, "save failed: %d %s\n", reply.response.status,
                                     reply.error.c_str());
                    }
                }
            });
        }
        // Joining inside the iteration puts the slowest client in the measured time and settles
        // both counters before they are read.
        for (auto& thread : threads) thread.join();
    }

    // Every client's last acknowledged save must be the one stored.
    long lost = 0;
    for (int c = 0; c < kClients; ++c) {
        backend::Request request{"GET", "/db/users/" + clients[c].id, {}, {}, {}};
        request.headers["authorization"] = "Bearer " + clients[c].token;
        if (setup.Send(request, 5s, nullptr).response.body != Save(c, kSavesPerClient)) ++lost;
    }
    server.Stop();
    // The join returns only when Run does, so Stop has to come first, and the folder is removed
    // after the serving thread has ended.
    serving.join();
    std::filesystem::remove_all(folder);

    // kIsRate divides the total by the elapsed time, which UseRealTime makes wall time: 9,600
    // saves in 4 seconds report 2,400. CPU time would mislead, as this thread mostly waits in
    // join.
    state.counters["saves_per_second"] =
        benchmark::Counter(static_cast<double>(acknowledged), benchmark::Counter::kIsRate);
    state.counters["failed"] = static_cast<double>(failed);
    state.counters["clients_with_lost_save"] = static_cast<double>(lost);
}

BENCHMARK(ServerTakesDurableSaves)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
