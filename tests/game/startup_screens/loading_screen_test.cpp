/*
 * Drives the loading overlay through its public calls and checks what the player and the crash
 * reports get to see. The fixture builds the template with fakes and counts OnLoadingFinished, so
 * a test can tell a closed screen from one that also announced it. ShowLoading takes a condition
 * and optionally a progress source; the tests change the captured variables and let Play carry
 * them to the bar. Other tests cover error reporting, low memory, tips, the screen's camera and
 * the contact mail.
 */
#include "game/startup/loading/loading_screen.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/localization/localization.h"
#include "game/framework/memory_preferences.h"
#include "game/framework_windows/windows_fixture.h"
#include "game/hud_popups/popup_fakes.h"

#include "engine/core/log.h"
#include "engine/core/log_listener.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_manager.h"
#include "platform/memory_preferences.h"
#include "platform/reports.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace veloria {
namespace {

/// Registers for no messages.
class SilentPush : public platform::IPushMessaging {
public:
    void SetListener(std::function<void(const std::string&)>,
                     std::function<void(const std::string&, const std::string&)>) override {}
    void Start() override {}
};

class LoadingScreenTest : public testing::WindowsTest {
protected:
    LoadingScreenTest() {
        engine::Node& built =
            BuildMarkup(R"(<Use template="ui/loading_screen"/>)", [this](engine::Node& node) {
                node.GetComponent<LoadingScreen>()->Inject(runtime.GetScenes(), device, credentials,
                                                           connection, preferences, push);
            });
        screen = built.GetComponent<LoadingScreen>();
        EventsHolder<OnLoadingFinished>::Subscribe(
            listener, std::function<void(const OnLoadingFinished&)>([this](auto&) { ++finished; }));
    }

