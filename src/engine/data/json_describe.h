#pragma once

#include "engine/data/json_value.h"

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// Where reading stopped and why, as a path such as "SalonData.AreaList[2].ID: expected a string".
struct JsonReadError {
    std::string path;
    std::string reason;
    [[nodiscard]] std::string Text() const { return path.empty() ? reason : path + ": " + reason; }
};

/// How absent values are written. The normal form writes an absent record as an object of its defaults, so a
/// reader always finds one; the explicit form writes it as null, for readers that tell the two apart.
struct JsonStyle {
    bool absentAsNull = false;
};

/// The JSON form of one C++ type. Records and enumerations described with Boost.Describe, numbers, texts,
/// optionals, vectors and maps with text keys work out of the box; a type with a form of its own specialises
/// this.
template <class T, class Enable = void>
struct JsonCodec;

namespace detail {

template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value && std::is_class_v<T>;

template <class T>
concept DescribedEnum = std::is_enum_v<T> && boost::describe::has_describe_enumerators<T>::value;

inline bool Fail(JsonReadError& error, std::string reason) {
    error.reason = std::move(reason);
    return false;
}

inline void PrefixPath(JsonReadError& error, std::string_view step) {
    if (error.path.empty() || error.path.front() == '[') {
        error.path = std::string(step) + error.path;
    } else {
        error.path = std::string(step) + "." + error.path;
    }
}

template <class T>
using Members =
    boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;

}  // namespace detail

/// Writes a value as a tree.
template <class T>
JsonValue ToJsonValue(const T& value, const JsonStyle& style = {}) {
    return JsonCodec<T>::Write(value, style);
}

/// Reads a tree into `value`. For records only the members present and not null are replaced, others keep
/// what they held; a member of the wrong type fails the whole read with its path.
template <class T>
bool ReadJsonValue(const JsonValue& json, T& value, JsonReadError& error) {
    return JsonCodec<T>::Read(json, value, error);
}

/// Writes a value as JSON text, in declared member order.
template <class T>
std::string ToJsonText(const T& value, JsonWriteOptions options = {}, const JsonStyle& style = {}) {
    return WriteJson(ToJsonValue(value, style), options);
}

/// Reads a fresh value from JSON text; members absent from the text keep their defaults. Nothing is returned
/// for text that does not parse or does not fit T.
template <class T>
std::optional<T> FromJsonText(std::string_view text, std::string* error = nullptr) {
    auto json = ParseJson(text, error);
    if (!json) return std::nullopt;
    T value{};
    JsonReadError readError;
    if (!ReadJsonValue(*json, value, readError)) {
        if (error) *error = readError.Text();
        return std::nullopt;
    }
    return value;
}

/// Replaces the members of an existing value that the text names. When the text does not fit, the value is
/// left exactly as it was (for copyable types) and false is returned.
template <class T>
bool OverwriteFromJsonText(std::string_view text, T& value, std::string* error = nullptr) {
    auto json = ParseJson(text, error);
    if (!json) return false;
    JsonReadError readError;
    bool ok = false;
    if constexpr (std::is_copy_assignable_v<T> && std::is_copy_constructible_v<T>) {
        T copy = value;
        ok = ReadJsonValue(*json, copy, readError);
        if (ok) value = std::move(copy);
    } else {
        ok = ReadJsonValue(*json, value, readError);
    }
    if (!ok && error) *error = readError.Text();
    return ok;
}

// ---- codecs -----------------------------------------------------------------------------------------------

template <>
struct JsonCodec<bool> {
    static JsonValue Write(bool value, const JsonStyle&) { return JsonValue(value); }
    static bool Read(const JsonValue& json, bool& value, JsonReadError& error) {
        const bool* b = json.AsBool();
        if (!b) return detail::Fail(error, "expected true or false");
        value = *b;
        return true;
    }
};

