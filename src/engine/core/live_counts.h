#pragma once

#include <cstdint>

namespace engine {

/// How many of the engine's objects are alive, for leak checks in tests and the playtest driver's stats.
/// Game thread only.
struct LiveCounts {
    static inline std::int64_t nodes = 0;
    static inline std::int64_t tasks = 0;
    static inline std::int64_t tweens = 0;
    static inline std::int64_t subscriptions = 0;
};

/// Counts one living object of a kind for as long as it exists.
template <std::int64_t* Counter>
struct Counted {
    Counted() { ++*Counter; }
    Counted(const Counted&) { ++*Counter; }
    Counted& operator=(const Counted&) = default;
    ~Counted() { --*Counter; }
};

}  // namespace engine
