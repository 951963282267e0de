/*
 * Compares the translated JSON texts under content/text with the English ones and checks that the
 * game's fonts can draw them. ReadTexts turns a file into a key-to-text map, MarkersOf reduces a
 * text to what translators must keep, and Translations lists the language folders. One test walks
 * from English to the languages to find gaps, another walks back to find leftovers. Problems are
 * mostly recorded as non-fatal failures, so a single run reports them together. Counters at the
 * end of the long scans keep an empty scan from passing.
 */
#include "engine/text/font_library.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kTexts = std::filesystem::path(VELORIA_SOURCE_DIR) / "content/text";

/// What a text must keep in any language: the values the code puts in and the rich-text tags.
struct Markers {
    // A symbol that does not occur has no entry, so two texts without it compare equal with no
    // zero counts to match up.
    std::map<char, int> placeholders;  ///< count of each of '*', '@' and '#' outside tags
    std::vector<std::string>
        tags;  ///< every "{...}" or "<...>" tag, sorted, since a translation may move them

    // Compares counts and tags member by member. The tags must already be sorted, or a translation
    // that only moved them would differ.
    bool operator==(const Markers&) const = default;
};

// Scans byte by byte, which suits UTF-8: the symbols looked for are ASCII, and no byte of a
// multi-byte character can equal one of them.
Markers MarkersOf(const std::string& text) {
    Markers markers;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{' || text[i] == '<') {
            const auto end = text.find(text[i] == '{' ? '}' : '>', i);
            // A tag that is never closed takes the rest of the text as its value, so a translation
            // that lost a closing bracket differs from the English text.
            if (end == std::string::npos) {
                markers.tags.push_back(text.substr(i));
                break;
            }
            // The length includes both brackets: in "{a}b" the start is 0 and the end 2, which
            // gives the 3 characters "{a}".
            markers.tags.push_back(text.substr(i, end - i + 1));
            // Jumps to the closing bracket and lets the loop step past it. Without this, the '#'
            // in {color=#FF0000} would count as a placeholder.
            i = end;
        } else if (text[i] == '*' || text[i] == '@' || text[i] == '#') {
            ++markers.placeholders[text[i]];
        }
    }
    std::sort(markers.tags.begin(), markers.tags.end());
    return markers;
}

// Writes the markers for a failure message: one '*' and one "<b>" tag become "1x* <b> ".
std::string Describe(const Markers& markers) {
    std::string text;
    for (const auto& [symbol, count] : markers.placeholders)
        text += std::to_string(count) + "x" + symbol + " ";
    for (const auto& tag : markers.tags) text += tag + " ";
    return text.empty() ? "nothing" : text;
}

/// A file of texts as key to text; fails the test when it is not a JSON object of strings.
std::map<std::string, std::string> ReadTexts(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // The last argument turns exceptions off, so a missing or malformed file gives a discarded
    // value, which is tested below.
    const auto document = nlohmann::json::parse(stream, nullptr, false);
    std::map<std::string, std::string> texts;
    if (document.is_discarded() || !document.is_object()) {
        // ADD_FAILURE marks the test as failed but lets it go on, so callers get an empty map and
        // still look at the remaining files.
        ADD_FAILURE() << file << " is not a JSON object";
        return texts;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_string())
            texts.emplace(key, value.get<std::string>());
        else
            ADD_FAILURE() << file << ": the text of " << key << " is not a string";
    }
    return texts;
}

std::vector<std::filesystem::path> Translations() {
    std::vector<std::filesystem::path> languages;
    for (const auto& entry : std::filesystem::directory_iterator(kTexts)) {
        // Loose files beside the folders are skipped, and English is left out because it is what
        // the others are measured against.
        if (entry.is_directory() && entry.path().filename() != "en") languages.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps the failure messages in the same order on
    // every machine.
    std::sort(languages.begin(), languages.end());
    return languages;
}

TEST(Translations, TenLanguagesAreWritten) {
    std::set<std::string> codes;
    for (const auto& folder : Translations()) codes.insert(folder.filename().string());
    EXPECT_EQ(codes, (std::set<std::string>{"ar", "chs", "cht", "de", "es", "fr", "it", "pt", "ru", "th"}));
}

// A text a language lacks shows its key on screen, so every English text is written in every language, with
// the same markers; a key English dropped is a leftover.
TEST(Translations, EachLanguageHasEveryEnglishTextWithItsMarkers) {
    int compared = 0;
    const auto english = kTexts / "en";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(english)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // The path below the English folder is joined to each language folder, so popups.json in
        // en is compared with popups.json in de.
        const auto relative = std::filesystem::relative(entry.path(), english);
        const auto englishTexts = ReadTexts(entry.path());
        for (const auto& language : Translations()) {
            const std::string where = (language.filename() / relative).string();
            if (!std::filesystem::exists(language / relative)) {
                ADD_FAILURE() << where << " is missing";
                // One failure for the whole file is enough; reading on would add another for each
                // of its keys.
                continue;
            }
            const auto translated = ReadTexts(language / relative);
            for (const auto& [key, text] : englishTexts) {
                const auto it = translated.find(key);
                if (it == translated.end()) {
                    ADD_FAILURE() << where << " lacks " << key;
                    continue;
                }
                const auto expected = MarkersOf(text);
                const auto actual = MarkersOf(it->second);
                EXPECT_EQ(actual, expected) << where << ": " << key << " has " << Describe(actual)
                                            << " where English has " << Describe(expected);
                // Counts only pairs whose markers were really compared, since missing files and
                // missing keys leave the loop earlier.
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 0) << "no translated text was found under " << kTexts;
}

TEST(Translations, NoLanguageKeepsTextsEnglishDropped) {
    for (const auto& language : Translations()) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(language)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            const auto relative = std::filesystem::relative(entry.path(), language);
            const std::string where = (language.filename() / relative).string();
            if (!std::filesystem::exists(kTexts / "en" / relative)) {
                ADD_FAILURE() << where << " has no English file";
                continue;
            }
            // The reverse of the test above: keys are taken from the translation and looked up in
            // English, so renaming an English key fails here until the old one is removed from
            // each language.
            const auto english = ReadTexts(kTexts / "en" / relative);
            for (const auto& [key, text] : ReadTexts(entry.path())) {
                if (!english.contains(key))
                    ADD_FAILURE() << where << " has " << key << ", which English lacks";
            }
        }
    }
}

