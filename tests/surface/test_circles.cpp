// Circles, ellipses, arcs and pies against the rasteriser they had when
// each was built through a coverage mask of its whole bounding box: the
// same pixels, each touched once, whatever the radius, aspect, arc, pen
// width and fill, and wherever the surface clips them.
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <vector>

#include "platform/drawing/Colors.h"
#include "platform/drawing/detail/Raster.h"
#include "surface_test_util.h"

using namespace vb;

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double TwoPi = 2 * Pi;

struct Shape {
    int x, y;
    double radius;
    std::optional<double> start, end, aspect;
    int width;
    bool solid;
};

// The old rasteriser, kept slow and plain: it marks the outline and the
// inside in masks the size of the surface, and the outline's pixels leave
// the inside. Pixels are surface pixels (scale in pixels, no offset).
class Reference {
public:
    Reference(int w, int h) : w_(w), h_(h), line_(size_t(w) * h), inside_(size_t(w) * h) {}
    bool line(int x, int y) const { return line_[idx(x, y)] != 0; }
    bool inside(int x, int y) const { return inside_[idx(x, y)] != 0 && !line(x, y); }

    void draw(const Shape& f) {
        std::fill(line_.begin(), line_.end(), 0);
        std::fill(inside_.begin(), inside_.end(), 0);
        const double r = std::abs(f.radius);
        const double asp = f.aspect ? std::abs(*f.aspect) : 1.0;
        double ax = r, ay = r;
        if (asp < 1) ay = r * asp;
        else ax = r / asp;
        const auto rx = static_cast<std::int64_t>(std::round(ax)), ry = static_cast<std::int64_t>(std::round(ay));
        const bool arc = f.start || f.end;
        const double s = f.start.value_or(0.0), e = f.end.value_or(TwoPi);
        const bool toStart = arc && s < 0, toEnd = arc && e < 0;
        const double from = std::fmod(std::abs(s), TwoPi);
        double span = TwoPi;
        if (arc) {
            span = std::fmod(std::abs(e), TwoPi) - from;
            if (span <= 0) span += TwoPi;
        }
        auto inArc = [&](std::int64_t dx, std::int64_t dy) {
            if (span >= TwoPi) return true;
            const double t = std::atan2(static_cast<double>(-dy) * std::max<std::int64_t>(rx, 1),
                                        static_cast<double>(dx) * std::max<std::int64_t>(ry, 1));
            return std::fmod(t - from + 2 * TwoPi, TwoPi) <= span + 1e-9;
        };
        auto outer = [&](std::int64_t dy) {
            const double a = rx + 0.5, b = ry + 0.5;
            const double t = a * a * (1.0 - static_cast<double>(dy * dy) / (b * b));
            return t <= 0 ? std::int64_t{0} : static_cast<std::int64_t>(std::floor(std::sqrt(t)));
        };
        auto runStart = [&](std::int64_t dy) {
            const std::int64_t a = std::llabs(dy);
            return a >= ry ? std::int64_t{0} : std::min(outer(a + 1) + 1, outer(a));
        };
        const int w = f.width;
        const QRect area = QRect(QPoint(int(f.x - rx), int(f.y - ry)), QPoint(int(f.x + rx), int(f.y + ry)))
                               .adjusted(-w, -w, w, w) &
                           QRect(0, 0, w_, h_);
        if (area.isEmpty()) return;
        auto mark = [&](std::vector<uchar>& m, int y, int x0, int x1) {
            for (int x = std::max(x0, area.left()); x <= std::min(x1, area.right()); ++x)
                if (y >= area.top() && y <= area.bottom()) m[idx(x, y)] = 1;
        };
        auto stroke = [&](QPoint a, QPoint b) {
            if (a.y() == b.y() && w == 1) return mark(line_, a.y(), a.x(), b.x());
            raster::Capsule(a, b, w, area, [&](int y, int x0, int x1) { mark(line_, y, x0, x1); });
        };
        for (std::int64_t dy = -ry; dy <= ry; ++dy) {
            const std::int64_t xo = outer(dy), rs = runStart(dy);
            std::vector<std::pair<std::int64_t, std::int64_t>> halves;
            if (rs == 0) halves = {{-xo, xo}};
            else halves = {{-xo, -rs}, {rs, xo}};
            for (auto [lo, hi] : halves) {
                std::int64_t runFrom = lo;
                for (std::int64_t dx = lo; dx <= hi + 1; ++dx) {
                    if (dx <= hi && inArc(dx, dy)) continue;
                    if (runFrom < dx)
                        stroke(QPoint(int(f.x + runFrom), int(f.y + dy)), QPoint(int(f.x + dx - 1), int(f.y + dy)));
                    runFrom = dx + 1;
                }
            }
        }
        auto radius = [&](double angle) {
            const double t = std::fmod(std::abs(angle), TwoPi);
            const QPoint c(f.x, f.y), end(int(f.x + std::llround(rx * std::cos(t))),
                                          int(f.y - std::llround(ry * std::sin(t))));
            if (w == 1)
                raster::WalkLine(c, end, true, area, [&](int x, int y) { line_[idx(x, y)] = 1; });
            else
                stroke(c, end);
        };
        if (toStart) radius(s);
        if (toEnd) radius(e);
        if (!f.solid || (arc && !(toStart && toEnd))) return;
        for (std::int64_t dy = -ry; dy <= ry; ++dy)
            for (std::int64_t dx = 1 - runStart(dy); dx <= runStart(dy) - 1; ++dx)
                if (inArc(dx, dy)) mark(inside_, int(f.y + dy), int(f.x + dx), int(f.x + dx));
    }

private:
    size_t idx(int x, int y) const { return size_t(y) * w_ + x; }
    int w_, h_;
    std::vector<uchar> line_, inside_;
};

