// The Deze effect: the grid's geometry, the rule over generations, the
// seeding, the run and its stop, the hidden editor, and ending the run
// from inside its loops.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include "DezeScript.h"
#include "Fixture.h"
#include "multieffect/effects/Deze.h"
#include "multieffect/frmSaver.h"
#include "platform/drawing/Colors.h"

using metest::CellSet;
using metest::Picture;
using metest::Shifted;
using multieffect::DezeCells;
using multieffect::DezeGrid;
using multieffect::frmSaver;

namespace {

const vb::Long kWhite = vb::QBColor(15), kCyan = vb::QBColor(11);

// Generations of a pattern on an open 60 x 60 playing area.
CellSet After(const CellSet& start, int generations) {
    DezeCells a, b;
    metest::SetCells(a, start);
    for (int i = 0; i < generations; ++i) {
        DezeGrid::NextGeneration(i % 2 == 0 ? a : b, i % 2 == 0 ? b : a, 60, 60);
    }
    return metest::LiveCells(generations % 2 == 0 ? a : b);
}

}  // namespace

TEST(DezeGeometry, FromTheWindowSize) {
    struct Row {
        int w, h;
        vb::Integer cols, rows, left, top;
    };
    const Row rows[] = {
        {1920, 1080, 199, 147, 263, 25}, {1024, 768, 139, 101, 25, 30}, {640, 480, 83, 61, 29, 26},
        {800, 600, 107, 77, 25, 30},     {1280, 1024, 175, 139, 27, 25}, {1600, 1200, 199, 163, 103, 29},
        {195, 150, 19, 13, 31, 29},      {150, 100, 13, 7, 29, 25},     {40, 30, -3, -3, 30, 25},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.w << " x " << r.h);
        const DezeGrid::Geometry g = DezeGrid::GridGeometry(r.w, r.h);
        EXPECT_EQ(g.cols, r.cols);
        EXPECT_EQ(g.rows, r.rows);
        EXPECT_EQ(g.left, r.left);
        EXPECT_EQ(g.top, r.top);
    }
}

