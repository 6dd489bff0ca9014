#pragma once
// The changed part of a surface since its window last took it. A few
// changes (a dot, a copied block, a clear) are kept exactly; past that the
// changes go into a grid of small cells, so that marking stays a few
// stores however many pieces a frame holds, and taking it is one pass over
// the cells it touched. A region that grows by union for every piece of
// every line costs more than drawing the lines.
#include <QRect>
#include <QRegion>
#include <QSize>
#include <cstdint>
#include <vector>

namespace vb::detail {

class DirtyArea {
public:
    static constexpr int kCell = 8;    // pixels a side
    static constexpr int kExact = 16;  // changes kept exactly

    // `r` lies within `area` (the surface's client area) and is not empty.
    void Add(const QRect& r, QSize area);
    bool isEmpty() const { return rects_.empty() && !gridded_; }
    // The changed area, clipped to `area`, and empty again afterwards.
    QRegion Take(QSize area);
    // What a paint has shown need not go out again.
    void Subtract(const QRegion& shown, QSize area);

private:
    void toGrid(QSize area);
    void mark(const QRect& r);

    std::vector<QRect> rects_;
    bool gridded_ = false;
    int cols_ = 0, rows_ = 0;
    std::vector<std::uint8_t> cells_;  // cols_ x rows_, 1 = changed
    std::vector<int> from_, to_;       // each row's marked columns, to_ < from_ when none
    int top_ = 0, bottom_ = -1;        // rows of cells marked since the last take
};

}  // namespace vb::detail
