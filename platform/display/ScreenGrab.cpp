/*
 * GrabScreenShared copies the primary screen's area of the first X screen's root window into a new
 * shared-memory image. The image's file is attached to the display as a segment, one shm GetImage
 * fills it, and the segment is detached again. Any unmet condition, such as no direct connection,
 * a scaled screen, a root not 24-bit in our visual, no memory-file support, or a failed attach or
 * read, gives a null QImage; so does a build without xcb shm.
 */
#include "platform/display/detail/ScreenGrab.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/display/detail/SharedImage.h"
#include "platform/display/detail/XcbPixels.h"

#if defined(SAVERS_HAVE_XCB) && defined(SAVERS_HAVE_XCB_SHM)
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace vb::detail {

#if defined(SAVERS_HAVE_XCB) && defined(SAVERS_HAVE_XCB_SHM)

namespace {
// The first screen's root window, when its pixels are our words.
xcb_window_t usableRoot(xcb_connection_t* c) {
    auto roots = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Only the first root is checked; any other depth or visual gives 0.
    if (!TakesOurWords(c) || !roots.rem || roots.data->root_depth != 24 || !IsOurVisual(c, roots.data->root_visual))
        return 0;
    return roots.data->root;
}
}  // namespace

QImage GrabScreenShared() {
    xcb_connection_t* c = DirectConnection();
    QScreen* screen = QGuiApplication::primaryScreen();
    // A scaled screen's geometry is not counted in device pixels, so it is refused.
    if (!c || !screen || screen->devicePixelRatio() != 1.0) return {};
    const xcb_window_t root = usableRoot(c);
    const QRect area = screen->geometry();
    if (!root || area.isEmpty() || !TakesMemoryFiles(c)) return {};
    QImage img = NewSharedImage(area.width(), area.height());
    const int file = SharedImageFile(img);
    if (file < 0) return {};
    const int handed = ::dup(file);  // the request takes and closes its own
    if (handed < 0) return {};
    const std::uint32_t seg = xcb_generate_id(c);
    // Attached writable (last argument 0), since the server writes the pixels into it; a refused
    // attach gives a null image.
    if (xcb_generic_error_t* e = xcb_request_check(c, xcb_shm_attach_fd_checked(c, seg, handed, 0))) {
        std::free(e);
        return {};
    }
    xcb_generic_error_t* err = nullptr;
    // The plane mask ~0u asks for every bit plane.
    xcb_shm_get_image_reply_t* r = xcb_shm_get_image_reply(
        c,
        xcb_shm_get_image(c, root, std::int16_t(area.x()), std::int16_t(area.y()), std::uint16_t(area.width()),
                          std::uint16_t(area.height()), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, seg, 0),
        &err);
    const bool ok = r && !err && r->depth == 24;
    std::free(r);
    std::free(err);
    // Detached whether or not the read succeeded, and flushed so the detach goes out at once.
    xcb_shm_detach(c, seg);
    xcb_flush(c);
    if (!ok) return {};
    // The server leaves the unused top byte as it likes; the program's
    // pixels are opaque.
    auto* p = reinterpret_cast<QRgb*>(img.bits());
    const qsizetype n = qsizetype(img.width()) * img.height();
    for (qsizetype i = 0; i < n; ++i) p[i] |= 0xFF000000u;
    return img;
}

#else

QImage GrabScreenShared() { return {}; }

#endif

}  // namespace vb::detail
