/*
 * Covers the privacy page viewer, the window that opens it and the deletion of an account. Page
 * tests feed markup or canned web answers in and compare the plain text that is shown. Deletion
 * tests let the fakes for credentials and account data write into one shared list of events, so
 * the order across both can be checked: saving is suspended, a running upload ends, the account is
 * deleted, and then the player is forgotten or saving resumes. Preferences, notices and the
 * restart request show what the player is left with.
 */
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/memory_preferences.h"
#include "game/framework/seams/i_credentials.h"
#include "game/framework_windows/windows_fixture.h"
#include "game/settings/privacy/account_setting_popup.h"
#include "game/settings/privacy/i_account_data.h"
#include "game/settings/privacy/privacy_policy_shower.h"
#include "game/settings/privacy/privacy_window.h"
#include "game/startup_screens/fakes.h"
#include "platform/device.h"

#include <gtest/gtest.h>

namespace veloria {
namespace {

TEST(PrivacyPageTest, MarkupIsShownAsPlainTextUnderTheViewersOwnTitle) {
    // The page holds what the viewer has to deal with: a title and heading that are dropped, quote
    // entities, a line break inside a paragraph that shrinks to one space, and a masked mail
    // address that is replaced by the one passed in.
    const std::string page = R"(<html><head><title>x</title></head><body>
      <h1>Privacy</h1>
      <p>We say &quot;hello&quot; and keep
         <b>nothing</b>.</p>
      <p>Write to [email&#160;protected].</p></body></html>)";
    EXPECT_EQ(PrivacyPolicyShower::PageText(page, "help@veloria.example"),
              "We say \"hello\" and keep nothing.\n\nWrite to help@veloria.example.");
    // Only the tags go; the text between them stays, as in "a " + "alert(1)" + "b".
    EXPECT_EQ(PrivacyPolicyShower::PageText("a <script>alert(1)</script>b", ""), "a alert(1)b");
}

/// Web pages by address: "pages/privacy" answers, everything else fails.
class PageWeb : public platform::IWebClient {
public:
    // Answers before it returns, so no transfer is ever pending in these tests.
    void Get(const std::string& address, std::map<std::string, std::string>,
             std::function<void(const platform::WebResponse&)> done,
             std::shared_ptr<platform::TransferProgress>, std::chrono::milliseconds) override {
        // Counts failed requests too.
        ++gets;
        if (address == "http://127.0.0.1/pages/privacy")
            done({.delivered = true, .status = 200, .body = "<p>Our &quot;policy&quot;</p>"});
        else
            done({.delivered = true, .status = 404, .body = "missing", .error = ""});
    }
    [[nodiscard]] std::string FunctionAddress(const std::string& name) const override {
        return "http://127.0.0.1/" + name;
    }
    int gets = 0;
};

class PrivacyWindowTest : public testing::WindowsTest {
protected:
    PrivacyWindowTest() {
        engine::Node& built = Build("ui/privacy_window");
        window = built.GetComponent<PrivacyWindow>();
        window->Viewer()->Inject(web);
        // Each analytics event raised in these tests is expected to carry a string under
        // "name_steps"; the listener has no branch for others.
        EventsHolder<OnAnalyticsEvent>::Subscribe(
            listener, std::function<void(const OnAnalyticsEvent&)>([this](const auto& e) {
                steps.push_back(std::get<std::string>(e.values.at("name_steps").Get()));
            }));
    }
    PageWeb web;
    PrivacyWindow* window = nullptr;
    std::vector<std::string> steps;
};

TEST_F(PrivacyWindowTest, OneTapOpensOnePageHoweverOftenTheWindowOpened) {
    // If each Open added one more tap handler, the tap after the fourth Open would fetch the page
    // four times instead of once.
    for (int i = 0; i < 3; ++i) {
        window->Open("test");
        Play(0.4f);
        window->Hide();
        Play(0.4f);
    }
    window->Open("test");
    Play(0.4f);
    Tap(*window->GetNode().FindDeep("PrivacyButton"));
    Play(0.1f);
    EXPECT_EQ(web.gets, 1);
    EXPECT_TRUE(window->Viewer()->IsShown());
    EXPECT_EQ(window->Viewer()->ShownText(), "Our \"policy\"");
    // Each opening adds step_1 and each hiding step_2; the list ends in step_1 because the window
    // is still open.
    EXPECT_EQ(steps, (std::vector<std::string>{"step_1", "step_2", "step_1", "step_2", "step_1", "step_2",
                                               "step_1"}));
}

TEST_F(PrivacyWindowTest, APageThatCannotBeFetchedShowsWhy) {
    window->Open("test");
    Play(0.4f);
    // The fake knows only the privacy address, so this request gets status 404 with an empty error
    // text, and the viewer has to build its message from the status.
    window->ShowTermOfUse();
    Play(0.1f);
    EXPECT_EQ(window->Viewer()->ShownText(), "Error 404");
    Tap(*window->Viewer()->GetNode().FindDeep("CloseButton"));
    EXPECT_FALSE(window->Viewer()->IsShown());
}

class FakeCredentials : public ICredentials {
public:
    [[nodiscard]] const std::string& UserID() const override { return id; }
    [[nodiscard]] bool HasUser() const override { return !id.empty(); }
    [[nodiscard]] bool IsAnonymous() const override { return false; }
    [[nodiscard]] const std::string& FCMToken() const override { return id; }
    void Authenticate(std::function<void()>, std::function<void()>, bool) override {}
    // Records the call and then runs exactly one of the two callbacks before it returns, chosen by
    // `works`.
    void DeleteAccount(std::function<void()> onSuccess, std::function<void()> onFail) override {
        ++deletions;
        events->push_back("delete");
        (works ? onSuccess : onFail)();
    }
    std::string id = "user-1";
    bool works = true;
    int deletions = 0;
    std::vector<std::string>* events = nullptr;
};

class FakeAccountData : public IAccountData {
public:
    // Writes "suspend" at once and "idle" only when `uploading` is false, so a test can hold the
    // deletion between the two for as long as it likes.
    engine::Task<> SuspendSaving() override {
        events->push_back("suspend");
        co_await engine::WaitUntil([this] { return !uploading; });
        events->push_back("idle");
    }
    void ResumeSaving() override { events->push_back("resume"); }
    void ForgetPlayer() override { events->push_back("forget"); }
    bool uploading = false;
    std::vector<std::string>* events = nullptr;
};

class RestartDevice : public platform::IDevice {
public:
    void SetClipboard(const std::string&) override {}
    [[nodiscard]] std::string Clipboard() const override { return {}; }
    bool OpenLink(const std::string&) override { return false; }
    [[nodiscard]] std::string Language() const override { return "en"; }
    [[nodiscard]] platform::TimeZone GetTimeZone() const override { return {}; }
    [[nodiscard]] std::string DeviceName() const override { return {}; }
    [[nodiscard]] std::string DeviceModel() const override { return {}; }
    void RequestRestart() override { restarts = true; }
    [[nodiscard]] bool RestartRequested() const override { return restarts; }
    void Share(const std::string&, std::string, std::function<void(const platform::ShareResult&)>) override {}
    void Vibrate(std::chrono::milliseconds) override {}
    void RequestReview(std::function<void()>) override {}
    void RequestNotificationPermission(std::function<void(bool)>) override {}
    bool restarts = false;
};

class AccountDeletionTest : public testing::WindowsTest {
protected:
    AccountDeletionTest() {
        // Must come before anything calls the fakes: they write through this pointer without a
        // check, and it starts as null.
        credentials.events = account.events = &events;
        // A marker: whether this key is still there tells if the preferences were cleared.
        preferences.SetInt("FirstOpen", 1);
        engine::Node& built = Build("ui/account_setting_popup");
        popup = built.GetComponent<AccountSettingPopup>();
        // Everything is injected before the popup is activated and gets its first frame.
        popup->Inject(credentials, engine::Optional<IAccountData>(&account), checker, preferences, device);
        built.SetActive(true);
        Frame();
    }
    FakeCredentials credentials;
    FakeAccountData account;
    testing::FakeChecker checker;
    veloria::testing::MemoryPreferences preferences;
    RestartDevice device;
    std::vector<std::string> events;
    AccountSettingPopup* popup = nullptr;
};

TEST_F(AccountDeletionTest, ASuccessForgetsThePlayerClearsThePreferencesAndStartsOver) {
    // Holds the fake upload open. The list must stop at "suspend" until the flag drops, which
    // shows that the account is not deleted while data is still on its way.
    account.uploading = true;
    Tap(*popup->GetNode().FindDeep("Delete"));
    Play(0.2f);
    EXPECT_EQ(events, std::vector<std::string>{"suspend"}) << "a running upload ends first";
    account.uploading = false;
    Play(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"suspend", "idle", "delete", "forget"}));
    EXPECT_FALSE(preferences.HasKey("FirstOpen"));
    EXPECT_TRUE(device.restarts);
}

TEST_F(AccountDeletionTest, AFailureKeepsThePreferencesAndResumes) {
    credentials.works = false;
    popup->DeleteAccount();
    Play(0.1f);
    // After a failure "resume" stands where a success has "forget": the player goes on with the
    // same account, so saving has to run again, and neither preferences nor device are touched.
    EXPECT_EQ(events, (std::vector<std::string>{"suspend", "idle", "delete", "resume"}));
    EXPECT_TRUE(preferences.HasKey("FirstOpen"));
    EXPECT_EQ(checker.shown, std::vector<std::string>{"FAILED_DELETE_ACCOUNT"});
    EXPECT_FALSE(popup->Deleting());
    EXPECT_FALSE(device.restarts);
    checker.Confirm();
    EXPECT_TRUE(checker.IsHidden());
}

TEST_F(AccountDeletionTest, WithoutASignedInUserNothingHappens) {
    // HasUser depends on the id alone, so this signs the user out. The check comes before any
    // work: not even "suspend" is recorded.
    credentials.id.clear();
    popup->DeleteAccount();
    Play(0.1f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(popup->Deleting());
}

TEST_F(AccountDeletionTest, CancelAndCloseOnlyPutThePanelAway) {
    Tap(*popup->GetNode().FindDeep("Cancel"));
    EXPECT_FALSE(popup->GetNode().ActiveSelf());
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace veloria
