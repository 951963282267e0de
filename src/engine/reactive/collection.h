/*
 * Wraps a vector so that changes go through methods that raise events. The vector is changed
 * first, then the specific event is raised, then CountChanged if the size changed, so listeners
 * see the list already updated. Readers get const access, which keeps them from altering items
 * unannounced.
 */
#pragma once

#include "engine/reactive/subject.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

/// A list that announces its changes. Indices in the events are those at the time of the change.
template <class T>
class ReactiveCollection {
public:
    struct Change {
        std::size_t index;
        T item;
    };

    [[nodiscard]] std::size_t Count() const { return _items.size(); }
    [[nodiscard]] bool Empty() const { return _items.empty(); }
    [[nodiscard]] const T& operator[](std::size_t index) const { return _items[index]; }
    [[nodiscard]] const std::vector<T>& Items() const { return _items; }
    [[nodiscard]] auto begin() const { return _items.begin(); }
    [[nodiscard]] auto end() const { return _items.end(); }

    void Add(T item) { Insert(_items.size(), std::move(item)); }

    void Insert(std::size_t index, T item) {
        // An index past the end appends: inserting at 10 in a list of 3 stores and reports index
        // 3.
        index = std::min(index, _items.size());
        _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(index), item);
        // The event carries its own item, which stays valid if a listener changes the list.
        Added.Raise(Change{index, std::move(item)});
        CountChanged.Raise(_items.size());
    }

    /// Removes the first item equal to `item`; returns whether there was one.
    bool Remove(const T& item) {
        auto it = std::find(_items.begin(), _items.end(), item);
        if (it == _items.end()) return false;
        RemoveAt(static_cast<std::size_t>(it - _items.begin()));
        return true;
    }

    void RemoveAt(std::size_t index) {
        if (index >= _items.size()) return;
        // Taken out before the erase so that Removed can still hand it to listeners.
        T item = std::move(_items[index]);
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
        Removed.Raise(Change{index, std::move(item)});
        CountChanged.Raise(_items.size());
    }

    void Replace(std::size_t index, T item) {
        if (index >= _items.size()) return;
        // Replaced carries the new item; the old one is gone by then. An equal item is announced
        // too.
        _items[index] = item;
        Replaced.Raise(Change{index, std::move(item)});
    }

    void Clear() {
        if (_items.empty()) return;
        _items.clear();
        // Stands for the whole removal: Removed is not raised per item.
        Reset.Raise();
        CountChanged.Raise(0);
    }

    [[nodiscard]] bool Contains(const T& item) const {
        return std::find(_items.begin(), _items.end(), item) != _items.end();
    }

    Subject<Change> Added;
    Subject<Change> Removed;
    Subject<Change> Replaced;
    Subject<> Reset;
    Subject<std::size_t> CountChanged;

private:
    std::vector<T> _items;
};

}  // namespace engine
