// Lines, boxes, circles and single pixels. Each primitive works out the
// pixels it covers (a line walk, box spans, or the row runs of wide pens,
// circles and their fills) and hands them to a raster writer, which
// applies the drawing mode to every covered pixel exactly once. The shapes
// are rasterised here rather than by QPainter so that they come out
// symmetric and pixel-exact without antialiasing.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/drawing/detail/MadeImage.h"
#include "platform/drawing/detail/PictureImage.h"
#include "platform/drawing/detail/Raster.h"
#include "platform/drawing/Surface.h"
#include "platform/drawing/detail/SurfaceImages.h"

namespace vb {

namespace {
// Far enough off any surface, small enough that no pixel arithmetic overflows.
constexpr double kFar = 1 << 28;

int toPixel(double v) {
    if (std::isnan(v)) return static_cast<int>(-kFar);
    return static_cast<int>(std::floor(std::clamp(v, -kFar, kFar) + 0.5));
}

QRect spanRect(QPoint a, QPoint b, int grow) {
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
        .adjusted(-grow, -grow, grow, grow);
}

constexpr double kTwoPi = 2 * std::numbers::pi;

// Where a circle or ellipse of whole half-axes rx, ry lies, row by row: on
// row dy (|dy| <= ry) the outline's right half runs from runStart(dy) to
// outer(dy), mirrored on the left, and the inside is |dx| < runStart(dy).
// The outline is the pixels nearest an ellipse half a pixel larger, which
// for circles gives the classic midpoint circle.
struct EllipseRows {
    std::int64_t rx, ry;
    std::int64_t outer(std::int64_t dy) const {
        const double a = rx + 0.5, b = ry + 0.5;
        const double t = a * a * (1.0 - static_cast<double>(dy * dy) / (b * b));
        return t <= 0 ? 0 : static_cast<std::int64_t>(std::floor(std::sqrt(t)));
    }
    std::int64_t runStart(std::int64_t dy) const {
        const std::int64_t a = dy < 0 ? -dy : dy;
        if (a >= ry) return 0;  // the top and bottom rows are all outline
        return std::min(outer(a + 1) + 1, outer(a));
    }
};

// An arc from start to start + span (radians, counter-clockwise, span in
// (0, 2 pi]), angles taken on the ellipse's own parameter.
struct ArcRange {
    double start = 0, span = kTwoPi;
    std::int64_t rx = 1, ry = 1;
    bool contains(std::int64_t dx, std::int64_t dy) const {
        if (span >= kTwoPi) return true;
        double t = std::atan2(static_cast<double>(-dy) * std::max<std::int64_t>(rx, 1),
                              static_cast<double>(dx) * std::max<std::int64_t>(ry, 1));
        double rel = std::fmod(t - start + 2 * kTwoPi, kTwoPi);
        return rel <= span + 1e-9;
    }
};
}  // namespace

namespace {
// A line from a to b: one pixel wide without its end point, or a wide pen
// whose pixels lie within `grow` of the segment.
struct Band {
    QPoint a, b;
    int grow;  // 0: one pixel wide
};

// Hands the part of bounds on the surface to paint, with a writer that
// keeps the shown image in step when AutoRedraw is on. A line marks only
// the band along it as changed, not its whole bounding box.
template <typename Paint>
void draw(Surface& s, const QRect& bounds, Paint&& paint, const Band* band = nullptr) {
    detail::SurfaceImages& img = detail::ImagesOf(s);
    const QRect r = bounds & img.persistent.rect();
    if (r.isEmpty()) return;
    raster::Writer w(detail::Target(s), s.AutoRedraw() ? &img.shown : nullptr, s.DrawMode(), 0);
    paint(w, r);
    if (band && band->grow == 0)
        detail::ChangedOnLine(s, band->a, band->b, false);
    else if (band)
        detail::ChangedAlong(s, band->a, band->b, band->grow);
    else
        detail::Changed(s, r);
}
}  // namespace

void Surface::Line(Single x1, Single y1, Single x2, Single y2, Long color, LineBox box) {
    const QRgb pen = penPixel(color);
    const QPoint a(toPixel(ToPixelX(x1)), toPixel(ToPixelY(y1)));
    const QPoint b(toPixel(ToPixelX(x2)), toPixel(ToPixelY(y2)));
    curX_ = x2;
    curY_ = y2;
    const int w = drawWidth_;
    if (box == LineBox::None) {
        if (w == 1) {
            // A plain one-pixel line leaves out its last pixel, so that
            // joined lines touch each pixel once.
            const Band band{a, b, 0};
            draw(
                *this, spanRect(a, b, 0),
                [&](raster::Writer& out, const QRect&) {
                    out.setPen(pen);
                    out.line(a, b, false);
                },
                &band);
        } else {
            const Band band{a, b, w / 2 + 1};
            draw(
                *this, spanRect(a, b, w / 2 + 1),
                [&](raster::Writer& out, const QRect&) {
                    out.setPen(pen);
                    out.capsule(a, b, w);
                },
                &band);
        }
        return;
    }
    // Boxes include both corners; a wide pen straddles the edges.
    const int h0 = (w - 1) / 2, h1 = w - 1 - h0;
    const QRect edge = spanRect(a, b, 0);
    const QRect outer = edge.adjusted(-h0, -h0, h1, h1);
    const QRect inner = edge.adjusted(h1 + 1, h1 + 1, -h0 - 1, -h0 - 1);
    draw(*this, outer, [&](raster::Writer& out, const QRect&) {
        if (box == LineBox::BF) {
            out.setPen(pen);
            out.fill(outer);
            return;
        }
        if (fillStyle_ != vbFSTransparent && inner.isValid()) {
            out.setPen(penPixel(fillColor_));
            out.fill(inner);
        }
        out.setPen(pen);
        if (!inner.isValid()) {
            out.fill(outer);
            return;
        }
        out.fill(QRect(QPoint(outer.left(), outer.top()), QPoint(outer.right(), inner.top() - 1)));
        out.fill(QRect(QPoint(outer.left(), inner.bottom() + 1), QPoint(outer.right(), outer.bottom())));
        out.fill(QRect(QPoint(outer.left(), inner.top()), QPoint(inner.left() - 1, inner.bottom())));
        out.fill(QRect(QPoint(inner.right() + 1, inner.top()), QPoint(outer.right(), inner.bottom())));
    });
}

void Surface::LineTo(Single x2, Single y2, Long color, LineBox box) { Line(curX_, curY_, x2, y2, color, box); }

void Surface::PSet(Single x, Single y, Long color) {
    const QRgb pen = penPixel(color);
    const QPoint p(toPixel(ToPixelX(x)), toPixel(ToPixelY(y)));
    curX_ = x;
    curY_ = y;
    const int w = drawWidth_;
    if (w == 1) {
        if (!images_->persistent.rect().contains(p)) return;
        raster::Writer out(detail::Target(*this), autoRedraw_ ? &images_->shown : nullptr, drawMode_, pen);
        out.pixel(p.x(), p.y());
        detail::Changed(*this, QRect(p, QSize(1, 1)));
        return;
    }
    // A wide point is a dot as wide as the pen.
    draw(*this, QRect(p, QSize(1, 1)).adjusted(-w, -w, w, w), [&](raster::Writer& out, const QRect&) {
        out.setPen(pen);
        out.capsule(p, p, w);
    });
}

Long Surface::Point(Single x, Single y) const {
    const int px = toPixel(ToPixelX(x)), py = toPixel(ToPixelY(y));
    const QImage& img = autoRedraw_ ? images_->persistent.pixels() : images_->shown;
    if (px < 0 || py < 0 || px >= clientW_ || py >= clientH_ || !img.rect().contains(px, py)) return -1;
    return raster::FromPixel(reinterpret_cast<const QRgb*>(img.constScanLine(py))[px]);
}

Picture Surface::PersistentImage() const {
    const QImage& img = images_->persistent.pixels();
    const QRect area = QRect(0, 0, clientW_, clientH_) & img.rect();
    if (area.isEmpty()) return vb::Picture();
    return detail::PictureOf(detail::Made(img.copy(area)));
}

void Surface::Circle(Single x, Single y, Single radius, Long color, std::optional<double> start,
                     std::optional<double> end, std::optional<double> aspect) {
    const QRgb pen = penPixel(color);
    const QPoint c(toPixel(ToPixelX(x)), toPixel(ToPixelY(y)));
    curX_ = x;
    curY_ = y;
    // The radius is measured along x; the aspect says which half-axis it is.
    const double r = std::min(std::abs(radius / unitsPerPixelX_), kFar);
    const double asp = aspect ? std::abs(*aspect) : 1.0;
    double ax = r, ay = r;
    if (asp < 1) ay = r * asp;
    else ax = r / asp;
    if (std::isnan(ax) || std::isnan(ay)) return;
    const auto rx = static_cast<std::int64_t>(std::round(ax)), ry = static_cast<std::int64_t>(std::round(ay));
    const EllipseRows rows{rx, ry};

    const bool arc = start || end;
    const double s = start.value_or(0.0), e = end.value_or(kTwoPi);
    const bool radiusToStart = arc && s < 0, radiusToEnd = arc && e < 0;
    ArcRange range{std::fmod(std::abs(s), kTwoPi), kTwoPi, rx, ry};
    if (arc) {
        double span = std::fmod(std::abs(e), kTwoPi) - range.start;
        if (span <= 0) span += kTwoPi;  // equal angles: the whole ellipse
        range.span = span;
    }
    // Only a whole ellipse or a closed sector has an inside to fill.
    const bool filled = fillStyle_ != vbFSTransparent && (!arc || (radiusToStart && radiusToEnd));
    auto radiusEnd = [&](double angle) {
        const double t = std::fmod(std::abs(angle), kTwoPi);
        return QPoint(static_cast<int>(c.x() + std::llround(rx * std::cos(t))),
                      static_cast<int>(c.y() - std::llround(ry * std::sin(t))));
    };

    const int w = drawWidth_;
    const QRect bounds = QRect(QPoint(static_cast<int>(c.x() - rx), static_cast<int>(c.y() - ry)),
                               QPoint(static_cast<int>(c.x() + rx), static_cast<int>(c.y() + ry)))
                             .adjusted(-w, -w, w, w);
    draw(*this, bounds, [&](raster::Writer& out, const QRect& area) {
        raster::Runs line(area);
        auto outlinePiece = [&](std::int64_t dy, std::int64_t x0, std::int64_t x1) {
            const QPoint p0(static_cast<int>(c.x() + x0), static_cast<int>(c.y() + dy));
            const QPoint p1(static_cast<int>(c.x() + x1), static_cast<int>(c.y() + dy));
            if (w == 1) line.span(p0.y(), p0.x(), p1.x());
            else line.capsule(p0, p1, w);
        };
        // Runs of outline pixels within the arc, one row at a time.
        auto outlineRun = [&](std::int64_t dy, std::int64_t x0, std::int64_t x1) {
            const std::int64_t lo = std::max<std::int64_t>(x0, area.left() - c.x() - w);
            const std::int64_t hi = std::min<std::int64_t>(x1, area.right() - c.x() + w);
            if (lo > hi) return;
            if (!arc) {
                outlinePiece(dy, lo, hi);
                return;
            }
            std::int64_t runFrom = lo;
            for (std::int64_t dx = lo; dx <= hi + 1; ++dx) {
                const bool in = dx <= hi && range.contains(dx, dy);
                if (in) continue;
                if (runFrom < dx) outlinePiece(dy, runFrom, dx - 1);
                runFrom = dx + 1;
            }
        };
        const std::int64_t dyLo = std::max<std::int64_t>(-ry, area.top() - c.y() - w);
        const std::int64_t dyHi = std::min<std::int64_t>(ry, area.bottom() - c.y() + w);
        for (std::int64_t dy = dyLo; dy <= dyHi; ++dy) {
            const std::int64_t xo = rows.outer(dy), rs = rows.runStart(dy);
            if (rs == 0) {
                outlineRun(dy, -xo, xo);
            } else {
                outlineRun(dy, -xo, -rs);
                outlineRun(dy, rs, xo);
            }
        }
        if (radiusToStart) {
            if (w == 1) line.line(c, radiusEnd(s), true);
            else line.capsule(c, radiusEnd(s), w);
        }
        if (radiusToEnd) {
            if (w == 1) line.line(c, radiusEnd(e), true);
            else line.capsule(c, radiusEnd(e), w);
        }
        line.normalise();
        if (filled) {
            raster::Runs inside(area);
            const std::int64_t fLo = std::max<std::int64_t>(-ry, area.top() - c.y());
            const std::int64_t fHi = std::min<std::int64_t>(ry, area.bottom() - c.y());
            for (std::int64_t dy = fLo; dy <= fHi; ++dy) {
                const std::int64_t rs = rows.runStart(dy);
                if (rs <= 0) continue;
                const std::int64_t lo = std::max<std::int64_t>(1 - rs, area.left() - c.x());
                const std::int64_t hi = std::min<std::int64_t>(rs - 1, area.right() - c.x());
                const int y = static_cast<int>(c.y() + dy);
                if (!arc) {
                    if (lo <= hi) inside.span(y, static_cast<int>(c.x() + lo), static_cast<int>(c.x() + hi));
                    continue;
                }
                for (std::int64_t dx = lo; dx <= hi; ++dx)
                    if (range.contains(dx, dy)) inside.pixel(static_cast<int>(c.x() + dx), y);
            }
            inside.normalise();
            inside.remove(line);
            out.setPen(penPixel(fillColor_));
            out.cover(inside);
        }
        out.setPen(pen);
        out.cover(line);
    });
}

}  // namespace vb
