/*
 * Turns attribute text into typed values, choosing the parser at compile time from the requested
 * type. Numbers go through one strict helper that must use up the whole text, and the vector and
 * duration forms split or strip their text before calling it. Failure is an empty optional, so
 * callers choose between a default and an error.
 */
#pragma once

#include "engine/render/draw_types.h"

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enumerators.hpp>

#include <charconv>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// Reads the text of a scene attribute or a design value as T, independently of the C locale. Returns nothing
/// for text that is not a T.
template <class T>
std::optional<T> ParseValue(std::string_view text);

namespace detail {

// Strips spaces and tabs only; a line break stays and makes a number unreadable.
inline std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

template <class N>
std::optional<N> ParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts no leading plus, so "+5" is cut to "5" first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    N value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests matter: "12px" parses but stops early, while an empty text or a number too large
    // for N sets the error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace detail

template <class T>
std::optional<T> ParseValue(std::string_view text) {
    // bool comes before the arithmetic branch because it is an arithmetic type too, and
    // std::from_chars takes no bool.
    if constexpr (std::is_same_v<T, bool>) {
        text = detail::Trim(text);
        if (text == "true" || text == "1" || text == "yes") return true;
        if (text == "false" || text == "0" || text == "no") return false;
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Strings keep their outer spaces, unlike the other forms.
        return std::string(text);
    } else if constexpr (std::is_enum_v<T> && boost::describe::has_describe_enumerators<T>::value) {
        T value{};
        // The lookup needs a terminated C string, which a string_view does not promise.
        const std::string name(detail::Trim(text));
        if (boost::describe::enum_from_string(name.c_str(), value)) return value;
        return std::nullopt;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return detail::ParseNumber<T>(text);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        const auto comma = text.find(',');
        if (comma == std::string_view::npos) {
            // One number fills both axes: "3" gives (3, 3).
            auto both = detail::ParseNumber<float>(text);
            if (!both) return std::nullopt;
            return Vec2{*both, *both};
        }
        auto x = detail::ParseNumber<float>(text.substr(0, comma));
        // A third part is refused: in "1,2,3" this half is "2,3", not a whole number.
        auto y = detail::ParseNumber<float>(text.substr(comma + 1));
        if (!x || !y) return std::nullopt;
        return Vec2{*x, *y};
    } else if constexpr (std::is_same_v<T, Color>) {
        bool ok = false;
        const Color color = Color::FromHex(detail::Trim(text), &ok);
        if (!ok) return std::nullopt;
        return color;
    } else if constexpr (std::is_same_v<T, std::chrono::duration<double>>) {
        // "250ms", "1.5s" or a bare number of seconds.
        text = detail::Trim(text);
        double scale = 1;
        // "ms" is tested before "s", since "250ms" ends in both; it becomes 250 * 0.001 = 0.25
        // seconds.
        if (text.ends_with("ms")) {
            scale = 0.001;
            text.remove_suffix(2);
        } else if (text.ends_with("s")) {
            text.remove_suffix(1);
        }
        auto value = detail::ParseNumber<double>(text);
        if (!value) return std::nullopt;
        return std::chrono::duration<double>(*value * scale);
    } else {
        // The condition depends on T, so it fails only when an unsupported type is instantiated.
        static_assert(sizeof(T) == 0, "no text form for this type");
    }
}

}  // namespace engine
