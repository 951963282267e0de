#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A parsed JSON document as a small tree that keeps what the game's data needs and a general-purpose
/// library loses: member order as written and 64-bit integers exactly. Text is parsed and written only in
/// json_value.cpp, so no other file pays for the parser's header.
class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    using Member = std::pair<std::string, JsonValue>;
    using Object = std::vector<Member>;

    enum class Kind : std::uint8_t { Null, Bool, Integer, Unsigned, Number, String, Array, Object };

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}                                  // NOLINT(google-explicit-constructor)
    JsonValue(bool value) : _value(value) {}                      // NOLINT(google-explicit-constructor)
    JsonValue(int value) : _value(std::int64_t{value}) {}         // NOLINT(google-explicit-constructor)
    JsonValue(std::int64_t value) : _value(value) {}              // NOLINT(google-explicit-constructor)
    JsonValue(std::uint64_t value);                               // NOLINT(google-explicit-constructor)
    JsonValue(double value) : _value(value) {}                    // NOLINT(google-explicit-constructor)
    JsonValue(std::string value) : _value(std::move(value)) {}    // NOLINT(google-explicit-constructor)
    JsonValue(const char* value) : _value(std::string(value)) {}  // NOLINT(google-explicit-constructor)
    JsonValue(Array value) : _value(std::move(value)) {}          // NOLINT(google-explicit-constructor)
    JsonValue(Object value) : _value(std::move(value)) {}         // NOLINT(google-explicit-constructor)

    [[nodiscard]] Kind GetKind() const { return static_cast<Kind>(_value.index()); }
    [[nodiscard]] bool IsNull() const { return GetKind() == Kind::Null; }
    [[nodiscard]] bool IsObject() const { return GetKind() == Kind::Object; }
    [[nodiscard]] bool IsArray() const { return GetKind() == Kind::Array; }
    [[nodiscard]] bool IsString() const { return GetKind() == Kind::String; }
    [[nodiscard]] bool IsNumber() const {
        return GetKind() == Kind::Integer || GetKind() == Kind::Unsigned || GetKind() == Kind::Number;
    }

    [[nodiscard]] const bool* AsBool() const { return std::get_if<bool>(&_value); }
    [[nodiscard]] const std::string* AsString() const { return std::get_if<std::string>(&_value); }
    [[nodiscard]] const Array* AsArray() const { return std::get_if<Array>(&_value); }
    [[nodiscard]] const Object* AsObject() const { return std::get_if<Object>(&_value); }
    [[nodiscard]] Array* AsArray() { return std::get_if<Array>(&_value); }
    [[nodiscard]] Object* AsObject() { return std::get_if<Object>(&_value); }

    /// The number as a signed 64-bit integer when it is one exactly (an integral JSON number, or a decimal
    /// with no fraction inside the range); nothing otherwise.
    [[nodiscard]] std::optional<std::int64_t> AsInt64() const;
    /// The same for unsigned 64-bit numbers.
    [[nodiscard]] std::optional<std::uint64_t> AsUInt64() const;
    /// Any number as a double; nothing for other kinds.
    [[nodiscard]] std::optional<double> AsDouble() const;

    /// The first member of that name, or null when this is not an object or has no such member.
    [[nodiscard]] const JsonValue* Find(std::string_view key) const;
    [[nodiscard]] JsonValue* Find(std::string_view key) {
        return const_cast<JsonValue*>(static_cast<const JsonValue*>(this)->Find(key));
    }
    /// Appends a member to an object (a null value becomes an empty object first). Keys are not checked for
    /// repeats: writers build objects from declared members, which are distinct.
    JsonValue& Add(std::string key, JsonValue value);

    bool operator==(const JsonValue& other) const = default;

private:
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object>
        _value;
};

struct JsonWriteOptions {
    /// Spaces per level; 0 writes everything on one line.
    int indent = 0;
};

/// Parses JSON text. Deeply nested or malformed text gives nothing and a reason in `error`; it never throws.
std::optional<JsonValue> ParseJson(std::string_view text, std::string* error = nullptr);

/// Writes JSON text. Numbers are written without the C locale, integers exactly, and only finite numbers are
/// emitted (not-a-number as 0, infinities as the largest finite double), so the text always parses again.
/// Invalid UTF-8 in strings is replaced by U+FFFD for the same reason.
std::string WriteJson(const JsonValue& value, JsonWriteOptions options = {});

/// The shortest decimal text that reads back as the same float (1.1f writes as 1.1, not 1.100000023841858).
double FloatAsShortestDouble(float value);

}  // namespace engine