// Patterns on an open area, against what they are known to become.
TEST(DezeGenerations, KnownPatterns) {
    struct Row {
        const char* name;
        std::string start;
        int generations;
        std::string expected;  // empty: the start shifted by (dCol, dRow)
        int dCol, dRow;
    };
    const Row rows[] = {
        {"blinker turns", "OOO", 1, ".O. / .O. / .O.", 0, -1},
        {"blinker returns", "OOO", 2, "", 0, 0},
        {"block stays", "OO / OO", 5, "", 0, 0},
        {"glider 16 moves down-right", "O.O / .OO / .O.", 4, "", 1, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const CellSet start = Picture(r.start, 20, 20);
        const CellSet expected = r.expected.empty() ? Shifted(start, r.dCol, r.dRow) : Picture(r.expected, 20, 19);
        EXPECT_EQ(After(start, r.generations), expected);
    }
}

// Every glider form travels one cell diagonally in four generations, and a
// spaceship seed is a spaceship two generations on, moving two cells in four.
TEST(DezeGenerations, GlidersAndSpaceshipsTravel) {
    const char* gliders[] = {"OOO / O.. / .O.", "OOO / ..O / .O.", ".O. / O.. / OOO", ".O. / ..O / OOO",
                             ".OO / OO. / ..O", "OO. / .OO / O..", "..O / OO. / .OO", "O.. / .OO / OO.",
                             "OO. / O.O / O..", ".OO / O.O / ..O", "O.. / O.O / OO.", "..O / O.O / .OO",
                             ".O. / OO. / O.O", ".O. / .OO / O.O", "O.O / OO. / .O.", "O.O / .OO / .O."};
    const int way[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (int v = 0; v < 16; ++v) {
        SCOPED_TRACE(testing::Message() << "glider " << v + 1);
        const CellSet g = Picture(gliders[v], 30, 30);
        EXPECT_EQ(After(g, 4), Shifted(g, way[v % 4][0], way[v % 4][1]));
    }
    struct Ship {
        const char* name;
        const char* seed;
        size_t cells;
        int dCol, dRow;
    };
    const Ship ships[] = {
        {"light, right", ".OOOO / O...O / ....O / ...O.", 9, 2, 0},
        {"middle, right", "....O. / .....O / O....O / .OOOOO", 11, 2, 0},
        {"heavy, up", ".OOO / O..O / ...O / ...O / ...O / ...O / ..O.", 13, 0, -2},
    };
    for (const Ship& s : ships) {
        SCOPED_TRACE(s.name);
        const CellSet ship = After(Picture(s.seed, 30, 30), 2);
        EXPECT_EQ(ship.size(), s.cells);
        EXPECT_EQ(After(Picture(s.seed, 30, 30), 6), Shifted(ship, s.dCol, s.dRow));
    }
}

// The cells around the playing area are read as neighbours but never
// computed: a blinker on the top row is cut off and nothing wraps, and a
// border cell set by hand feeds its neighbours without changing.
TEST(DezeGenerations, TheBorder) {
    DezeCells grid, next;
    metest::SetCells(grid, Picture("OOO", 4, 1));
    DezeGrid::NextGeneration(grid, next, 9, 9);
    EXPECT_EQ(metest::LiveCells(next), (CellSet{{5, 1}, {5, 2}}));

    DezeCells edited, out;
    metest::SetCells(edited, {{0, 1}, {0, 2}, {0, 3}});
    DezeGrid::NextGeneration(edited, out, 9, 9);
    EXPECT_EQ(metest::LiveCells(out), (CellSet{{1, 2}})) << "the border is not computed";
    DezeGrid::NextGeneration(out, edited, 9, 9);
    EXPECT_EQ(metest::LiveCells(edited), (CellSet{{0, 1}, {0, 2}, {0, 3}})) << "nor written";
}

TEST(DezeGenerations, IndexesOutsideTheGridAreErrors) {
    DezeCells grid;
    for (auto [c, r] : {std::pair{-1, 0}, {0, -1}, {202, 0}, {0, 202}}) {
        SCOPED_TRACE(testing::Message() << c << "," << r);
        try {
            (void)grid(static_cast<vb::Integer>(c), static_cast<vb::Integer>(r));
            ADD_FAILURE() << "no error";
        } catch (const vb::RuntimeError& e) {
            EXPECT_EQ(e.Number(), vb::err::SubscriptOutOfRange);
        }
    }
    DezeCells next;
    EXPECT_THROW(DezeGrid::NextGeneration(grid, next, 201, 10), vb::RuntimeError) << "neighbours past 201";
    EXPECT_NO_THROW(DezeGrid::NextGeneration(grid, next, 200, 200));
}

namespace {

class DezeRun : public metest::MultiEffect {
protected:
    // On the 320 x 200 test screen: 37 columns, 21 rows, column 0 at x 30,
    // row 0 at y 26.
    frmSaver w;

    void SetUpGrid() {
        const DezeGrid::Geometry g = DezeGrid::GridGeometry(metest::kScreenW, metest::kScreenH);
        w.Life.GridCols = g.cols;
        w.Life.GridRows = g.rows;
        w.Life.GridLeft = g.left;
        w.Life.GridTop = g.top;
        w.SetClientSizePixels(metest::kScreenW, metest::kScreenH);
    }
    vb::Long CellPixel(int col, int row, int dx, int dy) {
        return w.Point(w.Life.GridLeft + 7 * col + dx, w.Life.GridTop + 7 * row + dy);
    }

    // A seeding of 9 passes (u = 0) or 15 (u = 0.99): the larger pattern of
    // passes 3, 6, 9, ... from `larger(pass)` (its draws: X, Y, class and
    // the variant for class 1), then the same glider draws each pass.
    static void ScriptSeeding(double passes, const std::function<std::vector<double>(int)>& larger,
                              std::vector<double> glider) {
        std::vector<double> draws{passes};
        const int count = passes < 0.5 ? 9 : 15;
        for (int p = 1; p <= count; ++p) {
            if (p % 3 == 0)
                for (double u : larger(p)) draws.push_back(u);
            draws.insert(draws.end(), glider.begin(), glider.end());
        }
        vb::hooks::ScriptRandom(draws);
    }
};

// The class or spaceship draw that picks larger pattern n (1 to 12 the
// seeds, 13 to 17 boat, loaf, toad, beacon, beehive).
std::vector<double> LargerDraws(double x, double y, int n) {
    if (n <= 12) return {x, y, 0.5 / 6, (n - 0.5) / 12};
    return {x, y, (n - 12 + 0.5) / 6};
}

}  // namespace

// The scripted draws place exactly the cells of the pictures, and each
// placed cell is drawn at once.
TEST_F(DezeRun, SeedingPlacesTheExactCells) {
    const char* larger[] = {
        ".OOOO / O...O / ....O / ...O.", "...O. / ....O / O...O / .OOOO", ".OOO / O..O / ...O / ...O / ..O.",
        "OOO. / O..O / O... / O... / .O..", ".OOOOO / O....O / .....O / ....O.",
        "....O. / .....O / O....O / .OOOOO", ".OOO / O..O / ...O / ...O / ...O / ..O.",
        "OOO. / O..O / O... / O... / O... / .O..", ".OOOOOO / O.....O / ......O / .....O.",
        ".....O. / ......O / O.....O / .OOOOOO", ".OOO / O..O / ...O / ...O / ...O / ...O / ..O.",
        "OOO. / O..O / O... / O... / O... / O... / .O..", "OO. / O.O / .O.", ".OO. / O..O / O.O. / .O..",
        "OOO. / .OOO", "OO.. / OO.. / ..OO / ..OO", ".OO. / O..O / .OO."};
    struct Glider {
        const char* picture;
        int left, top;  // the picture's corner
    };
    const Glider gliders[] = {
        {"OOO / O.. / .O.", 0, 0},   {"OOO / ..O / .O.", 0, 0},   {".O. / O.. / OOO", 0, -2}, {".O. / ..O / OOO", 0, -2},
        {".OO / OO. / ..O", -1, 0},  {"OO. / .OO / O..", 1, 0},   {"..O / OO. / .OO", -1, -2}, {"O.. / .OO / OO.", 1, -2},
        {"OO. / O.O / O..", 0, 0},   {".OO / O.O / ..O", 0, 0},   {"O.. / O.O / OO.", 0, -2}, {"..O / O.O / .OO", 0, -2},
        {".O. / OO. / O.O", 0, -1},  {".O. / .OO / O.O", 0, -1},  {"O.O / OO. / .O.", 0, -1}, {"O.O / .OO / .O.", 0, -1},
    };
    SetUpGrid();
    for (int n = 1; n <= 17; ++n) {
        SCOPED_TRACE(testing::Message() << "larger pattern " << n << ", glider " << (n - 1) % 16 + 1);
        const Glider& g = gliders[(n - 1) % 16];
        w.Life.Grid = DezeCells();
        w.Cls();
        // Larger pattern at (10 + n % 5, 10); glider at (31, 15) or (5, 5).
        const int px = 10 + n % 5, gx = n % 2 ? 31 : 5, gy = n % 2 ? 15 : 5;
        ScriptSeeding(
            0.0, [&](int) { return LargerDraws((px - 10 + 0.5) / 17, 0.5, n); },
            {(gx - 5 + 0.5) / 27, (gy - 5 + 0.5) / 11, ((n - 1) % 16 + 0.5) / 16});
        w.Life.SeedLife();
        const CellSet expected = [&] {
            CellSet cells = Picture(larger[n - 1], px, 10);
            for (auto cell : Picture(g.picture, gx + g.left, gy + g.top)) cells.insert(cell);
            return cells;
        }();
        EXPECT_EQ(metest::LiveCells(w.Life.Grid), expected);
        EXPECT_EQ(metest::ShownCells(w), expected);
        EXPECT_EQ(metest::LiveCells(w.Life.NextGrid), CellSet{}) << "seeding writes only the grid";
    }
}

// Passes 3, 6, 9, 12 and 15 place a larger pattern first; a glider placed
// over one leaves the cells of both live.
TEST_F(DezeRun, PassesAndOverlaps) {
    SetUpGrid();
    for (int passes : {9, 15}) {
        SCOPED_TRACE(passes);
        w.Life.Grid = DezeCells();
        // Beehives side by side at X = 10, 14, 18, ...; every glider 1 on top
        // of the first beehive, at (10, 10).
        ScriptSeeding(
            passes == 9 ? 0.0 : 0.99, [](int p) { return LargerDraws((4 * (p / 3 - 1) + 0.5) / 17, 0.5, 17); },
            {(5 + 0.5) / 27, (5 + 0.5) / 11, 0.5 / 16});
        w.Life.SeedLife();
        CellSet expected = Picture("OOO / O.. / .O.", 10, 10);
        for (int i = 0; i < passes / 3; ++i)
            for (auto cell : Picture(".OO. / O..O / .OO.", 10 + 4 * i, 10)) expected.insert(cell);
        EXPECT_EQ(metest::LiveCells(w.Life.Grid), expected);
    }
}

// A window too small for the anchors' ranges: every placement that would
// leave the playing area is left out, the editor's cursor stops at the
// border, and the run goes on without an error.
TEST_F(DezeRun, SmallWindowsStayOnTheGrid) {
    const std::pair<int, int> sizes[] = {{195, 195}, {150, 100}, {100, 60}, {40, 30}, {10, 250}};
    for (auto [width, height] : sizes) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        vb::hooks::SetScreenSizePixels(width, height);
        std::filesystem::remove(ini());
        frmSaver small;
        metest::VirtualQueue queue(small);
        for (int seed = 0; seed < 20; ++seed) {
            vb::hooks::SeedRandom(seed);
            small.Life.Grid = DezeCells();
            const DezeGrid::Geometry g = DezeGrid::GridGeometry(width, height);
            small.Life.GridCols = g.cols, small.Life.GridRows = g.rows;
            small.Life.SeedLife();
            for (auto [c, r] : metest::LiveCells(small.Life.Grid)) {
                ASSERT_TRUE(c >= 1 && c <= g.cols && r >= 1 && r <= g.rows) << c << "," << r;
            }
        }
        small.Life.Grid = DezeCells();
        queue.script = [start = queue.yields](metest::VirtualQueue& q) {
            if (q.yields == start + 1) q.Press('a');
        };
        small.Show();
        EXPECT_EQ(Stored("Error"), "<missing>");
        const int maxCol = std::max(0, small.Life.GridCols + 1), maxRow = std::max(0, small.Life.GridRows + 1);
        for (const char* keys : {"iiiiijjjjjjuo", "kkkkkkkkkkkkkkkkkkkkkkkkkkkkklllllllllllllllllllllllllllluo"}) {
            for (const char* k = keys; *k; ++k) queue.Press(*k);
            EXPECT_TRUE(small.Life.CursorCol >= 0 && small.Life.CursorCol <= maxCol) << small.Life.CursorCol;
            EXPECT_TRUE(small.Life.CursorRow >= 0 && small.Life.CursorRow <= maxRow) << small.Life.CursorRow;
        }
        EXPECT_EQ(small.Life.CursorCol, maxCol);
        EXPECT_EQ(small.Life.CursorRow, maxRow);
    }
}

// A stops a run at the end of the double step in progress, wherever in it
// the key comes; every generation of the Deze build is one pace period.
TEST_F(DezeRun, AStopsAtTheEndOfADoubleStep) {
    struct Row {
        const char* when;
        int afterYield;  // A during this yield of the run
        int generations;
    };
    // Generation 1 yields once (1); generation 2 waits for its pace
    // (2..200) and yields once (201); generation 3 likewise (202..400, 401).
    const Row rows[] = {
        {"after generation 1", 1, 2},
        {"while generation 2 waits", 100, 2},
        {"after generation 2", 201, 2},
        {"after generation 3", 401, 4},
    };
    SetUpGrid();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.when);
        w.Life.Grid = DezeCells();
        w.aTimers(frmSaver::PaceTimer).Enabled(vb::False);
        metest::SetCells(w.Life.Grid, Picture("OOO", 10, 10));
        metest::VirtualQueue queue(w);
        queue.script = [&](metest::VirtualQueue& q) {
            if (q.yields == r.afterYield) q.Press('a');
        };
        queue.Press('r');
        EXPECT_EQ(queue.periods, r.generations);
        EXPECT_EQ(metest::LiveCells(w.Life.Grid), Picture("OOO", 10, 10));
        EXPECT_EQ(metest::ShownCells(w), Picture("OOO", 10, 10)) << "the last generation stays shown";
    }
}

