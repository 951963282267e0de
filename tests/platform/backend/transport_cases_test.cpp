// One table of backend cases, run against the embedded backend and against the real server over HTTP.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

#include "backend/secrets.h"
#include "platform/embedded_transport.h"
#include "platform/http_transport.h"
#include "support/server_process.h"

namespace {

using nlohmann::json;
using platform::Delivery;
using platform::WireReply;
using namespace std::chrono_literals;

// Checks status codes, bodies and stored state of the backend through one fixture that runs each
// test in both modes. Open builds the transport for the mode, Call turns its arguments into a
// request, and the sign-in helpers return a Session whose id and tokens the tests use in paths,
// headers and bodies. A table covers single requests from different callers, and the tests after
// it cover sequences where an earlier request changes the answer to a later one. Data lives in a
// temporary folder that outlasts Restart, so a test can tell what was stored from what was merely
// held in memory.
enum class Mode { Embedded, Http };

// The id forms the path of the user's node, the id token goes into the authorization header, and
// the refresh token travels in request bodies to renew a session.
struct Session {
    std::string id;
    std::string idToken;
    std::string refreshToken;
};

class BackendCases : public testing::TestWithParam<Mode> {
protected:
    void SetUp() override { Open(); }

    // Kept apart from SetUp so that Restart can build the same arrangement again over the same
    // folder.
    void Open() {
        if (GetParam() == Mode::Embedded) {
            _transport = std::make_unique<platform::EmbeddedTransport>(
                backend::ServiceOptions{.dataFolder = _folder.Path(),
                                        .seedFolder = std::string(VELORIA_SOURCE_DIR) + "/content/backend"});
        } else {
            _server = std::make_unique<testing_support::ServerProcess>(_folder.Path());
            ASSERT_TRUE(_server->Start()) << "veloria-backend did not start";
            _transport = std::make_unique<platform::HttpTransport>(_server->BaseAddress());
        }
    }

    // The transport is dropped first, so in embedded mode the old backend lets go of the folder
    // before a new one opens it. The server is killed with SIGKILL, which leaves it no chance to
    // write anything on the way out: whatever it has acknowledged must already be stored.
    void Restart() {
        _transport.reset();
        if (_server) _server->Stop(SIGKILL);
        _server.reset();
        Open();
    }

    // Unlike the sign-in helpers, this checks nothing about the reply, so tests can use it for
    // requests that are meant to fail.
    WireReply Call(std::string method, std::string path, std::string body = {}, std::string token = {},
                   std::map<std::string, std::string> query = {},
                   std::map<std::string, std::string> headers = {}) {
        backend::Request request{std::move(method), std::move(path), std::move(query), std::move(headers),
                                 std::move(body)};
        // Set after the caller's headers are moved in, so a token replaces any authorization entry
        // passed among them.
        if (!token.empty()) request.headers["authorization"] = "Bearer " + token;
        return _transport->Send(request, 10s, nullptr);
    }

    // The same device code leads back to the same user, which the restart test relies on. The
    // checks here are not fatal, so after a refused step the function goes on and may end in a
    // parser exception, which also fails the test.
    Session SignInDevice(const std::string& deviceCode) {
        auto code = Call("POST", "/auth/serverCode", json{{"deviceCode", deviceCode}}.dump());
        EXPECT_EQ(code.response.status, 200) << code.response.body << code.error;
        auto reply = Call("POST", "/auth/signInWithCode",
                          json{{"code", json::parse(code.response.body).value("code", "")}}.dump());
        EXPECT_EQ(reply.response.status, 200) << reply.response.body;
        auto parsed = json::parse(reply.response.body);
        // An account reached through a device code must not be marked anonymous, unlike one from
        // /auth/anonymous.
        EXPECT_FALSE(parsed["user"]["anonymous"].get<bool>());
        return {parsed["user"]["id"], parsed["idToken"], parsed["refreshToken"]};
    }

