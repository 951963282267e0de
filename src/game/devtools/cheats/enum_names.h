#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <boost/mp11/algorithm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace veloria::cheats {

/// The names of a described enumeration, in declaration order.
template <class E>
std::vector<std::string> EnumNames() {
    std::vector<std::string> names;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
        [&](auto entry) { names.emplace_back(entry.name); });
    return names;
}

/// The value of a name; none for a name the enumeration lacks.
template <class E>
std::optional<E> EnumByName(const std::string& name) {
    E value{};
    if (boost::describe::enum_from_string(name.c_str(), value)) return value;
    return std::nullopt;
}

template <class E>
std::string EnumName(E value) {
    return boost::describe::enum_to_string(value, "");
}

}  // namespace veloria::cheats
