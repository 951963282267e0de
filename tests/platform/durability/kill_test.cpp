// Kills the server, or the file writer, at random moments and checks that the old or the new document is
// left whole, and that every acknowledged write survived.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <random>
#include <thread>

#include "backend/secrets.h"
#include "platform/atomic_file.h"
#include "platform/http_transport.h"
#include "support/server_process.h"

namespace {

using nlohmann::json;
using namespace std::chrono_literals;

constexpr int kRounds = 200;
// The sanitizers slow every write several times over; the kills wait as much longer, so that each round
// still has writes in flight when it ends.
#ifdef VELORIA_SANITIZE
constexpr int kSlowdown = 8;
#else
constexpr int kSlowdown = 1;
#endif

/// A save of about 50 KB whose filler follows from its number, so that a torn or mixed document shows.
std::string Document(std::int64_t number) {
    std::string filler(50'000, static_cast<char>('a' + number % 26));
    return json{{"Version", number}, {"Filler", filler}}.dump();
}

/// The number of a whole document, or -1 for anything else.
std::int64_t NumberOf(const std::string& text) {
    auto parsed = json::parse(text, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("Version")) return -1;
    auto number = parsed["Version"].get<std::int64_t>();
    return text == Document(number) ? number : -1;
}

TEST(Durability, KillingTheServerKeepsEveryAcknowledgedSave) {
    testing_support::TemporaryFolder folder;
    std::mt19937 random(12345);
    std::string token;
    std::string user;
    std::int64_t acknowledged = 0;
    std::int64_t next = 1;
    int roundsWithWrites = 0;

    for (int round = 0; round < kRounds; ++round) {
        testing_support::ServerProcess server(folder.Path());
        ASSERT_TRUE(server.Start()) << "round " << round;
        platform::HttpTransport transport(server.BaseAddress());
        // A short limit: once the server is gone the client would otherwise keep trying to connect.
        // The read that opens a round waits longer: the server is up and a busy machine may be slow to
        // answer.
        auto call = [&](std::string method, std::string body = {}, std::chrono::milliseconds limit = 150ms) {
            backend::Request request{std::move(method), "/db/users/" + user, {}, {}, std::move(body)};
            request.headers["authorization"] = "Bearer " + token;
            return transport.Send(request, limit, nullptr);
        };
        if (round == 0) {
            auto code = transport.Send(
                {"POST", "/auth/serverCode", {}, {}, json{{"deviceCode", backend::NewSecret()}}.dump()}, 5s,
                nullptr);
            auto session =
                json::parse(transport
                                .Send({"POST",
                                       "/auth/signInWithCode",
                                       {},
                                       {},
                                       json{{"code", json::parse(code.response.body)["code"]}}.dump()},
                                      5s, nullptr)
                                .response.body);
            token = session["idToken"];
            user = session["user"]["id"];
        } else {
            auto read = call("GET", {}, 5s);
            ASSERT_TRUE(read.Ok()) << "round " << round << ": " << read.error << read.response.body;
            // Nothing at all is only right while no save was ever acknowledged.
            std::int64_t found = read.response.status == 204 ? 0 : NumberOf(read.response.body);
            ASSERT_GE(found, acknowledged) << "round " << round << ": an acknowledged save was lost or torn";
            ASSERT_LT(found, next) << "round " << round;
            acknowledged = found;
        }

        std::atomic<bool> stop{false};
        std::int64_t ackedThisRound = acknowledged;
        std::thread client([&] {
            while (!stop) {
                std::int64_t number = next++;
                auto reply = call("PUT", Document(number));
                if (!reply.Ok()) {
                    if (reply.delivery == platform::Delivery::Answered)
                        ADD_FAILURE() << reply.response.status << reply.response.body;
                    break;
                }
                ackedThisRound = number;
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds((random() % 40 + 1) * kSlowdown));
        server.Stop(SIGKILL);
        stop = true;
        client.join();
        if (ackedThisRound > acknowledged) ++roundsWithWrites;
        acknowledged = ackedThisRound;
    }
    EXPECT_GT(roundsWithWrites, kRounds / 2) << "most rounds must have had writes in flight";
}

TEST(Durability, KillingTheFileWriterLeavesTheOldOrTheNewFile) {
    testing_support::TemporaryFolder folder;
    const auto file = folder.Path() / "player.sv";
    std::mt19937 random(54321);
    std::int64_t acknowledged = 0;

    for (int round = 0; round < kRounds; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            for (std::int64_t number = acknowledged + 1;; ++number) {
                if (!platform::WriteFileAtomically(file, Document(number)).Ok()) _exit(1);
                if (write(pipeEnds[1], &number, sizeof(number)) != sizeof(number)) _exit(1);
            }
        }
        close(pipeEnds[1]);
        // Each round waits for the writer's first whole file, so that a busy machine, where a write and its
        // flush may take longer than the whole pause, still moves on; the kill then falls among later writes.
        std::int64_t reported = 0;
        ASSERT_EQ(read(pipeEnds[0], &reported, sizeof(reported)), static_cast<ssize_t>(sizeof(reported)))
            << "round " << round << ": the writer failed before its first file";
        acknowledged = reported;
        std::this_thread::sleep_for(std::chrono::microseconds((random() % 20'000 + 100) * kSlowdown));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(pipeEnds[0], &reported, sizeof(reported)) == sizeof(reported)) acknowledged = reported;
        close(pipeEnds[0]);

        auto text = platform::ReadWholeFile(file);
        ASSERT_TRUE(text) << "round " << round;
        std::int64_t found = NumberOf(*text);
        ASSERT_GE(found, acknowledged) << "round " << round << ": torn or lost file";
        ASSERT_LE(found, acknowledged + 1) << "round " << round;
        acknowledged = found;
    }
}

}  // namespace
