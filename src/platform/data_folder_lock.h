#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// Keeps a second game from using the same data folder: held for the life of the process. A folder the game
/// cannot write is refused too, as no progress could be kept in it.
class DataFolderLock {
public:
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    [[nodiscard]] bool Held() const { return _fd >= 0; }
    /// Why the lock is not held, in words for the player.
    [[nodiscard]] const std::string& Problem() const { return _problem; }
    /// Whether it is not held because another game holds it (otherwise the folder cannot be written).
    [[nodiscard]] bool HeldElsewhere() const { return _heldElsewhere; }

private:
    int _fd = -1;
    std::string _problem;
    bool _heldElsewhere = false;
};

}  // namespace platform
