#pragma once

#include "engine/scene/node.h"

#include <cctype>
#include <string>
#include <string_view>

namespace veloria::shop_parts {

// Small pieces shared by the market's and the item window's views.

/// Shows or hides a part that the template may leave out.
template <class T>
void SetActive(T* part, bool active) {
    if (part) part->GetNode().SetActive(active);
}

/// Text keys of ids are their upper-case form.
[[nodiscard]] inline std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

}  // namespace veloria::shop_parts
