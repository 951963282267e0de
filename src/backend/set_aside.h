#pragma once

#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace backend {

/// Moves a file that does not read out of the way, to `<name>.bad-<UTC time>` beside it, so the next write
/// cannot destroy what may still be recovered by hand. Returns where it went, or nothing when there was no
/// such file or it could not be moved.
inline std::optional<std::filesystem::path> SetAsideFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof(stamp), "%Y%m%dT%H%M%SZ", &utc);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path aside = file;
        aside += ".bad-" + std::string(stamp) + (attempt ? "-" + std::to_string(attempt) : "");
        if (std::filesystem::exists(aside, error)) continue;
        std::filesystem::rename(file, aside, error);
        return error ? std::nullopt : std::optional(aside);
    }
    return std::nullopt;
}

}  // namespace backend
