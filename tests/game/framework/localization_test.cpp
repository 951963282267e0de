/*
 * Covers text lookup from end to end: tokens grouped by scope go into a container, built by hand
 * or loaded from a folder of JSON files, and a Localization service answers by key in the current
 * language. That language comes from the stored preference if there is one, otherwise from the
 * system's language name. Missing or empty texts show their key rather than fail, and many
 * expectations here rest on that. The first live service also acts as the global instance behind
 * Localize.
 */
#include "game/framework/localization/localization.h"
#include "engine/core/lifetime.h"
#include "engine/core/process_state.h"
#include "game/framework/localization/localize.h"
#include "memory_preferences.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace veloria;
using L = LocalizationLanguage;

// Takes the pairs by value so that the texts can be moved into the token. Their order matters when
// a language appears twice, because a token keeps the first text it gets.
LocalizationToken Token(std::string key, std::vector<std::pair<L, std::string>> texts) {
    LocalizationToken token(std::move(key), "test");
    for (auto& [language, text] : texts) token.AddTranslation(language, std::move(text));
    return token;
}

LocalizationContainer SampleTexts() {
    LocalizationContainer container;
    auto& general = container.GetTokens(TextScope::General);
    general.push_back(Token("COINS", {{L::English, "Coins"}, {L::Russian, "Монеты"}, {L::French, "Pièces"}}));
    general.push_back(Token("BOLD_TITLE", {{L::English, "{b}Salon{/b}"}}));
    general.push_back(Token("EMPTY_ONE", {{L::English, ""}}));
    general.push_back(Token("LOADING_STRING_1", {{L::English, "Tip one"}}));
    general.push_back(Token("LOADING_STRING_2", {{L::English, "Tip {i}two{/i}"}}));
    container.GetTokens(TextScope::Dialogues).push_back(Token("SALON_OPENING_3", {{L::English, "Welcome!"}}));
    // COINS is in two scopes on purpose: a lookup has to find the General text, not this one.
    container.GetTokens(TextScope::Managers).push_back(Token("COINS", {{L::English, "Manager coins"}}));
    return container;
}

class LocalizationTest : public ::testing::Test {
protected:
    void TearDown() override { engine::ProcessState::ResetAll(); }
    // Shared by the services a test creates one after another, so a language stored through it is
    // what the next service reads.
    veloria::testing::MemoryPreferences _preferences;
};

}  // namespace

TEST_F(LocalizationTest, FirstStartChoosesFromTheSystemLanguageAndLaterTheStoredOne) {
    // Region and encoding are ignored after an underscore, hyphen or dot, as is letter case:
    // "pt_BR" gives Portuguese, "de-AT" German, "es.UTF-8" Spanish and "IT" Italian. Ukrainian and
    // Belarusian systems get Russian, and names without a match get English. That includes "ar",
    // although the language list has an Arabic entry.
    const struct {
        const char* system;
        L chosen;
    } cases[] = {{"uk", L::Russian},   {"be_BY", L::Russian}, {"ru", L::Russian}, {"pt_BR", L::Portuguese},
                 {"de-AT", L::German}, {"th", L::Thai},       {"ar", L::English}, {"zh_TW", L::English},
                 {"ja", L::English},   {"", L::English},      {"IT", L::Italian}, {"es.UTF-8", L::Spanish}};
    for (const auto& c : cases) {
        Localization localization(SampleTexts(), _preferences, c.system);
        EXPECT_EQ(localization.CurrentLanguage().Value(), c.chosen) << c.system;
        EXPECT_FALSE(_preferences.HasKey(Localization::kLanguagePreference));  // only SetLanguage writes it
    }
    // The stored 3 stands for French and wins over the system's "ru".
    _preferences.SetInt(Localization::kLanguagePreference, 3);
    Localization localization(SampleTexts(), _preferences, "ru");
    EXPECT_EQ(localization.CurrentLanguage().Value(), L::French);
    EXPECT_EQ(localization.GetText("COINS"), "Pièces");
    EXPECT_EQ(localization.CurrentLanguageString(), "fr");
}

