#include "platform/display/detail/ServerSaver.h"

#include "platform/display/detail/XcbPixels.h"

#ifdef SAVERS_HAVE_XCB
#include <cstdlib>
#ifdef SAVERS_HAVE_XCB_SCREENSAVER
#include <xcb/screensaver.h>
#endif
#endif

namespace vb::detail {

#ifdef SAVERS_HAVE_XCB

namespace {

enum class Off { No, Suspended, TimeoutZero };
Off off = Off::No;
// The server's settings that a zero timeout replaced.
int16_t savedTimeout = 0, savedInterval = 0;
uint8_t savedBlanking = 0, savedExposures = 0;

// MIT-SCREEN-SAVER 1.1 suspends the saver for as long as this client asks,
// and the server gives it back by itself when the client goes: a killed
// saver cannot leave it off.
bool canSuspend(xcb_connection_t* c) {
#ifdef SAVERS_HAVE_XCB_SCREENSAVER
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_screensaver_id);
    if (!ext || !ext->present) return false;
    auto* v = xcb_screensaver_query_version_reply(c, xcb_screensaver_query_version(c, 1, 1), nullptr);
    const bool ok = v && VersionAtLeast(v->server_major_version, v->server_minor_version, 1, 1);
    std::free(v);
    return ok;
#else
    (void)c;
    return false;
#endif
}

void suspend(xcb_connection_t* c, bool on) {
#ifdef SAVERS_HAVE_XCB_SCREENSAVER
    xcb_screensaver_suspend(c, on ? 1 : 0);
#else
    (void)c, (void)on;
#endif
}

}  // namespace

void SetServerSaverActive(bool active) {
    xcb_connection_t* c = XConnection();
    if (!c || xcb_connection_has_error(c)) return;
    if (!active && off == Off::No) {
        if (canSuspend(c)) {
            suspend(c, true);
            off = Off::Suspended;
        } else {
            // Without the extension the timeout goes to 0 for the run.
            auto* s = xcb_get_screen_saver_reply(c, xcb_get_screen_saver(c), nullptr);
            if (!s) return;
            savedTimeout = static_cast<int16_t>(s->timeout);
            savedInterval = static_cast<int16_t>(s->interval);
            savedBlanking = s->prefer_blanking;
            savedExposures = s->allow_exposures;
            std::free(s);
            xcb_set_screen_saver(c, 0, savedInterval, savedBlanking, savedExposures);
            off = Off::TimeoutZero;
        }
    } else if (active && off != Off::No) {
        if (off == Off::Suspended)
            suspend(c, false);
        else
            xcb_set_screen_saver(c, savedTimeout, savedInterval, savedBlanking, savedExposures);
        off = Off::No;
    } else {
        return;
    }
    xcb_flush(c);
}

#else

void SetServerSaverActive(bool) {}

#endif

}  // namespace vb::detail
