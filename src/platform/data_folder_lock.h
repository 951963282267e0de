#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// Keeps a second game from using the same data folder: held for the life of the process.
class DataFolderLock {
public:
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    [[nodiscard]] bool Held() const { return _fd >= 0; }
    /// Why the lock is not held, in words for the player.
    [[nodiscard]] const std::string& Problem() const { return _problem; }

private:
    int _fd = -1;
    std::string _problem;
};

}  // namespace platform