TEST_F(LocalizationTest, LookupsByKey) {
    Localization localization(SampleTexts(), _preferences, "en");
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"COINS", "Coins"},                      // the General scope comes before Managers
        {"coins", "Coins"},                      // keys are upper-cased for the lookup
        {"bold_title", "<b>Salon</b>"},          // braces in the files are tags
        {"MISSING_{x}", "MISSING_{x}"},          // a key without text shows unchanged
        {"EMPTY_ONE", "EMPTY_ONE"},              // an empty translation shows its key
        {"SALON_OPENING_3", "SALON_OPENING_3"},  // dialogue lines are not general texts
        {"", "No key"},
    };
    for (const auto& c : cases) EXPECT_EQ(localization.GetText(c.key), c.text) << c.key;

    EXPECT_TRUE(localization.HasText("coins"));
    EXPECT_FALSE(localization.HasText("EMPTY_ONE"));
    EXPECT_FALSE(localization.HasText("MISSING"));
    EXPECT_FALSE(localization.HasText(""));
    EXPECT_EQ(localization.GetStringsWithKey("LOADING_STRING_"),
              (std::vector<std::string>{"Tip one", "Tip <i>two</i>"}));
    // No match gives an empty optional, not an empty list, so callers have to test the result
    // before using it. An empty prefix counts as no match instead of matching every key.
    EXPECT_FALSE(localization.GetStringsWithKey("FORTUNE_SPINNER_MOTIVATION_").has_value());
    EXPECT_FALSE(localization.GetStringsWithKey("").has_value());
}

TEST_F(LocalizationTest, AStoredLanguageThatIsNotLoadedShowsKeys) {
    _preferences.SetInt(Localization::kLanguagePreference, 42);
    Localization localization(SampleTexts(), _preferences, "en");
    // The key comes back as the caller wrote it, in lower case, even though the lookup itself uses
    // upper case. The language string falls back to "en" for the unknown id 42.
    EXPECT_EQ(localization.GetText("coins"), "coins");
    EXPECT_EQ(localization.CurrentLanguageString(), "en");
    EXPECT_FALSE(localization.GetStringsWithKey("LOADING").has_value());
}

TEST_F(LocalizationTest, SetLanguageStoresItAndTellsTheEventBeforeTheProperty) {
    Localization localization(SampleTexts(), _preferences, "en");
    engine::Owner owner;
    std::vector<std::string> calls;
    localization.OnSwitchLanguage().Subscribe(owner, [&] { calls.push_back("event"); });
    // Starting in English, SetLanguage(0) logs "event" first and "property 0" second. An event
    // listener therefore runs before the property's change listeners do.
    localization.CurrentLanguage().SubscribeChanges(owner, [&](L language) {
        calls.push_back("property " + std::to_string(static_cast<int>(language)));
    });

    localization.SetLanguage(0);
    EXPECT_EQ(localization.GetText("COINS"), "Монеты");
    EXPECT_EQ(_preferences.GetInt(Localization::kLanguagePreference, -1), 0);
    for (const int outOfRange : {-1, kLanguageCount}) {
        // Going back to 0 first means the 1 checked below can only come from the out-of-range
        // call. -1 and kLanguageCount are the nearest values outside the valid ids on either side,
        // and both select language 1, which is stored as well.
        localization.SetLanguage(0);
        localization.SetLanguage(outOfRange);
        EXPECT_EQ(localization.CurrentLanguageId(), 1);
        EXPECT_EQ(_preferences.GetInt(Localization::kLanguagePreference, -1), 1);
    }
    EXPECT_EQ(calls.front(), "event");
    EXPECT_EQ(calls[1], "property 0");
}

TEST_F(LocalizationTest, DialogueLinesByGeneratedKey) {
    const auto container = SampleTexts();
    // The name is upper-cased, its spaces become underscores and the line number is appended.
    EXPECT_EQ(LocalizationContainer::GenerateTokenKey("Salon opening", 3), "SALON_OPENING_3");
    std::string text;
    EXPECT_TRUE(container.TryGetDialogueLocalization("Salon opening", 3, L::English, text));
    EXPECT_EQ(text, "Welcome!");
    // On failure the function still writes to text: it holds the generated key, so a caller that
    // ignores the result shows the key rather than the previous line.
    EXPECT_FALSE(container.TryGetDialogueLocalization("Salon opening", 3, L::German, text));
    EXPECT_EQ(text, "SALON_OPENING_3");
    EXPECT_FALSE(container.TryGetDialogueLocalization("Salon opening", 4, L::English, text));
    EXPECT_EQ(text, "SALON_OPENING_4");
}

TEST_F(LocalizationTest, TokensKeepTheFirstTranslationOfALanguage) {
    auto token = Token("GEMS", {{L::English, "Gems"}});
    token.AddTranslation(L::English, "Jewels");
    // An empty text counts as present: German is not listed as missing below, though
    // GetTranslation shows the key for it. Get returns an empty string both for this and for a
    // language never added, so only GetMissingTranslations tells the two apart.
    token.AddTranslation(L::German, "");
    EXPECT_EQ(token.GetTranslation(L::English), "Gems");
    EXPECT_EQ(token.GetTranslation(L::German), "GEMS");
    EXPECT_EQ(token.Get(L::German), "");
    EXPECT_EQ(token.Get(L::Thai), "");
    EXPECT_EQ(token.GetMissingTranslations({L::English, L::German, L::Thai, L::Arabic}),
              (std::vector<L>{L::Thai, L::Arabic}));
}