    // The fakes take the journal in their initialisers, and members are built in declaration
    // order, so it has to stay above them.
    popups_test::Journal journal;
    popups_test::FakeDevice device{journal};
    popups_test::FakeCredentials credentials{journal};
    popups_test::FakeConnection connection{journal};
    platform::MemoryPreferences preferences;
    SilentPush push;
    LoadingScreen* screen = nullptr;
    int finished = 0;
};

class LinesReporter : public platform::ICrashReporter {
public:
    void SetUserId(const std::string&) override {}
    void Log(const std::string& line) override { lines.push_back(line); }
    void RecordError(const std::string&, const std::string&, const std::string&) override {}
    std::vector<std::string> lines;
};

TEST_F(LoadingScreenTest, ErrorsFromAnyThreadBecomeCrashReportLinesUntilTheReporterGoes) {
    LinesReporter reporter;
    screen->ReportErrorsTo(&reporter, "1.2.3");
    engine::log::Warning("only a warning");
    engine::log::Error("the salon cannot be built");
    // Joined at once, so the second error is logged after the first and the expected order of
    // lines is fixed.
    std::thread([] { engine::log::Error("a download failed"); }).join();
    Frame();
    // The warning is absent: of the three messages only the two errors become lines, each behind
    // the prefix with the version.
    EXPECT_EQ(reporter.lines,
              (std::vector<std::string>{"Credentials: . Version: 1.2.3 \nthe salon cannot be built",
                                        "Credentials: . Version: 1.2.3 \na download failed"}));
    // The reporter is a local that dies before the fixture's screen, so it has to be detached
    // before the test ends.
    screen->ReportErrorsTo(nullptr, "");
    engine::log::Error("after the reporter");
    Frame();
    EXPECT_EQ(reporter.lines.size(), 2u);
}

TEST_F(LoadingScreenTest, ShortOfMemoryTheGameSaysSoInTheCrashReportsAndSaves) {
    LinesReporter reporter;
    screen->ReportErrorsTo(&reporter, "1.2.3");
    engine::Subject<> lowMemory;
    screen->WatchMemory(lowMemory);
    int saves = 0;
    EventsHolder<OnNeedsToSave>::Subscribe(
        listener, std::function<void(const OnNeedsToSave&)>([&](auto&) { ++saves; }));
    // No frame runs between this and the checks: the report line and the save request both come
    // out of Raise itself.
    lowMemory.Raise();
    EXPECT_EQ(reporter.lines, std::vector<std::string>{"User has low memory "});
    EXPECT_EQ(saves, 1);
    screen->ReportErrorsTo(nullptr, "");
}

TEST_F(LoadingScreenTest, AMetConditionShowsAFullBarForHalfASecondThenCloses) {
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsActive());
    // The condition holds from the start, so the bar shows 1 although the progress source says
    // 0.3. The screen is still up after 0.4 s and gone after 0.6 s, which brackets the half
    // second.
    screen->ShowLoading([] { return true; }, [] { return 0.3f; });
    EXPECT_TRUE(screen->IsActive());
    Frame();
    EXPECT_FLOAT_EQ(screen->Progress(), 1);
    Play(0.4f);
    EXPECT_TRUE(screen->IsActive());
    EXPECT_EQ(finished, 0);
    Play(0.2f);
    EXPECT_FALSE(screen->IsActive());
    EXPECT_EQ(finished, 1);
    Play(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(LoadingScreenTest, TheBarFollowsProgressAndShowsMoreThanFullAsFull) {
    bool done = false;
    float progress = 0.25f;
    // Both lambdas capture by reference, so the assignments below reach the running loop without
    // another call.
    screen->ShowLoading([&] { return done; }, [&] { return progress; });
    Play(0.1f);
    EXPECT_FLOAT_EQ(screen->Progress(), 0.25f);
    progress = 1.1f;
    Play(0.1f);
    EXPECT_FLOAT_EQ(screen->Progress(), 1);
    screen->ShowLoading([] { return true; });  // joins the running loop, keeps the progress source
    progress = 0.5f;
    Play(0.1f);
    EXPECT_FLOAT_EQ(screen->Progress(), 0.5f);
    done = true;
    Play(0.7f);
    EXPECT_FALSE(screen->IsActive());
    EXPECT_EQ(finished, 1);
}

TEST_F(LoadingScreenTest, AConditionQueuedDuringTheTailKeepsTheOverlayAndRestartsTheBar) {
    screen->ShowLoading([] { return true; }, [] { return 0.0f; });
    Play(0.3f);
    bool later = false;
    // Arrives 0.3 s into the half-second tail. At 0.7 s the first condition alone would have
    // closed the screen, but the new one holds it open, and both together end in a single finished
    // event.
    screen->ShowLoading([&] { return later; });
    Play(0.4f);
    EXPECT_TRUE(screen->IsActive());
    EXPECT_FLOAT_EQ(screen->Progress(), 0) << "the bar starts again from 0";
    EXPECT_EQ(finished, 0);
    later = true;
    Play(0.7f);
    EXPECT_FALSE(screen->IsActive());
    EXPECT_EQ(finished, 1);
}

TEST_F(LoadingScreenTest, ItsCameraDrawsOnlyWhileNoGameSceneIsLoaded) {
    // Counts on the loading screen being the last root of the scene; a root added after it would
    // change which camera is looked up.
    auto* camera = scene().Roots().back()->GetComponentInChildren<engine::Camera>(true);
    ASSERT_NE(camera, nullptr);
    engine::SceneManager& scenes = runtime.GetScenes();
    scenes.Register(7, "MainScene", [](engine::Scene&) -> engine::Task<> { co_return; });
    bool done = false;
    screen->ShowLoading([&] { return done; });
    Frame();
    EXPECT_TRUE(camera->Enabled());
    engine::Owner owner;
    // The scene manager is passed as a parameter, not captured: a coroutine keeps its parameters,
    // while the captures would die with the temporary lambda.
    runtime.GetScheduler().Start(
        owner, [](engine::SceneManager& s) -> engine::Task<> { co_await s.Load("MainScene"); }(scenes));
    Play(0.1f);
    EXPECT_FALSE(camera->Enabled()) << "the game's own camera draws once its scene is there";
    done = true;
    // Covers the closing tail as well; the camera must not come back on while the game scene stays
    // loaded.
    Play(0.7f);
    EXPECT_FALSE(camera->Enabled());
}

TEST_F(LoadingScreenTest, TipsComeAtMostOneEveryTwoSecondsAndEachOnce) {
    // Hides the fixture's member of the same name, which is of another type than the one used for
    // Localization here.
    veloria::testing::MemoryPreferences preferences;
    Localization localization(LocalizationContainer::LoadFolder(VELORIA_SOURCE_DIR "/content/text"),
                              preferences, "en");
    const auto all = *localization.GetStringsWithKey("LOADING_STRING_");
    ASSERT_GE(all.size(), 3u);
    screen->ShowLoading([] { return false; });
    std::set<std::string> seen;
    // Five requests within half a second; only the first may pick a tip, and the one left on
    // screen is noted below. The next request comes at 0.5 + 1.2 = 1.7 s and is dropped; another
    // 0.4 s makes 2.1 s, so the loop after it starts outside the two seconds.
    for (int i = 0; i < 5; ++i) {
        screen->UpdateRandomLabel();
        Play(0.1f);
    }
    seen.insert(screen->Text());
    Play(1.2f);
    screen->UpdateRandomLabel();
    EXPECT_EQ(seen.count(screen->Text()), 1u) << "a request inside the two seconds is dropped";
    Play(0.4f);
    // Starts at 1 because one tip has been shown already. Each of the others must be new, and 2.1
    // s between requests keeps clear of the limit.
    for (std::size_t i = 1; i < all.size(); ++i) {
        screen->UpdateRandomLabel();
        EXPECT_TRUE(seen.insert(screen->Text()).second) << "tip shown twice: " << screen->Text();
        Play(2.1f);
    }
    // With all tips used up, a request must leave the status text alone rather than start the list
    // again.
    screen->UpdateTextLabel("status");
    screen->UpdateRandomLabel();
    EXPECT_EQ(screen->Text(), "status") << "no tips are left";
}

TEST_F(LoadingScreenTest, AFailureShowsItsTextAndTheContactButton) {
    EXPECT_FALSE(screen->SupportShown());
    screen->OnFail("UPDATE_DATA_FAIL");
    EXPECT_TRUE(screen->SupportShown());
    EXPECT_EQ(screen->Text(), "UPDATE_DATA_FAIL");
}

TEST(LoadingContactTest, OutsideValuesCannotChangeTheMail) {
    // The model and the device name carry characters that mean something in a mail link. The last
    // argument is in link form already, so its %20 must stay as it is and not become %2520, while
    // each # in it still turns into %23.
    const std::string link =
        LoadingScreen::ContactLink("help@veloria.example", "u-1_A", "Pixel 9&cc=x@evil.test",
                                   "Anna's phone\r\nBcc: x@evil.test", "GL ES", "Pull%20###%2001");
    EXPECT_EQ(
        link.rfind("mailto:help@veloria.example?subject=I%20have%20a%20trouble&body=My%20UUID:%20u-1_A", 0),
        0u);
    EXPECT_NE(link.find("Device%20model:%20Pixel%209%26cc%3Dx%40evil.test%0ADevice%20name:%20Anna%27s%"
                        "20phone%0D%0ABcc%3A"),
              std::string::npos)
        << link;
    EXPECT_NE(link.find("Failed_CORS_log:%0APull%20%23%23%23%2001"), std::string::npos) << link;
    // A raw & would start another header field, so the one from the model must appear as %26.
    EXPECT_EQ(std::count(link.begin(), link.end(), '&'), 1) << "only the body separator";
    EXPECT_EQ(link.find_first_of("\r\n '"), std::string::npos);
}

TEST_F(LoadingScreenTest, FailedStepsAreLoggedInLinkForm) {
    screen->AppendFailedStep("PullSaveResponsibility");
    screen->AppendFailedStep("TimeResponsibility");
    const auto& log = screen->FailedStepsLog();
    // rfind with position 0 matches only at the start, so this tests a prefix.
    EXPECT_EQ(log.rfind("PullSaveResponsibility%20###%20", 0), 0u) << log;
    EXPECT_NE(log.find("TimeResponsibility%20###%20"), std::string::npos);
    EXPECT_EQ(log.find(' '), std::string::npos);
}

}  // namespace
}  // namespace veloria