TEST(Translations, LanguageNamesStayInTheirOwnScript) {
    const auto english = ReadTexts(kTexts / "en/popups.json");
    for (const auto& language : Translations()) {
        const auto file = language / "popups.json";
        // A missing file, like a missing key below, is passed over here because the test of every
        // English text already reports it.
        if (!std::filesystem::exists(file)) continue;
        const auto translated = ReadTexts(file);
        for (const auto& [key, text] : english) {
            // The confirm text shares the prefix but is an ordinary sentence, so it is translated;
            // the other LANGUAGE_ texts must equal the English file's exactly.
            if (!key.starts_with("LANGUAGE_") || key == "LANGUAGE_RELOAD_CONFIRM") continue;
            const auto it = translated.find(key);
            if (it != translated.end()) EXPECT_EQ(it->second, text) << language.filename() << ": " << key;
        }
    }
}

// A character no face of the game's fonts holds is drawn as nothing, so every text of every language, Arabic
// aside (not offered), must be covered by both styles' fallback chains.
TEST(Translations, EveryCharacterOfEveryOfferedLanguageHasAGlyph) {
    engine::FontLibrary fonts;
    const std::vector<std::filesystem::path> folders{"/usr/share/fonts/truetype", "/usr/share/fonts"};
    ASSERT_TRUE(fonts.LoadGameFonts(folders)) << "the font packages in scripts/packages.txt are missing";
    int read = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kTexts)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const auto relative = std::filesystem::relative(entry.path(), kTexts);
        // The first part of the relative path is the language folder: "ar" for ar/popups.json.
        // English is not skipped, so its texts are checked too.
        if (*relative.begin() == "ar") continue;
        for (const auto& [key, text] : ReadTexts(entry.path())) {
            std::string plain;
            for (std::size_t i = 0; i < text.size(); ++i) {
                // Only brace tags are cut out. Angle-bracket tags stay in, so their characters
                // need glyphs as well.
                if (text[i] != '{') {
                    plain += text[i];
                    continue;
                }
                const auto end = text.find('}', i);
                // An unclosed brace drops the rest of the text from the glyph check, just as
                // MarkersOf takes the rest as a tag.
                if (end == std::string::npos) break;
                i = end;
            }
            // Each style is asked separately, so a character that only the regular faces hold
            // still fails for bold.
            for (const auto style : {engine::FontStyle::Regular, engine::FontStyle::Bold}) {
                for (const char32_t missing : fonts.MissingGlyphs(plain, style))
                    ADD_FAILURE() << relative.string() << ": " << key << " has U+" << std::hex
                                  << static_cast<std::uint32_t>(missing) << std::dec
                                  << ", which no face draws";
            }
            ++read;
        }
    }
    // The count is of texts, not files, and each text counts once however many styles are tried.
    EXPECT_GT(read, 1000);
}

TEST(Translations, MarkersAreFoundOutsideTags) {
    // The marker count itself must be right, or every comparison above passes vacuously.
    const auto markers = MarkersOf("{color=#FF0000}Buy * for @{/color} # <sprite=0>");
    EXPECT_EQ(markers.placeholders, (std::map<char, int>{{'*', 1}, {'@', 1}, {'#', 1}}));
    // The expected order is by byte value: '<' comes before '{', and "{/" before "{c".
    EXPECT_EQ(markers.tags, (std::vector<std::string>{"<sprite=0>", "{/color}", "{color=#FF0000}"}));
    EXPECT_NE(MarkersOf("Yours in * days"), MarkersOf("Yours in days"));
}

}  // namespace
