/*
 * Fills placeholders in game texts by copying the input to a new string from left to right.
 * ReplaceTextVariables handles only "[var ...]", while FillQuestDescription also handles the quest
 * marks. Both leave placeholders to TryVariable, which appends the value and returns the index to
 * go on from.
 */
#include "game/framework/localization/text_placeholders.h"

#include "engine/core/log.h"
#include "engine/text/case_mapping.h"
#include "engine/text/rich_text.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace veloria {

namespace {

constexpr std::string_view kVariableOpening = "[var";

// Spaces and case do not matter: "Salon Name" is reduced to "salonname" before the comparison.
std::string VariableValue(std::string_view name, const TextVariables& variables) {
    std::string key;
    for (const char c : name)
        if (!std::isspace(static_cast<unsigned char>(c)))
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (key == "name") return engine::EscapeTags(variables.PlayerName);
    if (key == "salonname") return engine::EscapeTags(variables.SalonName);
    if (key == "catname") return engine::EscapeTags(variables.PetName);
    return {};
}

/// Replaces the placeholder that starts at `at`, when it is closed; the index past what was read.
std::size_t TryVariable(std::string_view text, std::size_t at, const TextVariables& variables,
                        std::string& out) {
    const std::size_t close = text.find(']', at);
    if (close == std::string_view::npos) {
        // Only the "[" is copied, so the caller reads on from the next character and still fills
        // any quest marks that follow.
        out += text[at];
        return at + 1;
    }
    // The name starts after "[var" and one separator.
    const std::size_t nameStart = std::min(at + kVariableOpening.size() + 1, close);
    // In "[var name]" at 0 the name starts at 5 and "]" is at 9, so four characters are taken. For
    // "[var]" the minimum holds the start at 4, the "]" itself, which gives an empty name.
    out += VariableValue(text.substr(nameStart, close - nameStart), variables);
    return close + 1;
}

bool StartsVariable(std::string_view text, std::size_t at) {
    return text.substr(at, kVariableOpening.size()) == kVariableOpening;
}

}  // namespace

std::string ReplaceTextVariables(std::string_view text, const TextVariables& variables) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (StartsVariable(text, i)) {
            i = TryVariable(text, i, variables, out);
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::string FillQuestDescription(std::string_view text, const QuestDescriptionValues& values,
                                 const TextVariables& variables) {
    std::string out;
    out.reserve(text.size() + 16);
    // Where the output stood before the last character of the text (not byte) was copied, to cut the word
    // before "@".
    std::size_t beforePrevious = 0;
    std::size_t beforeCurrent = 0;
    bool cutChecked = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // UTF-8 continuation bytes have the form 10xxxxxx and are passed over, so a cut never
        // splits a character. For "Serve @ customers" the output is 5 long before the space and 6
        // before "@", so beforePrevious is 5 and the cut leaves "Serve".
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            beforePrevious = beforeCurrent;
            beforeCurrent = out.size();
        }
        if (c == '@') {
            if (values.SingleTarget && !cutChecked) {
                // Set even when there is nothing to cut, so after a leading "@" every later one is
                // filled in with the target too.
                cutChecked = true;
                if (i > 0) {
                    out.resize(beforePrevious);
                    return out;
                }
                static bool logged = false;
                if (!std::exchange(logged, true))
                    engine::log::Warning("A quest text starts with its target mark and keeps it: {}", text);
            }
            out += values.Target;
            ++i;
        } else if (c == '*') {
            out += values.AdditionalData == "Player" ? engine::EscapeTags(variables.PlayerName)
                                                     : engine::EscapeTags(values.AdditionalData);
            ++i;
        } else if (c == '!' && !values.AdditionalData.empty()) {
            // The test is on the argument, not its text: with an argument whose text is empty, the
            // "!" disappears.
            out += engine::UpperCase(values.AdditionalDataText);
            ++i;
        } else if (StartsVariable(text, i)) {
            i = TryVariable(text, i, variables, out);
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

}  // namespace veloria
