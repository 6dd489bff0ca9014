#pragma once
// Sends a frame's changed pixels straight to the window's X drawable. The
// toolkit's path for a frame (a paint into its backing store, a shared
// memory transfer and a round trip to the server before the next paint may
// touch the memory again) costs several times more than the few thousand
// pixels a frame of a line-drawing saver changes.
#include <QImage>
#include <QRegion>
#include <cstdint>

class QWidget;

namespace vb::detail {

class DirectPut {
public:
    DirectPut() = default;
    DirectPut(const DirectPut&) = delete;
    DirectPut& operator=(const DirectPut&) = delete;
    ~DirectPut();

    // Sends what it can of `region` (in client coordinates) from `img` to
    // the window showing `client`, and returns what is left for the toolkit
    // to paint: parts under child controls, large areas when `img` is not in
    // memory the display can read (the toolkit's shared memory moves them
    // more cheaply than the socket), or everything where the display is not
    // one this can write to.
    QRegion Send(QWidget* client, const QImage& img, const QRegion& region);

    // The toolkit's own copy of the window is stale where pixels went
    // straight to the window; it must repaint there before it shows its copy
    // again (an expose).
    QRegion TakeStale();
    void Painted(const QRegion& r) {
        if (!stale_.isEmpty()) stale_ -= r;
    }

private:
    bool ready(QWidget* top);
    // The display's handle for `img`'s memory, attached on first use; 0
    // where it cannot read it.
    std::uint32_t segmentFor(const QImage& img);
    void detach();

    void* conn_ = nullptr;     // the toolkit's X connection
    std::uint32_t window_ = 0;  // the window the checks below hold for
    std::uint32_t gc_ = 0;
    std::uint32_t maxRequestBytes_ = 0;
    bool usable_ = false;
    bool shmFiles_ = false;            // the display takes memory files
    unsigned long long segmentImage_ = 0;  // the shared image the segment maps
    std::uint32_t segment_ = 0;
    QRegion stale_;
};

}  // namespace vb::detail
