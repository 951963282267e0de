/*
 * Turns total experience into a level and a level back into its experience limits, using one list
 * of borders. `GetLevel` stops at the first border above the experience, so the list must be
 * ascending; `Sort` sees to that when it is not.
 */
#include "game/startup/design/levels_handler.h"

#include <algorithm>

namespace veloria {

std::int32_t LevelsHandler::Border(std::int64_t index) const {
    if (index < 0 || index >= static_cast<std::int64_t>(_borders.size())) return 0;
    return _borders[static_cast<std::size_t>(index)];
}

std::int32_t LevelsHandler::GetLevel(std::int32_t experience, Range& range) const {
    const auto count = static_cast<std::int64_t>(_borders.size());
    for (std::int64_t k = 0; k < count; ++k) {
        if (experience < _borders[static_cast<std::size_t>(k)]) {
            // With borders 100, 250 and 500, experience 100 is no longer below the first one and
            // gives level 1 with the range 100 to 250.
            range = {Border(k - 1), Border(k)};
            return static_cast<std::int32_t>(k);
        }
    }
    range = {Border(count - 2), Border(count - 1)};
    return Max();
}

std::int32_t LevelsHandler::GetMaxForCurrentLevel(std::int32_t level) const {
    const auto count = static_cast<std::int64_t>(_borders.size());
    // On an empty table this asks for index -1, which `Border` answers with 0.
    return Border(std::min<std::int64_t>(std::max(level, 0), count - 1));
}

std::int32_t LevelsHandler::GetMinForCurrentLevel(std::int32_t level) const {
    const auto count = static_cast<std::int64_t>(_borders.size());
    if (level <= 0) return 0;
    if (level < count) return Border(level - 1);
    // Levels past the table share the last level's lower limit; a single border gives index -1 and
    // so 0.
    return Border(count - 2);
}

std::int32_t LevelsHandler::Max() const {
    return _borders.empty() ? 0 : static_cast<std::int32_t>(_borders.size() - 1);
}

void LevelsHandler::Sort() { std::sort(_borders.begin(), _borders.end()); }

}  // namespace veloria
