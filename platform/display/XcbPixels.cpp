/*
 * Answers whether the toolkit's X connection can take or give our pixels unchanged:
 * least-significant-byte-first 32-bit words for depth 24, a true-colour visual with
 * 0xFF0000/0x00FF00/0x0000FF masks, and MIT-SHM segments handed over as files. The checks need a
 * connection from XConnection or DirectConnection, which are null away from X, so callers test for
 * null first.
 */
#include "platform/display/detail/XcbPixels.h"

#include "platform/display/detail/DirectPutSwitch.h"

#ifdef SAVERS_HAVE_XCB
#include <QGuiApplication>

#include <cstdlib>

#ifdef SAVERS_HAVE_XCB_SHM
#include <xcb/shm.h>
#endif

namespace vb::detail {

xcb_connection_t* XConnection() {
    // Null before the application object exists or under any other platform plugin.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_connection_t* DirectConnection() {
    // A refusing test switch makes this null on X too.
    if (DirectPutRefused()) return nullptr;
    return XConnection();
}

bool TakesOurWords(xcb_connection_t* c) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
    bool bpp32 = false;
    // With several depth-24 entries the last one decides; with none the answer stays false.
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it))
        if (it.data->depth == 24) bpp32 = it.data->bits_per_pixel == 32;
    return bpp32;
}

bool IsOurVisual(xcb_connection_t* c, xcb_visualid_t visual) {
    for (auto s = xcb_setup_roots_iterator(xcb_get_setup(c)); s.rem; xcb_screen_next(&s))
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d)) {
            if (d.data->depth != 24) continue;
            // The first visual with the id decides, so a DirectColor visual with the same masks
            // still fails.
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == visual)
                    return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xFF0000 &&
                           v.data->green_mask == 0x00FF00 && v.data->blue_mask == 0x0000FF;
        }
    return false;
}

bool TakesMemoryFiles(xcb_connection_t* c) {
#ifdef SAVERS_HAVE_XCB_SHM
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_shm_id);
    if (!ext || !ext->present) return false;
    xcb_shm_query_version_reply_t* v = xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr);
    const bool ok = v && VersionAtLeast(v->major_version, v->minor_version, 1, 2);
    std::free(v);
    return ok;
#else
    (void)c;
    return false;
#endif
}

}  // namespace vb::detail
#endif
