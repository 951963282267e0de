/*
 * Reads a whole file into a string in binary mode, so its bytes arrive unchanged, and names an
 * unopenable path in the optional error.
 */
#include "game/startup/design/design_asset_file.h"

#include <fstream>
#include <sstream>

namespace veloria {

std::optional<std::string> ReadDesignFile(const std::filesystem::path& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) *error = "cannot open " + path.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace veloria
