/*
 * Replaces, removes and reads whole files, reporting failures as values instead of exceptions of
 * its own. A write goes through a temporary file whose contents reach the disk before the rename,
 * and both changing calls finish by syncing the folder, since the name itself is stored there.
 */
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

FileResult FromErrno(int error, const std::string& what) {
    FileStatus status = (error == ENOSPC || error == EDQUOT) ? FileStatus::DiskFull : FileStatus::Failed;
    return {status, what + ": " + std::strerror(error)};
}

bool SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = fsync(fd) == 0;
    close(fd);
    return ok;
}

}  // namespace

FileResult WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, mode_t mode) {
    std::filesystem::path temporary = file;
    // Appended to the full name, so "a.dat" becomes "a.dat.tmp" in the same folder; rename cannot
    // cross file systems.
    temporary += ".tmp";
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return FromErrno(errno, "cannot create " + temporary.string());
    // The mode given to open is reduced by the umask; a private file must end up private.
    fchmod(fd, mode);
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) {
            // Kept first, because close and unlink may overwrite errno.
            int error = errno;
            close(fd);
            unlink(temporary.c_str());
            return FromErrno(error, "cannot write " + temporary.string());
        }
        // A write may take only part of the bytes; the loop goes on with the rest.
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (fsync(fd) != 0) {
        int error = errno;
        close(fd);
        unlink(temporary.c_str());
        return FromErrno(error, "cannot sync " + temporary.string());
    }
    close(fd);
    if (rename(temporary.c_str(), file.c_str()) != 0) {
        int error = errno;
        unlink(temporary.c_str());
        return FromErrno(error, "cannot replace " + file.string());
    }
    // A failure here comes after the rename, so the new content is already in place.
    if (!SyncFolder(file.parent_path()))
        return FromErrno(errno, "cannot sync the folder of " + file.string());
    return {};
}

FileResult RemoveFileDurably(const std::filesystem::path& file) {
    if (unlink(file.c_str()) != 0 && errno != ENOENT)
        return FromErrno(errno, "cannot remove " + file.string());
    if (!SyncFolder(file.parent_path()))
        return FromErrno(errno, "cannot sync the folder of " + file.string());
    return {};
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    // An empty file gives an empty string, not nothing: inserting no characters marks only the
    // output stream as failed.
    if (in.bad()) return std::nullopt;
    return out.str();
}

}  // namespace platform
