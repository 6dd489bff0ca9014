/*
 * Checks Surface's drawing primitives against pixels read back with Point or straight from its
 * images: plain and wide lines, boxes, points, circles and arcs, clipping far off the edge, and
 * text. Most cases draw on a fresh 60 x 50 surface filled with W by the Primitives fixture. One
 * case instead builds its own surfaces and compares every drawing mode against plainLine, a
 * reference line computed here one pixel at a time, with raster::Apply giving what each mode does
 * to each pixel the line covers.
 */
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "platform/drawing/Colors.h"
#include "platform/drawing/detail/Raster.h"
#include "surface_test_util.h"

using namespace vb;

namespace {
constexpr Long W = 0xFFFFFF, K = 0x000000, R = 0x0000FF, G = 0x00FF00;
constexpr double Pi = std::numbers::pi;

class Primitives : public ::testing::Test {
protected:
    void SetUp() override { surface_test::pixels(s, 60, 50, W); }
    Surface s;
};
}  // namespace

TEST_F(Primitives, PlainLineLeavesOutItsLastPixelAndMovesTheCurrentPoint) {
    s.Line(2, 3, 6, 3, K);
    // From x = 2 to 6 the line paints the four pixels 2 to 5; the end point 6 stays white and
    // becomes the current point.
    for (int x = 2; x <= 5; ++x) EXPECT_EQ(s.Point(x, 3), K) << x;
    EXPECT_EQ(s.Point(6, 3), W);
    EXPECT_EQ(s.Point(1, 3), W);
    EXPECT_EQ(s.CurrentX(), 6);
    EXPECT_EQ(s.CurrentY(), 3);
    // Continuing from the current point fills in the corner.
    s.LineTo(6, 8, R);
    // LineTo starts at the current point (6,3), so that pixel turns R, and in turn leaves out its
    // own end (6,8).
    EXPECT_EQ(s.Point(6, 3), R);
    EXPECT_EQ(s.Point(6, 7), R);
    EXPECT_EQ(s.Point(6, 8), W);
    // Diagonal and steep lines: one pixel per row or column, none at the end.
    s.Line(10, 10, 14, 20, K);
    int count = 0;
    for (int y = 10; y <= 20; ++y)
        for (int x = 10; x <= 14; ++x) count += s.Point(x, y) == K;
    // From (10,10) to (14,20) y is the longer axis with 10 steps, so rows 10 to 19 get one pixel
    // each: 10 in all, none at the end.
    EXPECT_EQ(count, 10);
    EXPECT_EQ(s.Point(10, 10), K);
    EXPECT_EQ(s.Point(14, 20), W);
}

TEST_F(Primitives, ALineAndItsMirrorImagesCoverMirroredPixels) {
    // Slopes whose minor coordinate falls exactly halfway at some pixels:
    // the mirror image must round those halves the mirrored way.
    const std::pair<int, int> ends[] = {{6, 3}, {4, 2}, {10, 5}, {3, 6}, {2, 4}, {5, 10}, {7, 7}, {8, 1}, {-6, 3}};
    // Each line starts at (cx + 8, cy + 2), off the centre, so its mirror image across x = cx or y
    // = cy starts somewhere else and runs the other way.
    const int cx = 30, cy = 25;
    for (auto [dx, dy] : ends)
        for (auto [mx, my] : {std::pair{-1, 1}, {1, -1}, {-1, -1}}) {
            SCOPED_TRACE(std::to_string(dx) + "," + std::to_string(dy) + " mirrored " + std::to_string(mx) + "," +
                         std::to_string(my));
            s.Cls();
            s.Line(cx + 8, cy + 2, cx + 8 + dx, cy + 2 + dy, K);
            s.Line(cx + mx * 8, cy + my * 2, cx + mx * (8 + dx), cy + my * (2 + dy), R);
            int black = 0, red = 0;
            for (int y = 0; y < 50; ++y)
                for (int x = 0; x < 60; ++x) {
                    red += s.Point(x, y) == R;
                    if (s.Point(x, y) != K) continue;
                    ++black;
                    // The reflection across x = cx sends x to 2 * cx - x, and the same for y
                    // across cy; a black pixel at (38,27) mirrored in x must find red at (22,27).
                    EXPECT_EQ(s.Point(mx == -1 ? 2 * cx - x : x, my == -1 ? 2 * cy - y : y), R) << x << "," << y;
                }
            // With every black pixel's reflection red, equal counts also prove the red line has no
            // pixel beyond the reflections.
            EXPECT_EQ(black, red);
        }
}

