#pragma once
// Pixel work behind the drawing surface: the 16 binary raster operations
// applied to runs of pixels, and a writer that applies a primitive's
// coverage to the target image (and mirrors it into the shown image when the
// surface keeps both in step). Every covered pixel is touched exactly once,
// so an XOR drawn twice restores the picture.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/basic/Types.h"

namespace vb::raster {

// 0x00BBGGRR <-> the RGB32 pixel value.
inline QRgb ToPixel(Long bgr) {
    const auto u = static_cast<std::uint32_t>(bgr);
    return 0xFF000000u | ((u & 0xFFu) << 16) | (u & 0xFF00u) | ((u >> 16) & 0xFFu);
}
inline Long FromPixel(QRgb p) {
    return static_cast<Long>(((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16));
}

// Applies drawing mode 1..16 to n pixels with the pen value.
using SpanFn = void (*)(QRgb* px, int n, QRgb pen);
SpanFn SpanOp(int drawMode);
// The result of one drawing mode on one pixel (for tests and single pixels).
QRgb Apply(int drawMode, QRgb dest, QRgb pen);

// Calls f(x, y) for each pixel of a one-pixel line from a to b inside clip,
// the end point only when includeEnd. Only steps whose major coordinate lies
// inside clip are walked, so a line reaching far off the surface costs no
// more than its visible part.
template <typename F>
void WalkLine(QPoint a, QPoint b, bool includeEnd, const QRect& clip, F&& f);

// Calls f(y, x0, x1) with the one run of each row inside clip that a
// round-capped line as wide as the pen covers (a == b: a dot). Odd widths
// centre on the pixels, even ones on the corner below and right of them.
void CapsuleRows(QPoint a, QPoint b, int width, const QRect& clip, void (*f)(void*, int, int, int), void* ctx);
template <typename F>
void Capsule(QPoint a, QPoint b, int width, const QRect& clip, F&& f) {
    CapsuleRows(a, b, width, clip, [](void* c, int y, int x0, int x1) { (*static_cast<F*>(c))(y, x0, x1); },
                const_cast<void*>(static_cast<const void*>(&f)));
}

// Which pixels of an area a primitive covers; a pixel counts once however
// often the shapes that make the primitive overlap on it.
class Coverage {
public:
    explicit Coverage(const QRect& area);
    const QRect& area() const { return area_; }
    bool covered(int x, int y) const { return area_.contains(x, y) && bits_[index(x, y)] != 0; }
    void span(int y, int x0, int x1);  // inclusive, clipped
    void pixel(int x, int y) { span(y, x, x); }
    void line(QPoint a, QPoint b, bool includeEnd);
    void capsule(QPoint a, QPoint b, int width);  // as Capsule
    void remove(const Coverage& other);  // same area
    const uchar* row(int y) const { return bits_.data() + static_cast<size_t>(y - area_.top()) * area_.width(); }

private:
    size_t index(int x, int y) const {
        return static_cast<size_t>(y - area_.top()) * area_.width() + (x - area_.left());
    }
    QRect area_;
    std::vector<uchar> bits_;
};

class Writer {
public:
    // Writes into target; with mirror set, every changed pixel is copied
    // there as well, so both images agree where the primitive touched.
    Writer(QImage& target, QImage* mirror, int drawMode, QRgb pen);
    void setPen(QRgb pen) { pen_ = pen; }
    // Inclusive run x0..x1 of row y; clipped.
    void span(int y, int x0, int x1);
    void pixel(int x, int y) { span(y, x, x); }
    // Every pixel of rect (clipped).
    void fill(const QRect& r);
    // Every covered pixel.
    void cover(const Coverage& c);
    // A one-pixel line from a to b; the end point only when includeEnd.
    void line(QPoint a, QPoint b, bool includeEnd);
    // A wide line or dot: each row is one run, so no pixel is hit twice.
    void capsule(QPoint a, QPoint b, int width);
    const QRect& bounds() const { return clip_; }

private:
    QImage& target_;
    QImage* mirror_;
    SpanFn op_;
    int mode_;
    bool copy_;
    QRgb pen_;
    QRect clip_;
};

template <typename F>
void WalkLine(QPoint a, QPoint b, bool includeEnd, const QRect& clip, F&& f) {
    const std::int64_t dx = std::int64_t{b.x()} - a.x(), dy = std::int64_t{b.y()} - a.y();
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t steps = xMajor ? std::llabs(dx) : std::llabs(dy);
    std::int64_t last = includeEnd ? steps : steps - 1;
    if (last < 0) return;
    if (steps == 0) {
        if (clip.contains(a)) f(a.x(), a.y());
        return;
    }
    const std::int64_t m0 = xMajor ? a.x() : a.y();
    const std::int64_t sm = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const std::int64_t lo = xMajor ? clip.left() : clip.top(), hi = xMajor ? clip.right() : clip.bottom();
    const std::int64_t nlo = xMajor ? clip.top() : clip.left(), nhi = xMajor ? clip.bottom() : clip.right();
    std::int64_t first = sm > 0 ? lo - m0 : m0 - hi;
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, sm > 0 ? hi - m0 : m0 - lo);
    const std::int64_t n0 = xMajor ? a.y() : a.x();
    // The minor coordinate is n0 + sn * floor((2 i |dn| + steps) / (2 steps)):
    // rounded to nearest with halves away from the start, so a line and its
    // mirror image cover mirrored pixels. Kept as quotient and remainder.
    const std::int64_t sn = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t dn = sn * (xMajor ? dy : dx);
    const std::int64_t den = 2 * steps, step = 2 * dn;
    std::int64_t num = first * step + steps;
    std::int64_t q = num / den, rem = num % den;
    for (std::int64_t i = first; i <= last; ++i) {
        const std::int64_t n = n0 + sn * q;
        if (n >= nlo && n <= nhi) {
            const int m = static_cast<int>(m0 + i * sm);
            if (xMajor) f(m, static_cast<int>(n));
            else f(static_cast<int>(n), m);
        }
        rem += step;
        if (rem >= den) {
            rem -= den;
            ++q;
        }
    }
}

}  // namespace vb::raster
