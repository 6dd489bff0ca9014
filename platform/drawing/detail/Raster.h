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

// The pixels of a one-pixel line from a to b inside clip, the end point only
// when includeEnd. Pixel i (first <= i <= last) lies at major coordinate
// m0 + sm i and minor coordinate n0 + sn q(i), where
// q(i) = floor((2 i dn + steps) / (2 steps)): rounded to nearest with halves
// away from the start, so a line and its mirror image cover mirrored
// pixels. first and last are clipped on both axes, so a line reaching far
// off the surface costs no more than its visible part and its walk needs no
// check per pixel.
struct LinePath {
    LinePath(QPoint a, QPoint b, bool includeEnd, const QRect& clip);
    bool empty() const { return last < first; }
    std::int64_t q(std::int64_t i) const { return (2 * i * dn + steps) / (2 * steps); }
    // The first i whose q(i) is k or more (k >= 1, dn > 0).
    std::int64_t reaching(std::int64_t k) const { return ((2 * k - 1) * steps + 2 * dn - 1) / (2 * dn); }
    int x(std::int64_t i, std::int64_t qi) const { return static_cast<int>(xMajor ? m0 + sm * i : n0 + sn * qi); }
    int y(std::int64_t i, std::int64_t qi) const { return static_cast<int>(xMajor ? n0 + sn * qi : m0 + sm * i); }

    bool xMajor = true;
    std::int64_t m0 = 0, sm = 1, n0 = 0, sn = 1, dn = 0, steps = 1;
    std::int64_t first = 0, last = -1;
};

// Calls f(x, y) for each pixel of LinePath(a, b, includeEnd, clip), from a
// towards b.
template <typename F>
void WalkLine(QPoint a, QPoint b, bool includeEnd, const QRect& clip, F&& f);

// Calls f(rect) once for each strip of h rows (rows k h to k h + h - 1) that
// the path's pixels reach, with the bounds of its pixels there: for a grid
// of h x h cells, exactly the cells the line touches, in one rect a strip.
template <typename F>
void LineStrips(const LinePath& p, int h, F&& f);

// Calls f(y, x0, x1) with the one run of each row inside clip that a
// round-capped line as wide as the pen covers (a == b: a dot). Odd widths
// centre on the pixels, even ones on the corner below and right of them.
void CapsuleRows(QPoint a, QPoint b, int width, const QRect& clip, void (*f)(void*, int, int, int), void* ctx);
template <typename F>
void Capsule(QPoint a, QPoint b, int width, const QRect& clip, F&& f) {
    CapsuleRows(a, b, width, clip, [](void* c, int y, int x0, int x1) { (*static_cast<F*>(c))(y, x0, x1); },
                const_cast<void*>(static_cast<const void*>(&f)));
}

// Which pixels of an area a primitive covers, as runs of rows: the shapes
// that make the primitive are added in any order and may overlap; after
// normalise() every covered pixel lies in exactly one run. The cost follows
// the number of runs (about the primitive's outline), not the area.
struct Run {
    int y, x0, x1;  // inclusive
};

class Runs {
public:
    explicit Runs(const QRect& area);
    const QRect& area() const { return area_; }
    void span(int y, int x0, int x1);  // inclusive, clipped
    void pixel(int x, int y) { span(y, x, x); }
    void line(QPoint a, QPoint b, bool includeEnd);
    void capsule(QPoint a, QPoint b, int width);  // as Capsule
    // Orders the runs by row and start and merges those that overlap or
    // touch.
    void normalise();
    // Takes out every pixel of other; both normalised.
    void remove(const Runs& other);
    const std::vector<Run>& runs() const { return runs_; }

private:
    QRect area_;
    std::vector<Run> runs_;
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
    // Every pixel of the runs, each once when they are normalised.
    void cover(const Runs& r);
    // A one-pixel line from a to b; the end point only when includeEnd.
    void line(QPoint a, QPoint b, bool includeEnd);
    // A wide line or dot: each row is one run, so no pixel is hit twice.
    void capsule(QPoint a, QPoint b, int width);
    const QRect& bounds() const { return clip_; }

private:
    SpanFn op_;
    int mode_;
    bool copy_;
    QRgb pen_;
    QRect clip_;
    uchar* tBits_;
    qsizetype tStride_;
    uchar* mBits_;
    qsizetype mStride_;
};

template <typename F>
void WalkLine(QPoint a, QPoint b, bool includeEnd, const QRect& clip, F&& f) {
    const LinePath p(a, b, includeEnd, clip);
    if (p.empty()) return;
    // q(i) kept as quotient and remainder; dn <= steps, so it grows by at
    // most one a step.
    const std::int64_t den = 2 * p.steps, step = 2 * p.dn;
    const std::int64_t num = p.first * step + p.steps;
    std::int64_t q = num / den, rem = num % den;
    for (std::int64_t i = p.first; i <= p.last; ++i) {
        f(p.x(i, q), p.y(i, q));
        rem += step;
        if (rem >= den) {
            rem -= den;
            ++q;
        }
    }
}

template <typename F>
void LineStrips(const LinePath& p, int h, F&& f) {
    if (p.empty()) return;
    const std::int64_t den = 2 * p.steps, step = 2 * p.dn;
    std::int64_t i = p.first, q = p.q(i);
    for (;;) {
        const int y = p.y(i, q);
        const int inStrip = ((y % h) + h) % h;
        // Rows the line can still take in this strip, in the way it goes.
        const int rowsLeft = (p.xMajor ? p.sn : p.sm) > 0 ? h - 1 - inStrip : inStrip;
        std::int64_t end, qEnd, qNext;
        if (!p.xMajor) {
            end = std::min(i + rowsLeft, p.last);
            const std::int64_t num = end * step + p.steps;
            qEnd = num / den;
            qNext = num % den + step >= den ? qEnd + 1 : qEnd;
        } else if (p.dn == 0) {
            end = p.last;
            qEnd = qNext = q;
        } else {
            // The row changes with q, which reaches the next strip at one step.
            end = p.reaching(q + rowsLeft + 1) - 1;
            qEnd = q + rowsLeft;
            if (end > p.last) {
                end = p.last;
                qEnd = p.q(end);
            }
            qNext = qEnd + 1;
        }
        const int x0 = p.x(i, q), x1 = p.x(end, qEnd), y1 = p.y(end, qEnd);
        f(QRect(QPoint(std::min(x0, x1), std::min(y, y1)), QPoint(std::max(x0, x1), std::max(y, y1))));
        if (end >= p.last) return;
        i = end + 1;
        q = qNext;
    }
}

}  // namespace vb::raster