namespace {
// A one-pixel line without its end, one pixel at a time and unclipped: step
// i along the longer axis, the shorter one rounded to nearest with halves
// away from the start.
std::vector<QPoint> plainLine(QPoint a, QPoint b) {
    // long long keeps 2 * i * |dMinor| from overflowing for the far ends such as -20000 to 20000.
    const long long dx = b.x() - a.x(), dy = b.y() - a.y();
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    // Equal ends give zero steps and so no pixels, matching a zero-length line that draws nothing.
    const long long steps = std::max(std::llabs(dx), std::llabs(dy));
    const long long dMinor = xMajor ? dy : dx, sMajor = (xMajor ? dx : dy) < 0 ? -1 : 1, sMinor = dMinor < 0 ? -1 : 1;
    std::vector<QPoint> out;
    for (long long i = 0; i < steps; ++i) {
        // The minor offset is round(i * |dMinor| / steps) done in integers, the sign put back
        // afterwards so halves round away from the start whichever way the line runs. For (0,0) to
        // (6,3): i = 1 gives (6 + 6) / 12 = 1, so 0.5 becomes 1; i = 3 gives 24 / 12 = 2; i = 5
        // gives 36 / 12 = 3.
        const long long minor = sMinor * ((2 * i * std::llabs(dMinor) + steps) / (2 * steps));
        const long long x = xMajor ? a.x() + sMajor * i : a.x() + minor;
        const long long y = xMajor ? a.y() + minor : a.y() + sMajor * i;
        out.emplace_back(static_cast<int>(x), static_cast<int>(y));
    }
    return out;
}

// Mixes x, y and seed with wrapping unsigned arithmetic into an opaque colour; seeds 1 and 2 give
// the two images different contents, so a pixel taken from the wrong image shows up.
QRgb patterned(int x, int y, unsigned seed) {
    return 0xFF000000u | ((static_cast<unsigned>(x) * 2654435761u + static_cast<unsigned>(y) * 40503u + seed) & 0xFFFFFFu);
}
}  // namespace