// The run as the resize starts it: a seeding cycle; A pressed during the
// seeding takes effect after all passes and one double step; then the
// cursor stands in the middle cell.
TEST_F(DezeRun, SeedingLoopThenTheCursor) {
    metest::VirtualQueue queue(w);
    queue.script = [](metest::VirtualQueue& q) {
        if (q.yields == 1) q.Press('a');
    };
    // 9 passes, the larger patterns boats at (10, 10), gliders 1 at (5, 5).
    ScriptSeeding(0.0, [](int) { return LargerDraws(0.0, 0.0, 13); }, {0.0, 0.0, 0.0});
    w.Show();
    ASSERT_TRUE(w.RunStarted());
    EXPECT_EQ(w.AutoRedraw(), vb::True) << "the drawing persists";
    EXPECT_EQ(queue.periods, 2);
    EXPECT_EQ(queue.yields, 9 + 1 + 200) << "one yield per pass, then the double step";
    EXPECT_EQ(w.Life.CursorCol, 19);
    EXPECT_EQ(w.Life.CursorRow, 11);
    EXPECT_EQ(CellPixel(19, 11, 0, 0), kCyan);
    EXPECT_EQ(CellPixel(19, 11, 6, 6), kCyan);
    EXPECT_EQ(CellPixel(19, 11, 3, 3), vb::vbBlack);
    EXPECT_EQ(metest::LiveCells(w.Life.Grid), metest::ShownCells(w));
    EXPECT_FALSE(metest::LiveCells(w.Life.Grid).empty());
}

