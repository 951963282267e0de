// Sign-in over a game service and backend that answer as told: which road leads to which account, and what
// the player is asked on the way.
#include "game/startup/signin/credentials.h"
#include "engine/core/process_state.h"
#include "engine/scene/runtime.h"
#include "fakes.h"
#include "platform/authentication.h"
#include "platform/game_service.h"

#include <gtest/gtest.h>

using namespace veloria;
using namespace veloria::testing;

namespace {

// Answers inside the call and reads its fields at that moment, so a test can change the status or
// code between two sign-ins.
class ToldGameService final : public platform::IGameService {
public:
    void Authenticate(std::function<void(platform::GameServiceStatus)> done) override { done(status); }
    void RequestServerCode(std::function<void(const std::string&)> done) override { done(code); }
    platform::GameServiceStatus status = platform::GameServiceStatus::Success;
    std::string code = "c0de";
};

class ToldAuthentication final : public platform::IAuthentication {
public:
    // The code itself is ignored; codeResult alone decides the outcome, and the counter records
    // that this road was taken.
    void SignInWithCode(const std::string&,
                        std::function<void(const platform::SignInResult&)> done) override {
        ++withCode;
        done(codeResult);
    }
    void SignInAnonymously(std::function<void(const platform::SignInResult&)> done) override {
        ++anonymous;
        done({{platform::Outcome::Done, {}}, platform::CloudUser{"guest_7", "Guest", true}});
    }
    void GetIdToken(bool, std::function<void(const platform::TokenResult&)> done) override {
        done({{platform::Outcome::Done, {}}, "token"});
    }
    void DeleteUser(std::function<void(const platform::CallResult&)> done) override {
        done({platform::Outcome::Done, {}});
    }
    // Stays empty, so no test starts with a user remembered from an earlier session.
    [[nodiscard]] const std::optional<platform::CloudUser>& CurrentUser() const override { return none; }

    platform::SignInResult codeResult{{platform::Outcome::Done, {}},
                                      platform::CloudUser{"player_1", "Ann", false}};
    int withCode = 0, anonymous = 0;
    std::optional<platform::CloudUser> none;
};

class CredentialsTest : public ::testing::Test {
protected:
    // The destructor body runs before the members are destroyed, so the reset happens while the
    // runtime and the credentials still exist.
    ~CredentialsTest() override { engine::ProcessState::ResetAll(); }
    // The callbacks only count, which lets a test see a missing or doubled report. Three frames
    // are stepped so that work the sign-in leaves to the scheduler can finish before the checks.
    void SignIn(bool fallback) {
        credentials.Authenticate([this] { ++succeeded; }, [this] { ++failed; }, fallback);
        for (int i = 0; i < 3; ++i) runtime.Step(engine::Seconds(1.0f / 60));
    }

    // Declared first because the database and the credentials are given its dispatcher and
    // scheduler; members are destroyed in reverse order, so it goes last.
    engine::Runtime runtime;
    ToldGameService gameService;
    ToldAuthentication authentication;
    FakeDatabase database{runtime.GetDispatcher()};
    FakeNotices notices;
    Credentials credentials{{gameService, authentication, database, notices, runtime.GetScheduler()}};
    int succeeded = 0, failed = 0;
};

}  // namespace

TEST_F(CredentialsTest, TheGameServiceAccountComesFirstAndItsFailureFallsBackToAGuestWithoutAQuestion) {
    SignIn(true);
    EXPECT_EQ(credentials.UserID(), "player_1");
    EXPECT_FALSE(credentials.IsAnonymous());
    EXPECT_EQ(succeeded, 1);

    // The same Credentials object is used again, so the guest id has to replace player_1 from the
    // first sign-in.
    gameService.status = platform::GameServiceStatus::Cancelled;
    SignIn(true);
    EXPECT_EQ(credentials.UserID(), "guest_7");
    EXPECT_TRUE(credentials.IsAnonymous());
    EXPECT_TRUE(notices.shown.empty());
    EXPECT_EQ(succeeded, 2);

    // Same cancelled status, but now the failure callback runs and no guest is made.
    SignIn(false);
    EXPECT_EQ(failed, 1) << "without the fallback the failure is the caller's";
}

TEST_F(CredentialsTest, WithoutACodeThePlayerIsAskedAndConfirmingSignsInAsAGuest) {
    // The game service reports success but hands over an empty code. With the connection up, that
    // leads to the question, even though the fallback is off.
    gameService.code.clear();
    SignIn(false);
    ASSERT_EQ(notices.shown, (std::vector<std::string>{"ANONIMOUS_AUTH_GOOGLEPLAY"}));
    // Neither callback may run while the question is open; the sign-in ends only with the player's
    // answer.
    EXPECT_EQ(succeeded + failed, 0);
    notices.Confirm();
    EXPECT_TRUE(notices.hidden);
    EXPECT_EQ(credentials.UserID(), "guest_7");
    EXPECT_EQ(succeeded, 1);
}

TEST_F(CredentialsTest, AFailedCodeSignInAsksAndReportsOnceAndAnIdThatCannotNameASaveIsRefused) {
    // A refused code sign-in reports failure straight away and also raises the question, even with
    // the fallback on.
    authentication.codeResult = {{platform::Outcome::Failed, "refused"}, std::nullopt};
    SignIn(true);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(notices.shown, (std::vector<std::string>{"ANONIMOUS_AUTH_GOOGLEPLAY"}));
    // FakeNotices drops a new notice while one is up, so the panel is closed before the next
    // sign-in.
    notices.HideNotification();

    // The backend accepts this user, but the id holds a path separator and dots. It must be
    // rejected as a whole: failure is reported and no user or id is kept.
    authentication.codeResult = {{platform::Outcome::Done, {}}, platform::CloudUser{"../other", "X", false}};
    SignIn(true);
    EXPECT_EQ(failed, 2);
    EXPECT_FALSE(credentials.HasUser());
    EXPECT_TRUE(credentials.UserID().empty());
}

// An empty token counts as no news and must not erase a token already received.
TEST_F(CredentialsTest, AnEmptyPushTokenKeepsThePresentOne) {
    credentials.OnGetFCMToken("abc");
    credentials.OnGetFCMToken("");
    EXPECT_EQ(credentials.FCMToken(), "abc");
}

TEST_F(CredentialsTest, ABackendThatDoesNotAnswerNeverLeadsToAGuestAccount) {
    // The code and the code sign-in are lost to the connection: the player keeps the account the backend
    // still holds, so the sign-in fails (and is tried again by its caller) instead of offering a new one.
    notices.online = false;
    // The same empty code led to a question in the earlier test; here the probe answers offline,
    // so no notice appears and the attempt simply fails.
    gameService.code.clear();
    SignIn(true);
    EXPECT_TRUE(notices.shown.empty());
    EXPECT_EQ(failed, 1);
    // The fallback is on in each sign-in here, so this count shows that it alone does not open the
    // guest road.
    EXPECT_EQ(authentication.anonymous, 0);

    gameService.code = "c0de";
    authentication.codeResult = {{platform::Outcome::Failed, "the connection is down"}, std::nullopt};
    SignIn(true);
    EXPECT_TRUE(notices.shown.empty());
    EXPECT_EQ(failed, 2);
    EXPECT_FALSE(credentials.HasUser());

    notices.online = true;
    authentication.codeResult = {{platform::Outcome::Done, {}},
                                 platform::CloudUser{"player_1", "Ann", false}};
    SignIn(true);
    EXPECT_EQ(credentials.UserID(), "player_1") << "the retry finds the same account";
    EXPECT_EQ(authentication.anonymous, 0);
}
