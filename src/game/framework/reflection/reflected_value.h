#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

namespace veloria {

/// A field's value or a method's argument or result, as the developer panel reads and writes them.
/// Enumerations travel as their number; a method without a result gives the empty alternative.
using ReflectedValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

/// A member that is not there, or a value of the wrong kind for it.
class ReflectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace reflection_detail {

template <class T>
using Stored = std::conditional_t<
    std::is_same_v<T, bool>, bool,
    std::conditional_t<
        std::is_enum_v<T>, std::int32_t,
        std::conditional_t<std::is_integral_v<T>,
                           std::conditional_t<(sizeof(T) <= 4), std::int32_t, std::int64_t>, T>>>;

template <class T>
concept Reflectable = std::is_same_v<T, bool> || std::is_enum_v<T> || std::is_integral_v<T> ||
                      std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string>;

}  // namespace reflection_detail

template <reflection_detail::Reflectable T>
[[nodiscard]] ReflectedValue ToReflected(const T& value) {
    return ReflectedValue(static_cast<reflection_detail::Stored<T>>(value));
}

/// The value as a T; throws `ReflectionError` when it holds another kind.
template <reflection_detail::Reflectable T>
[[nodiscard]] T FromReflected(const ReflectedValue& value) {
    using S = reflection_detail::Stored<T>;
    const S* stored = std::get_if<S>(&value);
    if (!stored) throw ReflectionError("The value is not of the member's type");
    return static_cast<T>(*stored);
}

}  // namespace veloria
