#include "platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    auto file = folder / ".lock";
    _fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_fd < 0) {
        _problem = "Cannot open " + file.string() + ": " + std::strerror(errno);
        return;
    }
    if (flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        _heldElsewhere = errno == EWOULDBLOCK;
        _problem = _heldElsewhere ? "Veloria is already running with the data folder " + folder.string() +
                                        ". Close it first."
                                  : "Cannot lock " + file.string() + ": " + std::strerror(errno);
        close(_fd);
        _fd = -1;
        return;
    }
    // The lock file may be there from before; the folder itself must take new files.
    if (access(folder.c_str(), W_OK) != 0) {
        _problem = "Cannot write to the data folder " + folder.string() + ": " + std::strerror(errno);
        close(_fd);
        _fd = -1;
    }
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) close(_fd);
}

}  // namespace platform