    // A new device code on each call gives a separate user, so tests can sign in several times
    // without sharing a node.
    Session SignIn() { return SignInDevice(backend::NewSecret()); }

    // Declared before the server and transport so that it is destroyed after them, and left alone
    // by Restart so that the data carries over.
    testing_support::TemporaryFolder _folder;
    std::unique_ptr<testing_support::ServerProcess> _server;
    std::unique_ptr<platform::ITransport> _transport;
};

}  // namespace

/// Who sends a request of the table.
enum class Caller { Owner, Stranger, Nobody, Forged, Deleted };

// The text fields point at string literals, so the rows own nothing and can be read for the whole
// run.
struct Case {
    const char* name;
    const char* method;
    /// {me} is the owner's id.
    const char* path;
    Caller caller;
    const char* body;
    int status;
    /// Text the reply must contain, when not empty.
    const char* contains;
};

// Rows run in order against the same owner, so their order matters: the first needs a node that
// was not written yet, the second creates it and the fourth removes it. The stranger's rows come
// after the removal and still expect 403, so permission is decided before existence. A 401 means
// the token, code or session was not accepted, while 403 means a known user may not touch that
// node.
const Case kCases[] = {
    {"own missing node reads as missing", "GET", "/db/users/{me}", Caller::Owner, "", 204, ""},
    {"own node accepts JSON", "PUT", "/db/users/{me}", Caller::Owner, R"({"Coins": 5})", 200, ""},
    {"own node refuses text that is not JSON", "PUT", "/db/users/{me}", Caller::Owner, "{Coins", 400, ""},
    {"own node can be removed", "DELETE", "/db/users/{me}", Caller::Owner, "", 200, ""},
    {"a child of the node is read only", "PUT", "/db/users/{me}/ApplicationVersion", Caller::Owner, "1", 405,
     ""},
    {"stranger cannot read", "GET", "/db/users/{me}", Caller::Stranger, "", 403, "Permission denied"},
    {"stranger cannot write", "PUT", "/db/users/{me}", Caller::Stranger, "{}", 403, "Permission denied"},
    {"stranger cannot remove", "DELETE", "/db/users/{me}", Caller::Stranger, "", 403, "Permission denied"},
    {"stranger cannot read a child", "GET", "/db/users/{me}/ApplicationVersion", Caller::Stranger, "", 403,
     ""},
    {"no token", "GET", "/db/users/{me}", Caller::Nobody, "", 401, ""},
    {"forged token", "GET", "/db/users/{me}", Caller::Forged, "", 401, ""},
    {"deleted user's token", "GET", "/db/users/{me}", Caller::Deleted, "", 401, ""},
    {"deleted user cannot write", "PUT", "/db/users/{me}", Caller::Deleted, "{}", 401, ""},
    {"dot-dot as user id", "GET", "/db/users/..", Caller::Owner, "", 400, ""},
    {"dot-dot inside the node", "GET", "/db/users/{me}/../../nodes", Caller::Owner, "", 404, ""},
    {"encoded dot-dot as user id", "PUT", "/db/users/%2e%2e", Caller::Owner, "{}", 400, ""},
    {"editor node is closed outside development", "PUT", "/db/users/editor", Caller::Owner, "{}", 403, ""},
    {"daily rewards need a user", "GET", "/db/dailyrewardsv2", Caller::Nobody, "", 401, ""},
    {"daily rewards table", "GET", "/db/dailyrewardsv2", Caller::Owner, "", 200, "RewardsInARow"},
    {"version file", "GET", "/files/Android/version.json", Caller::Nobody, "", 200, "0.1.0"},
    {"skin meta", "GET", "/files/Android/SkinsMeta", Caller::Nobody, "", 200, "IncludedMeta"},
    {"missing storage object", "GET", "/files/Android/Nobody.ss", Caller::Nobody, "", 404, ""},
    {"storage folder must be a platform", "GET", "/files/pages/privacy.html", Caller::Nobody, "", 400, ""},
    {"storage object cannot climb", "GET", "/files/Android/..", Caller::Nobody, "", 400, ""},
    {"storage object cannot be hidden", "GET", "/files/Android/.version.json", Caller::Nobody, "", 400, ""},
    {"current time", "GET", "/getCurrentTimestampProd", Caller::Nobody, "", 200, ""},
    {"migration refuses without a token", "GET", "/migrateProd", Caller::Nobody, "", 401, "Unauthorized"},
    {"migration needs a version", "GET", "/migrateProd", Caller::Owner, "", 400, ""},
    {"rewards function needs a token", "GET", "/getRewardsV2Prod", Caller::Forged, "", 401, "Unauthorized"},
    {"rewards function", "GET", "/getRewardsV2Prod", Caller::Owner, "", 200, "CurrentDailyRewardIndex"},
    {"test notifications need a token", "GET", "/testNotificationsDev", Caller::Nobody, "", 401, ""},
    {"test function", "GET", "/test", Caller::Nobody, "", 200, "ok"},
    {"remote configuration", "GET", "/config", Caller::Nobody, "", 200, "\"group\""},
    {"privacy page", "GET", "/pages/privacy", Caller::Nobody, "", 200, "<h1>"},
    {"terms page", "GET", "/pages/terms", Caller::Nobody, "", 200, "<h1>"},
    {"unknown call", "GET", "/nothing/here", Caller::Nobody, "", 404, ""},
    {"server code wants a device code", "POST", "/auth/serverCode", Caller::Nobody,
     R"({"deviceCode":"short"})", 400, ""},
    {"server code wants JSON", "POST", "/auth/serverCode", Caller::Nobody, "deviceCode", 400, ""},
    {"unknown server code", "POST", "/auth/signInWithCode", Caller::Nobody,
     R"({"code":"00000000000000000000000000000000"})", 401, ""},
    {"unknown session", "POST", "/auth/token", Caller::Nobody,
     R"({"refreshToken":"00000000000000000000000000000000"})", 401, ""},
    {"deleting a user needs its token", "DELETE", "/auth/user", Caller::Forged, "", 401, ""},
};

