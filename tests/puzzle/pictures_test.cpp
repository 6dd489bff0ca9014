// The drawn pictures on a bare surface: where the circles go and which are
// filled, their colours one after another, the pipes' width, and that the
// pipes join at every tile edge in both orientations of the cells.
#include <cmath>

#include "Fixture.h"
#include "platform/drawing/Colors.h"
#include "platform/drawing/Surface.h"
#include "puzzle/Pictures.h"

namespace {

class Pictures : public pztest::Puzzle {
protected:
    vb::Surface s;
    puzzle::Cells cells{0, 0};

    void Canvas(int cw, int ch) {
        cells = {static_cast<vb::Integer>(cw), static_cast<vb::Integer>(ch)};
        s.SetClientSizePixels(cw * 5 + 3, ch * 5 + 3);
        s.ScaleMode(vb::vbPixels);
        s.BackColor(vb::vbBlack);
    }
    vb::Long At(double x, double y) const { return s.Point(static_cast<vb::Single>(x), static_cast<vb::Single>(y)); }
};

}  // namespace

TEST_F(Pictures, CircleGrids) {
    struct Row {
        const char* grid;
        vb::Boolean fillIn;
        int first, last;  // crossings used
        int outlines;
    };
    const Row rows[] = {
        {"4x4", vb::False, 1, 4, 0}, {"4x4", vb::True, 1, 4, 7},  {"6x6", vb::False, 0, 5, 0},
        {"6x6", vb::True, 0, 5, 11}, {"5x5", vb::False, 0, 0, 0},
    };
    for (const Row& r : rows) {
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message() << r.grid << (r.fillIn ? " unfilled" : "") << " seed " << seed);
            Canvas(40, 24);
            vb::hooks::SeedRandom(seed);
            puzzle::DrawCircles(s, cells, r.grid, r.fillIn);
            EXPECT_EQ(s.FillStyle(), vb::vbFSTransparent);
            int outlines = 0;
            vb::Long previous = -1;
            for (int i = r.first; i <= r.last; ++i) {
                for (int j = r.first; j <= r.last; ++j) {
                    // Just inside the circle's top and left, which every circle has on the canvas.
                    const double cx = 40.0 * i, cy = 24.0 * j;
                    const vb::Long centre = At(cx + 1, cy + 1);
                    // On the outline, right of the centre (left in the last column).
                    const vb::Long rim = At(i == 0 ? cx + 19 : cx - 19, cy);
                    const bool outline = (r.fillIn && (i == r.last || j == r.last));
                    if (outline) {
                        ++outlines;
                        EXPECT_EQ(centre, vb::vbBlack) << i << "," << j;
                        EXPECT_NE(rim, vb::vbBlack) << i << "," << j;
                    }
                    const vb::Long color = outline ? rim : centre;
                    if (std::string(r.grid) == "4x4") {
                        EXPECT_NE(color, vb::vbBlack) << "no black circle in the 4x4 grid";
                    }
                    if (color != vb::vbBlack) {
                        EXPECT_NE(color, previous) << "two circles one after the other share a colour at " << i << "," << j;
                    }
                    previous = color;
                }
            }
            EXPECT_EQ(outlines, r.outlines);
            EXPECT_EQ(At(60, 36), vb::vbBlack) << "nothing between the circles";
        }
    }
}

// The half-axes are half the cell's width and height, the cells wide or tall.
TEST_F(Pictures, CirclesFitTheirCellsEitherWay) {
    struct Row {
        int cw, ch;
    };
    for (Row r : {Row{40, 24}, Row{24, 40}}) {
        SCOPED_TRACE(testing::Message() << r.cw << "x" << r.ch);
        Canvas(r.cw, r.ch);
        puzzle::DrawCircles(s, cells, "4x4", vb::False);
        const double ax = r.cw / 2.0 - 1, ay = ax * r.ch / r.cw;
        const double cx = r.cw * 2.0, cy = r.ch * 2.0;
        EXPECT_NE(At(cx + ax - 1, cy), vb::vbBlack);
        EXPECT_EQ(At(cx + ax + 1, cy), vb::vbBlack);
        EXPECT_NE(At(cx, cy + ay - 1), vb::vbBlack);
        EXPECT_EQ(At(cx, cy + ay + 1), vb::vbBlack);
    }
}

// A crossing whose horizontal pipe lies on top: its width is 2/5 of the
// cell height, rounded.
TEST_F(Pictures, PipeWidth) {
    Canvas(100, 153);
    // Tile 0, 0: a crossing in colours 3 and 5, the horizontal pipe on top.
    vb::hooks::SeedRandom(5);
    vb::hooks::ScriptRandom({0.7, 2.5 / 15, 4.5 / 15, 0.9});
    puzzle::DrawPipelines(s, cells, {});
    EXPECT_EQ(s.DrawWidth(), 1);
    int width = 0;
    for (int y = 0; y < 140; ++y) width += At(20, y) == vb::QBColor(3);
    EXPECT_EQ(width, 61);
    EXPECT_EQ(At(50, 76), vb::QBColor(3)) << "the horizontal pipe lies on top";
    EXPECT_EQ(At(50, 10), vb::QBColor(5));
}

// Every tile edge's midpoint meets a pipe, so the tiles join into
// pipelines, whether the cells are wide or tall.
TEST_F(Pictures, PipesJoinAtEveryTileEdge) {
    struct Row {
        int cw, ch;
    };
    for (Row r : {Row{64, 40}, Row{80, 20}, Row{20, 80}}) {
        for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(testing::Message() << r.cw << "x" << r.ch << " seed " << seed);
            Canvas(r.cw, r.ch);
            vb::hooks::SeedRandom(seed);
            int afterTile = 0;
            puzzle::DrawPipelines(s, cells, [&] { ++afterTile; });
            EXPECT_EQ(afterTile, 36);
            for (int c = 0; c < 5; ++c) {
                for (int t = 0; t < 5; ++t) {
                    const double x0 = r.cw * c, y0 = r.ch * t;
                    EXPECT_NE(At(x0 + r.cw / 2.0, y0 + 1), vb::vbBlack) << "top edge of tile " << c << "," << t;
                    EXPECT_NE(At(x0 + 1, y0 + r.ch / 2.0), vb::vbBlack) << "left edge of tile " << c << "," << t;
                }
            }
        }
    }
}
