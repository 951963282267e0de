// The desktop device service and the push-messaging stand-in.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/core/dispatcher.h"
#include "platform/desktop_device.h"
#include "platform/file_writer.h"
#include "support/frames.h"
#include "support/server_process.h"

namespace {

using namespace platform;

class Device : public testing::Test {
protected:
    // The device keeps a callback that captures the fixture, so it must not outlive the test.
    DesktopDevice Make() {
        return DesktopDevice(_dispatcher, _writer, {_folder.Path(), [this](const std::string& url) {
                                                        _opened.push_back(url);
                                                        // The opener always reports success and launches
                                                        // nothing, so a false from OpenLink is the device's
                                                        // own refusal.
                                                        return true;
                                                    }});
    }

    testing_support::TemporaryFolder _folder;
    engine::Dispatcher _dispatcher;
    FileWriter _writer{_dispatcher};
    std::vector<std::string> _opened;
};

TEST_F(Device, OpensOnlyWebAndMailLinksAsGiven) {
    auto device = Make();
    // The percent escapes must reach the opener unchanged; decoding or encoding them again would
    // alter the subject and body.
    const std::string mail = "mailto:help@example.com?subject=I%20have%20a%20trouble&body=My%20UUID:%20abc";
    EXPECT_TRUE(device.OpenLink("https://example.com/privacy"));
    EXPECT_TRUE(device.OpenLink(mail));
    // Two of these begin with https and are refused for the space or line break inside, so
    // checking the scheme alone is not enough. The entry with a leading dash could be read as an
    // option by a command.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "-help", "https://a b",
                                "https://example.com/\n--x", "", "ftp://example.com"}) {
        EXPECT_FALSE(device.OpenLink(refused)) << refused;
    }
    // Exactly two entries also show that the opener was never called for a refused link.
    EXPECT_EQ(_opened, (std::vector<std::string>{"https://example.com/privacy", mail}));
}

TEST_F(Device, SharingWritesAFileAndSaysWhere) {
    auto device = Make();
    std::vector<ShareResult> results;
    device.Share("save.txt", "{\"Level\":3}", [&](const ShareResult& r) { results.push_back(r); });
    device.Share("../escape.txt", "x", [&](const ShareResult& r) { results.push_back(r); });
    // Neither the write nor the refusal may answer inside Share, so callers can rely on one order
    // of events.
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(testing_support::PlayUntilIdle(_dispatcher));
    ASSERT_EQ(results.size(), 2u);
    // The refusal needs no disk, so it can arrive first.
    const ShareResult& written = results[0].result.Ok() ? results[0] : results[1];
    const ShareResult& refused = results[0].result.Ok() ? results[1] : results[0];
    EXPECT_EQ(written.file, _folder.Path() / "shared" / "save.txt");
    EXPECT_EQ(ReadWholeFile(written.file), "{\"Level\":3}");
    EXPECT_FALSE(refused.result.Ok());
    // Joined to the shared folder, "../escape.txt" would land one level up, which is the path
    // checked here.
    EXPECT_FALSE(std::filesystem::exists(_folder.Path() / "escape.txt"));
}

TEST_F(Device, ReadsLanguageAndTimeZoneFromTheSystem) {
    auto device = Make();
    // These three variables take precedence over LANG when the message language is chosen, so any
    // left over from the machine would hide the value set below.
    unsetenv("LANGUAGE");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(device.Language(), "de");
    setenv("TZ", "Asia/Tokyo", 1);
    // Makes the C library read TZ again; a change of the variable alone may go unnoticed.
    tzset();
    auto zone = device.GetTimeZone();
    EXPECT_EQ(zone.name, "Asia/Tokyo");
    // Tokyo has no summer time, so 540 minutes holds on whatever day the test runs.
    EXPECT_EQ(zone.utcOffsetMinutes, 9 * 60);
    EXPECT_FALSE(device.DeviceName().empty());
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(device.DeviceModel().rfind("Linux", 0), 0u);
}

TEST_F(Device, ClipboardRoundTrips) {
    auto device = Make();
    // This test has not started SDL video yet, so the text must survive a round trip without it.
    device.SetClipboard("user id without a window");
    EXPECT_EQ(device.Clipboard(), "user id without a window");
    // Has to be set before the video subsystem starts, as SDL picks its driver then; this one
    // needs no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    device.SetClipboard("Ünïcode user id");
    EXPECT_EQ(device.Clipboard(), "Ünïcode user id");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(Device, StandInsAnswerInALaterFrame) {
    auto device = Make();
    bool reviewed = false;
    std::optional<bool> granted;
    device.RequestReview([&] { reviewed = true; });
    device.RequestNotificationPermission([&](bool g) { granted = g; });
    device.Vibrate(std::chrono::milliseconds(100));
    // While granted is empty no answer has come; a refusal would hold false and still count as an
    // answer.
    EXPECT_FALSE(reviewed || granted);
    ASSERT_TRUE(testing_support::PlayUntilIdle(_dispatcher));
    EXPECT_TRUE(reviewed);
    EXPECT_EQ(granted, true);
    EXPECT_FALSE(device.RestartRequested());
    device.RequestRestart();
    // Unlike the two requests above, the restart flag is visible at once, with no frame played.
    EXPECT_TRUE(device.RestartRequested());
}

TEST(PushMessaging, TokenAndMessagesArriveInALaterFrame) {
    engine::Dispatcher dispatcher;
    DesktopPushMessaging push(dispatcher);
    std::vector<std::string> events;
    // The listener is in place before Start, so the token has somewhere to go.
    push.SetListener(
        [&](const std::string& token) { events.push_back("token " + std::to_string(token.size())); },
        [&](const std::string& sender, const std::string& body) { events.push_back(sender + ": " + body); });
    push.Start();
    push.Deliver("veloria", "Your salon misses you");
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(testing_support::PlayUntilIdle(dispatcher));
    // Only the token's length is recorded, and the token must come before the message delivered
    // after Start.
    EXPECT_EQ(events, (std::vector<std::string>{"token 64", "veloria: Your salon misses you"}));
}

}  // namespace
