/*
 * Keeps a key's translations in a small list with at most one entry per language, which Find
 * searches for the other methods. AddTranslation checks Find before it appends, so the first text
 * of a language stays.
 */
#include "game/framework/localization/localization_token.h"

#include <algorithm>

namespace veloria {

// The pointer leads into _translations and may dangle once another translation is added.
const LocalizationTokenTranslation* LocalizationToken::Find(LocalizationLanguage language) const {
    const auto it =
        std::find_if(_translations.begin(), _translations.end(),
                     [&](const LocalizationTokenTranslation& t) { return t.Language == language; });
    return it == _translations.end() ? nullptr : &*it;
}

const std::string& LocalizationToken::GetTranslation(LocalizationLanguage language) const {
    const auto* translation = Find(language);
    return translation && !translation->Value.empty() ? translation->Value : _key;
}

std::string LocalizationToken::Get(LocalizationLanguage language) const {
    const auto* translation = Find(language);
    return translation ? translation->Value : std::string();
}

void LocalizationToken::AddTranslation(LocalizationLanguage language, std::string value) {
    if (Find(language)) return;
    _translations.push_back({language, std::move(value)});
}

std::vector<LocalizationLanguage> LocalizationToken::GetMissingTranslations(
    const std::vector<LocalizationLanguage>& languages) const {
    std::vector<LocalizationLanguage> missing;
    for (const auto language : languages) {
        // An empty text still counts as a translation here, although GetTranslation shows the key
        // for it.
        if (!Find(language)) missing.push_back(language);
    }
    return missing;
}

}  // namespace veloria
