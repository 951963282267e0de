/*
 * Turns JSON text into JsonValue trees and back into text. ParseJson hands the text to the
 * nlohmann parser, whose events drive TreeBuilder: finished values go into the innermost open
 * container, or become the root when none is open. WriteJson walks a tree recursively and appends
 * to a single string, repairing bad UTF-8 and non-finite numbers on the way. The number accessors
 * convert between the three stored number kinds, and the integer ones refuse any conversion that
 * would change the value.
 */
#include "engine/data/json_value.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Hostile documents nest arrays thousands deep; reading and freeing such a tree recurses, so stop early.
constexpr int kMaxDepth = 256;

/// Builds a JsonValue straight from the parser's events, keeping member order and exact integers.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    // Set once the outermost value is complete, so it stays empty when parsing stops inside a
    // container.
    std::optional<JsonValue> root;
    std::string error;

    bool null() override { return Put(JsonValue()); }
    bool boolean(bool value) override { return Put(JsonValue(value)); }
    bool number_integer(number_integer_t value) override { return Put(JsonValue(std::int64_t{value})); }
    // The parser reports integers without a minus sign here. The JsonValue constructor then stores
    // those that fit as signed, so 5 becomes Integer and only values above 2^63-1 stay Unsigned.
    bool number_unsigned(number_unsigned_t value) override { return Put(JsonValue(std::uint64_t{value})); }
    // Integers too large for 64 bits also arrive here, already rounded to a double. Returning
    // false from an event stops the parse.
    bool number_float(number_float_t value, const string_t&) override {
        if (!std::isfinite(value)) {
            error = "number out of range";
            return false;
        }
        return Put(JsonValue(double{value}));
    }
    bool string(string_t& value) override { return Put(JsonValue(std::move(value))); }
    bool binary(binary_t&) override {
        error = "binary values are not JSON";
        return false;
    }
    bool start_object(std::size_t) override { return Open(JsonValue::Object{}); }
    bool key(string_t& value) override {
        _pendingKey = std::move(value);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(JsonValue::Array{}); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        error = "at byte " + std::to_string(position) + ": " + ex.what();
        return false;
    }

private:
    // The open containers, outermost first. Each is held by value and joins its parent only when
    // it closes.
    std::vector<JsonValue> _stack;
    // Runs parallel to _stack: the key under which each open container will be added to its
    // parent, empty for the root and for array elements.
    std::vector<std::string> _keys;
    std::string _pendingKey;

    // The parent on top of the stack decides the placement: an array appends, an object uses the
    // key that the key event left in _pendingKey. A repeated key is added a second time, not
    // merged.
    bool Put(JsonValue value) {
        if (_stack.empty()) {
            root = std::move(value);
            return true;
        }
        JsonValue& parent = _stack.back();
        if (auto* array = parent.AsArray()) {
            array->push_back(std::move(value));
        } else {
            parent.Add(std::move(_pendingKey), std::move(value));
            _pendingKey.clear();
        }
        return true;
    }
    // Saves the pending key, because the members of the new container will overwrite it. In
    // {"a":{"b":1}} the inner object saves "a", then "b" becomes pending and is used up by 1, and
    // Close brings "a" back. With 256 containers open, the next one is refused.
    bool Open(JsonValue container) {
        if (static_cast<int>(_stack.size()) >= kMaxDepth) {
            error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
            return false;
        }
        _keys.push_back(std::move(_pendingKey));
        _pendingKey.clear();
        _stack.push_back(std::move(container));
        return true;
    }
    // The container must leave the stack before Put runs, so that the top is its parent; its own
    // key is restored for the same reason.
    bool Close() {
        JsonValue done = std::move(_stack.back());
        _stack.pop_back();
        _pendingKey = std::move(_keys.back());
        _keys.pop_back();
        return Put(std::move(done));
    }
};

// Encodes one code point as one to four UTF-8 bytes. For example, 0xFFFD takes the three-byte
// branch and gives EF BF BD.
void AppendCodePoint(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

/// Length of the valid UTF-8 sequence at `i`, or 0 when the bytes there are not one.
std::size_t ValidSequenceLength(std::string_view text, std::size_t i, std::uint32_t& cp) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    // The smallest code point that needs this length. It exposes overlong forms: C0 80 decodes to
    // 0, which is below 0x80, and is rejected.
    std::uint32_t min = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; this check also keeps the loop below
    // from reading past the end.
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Surrogate halves (D800 to DFFF) and values beyond 10FFFF have no valid UTF-8 form.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

void WriteString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t cp = 0;
        const std::size_t length = ValidSequenceLength(text, i, cp);
        if (length == 0) {
            AppendCodePoint(out, 0xFFFD);
            // Skips one byte only, so valid text right after a broken sequence survives: E2 82 41
            // gives two replacement characters and then "A".
            ++i;
            continue;
        }
        if (length > 1) {
            out.append(text.substr(i, length));
        } else if (cp == '"') {
            out += "\\\"";
        } else if (cp == '\\') {
            out += "\\\\";
        } else if (cp == '\n') {
            out += "\\n";
        } else if (cp == '\r') {
            out += "\\r";
        } else if (cp == '\t') {
            out += "\\t";
        } else if (cp < 0x20) {
            out += "\\u00";
            out += kHex[cp >> 4];
            out += kHex[cp & 0xF];
        } else {
            out += static_cast<char>(cp);
        }
        i += length;
    }
    out += '"';
}

template <class N>
void WriteNumber(std::string& out, N value) {
    char buffer[64];
    // Without a precision, to_chars gives the shortest digits that read back as the same value, at
    // most 24 characters for a double. A double of 5 is written as "5" and so parses back as
    // Integer, which AsDouble still accepts.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, result.ptr);
}