// Users are created once for the whole table, so a new row that leaves data behind affects the
// rows after it.
TEST_P(BackendCases, TableOfCases) {
    Session owner = SignIn();
    Session stranger = SignIn();
    Session deleted = SignIn();
    // The account is removed before the loop but its token is kept, so the rows for a deleted
    // caller present a token that used to work. If this failed, those rows would test an ordinary
    // user, so it is fatal.
    ASSERT_EQ(Call("DELETE", "/auth/user", "", deleted.idToken).response.status, 200);
    // A fresh random value that the backend did not issue as a token.
    const std::string forged = backend::NewSecret();

    for (const Case& row : kCases) {
        SCOPED_TRACE(row.name);
        std::string path = row.path;
        // A deleted caller asks for its own former node, so the refusal comes from the dead token
        // and not from reaching into someone else's data.
        Session subject = row.caller == Caller::Deleted ? deleted : owner;
        // Replaces the first {me}, whose length is the 4 given here:
        // /db/users/{me}/ApplicationVersion becomes /db/users/, the id, then /ApplicationVersion.
        // Paths without the mark are sent as written.
        if (auto at = path.find("{me}"); at != std::string::npos) path.replace(at, 4, subject.id);
        std::string token;
        switch (row.caller) {
            case Caller::Owner:
                token = owner.idToken;
                break;
            case Caller::Stranger:
                token = stranger.idToken;
                break;
            // Leaves the token empty, and Call then sends no authorization header.
            case Caller::Nobody:
                break;
            case Caller::Forged:
                token = forged;
                break;
            case Caller::Deleted:
                token = deleted.idToken;
                break;
        }
        auto reply = Call(row.method, path, row.body, token);
        // Fatal, because without an answer the status and body mean nothing, and the remaining
        // rows would most likely repeat the same failure.
        ASSERT_EQ(reply.delivery, Delivery::Answered) << reply.error;
        EXPECT_EQ(reply.response.status, row.status) << reply.response.body;
        if (*row.contains)
            EXPECT_NE(reply.response.body.find(row.contains), std::string::npos) << reply.response.body;
        // A 204 must carry this mark. The game's database service treats an unmarked 204 as a
        // failed read, so dropping the header would turn a missing save into an error.
        if (row.status == 204) EXPECT_EQ(reply.response.headers["x-veloria-node"], "missing");
    }
}

