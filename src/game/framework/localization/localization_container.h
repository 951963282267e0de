#pragma once

#include "game/framework/localization/language.h"
#include "game/framework/localization/localization_token.h"

#include <cstdint>

#include <boost/describe/enum.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

/// Where a text is used: everywhere, in a cut-scene dialogue (keyed by dialogue and node), or by a manager.
enum class TextScope : std::uint8_t { General = 0, Dialogues = 1, Managers = 2 };
BOOST_DESCRIBE_ENUM(TextScope, General, Dialogues, Managers)

/// The tokens of one scope, in the order of the text files.
struct LocalizationScope {
    TextScope Scope = TextScope::General;
    std::vector<LocalizationToken> Tokens;
};

/// Every text of the game in every language, read from the text folder (content/text/README.md describes it).
class LocalizationContainer {
public:
    /// Reads the text folder. Files that cannot be read, texts that are not strings, keys not in upper case
    /// and keys written twice for one language are logged with their file, and go to `problems` when given;
    /// the rest still loads, the first text of a key winning.
    [[nodiscard]] static LocalizationContainer LoadFolder(const std::filesystem::path& folder,
                                                          std::vector<std::string>* problems = nullptr);

    /// The first scope of that kind; one is added when there is none.
    LocalizationScope& GetScope(TextScope scope);
    [[nodiscard]] const std::vector<LocalizationScope>& Scopes() const { return _scopes; }
    std::vector<LocalizationToken>& GetTokens(TextScope scope) { return GetScope(scope).Tokens; }

    /// Every language with its texts, dialogues left out; the first occurrence of a key wins, also across
    /// scopes, and a missing or empty translation shows the key.
    [[nodiscard]] std::map<int, Language> LoadLanguages() const;

    /// The key of a dialogue node's line: the dialogue's name with spaces as "_", upper-cased, then "_" and
    /// the node's id ("SALON_OPENING_12").
    [[nodiscard]] static std::string GenerateTokenKey(std::string_view dialogueName, int nodeId);

    /// The line of a dialogue node in `language`. Without a token it gives the generated key and false; with
    /// one, its translation (the key when that is missing) and whether that differs from the key.
    bool TryGetDialogueLocalization(std::string_view dialogueName, int nodeId, LocalizationLanguage language,
                                    std::string& text) const;

private:
    std::vector<LocalizationScope> _scopes;
};

}  // namespace veloria
