/*
 * Draws two puzzle pictures on a Surface from a cell size. DrawCircles puts circles of random
 * palette colours on grid points, and DrawPipelines covers a 6 x 6 field of tiles with random
 * elbows and crossings. Both scale their arcs with RadiusFor and the cells' height-to-width
 * aspect. Each resets the fill style or line width to a default when it ends.
 */
#include "puzzle/Pictures.h"

#include <cmath>
#include <numbers>

#include "platform/basic/Basic.h"
#include "platform/drawing/Colors.h"
#include "platform/drawing/Surface.h"

namespace puzzle {

namespace {

constexpr double kPi = std::numbers::pi;

// A colour of the palette other than black.
vb::Integer RandomColor() { return static_cast<vb::Integer>(vb::RndBelow(15) + 1); }

}  // namespace

// When cells are taller than wide, the radius is stretched by the aspect. Cells 40 wide and 60
// high give an aspect of 1.5, so 19 becomes 28.5.
double RadiusFor(double across, double aspect) { return aspect > 1 ? across * aspect : across; }

void DrawCircles(vb::Surface& s, Cells cells, const vb::String& numberOfCircles, vb::Boolean doNotFillIn) {
    int first = 0, last = 0;
    // "4x4" uses grid points 1 to 4 (16 circles) and "6x6" uses points 0 to 5 (36). Any other text
    // leaves both at 0 and draws one circle at the origin.
    if (numberOfCircles == "4x4") {
        first = 1;
        last = 4;
    } else if (numberOfCircles == "6x6") {
        first = 0;
        last = 5;
    }
    const bool sixBySix = numberOfCircles == "6x6";
    const double cw = cells.width, ch = cells.height;
    const double aspect = ch / cw;
    // Nearly one cell each way, in either orientation of the cells.
    const double radius = RadiusFor(cw / 2 - 1, aspect);
    vb::Integer previous = 0;
    for (int i = first; i <= last; ++i) {
        for (int j = first; j <= last; ++j) {
            vb::Integer color;
            do {
                // Redrawing until the colour differs means no two circles drawn one after the
                // other share a colour.
                color = RandomColor();
            } while (color == previous);
            // With doNotFillIn, circles in the last row or column stay outlines. In 6x6, a filled
            // circle turns black, outline included, one time in 20.
            if (doNotFillIn && (i == last || j == last)) {
                s.FillStyle(vb::vbFSTransparent);
            } else {
                s.FillStyle(vb::vbFSSolid);
                if (sixBySix && vb::RndBelow(20) == 0) color = 0;
            }
            s.FillColor(vb::QBColor(color));
            s.Circle(static_cast<vb::Single>(cw * i), static_cast<vb::Single>(ch * j), static_cast<vb::Single>(radius),
                     vb::QBColor(color), {}, {}, aspect);
            previous = color;
        }
    }
    s.FillStyle(vb::vbFSTransparent);
}

void DrawPipelines(vb::Surface& s, Cells cells, const std::function<void()>& afterTile) {
    const double cw = cells.width, ch = cells.height;
    // The pipe width is the cell height divided by 2.5, so cells 50 high give a width of 20.
    s.DrawWidth(vb::CInt(ch / 2.5));
    const double aspect = ch / cw;
    // Half a cell each way: every elbow joins the midpoints of two tile edges.
    const auto radius = static_cast<vb::Single>(RadiusFor(cw / 2, aspect));
    auto arc = [&](double x, double y, double from, double to) {
        s.Circle(static_cast<vb::Single>(x), static_cast<vb::Single>(y), radius, vb::QBColor(RandomColor()), from, to,
                 aspect);
    };
    for (int c = 0; c <= 5; ++c) {
        for (int t = 0; t <= 5; ++t) {
            const double x0 = cw * c, y0 = ch * t, x1 = cw * (c + 1), y1 = ch * (t + 1);
            // Each tile gets one of three shapes: elbows centred on corners (x0, y1) and (x1, y0);
            // elbows on (x1, y1) and (x0, y0); or a straight crossing in two different colours.
            switch (vb::RndBelow(3)) {
                case 0:
                    arc(x0, y1, 0, kPi / 2);
                    arc(x1, y0, kPi, 3 * kPi / 2);
                    break;
                case 1:
                    arc(x1, y1, kPi / 2, kPi);
                    arc(x0, y0, 3 * kPi / 2, 0);
                    break;
                default: {
                    const vb::Integer a = RandomColor();
                    vb::Integer b;
                    do {
                        b = RandomColor();
                    } while (b == a);
                    auto across = [&] {
                        s.Line(static_cast<vb::Single>(x0), static_cast<vb::Single>(y0 + ch / 2),
                               static_cast<vb::Single>(x1), static_cast<vb::Single>(y0 + ch / 2), vb::QBColor(a));
                    };
                    auto down = [&] {
                        s.Line(static_cast<vb::Single>(x0 + cw / 2), static_cast<vb::Single>(y1),
                               static_cast<vb::Single>(x0 + cw / 2), static_cast<vb::Single>(y0), vb::QBColor(b));
                    };
                    // Which pipe lies on top is chosen afresh for each crossing.
                    if (vb::RndBelow(50) < 25) {
                        across();
                        down();
                    } else {
                        down();
                        across();
                    }
                }
            }
            // Called once after each of the 36 tiles.
            if (afterTile) afterTile();
        }
    }
    // Puts the line width back to 1 so that later drawing on s is not thick.
    s.DrawWidth(1);
}

}  // namespace puzzle
