#pragma once

#include <filesystem>
#include <string>

namespace veloria {

struct ColorsHolder;

/// Fills the colour presets from their design file, where each colour is written "#RRGGBB" or "#RRGGBBAA".
/// A file that is missing, does not fit or holds a colour that does not read leaves the presets as they were.
bool LoadColorsHolder(const std::filesystem::path& path, ColorsHolder& colors, std::string* error = nullptr);

}  // namespace veloria
