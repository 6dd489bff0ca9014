/*
 * Runs the cell game on a frmSaver window. Run lays out the grid from the window's size, then
 * repeats seeding and batches of generations until LifeStopped is set, and finally draws the
 * cursor. Generations alternate between Grid and NextGrid. In each half step the next generation
 * is computed into the other array, the step waits on the window's pace timer when Paced, then
 * clears the window and redraws the live cells. Every yield lets queued window events (or the test
 * hook) run in the middle of these loops, so LifeStopped and the grid can change between steps.
 * drawCell maps each cell to a 7-pixel square offset from GridLeft and GridTop.
 */
#include "multieffect/effects/Deze.h"

#include <algorithm>
#include <array>

#include "framework/Saver.h"
#include "multieffect/frmSaver.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "platform/drawing/Colors.h"

namespace multieffect {

using vb::Integer;
using vb::Long;

namespace {

using Pattern = std::span<const DezeOffset>;

// Spaceship seeds: two generations on they are the light, middle and heavy
// spaceships; in each size two travel right and two up.
constexpr DezeOffset kSeed1[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {4, 1}, {4, 2}, {3, 3}};
constexpr DezeOffset kSeed2[] = {{3, 0}, {4, 1}, {0, 2}, {4, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}};
constexpr DezeOffset kSeed3[] = {{1, 0}, {2, 0}, {3, 0}, {0, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 4}};
constexpr DezeOffset kSeed4[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {3, 1}, {0, 2}, {0, 3}, {1, 4}};
constexpr DezeOffset kSeed5[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {0, 1}, {5, 1}, {5, 2}, {4, 3}};
constexpr DezeOffset kSeed6[] = {{4, 0}, {5, 1}, {0, 2}, {5, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}};
constexpr DezeOffset kSeed7[] = {{1, 0}, {2, 0}, {3, 0}, {0, 1}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {2, 5}};
constexpr DezeOffset kSeed8[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {3, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 5}};
constexpr DezeOffset kSeed9[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {0, 1}, {6, 1}, {6, 2}, {5, 3}};
constexpr DezeOffset kSeed10[] = {{5, 0}, {6, 1}, {0, 2}, {6, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}};
constexpr DezeOffset kSeed11[] = {{1, 0}, {2, 0}, {3, 0}, {0, 1}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {2, 6}};
constexpr DezeOffset kSeed12[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {3, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 6}};
// SeedLife indexes this from 0 to 11 with drawn(12, 1) - 1.
constexpr Pattern kSeeds[] = {kSeed1, kSeed2, kSeed3, kSeed4, kSeed5,  kSeed6,
                              kSeed7, kSeed8, kSeed9, kSeed10, kSeed11, kSeed12};

// The other larger patterns, by class 2 to 6.
constexpr DezeOffset kBoat[] = {{0, 0}, {1, 0}, {0, 1}, {2, 1}, {1, 2}};
constexpr DezeOffset kLoaf[] = {{1, 0}, {2, 0}, {0, 1}, {3, 1}, {0, 2}, {2, 2}, {1, 3}};
constexpr DezeOffset kToad[] = {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {2, 1}, {3, 1}};
constexpr DezeOffset kBeacon[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 2}, {3, 2}, {2, 3}, {3, 3}};
constexpr DezeOffset kBeehive[] = {{1, 0}, {2, 0}, {0, 1}, {3, 1}, {1, 2}, {2, 2}};
// SeedLife picks kClasses[k - 2] for k from 2 to 6: the boat at 2 and the beehive at 6.
constexpr Pattern kClasses[] = {kBoat, kLoaf, kToad, kBeacon, kBeehive};

// Gliders: four forms, each travelling up-left, up-right, down-left and
// down-right in turn.
constexpr DezeOffset kGlider1[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 2}};
constexpr DezeOffset kGlider2[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 2}};
// The forms with a negative dy reach above their anchor row.
constexpr DezeOffset kGlider3[] = {{0, 0}, {1, 0}, {2, 0}, {0, -1}, {1, -2}};
constexpr DezeOffset kGlider4[] = {{0, 0}, {1, 0}, {2, 0}, {2, -1}, {1, -2}};
constexpr DezeOffset kGlider5[] = {{0, 0}, {1, 0}, {0, 1}, {1, 2}, {-1, 1}};
constexpr DezeOffset kGlider6[] = {{1, 0}, {2, 0}, {2, 1}, {1, 2}, {3, 1}};
constexpr DezeOffset kGlider7[] = {{0, 0}, {1, 0}, {0, -1}, {1, -2}, {-1, -1}};
constexpr DezeOffset kGlider8[] = {{1, 0}, {2, 0}, {2, -1}, {1, -2}, {3, -1}};
constexpr DezeOffset kGlider9[] = {{0, 0}, {1, 0}, {0, 1}, {2, 1}, {0, 2}};
constexpr DezeOffset kGlider10[] = {{1, 0}, {2, 0}, {2, 1}, {0, 1}, {2, 2}};
constexpr DezeOffset kGlider11[] = {{0, 0}, {1, 0}, {0, -1}, {2, -1}, {0, -2}};
constexpr DezeOffset kGlider12[] = {{1, 0}, {2, 0}, {2, -1}, {0, -1}, {2, -2}};
constexpr DezeOffset kGlider13[] = {{0, 0}, {1, 0}, {0, 1}, {2, 1}, {1, -1}};
constexpr DezeOffset kGlider14[] = {{1, 0}, {2, 0}, {2, 1}, {0, 1}, {1, -1}};
constexpr DezeOffset kGlider15[] = {{0, 0}, {1, 0}, {0, -1}, {2, -1}, {1, 1}};
constexpr DezeOffset kGlider16[] = {{1, 0}, {2, 0}, {2, -1}, {0, -1}, {1, 1}};
// SeedLife indexes this from 0 to 15 with drawn(16, 1) - 1.
constexpr Pattern kGliders[] = {kGlider1,  kGlider2,  kGlider3,  kGlider4,  kGlider5,  kGlider6,  kGlider7,  kGlider8,
                                kGlider9,  kGlider10, kGlider11, kGlider12, kGlider13, kGlider14, kGlider15, kGlider16};

