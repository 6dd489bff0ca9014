// The Purrloin! walker: its steps, its entries from the edges, the shuffled
// colours, one print's pixels, and the clearing that waits for an entry.
#include <algorithm>

#include "Fixture.h"
#include "multieffect/effects/Purrloin.h"
#include "multieffect/frmSaver.h"
#include "platform/drawing/Colors.h"

using multieffect::frmSaver;
using multieffect::Purrloin;
using vb::Integer;

namespace {

constexpr vb::Long kDesktopRed = 0x0000FF;

// A shown Purrloin! window over a red desktop, and a walker of the test's
// own driven step by step (the window's timers never tick without a yield).
class PurrloinRun : public metest::MultiEffect {
protected:
    PurrloinRun() {
        vb::hooks::SetDesktopImage(vb::Picture(metest::kScreenW, metest::kScreenH, vb::RGB(255, 0, 0)));
    }
    // The draw that makes floor(n * u) come out as k.
    static double Pick(int k, int n) { return (k + 0.5) / n; }
    // A colour order that hands out 0, 1, 2, ... without reshuffling.
    static void NoShuffle(frmSaver& w, Purrloin& p, Integer colour) {
        for (Integer i = 0; i < 16; ++i) p.ColorOrder[i] = i;
        w.ColorIndex = static_cast<Integer>(colour - 1);
    }
};

}  // namespace

TEST_F(PurrloinRun, StepsByHeadingAndFoot) {
    struct Row {
        const char* direction;
        const char* foot;
        Integer stepX, stepY;
        Integer x, y;  // after the step, from (160, 100)
        const char* footAfter;
        Integer stepXAfter, stepYAfter;
    };
    const Row rows[] = {
        {"NW", "L", -75, -75, 85, 100, "R", -75, -75},  // a diagonal's left foot moves along x
        {"NW", "R", -75, -75, 160, 25, "L", -75, -75},  // its right foot along y
        {"SE", "", 75, 75, 160, 175, "L", 75, 75},      // a fresh walker's first move is vertical
        {"NE", "R", 75, -75, 160, 25, "L", 75, -75},
        {"SW", "L", -75, 75, 85, 100, "R", -75, 75},
        {"NN", "L", 50, -50, 210, 50, "L", -50, -50},  // straight up: prints alternate left and right
        {"SS", "R", -50, 50, 110, 150, "R", 50, 50},
        {"EE", "L", 50, 50, 210, 150, "L", 50, -50},  // across: they alternate up and down
        {"WW", "", -50, 50, 110, 150, "", -50, -50},
        {"", "", 30, -20, 190, 80, "", 30, 20},  // no heading yet moves as across
    };
    frmSaver w;
    w.Show();
    Purrloin p(w);
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.direction << " foot " << r.foot);
        w.Direction = r.direction;
        p.Foot = r.foot;
        p.PawStepX = r.stepX;
        p.PawStepY = r.stepY;
        p.PawX = 160;
        p.PawY = 100;
        p.Step();
        EXPECT_EQ(p.PawX, r.x);
        EXPECT_EQ(p.PawY, r.y);
        EXPECT_EQ(p.Foot, r.footAfter);
        EXPECT_EQ(p.PawStepX, r.stepXAfter);
        EXPECT_EQ(p.PawStepY, r.stepYAfter);
        EXPECT_EQ(w.Direction, r.direction) << "no entry while inside";
    }
}

// Off the window the walker comes back in from the edge it left by; beyond
// two edges the tests run right, left, bottom, top.
TEST_F(PurrloinRun, EntriesFromTheEdges) {
    struct Row {
        const char* what;
        Integer x, y;  // where the step leaves the walker
        int m;         // which of the edge's three headings
        Integer newX, newY;
        const char* direction;
        Integer stepX, stepY;
    };
    // On 320 x 200 a draw of 0.5 gives y = 80 + 20 or x = 140 + 20.
    const Row rows[] = {
        {"right", 320, 100, 0, 300, 100, "NW", -75, -75},
        {"right and bottom", 400, 250, 1, 300, 100, "SW", -75, 75},
        {"right", 321, 5, 2, 300, 100, "WW", -50, 50},
        {"left", 0, 100, 0, 20, 100, "SE", 75, 75},
        {"left and bottom", -10, 200, 1, 20, 100, "NE", 75, -75},
        {"left and top", 0, 0, 2, 20, 100, "EE", 50, 50},
        {"bottom", 100, 200, 0, 160, 180, "NW", -75, -75},
        {"bottom, inside the right edge", 319, 260, 1, 160, 180, "NE", 75, -75},
        {"bottom", 1, 199 + 1, 2, 160, 180, "NN", 50, -50},
        {"top", 100, 0, 0, 160, 20, "SW", -75, 75},
        {"top", 319, -75, 1, 160, 20, "SE", 75, 75},
        {"top", 1, -1, 2, 160, 20, "SS", -50, 50},
    };
    frmSaver w;
    w.Show();
    Purrloin p(w);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        NoShuffle(w, p, 9);
        w.Direction = "EE";
        p.PawStepX = p.PawStepY = 0;
        p.PawX = r.x;
        p.PawY = r.y;
        p.Foot = "R";
        vb::hooks::ScriptRandom({0.5, Pick(r.m, 3)});
        p.Step();
        EXPECT_EQ(p.PawX, r.newX);
        EXPECT_EQ(p.PawY, r.newY);
        EXPECT_EQ(w.Direction, r.direction);
        EXPECT_EQ(p.PawStepX, r.stepX);
        EXPECT_EQ(p.PawStepY, r.stepY);
        EXPECT_EQ(p.Foot, "R") << "the foot carries over to the next walk";
        EXPECT_EQ(w.FillColor(), vb::QBColor(9)) << "a new walk, a new colour";
        EXPECT_EQ(w.Point(r.newX, r.newY), vb::QBColor(9)) << "the first print of the walk";
    }
}

