#pragma once
// The saver window under test: the pieces as the window shows them, read
// back cell by cell, so a test can tell which piece lies where.
#include <map>
#include <vector>

#include "Fixture.h"
#include "puzzle/frmSaver.h"

namespace pztest {

using puzzle::frmSaver;
using Piece = std::vector<vb::Long>;

// Every pixel of the cell, row by row.
inline Piece PieceAt(const frmSaver& w, vb::Integer cell) {
    Piece p;
    const vb::Long x0 = w.CellX(cell), y0 = w.CellY(cell);
    p.reserve(static_cast<size_t>(w.CellWidth) * static_cast<size_t>(w.CellHeight));
    for (vb::Long y = y0; y < y0 + w.CellHeight; ++y)
        for (vb::Long x = x0; x < x0 + w.CellWidth; ++x)
            p.push_back(w.Point(static_cast<vb::Single>(x), static_cast<vb::Single>(y)));
    return p;
}

// The 25 inner cells of the grid, in row order.
inline std::vector<vb::Integer> InnerCells() {
    std::vector<vb::Integer> cells;
    for (vb::Integer r = 1; r <= 5; ++r)
        for (vb::Integer c = 1; c <= 5; ++c) cells.push_back(static_cast<vb::Integer>(r * 7 + c));
    return cells;
}

inline std::map<vb::Integer, Piece> AllPieces(const frmSaver& w) {
    std::map<vb::Integer, Piece> pieces;
    for (vb::Integer cell : InnerCells()) pieces[cell] = PieceAt(w, cell);
    return pieces;
}

inline bool IsBlank(const Piece& p) {
    for (vb::Long c : p)
        if (c != vb::vbBlack) return false;
    return true;
}

}  // namespace pztest
