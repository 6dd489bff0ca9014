// The Rovuz worms on a bare surface: the grid and start cells, the turn
// rule, wrapping, tails, the drawing modes, and the limits of the tables.
#include "Fixture.h"
#include "platform/drawing/Colors.h"
#include "platform/drawing/Surface.h"
#include "tests/support/ErrorOf.h"
#include "trailsworms/effects/RovuzWorms.h"

namespace tw = trailsworms;
using tw::RovuzWorms;

namespace {

constexpr double kNoTurn = 0.5;  // floor(0.5 * 4) is not 0

class Worms : public twtest::TrailsWorms {
protected:
    vb::Surface surface_;
    RovuzWorms worms_{surface_};

    void SetUp() override {
        if (Zudidu()) GTEST_SKIP() << "the worms' tests run in the Rovuz! build";
        Size(800, 600);
        tw::NumberOfWorms = 25;
        tw::WormWidth = 6;
        tw::WormLength = 40;
    }
    void Size(int w, int h, vb::Long back = vb::vbBlack) {
        surface_.SetClientSizePixels(w, h);
        surface_.ScaleMode(vb::vbPixels);
        surface_.BackColor(back);
    }
    // Draws for one worm's start: heading d (1 to 4) and colour c (1 to 15).
    static std::vector<double> StartDraws(int d, int c) { return {(d - 0.5) / 4, (c - 0.5) / 15}; }
    // One worm, heading d, colour c, after the mode pick's draws.
    void StartOne(int d, int c, std::vector<double> modeDraws = {}) {
        tw::NumberOfWorms = 1;
        auto draws = modeDraws.empty() ? std::vector<double>(11, 0.0) : modeDraws;
        auto start = StartDraws(d, c);
        draws.insert(draws.end(), start.begin(), start.end());
        vb::hooks::ScriptRandom(draws);
        worms_.InitWormVars();
        vb::hooks::ClearRandomScript();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            vb::hooks::ScriptRandom({kNoTurn});
            worms_.Rovuz();
        }
        vb::hooks::ClearRandomScript();
    }
    RovuzWorms::Cell Head(vb::Integer w = 0) {
        RovuzWorms::Worm& worm = worms_.WormAt(w);
        return RovuzWorms::CellAt(worm, worm.Head);
    }
};

}  // namespace

// The grid covers the window and part of one more cell each way, divided in
// single precision and rounded: on 800 x 600 with cells of 6, 134 x 101
// cells, centre (67, 50.5); on 1024 x 768, 1024 / 6 + 1 = 171.67 rounds to
// 172 and 768 / 6 + 1 to 129, centre (86, 64.5). Each worm starts one cell
// behind the centre and its first move reaches it, but where a half goes
// to the even neighbour.
TEST_F(Worms, GridAndStartCells) {
    struct Start {
        int d;
        const char* heading;
        vb::Integer startX, startY, firstX, firstY;
    };
    struct Window {
        int w, h;
        vb::Integer gridW, gridH;
        Start starts[4];
    };
    const Window windows[] = {
        {800, 600, 134, 101, {{1, "N", 67, 52, 67, 51}, {2, "S", 67, 50, 67, 51}, {3, "E", 66, 50, 67, 50},
                              {4, "W", 68, 50, 67, 50}}},
        {1024, 768, 172, 129, {{1, "N", 86, 66, 86, 65}, {2, "S", 86, 64, 86, 65}, {3, "E", 85, 64, 86, 64},
                               {4, "W", 87, 64, 86, 64}}},
    };
    for (const Window& win : windows) {
        SCOPED_TRACE(testing::Message() << win.w << " x " << win.h);
        Size(win.w, win.h);
        std::vector<double> draws(11, 0.0);  // no drawing mode enabled: the pick's eleven draws
        for (const Start& r : win.starts) {
            auto s = StartDraws(r.d, r.d + 10);
            draws.insert(draws.end(), s.begin(), s.end());
        }
        for (size_t i = 0; i < 4; ++i) draws.push_back(kNoTurn);
        tw::NumberOfWorms = 4;
        vb::hooks::ScriptRandom(draws);
        worms_.InitWormVars();
        EXPECT_EQ(worms_.GridWidth, win.gridW);
        EXPECT_EQ(worms_.GridHeight, win.gridH);
        EXPECT_EQ(worms_.TurnChance, 4);
        EXPECT_EQ(surface_.DrawMode(), vb::vbCopyPen);
        for (vb::Integer w = 0; w < 4; ++w) {
            const Start& r = win.starts[w];
            SCOPED_TRACE(r.heading);
            RovuzWorms::Worm& worm = worms_.WormAt(w);
            EXPECT_EQ(worm.Heading, r.heading);
            EXPECT_EQ(worm.Color, r.d + 10);
            EXPECT_EQ(worm.Head, 0);
            EXPECT_EQ(RovuzWorms::CellAt(worm, 0).x, r.startX);
            EXPECT_EQ(RovuzWorms::CellAt(worm, 0).y, r.startY);
        }
        const Start& east = win.starts[2];
        const int ex = 6 * east.firstX, ey = 6 * east.firstY;
        EXPECT_EQ(surface_.Point(ex + 1, ey + 1), vb::vbBlack) << "nothing is drawn at the start";
        worms_.Rovuz();
        vb::hooks::ClearRandomScript();
        for (vb::Integer w = 0; w < 4; ++w) {
            const Start& r = win.starts[w];
            EXPECT_EQ(Head(w).x, r.firstX) << r.heading;
            EXPECT_EQ(Head(w).y, r.firstY) << r.heading;
        }
        // The last worm, drawn on the east worm's first cell, covers its 6 x 6 pixels.
        EXPECT_EQ(surface_.Point(ex, ey), vb::QBColor(14));
        EXPECT_EQ(surface_.Point(ex + 5, ey + 5), vb::QBColor(14));
        EXPECT_EQ(surface_.Point(ex + 6, ey + 5), vb::vbBlack);
        const Start& north = win.starts[0];
        EXPECT_EQ(surface_.Point(6 * north.firstX, 6 * north.firstY + 1), vb::QBColor(12))
            << "the north worm's first cell: the later south worm over it";
    }
}