template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
struct JsonCodec<T> {
    static JsonValue Write(T value, const JsonStyle&) {
        if constexpr (std::is_signed_v<T>) {
            return JsonValue(static_cast<std::int64_t>(value));
        } else {
            return JsonValue(static_cast<std::uint64_t>(value));
        }
    }
    static bool Read(const JsonValue& json, T& value, JsonReadError& error) {
        if constexpr (std::is_signed_v<T>) {
            const auto i = json.AsInt64();
            if (!i) return detail::Fail(error, "expected a whole number");
            if (*i < std::numeric_limits<T>::min() || *i > std::numeric_limits<T>::max()) {
                return detail::Fail(error, "number out of range");
            }
            value = static_cast<T>(*i);
        } else {
            const auto u = json.AsUInt64();
            if (!u) return detail::Fail(error, "expected a whole number of zero or more");
            if (*u > std::numeric_limits<T>::max()) return detail::Fail(error, "number out of range");
            value = static_cast<T>(*u);
        }
        return true;
    }
};

template <std::floating_point T>
struct JsonCodec<T> {
    static JsonValue Write(T value, const JsonStyle&) {
        if constexpr (std::same_as<T, float>) {
            // Infinities become the largest float, so that reading back into a float stays in range.
            if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
            return JsonValue(FloatAsShortestDouble(value));
        } else {
            return JsonValue(static_cast<double>(value));
        }
    }
    static bool Read(const JsonValue& json, T& value, JsonReadError& error) {
        const auto d = json.AsDouble();
        if (!d) return detail::Fail(error, "expected a number");
        if constexpr (std::same_as<T, float>) {
            // The largest float is written as 3.4028235e+38, a hair above it as a double: that text still
            // counts.
            constexpr double kLargestFloatText = 3.4028235e+38;
            const double magnitude = std::fabs(*d);
            if (magnitude > kLargestFloatText) return detail::Fail(error, "number out of range");
            if (magnitude > std::numeric_limits<float>::max()) {
                value = std::copysign(std::numeric_limits<float>::max(), static_cast<float>(*d > 0 ? 1 : -1));
                return true;
            }
        }
        value = static_cast<T>(*d);
        return true;
    }
};

template <>
struct JsonCodec<std::string> {
    static JsonValue Write(const std::string& value, const JsonStyle&) { return JsonValue(value); }
    static bool Read(const JsonValue& json, std::string& value, JsonReadError& error) {
        const auto* s = json.AsString();
        if (!s) return detail::Fail(error, "expected a string");
        value = *s;
        return true;
    }
};

/// Enumerations are stored by number (the form saved games have always had); a described enumeration also
/// accepts its enumerator's name, which is handier in hand-written design data.
template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    using Underlying = std::underlying_type_t<T>;
    static JsonValue Write(T value, const JsonStyle& style) {
        return JsonCodec<Underlying>::Write(static_cast<Underlying>(value), style);
    }
    static bool Read(const JsonValue& json, T& value, JsonReadError& error) {
        if constexpr (detail::DescribedEnum<T>) {
            if (const auto* name = json.AsString()) {
                bool found = false;
                boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto e) {
                    if (!found && *name == e.name) {
                        value = e.value;
                        found = true;
                    }
                });
                return found || detail::Fail(error, "no enumerator named \"" + *name + "\"");
            }
        }
        Underlying number{};
        if (!JsonCodec<Underlying>::Read(json, number, error)) return false;
        value = static_cast<T>(number);
        return true;
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static JsonValue Write(const std::optional<T>& value, const JsonStyle& style) {
        return value ? ToJsonValue(*value, style) : JsonValue();
    }
    static bool Read(const JsonValue& json, std::optional<T>& value, JsonReadError& error) {
        if (json.IsNull()) {
            value.reset();
            return true;
        }
        T read = value.value_or(T{});
        if (!ReadJsonValue(json, read, error)) return false;
        value = std::move(read);
        return true;
    }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static JsonValue Write(const std::vector<T>& values, const JsonStyle& style) {
        JsonValue::Array array;
        array.reserve(values.size());
        for (const auto& value : values) array.push_back(ToJsonValue(value, style));
        return JsonValue(std::move(array));
    }
    static bool Read(const JsonValue& json, std::vector<T>& values, JsonReadError& error) {
        const auto* array = json.AsArray();
        if (!array) return detail::Fail(error, "expected an array");
        std::vector<T> read;
        read.reserve(array->size());
        for (std::size_t i = 0; i < array->size(); ++i) {
            T& item = read.emplace_back();
            // A null element reads as a default element, as a null member does.
            if ((*array)[i].IsNull()) continue;
            if (!ReadJsonValue((*array)[i], item, error)) {
                detail::PrefixPath(error, "[" + std::to_string(i) + "]");
                return false;
            }
        }
        values = std::move(read);
        return true;
    }
};

