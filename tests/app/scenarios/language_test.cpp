// The player's language reaches the texts written into scene files, not only those set from code.
#include "app/playtest/playtest.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct FirstScreen {
    const char* name;
    const char* deviceLocale;
    int chosenLanguage;  ///< the id the language list stores; -1 for none chosen yet
    const char* welcome;
    const char* accept;
};

TEST(LanguageScenario, ThePrivacyNoteOpensInThePlayersLanguage) {
    // The note is the first screen a new player sees, and its texts are keys in its template.
    const FirstScreen screens[] = {{"device-de", "de", -1, "Willkommen!", "Annehmen"},
                                   {"device-th", "th", -1, "ยินดีต้อนรับ!", "ยอมรับ"},
                                   {"chosen-chs", "en", 10, "欢迎！", "同意"}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        auto options = scenario::Options(std::string("language-") + screen.name);
        options.game.locale = screen.deviceLocale;
        std::filesystem::remove_all(options.game.dataDir);
        std::filesystem::create_directories(options.game.dataDir);
        if (screen.chosenLanguage >= 0)
            std::ofstream(options.game.dataDir / "preferences.json")
                << "{\"AppLang\": " << screen.chosenLanguage << "}";
        {
            veloria::Playtest playtest(options);
            EXPECT_EQ(scenario::Play(playtest, std::string("until \"") + screen.welcome + "\" 10"), "");
            EXPECT_EQ(scenario::Play(playtest, std::string("wait 0.5\ntap \"") + screen.accept +
                                                   "\"\nuntil Marker_MainArea/Box/Sticker 20"),
                      "")
                << "accepting the note in that language leads on to the salon";
        }
        std::filesystem::remove_all(options.game.dataDir);
    }
}

}  // namespace
