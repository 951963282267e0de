/*
 * Loads the game's JSON texts, kept in one folder per language, into tokens grouped by scope, and
 * looks texts up in them. LoadFolder walks scopes, then languages, then sorted files, and ReadFile
 * turns each accepted entry into a new token or one more translation of a known one. That nesting
 * decides the order of tokens and which of two duplicates wins. LoadLanguages flattens the scopes
 * other than dialogues into one table per language, while TryGetDialogueLocalization searches the
 * dialogue scope by a generated key.
 */
#include "game/framework/localization/localization_container.h"

#include "backend/bounded_json.h"
#include "engine/core/log.h"
#include "engine/text/case_mapping.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <unordered_map>

namespace veloria {
namespace {

struct ScopeFolder {
    TextScope scope;
    const char* subfolder;  ///< below the language's folder; empty for the language's folder itself
};
// The order in which scopes are searched for a key.
constexpr ScopeFolder kScopeFolders[] = {
    {TextScope::General, ""}, {TextScope::Managers, "managers"}, {TextScope::Dialogues, "dialogues"}};

// A folder that does not exist gives no files instead of an exception, so a language may lack a
// scope's subfolder. Subfolders are not entered, which keeps "managers" and "dialogues" out of the
// general scope.
std::vector<std::filesystem::path> TextFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory order is unspecified, so the sort is what makes the token order and the winning
    // duplicate repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

// Of the letters only a to z are refused: "COINS_2" passes, "Coins" does not, and neither does an
// empty key.
bool IsStoredKey(std::string_view key) {
    return !key.empty() && std::none_of(key.begin(), key.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

struct Loading {
    std::vector<std::string>* problems = nullptr;
    /// The file that first gave each key its text, per language.
    std::map<std::pair<LocalizationLanguage, std::string>, std::string> firstFile;

    void Problem(const std::filesystem::path& file, const std::string& message) {
        const std::string line = file.string() + ": " + message;
        engine::log::Error("[Localization] {}", line);
        if (problems) problems->push_back(line);
    }
};

/// Reads one file of texts into the scope; tokens are matched by key so each language adds its translation.
void ReadFile(const std::filesystem::path& file, LocalizationLanguage language, LocalizationScope& scope,
              std::unordered_map<std::string, std::size_t>& index, Loading& loading) {
    std::ifstream stream(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    // ordered_json keeps the entries as the file lists them; plain json would sort them by key and
    // lose the token order.
    const auto document = backend::ParseBoundedJson<nlohmann::ordered_json>(text);
    if (document.is_discarded() || !document.is_object()) {
        loading.Problem(file, "not a JSON object of texts");
        return;
    }
    const std::string group = file.stem().string();
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string()) {
            loading.Problem(file, "the text of " + key + " is not a string");
            continue;
        }
        if (!IsStoredKey(key)) {
            loading.Problem(file, "the key " + key + " is not in upper case");
            continue;
        }
        // One Loading serves the whole load, so a key in a language's own folder also blocks the
        // same key in that language's "managers" folder. The same key in another language makes a
        // different pair and passes.
        const auto [first, isFirst] = loading.firstFile.emplace(std::make_pair(language, key), file.string());
        if (!isFirst) {
            loading.Problem(file, "the key " + key + " is already in " + first->second);
            continue;
        }
        // The index holds positions, not pointers, because growing Tokens can move its elements.
        // With 5 tokens a new key gets 5 and lands in Tokens[5]; the next language finds that 5
        // and adds its text there.
        auto [it, added] = index.emplace(key, scope.Tokens.size());
        if (added) scope.Tokens.emplace_back(key, group);
        scope.Tokens[it->second].AddTranslation(language, value.get<std::string>());
    }
}

}  // namespace

LocalizationContainer LocalizationContainer::LoadFolder(const std::filesystem::path& folder,
                                                        std::vector<std::string>* problems) {
    LocalizationContainer container;
    Loading loading{problems, {}};
    // English is the source language, so its files set the order of the tokens.
    std::vector<LocalizationLanguage> languages{kDefaultLanguage};
    for (int id = 0; id < kLanguageCount; ++id) {
        if (id != static_cast<int>(kDefaultLanguage))
            languages.push_back(static_cast<LocalizationLanguage>(id));
    }
    for (const auto& scopeFolder : kScopeFolders) {
        // This reference must not be used after the next GetScope call, which may add a scope and
        // move this one.
        auto& scope = container.GetScope(scopeFolder.scope);
        std::unordered_map<std::string, std::size_t> index;
        for (const auto language : languages) {
            const auto languageFolder = folder / std::string(LanguageCode(language)) / scopeFolder.subfolder;
            for (const auto& file : TextFiles(languageFolder))
                ReadFile(file, language, scope, index, loading);
        }
    }
    return container;
}

LocalizationScope& LocalizationContainer::GetScope(TextScope scope) {
    for (auto& existing : _scopes) {
        if (existing.Scope == scope) return existing;
    }
    _scopes.push_back({scope, {}});
    return _scopes.back();
}

std::map<int, Language> LocalizationContainer::LoadLanguages() const {
    std::map<int, Language> languages;
    for (int id = 0; id < kLanguageCount; ++id) {
        const auto languageId = static_cast<LocalizationLanguage>(id);
        Language language(languageId);
        for (const auto& scope : _scopes) {
            if (scope.Scope == TextScope::Dialogues) continue;
            for (const auto& token : scope.Tokens)
                language.Add(token.Key(), token.GetTranslation(languageId));
        }
        languages.emplace(id, std::move(language));
    }
    return languages;
}

// "Salon Opening" with 12 becomes "Salon_Opening", then "SALON_OPENING", then "SALON_OPENING_12".
// The mapping is asked for in "en" whatever language is shown.
std::string LocalizationContainer::GenerateTokenKey(std::string_view dialogueName, int nodeId) {
    std::string name(dialogueName);
    std::replace(name.begin(), name.end(), ' ', '_');
    return engine::UpperCase(name, "en") + "_" + std::to_string(nodeId);
}

bool LocalizationContainer::TryGetDialogueLocalization(std::string_view dialogueName, int nodeId,
                                                       LocalizationLanguage language,
                                                       std::string& text) const {
    const std::string key = GenerateTokenKey(dialogueName, nodeId);
    for (const auto& scope : _scopes) {
        if (scope.Scope != TextScope::Dialogues) continue;
        for (const auto& token : scope.Tokens) {
            if (token.Key() != key) continue;
            text = token.GetTranslation(language);
            // GetTranslation falls back to the key, so a token without text in this language ends
            // as false here, with the key in `text`.
            return text != key;
        }
        break;  // only the first dialogue scope counts
    }
    text = key;
    return false;
}

}  // namespace veloria