// Without A a cycle ends after its 100 generations: both grids are cleared
// (but not row 0 or column 0), then the window, and a new seeding begins.
TEST_F(DezeRun, CyclesClearAndSeedAgain) {
    metest::VirtualQueue queue(w);
    int lastGeneration = 0;
    bool clearedGrids = false, reseeded = false;
    queue.script = [&](metest::VirtualQueue& q) {
        // The editor's U before the first A sets the corner cell.
        if (q.yields == 1) q.Press('u');
        if (q.periods == 100 && lastGeneration == 0) lastGeneration = q.yields;
        if (lastGeneration == 0) return;
        // 38 x 22 cells are cleared, each with a yield.
        if (q.yields == lastGeneration + 38 * 22) {
            clearedGrids = metest::LiveCells(w.Life.Grid) == CellSet{{0, 0}} && metest::LiveCells(w.Life.NextGrid).empty();
        }
        if (q.yields == lastGeneration + 38 * 22 + 1) {
            CellSet seeded = metest::LiveCells(w.Life.Grid);
            seeded.erase({0, 0});
            reseeded = !seeded.empty() && metest::ShownCells(w) == seeded;
            q.Press('a');
        }
    };
    w.Show();
    EXPECT_TRUE(clearedGrids);
    EXPECT_TRUE(reseeded) << "the first pass of a new seeding on a cleared window";
    EXPECT_EQ(w.Life.Grid(0, 0), 1);
}

