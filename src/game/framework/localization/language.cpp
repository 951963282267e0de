/*
 * Keeps texts in insertion order and finds them through a map from key to vector position.
 */
#include "game/framework/localization/language.h"

namespace veloria {

void Language::Add(std::string key, std::string text) {
    if (_index.contains(key)) return;
    _index.emplace(key, _entries.size());
    _entries.emplace_back(std::move(key), std::move(text));
}

// A later Add may invalidate the returned pointer.
const std::string* Language::Find(std::string_view key) const {
    const auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_entries[it->second].second;
}

}  // namespace veloria
