#pragma once
// Where the pieces of the 5 x 5 puzzle are, as the saver window moves them:
// a 7 x 7 grid whose border marks the edge, the blank's cell, and the
// history of the blank's cells that the solve walks back. No drawing here:
// the window slides the pieces that these moves name.
#include <array>

#include "platform/basic/Types.h"

namespace puzzle {

using vb::Boolean;
using vb::Integer;

struct Board {
    static constexpr Integer GridWidth = 7;
    static constexpr Integer Start = 8;  // row 1, column 1: the top-left cell, whose piece is missing
    static constexpr Integer ShuffleSlides = 75;
    // Slots 0 to 499 hold the start and then one cell per slide; the play
    // mode never lets them overflow, so the solve can always walk back.
    static constexpr Integer HistorySlots = 500;
    // Grid steps: one row up, one column right, one row down, one column left.
    static constexpr Integer Up = -GridWidth, Right = 1, Down = GridWidth, Left = -1;

    std::array<Integer, 65> PuzzleBoard{};  // entries 0 to 48: -1 on the border, 0 to 24 inside
    Integer BlankCell = Start;
    Integer PreviousBlankCell = 0;
    std::array<Integer, 503> MoveHistory{};
    Integer HistoryTop = 0;
    Boolean AutoSolving = vb::False;
    Boolean PlayMode = vb::False;

    // A fresh puzzle: every piece at home, the blank at the start.
    void Reset();
    bool OnBorder(Integer cell) const;
    // Row and column (1 to 5) of an inner cell.
    static Integer Row(Integer cell) { return cell / GridWidth; }
    static Integer Column(Integer cell) { return cell % GridWidth; }

    // One tick of the automatic puzzle. Solving: the blank goes back one
    // slide, or, at the start, the puzzle is solved (false: nothing slides).
    // Shuffling: the blank slides to a random neighbour other than the cell
    // it just left; after the last shuffle slide the solve begins.
    bool AutoMove();

    // The viewer's slide of the blank by a grid step, pushed on the history
    // like any other, a slide straight back too, so the solve takes back
    // every slide the viewer made. False when nothing slides (edge or full
    // history).
    bool PlayMove(Integer step);

private:
    void push(Integer cell);
};

}  // namespace puzzle
