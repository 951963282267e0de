/*
 * Maps a language to its folder code and its name, and a device's language string to a supported
 * language; input that matches nothing ends at English in all three.
 */
#include "game/framework/localization/localization_language.h"

#include <boost/describe/enum_to_string.hpp>

#include <cctype>
#include <string>

namespace veloria {

std::string_view LanguageCode(LocalizationLanguage language) {
    // The strings stand in the order of the enumerator values: ChineseTraditional is 9, so
    // codes[9] gives "cht".
    static constexpr std::array<std::string_view, kLanguageCount> codes = {
        "ru", "en", "pt", "fr", "es", "th", "de", "it", "ar", "cht", "chs"};
    const auto index = static_cast<int>(language);
    if (index < 0 || index >= kLanguageCount) return "en";
    return codes[static_cast<std::size_t>(index)];
}

std::string_view LanguageName(LocalizationLanguage language) {
    return boost::describe::enum_to_string(language, "English");
}

// "pt_BR" is cut at "_" to "pt", and "DE-at" is cut and lowered to "de"; an empty string matches
// no code and gives the default.
LocalizationLanguage LanguageForSystem(std::string_view systemLanguage) {
    std::string code;
    for (const char c : systemLanguage) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code == "ru" || code == "be" || code == "uk") return LocalizationLanguage::Russian;
    if (code == "pt") return LocalizationLanguage::Portuguese;
    if (code == "fr") return LocalizationLanguage::French;
    if (code == "es") return LocalizationLanguage::Spanish;
    if (code == "th") return LocalizationLanguage::Thai;
    if (code == "de") return LocalizationLanguage::German;
    if (code == "it") return LocalizationLanguage::Italian;
    return kDefaultLanguage;
}

}  // namespace veloria
