// The Meandrix curves: the orders of a pair, the path and colours of one
// curve per order, the pace of each phase, and a cycle that leaves the
// window black.
#include <map>
#include <set>

#include "Fixture.h"
#include "multieffect/effects/Meandrix.h"
#include "multieffect/frmSaver.h"
#include "platform/drawing/Colors.h"

using multieffect::frmSaver;
using multieffect::Meandrix;
using vb::Integer;

namespace {

// Big enough that an order-7 curve's points lie 4 pixels apart: the start
// point is at (45, 5), the curves square 520 pixels high centred across 600.
constexpr int kW = 600, kH = 520, kX0 = 45, kY0 = 5;

// A Meandrix window whose own loop was left at its first wait, and a curve
// tracer of the test's own on it.
class MeandrixRun : public metest::MultiEffect {
protected:
    MeandrixRun() {
        vb::hooks::SetScreenSizePixels(kW, kH);
        metest::ShowSaver(w);
        w.Cls();
        m.Paced = false;
    }
    // The draw that gives an order: r = floor(100 u) below 50, 75, 90, 100.
    static double OrderDraw(Integer order) { return order == 4 ? 0.1 : order == 5 ? 0.6 : order == 6 ? 0.8 : 0.95; }
    int LitPixels() { return static_cast<int>(Lit().size()); }
    // Every pixel that is not black, with its colour, moved back by shift.
    std::map<std::pair<int, int>, vb::Long> Lit(int shift = 0) {
        std::map<std::pair<int, int>, vb::Long> lit;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (const vb::Long c = w.Point(x, y); c != vb::vbBlack) lit[{x - shift, y - shift}] = c;
        return lit;
    }

    frmSaver w;
    Meandrix m{w};
};

}  // namespace

TEST(MeandrixOrder, FromOneDraw) {
    const std::pair<double, Integer> rows[] = {{0.0, 4},  {0.4999, 4}, {0.5, 5},  {0.7499, 5},
                                               {0.75, 6}, {0.8999, 6}, {0.9, 7}, {0.9999, 7}};
    for (auto [u, order] : rows) EXPECT_EQ(Meandrix::CurveOrder(u), order) << u;
}

TEST_F(MeandrixRun, TheOrdersOfAPairDiffer) {
    vb::hooks::ScriptRandom({OrderDraw(6), OrderDraw(6), OrderDraw(6), OrderDraw(4)});
    m.ChooseOrders();
    EXPECT_EQ(m.HilbertLevels[0], 6);
    EXPECT_EQ(m.HilbertLevels[1], 4) << "drawn again until it differs";
}

// A curve of order L visits every point of a 2^L by 2^L grid once: all its
// points are lit (but the last, as a line leaves out its end point) and
// exactly 4^L - 1 of the grid's edges are drawn. Its first
// segment goes down (even L) or right (odd L) in colour L, and every segment
// has one of the colours 1 to 15.
TEST_F(MeandrixRun, OneCurvePerOrder) {
    for (Integer order = 4; order <= 7; ++order) {
        SCOPED_TRACE(testing::Message() << "order " << order);
        w.Cls();
        m.HilbertLevels = {order, 4};
        m.TraceCurve(0, true);
        const int side = 1 << order, s = kH >> order;
        ASSERT_EQ(m.SegmentLength, s);
        EXPECT_EQ(m.Level, order) << "back at the top";
        EXPECT_EQ(m.CurX, kX0) << "ends at the bottom left corner";
        EXPECT_EQ(m.CurY, kY0 + (side - 1) * s);

        int unvisited = 0, edges = 0;
        std::set<vb::Long> colours;
        for (int j = 0; j < side; ++j)
            for (int i = 0; i < side; ++i) {
                const int x = kX0 + i * s, y = kY0 + j * s;
                const bool last = i == 0 && j == side - 1;
                unvisited += !last && w.Point(x, y) == vb::vbBlack;
                for (auto [px, py] : {std::pair{x + s / 2, y}, {x, y + s / 2}}) {
                    if (px > kX0 + (side - 1) * s || py > kY0 + (side - 1) * s) continue;
                    const vb::Long c = w.Point(px, py);
                    if (c == vb::vbBlack) continue;
                    ++edges;
                    colours.insert(c);
                }
            }
        EXPECT_EQ(unvisited, 0);
        EXPECT_EQ(edges, (1 << (2 * order)) - 1);
        std::set<vb::Long> palette;
        for (Integer c = 1; c <= 15; ++c) palette.insert(vb::QBColor(c));
        EXPECT_EQ(colours, palette) << "colours 1 to 15, and never black";
        const bool down = order % 2 == 0;
        EXPECT_EQ(w.Point(down ? kX0 : kX0 + s / 2, down ? kY0 + s / 2 : kY0), vb::QBColor(order));
    }
}

