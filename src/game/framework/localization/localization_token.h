#pragma once

#include "game/framework/localization/localization_language.h"

#include <string>
#include <string_view>
#include <vector>

namespace veloria {

/// One translated text of a token.
struct LocalizationTokenTranslation {
    LocalizationLanguage Language = kDefaultLanguage;
    std::string Value;
};

/// One text key with its translations. Keys are stored in upper-case snake case, since lookups upper-case the
/// requested key.
class LocalizationToken {
public:
    LocalizationToken() = default;
    LocalizationToken(std::string key, std::string group) : _key(std::move(key)), _group(std::move(group)) {}

    [[nodiscard]] const std::string& Key() const { return _key; }
    /// The feature whose file holds the token.
    [[nodiscard]] const std::string& Group() const { return _group; }
    [[nodiscard]] const std::vector<LocalizationTokenTranslation>& Translations() const {
        return _translations;
    }

    /// The text in `language`; the key itself when there is none or it is empty, so a gap shows as the key.
    [[nodiscard]] const std::string& GetTranslation(LocalizationLanguage language) const;
    /// The text in `language`, or an empty text.
    [[nodiscard]] std::string Get(LocalizationLanguage language) const;
    /// Adds a translation; one already there for that language is kept.
    void AddTranslation(LocalizationLanguage language, std::string value);
    /// Those of `languages` that the token has no translation for.
    [[nodiscard]] std::vector<LocalizationLanguage> GetMissingTranslations(
        const std::vector<LocalizationLanguage>& languages) const;

private:
    [[nodiscard]] const LocalizationTokenTranslation* Find(LocalizationLanguage language) const;

    std::string _key;
    std::string _group;
    std::vector<LocalizationTokenTranslation> _translations;
};

}  // namespace veloria