// These are QBColor palette indexes: 15 is white, 11 light cyan and 0 black.
constexpr Integer kLiveColour = 15, kCursorColour = 11, kDeadColour = 0;
// Each half step waits on this interval, so a paced run draws at most five generations a second.
constexpr Long kPaceMs = 200;
// Each double step is two generations, so a run is 100 generations and always leaves the newest
// one in Grid.
constexpr int kDoubleStepsPerRun = 50;

// floor(u * n) + offset, the product in floating point, the sum 16-bit.
Integer drawn(double n, Integer offset) { return vb::IAdd(vb::CInt(vb::Int(vb::Rnd() * n)), offset); }

// floor(n / 2) for any sign.
Integer half(Integer n) { return static_cast<Integer>(n >= 0 ? n / 2 : -((1 - n) / 2)); }

}  // namespace

// Cells are stored row by row: (col, row) lies at row * 202 + col, so (3, 2) is at 407.
int DezeCells::at(Integer col, Integer row) {
    if (!InRange(col, row)) vb::Raise(vb::err::SubscriptOutOfRange);
    return row * Size + col;
}

// Example for 800 x 600 pixels. 800/7 floors to 114, less 7 gives 107 columns, odd so kept. 600/7
// gives 85, less 7 is 78, even so 77 rows. The margins are floor((800 - 749) / 2) = 25 and
// floor((600 - 539) / 2) = 30.
DezeGrid::Geometry DezeGrid::GridGeometry(Long width, Long height) {
    auto count = [](Long pixels) {
        Integer n = vb::ISub(vb::CInt(vb::Int(pixels / double{CellPixels})), 7);
        if (n > MaxCells) n = MaxCells;
        // An odd count gives the grid a middle cell, where Run puts the cursor.
        if (n % 2 == 0) n = vb::ISub(n, 1);
        return n;
    };
    auto margin = [](Long pixels, Integer cells) {
        return vb::CInt(vb::Int((pixels - double{CellPixels} * cells) / 2));
    };
    Geometry g{};
    g.cols = count(width);
    g.rows = count(height);
    g.left = margin(width, g.cols);
    g.top = margin(height, g.rows);
    return g;
}

void DezeGrid::NextGeneration(const DezeCells& from, DezeCells& to, Integer cols, Integer rows) {
    // The neighbours reach one cell past the playing area on each side.
    if (cols < 1 || rows < 1) return;
    // One bounds check covers the whole sweep, because the furthest neighbour read is (cols + 1,
    // rows + 1). The loops can then index raw rows.
    if (!DezeCells::InRange(cols + 1, rows + 1)) vb::Raise(vb::err::SubscriptOutOfRange);
    for (Integer r = 1; r <= rows; ++r) {
        const Integer* above = from.Row(r - 1);
        const Integer* row = from.Row(r);
        const Integer* below = from.Row(r + 1);
        // Cells of `to` outside columns 1..cols and rows 1..rows keep whatever they held.
        Integer* out = to.Row(r);
        for (int c = 1; c <= cols; ++c) {
            const int n = above[c - 1] + above[c] + above[c + 1] + row[c - 1] + row[c + 1] + below[c - 1] + below[c] +
                          below[c + 1];
            out[c] = (n == 3 || (n == 2 && row[c] == 1)) ? 1 : 0;
        }
    }
}

