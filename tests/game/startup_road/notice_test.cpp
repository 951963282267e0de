// The blocking notice panel built from its template: one notice at a time, its button, and the looped probe.
#include "../framework_windows/windows_fixture.h"
#include "game/framework/windows/in_game_toast_message.h"
#include "game/startup/connectivity/connection_checker.h"
#include "platform/web_client.h"

#include "engine/ui/label.h"

using namespace veloria;

namespace {

/// Answers every probe at once with the status it is set to, and counts them.
class CountingWeb final : public platform::IWebClient {
public:
    // The callback runs before Get returns unless hold is set, so a caller that loops on failures
    // is back with its next request as soon as it is allowed to ask. The time limit is only
    // recorded, never enforced.
    void Get(const std::string&, std::map<std::string, std::string>,
             std::function<void(const platform::WebResponse&)> done,
             std::shared_ptr<platform::TransferProgress>, std::chrono::milliseconds limit) override {
        ++requests;
        lastLimit = limit;
        // A held request stays open: nothing here calls the kept callbacks, so only the caller's
        // own cancellation can end the wait.
        if (hold) {
            held.push_back(std::move(done));
            return;
        }
        // The first field stays true even for 503 or 0, so the checker has to judge the connection
        // by the status.
        done({true, status, "1800000000000", ""});
    }
    [[nodiscard]] std::string FunctionAddress(const std::string& name) const override {
        return "http://localhost/" + name;
    }
    int status = 200;
    int requests = 0;
    bool hold = false;
    std::chrono::milliseconds lastLimit{};
    std::vector<std::function<void(const platform::WebResponse&)>> held;
};

class NoticeTest : public veloria::testing::WindowsTest {
protected:
    NoticeTest()
        : toast(*Build("ui/toast_message").GetComponent<veloria::InGameToastMessage>()),
          checker(*Build("ui/connection_checker").GetComponent<ConnectionChecker>()) {
        checker.Inject(web, toast);
        // Every key the checker announces is collected, which lets a test tell a shown notice from
        // a dropped one.
        checker.FailedToLoad.Subscribe(listener, [this](const std::string& key) { raised.push_back(key); });
    }
    engine::Node& Panel() { return *checker.GetNode().FindDeep("Notice"); }
    std::string Text() {
        return checker.GetNode().FindDeep("Text")->GetComponent<engine::Label>()->PlainText();
    }

    CountingWeb web;
    veloria::InGameToastMessage& toast;
    ConnectionChecker& checker;
    std::vector<std::string> raised;
};

}  // namespace

TEST_F(NoticeTest, ShowsOneNoticeAtATimeAndItsButtonRunsOnlyItsAction) {
    EXPECT_TRUE(checker.IsHidden());
    EXPECT_FALSE(Panel().ActiveSelf());
    int confirmed = 0;
    checker.ShowCustomNotification("FAILED_TO_LOAD_GAME", [&] { ++confirmed; });
    // The second call must be dropped whole: the text and the raised keys stay those of the first,
    // and its action would fail the test if the tap below reached it.
    checker.ShowCustomNotification("UPDATE_AVAILABLE", [] { FAIL() << "a second notice is dropped"; });
    Play(0.4f);
    EXPECT_EQ(Text(), "FAILED_TO_LOAD_GAME");
    EXPECT_EQ(raised, (std::vector<std::string>{"FAILED_TO_LOAD_GAME"}));
    EXPECT_TRUE(checker.GetNode().FindDeep("ErrorIcon")->ActiveSelf());
    EXPECT_FALSE(checker.GetNode().FindDeep("InternetIcon")->ActiveSelf());
    Tap(*checker.GetNode().FindDeep("ConfirmButton"));
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(checker.IsHidden()) << "hiding is the action's business";
    checker.HideNotification();
    // IsHidden changes at once, while the panel node stays active until the hide animation is
    // over, hence the wait before the next check.
    EXPECT_TRUE(checker.IsHidden());
    Play(0.4f);
    EXPECT_FALSE(Panel().ActiveSelf());
}

TEST_F(NoticeTest, AShowDuringTheHideAnimationLeavesThePanelUp) {
    checker.ShowCustomNotification("FAILED_TO_LOAD_GAME", {});
    Play(0.4f);
    checker.HideNotification();
    Play(0.1f);
    // This arrives 0.1 seconds into the hide. If the end of that animation still ran, it would
    // switch the panel off within the next half second.
    checker.ShowCustomNotification("UPDATE_AVAILABLE", {});
    Play(0.5f);
    EXPECT_TRUE(Panel().ActiveSelf());
    EXPECT_EQ(Text(), "UPDATE_AVAILABLE");
}

TEST_F(NoticeTest, TheConnectionNoticeProbesUntilTheBackendAnswersThenHidesBeforeRestoring) {
    web.status = 503;
    bool hiddenWhenRestored = false;
    int restored = 0;
    checker.ShowNotification({}, [&] {
        ++restored;
        // Read inside the callback, because after it returns both orders of hiding and restoring
        // would look the same.
        hiddenWhenRestored = checker.IsHidden();
    });
    checker.ShowCustomNotification("FAILED_TO_LOAD_GAME", {});
    EXPECT_TRUE(raised.empty()) << "dropped while the connection notice shows, without raising";
    Play(0.5f);
    EXPECT_EQ(Text(), "CONNECTION_LOST");
    EXPECT_TRUE(checker.GetNode().FindDeep("InternetIcon")->ActiveSelf());
    EXPECT_GT(web.requests, 5) << "one probe after another";
    EXPECT_EQ(web.lastLimit, ConnectionChecker::kProbeLimit) << "every probe has a time limit";
    EXPECT_EQ(restored, 0);
    // No call is needed to notice the change: the next probe of the running loop reads the new
    // status.
    web.status = 200;
    Play(0.1f);
    EXPECT_EQ(restored, 1);
    EXPECT_TRUE(hiddenWhenRestored);
    const int requests = web.requests;
    Play(0.5f);
    EXPECT_EQ(web.requests, requests) << "the loop has ended";
}

TEST_F(NoticeTest, ProbesAnswerByStatusAndTheCallersOwnCancellationCountsAsConnected) {
    struct Case {
        int status;
        bool online;
    };
    // Both 200 and 204 count as online, so the check is not tied to one success code.
    for (const Case c : {Case{200, true}, Case{204, true}, Case{500, false}, Case{0, false}}) {
        web.status = c.status;
        std::optional<bool> answer;
        // The lambda captures nothing and takes its state as parameters. A coroutine keeps its
        // parameters in its own frame, but captures stay in the lambda object, which the task
        // could outlive.
        auto probe = [](ConnectionChecker& checker, std::optional<bool>& out) -> engine::Task<> {
            out = co_await checker.CheckConnection({});
        };
        runtime.GetScheduler().Start(listener, probe(checker, answer));
        Play(0.1f);
        EXPECT_EQ(answer, c.online) << c.status;
    }
    web.hold = true;
    engine::CancellationSource cancel;
    std::optional<bool> answer;
    auto probe = [](ConnectionChecker& checker, engine::CancellationToken token,
                    std::optional<bool>& out) -> engine::Task<> {
        out = co_await checker.CheckConnection(token);
    };
    runtime.GetScheduler().Start(listener, probe(checker, cancel.Token(), answer));
    Play(0.1f);
    EXPECT_FALSE(answer);
    cancel.Cancel();
    Play(0.1f);
    // The reply is still held, so this true comes from the cancellation alone; a caller that gave
    // up is not told that the connection is lost.
    EXPECT_EQ(answer, true);
}
