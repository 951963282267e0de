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
        _problem = errno == EWOULDBLOCK ? "Veloria is already running with the data folder " +
                                              folder.string() + ". Close it first."
                                        : "Cannot lock " + file.string() + ": " + std::strerror(errno);
        close(_fd);
        _fd = -1;
    }
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) close(_fd);
}

}  // namespace platform
