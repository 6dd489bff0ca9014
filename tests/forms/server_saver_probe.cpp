// On a real display, the system's screen-saver activation reaches the X
// server's own saver: switched off, the server's saver stays away past its
// timeout; switched on again, it comes as before. The server's saver is
// watched from a connection of our own, as another client would see it.
// Prints "ok" or what went wrong.
#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

#include "platform/forms/App.h"
#include "platform/display/detail/XcbPixels.h"
#include "platform/win32/Win32.h"

namespace {

constexpr int TimeoutSeconds = 1;
xcb_connection_t* watcher = nullptr;
xcb_window_t root = 0;

int fail(const char* what) {
    std::printf("%s\n", what);
    return 1;
}

bool hasExtension() {
    const xcb_query_extension_reply_t* e = xcb_get_extension_data(watcher, &xcb_screensaver_id);
    return e && e->present;
}

struct Info {
    bool on;
    uint32_t idleMs;
};
Info info() {
    auto* r = xcb_screensaver_query_info_reply(watcher, xcb_screensaver_query_info(watcher, root), nullptr);
    const Info i{r && r->state == XCB_SCREENSAVER_STATE_ON, r ? r->ms_since_user_input : 0};
    std::free(r);
    return i;
}

int16_t serverTimeout() {
    auto* r = xcb_get_screen_saver_reply(watcher, xcb_get_screen_saver(watcher), nullptr);
    const int16_t t = r ? static_cast<int16_t>(r->timeout) : -1;
    std::free(r);
    return t;
}

// Polls for up to 30 s.
bool within(const std::function<bool()>& cond) {
    for (int i = 0; i < 600; ++i) {
        if (cond()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// What the process sent on its own connection has reached the server.
void sync() {
    xcb_connection_t* c = vb::detail::XConnection();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

void setSaver(vb::Long on) {
    vb::SystemParametersInfoA(vb::SPI_SETSCREENSAVEACTIVE, on, nullptr, 0);
    sync();
}

}  // namespace

int main(int argc, char** argv) {
    vb::App(&argc, argv);
    if (!vb::detail::XConnection()) return fail("not on X");
    watcher = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(watcher)) return fail("no connection of our own");
    root = xcb_setup_roots_iterator(xcb_get_setup(watcher)).data->root;
    xcb_set_screen_saver(watcher, TimeoutSeconds, TimeoutSeconds, XCB_BLANKING_PREFERRED, XCB_EXPOSURES_ALLOWED);
    xcb_force_screen_saver(watcher, XCB_SCREEN_SAVER_RESET);
    xcb_flush(watcher);

    if (!hasExtension()) {
        // Then the timeout is what stands for it.
        setSaver(0);
        if (serverTimeout() != 0) return fail("switched off, the server's timeout stayed");
        setSaver(-1);
        if (serverTimeout() != TimeoutSeconds) return fail("switched on, the server's timeout did not come back");
        std::printf("ok\n");
        return 0;
    }

    // The server's saver comes after its timeout here (else this test
    // would prove nothing).
    if (!within([] { return info().on; })) return fail("the server's saver never came");
    xcb_force_screen_saver(watcher, XCB_SCREEN_SAVER_RESET);
    xcb_flush(watcher);

    setSaver(0);
    // The server runs its due timers before it answers a request, so once
    // it reports an idle time well past the timeout, its saver would be on.
    const uint32_t pastMs = (TimeoutSeconds + 2) * 1000;
    Info i{};
    if (!within([&] {
            i = info();
            return i.on || i.idleMs >= pastMs;
        }))
        return fail("the server reported no idle time");
    if (i.on) return fail("switched off, the server's saver came all the same");

    setSaver(-1);
    if (!within([] { return info().on; })) return fail("switched on again, the server's saver never came");
    std::printf("ok\n");
    return 0;
}