template <class T>
struct JsonCodec<std::map<std::string, T>> {
    static JsonValue Write(const std::map<std::string, T>& values, const JsonStyle& style) {
        JsonValue::Object object;
        for (const auto& [key, value] : values) object.emplace_back(key, ToJsonValue(value, style));
        return JsonValue(std::move(object));
    }
    static bool Read(const JsonValue& json, std::map<std::string, T>& values, JsonReadError& error) {
        const auto* object = json.AsObject();
        if (!object) return detail::Fail(error, "expected an object");
        std::map<std::string, T> read;
        for (const auto& [key, member] : *object) {
            T item{};
            if (!member.IsNull() && !ReadJsonValue(member, item, error)) {
                detail::PrefixPath(error, key);
                return false;
            }
            read[key] = std::move(item);
        }
        values = std::move(read);
        return true;
    }
};

/// Data kept as it was read, for parts whose owner reads them itself.
template <>
struct JsonCodec<JsonValue> {
    static JsonValue Write(const JsonValue& value, const JsonStyle&) { return value; }
    static bool Read(const JsonValue& json, JsonValue& value, JsonReadError&) {
        value = json;
        return true;
    }
};

/// A record that may be missing, where its reader cares: a missing or null record reads as none, and it is
/// written as an object of its defaults (or as null in the explicit style).
template <class T>
class OptionalRecord : public std::optional<T> {
public:
    using std::optional<T>::optional;
    using std::optional<T>::operator=;
};

template <class T>
struct JsonCodec<OptionalRecord<T>> {
    static JsonValue Write(const OptionalRecord<T>& value, const JsonStyle& style) {
        if (value) return ToJsonValue(*value, style);
        return style.absentAsNull ? JsonValue() : ToJsonValue(T{}, style);
    }
    static bool Read(const JsonValue& json, OptionalRecord<T>& value, JsonReadError& error) {
        std::optional<T>& base = value;
        return JsonCodec<std::optional<T>>::Read(json, base, error);
    }
};

/// A described record: one member per described field, named as the field and in declared order.
template <detail::DescribedRecord T>
struct JsonCodec<T> {
    static JsonValue Write(const T& value, const JsonStyle& style) {
        JsonValue json = JsonValue::Object{};
        boost::mp11::mp_for_each<detail::Members<T>>(
            [&](auto member) { json.Add(member.name, ToJsonValue(value.*member.pointer, style)); });
        return json;
    }
    static bool Read(const JsonValue& json, T& value, JsonReadError& error) {
        if (!json.IsObject()) return detail::Fail(error, "expected an object");
        bool ok = true;
        boost::mp11::mp_for_each<detail::Members<T>>([&](auto member) {
            if (!ok) return;
            const JsonValue* field = json.Find(member.name);
            if (!field || field->IsNull()) return;
            if (!ReadJsonValue(*field, value.*member.pointer, error)) {
                detail::PrefixPath(error, member.name);
                ok = false;
            }
        });
        return ok;
    }
};

}  // namespace engine
