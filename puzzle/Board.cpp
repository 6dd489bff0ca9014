/*
 * Holds the puzzle's state. Reset lays out the grid and the history, AutoMove shuffles and then
 * solves by walking the history back, and PlayMove pushes the viewer's slides onto that same
 * history. Moves change only the blank's cells and the history, never PuzzleBoard.
 */
#include "puzzle/Board.h"

#include "platform/basic/Basic.h"

namespace puzzle {

void Board::Reset() {
    AutoSolving = vb::False;
    HistoryTop = 0;
    MoveHistory.fill(0);
    MoveHistory[0] = Start;
    PlayMode = vb::False;
    PuzzleBoard.fill(0);
    Integer piece = 0;
    // Inner cells are numbered row by row: cell 8 gets piece 0, and cell 40 (row 5, column 5) gets
    // piece 24.
    for (Integer cell = 0; cell < GridWidth * GridWidth; ++cell) {
        const Integer r = Row(cell), c = Column(cell);
        const bool edge = r == 0 || c == 0 || r == GridWidth - 1 || c == GridWidth - 1;
        PuzzleBoard[static_cast<size_t>(cell)] = edge ? Integer{-1} : piece++;
    }
    BlankCell = Start;
    PreviousBlankCell = 0;
}

bool Board::OnBorder(Integer cell) const {
    // Cells off the grid count as border, so a step off the grid is refused.
    if (cell < 0 || cell >= GridWidth * GridWidth) return true;
    return PuzzleBoard[static_cast<size_t>(cell)] == -1;
}

void Board::push(Integer cell) {
    ++HistoryTop;
    MoveHistory[static_cast<size_t>(HistoryTop)] = cell;
}

bool Board::AutoMove() {
    if (AutoSolving) {
        PreviousBlankCell = BlankCell;
        // Popping first returns the blank to the cell it held before the last slide; popping below
        // 0 means the start was already reached.
        --HistoryTop;
        if (HistoryTop < 0) {
            HistoryTop = 0;
            AutoSolving = vb::False;
            return false;
        }
        BlankCell = MoveHistory[static_cast<size_t>(HistoryTop)];
        return true;
    }
    static constexpr Integer kSteps[4] = {Up, Right, Down, Left};
    Integer candidate;
    do {
        candidate = BlankCell + kSteps[vb::RndBelow(4)];
    } while (OnBorder(candidate) || candidate == PreviousBlankCell);
    PreviousBlankCell = BlankCell;
    BlankCell = candidate;
    // The shuffle stops long before the history could fill.
    if (HistoryTop < HistorySlots - 1) push(BlankCell);
    if (HistoryTop >= ShuffleSlides) AutoSolving = vb::True;
    return true;
}

bool Board::PlayMove(Integer step) {
    const Integer target = BlankCell + step;
    // A full history refuses every slide, straight back included: one more
    // would overwrite the start, and the solve could no longer reach it.
    if (OnBorder(target) || HistoryTop >= HistorySlots - 1) return false;
    push(target);
    PreviousBlankCell = BlankCell;
    BlankCell = target;
    return true;
}

}  // namespace puzzle
