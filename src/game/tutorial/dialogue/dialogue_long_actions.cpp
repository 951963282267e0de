/*
 * Keeps one done flag per key in a process-wide map, which lets waiting code ask AllDone while the
 * actions themselves report through Update and MarkDoneIfKept.
 */
#include "game/tutorial/dialogue/dialogue_long_actions.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"

#include <algorithm>
#include <functional>
#include <map>

namespace veloria {

namespace {

struct Table {
    std::map<std::int32_t, bool> entries;
};

std::map<std::int32_t, bool>& Entries() { return engine::Global<Table>::Get().entries; }

}  // namespace

void DialogueLongActions::Update(std::int32_t key, bool done) {
    if (key == 0) {
        engine::log::Error("Hash is 0 - it's not allowed!");
        return;
    }
    Entries()[key] = done;
}

void DialogueLongActions::MarkDoneIfKept(std::int32_t key) {
    if (const auto it = Entries().find(key); it != Entries().end()) it->second = true;
}

bool DialogueLongActions::Contains(std::int32_t key) { return Entries().contains(key); }

bool DialogueLongActions::AllDone() {
    return std::ranges::all_of(Entries(), [](const auto& entry) { return entry.second; });
}

bool DialogueLongActions::Empty() { return Entries().empty(); }

void DialogueLongActions::Clear() { Entries().clear(); }

std::int32_t DialogueLongActions::KeyOf(const void* object) {
    const auto hash = std::hash<const void*>{}(object);
    // The upper half is folded into the lower: a hash of 0x0000000500000003 gives 3 ^ 5 = 6. Equal
    // halves give 0, which Update refuses, so 1 is returned instead. Different objects can fold to
    // the same key and would then share an entry.
    const auto key = static_cast<std::int32_t>(hash ^ (hash >> 32));
    return key == 0 ? 1 : key;
}

}  // namespace veloria
