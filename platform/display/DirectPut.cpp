#include "platform/display/detail/DirectPut.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/display/detail/SharedImage.h"
#include "platform/display/detail/XcbPixels.h"

#ifdef SAVERS_HAVE_XCB
#include <unistd.h>
#include <xcb/xcb.h>
#include <cstdlib>
#ifdef SAVERS_HAVE_XCB_SHM
#include <xcb/shm.h>
#endif
#endif

namespace vb::detail {

namespace {
// Past this many pixels a frame goes the toolkit's way: a clear of the
// screen is megabytes, which shared memory hands over without copying.
constexpr qint64 kMaxDirectPixels = 256 * 1024;
// The toolkit's stale area is only read on an expose; a coarse one costs a
// larger repaint then and nothing meanwhile.
constexpr int kMaxStaleRects = 64;
}  // namespace

#ifdef SAVERS_HAVE_XCB

DirectPut::~DirectPut() {
    if (!conn_ || !QGuiApplication::instance()) return;
    detach();
    if (gc_) xcb_free_gc(static_cast<xcb_connection_t*>(conn_), gc_);
}

void DirectPut::detach() {
#ifdef SAVERS_HAVE_XCB_SHM
    if (segment_ && conn_) xcb_shm_detach(static_cast<xcb_connection_t*>(conn_), segment_);
#endif
    segment_ = 0;
    segmentImage_ = 0;
}

std::uint32_t DirectPut::segmentFor(const QImage& img) {
#ifdef SAVERS_HAVE_XCB_SHM
    if (!shmFiles_ || img.bytesPerLine() != img.width() * 4) return 0;
    const unsigned long long serial = SharedImageSerial(img);
    if (serial == 0) return 0;
    if (serial == segmentImage_) return segment_;
    detach();
    const int file = SharedImageFile(img);
    if (file < 0) return 0;
    const int handed = ::dup(file);  // the request takes and closes its own
    if (handed < 0) return 0;
    auto* c = static_cast<xcb_connection_t*>(conn_);
    const std::uint32_t seg = xcb_generate_id(c);
    // Checked once per image: a display that cannot map it (another
    // machine's server) makes this image go through the socket instead.
    if (xcb_generic_error_t* e = xcb_request_check(c, xcb_shm_attach_fd_checked(c, seg, handed, 1))) {
        std::free(e);
        segmentImage_ = serial;
        return 0;
    }
    segment_ = seg;
    segmentImage_ = serial;
    return segment_;
#else
    (void)img;
    return 0;
#endif
}

bool DirectPut::ready(QWidget* top) {
    const WId id = top->internalWinId();
    const QWindow* handle = top->windowHandle();
    if (!id || !handle || !handle->isExposed() || top->devicePixelRatioF() != 1.0) return false;
    if (id == window_) return usable_;
    window_ = static_cast<std::uint32_t>(id);
    usable_ = false;
    xcb_connection_t* c = DirectConnection();
    if (!c || !TakesOurWords(c)) return false;
    // The window must take our words as they are.
    xcb_get_window_attributes_reply_t* attrs =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window_), nullptr);
    xcb_get_geometry_reply_t* geo = xcb_get_geometry_reply(c, xcb_get_geometry(c, window_), nullptr);
    const bool visualOk = attrs && geo && geo->depth == 24 && IsOurVisual(c, attrs->visual);
    std::free(attrs);
    std::free(geo);
    if (!visualOk) return false;
    if (gc_ && conn_) xcb_free_gc(static_cast<xcb_connection_t*>(conn_), gc_);
    detach();
    conn_ = c;
    gc_ = xcb_generate_id(c);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(c, gc_, window_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    maxRequestBytes_ = xcb_get_maximum_request_length(c) * 4;
    shmFiles_ = TakesMemoryFiles(c);
    usable_ = maxRequestBytes_ > 4096;
    return usable_;
}

QRegion DirectPut::Send(QWidget* client, const QImage& img, const QRegion& region) {
    QWidget* top = client->window();
    if (!ready(top) || img.format() != QImage::Format_RGB32) return region;
    // Child controls are painted by the toolkit over the surface: their
    // parts of the frame go its way.
    QRegion covered;
    for (QObject* o : client->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && w->isVisible()) covered += w->geometry();
    const QRegion mine = (region & (client->rect() & img.rect())) - covered;
    if (mine.isEmpty()) return region;
    auto* c = static_cast<xcb_connection_t*>(conn_);
    const QPoint at = client->mapTo(top, QPoint(0, 0));
#ifdef SAVERS_HAVE_XCB_SHM
    // The display reads the rectangles from the image's own memory. It may
    // read a pixel drawn after this frame; that pixel is marked changed
    // and goes out again with the next frame, so the window settles on
    // what the surface holds.
    if (const std::uint32_t seg = segmentFor(img)) {
        for (const QRect& r : mine)
            xcb_shm_put_image(c, window_, gc_, std::uint16_t(img.width()), std::uint16_t(img.height()),
                              std::uint16_t(r.left()), std::uint16_t(r.top()), std::uint16_t(r.width()),
                              std::uint16_t(r.height()), std::int16_t(r.left() + at.x()), std::int16_t(r.top() + at.y()),
                              24, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, seg, 0);
        xcb_flush(c);
        stale_ += mine;
        if (stale_.rectCount() > kMaxStaleRects) stale_ = stale_.boundingRect();
        return region - mine;
    }
#endif
    qint64 pixels = 0;
    for (const QRect& r : mine) pixels += qint64(r.width()) * r.height();
    if (pixels > kMaxDirectPixels) return region;

    std::vector<std::uint32_t> rows;
    for (const QRect& r : mine) {
        const int w = r.width();
        const int perRequest = std::max(1, static_cast<int>((maxRequestBytes_ - 64) / (std::uint32_t(w) * 4)));
        for (int y0 = r.top(); y0 <= r.bottom(); y0 += perRequest) {
            const int h = std::min(perRequest, r.bottom() - y0 + 1);
            rows.resize(size_t(w) * size_t(h));
            for (int y = 0; y < h; ++y) {
                const auto* src = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y0 + y)) + r.left();
                std::copy(src, src + w, rows.data() + size_t(y) * size_t(w));
            }
            xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, std::uint16_t(w), std::uint16_t(h),
                          std::int16_t(r.left() + at.x()), std::int16_t(y0 + at.y()), 0, 24,
                          std::uint32_t(rows.size() * 4), reinterpret_cast<const std::uint8_t*>(rows.data()));
        }
    }
    xcb_flush(c);
    stale_ += mine;
    if (stale_.rectCount() > kMaxStaleRects) stale_ = stale_.boundingRect();
    return region - mine;
}

#else

DirectPut::~DirectPut() = default;
bool DirectPut::ready(QWidget*) { return false; }
QRegion DirectPut::Send(QWidget*, const QImage&, const QRegion& region) { return region; }

#endif

QRegion DirectPut::TakeStale() {
    QRegion r;
    r.swap(stale_);
    return r;
}

}  // namespace vb::detail
