/*
 * Grabs the primary screen's pixels into a shared-memory image through the X server's MIT-SHM
 * extension when built with xcb support. An empty image stands for every failure: no xcb platform,
 * SAVERS_NO_DIRECT_PUT set, a scaled screen, a root pixel layout that does not match, an extension
 * older than 1.2, or a request that fails. The image's memory file is duplicated and attached to
 * the server as a segment, GetImage writes the root window into it, and the segment is detached.
 * Builds without the xcb flags always return an empty image.
 */
#include "platform/forms/detail/ScreenGrab.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/forms/detail/SharedImage.h"

#if defined(SAVERS_HAVE_XCB) && defined(SAVERS_HAVE_XCB_SHM)
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace vb::detail {

#if defined(SAVERS_HAVE_XCB) && defined(SAVERS_HAVE_XCB_SHM)

namespace {
// The root window, when its pixels are 32-bit words 0x..RRGGBB in the
// machine's order.
xcb_window_t usableRoot(xcb_connection_t* c) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    // Only servers that send pixels least-significant byte first are accepted.
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return 0;
    bool bpp32 = false;
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it))
        if (it.data->depth == 24) bpp32 = it.data->bits_per_pixel == 32;
    auto roots = xcb_setup_roots_iterator(setup);
    // Only the first screen's root is used, and its depth must be 24.
    if (!bpp32 || !roots.rem || roots.data->root_depth != 24) return 0;
    for (auto d = xcb_screen_allowed_depths_iterator(roots.data); d.rem; xcb_depth_next(&d)) {
        if (d.data->depth != 24) continue;
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == roots.data->root_visual)
                return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xFF0000 &&
                               v.data->green_mask == 0x00FF00 && v.data->blue_mask == 0x0000FF
                           ? roots.data->root
                           : 0;
    }
    return 0;
}

bool takesMemoryFiles(xcb_connection_t* c) {
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_shm_id);
    if (!ext || !ext->present) return false;
    xcb_shm_query_version_reply_t* v = xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr);
    // Attaching a file descriptor needs version 1.2 or later.
    const bool ok = v && (v->major_version > 1 || (v->major_version == 1 && v->minor_version >= 2));
    std::free(v);
    return ok;
}
}  // namespace

QImage GrabScreenShared() {
    if (QGuiApplication::platformName() != QLatin1String("xcb") || qEnvironmentVariableIsSet("SAVERS_NO_DIRECT_PUT"))
        return {};
    QScreen* screen = QGuiApplication::primaryScreen();
    // The grab needs a device pixel ratio of 1, so that Qt's geometry equals the root's pixel
    // size.
    if (!screen || screen->devicePixelRatio() != 1.0) return {};
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    auto* c = x11 ? x11->connection() : nullptr;
    if (!c) return {};
    const xcb_window_t root = usableRoot(c);
    const QRect area = screen->geometry();
    if (!root || area.isEmpty() || !takesMemoryFiles(c)) return {};
    // The image has the screen's size, and its memory is the file shared with the server.
    QImage img = NewSharedImage(area.width(), area.height());
    const int file = SharedImageFile(img);
    if (file < 0) return {};
    const int handed = ::dup(file);  // the request takes and closes its own
    if (handed < 0) return {};
    const std::uint32_t seg = xcb_generate_id(c);
    // The checked request reports a failed attach before GetImage is tried.
    if (xcb_generic_error_t* e = xcb_request_check(c, xcb_shm_attach_fd_checked(c, seg, handed, 0))) {
        std::free(e);
        return {};
    }
    xcb_generic_error_t* err = nullptr;
    xcb_shm_get_image_reply_t* r = xcb_shm_get_image_reply(
        c,
        xcb_shm_get_image(c, root, std::int16_t(area.x()), std::int16_t(area.y()), std::uint16_t(area.width()),
                          std::uint16_t(area.height()), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, seg, 0),
        &err);
    const bool ok = r && !err && r->depth == 24;
    std::free(r);
    std::free(err);
    // The segment is detached whether or not the grab worked, and the flush sends the detach.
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

// Without xcb and shared-memory support, there is never a direct grab.
QImage GrabScreenShared() { return {}; }

#endif

}  // namespace vb::detail
