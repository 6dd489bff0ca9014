#pragma once
// Image memory that the X server can read from directly: a memory file
// mapped here, which a window's connection may attach, so that a frame
// goes out as a small request naming a rectangle instead of its pixels
// written through the socket.
#include <QImage>

namespace vb::detail {

// A w x h Format_RGB32 image, each row exactly w pixels, in shared memory
// where that can be had, else in ordinary memory. Its pixels are not set:
// it may be the memory of a screen-sized image given back before.
QImage NewSharedImage(int w, int h);

// The memory file behind an image made by NewSharedImage (a descriptor the
// caller must not close), or -1; and a number no other shared image of the
// process ever has, or 0. An address can come back for a later image; the
// number does not.
int SharedImageFile(const QImage& img);
unsigned long long SharedImageSerial(const QImage& img);

}  // namespace vb::detail