TEST_F(LocalizationTest, OnlyTheFirstServiceIsTheInstance) {
    // With no service alive, Localize hands the key back unchanged.
    EXPECT_EQ(Localize("COINS"), "COINS");
    {
        Localization first(SampleTexts(), _preferences, "en");
        // Created while first is alive, so it does not take over the instance. Locals end in
        // reverse order, so second goes before first, and no instance remains after the block.
        Localization second(SampleTexts(), _preferences, "ru");
        EXPECT_EQ(Localization::Instance(), &first);
        EXPECT_EQ(Localize("coins"), "Coins");
        EXPECT_TRUE(HasLocalization("COINS"));
    }
    EXPECT_EQ(Localization::Instance(), nullptr);
}

TEST_F(LocalizationTest, LoadsTheTextFolderAndSkipsWhatItCannotRead) {
    // The process id keeps test runs at the same time from sharing a folder, and remove_all clears
    // what an earlier run with the same id may have left.
    const auto root =
        std::filesystem::temp_directory_path() / ("veloria-texts-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    auto write = [&](const std::filesystem::path& file, std::string_view text) {
        std::filesystem::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("en/hud.json", R"({"COINS": "Coins", "GEMS": "Gems", "lower_key": "x", "NUMBER": 5})");
    write("en/shop.json", R"({"SHOP_TITLE": "Shop", "COINS": "Shop coins"})");
    write("en/broken.json", R"({"SHOP_TITLE": )");
    write("ru/hud.json", R"({"COINS": "Монеты"})");
    write("en/managers/advisor.json", R"({"ADVISOR_NAME": "Mia"})");
    write("en/dialogues/salon_opening.json", R"({"SALON_OPENING_1": "Hello"})");

    std::vector<std::string> problems;
    const auto container = LocalizationContainer::LoadFolder(root, &problems);
    // The container has already read its texts, so the folder can go before the checks. Removing
    // it here also cleans up when the assertion on the next line ends the test.
    std::filesystem::remove_all(root);
    // One problem each for the broken file, the lower-case key, the number and the repeated COINS.
    // A bad entry costs only itself: the good keys beside it in hud.json and shop.json still load.
    ASSERT_EQ(problems.size(), 4u);
    auto reported = [&](std::string_view file, std::string_view what) {
        return std::any_of(problems.begin(), problems.end(), [&](const std::string& problem) {
            return problem.find(file) != std::string::npos && problem.find(what) != std::string::npos;
        });
    };
    EXPECT_TRUE(reported("broken.json", "not a JSON object"));
    EXPECT_TRUE(reported("hud.json", "lower_key is not in upper case"));
    EXPECT_TRUE(reported("hud.json", "NUMBER is not a string"));
    EXPECT_TRUE(reported("shop.json", "COINS is already in"));

    Localization localization(container, _preferences, "en");
    EXPECT_EQ(localization.GetText("COINS"), "Coins");  // the first file in name order wins
    EXPECT_EQ(localization.GetText("SHOP_TITLE"), "Shop");
    EXPECT_EQ(localization.GetText("ADVISOR_NAME"), "Mia");
    // A key in the wrong case is dropped, not converted, so its upper-case form finds nothing and
    // shows itself.
    EXPECT_EQ(localization.GetText("LOWER_KEY"), "LOWER_KEY");
    EXPECT_EQ(localization.GetText("NUMBER"), "NUMBER");
    EXPECT_EQ(localization.GetText("SALON_OPENING_1"), "SALON_OPENING_1");
    std::string line;
    EXPECT_TRUE(container.TryGetDialogueLocalization("salon opening", 1, L::English, line));
    EXPECT_EQ(line, "Hello");
    localization.SetLanguage(0);
    EXPECT_EQ(localization.GetText("COINS"), "Монеты");
    EXPECT_EQ(localization.GetText("GEMS"), "GEMS");  // no Russian text yet
}

TEST_F(LocalizationTest, TheGamesTextsLoadWithoutProblems) {
    std::vector<std::string> problems;
    const auto container = LocalizationContainer::LoadFolder(VELORIA_SOURCE_DIR "/content/text", &problems);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_FALSE(container.Scopes().front().Tokens.empty());
}
