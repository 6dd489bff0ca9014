#pragma once
// Deze: the B3/S23 game of cells on a grid of 7-pixel squares, seeded with
// random gliders and larger patterns, a hundred generations at a time, and
// a hidden editor on the letter keys that lets the viewer draw on the grid
// and run it.
//
// The grid and its editor belong to every multi-effect window, because the
// editor's keys act in every build; only the Deze build runs the seeding
// loop (the Deze effect below) and paces the generations.
#include <functional>
#include <span>
#include <vector>

#include "multieffect/effects/Effect.h"

namespace multieffect {

// Cells indexed (column, row), each index 0 to 201; any other index is
// run-time error 9, so no fault can reach past the grid.
class DezeCells {
public:
    static constexpr int Size = 202;
    DezeCells() : cells_(Size * Size, 0) {}
    vb::Integer& operator()(vb::Integer col, vb::Integer row) { return cells_[at(col, row)]; }
    vb::Integer operator()(vb::Integer col, vb::Integer row) const { return cells_[at(col, row)]; }
    static bool InRange(int col, int row) { return col >= 0 && col < Size && row >= 0 && row < Size; }
    // A whole row, columns 0 to 201, for loops that have checked their
    // column range once.
    const vb::Integer* Row(vb::Integer row) const { return &cells_[at(0, row)]; }
    vb::Integer* Row(vb::Integer row) { return &cells_[at(0, row)]; }

private:
    static int at(vb::Integer col, vb::Integer row);
    std::vector<vb::Integer> cells_;
};

// One cell of a pattern, relative to its anchor: dx columns right, dy rows down.
struct DezeOffset {
    vb::Integer dx, dy;
};

class DezeGrid {
public:
    static constexpr vb::Integer CellPixels = 7;
    static constexpr vb::Integer MaxCells = 200;

    struct Geometry {
        vb::Integer cols, rows, left, top;
    };
    // The playing area for a window of width x height pixels: an odd number
    // of columns and rows (at most 199), centred with a one-cell shift.
    static Geometry GridGeometry(vb::Long width, vb::Long height);
    // One generation of the playing cells from `from` into `to`; the cells
    // around the playing area are read as neighbours, never written.
    static void NextGeneration(const DezeCells& from, DezeCells& to, vb::Integer cols, vb::Integer rows);

    explicit DezeGrid(frmSaver& window);

    DezeCells Grid;      // even generations, seeding and the editor
    DezeCells NextGrid;  // odd generations
    vb::Integer GridCols = 0, GridRows = 0;
    vb::Integer GridLeft = 0, GridTop = 0;
    vb::Integer CursorCol = 0, CursorRow = 0;
    vb::Boolean LifeStopped = vb::False;

    // Only the Deze build spaces its generations on the pace timer.
    bool Paced;
    // Tests put a scripted event queue here; empty means the window's own.
    std::function<void()> YieldHook;

    // The Deze run: grid set-up and seeding cycles until A, then the cursor.
    void Run();
    void SetUpGrid();
    void SeedLife();
    void RunGenerations();
    // The editor's letters; any other character is ignored.
    void KeyPress(vb::Integer KeyAscii);

private:
    void yield();
    void waitForPace();
    void drawCell(vb::Integer col, vb::Integer row, vb::Integer inset, vb::Integer colour, bool filled);
    void drawLiveCells(const DezeCells& cells);
    void halfStep(const DezeCells& from, DezeCells& to);
    void moveCursor(vb::Integer dCol, vb::Integer dRow);
    void place(vb::Integer x, vb::Integer y, std::span<const DezeOffset> pattern);

    frmSaver& window_;
    // R while generations already run from R only keeps them running, so a
    // held key cannot pile up loops without end.
    bool runningFromR_ = false;
};

class Deze : public Effect {
public:
    using Effect::Effect;
    void Start() override;
};

}  // namespace multieffect
