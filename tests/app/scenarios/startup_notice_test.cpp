// The blocking notice as a player sees it: in front of a screen, with its icon, its text and its button, and
// gone again once confirmed.
#include "app/playtest/playtest.h"
#include "game/framework/localization/localization.h"
#include "game/framework/localization/localization_container.h"
#include "game/startup/connectivity/connection_checker.h"
#include "platform/preferences.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

/// The installed content with the notice placed over the first screen, as the start-up scene places it.
std::filesystem::path ContentWithTheNotice(const std::filesystem::path& at) {
    const auto content = std::filesystem::path(VELORIA_BINARY_DIR) / "content";
    std::filesystem::remove_all(at);
    std::filesystem::copy(content, at, std::filesystem::copy_options::recursive);
    std::ifstream in(at / "scenes" / "gallery.xml");
    std::stringstream text;
    text << in.rdbuf();
    std::string scene = text.str();
    scene.insert(scene.rfind("</Scene>"), "  <Use template=\"ui/connection_checker\"/>\n");
    std::ofstream(at / "scenes" / "gallery.xml") << scene;
    return at;
}

/// The language preference only: the notice's texts come from the installed English texts.
class NoPreferences final : public platform::IPreferences {
public:
    [[nodiscard]] bool HasKey(std::string_view) const override { return false; }
    [[nodiscard]] std::string GetString(std::string_view, std::string_view fallback) const override {
        return std::string(fallback);
    }
    [[nodiscard]] std::int64_t GetInt(std::string_view, std::int64_t fallback) const override {
        return fallback;
    }
    [[nodiscard]] double GetFloat(std::string_view, double fallback) const override { return fallback; }
    void SetString(std::string_view, std::string_view) override {}
    void SetInt(std::string_view, std::int64_t) override {}
    void SetFloat(std::string_view, double) override {}
    void DeleteKey(std::string_view) override {}
    void DeleteAll() override {}
    void Save() override {}
};

}  // namespace

TEST(StartupNoticeScenario, ShowsAboveTheScreenAndItsButtonAnswers) {
    auto options = scenario::GalleryOptions("startup-notice");
    const auto content = ContentWithTheNotice(options.game.dataDir.string() + "-content");
    options.game.contentDir = content;
    veloria::Playtest playtest(options);
    std::string screen;
    playtest.output = [&screen](const std::string& line) { screen += line + "\n"; };
    // Screenshots need the drawing context, which is made when the first script that takes one starts.
    const char* shots = std::getenv("VELORIA_SHOTS");
    const std::string folder = shots ? shots : "";
    ASSERT_EQ(scenario::Play(playtest,
                             folder.empty() ? "wait 0.5" : "wait 0.5\nshot " + folder + "/notice_before.png"),
              "");
    NoPreferences preferences;
    veloria::Localization texts(veloria::LocalizationContainer::LoadFolder(content / "text"), preferences,
                                "en");
    auto* notice = veloria::ConnectionChecker::Instance();
    ASSERT_NE(notice, nullptr);

    int confirmed = 0;
    notice->ShowCustomNotification("FAILED_TO_LOAD_GAME", [&] {
        ++confirmed;
        notice->HideNotification();
    });
    std::string script = "wait 0.5\nscreen\nuntil ConfirmButton\n";
    if (!folder.empty()) script += "shot " + folder + "/notice_failed.png\n";
    script += "tap ConfirmButton\nwait 0.5";
    ASSERT_EQ(scenario::Play(playtest, script), "") << screen;
    EXPECT_NE(screen.find("The salon could not open this time."), std::string::npos) << screen;
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(notice->IsHidden());

    notice->ShowNotification({}, {});
    script = "wait 0.5\n";
    if (!folder.empty()) script += "shot " + folder + "/notice_connection.png\n";
    ASSERT_EQ(scenario::Play(playtest, script), "");
    std::filesystem::remove_all(content);
}