void WriteDouble(std::string& out, double value) {
    if (std::isnan(value)) value = 0;
    if (std::isinf(value))
        value = value > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
    WriteNumber(out, value);
}

void Newline(std::string& out, const JsonWriteOptions& options, int depth) {
    if (options.indent <= 0) return;
    out += '\n';
    out.append(static_cast<std::size_t>(options.indent * depth), ' ');
}

// Each accessor is called only under its own kind, so the dereferences always find a value.
// `depth` is the number of enclosing containers and sets the indentation.
void Write(std::string& out, const JsonValue& value, const JsonWriteOptions& options, int depth) {
    switch (value.GetKind()) {
        case JsonValue::Kind::Null:
            out += "null";
            break;
        case JsonValue::Kind::Bool:
            out += *value.AsBool() ? "true" : "false";
            break;
        case JsonValue::Kind::Integer:
            WriteNumber(out, *value.AsInt64());
            break;
        case JsonValue::Kind::Unsigned:
            WriteNumber(out, *value.AsUInt64());
            break;
        case JsonValue::Kind::Number:
            WriteDouble(out, *value.AsDouble());
            break;
        case JsonValue::Kind::String:
            WriteString(out, *value.AsString());
            break;
        case JsonValue::Kind::Array: {
            const auto& array = *value.AsArray();
            out += '[';
            for (std::size_t i = 0; i < array.size(); ++i) {
                if (i > 0) out += ',';
                Newline(out, options, depth + 1);
                Write(out, array[i], options, depth + 1);
            }
            // Skipped for an empty array, which stays "[]" even when indenting.
            if (!array.empty()) Newline(out, options, depth);
            out += ']';
            break;
        }
        case JsonValue::Kind::Object: {
            const auto& object = *value.AsObject();
            out += '{';
            for (std::size_t i = 0; i < object.size(); ++i) {
                if (i > 0) out += ',';
                Newline(out, options, depth + 1);
                WriteString(out, object[i].first);
                out += options.indent > 0 ? ": " : ":";
                Write(out, object[i].second, options, depth + 1);
            }
            if (!object.empty()) Newline(out, options, depth);
            out += '}';
            break;
        }
    }
}

}  // namespace

// Values that fit are stored as signed, so equal whole numbers compare equal whichever constructor
// made them. AsInt64 relies on this: an Unsigned value is by construction too large for it.
JsonValue::JsonValue(std::uint64_t value) {
    if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        _value = static_cast<std::int64_t>(value);
    } else {
        _value = value;
    }
}

std::optional<std::int64_t> JsonValue::AsInt64() const {
    if (const auto* i = std::get_if<std::int64_t>(&_value)) return *i;
    // 3.0 gives 3 while 3.5 gives nothing. Not-a-number fails the comparison with itself and
    // infinities fail the range check, so the cast is defined for what remains.
    if (const auto* d = std::get_if<double>(&_value)) {
        // 2^63 itself is not representable, hence the strict upper bound.
        if (std::trunc(*d) == *d && *d >= -9223372036854775808.0 && *d < 9223372036854775808.0) {
            return static_cast<std::int64_t>(*d);
        }
    }
    return std::nullopt;
}

std::optional<std::uint64_t> JsonValue::AsUInt64() const {
    if (const auto* u = std::get_if<std::uint64_t>(&_value)) return *u;
    if (const auto* i = std::get_if<std::int64_t>(&_value)) {
        if (*i >= 0) return static_cast<std::uint64_t>(*i);
        return std::nullopt;
    }
    if (const auto* d = std::get_if<double>(&_value)) {
        // The bound is 2^64, strict for the same reason as in AsInt64.
        if (std::trunc(*d) == *d && *d >= 0 && *d < 18446744073709551616.0)
            return static_cast<std::uint64_t>(*d);
    }
    return std::nullopt;
}

std::optional<double> JsonValue::AsDouble() const {
    if (const auto* d = std::get_if<double>(&_value)) return *d;
    if (const auto* i = std::get_if<std::int64_t>(&_value)) return static_cast<double>(*i);
    // Whole numbers beyond 2^53 may be rounded here.
    if (const auto* u = std::get_if<std::uint64_t>(&_value)) return static_cast<double>(*u);
    return std::nullopt;
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    if (const auto* object = AsObject()) {
        for (const auto& [name, value] : *object) {
            if (name == key) return &value;
        }
    }
    return nullptr;
}

// On a value that is neither null nor an object, std::get throws. The returned reference lasts
// only until the next Add, which may move the members.
JsonValue& JsonValue::Add(std::string key, JsonValue value) {
    if (IsNull()) _value = Object{};
    auto& object = std::get<Object>(_value);
    object.emplace_back(std::move(key), std::move(value));
    return object.back().second;
}

std::optional<JsonValue> ParseJson(std::string_view text, std::string* error) {
    TreeBuilder builder;
    bool ok = false;
    // Exceptions, such as running out of memory, become an ordinary failure with a reason.
    try {
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& ex) {
        builder.error = ex.what();
    }
    // Both conditions matter: for "1 2" the root is already set to 1 when the parser rejects the
    // trailing text.
    if (!ok || !builder.root) {
        if (error) *error = builder.error.empty() ? "not JSON" : builder.error;
        return std::nullopt;
    }
    return std::move(builder.root);
}

std::string WriteJson(const JsonValue& value, JsonWriteOptions options) {
    std::string out;
    Write(out, value, options, 0);
    return out;
}

// Prints the float's shortest digits and reads them back as a double, so that WriteDouble later
// prints those same digits. A plain cast of 0.1f would print as 0.10000000149011612.
double FloatAsShortestDouble(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    double result = 0;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

}  // namespace engine
