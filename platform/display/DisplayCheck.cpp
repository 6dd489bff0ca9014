#include "platform/display/detail/DisplayCheck.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#ifdef SAVERS_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace vb::detail {

namespace {

// The value of the toolkit's option "-name value" (or "--name value") in
// argv, or null.
const char* optionValue(int argc, char** argv, std::string_view name) {
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.starts_with("--")) arg.remove_prefix(1);
        if (arg.size() == name.size() + 1 && arg[0] == '-' && arg.substr(1) == name) return argv[i + 1];
    }
    return nullptr;
}

const char* env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

// The platform the user asked the toolkit for, or null.
const char* askedPlatform(int argc, char** argv) {
    const char* asked = optionValue(argc, argv, "platform");
    return asked ? asked : env("QT_QPA_PLATFORM");
}

// Whether the toolkit will open an X display and nothing else: asked for
// nothing (the programs draw, grab the desktop and hold off the server's
// saver through X, so they go to X in a Wayland session too, through
// XWayland), or for X alone (a list of platforms falls back to the next
// when X fails).
bool goesToXOnly(int argc, char** argv) {
    const char* asked = askedPlatform(argc, argv);
    if (!asked) return true;
    std::string_view list = asked;
    while (!list.empty()) {
        const std::string_view one = list.substr(0, list.find(';'));
        if (one.substr(0, one.find(':')) != "xcb") return false;
        list.remove_prefix(std::min(list.size(), one.size() + 1));
    }
    return true;
}

#ifdef SAVERS_HAVE_XCB
const char* className(uint8_t c) {
    switch (c) {
        case XCB_VISUAL_CLASS_STATIC_GRAY: return "StaticGray";
        case XCB_VISUAL_CLASS_GRAY_SCALE: return "GrayScale";
        case XCB_VISUAL_CLASS_STATIC_COLOR: return "StaticColor";
        case XCB_VISUAL_CLASS_PSEUDO_COLOR: return "PseudoColor";
        case XCB_VISUAL_CLASS_TRUE_COLOR: return "TrueColor";
        case XCB_VISUAL_CLASS_DIRECT_COLOR: return "DirectColor";
        default: return "unknown";
    }
}

const char* connectFault(int error) {
    switch (error) {
        case XCB_CONN_CLOSED_PARSE_ERR: return "not a display name";
        case XCB_CONN_CLOSED_INVALID_SCREEN: return "the X server has no such screen";
        case XCB_CONN_ERROR: return "no X server answers, or it refused the connection";
        default: return "the X server cannot be used";
    }
}

// The default visual of the screen the connection opened on, or "" when
// the drawing can serve it.
std::string visualFault(xcb_connection_t* c, int screenNumber, const std::string& named) {
    auto s = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && s.rem; ++i) xcb_screen_next(&s);
    if (!s.rem) return "cannot open display " + named + ": the X server has no such screen";
    const xcb_screen_t* screen = s.data;
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
        if (d.data->depth != screen->root_depth) continue;
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id != screen->root_visual) continue;
            const uint8_t cls = v.data->_class;
            const bool trueColour = cls == XCB_VISUAL_CLASS_TRUE_COLOR || cls == XCB_VISUAL_CLASS_DIRECT_COLOR;
            if (trueColour && screen->root_depth >= 15) return "";
            return "display " + named + ": its default visual is " + std::to_string(screen->root_depth) +
                   "-bit " + className(cls) + "; 15 bits or more of true colour are needed";
        }
    }
    return "display " + named + ": its default visual is not among those it lists";
}
#endif

}  // namespace

DisplayCheck::DisplayCheck(int argc, char** argv) : platformNamed_(askedPlatform(argc, argv) != nullptr) {
    if (!goesToXOnly(argc, argv)) return;
#ifdef SAVERS_HAVE_XCB
    const char* name = optionValue(argc, argv, "display");
    if (!name) name = env("DISPLAY");
    if (!name) {
        fault_ = "cannot open a display: DISPLAY is not set";
        return;
    }
    const std::string named = std::string("\"") + name + "\"";
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(name, &screenNumber);
    connection_ = c;
    if (const int error = xcb_connection_has_error(c))
        fault_ = "cannot open display " + named + ": " + connectFault(error);
    else
        fault_ = visualFault(c, screenNumber, named);
#endif
}

DisplayCheck::~DisplayCheck() {
#ifdef SAVERS_HAVE_XCB
    if (connection_) xcb_disconnect(static_cast<xcb_connection_t*>(connection_));
#endif
}

}  // namespace vb::detail