// Lines entering and leaving through every edge, far off the surface and on
// it, in every drawing mode: the mode acts once on exactly the plain line's
// pixels that lie on the surface, and with AutoRedraw on the shown image
// takes just those pixels from the backing image.
TEST(OnePixelLines, EveryModeActsOnceOnExactlyThePlainLinesPixelsInBothImages) {
    constexpr int Wd = 60, Ht = 50;
    std::vector<std::pair<QPoint, QPoint>> lines = {
        {{5, 7}, {50, 7}},       {{50, 40}, {5, 40}},     {{9, 2}, {9, 45}},        {{33, 44}, {33, 1}},
        {{4, 4}, {44, 44}},      {{50, 3}, {10, 43}},     {{20, 20}, {20, 20}},     {{20, 20}, {21, 20}},
        {{8, 2}, {14, 5}},       {{-20000, 25}, {20000, 26}}, {{30, -20000}, {31, 20000}},
        {{-10, -5}, {70, 60}},   {{70, -3}, {-15, 61}},   {{-10, 5}, {5, -10}},     {{59, 49}, {200, 49}},
        {{-3, 48}, {80, 52}},    {{58, -40}, {61, 90}},   {{0, 0}, {-5, -5}},
    };
    std::mt19937 gen(11);
    std::uniform_int_distribution<int> coord(-40, 100);
    // Thirty more lines with ends from -40 to 100, from a fixed seed so every run draws the same
    // ones.
    for (int i = 0; i < 30; ++i) lines.push_back({{coord(gen), coord(gen)}, {coord(gen), coord(gen)}});
    // The pen as a raw pixel, the form raster::Apply takes to predict each mode's result.
    const QRgb pen = raster::ToPixel(0x3C5A78);
    for (bool autoRedraw : {false, true})
        for (Integer mode = 1; mode <= 16; ++mode) {
            SCOPED_TRACE("mode " + std::to_string(mode) + (autoRedraw ? " AutoRedraw" : ""));
            Surface s;
            surface_test::pixels(s, Wd, Ht);
            s.AutoRedraw(autoRedraw ? True : False);
            s.DrawMode(mode);
            QImage& back = surface_test::persistent(s);
            QImage& shown = surface_test::shown(s);
            for (int y = 0; y < Ht; ++y)
                for (int x = 0; x < Wd; ++x) {
                    // Both images are patterned differently so that each mode has varied pixels to
                    // combine with the pen.
                    back.setPixel(x, y, patterned(x, y, 1));
                    shown.setPixel(x, y, patterned(x, y, 2));
                }
            for (auto [a, b] : lines) {
                // Each line's expectation is built from the images as the previous line left them,
                // so they are copied before every line.
                const QImage backBefore = back.copy(), shownBefore = shown.copy();
                s.Line(a.x(), a.y(), b.x(), b.y(), 0x3C5A78);
                std::vector<char> on(Wd * Ht, 0);
                for (QPoint p : plainLine(a, b))
                    if (p.x() >= 0 && p.x() < Wd && p.y() >= 0 && p.y() < Ht) on[static_cast<size_t>(p.y() * Wd + p.x())] = 1;
                // With AutoRedraw drawing acts on the backing image, otherwise on the shown one,
                // and the mode combines the pen with that image's old pixel.
                const QImage& target = autoRedraw ? backBefore : shownBefore;
                int wrong = 0;
                for (int y = 0; y < Ht; ++y)
                    for (int x = 0; x < Wd; ++x) {
                        const bool hit = on[static_cast<size_t>(y * Wd + x)] != 0;
                        const QRgb drawn = hit ? raster::Apply(mode, target.pixel(x, y), pen) : target.pixel(x, y);
                        // Without AutoRedraw the backing image must stay untouched; with it, the
                        // shown image takes the drawn pixel only where the line hit and keeps its
                        // own elsewhere.
                        const QRgb wantBack = autoRedraw ? drawn : backBefore.pixel(x, y);
                        const QRgb wantShown = autoRedraw && !hit ? shownBefore.pixel(x, y) : drawn;
                        // Only the first three wrong pixels are reported per line, to bound the
                        // output; the assertion below then stops the case.
                        if ((back.pixel(x, y) != wantBack || shown.pixel(x, y) != wantShown) && ++wrong <= 3)
                            ADD_FAILURE() << "line " << a.x() << "," << a.y() << " to " << b.x() << "," << b.y()
                                          << ": pixel " << x << "," << y << (hit ? " on the line" : " off it");
                    }
                ASSERT_EQ(wrong, 0);
            }
        }
}

TEST_F(Primitives, WideLineHasRoundEndsCoveringBothPoints) {
    s.DrawWidth(5);
    s.Line(10, 20, 30, 20, K);
    // With DrawWidth 5 the pen reaches two pixels either side of the axis, rows 18 and 22 but not
    // 24, and the round caps reach two past each end, covering x = 8 but not 33, three past the
    // end.
    for (int x = 10; x <= 30; ++x) EXPECT_EQ(s.Point(x, 20), K) << x;
    EXPECT_EQ(s.Point(20, 18), K);
    EXPECT_EQ(s.Point(20, 22), K);
    EXPECT_EQ(s.Point(20, 24), W);
    EXPECT_EQ(s.Point(33, 20), W);
    EXPECT_EQ(s.Point(8, 20), K);  // the cap reaches past the start
}

TEST_F(Primitives, BoxesIncludeBothCorners) {
    // Unlike a plain line, a box includes both corners, so 5..12 by 4..9 is an 8 x 6 outline.
    s.Line(12, 9, 5, 4, K, LineBox::B);  // corners in any order
    for (auto [x, y] : {std::pair{5, 4}, {12, 4}, {5, 9}, {12, 9}, {8, 4}, {5, 7}, {12, 6}, {9, 9}})
        EXPECT_EQ(s.Point(x, y), K) << x << "," << y;
    EXPECT_EQ(s.Point(8, 6), W);
    EXPECT_EQ(s.Point(13, 9), W);
    EXPECT_EQ(s.Point(12, 10), W);

    s.Line(20, 20, 24, 22, R, LineBox::BF);
    for (int y = 20; y <= 22; ++y)
        for (int x = 20; x <= 24; ++x) EXPECT_EQ(s.Point(x, y), R);
    EXPECT_EQ(s.Point(25, 21), W);
    EXPECT_EQ(s.Point(22, 23), W);
    // After a box the current point is its second corner as given, here x = 24.
    EXPECT_EQ(s.CurrentX(), 24);
}