constexpr Long Pen = 0x3C5A78, Fill = 0x0F0FF0;

// Draws f in XOR mode and checks every pixel of the surface against the
// reference: outline pixels XORed with the pen once, inside pixels with the
// fill colour once, the rest untouched. A pixel written twice shows as the
// background; one the reference misses or adds shows as a wrong colour.
void expectLikeReference(Surface& s, Reference& ref, const Shape& f) {
    const QImage before = surface_test::persistent(s).copy();
    s.DrawWidth(f.width);
    s.FillStyle(f.solid ? vbFSSolid : vbFSTransparent);
    s.Circle(Single(f.x), Single(f.y), Single(f.radius), Pen, f.start, f.end, f.aspect);
    ref.draw(f);
    const QImage& after = surface_test::persistent(s);
    int wrong = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            Long want = surface_test::at(before, x, y);
            if (ref.line(x, y)) want ^= Pen;
            else if (ref.inside(x, y)) want ^= Fill;
            const Long got = surface_test::at(after, x, y);
            if (got != want && ++wrong <= 3)
                ADD_FAILURE() << "pixel " << x << "," << y << ": got " << std::hex << got << " want " << want;
        }
    EXPECT_EQ(wrong, 0) << "centre " << f.x << "," << f.y << " radius " << f.radius << " width " << f.width
                        << " solid " << f.solid << " aspect " << f.aspect.value_or(-1) << " arc "
                        << f.start.value_or(99) << ".." << f.end.value_or(99);
}

class Circles : public ::testing::Test {
protected:
    void SetUp() override {
        surface_test::pixels(s, 120, 100, 0x204060);
        s.AutoRedraw(True);
        s.DrawMode(vbXorPen);
        s.FillColor(Fill);
    }
    Surface s;
};

}  // namespace

TEST_F(Circles, EveryShapeCoversTheOldRasterisersPixelsOnce) {
    Reference ref(120, 100);
    struct Arc {
        std::optional<double> start, end;
    };
    const Arc arcs[] = {{},
                        {0.0, Pi / 2},
                        {-Pi / 2, -Pi},        // a pie
                        {-0.5, -2.5},          // a pie over the right-hand side
                        {1.0, -4.0},           // one radius
                        {-6.0, -0.2},          // a pie of nearly the whole circle
                        {2.0, 2.0},            // equal angles: the whole ellipse
                        {-0.0, -Pi / 4},       // a zero start still draws its radius
                        {5.5, 1.0}};           // through angle 0
    const std::optional<double> aspects[] = {std::nullopt, 0.3, 0.5, 1.7, 3.0};
    const double radii[] = {0, 1, 2, 3, 5, 10.4, 10.6, 23, 37, 70};
    const QPoint centres[] = {{60, 50}, {8, 93}, {115, -4}};  // inside, clipped at two edges, mostly off
    for (QPoint c : centres)
        for (double r : radii)
            for (auto asp : aspects)
                for (const Arc& a : arcs)
                    for (int width : {1, 2, 3, 6})
                        for (bool solid : {false, true})
                            expectLikeReference(s, ref, Shape{c.x(), c.y(), r, a.start, a.end, asp, width, solid});
}

// Large figures too: their runs come from many rows and, with a wide pen,
// overlap on most pixels, yet each pixel is written once.
TEST(CirclesLarge, LargeFiguresCoverTheOldRasterisersPixelsOnce) {
    Surface s;
    surface_test::pixels(s, 1100, 1050, 0x204060);
    s.AutoRedraw(True);
    s.DrawMode(vbXorPen);
    s.FillColor(Fill);
    Reference ref(1100, 1050);
    const Shape shapes[] = {
        {550, 525, 500, {}, {}, {}, 1, false},     {550, 525, 500, {}, {}, {}, 1, true},
        {550, 525, 500, {}, {}, {}, 9, true},      {550, 525, 480, {}, {}, 0.4, 5, false},
        {550, 525, 300, {}, {}, 2.5, 1, true},     {550, 525, 500, -0.3, -5.0, {}, 1, true},
        {550, 525, 450, -1.0, -2.0, 0.7, 7, true}, {550, 525, 400, 0.5, 4.0, {}, 12, false},
        {600, 500, 700, {}, {}, {}, 3, true},      {100, 900, 260, -Pi / 2, -Pi, 1.3, 4, true},
    };
    for (const Shape& f : shapes) expectLikeReference(s, ref, f);
}
