/*
 * Draws the kaleidoscope's two figures onto a Surface through shared fields. NewTileFactor and
 * then Tile must run first, because Tile turns the stored window size and TileFactor into the tile
 * size, AspectRatio and surface scale that both figures use. Each figure takes random coordinates
 * between -HalfTileWidth and -1, draws eight mirrored or swapped copies about each tile centre,
 * and repeats them over TileFactor columns and rows. Vertical offsets use the coordinates
 * multiplied by AspectRatio, so the pattern stretches with the window's shape.
 */
#include "kaleidoscope/Figures.h"

#include <cmath>

#include "platform/basic/Basic.h"
#include "platform/drawing/Colors.h"
#include "platform/drawing/Surface.h"

namespace kaleidoscope {

using vb::CInt;
using vb::IAdd;
using vb::IMul;
using vb::ISub;

namespace {

// A random coordinate of the upper-left quarter: -half .. -1.
double quarterCoordinate(Integer half) { return -vb::Int(vb::Rnd() * half + 1); }

// A shift between neighbouring copies: -4 .. 4, never 0.
Integer copyStep() {
    // Int(9 * Rnd) gives 0 to 8, so a step comes out 0 with a chance of 1 in 9 and is then drawn
    // again.
    Integer step = 0;
    while (step == 0) step = static_cast<Integer>(vb::Int(9 * vb::Rnd()) - 4);
    return step;
}

}  // namespace

// Int(2 * Rnd) adds 0 or 1 to BaseTileFactor.
void Figures::NewTileFactor() { TileFactor = IAdd(BaseTileFactor, static_cast<Integer>(vb::Int(2 * vb::Rnd()))); }

void Figures::Tile(vb::Surface& s) {
    // Example: a 1024 by 768 window with TileFactor 4 gives 256 by 192 tiles and AspectRatio 0.75.
    // The scale runs from (-128, -96) to (896, 672), so one unit stays one pixel, and
    // HalfTileWidth is 128.
    TileWidth = CInt(static_cast<double>(WindowWidth) / TileFactor);
    TileHeight = CInt(static_cast<double>(WindowHeight) / TileFactor);
    AspectRatio = static_cast<double>(WindowHeight) / WindowWidth;
    const double halfW = TileWidth / 2.0, halfH = TileHeight / 2.0;
    s.Scale(static_cast<Single>(-halfW), static_cast<Single>(-halfH), static_cast<Single>(WindowWidth - halfW),
            static_cast<Single>(WindowHeight - halfH));
    HalfTileWidth = CInt(TileWidth / 2.0);
}

void Figures::Duvovazededu(vb::Surface& s, const std::function<void()>& yield) {
    SegX1[1] = static_cast<Single>(quarterCoordinate(HalfTileWidth));
    SegY1[1] = static_cast<Single>(quarterCoordinate(HalfTileWidth));
    SegX2[1] = CInt(quarterCoordinate(HalfTileWidth));
    SegY2[1] = CInt(quarterCoordinate(HalfTileWidth));
    CopyStepX = copyStep();
    CopyStepY = copyStep();
    // CopyCount is 1 to 5, well inside the 32-element arrays, whose index 0 is unused.
    CopyCount = static_cast<Integer>(vb::Int(5 * vb::Rnd()) + 1);

    for (Integer i = 1; i <= CopyCount; ++i) {
        const Integer back = ISub(i, 1);
        // Copy i is moved by (i - 1) steps. For example, SegX1[1] = -50 and CopyStepX = 3 give
        // -50, -47 and -44 for three copies.
        SegX1[i] = static_cast<Single>(IMul(back, CopyStepX) + double{SegX1[1]});
        SegY1[i] = static_cast<Single>(IMul(back, CopyStepY) + double{SegY1[1]});
        SegX2[i] = IAdd(IMul(back, CopyStepX), SegX2[1]);
        SegY2[i] = IAdd(IMul(back, CopyStepY), SegY2[1]);
        ScaledX1[i] = static_cast<Single>(SegX1[i] * AspectRatio);
        ScaledY1[i] = static_cast<Single>(SegY1[i] * AspectRatio);
        ScaledX2[i] = CInt(SegX2[i] * AspectRatio);
        ScaledY2[i] = CInt(SegY2[i] * AspectRatio);
    }

    // FigureColor, from 0 to 15, picks one of QBColor's 16 colours.
    FigureColor = static_cast<Integer>(vb::Int(16 * vb::Rnd()));
    const vb::Long color = vb::QBColor(FigureColor);

    for (Integer i = 1; i <= CopyCount; ++i) {
        const double x1 = SegX1[i], y1 = SegY1[i], sx1 = ScaledX1[i], sy1 = ScaledY1[i];
        const Integer x2 = SegX2[i], y2 = SegY2[i], sx2 = ScaledX2[i], sy2 = ScaledY2[i];
        // Tile centres sit at (c * TileWidth, k * TileHeight). With TileFactor 4 and 256-wide
        // tiles, tx takes 0, 256, 512 and 768.
        for (Integer c = 0; c < TileFactor; ++c) {
            const Integer tx = IMul(c, TileWidth);
            // The horizontal ends of the column's eight lines, worked out once.
            const Integer hx1 = CInt(tx + x1), hx2 = IAdd(tx, x2);
            const Integer hy1 = CInt(tx + y1), hy2 = IAdd(tx, y2);
            const Integer hmx1 = CInt(tx - x1), hmx2 = ISub(tx, x2);
            const Integer hmy1 = CInt(tx - y1), hmy2 = ISub(tx, y2);
            for (Integer k = 0; k < TileFactor; ++k) {
                const Integer ty = IMul(k, TileHeight);
                const Integer vy1 = CInt(ty + sy1), vy2 = IAdd(ty, sy2);
                const Integer vx1 = CInt(ty + sx1), vx2 = IAdd(ty, sx2);
                const Integer vmx1 = CInt(ty - sx1), vmx2 = ISub(ty, sx2);
                const Integer vmy1 = CInt(ty - sy1), vmy2 = ISub(ty, sy2);
                s.Line(hx1, vy1, hx2, vy2, color);      // (x, y)
                s.Line(hy1, vx1, hy2, vx2, color);      // (y, x)
                s.Line(hy1, vmx1, hy2, vmx2, color);    // (y, -x)
                s.Line(hx1, vmy1, hx2, vmy2, color);    // (x, -y)
                s.Line(hmx1, vmy1, hmx2, vmy2, color);  // (-x, -y)
                s.Line(hmy1, vmx1, hmy2, vmx2, color);  // (-y, -x)
                s.Line(hmy1, vx1, hmy2, vx2, color);    // (-y, x)
                s.Line(hmx1, vy1, hmx2, vy2, color);    // (-x, y)
            }
        }
        if (yield) yield();
    }
    if (yield) yield();
}

void Figures::Vitralux(vb::Surface& s) {
    FigureColor = static_cast<Integer>(vb::Int(16 * vb::Rnd()));
    PointX = CInt(quarterCoordinate(HalfTileWidth));
    PointY = CInt(quarterCoordinate(HalfTileWidth));
    ScaledPointX = CInt(AspectRatio * PointX);
    ScaledPointY = CInt(AspectRatio * PointY);
    const vb::Long color = vb::QBColor(FigureColor);
    for (Integer c = 0; c < TileFactor; ++c) {
        const Integer tx = IMul(c, TileWidth);
        for (Integer k = 0; k < TileFactor; ++k) {
            const Integer ty = IMul(k, TileHeight);
            // Each tile gets eight pixels: (±PointX, ±ScaledPointY) and the swapped (±PointY,
            // ±ScaledPointX). Equal PointX and PointY give only four distinct points.
            s.PSet(IAdd(tx, PointX), IAdd(ty, ScaledPointY), color);
            s.PSet(ISub(tx, PointX), IAdd(ty, ScaledPointY), color);
            s.PSet(IAdd(tx, PointX), ISub(ty, ScaledPointY), color);
            s.PSet(ISub(tx, PointX), ISub(ty, ScaledPointY), color);
            s.PSet(IAdd(tx, PointY), IAdd(ty, ScaledPointX), color);
            s.PSet(ISub(tx, PointY), IAdd(ty, ScaledPointX), color);
            s.PSet(IAdd(tx, PointY), ISub(ty, ScaledPointX), color);
            s.PSet(ISub(tx, PointY), ISub(ty, ScaledPointX), color);
        }
    }
}

}  // namespace kaleidoscope