// Every tail goes before any worm moves: a worm whose head steps onto the
// cell another worm's tail is leaving keeps it.
TEST_F(Worms, AllTailsGoBeforeAnyWormMoves) {
    tw::NumberOfWorms = 2;
    tw::WormLength = 1;
    vb::hooks::ScriptRandom(std::vector<double>(11, 0.0));
    worms_.InitWormVars();
    vb::hooks::ClearRandomScript();
    // Worm 0 heads east from (10, 10), worm 1 west from (13, 10): their
    // first cells are (11, 10) and (12, 10), then they swap cells.
    RovuzWorms::Worm& east = worms_.WormAt(0);
    RovuzWorms::Worm& west = worms_.WormAt(1);
    RovuzWorms::SetHeading(east, "E");
    RovuzWorms::SetHeading(west, "W");
    east.Color = 10;
    west.Color = 12;
    RovuzWorms::CellAt(east, 0) = {10, 10};
    RovuzWorms::CellAt(west, 0) = {13, 10};
    const auto step = [&] {
        vb::hooks::ScriptRandom({kNoTurn, kNoTurn});
        worms_.Rovuz();
        vb::hooks::ClearRandomScript();
    };
    step();
    EXPECT_EQ(surface_.Point(66, 60), vb::QBColor(10));
    EXPECT_EQ(surface_.Point(72, 60), vb::QBColor(12));
    step();
    EXPECT_EQ(Head(0).x, 12);
    EXPECT_EQ(Head(1).x, 11);
    EXPECT_EQ(surface_.Point(72, 60), vb::QBColor(10)) << "the east worm's head, where the west worm's tail was";
    EXPECT_EQ(surface_.Point(77, 65), vb::QBColor(10));
    EXPECT_EQ(surface_.Point(66, 60), vb::QBColor(12)) << "the west worm's head, where the east worm's tail was";
    EXPECT_EQ(surface_.Point(71, 65), vb::QBColor(12));
}