TEST_P(BackendCases, SaveComesBackVerbatimAndBadWritesChangeNothing) {
    Session user = SignIn();
    const std::string path = "/db/users/" + user.id;
    const std::string save = "{\n  \"Coins\" : 12,\n  \"Name\": \"Ana\u00efs \u2603\",\"Skins\":null }";
    ASSERT_EQ(Call("PUT", path, save, user.idToken).response.status, 200);
    // The document is cut off after the colon. Together with the oversized write that follows, it
    // must leave the first save untouched, which the next read confirms.
    EXPECT_EQ(Call("PUT", path, "{\"Coins\":", user.idToken).response.status, 400);
    // Blanks alone are not a JSON document and would earn a 400, so 413 shows that the size is
    // checked before the content.
    EXPECT_EQ(Call("PUT", path, std::string(5 * 1024 * 1024, ' '), user.idToken).response.status, 413);

    auto read = Call("GET", path, "", user.idToken);
    EXPECT_EQ(read.response.status, 200);
    EXPECT_EQ(read.response.body, save);
    auto version = Call("GET", path + "/Coins", "", user.idToken);
    // A child is taken out of the parsed document: the save has spaces around the colon, yet the
    // reply is the bare value.
    EXPECT_EQ(version.response.body, "12");
    // A missing child of an existing node answers like a missing node, with 204 and not 404.
    EXPECT_EQ(Call("GET", path + "/Missing", "", user.idToken).response.status, 204);
}

TEST_P(BackendCases, AccountsTokensAndSavesOutliveARestart) {
    const std::string device = backend::NewSecret();
    Session user = SignInDevice(device);
    ASSERT_EQ(Call("PUT", "/db/users/" + user.id, R"({"Level":3})", user.idToken).response.status, 200);

    Restart();

    // Uses the id token issued before the restart, so tokens as well as saves must still be
    // recognised afterwards.
    auto read = Call("GET", "/db/users/" + user.id, "", user.idToken);
    EXPECT_EQ(read.response.status, 200);
    EXPECT_EQ(read.response.body, R"({"Level":3})");
    EXPECT_EQ(SignInDevice(device).id, user.id) << "the device code must lead back to the same user";
    auto token = Call("POST", "/auth/token", json{{"refreshToken", user.refreshToken}}.dump());
    EXPECT_EQ(token.response.status, 200);
}

// A server code is used up by the sign-in that succeeds, so replaying the same body is refused as
// an unknown code would be.
TEST_P(BackendCases, ServerCodeWorksOnce) {
    auto code =
        json::parse(Call("POST", "/auth/serverCode", json{{"deviceCode", backend::NewSecret()}}.dump())
                        .response.body)["code"];
    const std::string body = json{{"code", code}}.dump();
    EXPECT_EQ(Call("POST", "/auth/signInWithCode", body).response.status, 200);
    EXPECT_EQ(Call("POST", "/auth/signInWithCode", body).response.status, 401);
}