// Colours 0 to 10 land at random places, 11 to 15 fill the rest in order;
// every 16 calls hand each colour out once, then the order is shuffled anew.
TEST_F(PurrloinRun, ColourOrderIsAShuffledPermutation) {
    frmSaver w;
    w.Show();
    Purrloin p(w);
    w.ColorIndex = 17;
    // Places for colours 0 to 10; the second 3 is taken and drawn again.
    std::vector<double> draws;
    for (int place : {3, 3, 7, 0, 15, 1, 9, 2, 12, 4, 6, 8}) draws.push_back(Pick(place, 16));
    vb::hooks::ScriptRandom(draws);
    const Integer expected[16] = {2, 4, 6, 0, 8, 11, 9, 1, 10, 5, 12, 13, 7, 14, 15, 3};
    for (Integer i = 0; i < 16; ++i) EXPECT_EQ(p.iGetColor(), expected[i]) << "call " << i;
    EXPECT_EQ(w.ColorIndex, 15);

    vb::hooks::ClearRandomScript();
    for (int round = 0; round < 3; ++round) {
        std::vector<Integer> handed;
        for (int i = 0; i < 16; ++i) handed.push_back(p.iGetColor());
        EXPECT_EQ(w.ColorIndex, 15);
        std::sort(handed.begin(), handed.end());
        for (Integer i = 0; i < 16; ++i) EXPECT_EQ(handed[i], i) << "round " << round;
    }
}

// The pad and four toes, filled with the walk's colour and outlined in black;
// a black print gets white outlines, and without ColorfulPaws every print is
// black with white outlines.
TEST_F(PurrloinRun, PixelsOfOnePrint) {
    struct Row {
        const char* colourful;
        Integer colour;
        vb::Long fill, outline;
    };
    const Row rows[] = {
        {"1", 9, vb::QBColor(9), vb::QBColor(0)},
        {"1", 0, vb::QBColor(0), vb::QBColor(15)},
        {"1", 15, vb::QBColor(15), vb::QBColor(0)},
        {"0", 9, vb::QBColor(0), vb::QBColor(15)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "ColorfulPaws " << r.colourful << " colour " << r.colour);
        std::filesystem::remove(ini());
        Store({{"ColorfulPaws", r.colourful}});
        frmSaver w;
        w.Show();
        Purrloin p(w);
        NoShuffle(w, p, r.colour);
        // Enter from the left at (20, 100) heading east, then one step on.
        p.PawX = 0;
        vb::hooks::ScriptRandom({0.5, Pick(2, 3)});
        p.Step();
        ASSERT_EQ(w.Direction, "EE");
        p.Step();
        ASSERT_EQ(p.PawX, 70);
        ASSERT_EQ(p.PawY, 150);
        EXPECT_EQ(p.PawColor, r.outline == vb::QBColor(15) ? 15 : 0);
        const int x = 70, y = 150;
        EXPECT_EQ(w.Point(x, y), r.fill) << "pad";
        EXPECT_EQ(w.Point(x + 5, y - 5), r.fill) << "inside the pad";
        EXPECT_EQ(w.Point(x - 11, y), r.outline) << "pad outline";
        EXPECT_EQ(w.Point(x, y + 11), r.outline) << "pad outline";
        EXPECT_EQ(w.Point(x - 13, y), kDesktopRed) << "beyond the pad";
        for (auto [dx, dy] : {std::pair{15, 15}, {15, -15}, {20, -5}, {20, 5}}) {
            EXPECT_EQ(w.Point(x + dx, y + dy), r.fill) << "toe " << dx << "," << dy;
        }
        EXPECT_EQ(w.Point(x + 20 + 5, y - 5), r.outline) << "toe outline";
        EXPECT_EQ(w.Point(x + 27, y - 5), kDesktopRed) << "beyond the toes";
    }
}