TEST_F(Primitives, OutlinedBoxIsFilledPerFillStyleAndWidePenStraddlesTheEdges) {
    s.FillStyle(vbFSSolid);
    s.FillColor(G);
    s.DrawWidth(3);
    s.Line(10, 10, 20, 18, K, LineBox::B);
    // The interior is filled with FillColor G, while the 3-pixel pen is centred on each edge:
    // around x = 10 it covers 9 to 11 and around x = 20 it covers 19 to 21, leaving 8 and 22
    // white.
    EXPECT_EQ(s.Point(15, 14), G);
    EXPECT_EQ(s.Point(12, 12), G);
    for (auto [x, y] : {std::pair{9, 9}, {10, 10}, {11, 11}, {21, 19}, {15, 9}, {15, 11}, {21, 14}})
        EXPECT_EQ(s.Point(x, y), K) << x << "," << y;
    EXPECT_EQ(s.Point(8, 10), W);
    EXPECT_EQ(s.Point(22, 14), W);
}

TEST_F(Primitives, PSetAndWidePoints) {
    s.PSet(3, 4, R);
    EXPECT_EQ(s.Point(3, 4), R);
    EXPECT_EQ(s.Point(4, 4), W);
    EXPECT_EQ(s.CurrentX(), 3);
    s.ForeColor(G);
    s.PSet(7, 7);  // no colour: the fore colour
    // A colour of -1 also falls back to the fore colour, like leaving it out.
    s.PSet(8, 7, -1);
    EXPECT_EQ(s.Point(7, 7), G);
    EXPECT_EQ(s.Point(8, 7), G);
    s.DrawWidth(5);
    s.PSet(20, 20, K);
    EXPECT_EQ(s.Point(20, 20), K);
    // A wide point is a round dot of radius 2 for width 5: (22,20) and (20,18) are covered,
    // (23,20) is not.
    EXPECT_EQ(s.Point(22, 20), K);
    EXPECT_EQ(s.Point(20, 18), K);
    EXPECT_EQ(s.Point(23, 20), W);
}

TEST_F(Primitives, CircleOutlineFillAndAspect) {
    s.Circle(30, 25, 10, K);
    for (auto [x, y] : {std::pair{40, 25}, {20, 25}, {30, 15}, {30, 35}}) EXPECT_EQ(s.Point(x, y), K) << x << "," << y;
    EXPECT_EQ(s.Point(30, 25), W);  // transparent by default
    EXPECT_EQ(s.Point(41, 25), W);
    // Circle sets the current point to its centre.
    EXPECT_EQ(s.CurrentX(), 30);

    s.Cls();
    s.FillStyle(vbFSSolid);
    s.FillColor(G);
    s.Circle(30, 25, 10, R);
    EXPECT_EQ(s.Point(30, 25), G);
    // With a solid fill, points inside such as (38,25) take FillColor while the outline at radius
    // 10 keeps the draw colour.
    EXPECT_EQ(s.Point(38, 25), G);
    EXPECT_EQ(s.Point(40, 25), R);
    EXPECT_EQ(s.Point(30, 15), R);

    // Below 1 the radius is the horizontal half-axis ...
    s.Cls();
    s.FillStyle(vbFSTransparent);
    s.Circle(30, 25, 10, K, std::nullopt, std::nullopt, 0.5);
    // Aspect 0.5 keeps the horizontal half-axis at 10 and halves the vertical to 5, so the top and
    // bottom are at y = 20 and 30.
    EXPECT_EQ(s.Point(40, 25), K);
    EXPECT_EQ(s.Point(20, 25), K);
    EXPECT_EQ(s.Point(30, 20), K);
    EXPECT_EQ(s.Point(30, 30), K);
    EXPECT_EQ(s.Point(30, 15), W);
    // ... from 1 up the vertical one.
    s.Cls();
    s.Circle(30, 25, 10, K, std::nullopt, std::nullopt, 2.0);
    // Aspect 2.0 keeps the vertical half-axis at 10 and makes the horizontal one 5, reaching x =
    // 35 but not 40.
    EXPECT_EQ(s.Point(30, 15), K);
    EXPECT_EQ(s.Point(30, 35), K);
    EXPECT_EQ(s.Point(35, 25), K);
    EXPECT_EQ(s.Point(40, 25), W);
}

