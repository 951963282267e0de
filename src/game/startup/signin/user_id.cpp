/*
 * Tests the length first, then each byte against plain ASCII ranges, so the locale has no say and
 * accented letters fail.
 */
#include "game/startup/signin/user_id.h"

#include <algorithm>

namespace veloria {

bool IsValidUserId(std::string_view id) {
    if (id.empty() || id.size() > 128) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

}  // namespace veloria
