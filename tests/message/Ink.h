#pragma once
// What the message saver's window has drawn: the box around every pixel
// that is not black, and the colours of those pixels.
#include <algorithm>
#include <set>

#include "Fixture.h"

namespace mtest {

struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool isEmpty() const { return right < left; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    bool operator==(const Box&) const = default;
};

inline vb::Long PixelAt(const message::frmSaver& w, int x, int y) {
    return w.Point(static_cast<vb::Single>(w.FromPixelX(x)), static_cast<vb::Single>(w.FromPixelY(y)));
}

inline Box Inked(const message::frmSaver& w) {
    Box b;
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x) {
            if (PixelAt(w, x, y) == vb::vbBlack) continue;
            if (b.isEmpty()) b = {x, y, x, y};
            b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
        }
    return b;
}

inline std::set<vb::Long> InkColours(const message::frmSaver& w) {
    std::set<vb::Long> colours;
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x)
            if (const vb::Long c = PixelAt(w, x, y); c != vb::vbBlack) colours.insert(c);
    return colours;
}

}  // namespace mtest
