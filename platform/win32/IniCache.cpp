#include "platform/win32/detail/IniCache.h"

#include <sys/stat.h>
#include <time.h>

#include <utility>

namespace vb::detail {
namespace {
timespec coarseNow() {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &t);
    return t;
}

// Whether bytes that matched the file at `at` stay true for as long as its
// identity stays `id`: no later change can then leave that identity.
bool trustedAt(const std::optional<FileIdentity>& id, const timespec& at) {
    if (!id) return false;
    const timespec from = ChangesShowFrom(*id);
    return at.tv_sec > from.tv_sec || (at.tv_sec == from.tv_sec && at.tv_nsec >= from.tv_nsec);
}
}  // namespace

IniCache& IniCache::Instance() {
    static IniCache cache;
    return cache;
}

ReadStatus IniCache::Current(const std::string& path, IniDocument*& doc) {
    doc = nullptr;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && entry_ && entry_->trusted &&
        entry_->identity == IdentityOf(st)) {
        doc = &entry_->doc;
        return ReadStatus::Ok;
    }
    // Taken before the read: the bytes match the file from here on.
    const timespec readFrom = coarseNow();
    std::string bytes;
    std::optional<FileIdentity> identity;
    // The same bytes (a change the times could not rule out that did not
    // happen, another writer storing what we hold, times only touched) need
    // no new parse.
    ReadStatus status = ReadWholeFile(path, bytes, &identity, entry_ ? &entry_->doc.Bytes() : nullptr);
    if (status == ReadStatus::Failed) {
        entry_.reset();
        return status;
    }
    if (status == ReadStatus::Same)
        status = ReadStatus::Ok;
    else if (!entry_ || entry_->doc.Bytes() != bytes)
        entry_.emplace(Entry{IniDocument(std::move(bytes)), std::nullopt, false});
    entry_->identity = status == ReadStatus::Ok ? identity : std::nullopt;
    entry_->trusted = trustedAt(entry_->identity, readFrom);
    doc = &entry_->doc;
    return status;
}

void IniCache::Stored(const std::optional<FileIdentity>& written) {
    if (!entry_) return;
    entry_->identity = written;
    // Only after the rename could anyone else touch the new file.
    entry_->trusted = trustedAt(written, coarseNow());
}

}  // namespace vb::detail
