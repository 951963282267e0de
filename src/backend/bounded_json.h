#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>

namespace backend {

/// The deepest nesting of arrays and objects accepted in any JSON the game or its backend reads. Writing,
/// copying and freeing a tree recurse once a level, so a hostile document nested thousands deep would run
/// the stack out; no document of ours comes near this.
inline constexpr std::size_t kJsonDepthLimit = 256;

/// Whether the arrays and objects of `text` nest at most `limit` deep. Brackets inside strings do not count;
/// the text need not be JSON, so this runs before any parser.
[[nodiscard]] constexpr bool NestsWithin(std::string_view text, std::size_t limit = kJsonDepthLimit) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

/// The parsed document; a discarded value (`is_discarded()`) for text that is not JSON or nests too deep.
template <class Json = nlohmann::json>
[[nodiscard]] Json ParseBoundedJson(std::string_view text) {
    if (!NestsWithin(text)) return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, false);
}

/// Whether the text is JSON that nests no deeper than the limit.
[[nodiscard]] inline bool IsBoundedJson(std::string_view text) {
    return NestsWithin(text) && nlohmann::json::accept(text);
}

}  // namespace backend
