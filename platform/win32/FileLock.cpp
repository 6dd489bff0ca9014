#include "platform/win32/detail/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vb::detail {

std::string FileLock::LockPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, nameAt) + "." + path.substr(nameAt) + ".lock";
}

FileLock::FileLock(const std::string& path) {
    const std::string lockPath = LockPath(path);
    // flock, not fcntl: fcntl locks belong to the process, so two threads
    // would not exclude each other and closing any descriptor of the file
    // would drop the lock.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // A link planted in the lock file's place would have us create, or
        // lock, whatever it names; a FIFO would block the open. Only a
        // regular file of this name is the lock.
        // flock needs no write access, so a lock file that another user
        // made (and that we may only read) locks as well; read-write where
        // allowed all the same, since NFS turns flock into a byte-range lock,
        // which does need it.
        constexpr int kFlags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        int fd = ::open(lockPath.c_str(), O_RDWR | kFlags, 0666);
        if (fd < 0 && errno == EACCES) fd = ::open(lockPath.c_str(), O_RDONLY | kFlags, 0666);
        if (fd < 0) return;
        struct stat held {};
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(fd);
            return;
        }
        int rc;
        do rc = ::flock(fd, LOCK_EX);
        while (rc != 0 && errno == EINTR);
        // Someone may have removed or replaced the lock file while we
        // waited; a lock on the old one excludes nobody, so start again.
        struct stat named {};
        if (rc == 0 && ::lstat(lockPath.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino) {
            fd_ = fd;
            return;
        }
        ::close(fd);
        if (rc != 0) return;
    }
}

FileLock::~FileLock() {
    // Closing the only descriptor releases the lock. The lock file stays:
    // removing it would let a waiter and a newcomer hold two different ones.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace vb::detail
