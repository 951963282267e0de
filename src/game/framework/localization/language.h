#pragma once

#include "game/framework/localization/localization_language.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace veloria {

/// The texts of one language by key, kept in the order they were added (tips and quotes are read in that
/// order).
class Language {
public:
    Language(LocalizationLanguage language)
        : _id(static_cast<int>(language)), _name(LanguageName(language)) {}

    [[nodiscard]] int Id() const { return _id; }
    /// The language's enumerator name ("English").
    [[nodiscard]] const std::string& Name() const { return _name; }

    /// Adds a text; a key that is already there keeps its first text.
    void Add(std::string key, std::string text);
    [[nodiscard]] const std::string* Find(std::string_view key) const;
    [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& Entries() const { return _entries; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    int _id;
    std::string _name;
    std::vector<std::pair<std::string, std::string>> _entries;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> _index;
};

}  // namespace veloria
