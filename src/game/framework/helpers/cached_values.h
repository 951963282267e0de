#pragma once

#include <cstddef>
#include <vector>

namespace veloria {

/// A tiny cache of values that are costly to compute (a formula per equipment level), keyed by a small
/// number. It keeps only the three entries added last, so it never grows; overwriting an entry does not make
/// it newer.
template <class T>
class CachedValues {
public:
    static constexpr std::size_t kCapacity = 3;

    /// The value stored under `index`; false and T's default when there is none.
    bool TryGetCachedValue(int index, T& value) const {
        for (const auto& entry : _cached) {
            if (entry.index == index) {
                value = entry.value;
                return true;
            }
        }
        value = T{};
        return false;
    }

    void Set(int index, T value) {
        for (auto& entry : _cached) {
            if (entry.index == index) {
                entry.value = std::move(value);
                return;
            }
        }
        _cached.push_back({std::move(value), index});
        if (_cached.size() > kCapacity) _cached.erase(_cached.begin(), _cached.end() - kCapacity);
    }

private:
    struct Cached {
        T value;
        int index;
    };
    std::vector<Cached> _cached;  ///< oldest first
};

}  // namespace veloria
