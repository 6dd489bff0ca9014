#pragma once
#include <gtest/gtest.h>

#include "platform/basic/Errors.h"
#include "platform/drawing/Surface.h"
#include "platform/drawing/detail/SurfaceImages.h"
#include "tests/support/ErrorOf.h"

namespace surface_test {

// A surface measured in pixels with a given client area and background.
inline void pixels(vb::Surface& s, int w = 40, int h = 30, vb::Long back = 0xFFFFFF) {
    s.SetClientSizePixels(w, h);
    s.ScaleMode(vb::vbPixels);
    s.BackColor(back);
}

// The surface's images, as the layer keeps them.
inline QImage& persistent(vb::Surface& s) { return vb::detail::ImagesOf(s).persistent.pixels(); }
inline QImage& shown(vb::Surface& s) { return vb::detail::ImagesOf(s).shown; }

inline vb::Long at(const QImage& img, int x, int y) {
    const QRgb p = img.pixel(x, y);
    return static_cast<vb::Long>(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16));
}

}  // namespace surface_test
