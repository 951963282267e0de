/*
 * Checks names by length and character before they become part of a node path or file path.
 */
#include "backend/names.h"

namespace backend {
namespace {

constexpr std::size_t kMaxLength = 128;

// Compares ASCII ranges directly, so the result does not depend on the locale.
bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

bool IsValidUserId(std::string_view id) {
    if (id.empty() || id.size() > kMaxLength) return false;
    for (char c : id) {
        if (!IsWordChar(c)) return false;
    }
    return true;
}

bool IsSafeObjectName(std::string_view name) {
    // The leading-dot rule refuses "." and ".."; "a..b" passes, being one plain segment.
    if (name.empty() || name.size() > kMaxLength || name.front() == '.') return false;
    for (char c : name) {
        if (!IsWordChar(c) && c != '.') return false;
    }
    return true;
}

}  // namespace backend
