#include "platform/display/detail/SharedImage.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace vb::detail {

namespace {
struct Mapping {
    const uchar* bits;
    int fd;
    size_t bytes;
    unsigned long long serial;
};

// Kept for the whole process: an image may be released by an object that
// outlives these at exit.
std::mutex& lock() {
    static auto* m = new std::mutex;
    return *m;
}
std::vector<Mapping>& mappings() {
    static auto* all = new std::vector<Mapping>;
    return *all;
}

void release(void* info) {
    const auto* bits = static_cast<const uchar*>(info);
    Mapping gone{};
    {
        std::lock_guard<std::mutex> g(lock());
        auto& all = mappings();
        auto it = std::find_if(all.begin(), all.end(), [&](const Mapping& m) { return m.bits == bits; });
        if (it == all.end()) return;
        gone = *it;
        all.erase(it);
    }
    ::munmap(const_cast<uchar*>(gone.bits), gone.bytes);
    ::close(gone.fd);
}
}  // namespace

QImage NewSharedImage(int w, int h) {
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * sizeof(QRgb);
    if (w <= 0 || h <= 0) return QImage(w, h, QImage::Format_RGB32);
    const int fd = ::memfd_create("saver-surface", MFD_CLOEXEC);
    if (fd < 0) return QImage(w, h, QImage::Format_RGB32);
    // All of it is written at once (the background fill): mapped in whole
    // now rather than a page fault at a time.
    void* p = ::ftruncate(fd, static_cast<off_t>(bytes)) == 0
                  ? ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd, 0)
                  : MAP_FAILED;
    if (p == MAP_FAILED) {
        ::close(fd);
        return QImage(w, h, QImage::Format_RGB32);
    }
    auto* bits = static_cast<uchar*>(p);
    {
        static unsigned long long serials = 0;
        std::lock_guard<std::mutex> g(lock());
        mappings().push_back({bits, fd, bytes, ++serials});
    }
    return QImage(bits, w, h, w * static_cast<int>(sizeof(QRgb)), QImage::Format_RGB32, release, bits);
}

namespace {
std::optional<Mapping> mappingOf(const QImage& img) {
    const uchar* bits = img.constBits();
    std::lock_guard<std::mutex> g(lock());
    for (const Mapping& m : mappings())
        if (m.bits == bits) return m;
    return std::nullopt;
}
}  // namespace

int SharedImageFile(const QImage& img) {
    const std::optional<Mapping> m = mappingOf(img);
    return m ? m->fd : -1;
}

unsigned long long SharedImageSerial(const QImage& img) {
    const std::optional<Mapping> m = mappingOf(img);
    return m ? m->serial : 0;
}

}  // namespace vb::detail
