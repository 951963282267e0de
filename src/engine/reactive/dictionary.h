#pragma once

#include "engine/reactive/subject.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

/// A map that keeps insertion order (walks and saves list keys in the order they were added) and announces
/// its changes. Removing keeps the order of the rest.
template <class K, class V>
class ReactiveDictionary {
public:
    struct Change {
        K key;
        V value;
    };

    [[nodiscard]] std::size_t Count() const { return _entries.size(); }
    [[nodiscard]] bool Contains(const K& key) const { return _index.contains(key); }

    [[nodiscard]] const V* Find(const K& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }

    /// Adds or replaces; a new key goes to the end.
    void Set(const K& key, V value) {
        if (auto it = _index.find(key); it != _index.end()) {
            _entries[it->second].second = value;
            Replaced.Raise(Change{key, std::move(value)});
            return;
        }
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, value);
        Added.Raise(Change{key, std::move(value)});
    }

    bool Remove(const K& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        const std::size_t position = it->second;
        auto entry = std::move(_entries[position]);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
        _index.erase(it);
        for (auto& [_, index] : _index) {
            if (index > position) --index;
        }
        Removed.Raise(Change{std::move(entry.first), std::move(entry.second)});
        return true;
    }

    void Clear() {
        _entries.clear();
        _index.clear();
        Reset.Raise();
    }

    /// Entries in insertion order. Iterate over a copy if the loop changes the dictionary.
    [[nodiscard]] const std::vector<std::pair<K, V>>& Entries() const { return _entries; }
    [[nodiscard]] auto begin() const { return _entries.begin(); }
    [[nodiscard]] auto end() const { return _entries.end(); }

    Subject<Change> Added;
    Subject<Change> Removed;
    Subject<Change> Replaced;
    Subject<> Reset;

private:
    std::vector<std::pair<K, V>> _entries;
    std::unordered_map<K, std::size_t> _index;
};

}  // namespace engine