// Each heading's four toes, each a disc of radius 5 ahead of the pad: its
// centre filled and its outline at the four compass points, so a toe moved
// by even one pixel, or drawn from another heading's row, fails.
TEST_F(PurrloinRun, ToesOfEachHeading) {
    struct Row {
        const char* direction;
        int toes[4][2];
    };
    const Row rows[] = {
        {"NN", {{-15, -15}, {15, -15}, {-5, -20}, {5, -20}}},
        {"SS", {{-15, 15}, {15, 15}, {-5, 20}, {5, 20}}},
        {"EE", {{15, 15}, {15, -15}, {20, -5}, {20, 5}}},
        {"WW", {{-15, 15}, {-15, -15}, {-20, -5}, {-20, 5}}},
        {"NW", {{0, -20}, {-20, 0}, {-17, -10}, {-10, -17}}},
        {"SW", {{0, 20}, {-20, 0}, {-17, 10}, {-10, 17}}},
        {"SE", {{0, 20}, {20, 0}, {17, 10}, {10, 17}}},
        {"NE", {{0, -20}, {20, 0}, {17, -10}, {10, -17}}},
        {"", {{0, -20}, {20, 0}, {17, -10}, {10, -17}}},  // no heading yet prints as NE
    };
    const vb::Long fill = vb::QBColor(9), outline = vb::QBColor(0);
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "heading \"" << r.direction << "\"");
        frmSaver w;
        w.Show();
        Purrloin p(w);
        w.FillColor(fill);
        w.Direction = r.direction;
        p.Foot = "L";
        p.PawStepX = p.PawStepY = 0;  // the print lands where the walker stands
        const int x = 160, y = 100;
        p.PawX = x;
        p.PawY = y;
        p.Step();
        ASSERT_EQ(w.Direction, r.direction) << "no entry while inside";
        EXPECT_EQ(w.Point(x, y), fill) << "pad";
        for (int t = 0; t < 4; ++t) {
            const int tx = x + r.toes[t][0], ty = y + r.toes[t][1];
            SCOPED_TRACE(testing::Message() << "toe " << t + 1 << " at " << r.toes[t][0] << "," << r.toes[t][1]);
            EXPECT_EQ(w.Point(tx, ty), fill);
            EXPECT_EQ(w.Point(tx - 5, ty), outline);
            EXPECT_EQ(w.Point(tx + 5, ty), outline);
            EXPECT_EQ(w.Point(tx, ty - 5), outline);
            EXPECT_EQ(w.Point(tx, ty + 5), outline);
        }
    }
}

// The first tick of the window's own timer brings the walker in at x 20 and
// asks for the first colour, which shuffles the order.
TEST_F(PurrloinRun, FirstTickEntersFromTheLeft) {
    frmSaver w;
    w.Show();
    std::vector<double> draws;
    for (int place = 0; place <= 10; ++place) draws.push_back(Pick(15 - place, 16));  // 11 gets place 0
    draws.push_back(0.25);       // y = floor(0.25 * 160) + 20 = 60
    draws.push_back(Pick(1, 3));  // "NE"
    vb::hooks::ScriptRandom(draws);
    w.aTimers(frmSaver::StepTimer).Tick();
    EXPECT_EQ(w.Direction, "NE");
    EXPECT_EQ(w.ColorIndex, 0);
    EXPECT_EQ(w.Point(20, 60), vb::QBColor(11));
    EXPECT_EQ(w.Point(20, 60 - 20), vb::QBColor(11)) << "first toe, ahead to the north";
}

// A clearing asked for mid-walk waits until the walker leaves the window,
// and then comes before the first print of the new walk.
TEST_F(PurrloinRun, ClearingWaitsForTheNextEntry) {
    frmSaver w;
    w.Show();
    Purrloin p(w);
    NoShuffle(w, p, 12);
    p.PawX = 0;
    vb::hooks::ScriptRandom({0.5, Pick(2, 3)});
    p.Step();  // in at (20, 100) heading east
    w.aTimers(frmSaver::ClearTimer).Tick();
    ASSERT_EQ(w.ClearRequested, vb::True);
    for (int i = 0; i < 5; ++i) p.Step();  // up to (270, 150), still inside
    EXPECT_EQ(w.ClearRequested, vb::True);
    EXPECT_EQ(w.Point(20, 100), vb::QBColor(12)) << "mid-walk nothing is cleared";
    EXPECT_EQ(w.Point(270, 150), vb::QBColor(12));

    vb::hooks::ScriptRandom({0.5, Pick(0, 3)});
    p.Step();  // x 320: in again at the right edge
    EXPECT_EQ(w.ClearRequested, vb::False);
    EXPECT_EQ(w.Point(20, 100), kDesktopRed) << "the old trail is gone";
    EXPECT_EQ(w.Point(270, 150), kDesktopRed);
    EXPECT_EQ(w.Point(300, 100), vb::QBColor(13)) << "the new walk's first print stays";
}
