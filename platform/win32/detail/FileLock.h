#pragma once
// Serialises the read-modify-replace cycles of every process writing one
// file. The lock is on a lock file beside the file, not on the file itself:
// the file is replaced by a rename on every write, so a lock on it would be
// on an inode that the next writer no longer opens.
#include <string>

namespace vb::detail {

class FileLock {
public:
    // Waits until this process holds the lock for `path`; Held() tells
    // whether that worked (it fails when the lock file cannot be made, and
    // when a link, a FIFO or anything but a regular file has its name).
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Held() const { return fd_ >= 0; }
    // The lock file's path for `path`.
    static std::string LockPath(const std::string& path);

private:
    int fd_ = -1;
};

}  // namespace vb::detail
