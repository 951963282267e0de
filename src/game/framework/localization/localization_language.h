#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

#include <array>
#include <string_view>

namespace veloria {

/// The languages of the game's texts, numbered as stored in the "AppLang" preference.
enum class LocalizationLanguage : std::uint8_t {
    Russian = 0,
    English = 1,
    Portuguese = 2,
    French = 3,
    Spanish = 4,
    Thai = 5,
    German = 6,
    Italian = 7,
    Arabic = 8,
    ChineseTraditional = 9,
    ChineseSimplified = 10,
};
BOOST_DESCRIBE_ENUM(LocalizationLanguage, Russian, English, Portuguese, French, Spanish, Thai, German,
                    Italian, Arabic, ChineseTraditional, ChineseSimplified)

inline constexpr int kLanguageCount = 11;
inline constexpr LocalizationLanguage kDefaultLanguage = LocalizationLanguage::English;

/// The language's code, which names its folder of texts and is reported to analytics ("en", "cht").
[[nodiscard]] std::string_view LanguageCode(LocalizationLanguage language);

/// The enumerator's name ("English").
[[nodiscard]] std::string_view LanguageName(LocalizationLanguage language);

/// The language chosen at the first start for the device's system language, given as an ISO 639 code with an
/// optional region ("uk", "pt_BR", "de-AT"). Arabic and Chinese are never chosen by themselves.
[[nodiscard]] LocalizationLanguage LanguageForSystem(std::string_view systemLanguage);

}  // namespace veloria