TEST_F(Primitives, ArcsRunCounterClockwiseAndNegativeAnglesDrawRadii) {
    // Angles are in radians from the right, counter-clockwise as seen on screen: 0 to pi / 2 runs
    // from (40,25) up to (30,15).
    s.Circle(30, 25, 10, K, 0.0, Pi / 2);  // right to top
    EXPECT_EQ(s.Point(40, 25), K);
    EXPECT_EQ(s.Point(30, 15), K);
    EXPECT_EQ(s.Point(20, 25), W);
    EXPECT_EQ(s.Point(30, 35), W);
    EXPECT_EQ(s.Point(35, 25), W);  // no radius

    s.Cls();
    s.FillStyle(vbFSSolid);
    s.FillColor(G);
    // Negative angles give the arc from their absolute values plus a radius to each end; with both
    // negative the sector is closed and the solid fill covers it, here the upper-left quarter.
    s.Circle(30, 25, 10, K, -Pi / 2, -Pi);  // top to left, a closed sector
    EXPECT_EQ(s.Point(30, 20), K);  // radius up
    EXPECT_EQ(s.Point(25, 25), K);  // radius left
    EXPECT_EQ(s.Point(26, 21), G);  // inside the sector
    EXPECT_EQ(s.Point(34, 29), W);  // outside it
    EXPECT_EQ(s.Point(40, 25), W);

    // One negative angle: that radius only, and no fill.
    s.Cls();
    s.Circle(30, 25, 10, K, -Pi / 2, Pi);
    EXPECT_EQ(s.Point(30, 20), K);
    EXPECT_EQ(s.Point(25, 25), W);
    EXPECT_EQ(s.Point(26, 21), W);
}

TEST_F(Primitives, DrawingOffTheSurfaceIsClippedNotAnError) {
    s.Line(-1000, -1000, 100000, 100000, K);
    // The clipped diagonal from (-1000,-1000) still passes through (20,20) on the surface.
    EXPECT_EQ(s.Point(20, 20), K);
    s.Line(-5, 2, 200, 2, K, LineBox::BF);
    s.Circle(30, 25, 1e9f, K);
    s.Circle(-500, -500, 3, K);
    s.PSet(-1, -1, K);
    s.PSet(1e12f, 5, K);
    s.DrawWidth(7);
    s.Line(-3e9f, 10, 3e9f, 10, R);
    EXPECT_EQ(s.Point(30, 10), R);
    s.CurrentX(-100);
    s.CurrentY(45);
    // Each call far off the surface or with huge sizes must just return; reaching the end without
    // an error is the check.
    s.Print("clipped");
}

TEST_F(Primitives, PrintWritesAtTheCurrentPointThenStartsTheNextLine) {
    const Single h = s.TextHeight("Xg");
    EXPECT_GT(h, 5);
    EXPECT_GT(s.TextWidth("WWWW"), s.TextWidth("W"));
    EXPECT_EQ(s.TextWidth(""), 0);
    // CR LF splits the text into lines, so two lines measure twice the height and the width is
    // that of the widest line.
    EXPECT_FLOAT_EQ(s.TextHeight("a\r\nb"), 2 * h);
    EXPECT_EQ(s.TextWidth("ab\r\nabcd"), s.TextWidth("abcd"));

    s.ForeColor(R);
    s.CurrentX(4);
    s.CurrentY(6);
    s.Print("HHHH");
    // After Print the current point moves to the left edge, x = 0 rather than the starting 4, one
    // line height lower.
    EXPECT_EQ(s.CurrentX(), 0);
    EXPECT_FLOAT_EQ(s.CurrentY(), 6 + h);
    int red = 0, other = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 60; ++x) {
            const Long c = s.Point(x, y);
            if (c == R) {
                ++red;
                EXPECT_GE(x, 4);
                EXPECT_GE(y, 6);
                EXPECT_LT(y, 6 + h);
            } else if (c != W) {
                ++other;
            }
        }
    EXPECT_GT(red, 10);
    // Only R and W appear, so text is drawn without antialiasing.
    EXPECT_EQ(other, 0);  // no antialiased fringe

    s.Font().Size = 24;
    EXPECT_GT(s.TextHeight("X"), 2 * h);
    // Text is measured in the scale.
    const Single pixelsWide = s.TextWidth("W");
    s.ScaleMode(vbTwips);
    // In twips the same text measures its pixel width times TwipsPerPixel.
    EXPECT_FLOAT_EQ(s.TextWidth("W"), pixelsWide * TwipsPerPixel);
}
