// What a signed-in user, or anyone who can open a connection, may send to take the backend down: deeply
// nested JSON, bodies of the wrong kind, a damaged database file, and many connections that never send a
// request.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "backend/bounded_json.h"
#include "backend/database.h"
#include "backend/secrets.h"
#include "backend/service.h"
#include "platform/atomic_file.h"
#include "platform/embedded_transport.h"
#include "platform/http_transport.h"
#include "support/server_process.h"

namespace {

using nlohmann::json;
using platform::WireReply;
using namespace std::chrono_literals;

// Sends the backend oversized, deeply nested and wrongly typed input and checks that it is refused
// with a client error while ordinary requests still get answers. The HostileRequests fixture runs
// its tests twice, once through an embedded transport and once over HTTP to a server process, and
// signs in with a fresh device code to get an id and a token. The tests on idle connections and
// damaged files stand outside the fixture, because they need a real socket or must place a file
// before the backend opens its folder.
std::string SeedFolder() { return std::string(VELORIA_SOURCE_DIR) + "/content/backend"; }

// The depth counts arrays alone: Nested(2) gives [[1]], and the text is twice the depth plus the
// length of the inner value.
std::string Nested(std::size_t depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

class HostileRequests : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam()) {
            _server = std::make_unique<testing_support::ServerProcess>(_folder.Path());
            // A fatal failure during SetUp makes the framework skip the test body, so no test runs
            // with a null transport.
            ASSERT_TRUE(_server->Start()) << "veloria-backend did not start";
            _transport = std::make_unique<platform::HttpTransport>(_server->BaseAddress());
        } else {
            _transport = std::make_unique<platform::EmbeddedTransport>(
                backend::ServiceOptions{.dataFolder = _folder.Path(), .seedFolder = SeedFolder()});
        }
    }

    // The braces fill method, path, query, headers and body in that order. An empty token sends no
    // authorization header at all, which is how the calls before sign-in are made.
    WireReply Call(std::string method, std::string path, std::string body = {},
                   const std::string& token = {}) {
        backend::Request request{std::move(method), std::move(path), {}, {}, std::move(body)};
        if (!token.empty()) request.headers["authorization"] = "Bearer " + token;
        return _transport->Send(request, 20s, nullptr);
    }

    // Sign-in takes two requests: a device code is exchanged for a server code, and that code for
    // a user and token. A refused first step yields an empty code if its body is still a JSON
    // object, while a body that is not JSON makes the parser throw and fails the test.
    std::pair<std::string, std::string> SignIn() {
        auto code = Call("POST", "/auth/serverCode", json{{"deviceCode", backend::NewSecret()}}.dump());
        auto reply = Call("POST", "/auth/signInWithCode",
                          json{{"code", json::parse(code.response.body).value("code", "")}}.dump());
        auto parsed = json::parse(reply.response.body);
        return {parsed["user"]["id"], parsed["idToken"]};
    }

    // Members are destroyed in reverse order, so the transport goes first, then the server, and
    // the folder they work in goes last.
    testing_support::TemporaryFolder _folder;
    // Stays null in the embedded mode, so tests check it before asking whether the process is
    // running.
    std::unique_ptr<testing_support::ServerProcess> _server;
    std::unique_ptr<platform::ITransport> _transport;
};

