#include "game/startup/formulas/formula_text.h"

namespace veloria {

namespace {

// Written out by hand rather than with <regex>: the library's matcher recurses per character and a long
// hostile formula would overflow the stack.

bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
bool IsWordStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

/// Every word that begins with a letter or underscore, as a whole, between '<' and '>'. A word that begins
/// with a digit (1e9) is a number and stays.
std::string WrapVariablesWithBraces(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size();) {
        if (!IsWordChar(text[i])) {
            out += text[i++];
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && IsWordChar(text[end])) ++end;
        const std::string_view word = text.substr(i, end - i);
        if (IsWordStart(word.front())) {
            out += '<';
            out += word;
            out += '>';
        } else {
            out += word;
        }
        i = end;
    }
    return out;
}

/// [base^exponent] becomes Pow(base, exponent), taking the nearest '^' and then the nearest ']' on the line.
std::string ReplacePowerConstructs(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '[') {
            const std::size_t caret = text.find_first_of("^\n", i + 1);
            if (caret != std::string_view::npos && text[caret] == '^') {
                const std::size_t close = text.find_first_of("]\n", caret + 1);
                if (close != std::string_view::npos && text[close] == ']') {
                    out += "Pow(";
                    out += text.substr(i + 1, caret - i - 1);
                    out += ", ";
                    out += text.substr(caret + 1, close - caret - 1);
                    out += ')';
                    i = close + 1;
                    continue;
                }
            }
        }
        out += text[i++];
    }
    return out;
}

}  // namespace

std::string PrepareFormula(std::string_view expression) {
    std::string prepared = ReplacePowerConstructs(WrapVariablesWithBraces(expression));
    for (char& c : prepared) {
        if (c == '<') c = '[';
        if (c == '>') c = ']';
    }
    return prepared;
}

}  // namespace veloria