// A turn is tried on one step in four; the drawn heading is taken unless it
// is the opposite of the current one.
TEST_F(Worms, TurnsNeverGoStraightBack) {
    const char* const headings[] = {"N", "W", "S", "E"};  // k = 0 to 3
    const int d[] = {1, 4, 2, 3};                         // start draw of each heading
    for (int from = 0; from < 4; ++from) {
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(testing::Message() << headings[from] << " draws " << headings[k]);
            surface_.BackColor(vb::vbBlack);
            StartOne(d[from], 9);
            vb::hooks::ScriptRandom({0.0, (k + 0.5) / 4});
            worms_.Rovuz();
            const bool opposite = (from + 2) % 4 == k;
            const char* expected = opposite ? headings[from] : headings[k];
            RovuzWorms::Worm& worm = worms_.WormAt(0);
            EXPECT_EQ(worm.Heading, expected);
            const RovuzWorms::Cell start = RovuzWorms::CellAt(worm, 0);
            const RovuzWorms::Cell head = Head();
            EXPECT_EQ(head.x - start.x, worm.StepX);
            EXPECT_EQ(head.y - start.y, worm.StepY);
            EXPECT_EQ(std::abs(worm.StepX) + std::abs(worm.StepY), 1);
        }
    }
    // No turn when the first draw is not 0: the heading stays, one draw used.
    StartOne(1, 9);
    vb::hooks::ScriptRandom({0.25, 0.123});
    worms_.Rovuz();
    EXPECT_EQ(worms_.WormAt(0).Heading, "N");
    EXPECT_NEAR(vb::Rnd(), 0.123, 1e-6);
}

TEST_F(Worms, WrapAroundTheGrid) {
    struct Row {
        int d;
        vb::Integer x, y;  // the cell before the move
        vb::Integer toX, toY;
    };
    const Row rows[] = {
        {3, 133, 10, 0, 10},   // east off the right edge
        {4, 0, 10, 133, 10},   // west off the left edge
        {2, 10, 100, 10, 0},   // south off the bottom
        {1, 10, 0, 10, 100},   // north off the top
        {3, 132, 10, 133, 10}, // the last column is used like any other
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.x << "," << r.y);
        StartOne(r.d, 5);
        RovuzWorms::CellAt(worms_.WormAt(0), 0) = {r.x, r.y};
        Steps(1);
        EXPECT_EQ(Head().x, r.toX);
        EXPECT_EQ(Head().y, r.toY);
    }
    // Column 133 covers pixels 798 to 803, of which 798 and 799 show.
    EXPECT_EQ(surface_.Point(798, 62), vb::QBColor(5));
    EXPECT_EQ(surface_.Point(799, 65), vb::QBColor(5));
}

// Once a worm is WormLength cells long each step blackens its tail first.
TEST_F(Worms, TailsAreErasedOnceFullLength) {
    for (vb::Integer length : {1, 3, 40}) {
        SCOPED_TRACE(length);
        surface_.BackColor(vb::vbBlack);
        tw::WormLength = length;
        StartOne(3, 12);  // heading east from (66, 50)
        Steps(length - 1);
        EXPECT_EQ(worms_.FullLength, vb::False);
        Steps(1);
        EXPECT_EQ(worms_.FullLength, vb::True);
        // length cells, 67 .. 66 + length, are drawn.
        for (int x = 67; x < 67 + length; ++x) EXPECT_EQ(surface_.Point(6 * x, 300), vb::QBColor(12)) << x;
        Steps(1);
        EXPECT_EQ(surface_.Point(6 * 67, 300), vb::vbBlack) << "the oldest cell is gone";
        EXPECT_EQ(surface_.Point(6 * 67 + 5, 305), vb::vbBlack);
        for (int x = 68; x <= 67 + length; ++x) EXPECT_EQ(surface_.Point(6 * x, 300), vb::QBColor(12)) << x;
        EXPECT_EQ(surface_.Point(6 * (68 + length), 300), vb::vbBlack);
    }
}

TEST_F(Worms, LengthZeroLeavesLastingTracks) {
    tw::WormLength = 0;
    StartOne(3, 12);
    Steps(5);
    EXPECT_EQ(worms_.FullLength, vb::False);
    for (int x = 67; x <= 71; ++x) EXPECT_EQ(surface_.Point(6 * x, 300), vb::QBColor(12)) << x;
}