// An empty body and an empty object both ask for a new account. Sending back the refresh token of
// an earlier one returns that same user, so the token is what ties a session to its account.
TEST_P(BackendCases, AnonymousAccountStaysWithItsSession) {
    auto first = json::parse(Call("POST", "/auth/anonymous", "").response.body);
    EXPECT_TRUE(first["user"]["anonymous"].get<bool>());
    auto again = json::parse(
        Call("POST", "/auth/anonymous", json{{"refreshToken", first["refreshToken"]}}.dump()).response.body);
    EXPECT_EQ(again["user"]["id"], first["user"]["id"]);
    auto other = json::parse(Call("POST", "/auth/anonymous", "{}").response.body);
    EXPECT_NE(other["user"]["id"], first["user"]["id"]);
}

TEST_P(BackendCases, DeletedUserIsRefusedEverywhere) {
    Session user = SignIn();
    ASSERT_EQ(Call("DELETE", "/auth/user", "", user.idToken).response.status, 200);
    EXPECT_EQ(Call("POST", "/auth/token", json{{"refreshToken", user.refreshToken}}.dump()).response.status,
              401);
    // The version is supplied because a call without one gets 400 from a valid user; with it, 401
    // can only be about the deleted account.
    EXPECT_EQ(Call("GET", "/migrateProd", "", user.idToken, {{"version", "0.1.0"}}).response.status, 401);
    // Deleting again is refused like any other call, since the token no longer stands for a user.
    EXPECT_EQ(Call("DELETE", "/auth/user", "", user.idToken).response.status, 401);
}

TEST_P(BackendCases, AnOlderWriteOfTheSameWriterNeverLandsAfterANewerOne) {
    Session user = SignIn();
    const std::string path = "/db/users/" + user.id;
    // Each write names the same writer, so the sequence numbers can be compared with one another.
    auto put = [&](const std::string& body, int sequence) {
        return Call("PUT", path, body, user.idToken, {},
                    {{"x-veloria-writer", "device1"}, {"x-veloria-sequence", std::to_string(sequence)}});
    };
    EXPECT_EQ(put(R"({"v":2})", 2).response.status, 200);
    EXPECT_EQ(put(R"({"v":1})", 1).response.status, 409);
    // An equal number is refused too: after 2 is stored, only 3 or more is accepted, so a write
    // repeated by a retry does not land twice.
    EXPECT_EQ(put(R"({"v":2})", 2).response.status, 409);
    // Removal carries no writer or sequence, yet the last number seen must survive it. If it were
    // forgotten with the node, the late write numbered 1 would be accepted and restore old data.
    ASSERT_EQ(Call("DELETE", path, "", user.idToken).response.status, 200);
    EXPECT_EQ(put(R"({"v":1})", 1).response.status, 409) << "a late write must not bring a removed node back";
    EXPECT_EQ(Call("GET", path, "", user.idToken).response.status, 204);
    // The removal does not block the writer: 3 is above the remembered 2, so the node is created
    // again.
    EXPECT_EQ(put(R"({"v":3})", 3).response.status, 200);
    EXPECT_EQ(Call("GET", path, "", user.idToken).response.body, R"({"v":3})");
}

TEST_P(BackendCases, MigrationAnswersPlainText) {
    Session user = SignIn();
    auto reply = Call("GET", "/migrateProd", "", user.idToken, {{"version", "0.1.0"}});
    EXPECT_EQ(reply.response.status, 200);
    EXPECT_NE(reply.response.body, "Unauthorized");
    auto time = Call("GET", "/getCurrentTimestampProd");
    // The current time in seconds is about a thousand times smaller than this bound, so a wrong
    // unit fails clearly. A body that does not start with a number makes stoll throw, which fails
    // the test as well.
    EXPECT_GT(std::stoll(time.response.body), 1'600'000'000'000LL) << "milliseconds, not seconds";
}

INSTANTIATE_TEST_SUITE_P(BothTransports, BackendCases, testing::Values(Mode::Embedded, Mode::Http),
                         [](const auto& info) { return info.param == Mode::Embedded ? "Embedded" : "Http"; });
