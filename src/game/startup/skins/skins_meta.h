#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

/// The list of remote skins with their version stamps, as stored beside the packages and in cloud storage:
/// {"IncludedMeta": [{"Name": ..., "Hash": ...}]}.
struct SkinsMeta {
    struct Entry {
        std::string Name;
        std::int32_t Hash = 0;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> IncludedMeta;

    [[nodiscard]] Entry* Find(std::string_view name);
    [[nodiscard]] const Entry* Find(std::string_view name) const;

    /// Nothing (and why) unless the text is an object whose "IncludedMeta" is an array of entries, each
    /// with a text name and a stamp that fits 32 bits.
    [[nodiscard]] static std::optional<SkinsMeta> Parse(std::string_view text, std::string* error = nullptr);
    /// Indented JSON.
    [[nodiscard]] std::string Write() const;
};

}  // namespace veloria
