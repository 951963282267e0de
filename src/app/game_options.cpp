/*
 * Derives default folders from the environment or the executable's location, else from the working
 * directory, without checking that they exist.
 */
#include "app/game_options.h"

#include <cstdlib>
#include <system_error>

namespace veloria {

std::filesystem::path DefaultDataDir() {
    // An empty value counts as unset, since it would give a relative path.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "veloria";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/veloria";
    return std::filesystem::current_path() / "veloria-data";
}

std::filesystem::path DefaultContentDir() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // Drops the program's name, then its folder: /opt/game/bin/app gives /opt/game/content.
    if (!error) return exe.parent_path().parent_path() / "content";
    return std::filesystem::current_path() / "content";
}

}  // namespace veloria
