#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "game/framework/localization/language.h"
#include "game/framework/localization/localization_container.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class IPreferences;
}  // namespace platform

namespace veloria {

/// Every text the player reads, looked up by key in the current language. One instance lives for the whole
/// process; all languages are in memory from the start, and a language change rebuilds the screens by
/// reloading the game.
class Localization : public engine::Owner {
public:
    /// The preference that holds the chosen language id; below 0, or absent, means none was chosen.
    static constexpr std::string_view kLanguagePreference = "AppLang";
    static constexpr std::string_view kNoKeyText = "No key";

    /// Chooses the language from the preference, or at the first start from the device's system language
    /// (an ISO 639 code such as "uk" or "pt_BR"); the preference is only written by `SetLanguage`.
    Localization(LocalizationContainer container, platform::IPreferences& preferences,
                 std::string_view systemLanguage);
    ~Localization() override;

    /// The process-wide instance, for code the container does not create; null before one exists. A second
    /// instance made while the first lives is refused (logged) and never becomes the instance.
    [[nodiscard]] static Localization* Instance();

    /// The text of `key` (upper-cased) with "{" and "}" turned into "<" and ">", since tags are written with
    /// braces in the text files. A key without a text shows as itself; an empty key shows "No key".
    [[nodiscard]] std::string GetText(std::string_view key) const;
    /// True when `key` has a real text: not empty, not the key itself and not "No key".
    [[nodiscard]] bool HasText(std::string_view key) const;
    /// Every text of the current language whose key contains `fragment`, in file order; nothing when the
    /// fragment is empty or no key matches.
    [[nodiscard]] std::optional<std::vector<std::string>> GetStringsWithKey(std::string_view fragment) const;

    /// Selects a language by id (English for an id out of range), stores it and tells the listeners:
    /// `OnSwitchLanguage` first, then `CurrentLanguage`'s subscribers.
    void SetLanguage(int languageId);

    [[nodiscard]] int CurrentLanguageId() const { return _currentLanguageId; }
    [[nodiscard]] const engine::ReadOnlyProperty<LocalizationLanguage>& CurrentLanguage() const {
        return _currentLanguage;
    }
    /// The current language's code ("en" when the id names none), as analytics and the save record it.
    [[nodiscard]] std::string_view CurrentLanguageString() const;
    [[nodiscard]] const std::map<int, Language>& Languages() const { return _languages; }
    [[nodiscard]] const LocalizationContainer& Container() const { return _container; }
    [[nodiscard]] engine::Subject<>& OnSwitchLanguage() { return _onSwitchLanguage; }

private:
    LocalizationContainer _container;
    platform::IPreferences& _preferences;
    int _currentLanguageId = static_cast<int>(kDefaultLanguage);
    std::map<int, Language> _languages;
    engine::Property<LocalizationLanguage> _currentLanguage;
    engine::Subject<> _onSwitchLanguage;
};

}  // namespace veloria
