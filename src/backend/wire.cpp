#include "backend/wire.h"

#include <algorithm>
#include <cctype>

namespace backend {

std::string Request::Header(std::string_view name) const {
    if (auto it = headers.find(std::string(name)); it != headers.end()) return it->second;
    // Header names are case-blind; the network server lowers them, a request handed over in process may not.
    auto same = [name](const std::string& key) {
        return std::ranges::equal(
            key, name, [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
    };
    for (const auto& [key, value] : headers)
        if (same(key)) return value;
    return {};
}

std::string Request::Query(std::string_view name) const {
    auto it = query.find(std::string(name));
    return it == query.end() ? std::string() : it->second;
}

}  // namespace backend
