#include "platform/win32/detail/IniCache.h"

#include <sys/stat.h>
#include <time.h>

#include <functional>
#include <string_view>
#include <utility>

namespace vb::detail {
namespace {
std::size_t hashOf(const std::string& bytes) { return std::hash<std::string_view>{}(bytes); }

// The file system stamps a change with the kernel's coarse clock, so two
// edits in place within one of its ticks can leave the same identity. A
// state last changed before a moment at which we held its bytes is safe:
// any later change must carry a later change time.
timespec coarseNow() {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &t);
    return t;
}

bool changedBefore(const std::optional<FileIdentity>& id, const timespec& t) {
    return id && (id->changedSeconds < t.tv_sec || (id->changedSeconds == t.tv_sec && id->changedNanoseconds < t.tv_nsec));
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
    const timespec before = coarseNow();
    std::string bytes;
    std::optional<FileIdentity> identity;
    const ReadStatus status = ReadWholeFile(path, bytes, &identity);
    if (status == ReadStatus::Failed) {
        entry_.reset();
        return status;
    }
    const std::size_t hash = hashOf(bytes);
    // The same bytes under another identity (another writer stored what we
    // hold, or the time was only touched) need no new parse.
    if (!entry_ || entry_->size != bytes.size() || entry_->hash != hash) {
        const std::size_t size = bytes.size();
        entry_.emplace(Entry{IniDocument(std::move(bytes)), hash, size, std::nullopt, false});
    }
    entry_->identity = status == ReadStatus::Ok ? identity : std::nullopt;
    entry_->trusted = changedBefore(entry_->identity, before);
    doc = &entry_->doc;
    return status;
}

void IniCache::Stored(const std::string& bytes, const std::optional<FileIdentity>& written) {
    if (!entry_) return;
    entry_->hash = hashOf(bytes);
    entry_->size = bytes.size();
    entry_->identity = written;
    // Only after the rename could anyone else touch the new file.
    entry_->trusted = changedBefore(written, coarseNow());
}

}  // namespace vb::detail
