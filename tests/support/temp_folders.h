#pragma once

#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

namespace test_support {

/// A place under the system's temporary folder named for `name` and this process, emptied the first time this
/// process asks for it (a folder of that name was left by an earlier process with the same id) and taken
/// away, file or folder, when the process ends. Later requests in the same process go on from what is there.
inline std::filesystem::path ProcessTempPath(std::string_view name) {
    struct Paths {
        std::set<std::filesystem::path> made;
        ~Paths() {
            for (const auto& path : made) {
                std::error_code ignored;
                std::filesystem::remove_all(path, ignored);
            }
        }
    };
    static Paths paths;
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
    if (paths.made.insert(path).second) {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    return path;
}

}  // namespace test_support
