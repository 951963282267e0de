#pragma once

#include "engine/data/json_describe.h"

#include <filesystem>
#include <optional>
#include <string>

namespace veloria {

/// The whole text of a design-data file, or nothing when it cannot be read.
std::optional<std::string> ReadDesignFile(const std::filesystem::path& path, std::string* error = nullptr);

/// Fills a design asset from its JSON file (content/design/<AssetName>.json). A file that is missing or does
/// not fit leaves the asset as it was and reports why.
template <class T>
bool LoadDesignAsset(const std::filesystem::path& path, T& asset, std::string* error = nullptr) {
    const auto text = ReadDesignFile(path, error);
    if (!text) return false;
    if (!engine::OverwriteFromJsonText(*text, asset, error)) {
        if (error) *error = path.filename().string() + ": " + *error;
        return false;
    }
    return true;
}

}  // namespace veloria