// The second curve of a pair is the first of its order moved 7 pixels right
// and down: the same pixels in the same colours.
TEST_F(MeandrixRun, TheSecondCurveIsTheFirstMovedSevenPixels) {
    for (Integer order : {4, 6}) {
        SCOPED_TRACE(testing::Message() << "order " << order);
        const Integer other = order == 4 ? 5 : 4;
        w.Cls();
        m.HilbertLevels = {order, other};
        m.TraceCurve(0, true);
        const auto first = Lit();
        ASSERT_FALSE(first.empty());
        w.Cls();
        m.HilbertLevels = {other, order};
        m.TraceCurve(1, true);
        EXPECT_EQ(m.CurX, kX0 + 7) << "ends at its bottom left corner";
        EXPECT_TRUE(Lit(7) == first);
    }
}

// Four segments in each colour, then the next call's: down, right, up, right
// in colour 4, then right, down, left, down in colour 5.
TEST_F(MeandrixRun, FirstSegmentsOfAnOrderFourCurve) {
    m.HilbertLevels = {4, 5};
    m.TraceCurve(0, true);
    const struct {
        int x, y;
        Integer colour;
    } midpoints[] = {{45, 21, 4}, {61, 37, 4}, {77, 21, 4}, {93, 5, 4},
                     {125, 5, 5}, {141, 21, 5}, {125, 37, 5}, {109, 53, 5}};
    for (const auto& p : midpoints) EXPECT_EQ(w.Point(p.x, p.y), vb::QBColor(p.colour)) << p.x << "," << p.y;
}

// Only an order-4 curve traced first in its phase goes at 50 ms a call;
// from the first curve of a higher order on, the phase runs at 1 ms.
TEST_F(MeandrixRun, PaceOfEachPhase) {
    struct Row {
        Integer first, second;
        vb::Long paceFirst, paceSecond;
    };
    const Row rows[] = {{4, 7, 50, 1}, {4, 5, 50, 1}, {5, 4, 1, 1}, {7, 4, 1, 1}, {6, 7, 1, 1}};
    auto& pace = w.aTimers(frmSaver::PaceTimer);
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.first << " then " << r.second);
        m.HilbertLevels = {r.first, r.second};
        for (bool drawing : {true, false}) {
            m.BeginPhase();
            EXPECT_EQ(pace.Interval(), 50);
            EXPECT_EQ(pace.Enabled(), vb::True);
            m.TraceCurve(0, drawing);
            EXPECT_EQ(pace.Interval(), r.paceFirst);
            m.TraceCurve(1, drawing);
            EXPECT_EQ(pace.Interval(), r.paceSecond);
        }
    }
}

// Drawing both curves and erasing them in black leaves nothing on the
// window, whichever curve is the larger; where the curves cross, erasing
// the first also cuts the second until its own erasing.
TEST_F(MeandrixRun, ACycleLeavesTheWindowBlack) {
    for (auto [first, second] : {std::pair<Integer, Integer>{4, 7}, {7, 4}, {5, 6}}) {
        SCOPED_TRACE(testing::Message() << first << " then " << second);
        m.HilbertLevels = {first, second};
        m.BeginPhase();
        m.TraceCurve(0, true);
        m.TraceCurve(1, true);
        const int drawn = LitPixels();
        EXPECT_GT(drawn, 0);
        m.BeginPhase();
        m.TraceCurve(0, false);
        EXPECT_EQ(m.CycleColors, vb::False);
        EXPECT_EQ(w.ColorIndex, 0);
        EXPECT_GT(LitPixels(), 0) << "the second curve is still there";
        EXPECT_LT(LitPixels(), drawn);
        m.TraceCurve(1, false);
        EXPECT_EQ(LitPixels(), 0);

        vb::hooks::ScriptRandom({OrderDraw(first), OrderDraw(second)});
        m.ChooseOrders();
        m.DrawAndErase();
        EXPECT_EQ(LitPixels(), 0) << "a whole cycle";
    }
}

// Paced, each call of the tracer waits for one tick of the pace timer: an
// order-4 curve takes exactly 85 ticks.
TEST_F(MeandrixRun, EachCallWaitsForOnePaceTick) {
    auto& pace = w.aTimers(frmSaver::PaceTimer);
    int ticks = 0;
    pace.TimerEvent = [&](Integer i) {
        ++ticks;
        w.aTimers_Timer(i);
    };
    m.Paced = true;
    m.HilbertLevels = {4, 5};
    pace.Interval(10);
    pace.Enabled(vb::True);
    m.TraceCurve(0, true);
    EXPECT_EQ(ticks, 85);
    EXPECT_EQ(w.Point(kX0, kY0 + 15 * 32 - 16), vb::QBColor(10))
        << "the curve is whole: its last segment comes down to the bottom left corner in colour 10";
}
