#pragma once
// A scripted event queue for the Deze grid: each yield is one millisecond
// of a virtual clock, the pace timer ticks when its interval has passed on
// that clock, and the test's script runs as the events of that yield.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "multieffect/effects/Deze.h"
#include "multieffect/frmSaver.h"
#include "platform/drawing/Colors.h"

namespace metest {

using Cell = std::pair<int, int>;  // (column, row)
using CellSet = std::set<Cell>;

// The live cells of a picture of rows "OO. / O.O / .O." whose top-left
// character stands for the cell (left, top).
inline CellSet Picture(const std::string& rows, int left = 0, int top = 0) {
    CellSet cells;
    int col = left, row = top;
    for (char ch : rows) {
        if (ch == '/') {
            ++row;
            col = left;
        } else if (ch == 'O') {
            cells.insert({col++, row});
        } else if (ch == '.') {
            ++col;
        }
    }
    return cells;
}

inline CellSet Shifted(const CellSet& cells, int dCol, int dRow) {
    CellSet out;
    for (auto [c, r] : cells) out.insert({c + dCol, r + dRow});
    return out;
}

inline CellSet LiveCells(const multieffect::DezeCells& grid) {
    CellSet cells;
    for (int r = 0; r < multieffect::DezeCells::Size; ++r)
        for (int c = 0; c < multieffect::DezeCells::Size; ++c)
            if (grid(static_cast<vb::Integer>(c), static_cast<vb::Integer>(r)) != 0) cells.insert({c, r});
    return cells;
}

inline void SetCells(multieffect::DezeCells& grid, const CellSet& cells) {
    for (auto [c, r] : cells) grid(static_cast<vb::Integer>(c), static_cast<vb::Integer>(r)) = 1;
}

// The cells the window shows as live: white at the middle of their square.
inline CellSet ShownCells(multieffect::frmSaver& w) {
    const multieffect::DezeGrid& g = w.Life;
    CellSet cells;
    for (int r = 1; r <= g.GridRows; ++r)
        for (int c = 1; c <= g.GridCols; ++c)
            if (w.Point(g.GridLeft + 7 * c + 3, g.GridTop + 7 * r + 3) == vb::QBColor(15)) cells.insert({c, r});
    return cells;
}

class VirtualQueue {
public:
    explicit VirtualQueue(multieffect::frmSaver& w) : w_(w) {
        w.Life.YieldHook = [this] { Yield(); };
    }
    ~VirtualQueue() { w_.Life.YieldHook = nullptr; }
    VirtualQueue(const VirtualQueue&) = delete;
    VirtualQueue& operator=(const VirtualQueue&) = delete;

    long now = 0;
    int yields = 0;
    // Pace periods begun so far: one per generation the Deze build shows.
    int periods = 0;
    // The events of each yield, after the clock has moved on.
    std::function<void(VirtualQueue&)> script;

    void Press(char key) {
        vb::Integer ascii = key;
        w_.Form_KeyPress(ascii);
    }

private:
    void Yield() {
        ++yields;
        vb::Timer& pace = w_.aTimers(multieffect::frmSaver::PaceTimer);
        if (pace.Enabled() && !since_) {
            since_ = now;
            ++periods;
        }
        ++now;
        if (pace.Enabled() && now - *since_ >= pace.Interval()) pace.Tick();
        if (!pace.Enabled()) since_.reset();
        if (script) script(*this);
    }

    multieffect::frmSaver& w_;
    std::optional<long> since_;
};

}  // namespace metest
