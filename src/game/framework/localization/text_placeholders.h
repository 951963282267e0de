#pragma once

#include <string>
#include <string_view>

namespace veloria {

/// The names a text may ask for with "[var name]", "[var salonname]" and "[var catname]".
struct TextVariables {
    std::string PlayerName;
    std::string SalonName;
    std::string PetName;
};

/// What a quest's description puts in place of its marks: "@" the target, "*" the quest's argument (the
/// player's name for the argument "Player"), "!" the argument's own text in capitals.
struct QuestDescriptionValues {
    /// The target as it is shown (its short form, say).
    std::string Target;
    /// A target of 1 drops the placeholder with the word before it: "Serve @ customers" reads "Serve".
    bool SingleTarget = false;
    std::string AdditionalData;
    /// The argument's translation; "!" is left as written without an argument.
    std::string AdditionalDataText;
};

/// The text with every "[var ...]" placeholder replaced by its variable (an unknown name by nothing), in one
/// pass from left to right: what was put in is never read again, and a placeholder without its "]" stays as
/// written. Names go in as plain text, so markup in a name shows as typed.
[[nodiscard]] std::string ReplaceTextVariables(std::string_view text, const TextVariables& variables);

/// A quest description with its marks and "[var ...]" placeholders filled in the same single pass.
[[nodiscard]] std::string FillQuestDescription(std::string_view text, const QuestDescriptionValues& values,
                                               const TextVariables& variables);

}  // namespace veloria
