#pragma once

#include <cstdint>

namespace veloria {

/// The table of actions that take time (camera moves, walks, waits, the fade screen, the episode end screen,
/// the name entry), each under its object's key, so that a dialogue can wait until all of them are done.
/// Actions on one object share an entry: the later restarts it.
class DialogueLongActions {
public:
    /// Sets the key's entry, adding it when missing; the key 0 is refused with an error.
    static void Update(std::int32_t key, bool done);
    /// Sets the entry only while the key is in the table (a skip may have emptied it).
    static void MarkDoneIfKept(std::int32_t key);
    [[nodiscard]] static bool Contains(std::int32_t key);
    /// Every entry is done (an empty table is).
    [[nodiscard]] static bool AllDone();
    [[nodiscard]] static bool Empty();
    static void Clear();
    /// A key for an object: its address folded to 32 bits, never 0.
    [[nodiscard]] static std::int32_t KeyOf(const void* object);
};

}  // namespace veloria