TEST_P(HostileRequests, DeeplyNestedJsonIsRefusedAndTheServerStaysUp) {
    const auto [id, token] = SignIn();
    const std::string node = "/db/users/" + id;
    // 200,000 levels in 400 KB: well under the body limit, far past what a writer can recurse through.
    const std::string deep = R"({"Child":)" + Nested(200'000) + "}";
    // The id and token are valid, so the refusal can only come from the body itself.
    EXPECT_EQ(Call("PUT", node, deep, token).response.status, 400);
    EXPECT_EQ(Call("GET", node + "/Child", "", token).response.status, 204) << "nothing was stored";
    // Every body the backend reads is bounded alike.
    for (const char* path : {"/auth/serverCode", "/auth/signInWithCode", "/auth/anonymous", "/auth/token"})
        EXPECT_EQ(Call("POST", path, R"({"code":)" + Nested(200'000) + "}").response.status, 400) << path;

    // At the limit a document is taken whole, and its children read back.
    const std::string deepest = R"({"Child":)" + Nested(backend::kJsonDepthLimit - 1) + "}";
    // The enclosing object counts as a level too. With a limit of 4, three arrays inside the
    // object are accepted and four are refused, which is why this body uses one array fewer than
    // the limit and the next write uses the full number.
    ASSERT_EQ(Call("PUT", node, deepest, token).response.status, 200);
    EXPECT_EQ(Call("GET", node + "/Child", "", token).response.body, Nested(backend::kJsonDepthLimit - 1));
    EXPECT_EQ(
        Call("PUT", node, R"({"Child":)" + Nested(backend::kJsonDepthLimit) + "}", token).response.status,
        400);

    EXPECT_EQ(Call("GET", "/test").response.body, "ok");
    // Only the separate process needs asking: an embedded backend that overflowed the stack would
    // have taken this test down with it.
    if (_server) EXPECT_TRUE(_server->Running());
}

TEST_P(HostileRequests, BodiesOfTheWrongKindAreRefused) {
    const auto [id, token] = SignIn();
    struct Case {
        const char* path;
        std::string body;
    };
    // The last row passes its length explicitly because it begins with a zero byte; built from a
    // plain C string it would come out empty and test something else.
    const std::vector<Case> cases{
        {"/auth/serverCode", R"({"deviceCode": 7})"},
        {"/auth/serverCode", R"({"deviceCode": ["a"]})"},
        {"/auth/signInWithCode", R"({"code": {"code": "x"}})"},
        {"/auth/anonymous", R"([{"refreshToken": 12}])"},
        {"/auth/token", R"([])"},
        {"/auth/token", std::string("\0\xff\xfe", 3)},
    };
    for (const auto& test : cases) {
        const int status = Call("POST", test.path, test.body).response.status;
        // Any 4xx passes, since the calls may refuse for different reasons, such as a malformed
        // body or an unknown code. A 5xx would mean that the wrong type got past the checks and
        // failed further in.
        EXPECT_GE(status, 400) << test.path << " " << test.body;
        EXPECT_LT(status, 500) << test.path << " " << test.body;
    }
    // A long run of digits still follows the grammar of a JSON number, so 413 shows that the size
    // decided and not the syntax.
    EXPECT_EQ(Call("PUT", "/db/users/" + id, std::string(5 * 1024 * 1024, '1'), token).response.status, 413);
    EXPECT_EQ(Call("GET", "/test").response.body, "ok");
    if (_server) EXPECT_TRUE(_server->Running());
}

// The bool becomes a readable suffix, so a failure shows which transport it happened on.
INSTANTIATE_TEST_SUITE_P(BothTransports, HostileRequests, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Http" : "Embedded"; });

TEST(SlowConnections, ManyIdleConnectionsDoNotHoldUpARequest) {
    testing_support::TemporaryFolder folder;
    testing_support::ServerProcess server(folder.Path());
    ASSERT_TRUE(server.Start());
    // Two hundred connections that never send a byte, as a slow or hostile client would hold them.
    std::vector<int> idle;
    for (int i = 0; i < 200; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(server.Port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The kernel may complete a connection before the server accepts it, so success here does
        // not prove that the server has seen it. The pause after the loop covers that gap.
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        idle.push_back(fd);
    }
    std::this_thread::sleep_for(100ms);  // let the server take them all
    platform::HttpTransport transport(server.BaseAddress());
    // The clock starts after the transport is built and stops before the idle sockets are closed,
    // so it measures one request made while all 200 are open.
    const auto start = std::chrono::steady_clock::now();
    auto reply = transport.Send(backend::Request{"GET", "/test", {}, {}, {}}, 20s, nullptr);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (int fd : idle) close(fd);
    EXPECT_EQ(reply.response.body, "ok");
    // The request itself may take up to 20 seconds, so a server that is merely held up still
    // answers and fails here with a measured time, not with a delivery error.
    EXPECT_LT(seconds, 0.5) << "a normal request waited behind the idle connections";
    std::cout << "with 200 idle connections open, a request took " << seconds * 1000 << " ms\n";
}

TEST(UnreadableDatabase, TheGamesCopyIsSetAsideAndAServerRefusesToStart) {
    // The cases are a file with no database header, an empty file, and the 15 visible characters
    // of the SQLite header without its closing zero byte or anything after it.
    for (const std::string& damage :
         {std::string(5000, 'x'), std::string(), std::string("SQLite format 3")}) {
        SCOPED_TRACE("damage of " + std::to_string(damage.size()) + " bytes");
        testing_support::TemporaryFolder folder;
        const auto file = folder.Path() / "backend.db";
        // The file has to be in place before any service opens the folder, because damage is
        // judged at start.
        platform::WriteFileAtomically(file, damage);
        if (damage.empty()) {
            // An empty file is a new database, not a damaged one.
            backend::Service service({.dataFolder = folder.Path(), .seedFolder = SeedFolder()});
            EXPECT_FALSE(service.SetAsideDatabase());
            continue;
        }
        // A server keeps the file as it is and stops, saying why, for its operator to look at.
        testing_support::ServerProcess server(folder.Path());
        EXPECT_FALSE(server.Start());
        // Compares the bytes after the refused start, so a server that repaired, truncated or
        // replaced the file would fail.
        EXPECT_EQ(platform::ReadWholeFile(file), damage);
        EXPECT_THROW(backend::Service({.dataFolder = folder.Path(), .seedFolder = SeedFolder()}),
                     backend::UnreadableDatabase);

        // Works on the same damaged file, which the two refusals above left in place. With the
        // option set, construction succeeds and reports where the old file went.
        backend::Service service(
            {.dataFolder = folder.Path(), .seedFolder = SeedFolder(), .setAsideUnreadableDatabase = true});
        ASSERT_TRUE(service.SetAsideDatabase());
        EXPECT_EQ(platform::ReadWholeFile(*service.SetAsideDatabase()), damage) << "kept as it was";
        // Calls the service directly without a transport; creating an account shows that the new
        // database can be written, not just opened.
        auto reply = service.Handle({"POST", "/auth/anonymous", {}, {}, "{}"});
        EXPECT_EQ(reply.status, 200) << "a fresh database serves: " << reply.body;
    }
}

}  // namespace
