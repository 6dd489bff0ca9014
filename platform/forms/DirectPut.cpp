/*
 * Sends parts of a client widget's RGB32 frame straight to its X window with put-image requests,
 * bypassing the toolkit's paint path, and returns the part the toolkit must still paint. ready()
 * checks once per native window that the connection, pixel format and visual take our 0x00RRGGBB
 * words unchanged, and sets up a graphics context for that window. Send() relies on that state,
 * splits each rectangle into requests under the server's size limit, and adds what it drew to a
 * stale region. TakeStale() hands that region over and empties it. Built without XCB, every frame
 * goes the toolkit's way.
 */
#include "platform/forms/detail/DirectPut.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <vector>

#ifdef SAVERS_HAVE_XCB
#include <xcb/xcb.h>
#include <cstdlib>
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

// The graphics context is released only while an application object exists, since the connection
// was taken from it in ready().
DirectPut::~DirectPut() {
    if (gc_ && conn_ && QGuiApplication::instance()) xcb_free_gc(static_cast<xcb_connection_t*>(conn_), gc_);
}

// The answer is cached per native window: the mapped and scale checks run on every call, the rest
// only when the id changes. A window that fails any later check stays unusable without being
// checked again.
bool DirectPut::ready(QWidget* top) {
    const WId id = top->internalWinId();
    // These conditions can change for the same window, so they return before the cache is
    // consulted or changed.
    if (!id || !top->testAttribute(Qt::WA_Mapped) || top->devicePixelRatioF() != 1.0) return false;
    if (id == window_) return usable_;
    window_ = static_cast<std::uint32_t>(id);
    usable_ = false;
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    if (qEnvironmentVariableIsSet("SAVERS_NO_DIRECT_PUT")) return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    auto* c = x11 ? x11->connection() : nullptr;
    if (!c) return false;
    // Our pixels are 32-bit words 0x00RRGGBB in the machine's order: the
    // window must take exactly that (depth 24 at 32 bits a pixel, least
    // significant byte first, the usual true-colour masks).
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
    bool bpp32 = false;
    // Only the last depth-24 pixmap format found decides, and bpp32 stays false if the server
    // lists none.
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it))
        if (it.data->depth == 24) bpp32 = it.data->bits_per_pixel == 32;
    if (!bpp32) return false;
    xcb_get_window_attributes_reply_t* attrs =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window_), nullptr);
    xcb_get_geometry_reply_t* geo = xcb_get_geometry_reply(c, xcb_get_geometry(c, window_), nullptr);
    bool visualOk = false;
    // The window's visual is looked up among every screen's depth-24 visuals and must be true
    // colour with masks that match 0x00RRGGBB.
    if (attrs && geo && geo->depth == 24) {
        for (auto s = xcb_setup_roots_iterator(setup); s.rem && !visualOk; xcb_screen_next(&s))
            for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem && !visualOk; xcb_depth_next(&d)) {
                if (d.data->depth != 24) continue;
                for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                    if (v.data->visual_id == attrs->visual)
                        visualOk = v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xFF0000 &&
                                   v.data->green_mask == 0x00FF00 && v.data->blue_mask == 0x0000FF;
            }
    }
    // The replies are allocated by the library and are released with free; a failed request leaves
    // a null pointer there.
    std::free(attrs);
    std::free(geo);
    if (!visualOk) return false;
    // A context made for an earlier window is freed before one is made for this window.
    if (gc_ && conn_) xcb_free_gc(static_cast<xcb_connection_t*>(conn_), gc_);
    conn_ = c;
    gc_ = xcb_generate_id(c);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(c, gc_, window_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    // The limit is counted in 4-byte units, so 65535 units become 262140 bytes.
    maxRequestBytes_ = xcb_get_maximum_request_length(c) * 4;
    usable_ = maxRequestBytes_ > 4096;
    return usable_;
}

// Returns the part of region that the toolkit must still paint. An empty return means the whole
// region went out directly.
QRegion DirectPut::Send(QWidget* client, const QImage& img, const QRegion& region) {
    QWidget* top = client->window();
    if (!ready(top) || img.format() != QImage::Format_RGB32) return region;
    // Child controls are painted by the toolkit over the surface: their
    // parts of the frame go its way.
    QRegion covered;
    for (QObject* o : client->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && w->isVisible()) covered += w->geometry();
    const QRegion mine = (region & (client->rect() & img.rect())) - covered;
    qint64 pixels = 0;
    for (const QRect& r : mine) pixels += qint64(r.width()) * r.height();
    // A 600 by 500 area is 300000 pixels, which is more than 262144, so the whole region goes back
    // to the toolkit.
    if (mine.isEmpty() || pixels > kMaxDirectPixels) return region;

    auto* c = static_cast<xcb_connection_t*>(conn_);
    // Puts go to the top-level window, so each rectangle is shifted by the client's offset inside
    // it.
    const QPoint at = client->mapTo(top, QPoint(0, 0));
    std::vector<std::uint32_t> rows;
    for (const QRect& r : mine) {
        const int w = r.width();
        // Rows per request keep 64 bytes back from the limit. With 262140 bytes and w = 640, that
        // is 262076 / 2560 = 102 rows; a row wider than the limit still sends one row.
        const int perRequest = std::max(1, static_cast<int>((maxRequestBytes_ - 64) / (std::uint32_t(w) * 4)));
        for (int y0 = r.top(); y0 <= r.bottom(); y0 += perRequest) {
            // The last chunk is shorter: 250 rows at 102 per request go out as 102, 102 and 46.
            const int h = std::min(perRequest, r.bottom() - y0 + 1);
            // A sub-rectangle is not contiguous in the image, so its rows are gathered into one
            // packed buffer of w words each.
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
    // Flushing sends the queued puts to the server now rather than with the next toolkit request.
    xcb_flush(c);
    stale_ += mine;
    // Past 64 rectangles the region collapses to its bounding box.
    if (stale_.rectCount() > kMaxStaleRects) stale_ = stale_.boundingRect();
    return region - mine;
}

#else

// Without XCB there is no context to free, no window is ever ready, and Send hands the whole
// region back.
DirectPut::~DirectPut() = default;
bool DirectPut::ready(QWidget*) { return false; }
QRegion DirectPut::Send(QWidget*, const QImage&, const QRegion& region) { return region; }

#endif

// Swapping returns everything drawn directly since the last call and leaves stale_ empty.
QRegion DirectPut::TakeStale() {
    QRegion r;
    r.swap(stale_);
    return r;
}

}  // namespace vb::detail
