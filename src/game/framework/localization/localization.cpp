/*
 * Loads the languages once, picks a current id and answers lookups from that id's table. The id is
 * held twice: lookups read the plain integer, while subscribers watch the property. Stored texts
 * keep their braces, which are converted in each returned copy.
 */
#include "game/framework/localization/localization.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/text/case_mapping.h"
#include "platform/preferences.h"

#include <algorithm>

namespace veloria {
namespace {

// Ids beyond the enumeration name no loaded language; they are kept within its range of values.
constexpr std::int64_t kLastLanguageId = 255;

struct InstanceSlot {
    Localization* instance = nullptr;
};

// Lookup is exact, so table keys must be upper case already: "shop_title" finds "SHOP_TITLE". Keys
// with a byte from 0x80 up need the full case mapping, with "en" fixed so the result does not vary
// with the player's language.
std::string KeyCase(std::string_view key) {
    const bool ascii =
        std::all_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) return engine::UpperCase(key, "en");
    std::string upper(key);
    for (auto& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

std::string BracesToTags(std::string text) {
    std::replace(text.begin(), text.end(), '{', '<');
    std::replace(text.begin(), text.end(), '}', '>');
    return text;
}

}  // namespace

Localization::Localization(LocalizationContainer container, platform::IPreferences& preferences,
                           std::string_view systemLanguage)
    : _container(std::move(container)), _preferences(preferences) {
    auto& slot = engine::Global<InstanceSlot>::Get();
    if (slot.instance) {
        engine::log::Error("[Localization] A second localization service was made; the first one stays");
    } else {
        slot.instance = this;
    }
    const auto stored = _preferences.GetInt(kLanguagePreference, -1);
    // The clamp runs before the narrowing to int, so a stored 5000000000 becomes 255 instead of
    // being cut down to an unrelated id.
    _currentLanguageId = stored < 0 ? static_cast<int>(LanguageForSystem(systemLanguage))
                                    : static_cast<int>(std::min<std::int64_t>(stored, kLastLanguageId));
    _languages = _container.LoadLanguages();
    _currentLanguage.Set(static_cast<LocalizationLanguage>(_currentLanguageId));
}

Localization::~Localization() {
    if (!engine::Global<InstanceSlot>::Exists()) return;
    auto& slot = engine::Global<InstanceSlot>::Get();
    // A refused second instance leaves the slot alone when it is destroyed.
    if (slot.instance == this) slot.instance = nullptr;
}

Localization* Localization::Instance() {
    return engine::Global<InstanceSlot>::Exists() ? engine::Global<InstanceSlot>::Get().instance : nullptr;
}

std::string Localization::GetText(std::string_view key) const {
    if (key.empty()) return std::string(kNoKeyText);
    const auto language = _languages.find(_currentLanguageId);
    if (language == _languages.end()) {
        engine::log::Warning("[Localization] Key wasn't found {}", key);
        return std::string(key);
    }
    if (const auto* text = language->second.Find(KeyCase(key))) return BracesToTags(*text);
    return std::string(key);
}

bool Localization::HasText(std::string_view key) const {
    const std::string text = GetText(key);
    // Compares with the key as passed in: text "OK" counts as missing for key "OK" but as present
    // for key "ok".
    return !text.empty() && text != key && text != kNoKeyText;
}

std::optional<std::vector<std::string>> Localization::GetStringsWithKey(std::string_view fragment) const {
    if (fragment.empty()) return std::nullopt;
    const auto language = _languages.find(_currentLanguageId);
    if (language == _languages.end()) return std::nullopt;
    std::vector<std::string> texts;
    for (const auto& [key, text] : language->second.Entries()) {
        // The fragment is not upper-cased as in GetText, so it must match the case of the stored
        // keys.
        if (key.find(fragment) != std::string::npos) texts.push_back(BracesToTags(text));
    }
    if (texts.empty()) return std::nullopt;
    return texts;
}

void Localization::SetLanguage(int languageId) {
    // Relies on ids running from 0 without gaps: with three languages loaded, id 3 falls back to
    // the default.
    if (languageId < 0 || languageId >= static_cast<int>(_languages.size())) {
        languageId = static_cast<int>(kDefaultLanguage);
    }
    // The integer changes before either notification, so listeners calling GetText get the new
    // language. During OnSwitchLanguage the property still holds the previous value.
    _currentLanguageId = languageId;
    _preferences.SetInt(kLanguagePreference, languageId);
    _onSwitchLanguage.Raise();
    _currentLanguage.Set(static_cast<LocalizationLanguage>(languageId));
}

std::string_view Localization::CurrentLanguageString() const {
    // The constructor accepts ids up to 255, so the range is tested before the code lookup.
    if (_currentLanguageId < 0 || _currentLanguageId >= kLanguageCount) return "en";
    return LanguageCode(static_cast<LocalizationLanguage>(_currentLanguageId));
}

}  // namespace veloria
