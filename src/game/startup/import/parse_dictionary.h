#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace veloria {

/// Maps the short codes of the balance sheets to game values; a code met for the first time is registered
/// with the default value, for the designers to fill in.
template <class T>
class ParseDictionary {
public:
    struct Pair {
        std::string Key;
        T Value{};
        BOOST_DESCRIBE_CLASS(Pair, (), (Key, Value), (), ())
    };

    ParseDictionary() = default;
    ParseDictionary(std::initializer_list<Pair> pairs) : _values(pairs) {}

    /// The value of the first pair with the key, or the default.
    [[nodiscard]] T operator[](std::string_view key) const {
        for (const auto& pair : _values) {
            if (pair.Key == key) return pair.Value;
        }
        return T{};
    }
    [[nodiscard]] bool IsRegistered(std::string_view key) const {
        for (const auto& pair : _values) {
            if (pair.Key == key) return true;
        }
        return false;
    }
    void TryRegisterNew(std::string_view key) {
        if (!IsRegistered(key)) _values.push_back({std::string(key), T{}});
    }
    [[nodiscard]] const std::vector<Pair>& Values() const { return _values; }

private:
    std::vector<Pair> _values;
    BOOST_DESCRIBE_CLASS(ParseDictionary, (), (), (), (_values))
};

}  // namespace veloria
