#pragma once
// What our pixels need of an X display to go to it, or come from it, as
// they are: 32-bit words 0x..RRGGBB in the machine's order. Only with
// libxcb's headers (SAVERS_HAVE_XCB).
#ifdef SAVERS_HAVE_XCB
#include <xcb/xcb.h>

class QWidget;

namespace vb::detail {

// The toolkit's X connection, when it runs on X.
xcb_connection_t* XConnection();
// The same, unless a test asks for the toolkit's own paths
// (DirectPutSwitch.h).
xcb_connection_t* DirectConnection();

// Depth 24 images at 32 bits a pixel, least significant byte first.
bool TakesOurWords(xcb_connection_t* c);
// A depth 24 true-colour visual with the usual masks.
bool IsOurVisual(xcb_connection_t* c, xcb_visualid_t visual);
// Shared memory the client hands over as a file (MIT-SHM 1.2 or later);
// false without libxcb-shm's headers.
bool TakesMemoryFiles(xcb_connection_t* c);

// Whether an extension's reported version is at least major.minor.
constexpr bool VersionAtLeast(unsigned major, unsigned minor, unsigned wantMajor, unsigned wantMinor) {
    return major > wantMajor || (major == wantMajor && minor >= wantMinor);
}

}  // namespace vb::detail
#endif
