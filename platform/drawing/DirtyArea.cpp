/*
 * Collects the rectangles changed since the last take and hands them back as one region. Up to
 * kExact rectangles are kept as given; after that each change marks kCell-square cells of a grid,
 * and each row's first and last marked column and the top and bottom marked rows are kept so that
 * Take scans only what was touched. Take empties either form and drops back to exact rectangles,
 * leaving the grid allocated and zeroed; Subtract reruns the leftovers through Add.
 */
#include "platform/drawing/detail/DirtyArea.h"

#include <algorithm>

namespace vb::detail {

void DirtyArea::Add(const QRect& r, QSize area) {
    if (!gridded_) {
        if (static_cast<int>(rects_.size()) < kExact) {
            rects_.push_back(r);
            return;
        }
        toGrid(area);
    } else if ((area.width() + kCell - 1) / kCell > cols_ || (area.height() + kCell - 1) / kCell > rows_) {
        toGrid(area);
    }
    mark(r);
}

void DirtyArea::toGrid(QSize area) {
    const int cols = std::max(cols_, (area.width() + kCell - 1) / kCell);
    const int rows = std::max(rows_, (area.height() + kCell - 1) / kCell);
    if (cols != cols_ || rows != rows_) {
        std::vector<std::uint8_t> grown(static_cast<size_t>(cols) * static_cast<size_t>(rows), 0);
        for (int y = 0; y < rows_; ++y)
            std::copy_n(cells_.begin() + static_cast<std::ptrdiff_t>(y) * cols_, cols_,
                        grown.begin() + static_cast<std::ptrdiff_t>(y) * cols);
        cells_.swap(grown);
        // New rows start empty, with from_ at cols and to_ at -1, so the scans in Take skip them.
        from_.resize(static_cast<size_t>(rows), cols);
        to_.resize(static_cast<size_t>(rows), -1);
        cols_ = cols;
        rows_ = rows;
    }
    if (!gridded_) {
        gridded_ = true;
        // Top below bottom means no row has been touched yet.
        top_ = rows_;
        bottom_ = -1;
    }
    const std::vector<QRect> exact = std::move(rects_);
    // A moved-from vector is valid but not surely empty; clearing it makes the exact list start
    // again from nothing.
    rects_.clear();
    for (const QRect& r : exact) mark(r);
}

void DirtyArea::mark(const QRect& r) {
    // Cell range of the rect, clamped to the grid; a rect wholly past the right or bottom edge
    // gives c0 above c1 or r0 above r1 and marks nothing.
    const int c0 = std::max(0, r.left() / kCell), c1 = std::min(cols_ - 1, r.right() / kCell);
    const int r0 = std::max(0, r.top() / kCell), r1 = std::min(rows_ - 1, r.bottom() / kCell);
    if (c0 > c1 || r0 > r1) return;
    for (int y = r0; y <= r1; ++y) {
        std::fill_n(cells_.begin() + static_cast<std::ptrdiff_t>(y) * cols_ + c0, c1 - c0 + 1, std::uint8_t{1});
        from_[static_cast<size_t>(y)] = std::min(from_[static_cast<size_t>(y)], c0);
        to_[static_cast<size_t>(y)] = std::max(to_[static_cast<size_t>(y)], c1);
    }
    top_ = std::min(top_, r0);
    bottom_ = std::max(bottom_, r1);
}

QRegion DirtyArea::Take(QSize area) {
    const QRect bounds(QPoint(0, 0), area);
    QRegion out;
    if (!gridded_) {
        for (const QRect& r : rects_) out += r & bounds;
        rects_.clear();
        return out;
    }
    // Runs of changed cells, row by row; a row whose runs repeat the row
    // above widens that band instead of starting one. That is the banded
    // order a region can take whole.
    std::vector<QRect> bands;
    size_t bandStart = 0;  // first rect of the last band
    for (int y = top_; y <= bottom_; ++y) {
        std::uint8_t* row = cells_.data() + static_cast<std::ptrdiff_t>(y) * cols_;
        const int py = y * kCell;
        // Cells in the last row or column may reach past the area; ph and pw cut them to it, and a
        // cell wholly outside a shrunken area yields no rect.
        const int ph = std::min(kCell, area.height() - py);
        const size_t rowStart = bands.size();
        const int last = to_[static_cast<size_t>(y)];
        for (int x = from_[static_cast<size_t>(y)]; x <= last;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const int x0 = x;
            while (x <= last && row[x]) row[x++] = 0;
            const int px = x0 * kCell;
            const int pw = std::min(x * kCell, area.width()) - px;
            if (pw > 0 && ph > 0) bands.emplace_back(px, py, pw, ph);
        }
        from_[static_cast<size_t>(y)] = cols_;
        to_[static_cast<size_t>(y)] = -1;
        const size_t n = bands.size() - rowStart;
        if (n == 0) continue;
        // E.g. runs over columns 2 to 4 and 7 in two touching rows become two rects each two cells
        // tall; a different count, different edges or an empty row between starts a new band.
        const bool same = rowStart > bandStart && rowStart - bandStart == n &&
                          bands[rowStart - 1].bottom() + 1 == py &&
                          std::equal(bands.begin() + static_cast<std::ptrdiff_t>(bandStart),
                                     bands.begin() + static_cast<std::ptrdiff_t>(rowStart),
                                     bands.begin() + static_cast<std::ptrdiff_t>(rowStart),
                                     [](const QRect& a, const QRect& b) { return a.left() == b.left() && a.right() == b.right(); });
        if (same) {
            for (size_t i = bandStart; i < rowStart; ++i) bands[i].setBottom(py + ph - 1);
            bands.resize(rowStart);
        } else {
            bandStart = rowStart;
        }
    }
    gridded_ = false;
    top_ = rows_;
    bottom_ = -1;
    if (!bands.empty()) out.setRects(bands.data(), static_cast<int>(bands.size()));
    return out;
}

void DirtyArea::Subtract(const QRegion& shown, QSize area) {
    if (isEmpty()) return;
    const QRegion rest = Take(area) - shown;
    for (const QRect& r : rest) Add(r, area);
}

}  // namespace vb::detail