DezeGrid::DezeGrid(frmSaver& window) : Paced(saver::EffectName == "Deze"), window_(window) {}

void DezeGrid::yield() {
    if (YieldHook)
        YieldHook();
    else
        vb::DoEvents();
}

// The pace timer's tick only switches it off, so while it is on the last
// generation is not yet 200 ms old.
void DezeGrid::waitForPace() {
    // With a hook, the wait pumps the hook instead of the window's events until the timer is off.
    vb::Timer& pace = window_.aTimers(frmSaver::PaceTimer);
    if (YieldHook) {
        while (pace.Enabled()) YieldHook();
    } else {
        vb::WaitUntil([&pace] { return pace.Enabled() == vb::False; });
    }
}

void DezeGrid::Run() {
    SetUpGrid();
    LifeStopped = vb::False;
    do {
        SeedLife();
        RunGenerations();
        // When stopped mid-cycle, the grid is left as it stands for the editor, not cleared.
        if (LifeStopped) break;
        // Between cycles the window stays responsive cell by cell.
        for (Integer c = 1; c <= GridCols + 1; ++c) {
            for (Integer r = 1; r <= GridRows + 1; ++r) {
                NextGrid(c, r) = 0;
                Grid(c, r) = 0;
                yield();
            }
        }
        window_.Cls();
    } while (!LifeStopped);
    // The cursor starts on the middle cell: 107 columns give half(107) + 1 = 54. The max keeps it
    // at 0 or above when the window is too small.
    CursorCol = std::max<Integer>(0, vb::IAdd(half(GridCols), 1));
    CursorRow = std::max<Integer>(0, vb::IAdd(half(GridRows), 1));
    drawCell(CursorCol, CursorRow, 0, kCursorColour, false);
}

void DezeGrid::SetUpGrid() {
    window_.AutoRedraw(vb::True);
    // This must run before seeding, because the anchor ranges and every drawing position come from
    // these four values.
    const Geometry g = GridGeometry(vb::CLng(window_.ScaleWidth()), vb::CLng(window_.ScaleHeight()));
    GridCols = g.cols;
    GridRows = g.rows;
    GridLeft = g.left;
    GridTop = g.top;
}

void DezeGrid::SeedLife() {
    // drawn(7, 9) gives 9 to 15 passes. Passes 3, 6, 9, 12 and 15 also place a larger pattern, so
    // 9 passes make 9 gliders and 3 larger patterns.
    const Integer passes = drawn(7, 9);
    for (Integer p = 1; p <= passes; ++p) {
        if (p % 3 == 0) {
            // Larger patterns anchor from 10 to GridCols - 11; the gliders below anchor from 5 to
            // GridCols - 6.
            const Integer x = drawn(GridCols - 20, 10);
            const Integer y = drawn(GridRows - 20, 10);
            // A k of 1, one chance in six, picks one of the twelve spaceship seeds; 2 to 6 pick a
            // pattern from kClasses.
            const Integer k = drawn(6, 1);
            if (k == 1) {
                place(x, y, kSeeds[drawn(12, 1) - 1]);
            } else {
                place(x, y, kClasses[k - 2]);
            }
        }
        const Integer x = drawn(GridCols - 10, 5);
        const Integer y = drawn(GridRows - 10, 5);
        place(x, y, kGliders[drawn(16, 1) - 1]);
        yield();
    }
}

// A window too small for the anchors' ranges would put cells off the
// playing area, even off the grid: such a placement is left out whole.
void DezeGrid::place(Integer x, Integer y, Pattern pattern) {
    // Every cell is checked before any is set, so a rejected pattern leaves no stray cells behind.
    for (const DezeOffset& o : pattern) {
        const int c = x + o.dx, r = y + o.dy;
        if (c < 1 || c > GridCols || r < 1 || r > GridRows) return;
    }
    for (const DezeOffset& o : pattern) {
        const Integer c = vb::IAdd(x, o.dx), r = vb::IAdd(y, o.dy);
        Grid(c, r) = 1;
        drawCell(c, r, 0, kLiveColour, true);
    }
}

void DezeGrid::RunGenerations() {
    // The interval is set once per batch, and each half step switches the timer back on.
    if (Paced) window_.aTimers(frmSaver::PaceTimer).Interval(kPaceMs);
    for (int n = 1;; ++n) {
        halfStep(Grid, NextGrid);
        halfStep(NextGrid, Grid);
        // LifeStopped is checked only after both half steps, so the generation on screen is always
        // in Grid, the array that the editor and place write.
        if (LifeStopped || n == kDoubleStepsPerRun) break;
    }
}

