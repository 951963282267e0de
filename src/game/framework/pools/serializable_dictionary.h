#pragma once

#include "engine/data/json_describe.h"

#include <map>
#include <vector>

namespace veloria {

/// A dictionary whose keys need not be texts (enumerations, ids), stored in JSON as two arrays of equal
/// length: {"_keys": [...], "_values": [...]}. Reading adds the pairs in array order; a repeated key keeps
/// its first value, and a key without a value is left out.
template <class Key, class Value>
struct SerializableDictionary {
    std::map<Key, Value> Dictionary;

    bool operator==(const SerializableDictionary&) const = default;
};

}  // namespace veloria

namespace engine {

template <class Key, class Value>
struct JsonCodec<veloria::SerializableDictionary<Key, Value>> {
    static JsonValue Write(const veloria::SerializableDictionary<Key, Value>& dictionary,
                           const JsonStyle& style) {
        std::vector<Key> keys;
        std::vector<Value> values;
        for (const auto& [key, value] : dictionary.Dictionary) {
            keys.push_back(key);
            values.push_back(value);
        }
        JsonValue::Object object;
        object.emplace_back("_keys", ToJsonValue(keys, style));
        object.emplace_back("_values", ToJsonValue(values, style));
        return JsonValue(std::move(object));
    }

    static bool Read(const JsonValue& json, veloria::SerializableDictionary<Key, Value>& dictionary,
                     JsonReadError& error) {
        if (!json.AsObject()) return detail::Fail(error, "expected an object");
        std::vector<Key> keys;
        std::vector<Value> values;
        if (const auto* stored = json.Find("_keys"); stored && !ReadJsonValue(*stored, keys, error)) {
            detail::PrefixPath(error, "_keys");
            return false;
        }
        if (const auto* stored = json.Find("_values"); stored && !ReadJsonValue(*stored, values, error)) {
            detail::PrefixPath(error, "_values");
            return false;
        }
        std::map<Key, Value> read;
        for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) read.emplace(keys[i], values[i]);
        dictionary.Dictionary = std::move(read);
        return true;
    }
};

}  // namespace engine