// The mode comes from the enabled flags; every box, the black tails
// included, goes through it. Red screen, yellow worm (14).
TEST_F(Worms, EachDrawingModeOnATinySurface) {
    struct Row {
        int entry;  // -1: none enabled
        vb::Integer mode;
        vb::Long head;       // the cell after the head is drawn
        vb::Long afterTail;  // the same cell after its tail is drawn in black
    };
    const vb::Long red = 0x0000FF;
    const Row rows[] = {
        {-1, 13, 0x00FFFF, 0x000000},  // pen
        {0, 2, 0xFF0000, 0x00FFFF},    // not (pen or screen)
        {1, 15, 0x00FFFF, 0x00FFFF},   // pen or screen
        {2, 4, 0xFF0000, 0xFFFFFF},    // not pen
        {3, 5, 0x00FF00, 0x000000},    // pen and not screen
        {4, 6, 0xFFFF00, red},         // not screen: drawing the tail restores the picture
        {5, 7, 0x00FF00, 0x00FF00},    // xor: black changes nothing, tails stay
        {6, 8, 0xFFFF00, 0xFFFFFF},    // not (pen and screen)
        {7, 9, red, 0x000000},         // pen and screen
        {8, 10, 0xFF00FF, 0x00FF00},   // not (pen xor screen)
    };
    tw::WormWidth = 2;
    tw::WormLength = 1;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.entry);
        Size(10, 8, red);
        tw::DrawModeFlags.fill(vb::False);
        if (r.entry >= 0) tw::DrawModeFlags[static_cast<size_t>(r.entry)] = vb::True;
        surface_.DrawMode(vb::vbCopyPen);
        StartOne(3, 14, r.entry >= 0 ? std::vector<double>{(r.entry + 0.5) / 9} : std::vector<double>{});
        EXPECT_EQ(surface_.DrawMode(), r.mode);
        EXPECT_EQ(worms_.GridWidth, 6);
        Steps(1);  // from (2, 2) the head reaches cell (3, 2): pixels 6..7 x 4..5
        EXPECT_EQ(surface_.Point(6, 4), r.head);
        EXPECT_EQ(surface_.Point(7, 5), r.head);
        EXPECT_EQ(surface_.Point(5, 4), red);
        EXPECT_EQ(surface_.Point(8, 5), red);
        EXPECT_EQ(surface_.Point(6, 6), red);
        Steps(1);  // the tail over cell (3, 2), then the head on (4, 2)
        EXPECT_EQ(surface_.Point(6, 4), r.afterTail);
        EXPECT_EQ(surface_.Point(7, 5), r.afterTail);
    }
}

TEST_F(Worms, DrawModePick) {
    struct Row {
        const char* what;
        std::vector<int> entries;
        std::vector<double> draws;
        vb::Integer mode;
    };
    const Row rows[] = {
        {"none: 13 after eleven draws", {}, std::vector<double>(11, 0.5), 13},
        {"only entry 1 gives 15, never 3", {1}, {1.5 / 9}, 15},
        {"two: the draw picks the second", {2, 6}, {0.0, 6.5 / 9}, 8},
        {"two: eleven misses take the lowest", {6, 2}, std::vector<double>(11, 0.0), 4},
        {"the eleventh draw still counts", {6}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6.5 / 9}, 8},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        tw::DrawModeFlags.fill(vb::False);
        for (int e : r.entries) tw::DrawModeFlags[static_cast<size_t>(e)] = vb::True;
        std::vector<double> draws = r.draws;
        draws.push_back(0.123);
        vb::hooks::ScriptRandom(draws);
        EXPECT_EQ(RovuzWorms::PickDrawMode(), r.mode);
        EXPECT_NEAR(vb::Rnd(), 0.123, 1e-6) << "draws used";
        vb::hooks::ClearRandomScript();
    }
}

// Beyond the tables is error 9, a width of 0 error 11; never undefined.
TEST_F(Worms, LimitsOfTheTables) {
    tw::NumberOfWorms = 102;
    EXPECT_EQ(errorOf([&] { worms_.InitWormVars(); }), 0);
    tw::NumberOfWorms = 103;
    EXPECT_EQ(errorOf([&] { worms_.InitWormVars(); }), vb::err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { worms_.Rovuz(); }), vb::err::SubscriptOutOfRange);

    tw::NumberOfWorms = 2;
    tw::WormLength = 101;
    worms_.InitWormVars();
    for (int step = 1; step <= 101; ++step) ASSERT_EQ(errorOf([&] { worms_.Rovuz(); }), 0) << step;
    tw::WormLength = 102;
    worms_.InitWormVars();
    for (int step = 1; step <= 101; ++step) ASSERT_EQ(errorOf([&] { worms_.Rovuz(); }), 0) << step;
    EXPECT_EQ(errorOf([&] { worms_.Rovuz(); }), vb::err::SubscriptOutOfRange) << "slot 102";

    tw::WormWidth = 0;
    EXPECT_EQ(errorOf([&] { worms_.InitWormVars(); }), vb::err::DivisionByZero);
}
