// The game-facing cloud services over the embedded backend, with scripted failures where a fault must show.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/dispatcher.h"
#include "platform/backend_connection.h"
#include "platform/backend_services.h"
#include "platform/device_credentials.h"
#include "platform/embedded_transport.h"
#include "platform/file_incidents.h"
#include "platform/file_writer.h"
#include "platform/scripted_transport.h"
#include "support/server_process.h"

namespace {

using namespace std::chrono_literals;
using namespace platform;

/// One game run: the device's files, a connection and the services, over a backend that outlives it.
struct GameRun {
    // The same transport is passed for both transport parameters of the connection. Members are
    // built in the order they are declared and not in the order of this list; incidents is not
    // listed but is ready before credentials needs it, and the services come after the connection
    // and authentication they are given.
    GameRun(engine::Dispatcher& dispatcher, const std::filesystem::path& deviceFolder,
            std::shared_ptr<ITransport> transport)
        : writer(dispatcher),
          credentials(writer, deviceFolder / "credentials.json", incidents),
          connection(dispatcher, transport, transport, "veloria-backend://embedded"),
          gameService(connection, credentials),
          authentication(connection, credentials),
          database(connection, authentication, 300ms),
          storage(connection),
          web(connection),
          config(connection) {}

    FileWriter writer;
    FileIncidents incidents;
    DeviceCredentials credentials;
    BackendConnection connection;
    DeviceGameService gameService;
    BackendAuthentication authentication;
    // Built with a limit of 300 ms, short enough for the slow-reply case to exceed it without
    // holding up the test run.
    BackendCloudDatabase database;
    BackendCloudStorage storage;
    BackendWebClient web;
    BackendRemoteConfig config;
};

// The dispatcher, both folders and the backend belong to the fixture, so a test can end one
// GameRun and start another that finds the same accounts on the server and the same files on the
// device.
class CloudServices : public testing::Test {
protected:
    // Built on first use and then shared, so several runs in one test talk to the same backend.
    // Tests that script faults wrap it in another transport.
    std::shared_ptr<ITransport> Backend() {
        if (!_backend) {
            _backend = std::make_shared<EmbeddedTransport>(
                backend::ServiceOptions{.dataFolder = _serverFolder.Path(),
                                        .seedFolder = std::string(VELORIA_SOURCE_DIR) + "/content/backend"});
        }
        return _backend;
    }

    /// Drains until `done` holds, like frames would.
    template <class Condition>
    void RunUntil(Condition done) {
        // One wait may not be enough, since a callback can start another request, as sign-in does
        // twice. The count bounds the loop, so a callback that does not arrive ends in a failed
        // check and not in an endless wait.
        for (int frame = 0; frame < 500 && !done(); ++frame) {
            _dispatcher.WaitIdle(5s);
        }
        ASSERT_TRUE(done());
    }

    // Each step starts inside the callback of the one before: authenticate, ask for a server code,
    // then sign in with it. The callbacks refer to locals of this function, which works because it
    // waits for the last of them before returning.
    CloudUser SignInWithGameService(GameRun& run) {
        std::optional<SignInResult> signedIn;
        run.gameService.Authenticate([&](GameServiceStatus status) {
            EXPECT_EQ(status, GameServiceStatus::Success);
            run.gameService.RequestServerCode([&](const std::string& code) {
                EXPECT_FALSE(code.empty());
                run.authentication.SignInWithCode(code, [&](const SignInResult& r) { signedIn = r; });
            });
        });
        RunUntil([&] { return signedIn.has_value(); });
        EXPECT_TRUE(signedIn->result.Ok()) << signedIn->result.error;
        // A sign-in without a user gives an empty CloudUser, so the caller's own checks fail and
        // no empty optional is read.
        return signedIn->user.value_or(CloudUser{});
    }

