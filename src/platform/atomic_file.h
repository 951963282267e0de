#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class FileStatus { Ok, DiskFull, Failed };

/// The end of a file operation; a full disk is told apart by its error code so the game can say so.
struct FileResult {
    FileStatus status = FileStatus::Ok;
    std::string error;

    [[nodiscard]] bool Ok() const { return status == FileStatus::Ok; }
};

/// Replaces `file` with `bytes` so that a crash at any moment leaves either the old or the new content: a
/// temporary file beside it is written and synced, renamed over it, and the folder is synced.
FileResult WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, mode_t mode = 0644);

/// Removes `file` (a missing file is fine) and syncs its folder.
FileResult RemoveFileDurably(const std::filesystem::path& file);

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace platform