// The editor after the run: cursor moves redraw the old outline in the
// colour inside the cell, U and O set and clear, and R runs from the
// edited grid.
TEST_F(DezeRun, Editor) {
    metest::VirtualQueue queue(w);
    queue.script = [](metest::VirtualQueue& q) {
        if (q.yields == 1) q.Press('a');
    };
    ScriptSeeding(0.0, [](int) { return LargerDraws(0.0, 0.0, 13); }, {0.0, 0.0, 0.0});
    w.Show();
    queue.script = nullptr;
    ASSERT_EQ(w.Life.CursorCol, 19);

    queue.Press('U');
    EXPECT_EQ(w.Life.Grid(19, 11), 1);
    EXPECT_EQ(CellPixel(19, 11, 3, 3), kWhite);
    EXPECT_EQ(CellPixel(19, 11, 0, 0), kCyan) << "the cursor stays";
    queue.Press('j');
    EXPECT_EQ(CellPixel(19, 11, 0, 0), kWhite) << "a set cell shows as a full square";
    EXPECT_EQ(CellPixel(18, 11, 0, 0), kCyan);
    queue.Press('u');
    queue.Press('l');
    queue.Press('L');
    queue.Press('u');
    queue.Press('o');
    EXPECT_EQ(w.Life.Grid(20, 11), 0);
    EXPECT_EQ(CellPixel(20, 11, 3, 3), vb::vbBlack);
    queue.Press('u');
    queue.Press('k');
    EXPECT_EQ(CellPixel(20, 11, 6, 6), kWhite);
    EXPECT_EQ(w.Life.CursorRow, 12);
    queue.Press('i');
    queue.Press('I');
    EXPECT_EQ(CellPixel(20, 12, 0, 6), vb::vbBlack) << "a dead cell's outline goes black";
    EXPECT_EQ(w.Life.CursorRow, 10);
    EXPECT_EQ(w.Life.Grid(18, 11) + w.Life.Grid(19, 11) + w.Life.Grid(20, 11), 3);

    // The three set cells are a blinker: R's first generation turns it.
    // The pace timer is still on from the seeding's run, so R's first
    // generation waits for it.
    CellSet firstGeneration;
    queue.script = [&, before = queue.periods](metest::VirtualQueue& q) {
        if (q.periods == before + 1 && firstGeneration.empty()) {
            firstGeneration = metest::ShownCells(w);
            q.Press('a');
        }
    };
    queue.Press('r');
    for (auto cell : Picture(".O. / .O. / .O.", 18, 10)) EXPECT_TRUE(firstGeneration.count(cell)) << cell.first;
    EXPECT_FALSE(firstGeneration.count({18, 11}));

    for (char other : {'b', 'x', ' ', '1'}) queue.Press(other);
    EXPECT_EQ(w.Life.CursorCol, 20) << "other characters do nothing";
    EXPECT_EQ(w.Life.CursorRow, 10);
}

