#pragma once

#include <string_view>
#include <vector>

namespace veloria {

/// The names of a scene attribute such as "TopHudPanel, LowerHudPanel": split at commas, blanks trimmed,
/// empty entries dropped. The views point into `text`.
inline std::vector<std::string_view> SplitNameList(std::string_view text) {
    std::vector<std::string_view> names;
    while (!text.empty()) {
        const auto comma = text.find(',');
        std::string_view name = text.substr(0, comma);
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        if (!name.empty()) names.push_back(name);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return names;
}

}  // namespace veloria