void DezeGrid::halfStep(const DezeCells& from, DezeCells& to) {
    // Computing before the wait lets the calculation use up part of the 200 ms already running.
    NextGeneration(from, to, GridCols, GridRows);
    if (Paced) {
        waitForPace();
        // The timer went off only just now, so switching it on here starts the next 200 ms from
        // this draw.
        window_.aTimers(frmSaver::PaceTimer).Enabled(vb::True);
    }
    window_.Cls();
    drawLiveCells(to);
    yield();
}

void DezeGrid::drawLiveCells(const DezeCells& cells) {
    for (Integer r = 1; r <= GridRows; ++r)
        for (Integer c = 1; c <= GridCols; ++c)
            if (cells(c, r) == 1) drawCell(c, r, 0, kLiveColour, true);
}

void DezeGrid::drawCell(Integer col, Integer row, Integer inset, Integer colour, bool filled) {
    // With GridLeft 25, column 1 starts at pixel 32 and spans 32 to 38; an inset of 1 shrinks that
    // to 33 to 37.
    const Integer x = vb::IAdd(GridLeft, vb::IMul(CellPixels, col));
    const Integer y = vb::IAdd(GridTop, vb::IMul(CellPixels, row));
    const Integer far = CellPixels - 1 - inset;
    window_.Line(vb::IAdd(x, inset), vb::IAdd(y, inset), vb::IAdd(x, far), vb::IAdd(y, far), vb::QBColor(colour),
                 filled ? vb::LineBox::BF : vb::LineBox::B);
}

void DezeGrid::KeyPress(Integer KeyAscii) {
    switch (KeyAscii) {
        case 'A': case 'a':
            LifeStopped = vb::True;
            break;
        case 'I': case 'i':
            moveCursor(0, -1);
            break;
        case 'J': case 'j':
            moveCursor(-1, 0);
            break;
        case 'K': case 'k':
            moveCursor(0, 1);
            break;
        case 'L': case 'l':
            moveCursor(1, 0);
            break;
        case 'U': case 'u':
            // An inset of 1 fills the cell inside the cursor's outline, so the cursor stays
            // visible.
            drawCell(CursorCol, CursorRow, 1, kLiveColour, true);
            Grid(CursorCol, CursorRow) = 1;
            break;
        case 'O': case 'o':
            drawCell(CursorCol, CursorRow, 1, kDeadColour, true);
            Grid(CursorCol, CursorRow) = 0;
            break;
        case 'R': case 'r':
            // R resumes from the edited Grid in batches of 100 generations until A sets
            // LifeStopped.
            LifeStopped = vb::False;
            if (runningFromR_) break;
            runningFromR_ = true;
            try {
                do RunGenerations();
                while (!LifeStopped);
            } catch (...) {
                // The flag is reset before the error passes on, so a later R can start again.
                runningFromR_ = false;
                throw;
            }
            runningFromR_ = false;
            break;
        default:
            break;
    }
}

// The cursor keeps to the playing area and its border, so it always stands
// on a cell of the grid that the window shows.
void DezeGrid::moveCursor(Integer dCol, Integer dRow) {
    // The range includes the one-cell border on each side. The max keeps the upper bound at 0 when
    // the grid's size is negative.
    const Integer col = std::clamp<Integer>(CursorCol + dCol, 0, std::max<Integer>(0, GridCols + 1));
    const Integer row = std::clamp<Integer>(CursorRow + dRow, 0, std::max<Integer>(0, GridRows + 1));
    // The cell's inner colour redraws the outline: white over a live cell,
    // black over a dead one.
    const Long under = window_.Point(GridLeft + CellPixels * CursorCol + 1, GridTop + CellPixels * CursorRow + 1);
    // Point gives -1 for a spot off the window's picture, and black is used then.
    const Long outline = under == -1 ? vb::QBColor(kDeadColour) : under;
    const Integer x = vb::IAdd(GridLeft, vb::IMul(CellPixels, CursorCol));
    const Integer y = vb::IAdd(GridTop, vb::IMul(CellPixels, CursorRow));
    window_.Line(x, y, vb::IAdd(x, CellPixels - 1), vb::IAdd(y, CellPixels - 1), outline, vb::LineBox::B);
    CursorCol = col;
    CursorRow = row;
    drawCell(CursorCol, CursorRow, 0, kCursorColour, false);
}

// Start returns only after A has ended the seeding cycles and the cursor is drawn.
void Deze::Start() { window_.Life.Run(); }

}  // namespace multieffect
