#include "platform/win32/detail/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace vb::detail {
namespace {
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string directoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Temporaries are ".<name>.being-written.XXXXXX" (mkstemp's six letters
// and digits): hidden, and named as nobody names a file by hand, so that a
// backup beside the settings file (".control.ini.backup") is never taken
// for one.
std::string temporaryPrefix(const std::string& name) { return "." + name + ".being-written."; }
constexpr size_t kTemporarySuffix = 6;

bool isTemporaryOf(const std::string& entry, const std::string& prefix) {
    if (entry.size() != prefix.size() + kTemporarySuffix || entry.compare(0, prefix.size(), prefix) != 0) return false;
    for (size_t i = prefix.size(); i < entry.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(entry[i]))) return false;
    return true;
}

}  // namespace

ReadStatus ReadWholeFile(const std::string& path, std::string& bytes, std::optional<FileIdentity>* identity,
                         const std::string* known) {
    bytes.clear();
    if (identity) identity->reset();
    // Without O_NONBLOCK the open of a FIFO waits for a writer that never
    // comes; the type check can only follow the open.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) return errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed;
    struct stat before {};
    if (::fstat(fd.get(), &before) != 0 || !S_ISREG(before.st_mode)) return ReadStatus::Failed;
    const size_t size = static_cast<size_t>(before.st_size);
    // While the file matches `known`, nothing is copied: the first byte
    // that differs brings in the part that matched.
    bool same = known && known->size() == size;
    size_t matched = 0;
    auto differs = [&] {
        same = false;
        bytes.reserve(size);
        bytes.assign(*known, 0, matched);
    };
    if (!same) bytes.reserve(size);
    std::vector<char> chunk(65536);
    for (;;) {
        ssize_t n = ::read(fd.get(), chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return ReadStatus::Failed;
        if (n == 0) break;
        const size_t got = static_cast<size_t>(n);
        if (same && got <= known->size() - matched && std::memcmp(known->data() + matched, chunk.data(), got) == 0) {
            matched += got;
            continue;
        }
        if (same) differs();
        bytes.append(chunk.data(), got);
    }
    if (same && matched != known->size()) differs();
    struct stat after {};
    if (identity && ::fstat(fd.get(), &after) == 0 && IdentityOf(after) == IdentityOf(before) &&
        static_cast<size_t>(after.st_size) == (same ? matched : bytes.size()))
        *identity = IdentityOf(after);
    return same ? ReadStatus::Same : ReadStatus::Ok;
}

bool MayReplace(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT;
    return S_ISREG(st.st_mode) && (st.st_mode & 0222) != 0 && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

std::optional<std::string> FollowLinks(const std::string& path) {
    std::string p = path;
    // The same bound as the system's own path lookup.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::vector<char> target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        ssize_t n = ::readlink(p.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<size_t>(n) >= target.size()) return std::nullopt;
        std::string t(target.data(), static_cast<size_t>(n));
        if (t.empty()) return std::nullopt;
        p = t[0] == '/' || p.find('/') == std::string::npos ? t : directoryOf(p) + "/" + t;
    }
    return std::nullopt;
}

bool ReplaceFileAtomically(const std::string& path, const std::string& bytes, std::optional<FileIdentity>* written) {
    if (written) written->reset();
    const std::string dir = directoryOf(path);
    std::string tmpl = dir + "/" + temporaryPrefix(nameOf(path)) + std::string(kTemporarySuffix, 'X');
    Fd fd(::mkostemp(tmpl.data(), O_CLOEXEC));
    if (fd.get() < 0) return false;
    const std::string tmp = tmpl;

    // Held until the temporary has its final name, so that
    // RemoveStaleTemporaries in another process can tell it from one whose
    // writer died.
    bool ok = ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0;
    struct stat old {};
    if (ok && ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ok = ::fchmod(fd.get(), old.st_mode & 07777) == 0;
    // The data is on the disk before the name points at it: after a crash
    // the file is the old one or the new one, never an empty or a part one.
    ok = ok && writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename moves the change time, so the new file's identity is taken
    // after it. The directory is not synced: that would only make the
    // rename durable sooner, at the cost of a second sync per key written.
    struct stat st {};
    if (written && ::fstat(fd.get(), &st) == 0) *written = IdentityOf(st);
    return true;
}

void RemoveStaleTemporaries(const std::string& path) {
    const std::string dir = directoryOf(path);
    const std::string prefix = temporaryPrefix(nameOf(path));
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    std::vector<std::string> stale;
    while (const dirent* e = ::readdir(d))
        if (isTemporaryOf(e->d_name, prefix)) stale.push_back(dir + "/" + e->d_name);
    ::closedir(d);
    for (const auto& p : stale) {
        // A temporary is a plain file that its writer made, so of the same
        // user, and never linked anywhere else; a writer holds it locked
        // until the rename. Anything else of the name is someone's file.
        Fd fd(::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 ||
            st.st_uid != ::geteuid())
            continue;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) ::unlink(p.c_str());
    }
}

}  // namespace vb::detail
