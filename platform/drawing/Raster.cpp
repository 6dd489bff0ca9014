/*
 * Draws with sixteen raster modes on 32-bit images: op gives each mode as bit logic on the colour
 * bits with alpha forced opaque, spanOp applies it along a row, and Writer paints spans,
 * rectangles, lines and thick strokes into a target, copying what it writes to an optional mirror.
 * LinePath clips a line's whole path once so lineIn can walk it without tests. Runs gathers shapes
 * as row spans that normalise sorts and merges and remove subtracts, and CapsuleRows finds each
 * row's extent of a thick line with round ends.
 */
#include "platform/drawing/detail/Raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cmath>
#include <cstring>

namespace vb::raster {

namespace {
constexpr QRgb kAlpha = 0xFF000000u;
constexpr QRgb kColour = 0x00FFFFFFu;

// Each mode as a function of destination d and pen p on the colour bits.
template <int M>
inline QRgb op(QRgb d, QRgb p) {
    QRgb r;
    if constexpr (M == 1) r = 0;
    else if constexpr (M == 2) r = ~(d | p);
    else if constexpr (M == 3) r = d & ~p;
    else if constexpr (M == 4) r = ~p;
    else if constexpr (M == 5) r = p & ~d;
    else if constexpr (M == 6) r = ~d;
    else if constexpr (M == 7) r = d ^ p;
    else if constexpr (M == 8) r = ~(d & p);
    else if constexpr (M == 9) r = d & p;
    else if constexpr (M == 10) r = ~(d ^ p);
    else if constexpr (M == 11) r = d;
    else if constexpr (M == 12) r = d | ~p;
    else if constexpr (M == 13) r = p;
    else if constexpr (M == 14) r = p | ~d;
    else if constexpr (M == 15) r = d | p;
    else r = ~QRgb{0};
    // E.g. mode 7 with d 0xFF123456 and p 0xFF00FFFF gives 0x12CBA9 on the colour bits and returns
    // 0xFF12CBA9; the last branch, mode 16, gives white.
    return (r & kColour) | kAlpha;
}

template <int M>
void spanOp(QRgb* px, int n, QRgb pen) {
    // Mode 11 leaves the destination as it is, so nothing is written; modes 1, 4, 13 and 16 ignore
    // the destination, so one value fills the whole span.
    if constexpr (M == 11) {
        (void)px, (void)n, (void)pen;
    } else if constexpr (M == 1 || M == 4 || M == 13 || M == 16) {
        std::fill_n(px, n, op<M>(0, pen));
    } else {
        for (int i = 0; i < n; ++i) px[i] = op<M>(px[i], pen);
    }
}

constexpr SpanFn kOps[17] = {nullptr,     spanOp<1>,  spanOp<2>,  spanOp<3>,  spanOp<4>,  spanOp<5>,
                             spanOp<6>,   spanOp<7>,  spanOp<8>,  spanOp<9>,  spanOp<10>, spanOp<11>,
                             spanOp<12>,  spanOp<13>, spanOp<14>, spanOp<15>, spanOp<16>};
}  // namespace

// Out-of-range modes clamp, e.g. 0 draws as mode 1 and 20 as mode 16, so kOps[0] is never used.
SpanFn SpanOp(int drawMode) { return kOps[std::clamp(drawMode, 1, 16)]; }

QRgb Apply(int drawMode, QRgb dest, QRgb pen) {
    QRgb p = dest;
    SpanOp(drawMode)(&p, 1, pen);
    return p;
}

Writer::Writer(QImage& target, QImage* mirror, int drawMode, QRgb pen)
    : op_(SpanOp(drawMode)),
      mode_(std::clamp(drawMode, 1, 16)),
      copy_(drawMode == 13),
      pen_(pen),
      clip_(target.rect()),
      // Taken once: a scanLine() per run would check for sharing each time.
      tBits_(target.bits()),
      tStride_(target.bytesPerLine()),
      mBits_(mirror ? mirror->bits() : nullptr),
      mStride_(mirror ? mirror->bytesPerLine() : 0) {
    // Clipped to both images so that a span never runs past the rows of either one.
    if (mirror) clip_ &= mirror->rect();
}

void Writer::span(int y, int x0, int x1) {
    if (y < clip_.top() || y > clip_.bottom()) return;
    x0 = std::max(x0, clip_.left());
    x1 = std::min(x1, clip_.right());
    if (x0 > x1) return;
    const int n = x1 - x0 + 1;
    QRgb* row = reinterpret_cast<QRgb*>(tBits_ + y * tStride_) + x0;
    op_(row, n, pen_);
    if (mBits_) {
        QRgb* m = reinterpret_cast<QRgb*>(mBits_ + y * mStride_) + x0;
        // copy_ is decided on the raw mode, and mode 13 writes the same value to every pixel of
        // the span, so the mirror is filled from its first pixel instead of copied.
        if (copy_) std::fill_n(m, n, row[0]);
        else std::memcpy(m, row, static_cast<size_t>(n) * sizeof(QRgb));
    }
}

void Writer::fill(const QRect& r) {
    const QRect c = r & clip_;
    for (int y = c.top(); y <= c.bottom(); ++y) span(y, c.left(), c.right());
}

void Writer::cover(const Runs& r) {
    for (const Run& run : r.runs()) span(run.y, run.x0, run.x1);
}

LinePath::LinePath(QPoint a, QPoint b, bool includeEnd, const QRect& clip) {
    // 64-bit deltas, so ends at opposite extremes of int cannot overflow.
    const std::int64_t dx = std::int64_t{b.x()} - a.x(), dy = std::int64_t{b.y()} - a.y();
    // Ties go to x, so a 45-degree line steps along x.
    xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t dm = xMajor ? dx : dy, dMinor = xMajor ? dy : dx;
    m0 = xMajor ? a.x() : a.y();
    n0 = xMajor ? a.y() : a.x();
    sm = dm < 0 ? -1 : 1;
    sn = dMinor < 0 ? -1 : 1;
    dn = std::llabs(dMinor);
    last = includeEnd ? std::llabs(dm) : std::llabs(dm) - 1;
    steps = std::max<std::int64_t>(std::llabs(dm), 1);  // a lone point: q is 0
    const std::int64_t lo = xMajor ? clip.left() : clip.top(), hi = xMajor ? clip.right() : clip.bottom();
    const std::int64_t nlo = xMajor ? clip.top() : clip.left(), nhi = xMajor ? clip.bottom() : clip.right();
    // Major clip: first and last become the range of steps that stays within the clip's columns
    // (or rows); e.g. a start at x 5 stepping right with clip left 10 gives first 5.
    first = std::max(first, sm > 0 ? lo - m0 : m0 - hi);
    last = std::min(last, sm > 0 ? hi - m0 : m0 - lo);
    // The minor coordinate stays inside while q(i) does, and q never falls.
    const std::int64_t kLo = sn > 0 ? nlo - n0 : n0 - nhi, kHi = sn > 0 ? nhi - n0 : n0 - nlo;
    // Every q(i) is at least 0, so a minor clip wholly behind the start leaves nothing, and with
    // dn 0 q stays 0, so a clip beginning past it leaves nothing too; last then falls below first.
    if (kHi < 0 || (dn == 0 && kLo > 0)) {
        last = first - 1;
        return;
    }
    if (dn == 0) return;
    if (kLo >= 1) first = std::max(first, reaching(kLo));
    last = std::min(last, reaching(kHi + 1) - 1);
}

namespace {
// The line's hot loop: a pointer steps along the major axis and across
// when the minor coordinate moves, with no clip test (the path is
// clipped) and no per-pixel address arithmetic.
template <int M, bool Mirror>
void lineIn(const LinePath& p, uchar* tBits, qsizetype tStride, uchar* mBits, qsizetype mStride, QRgb pen) {
    // The minor offset at step i is q = floor((2·i·dn + steps) / (2·steps)), i·dn/steps rounded
    // with halves up, and rem carries that division's remainder. E.g. (0,0) to (4,2) with its end
    // and first 0: den 8, step 4, rem starts at 4, and the pixels are (0,0), (1,1), (2,1), (3,2),
    // (4,2).
    const std::int64_t den = 2 * p.steps, step = 2 * p.dn;
    const std::int64_t num = p.first * step + p.steps;
    const std::int64_t q = num / den;
    std::int64_t rem = num % den;
    const int x = p.x(p.first, q), y = p.y(p.first, q);
    // Rows of 32-bit pixels are whole pixels long.
    const std::ptrdiff_t tRow = tStride / static_cast<qsizetype>(sizeof(QRgb));
    const std::ptrdiff_t mRow = mStride / static_cast<qsizetype>(sizeof(QRgb));
    const std::ptrdiff_t tMajor = p.xMajor ? p.sm : p.sm * tRow, tMinor = p.xMajor ? p.sn * tRow : p.sn;
    const std::ptrdiff_t mMajor = p.xMajor ? p.sm : p.sm * mRow, mMinor = p.xMajor ? p.sn * mRow : p.sn;
    QRgb* t = reinterpret_cast<QRgb*>(tBits + y * tStride) + x;
    QRgb* m = Mirror ? reinterpret_cast<QRgb*>(mBits + y * mStride) + x : nullptr;
    // The pixel is written before n is tested, so the path must hold at least one pixel;
    // Writer::line checks empty first.
    for (std::int64_t n = p.last - p.first;; --n) {
        *t = op<M>(*t, pen);
        if constexpr (Mirror) *m = *t;
        if (n == 0) return;
        t += tMajor;
        if constexpr (Mirror) m += mMajor;
        rem += step;
        // Entering a clipped path part-way, rem already holds the matching remainder, so the walk
        // hits the same pixels as an unclipped one.
        if (rem >= den) {
            rem -= den;
            t += tMinor;
            if constexpr (Mirror) m += mMinor;
        }
    }
}

using LineFn = void (*)(const LinePath&, uchar*, qsizetype, uchar*, qsizetype, QRgb);
template <int M>
constexpr LineFn kLinePair[2] = {lineIn<M, false>, lineIn<M, true>};
constexpr const LineFn* kLines[17] = {nullptr,       kLinePair<1>,  kLinePair<2>,  kLinePair<3>,  kLinePair<4>,
                                      kLinePair<5>,  kLinePair<6>,  kLinePair<7>,  kLinePair<8>,  kLinePair<9>,
                                      kLinePair<10>, kLinePair<11>, kLinePair<12>, kLinePair<13>, kLinePair<14>,
                                      kLinePair<15>, kLinePair<16>};
}  // namespace

void Writer::line(QPoint a, QPoint b, bool includeEnd) {
    const LinePath p(a, b, includeEnd, clip_);
    if (p.empty()) return;
    // mode_ is clamped to 1..16, so kLines never reads its null entry; the second index picks the
    // instantiation with or without a mirror.
    kLines[mode_][mBits_ != nullptr](p, tBits_, tStride_, mBits_, mStride_, pen_);
}

// An invalid area becomes a null QRect, whose bottom lies above its top, so every span is refused.
Runs::Runs(const QRect& area) : area_(area.isValid() ? area : QRect()) {}

void Runs::span(int y, int x0, int x1) {
    if (y < area_.top() || y > area_.bottom()) return;
    x0 = std::max(x0, area_.left());
    x1 = std::min(x1, area_.right());
    if (x0 > x1) return;
    // A line walks pixel by pixel: extend its run rather than add one a pixel.
    if (!runs_.empty()) {
        Run& last = runs_.back();
        // E.g. pixels at x 5, 6 and 7 of one row, walked in either direction, end as one run 5..7;
        // overlaps are left for normalise.
        if (last.y == y && x0 == last.x1 + 1) {
            last.x1 = x1;
            return;
        }
        if (last.y == y && x1 + 1 == last.x0) {
            last.x0 = x0;
            return;
        }
    }
    runs_.push_back(Run{y, x0, x1});
}

void Runs::line(QPoint a, QPoint b, bool includeEnd) {
    WalkLine(a, b, includeEnd, area_, [this](int x, int y) { span(y, x, x); });
}

void Runs::normalise() {
    auto before = [](const Run& a, const Run& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; };
    const size_t rows = static_cast<size_t>(std::max(0, area_.height()));
    if (runs_.size() <= 4 * rows) {
        if (!std::is_sorted(runs_.begin(), runs_.end(), before)) std::sort(runs_.begin(), runs_.end(), before);
    } else if (!std::is_sorted(runs_.begin(), runs_.end(), before)) {
        // A wide outline adds many short overlapping runs to each row: they
        // go to their rows in one pass (every run lies in the area), and
        // only each row's few are sorted.
        const int top = area_.top();
        std::vector<size_t> start(rows + 1, 0);
        // start[k + 1] first counts row k's runs, and the prefix sums then turn the counts into
        // each row's first slot.
        for (const Run& r : runs_) ++start[static_cast<size_t>(r.y - top) + 1];
        for (size_t i = 1; i <= rows; ++i) start[i] += start[i - 1];
        std::vector<Run> byRow(runs_.size());
        std::vector<size_t> next(start.begin(), start.end() - 1);
        for (const Run& r : runs_) byRow[next[static_cast<size_t>(r.y - top)]++] = r;
        for (size_t i = 0; i < rows; ++i)
            std::sort(byRow.begin() + static_cast<std::ptrdiff_t>(start[i]),
                      byRow.begin() + static_cast<std::ptrdiff_t>(start[i + 1]),
                      [](const Run& a, const Run& b) { return a.x0 < b.x0; });
        runs_ = std::move(byRow);
    }
    size_t kept = 0;
    for (const Run& r : runs_) {
        // Overlapping or touching runs merge: 1..4, 3..9 and 5..6 on one row become 1..9.
        if (kept > 0 && runs_[kept - 1].y == r.y && r.x0 <= runs_[kept - 1].x1 + 1) {
            runs_[kept - 1].x1 = std::max(runs_[kept - 1].x1, r.x1);
            continue;
        }
        runs_[kept++] = r;
    }
    runs_.resize(kept);
}

void Runs::remove(const Runs& other) {
    const std::vector<Run>& o = other.runs_;
    std::vector<Run> left;
    left.reserve(runs_.size() + o.size());
    size_t j = 0;
    for (const Run& r : runs_) {
        // The runs of a row are disjoint and ordered, so what ends before
        // this run ends before every later one too.
        while (j < o.size() && (o[j].y < r.y || (o[j].y == r.y && o[j].x1 < r.x0))) ++j;
        int from = r.x0;
        for (size_t k = j; k < o.size() && o[k].y == r.y && o[k].x0 <= r.x1; ++k) {
            // E.g. a run 0..10 less 2..3 and 6..20 of the same row leaves 0..1 and 4..5.
            if (o[k].x0 > from) left.push_back(Run{r.y, from, o[k].x0 - 1});
            from = std::max(from, o[k].x1 + 1);
        }
        if (from <= r.x1) left.push_back(Run{r.y, from, r.x1});
    }
    runs_ = std::move(left);
}

void Writer::capsule(QPoint a, QPoint b, int width) {
    Capsule(a, b, width, clip_, [this](int y, int x0, int x1) { span(y, x0, x1); });
}

void Runs::capsule(QPoint a, QPoint b, int width) {
    Capsule(a, b, width, area_, [this](int y, int x0, int x1) { span(y, x0, x1); });
}

void CapsuleRows(QPoint a, QPoint b, int width, const QRect& clip, void (*f)(void*, int, int, int), void* ctx) {
    if (clip.isEmpty()) return;
    // Pixel centres sit at whole coordinates here.
    const double off = (width % 2 == 0) ? 0.5 : 0.0;
    const double ax = a.x() + off, ay = a.y() + off, bx = b.x() + off, by = b.y() + off;
    const double r = width / 2.0, eps = 1e-9;
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy, len = std::sqrt(len2);
    const int y0 = std::max(clip.top(), static_cast<int>(std::floor(std::min(ay, by) - r)));
    const int y1 = std::min(clip.bottom(), static_cast<int>(std::ceil(std::max(ay, by) + r)));
    for (int y = y0; y <= y1; ++y) {
        double lo = HUGE_VAL, hi = -HUGE_VAL;
        auto add = [&](double l, double h) {
            if (l > h) return;
            lo = std::min(lo, l);
            hi = std::max(hi, h);
        };
        for (auto [px, py] : {std::pair{ax, ay}, std::pair{bx, by}}) {
            // Each end's disc cuts this row in a chord of half-width sqrt(r² - (y - py)²), or not
            // at all.
            const double t = r * r - (y - py) * (y - py);
            if (t >= 0) add(px - std::sqrt(t), px + std::sqrt(t));
        }
        if (len2 > 0) {
            // Between the ends: projection onto the segment within it, and
            // distance from its line at most r.
            double l = -HUGE_VAL, h = HUGE_VAL;
            const double ry = y - ay;
            if (dx != 0) {
                // The projection of (x, y) onto the segment lies between 0 and len2 when x - ax
                // lies between p and q; the sign of dx decides which of the two is smaller.
                double p = (-ry * dy) / dx, q = (len2 - ry * dy) / dx;
                l = std::max(l, ax + std::min(p, q));
                h = std::min(h, ax + std::max(p, q));
            } else if (ry * dy < 0 || ry * dy > len2) {
                l = HUGE_VAL;
            }
            if (dy != 0) {
                // Distance to the line at most r: |(x - ax)·dy - ry·dx| <= r·len, solved for x.
                double p = (ry * dx - r * len) / dy, q = (ry * dx + r * len) / dy;
                l = std::max(l, ax + std::min(p, q));
                h = std::min(h, ax + std::max(p, q));
            } else if (std::abs(ry) > r) {
                l = HUGE_VAL;
            }
            // The capsule is convex, so each row cuts it in one interval, and spanning the three
            // pieces gives that interval exactly.
            add(l, h);
        }
        if (lo > hi) continue;
        // eps keeps an edge pixel whose centre floating-point error puts a hair outside.
        const double cl = std::max(std::ceil(lo - eps), double(clip.left()));
        const double ch = std::min(std::floor(hi + eps), double(clip.right()));
        if (cl <= ch) f(ctx, y, static_cast<int>(cl), static_cast<int>(ch));
    }
}

}  // namespace vb::raster
