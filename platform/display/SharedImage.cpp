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

// One screen-sized image given back is kept for the next of its size: a
// saver that starts over the desktop reads it into one and then shows one,
// and memory written for the first time costs far more than memory written
// again (each page faults in, in a virtual machine dearly).
constexpr size_t kKeptAtLeast = size_t{4} << 20;
std::optional<Mapping>& spare() {
    static auto* kept = new std::optional<Mapping>;
    return *kept;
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
        if (gone.bytes >= kKeptAtLeast && !spare()) {
            spare() = gone;
            return;
        }
    }
    ::munmap(const_cast<uchar*>(gone.bits), gone.bytes);
    ::close(gone.fd);
}

unsigned long long nextSerial() {
    static unsigned long long serials = 0;
    return ++serials;
}

QImage imageOver(uchar* bits, int w, int h) {
    return QImage(bits, w, h, w * static_cast<int>(sizeof(QRgb)), QImage::Format_RGB32, release, bits);
}
}  // namespace

QImage NewSharedImage(int w, int h) {
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * sizeof(QRgb);
    if (w <= 0 || h <= 0) return QImage(w, h, QImage::Format_RGB32);
    {
        std::lock_guard<std::mutex> g(lock());
        if (spare() && spare()->bytes == bytes) {
            // A new number: a connection that attached the old image must
            // attach this one afresh.
            Mapping m = *spare();
            spare().reset();
            m.serial = nextSerial();
            mappings().push_back(m);
            return imageOver(const_cast<uchar*>(m.bits), w, h);
        }
    }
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
        std::lock_guard<std::mutex> g(lock());
        mappings().push_back({bits, fd, bytes, nextSerial()});
    }
    return imageOver(bits, w, h);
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
