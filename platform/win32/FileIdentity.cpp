#include "platform/win32/detail/FileIdentity.h"

#include <sys/stat.h>

#include <atomic>

namespace vb::detail {
namespace {
std::atomic<IdentityFilter> identityFilter{nullptr};

constexpr std::int64_t kSecond = 1000000000;
}  // namespace

FileIdentity IdentityOf(const struct stat& st) {
    FileIdentity id{static_cast<std::uint64_t>(st.st_dev),       static_cast<std::uint64_t>(st.st_ino),
                    static_cast<std::int64_t>(st.st_size),       static_cast<std::int64_t>(st.st_mtim.tv_sec),
                    static_cast<std::int64_t>(st.st_mtim.tv_nsec), static_cast<std::int64_t>(st.st_ctim.tv_sec),
                    static_cast<std::int64_t>(st.st_ctim.tv_nsec), static_cast<std::uint32_t>(st.st_mode)};
    if (const IdentityFilter filter = identityFilter.load(std::memory_order_relaxed)) filter(id);
    return id;
}

// A file system cuts a stamp down to a multiple of its resolution, and that
// resolution is a power of ten nanoseconds, so the largest power of ten
// that divides the stamp bounds it. A stamp of whole seconds may come from
// one that keeps only those, or only even ones (FAT): two seconds cover it.
// On the common file systems with nanoseconds this is one nanosecond past
// the stamp, and a copy read a tick of the coarse clock later is trusted.
timespec ChangesShowFrom(const FileIdentity& id) {
    const std::int64_t ns = id.changedNanoseconds;
    if (ns <= 0 || ns >= kSecond) return {static_cast<time_t>(id.changedSeconds + 2), 0};
    std::int64_t resolution = 1;
    while (ns % (resolution * 10) == 0) resolution *= 10;
    const std::int64_t end = ns + resolution;
    return {static_cast<time_t>(id.changedSeconds + end / kSecond), static_cast<long>(end % kSecond)};
}

void SetIdentityFilter(IdentityFilter filter) { identityFilter.store(filter, std::memory_order_relaxed); }

}  // namespace vb::detail