// R while R's generations run keeps them running instead of starting
// another loop inside; one A ends them.
TEST_F(DezeRun, RWhileRunningDoesNotNest) {
    SetUpGrid();
    metest::SetCells(w.Life.Grid, Picture("OOO", 10, 10));
    metest::VirtualQueue queue(w);
    int depth = 0, deepest = 0;
    queue.script = [&](metest::VirtualQueue& q) {
        if (q.yields % 50 == 1 && q.yields < 1000) {
            ++depth;
            deepest = std::max(deepest, depth);
            q.Press('a');
            q.Press('r');
            --depth;
        }
        if (q.yields == 1500) q.Press('a');
    };
    queue.Press('r');
    EXPECT_EQ(deepest, 1);
    EXPECT_GT(queue.yields, 1500) << "R after A kept the run going";
    EXPECT_LT(queue.yields, 1500 + 2 * 201);
}

// Ending the run through the window's own event queue, from inside the
// seeding loop, a run that R started in it, or R's pace wait: the end
// unwinds every loop and restores the pointer and the system saver. Each
// key comes from a timer of its own, as input comes while a loop yields;
// wherever the ending key lands, the run must end.
TEST_F(DezeRun, EndingFromInsideTheLoops) {
    struct Row {
        const char* where;
        std::vector<std::pair<char, int>> keys;  // key, milliseconds after the start
    };
    const Row rows[] = {
        {"seeding", {{'x', 1}}},
        {"a run that R started", {{'r', 1}, {'x', 2}}},
        {"R twice", {{'r', 1}, {'r', 2}, {'x', 3}}},
        {"R's pace wait", {{'r', 1}, {'x', 250}}},
        {"Escape", {{'r', 1}, {'\x1b', 2}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.where);
        vb::hooks::ResetEnded();
        vb::hooks::ResetCursor(0);
        vb::hooks::ResetSpi();
        frmSaver run;
        std::vector<std::unique_ptr<QTimer>> timers;
        for (auto [ch, ms] : r.keys) {
            auto& t = timers.emplace_back(std::make_unique<QTimer>());
            t->setSingleShot(true);
            QObject::connect(t.get(), &QTimer::timeout, [&run, ch = ch] {
                const int key = ch == '\x1b' ? Qt::Key_Escape : Qt::Key_A + (ch - 'a');
                QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(ch)));
                QCoreApplication::sendEvent(run.Widget(), &e);
            });
            t->start(ms);
        }
        EXPECT_THROW(run.Show(), vb::ProgramEnded);
        EXPECT_TRUE(vb::hooks::Ended());
        EXPECT_EQ(vb::hooks::CursorCount(), 0);
        EXPECT_EQ(vb::hooks::ScreenSaveActive(), -1);
        EXPECT_EQ(Stored("Error"), "<missing>");
    }
}
