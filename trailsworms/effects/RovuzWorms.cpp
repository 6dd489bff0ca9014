/*
 * Runs the Rovuz effect: up to 102 worms, each a ring of cell positions on a grid of squares
 * WormWidth pixels wide. InitWormVars must run first. It sizes the grid from the surface, sets the
 * run's one drawing mode, and places each worm one cell beside the centre, heading toward it. Each
 * Rovuz call then moves every worm one cell and paints the new head in the worm's colour. Once the
 * heads have reached WormLength, each call first paints every worm's oldest cell black. The
 * settings are read from the shared variables on every call.
 */
#include "trailsworms/effects/RovuzWorms.h"

#include "platform/basic/Basic.h"
#include "platform/drawing/Colors.h"
#include "platform/drawing/Surface.h"
#include "trailsworms/Settings.h"

namespace trailsworms {

namespace {

// A whole number from 0 to n - 1 from one Rnd draw; for example, Below(4) is 0 to 3.
Integer Below(double n) { return vb::CInt(vb::Int(vb::Rnd() * n)); }

// Single-precision division as the language does it: by zero is error 11.
vb::Single Divide(vb::Single a, Integer b) {
    if (b == 0) vb::Raise(vb::err::DivisionByZero);
    return a / static_cast<vb::Single>(b);
}

}  // namespace

RovuzWorms::Worm& RovuzWorms::WormAt(Integer w) {
    if (w < 0 || w >= kWorms) vb::Raise(vb::err::SubscriptOutOfRange);
    return WormTable_[static_cast<size_t>(w)];
}

RovuzWorms::Cell& RovuzWorms::CellAt(Worm& worm, Integer c) {
    if (c < 0 || c >= kCells) vb::Raise(vb::err::SubscriptOutOfRange);
    return worm.Cells[static_cast<size_t>(c)];
}

void RovuzWorms::SetHeading(Worm& w, const char* heading) {
    w.Heading = heading;
    // At most one of StepX and StepY is nonzero, which lets the wrap test in Rovuz check one axis
    // only.
    w.StepX = w.Heading == "E" ? 1 : w.Heading == "W" ? -1 : 0;
    w.StepY = w.Heading == "S" ? 1 : w.Heading == "N" ? -1 : 0;
}

Integer RovuzWorms::PickDrawMode() {
    Integer m = 0;
    // Draws only entries 0 to 8, so entries 9 and 10 never count. For example, with only entry 4
    // on, each draw hits with chance 1/9, and after eleven misses the scan below still returns
    // mode 6.
    for (int n = 1; n <= 11 && m == 0; ++n) {
        const Integer k = Below(9);
        if (DrawModeFlags[static_cast<size_t>(k)]) m = vb::IAdd(k, 2);
    }
    for (Integer i = 0; i <= 8 && m == 0; ++i)
        if (DrawModeFlags[static_cast<size_t>(i)]) m = vb::IAdd(i, 2);
    if (m == 0) m = static_cast<Integer>(vb::vbCopyPen);
    return m == 3 ? static_cast<Integer>(vb::vbMergePen) : m;
}

void RovuzWorms::InitWormVars() {
    TurnChance = 4;
    FullLength = vb::False;
    // The grid is one cell larger than fits, so a partial last column is still used. For example,
    // ScaleWidth 800 and WormWidth 6 give CInt(133.33 + 1) = 134 columns, 0 to 133.
    GridWidth = vb::CInt(Divide(surface_.ScaleWidth(), WormWidth) + 1);
    GridHeight = vb::CInt(Divide(surface_.ScaleHeight(), WormWidth) + 1);
    // The centre stays Single until CInt rounds it half to even: 134 columns give 67, and 135 give
    // 67.5, which becomes 68.
    const vb::Single cx = static_cast<vb::Single>(GridWidth) / 2;
    const vb::Single cy = static_cast<vb::Single>(GridHeight) / 2;
    surface_.DrawMode(PickDrawMode());
    // NumberOfWorms above 102 stops with error 9 from WormAt, and only the first NumberOfWorms
    // worms are set up.
    for (Integer w = 0; w < NumberOfWorms; ++w) {
        Worm& worm = WormAt(w);
        Cell& start = CellAt(worm, 0);
        switch (Below(4) + 1) {
            case 1:
                SetHeading(worm, "N");
                start = {vb::CInt(cx), vb::CInt(cy + 1)};
                break;
            case 2:
                SetHeading(worm, "S");
                start = {vb::CInt(cx), vb::CInt(cy - 1)};
                break;
            case 3:
                SetHeading(worm, "E");
                start = {vb::CInt(cx - 1), vb::CInt(cy)};
                break;
            default:
                SetHeading(worm, "W");
                start = {vb::CInt(cx + 1), vb::CInt(cy)};
                break;
        }
        // The colour is 1 to 15 and never 0, so no worm is painted in the black that erases tails.
        worm.Color = vb::IAdd(Below(15), 1);
        // Slot 0 holds the start cell, and the first Rovuz call writes slot 1 from it.
        worm.Head = 0;
        worm.Tail = 0;
    }
}

void RovuzWorms::DrawCell(const Cell& c, vb::Long colour) {
    // Cell (x, y) fills a WormWidth square; for example, width 6 and cell (2, 3) fill pixels 12 to
    // 17 across and 18 to 23 down.
    const Integer x0 = vb::IMul(WormWidth, c.x), y0 = vb::IMul(WormWidth, c.y);
    const Integer x1 = vb::IAdd(x0, vb::ISub(WormWidth, 1)), y1 = vb::IAdd(y0, vb::ISub(WormWidth, 1));
    surface_.Line(x0, y0, x1, y1, colour, vb::LineBox::BF);
}

void RovuzWorms::Turn(Worm& w) {
    // With TurnChance 4, about one step in four draws a heading, and a draw of the current heading
    // changes nothing.
    if (Below(TurnChance) != 0) return;
    // A draw of the opposite heading leaves the worm as it is.
    switch (Below(4)) {
        case 0:
            if (w.Heading != "S") SetHeading(w, "N");
            break;
        case 1:
            if (w.Heading != "E") SetHeading(w, "W");
            break;
        case 2:
            if (w.Heading != "N") SetHeading(w, "S");
            break;
        default:
            if (w.Heading != "W") SetHeading(w, "E");
            break;
    }
}

void RovuzWorms::Rovuz() {
    // Every head starts at 0 and moves once per call, so all worms reach WormLength on the same
    // call, and each later call erases one cell per worm.
    if (FullLength) {
        // Every tail goes before any worm moves.
        for (Integer w = 0; w < NumberOfWorms; ++w) {
            Worm& worm = WormAt(w);
            // The tail is the slot after Head in the ring 1 to WormLength, which is the cell this
            // call's head will overwrite. For example, with length 40 and Head 40, Tail 41 wraps
            // to 1.
            worm.Tail = vb::IAdd(worm.Head, 1);
            if (worm.Tail > WormLength) worm.Tail = 1;
            DrawCell(CellAt(worm, worm.Tail), vb::QBColor(0));
        }
    }
    for (Integer w = 0; w < NumberOfWorms; ++w) {
        Worm& worm = WormAt(w);
        Turn(worm);
        worm.Head = vb::IAdd(worm.Head, 1);
        if (worm.Head == WormLength) FullLength = vb::True;
        // Ring wrap: the newest cell is copied into slot 0 so the next cell is built from it, and
        // Head restarts at 1. For example, with length 40, Head 41 copies slot 40 into slot 0.
        if (worm.Head > WormLength) {
            CellAt(worm, 0) = CellAt(worm, vb::ISub(worm.Head, 1));
            worm.Head = 1;
        }
        const Cell& previous = CellAt(worm, vb::ISub(worm.Head, 1));
        Cell next{vb::IAdd(previous.x, worm.StepX), vb::IAdd(previous.y, worm.StepY)};
        // Only the moving axis can leave the grid, so one branch is enough; a worm passing the
        // right edge comes back at column 0.
        if (next.x >= GridWidth)
            next.x = 0;
        else if (next.x < 0)
            next.x = vb::ISub(GridWidth, 1);
        else if (next.y >= GridHeight)
            next.y = 0;
        else if (next.y < 0)
            next.y = vb::ISub(GridHeight, 1);
        CellAt(worm, worm.Head) = next;
        DrawCell(next, vb::QBColor(worm.Color));
    }
}

}  // namespace trailsworms
