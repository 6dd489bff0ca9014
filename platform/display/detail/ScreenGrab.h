#pragma once
// The screen's pixels read by the X server straight into shared memory: one
// buffer written once, instead of megabytes through the socket and two
// copies on the way to an image.
#include <QImage>

namespace vb::detail {

// The primary screen as a Format_RGB32 image, or a null image where this
// cannot be had (another platform, a server without shared memory files,
// a scaled or unusual display); the caller then grabs the usual way.
QImage GrabScreenShared();

}  // namespace vb::detail