    engine::Dispatcher _dispatcher;
    testing_support::TemporaryFolder _serverFolder;
    testing_support::TemporaryFolder _deviceFolder;
    std::shared_ptr<ITransport> _backend;
};

TEST_F(CloudServices, GameServiceSignInKeepsTheUserOverRestartsAndTheCodeFileIsPrivate) {
    std::string firstId;
    {
        // The block ends the first run before the file is examined, so its writer is gone by then
        // and the second run starts from what is on disk alone.
        GameRun run(_dispatcher, _deviceFolder.Path(), Backend());
        CloudUser user = SignInWithGameService(run);
        EXPECT_FALSE(user.anonymous);
        firstId = user.id;
    }
    struct stat info{};
    ASSERT_EQ(stat((_deviceFolder.Path() / "credentials.json").c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permissions; 0600 lets the owner read and
    // write and gives nobody else access.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    GameRun again(_dispatcher, _deviceFolder.Path(), Backend());
    // Getting the same id shows that the device code was read back from the credentials file,
    // since a new code would have led to a new user.
    EXPECT_EQ(SignInWithGameService(again).id, firstId);
}

TEST_F(CloudServices, AnonymousAccountIsTheSameOnThisDevice) {
    std::string firstId;
    for (int run = 0; run < 2; ++run) {
        // Each pass builds all services anew over the same device folder, so the second can only
        // know the account from what the first one saved.
        GameRun game(_dispatcher, _deviceFolder.Path(), Backend());
        std::optional<SignInResult> result;
        game.authentication.SignInAnonymously([&](const SignInResult& r) { result = r; });
        RunUntil([&] { return result.has_value(); });
        ASSERT_TRUE(result->result.Ok());
        EXPECT_TRUE(result->user->anonymous);
        if (run == 0)
            firstId = result->user->id;
        else
            EXPECT_EQ(result->user->id, firstId);
    }
}

TEST_F(CloudServices, ReadTellsExistsMissingAndErrorApart) {
    // Wraps the real backend: requests that match no scripted entry go through to it, which is why
    // the sign-in and the first reads get genuine answers.
    auto scripted = std::make_shared<ScriptedTransport>(Backend());
    GameRun run(_dispatcher, _deviceFolder.Path(), scripted);
    CloudUser user = SignInWithGameService(run);
    const std::string node = "users/" + user.id;

    // Starts a read and waits for its result. The check between the two steps guards a rule
    // callers depend on: the callback must not run before Read has returned.
    auto read = [&] {
        std::optional<NodeRead> result;
        run.database.Read(node, [&](const NodeRead& r) { result = r; });
        EXPECT_FALSE(result.has_value()) << "a reply never arrives inside the call";
        RunUntil([&] { return result.has_value(); });
        return *result;
    };
    // The user has just been created and has written nothing, so this is the genuine missing
    // answer, carrying the mark that the scripted 204 below lacks.
    EXPECT_EQ(read().state, NodeState::Missing);

    std::optional<CallResult> written;
    run.database.Replace(node, R"({"Level": 2})", [&](const CallResult& r) { written = r; });
    RunUntil([&] { return written.has_value(); });
    ASSERT_TRUE(written->Ok()) << written->error;
    auto exists = read();
    EXPECT_EQ(exists.state, NodeState::Exists);
    EXPECT_EQ(exists.json, R"({"Level": 2})");

    struct Fault {
        const char* name;
        ScriptedTransport::Entry entry;
        NodeState expected;
    };
    // The node exists while these run, so reporting Missing for any of them would tell the game
    // that there is no save when one is there. The unmarked 204 comes closest to that mistake. The
    // last row delays its reply by 600 ms, twice the database's limit, and counts as Failed, not
    // Cancelled.
    const Fault faults[] = {
        {"server error", {.method = "GET", .pathPrefix = "/db/", .status = 500}, NodeState::Failed},
        {"empty answer without the mark",
         {.method = "GET", .pathPrefix = "/db/", .status = 204},
         NodeState::Failed},
        {"not delivered",
         {.method = "GET", .pathPrefix = "/db/", .delivery = Delivery::Failed},
         NodeState::Failed},
        {"cancelled",
         {.method = "GET", .pathPrefix = "/db/", .delivery = Delivery::Cancelled},
         NodeState::Cancelled},
        {"too slow", {.method = "GET", .pathPrefix = "/db/", .delay = 600ms}, NodeState::Failed},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        // An entry is used up by the one read that follows, so each pass meets its own fault
        // alone.
        scripted->Script(fault.entry);
        EXPECT_EQ(read().state, fault.expected);
    }
    EXPECT_EQ(read().state, NodeState::Exists) << "each scripted fault answers once";
}

TEST_F(CloudServices, RefusalSaysPermissionDenied) {
    GameRun run(_dispatcher, _deviceFolder.Path(), Backend());
    // Signing in first matters: without a valid token the backend would refuse for that reason and
    // not for the foreign node.
    SignInWithGameService(run);
    std::optional<CallResult> result;
    run.database.Replace("users/someoneElse", "{}", [&](const CallResult& r) { result = r; });
    RunUntil([&] { return result.has_value(); });
    EXPECT_EQ(result->outcome, Outcome::Failed);
    // The refusal text sent by the backend has to reach the caller inside the error, not just a
    // general failure.
    EXPECT_NE(result->error.find("Permission denied"), std::string::npos) << result->error;
}

TEST_F(CloudServices, StorageAddressLeadsToTheVersionFileAndConfigActivatesOnce) {
    GameRun run(_dispatcher, _deviceFolder.Path(), Backend());
    std::optional<WebResponse> version;
    run.storage.GetDownloadAddress("Android/version.json", [&](const AddressResult& address) {
        ASSERT_TRUE(address.result.Ok()) << address.result.error;
        // The address from the storage service goes unchanged to the web client, so this covers
        // the whole path from object name to file content.
        run.web.Get(address.address, {}, [&](const WebResponse& r) { version = r; });
    });
    RunUntil([&] { return version.has_value(); });
    EXPECT_TRUE(version->Ok());
    EXPECT_EQ(version->body, "0.1.0");

    std::vector<bool> activations;
    run.config.Fetch([&](const CallResult& fetched) {
        ASSERT_TRUE(fetched.Ok());
        run.config.Activate([&](bool changed) {
            activations.push_back(changed);
            // The second activation starts inside the callback of the first with no fetch in
            // between, so it has nothing new to apply and must report false.
            run.config.Activate([&](bool again) { activations.push_back(again); });
        });
    });
    RunUntil([&] { return activations.size() == 2; });
    EXPECT_EQ(activations, (std::vector<bool>{true, false}));
    // Values are read after activation. Text and number are two views of an entry, and an unknown
    // key gives empty text and zero, not an error.
    EXPECT_EQ(run.config.GetValue("group").text, "A");
    EXPECT_EQ(run.config.GetValue("InterstialCooldown").number, 60);
    EXPECT_EQ(run.config.GetValue("nothing").text, "");
    EXPECT_EQ(run.config.GetValue("nothing").number, 0);
}

TEST_F(CloudServices, DeletedUserIsSignedOutAndRefused) {
    GameRun run(_dispatcher, _deviceFolder.Path(), Backend());
    // The id is kept in a local because the authentication service no longer has a current user
    // once the deletion succeeds.
    CloudUser user = SignInWithGameService(run);
    std::optional<CallResult> deleted;
    run.authentication.DeleteUser([&](const CallResult& r) { deleted = r; });
    RunUntil([&] { return deleted.has_value(); });
    ASSERT_TRUE(deleted->Ok()) << deleted->error;
    EXPECT_FALSE(run.authentication.CurrentUser().has_value());
    std::optional<NodeRead> read;
    run.database.Read("users/" + user.id, [&](const NodeRead& r) { read = r; });
    RunUntil([&] { return read.has_value(); });
    // Reading without a signed-in user is a failure and must not pass for a missing node, which
    // would look like a new player without a save.
    EXPECT_EQ(read->state, NodeState::Failed);
}

}  // namespace

TEST_F(CloudServices, AnswersOfTheWrongShapeAreUnreadableNotACrash) {
    auto scripted = std::make_shared<ScriptedTransport>(Backend());
    GameRun run(_dispatcher, _deviceFolder.Path(), scripted);
    // The answers are valid JSON with wrong types: a number in place of the user object, a numeric
    // id with textual flags and times, and an empty user with an array as its token. Code that
    // read them without checking the type would throw.
    const char* answers[] = {R"({"user": 5})",
                             R"({"user": {"id": 7, "anonymous": "yes"}, "expiresInMs": "soon"})",
                             R"({"user": {}, "idToken": ["x"]})"};
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        scripted->Script({.method = "POST", .pathPrefix = "/auth/anonymous", .body = answer});
        std::optional<SignInResult> result;
        run.authentication.SignInAnonymously([&](const SignInResult& r) { result = r; });
        RunUntil([&] { return result.has_value(); });
        // Either outcome is accepted, a failed sign-in or one with an empty id. What must not
        // happen is a value such as the number 7 turning up as a user id.
        if (result->result.Ok())
            EXPECT_TRUE(result->user->id.empty()) << "nothing of the wrong kind is taken";
    }
    // The same check for the game service: a numeric code must reach the callback as an empty
    // string, so the caller still gets its answer and can tell that there is no code.
    scripted->Script({.method = "POST", .pathPrefix = "/auth/serverCode", .body = R"({"code": 12})"});
    std::optional<std::string> code;
    run.gameService.RequestServerCode([&](const std::string& c) { code = c; });
    RunUntil([&] { return code.has_value(); });
    EXPECT_TRUE(code->empty());
}
