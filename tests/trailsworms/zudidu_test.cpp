// The Zudidu trail on a bare surface: the nine shapes, the bounce, the shape
// pick, the colours, and the trail erasing its oldest shape once full.
#include <set>

#include "Fixture.h"
#include "platform/drawing/Colors.h"
#include "platform/drawing/Surface.h"
#include "tests/support/ErrorOf.h"
#include "trailsworms/effects/ZudiduTrail.h"

namespace tw = trailsworms;
using tw::ZudiduTrail;

namespace {

using Points = std::vector<std::pair<int, int>>;

class Trail : public twtest::TrailsWorms {
protected:
    vb::Surface surface_;
    ZudiduTrail trail_{surface_};

    Trail() {
        if (!Zudidu()) return;
        surface_.SetClientSizePixels(60, 40);
        surface_.ScaleMode(vb::vbPixels);
        surface_.BackColor(vb::vbBlack);
        tw::TrailLength = 35;
        tw::CheckMark = tw::Diamond = tw::Ellipse = tw::FlyingV = tw::Rectangle = tw::RightAngles = tw::Triangle =
            tw::WM = tw::X = vb::True;
    }
    void SetUp() override {
        if (!Zudidu()) GTEST_SKIP() << "the trail's tests run in the Zudidu build";
    }

    // The pixels a shape covers, drawn alone on a fresh surface.
    static std::set<std::pair<int, int>> ShapePixels(const ZudiduTrail::Box& box) {
        vb::Surface s;
        s.SetClientSizePixels(60, 40);
        s.ScaleMode(vb::vbPixels);
        s.BackColor(vb::vbBlack);
        ZudiduTrail t{s};
        t.CurrentSlot = 1;
        t.Slot(1) = box;
        t.SetColor(15);
        t.DrawShape(vb::False);
        return Lit(s);
    }
    static std::set<std::pair<int, int>> Lit(const vb::Surface& s) {
        std::set<std::pair<int, int>> lit;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                if (s.Point(x, y) != vb::vbBlack) lit.insert({x, y});
        return lit;
    }
};

struct ShapeRow {
    const char* letter;
    vb::Integer x1, y1, x2, y2;
    Points on, off;
};

// Box (4, 2)-(24, 18) has its centre at (14, 10). A line leaves out its
// last pixel, so a shape's final end point stays dark.
const ShapeRow kShapes[] = {
    {"X", 4, 2, 24, 18, {{4, 2}, {14, 10}, {24, 2}, {9, 6}}, {{14, 2}, {4, 10}, {24, 10}}},
    {"D", 4, 2, 24, 18, {{14, 2}, {24, 10}, {14, 18}, {4, 10}, {19, 6}}, {{14, 10}, {4, 2}, {24, 18}}},
    {"T", 4, 2, 24, 18, {{14, 2}, {19, 10}, {24, 18}, {4, 18}, {14, 18}, {9, 10}}, {{4, 2}, {24, 2}, {14, 10}}},
    {"V", 4, 2, 24, 18, {{4, 2}, {9, 10}, {14, 18}, {19, 10}}, {{14, 10}, {4, 18}, {24, 18}, {14, 2}}},
    {"R", 4, 2, 24, 18, {{4, 2}, {14, 2}, {24, 2}, {24, 10}, {24, 18}, {14, 18}, {4, 18}, {4, 10}}, {{14, 10}, {9, 6}}},
    {"C", 4, 2, 24, 18, {{4, 10}, {4, 18}, {14, 10}, {23, 3}}, {{4, 2}, {4, 9}, {24, 18}, {14, 18}}},
    {"W", 4, 2, 24, 18, {{4, 2}, {4, 18}, {9, 14}, {14, 10}, {19, 14}, {24, 18}, {24, 3}}, {{14, 2}, {14, 18}}},
    {"A", 4, 2, 24, 18, {{4, 10}, {4, 2}, {13, 2}, {14, 18}, {24, 18}, {24, 11}}, {{24, 2}, {4, 18}, {14, 10}, {20, 2}}},
    {"E", 4, 2, 24, 18, {{4, 10}, {24, 10}, {14, 2}, {14, 18}}, {{14, 10}, {4, 2}, {24, 18}, {6, 10}}},
    // Corners the other way round: the same ellipse.
    {"E", 24, 18, 4, 2, {{4, 10}, {24, 10}, {14, 2}, {14, 18}}, {{14, 10}, {4, 2}}},
    // A box of width 0 gives a vertical line.
    {"E", 10, 2, 10, 18, {{10, 2}, {10, 10}, {10, 18}}, {{9, 10}, {11, 10}}},
    // Any other letter draws nothing.
    {"", 4, 2, 24, 18, {}, {{4, 2}, {14, 10}, {24, 18}}},
};

}  // namespace

TEST_F(Trail, NineShapesInOneBox) {
    const vb::Long colour = vb::QBColor(11);
    for (const ShapeRow& r : kShapes) {
        SCOPED_TRACE(testing::Message() << "\"" << r.letter << "\" " << r.x1 << "," << r.y1 << " " << r.x2 << "," << r.y2);
        surface_.BackColor(vb::vbBlack);
        trail_.CurrentSlot = 3;
        ZudiduTrail::Box& box = trail_.Slot(3);
        box = {r.x1, r.y1, r.x2, r.y2, 0, 0, r.letter};
        ZudiduTrail::Centre(box);
        trail_.TrailColor = colour;
        trail_.DrawShape(vb::False);
        for (auto [x, y] : r.on) EXPECT_EQ(surface_.Point(x, y), colour) << x << "," << y;
        for (auto [x, y] : r.off) EXPECT_EQ(surface_.Point(x, y), vb::vbBlack) << x << "," << y;
        // Erasing draws the same pixels in black.
        trail_.DrawShape(vb::True);
        EXPECT_TRUE(Lit(surface_).empty());
    }
}

TEST(ZudiduCentre, HalvesInSinglePrecisionRoundingHalfToEven) {
    struct Row {
        vb::Integer a, b, centre;
    };
    const Row rows[] = {{4, 24, 14}, {24, 4, 14}, {0, 5, 2}, {0, 7, 4}, {5, 0, 2}, {3, 0, 2}, {10, 10, 10}};
    for (const Row& r : rows) {
        ZudiduTrail::Box box{r.a, r.a, r.b, r.b};
        ZudiduTrail::Centre(box);
        EXPECT_EQ(box.CX, r.centre) << r.a << ".." << r.b;
        EXPECT_EQ(box.CY, r.centre);
    }
}

// The pick: random positions until one holds a shape, at most ten draws,
// then the first enabled shape in list order.
TEST_F(Trail, ShapePick) {
    struct Row {
        const char* what;
        std::array<const char*, 9> list;
        std::vector<double> draws;
        const char* result;
    };
    const std::array<const char*, 9> all{"A", "X", "D", "T", "V", "C", "W", "R", "E"};
    const std::array<const char*, 9> onlyE{"", "", "", "", "", "", "", "", "E"};
    const std::array<const char*, 9> none{"", "", "", "", "", "", "", "", ""};
    const std::array<const char*, 9> xAndR{"", "X", "", "", "", "", "", "R", ""};
    const Row rows[] = {
        {"all: the first draw", all, {0.5}, "V"},
        {"all: the last position", all, {0.99}, "E"},
        {"one: found on the third draw", onlyE, {0.0, 0.5, 0.9}, "E"},
        {"one: ten misses, then the first enabled", onlyE, std::vector<double>(10, 0.0), "E"},
        {"two: ten misses take the first in list order", xAndR, std::vector<double>(10, 0.0), "X"},
        {"two: the tenth draw's find is replaced by the first", xAndR, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0.8}, "X"},
        {"two: the ninth draw finds R", xAndR, {0, 0, 0, 0, 0, 0, 0, 0, 0.8}, "R"},
        {"none", none, std::vector<double>(10, 0.3), ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        for (size_t i = 0; i < 9; ++i) trail_.ShapeList[i] = r.list[i];
        std::vector<double> script = r.draws;
        script.push_back(0.123);  // shows how many draws the pick took
        vb::hooks::ScriptRandom(script);
        EXPECT_EQ(trail_.PickShape(), r.result);
        EXPECT_NEAR(vb::Rnd(), 0.123, 1e-6);
        vb::hooks::ClearRandomScript();
    }
}

// The start: corners, steps and signs, shape list, colour and first shape
// come from the draws in that order.
TEST_F(Trail, InitTrailVars) {
    tw::Ellipse = tw::X = vb::False;
    vb::hooks::ScriptRandom({0.5, 0.25, 0.0, 0.99,     // corners on a 60 x 40 surface
                             0.0, 0.99, 0.5, 0.3,      // steps 2, 10, 6, 4
                             0.0, 0.7, 0.7, 0.2,       // signs: the first and last negative
                             6.5 / 7,                  // colour 14
                             0.25});                   // position 2: "D"
    trail_.InitTrailVars();
    const ZudiduTrail::Box& first = trail_.Slot(1);
    EXPECT_EQ(first.X1, 30);
    EXPECT_EQ(first.Y1, 10);
    EXPECT_EQ(first.X2, 0);
    EXPECT_EQ(first.Y2, 39);
    EXPECT_EQ(first.CX, 15);
    EXPECT_EQ(first.CY, 24);  // 24.5 to the even neighbour
    EXPECT_EQ(trail_.StepX1, -2);
    EXPECT_EQ(trail_.StepY1, 10);
    EXPECT_EQ(trail_.StepX2, 6);
    EXPECT_EQ(trail_.StepY2, -4);
    EXPECT_EQ(trail_.ShapeList, (std::array<std::string, 9>{"A", "", "D", "T", "V", "C", "W", "R", ""}));
    EXPECT_EQ(trail_.ColorNumber, 14);
    EXPECT_EQ(trail_.TrailColor, vb::QBColor(14));
    EXPECT_EQ(trail_.CurrentShape, "D");
    EXPECT_EQ(first.Letter, "D");
    EXPECT_EQ(trail_.CurrentSlot, 1);
    EXPECT_EQ(trail_.FullLength, vb::False);
    EXPECT_TRUE(Lit(surface_).empty()) << "the first box is never drawn";
}

// Each shape's setting puts its own letter at its own position of the list,
// and nothing anywhere else.
TEST_F(Trail, EachShapeFlagEnablesItsLetterAtItsPosition) {
    struct Row {
        vb::Boolean* flag;
        size_t position;
        const char* letter;
    };
    const Row rows[] = {{&tw::RightAngles, 0, "A"}, {&tw::X, 1, "X"},         {&tw::Diamond, 2, "D"},
                        {&tw::Triangle, 3, "T"},    {&tw::FlyingV, 4, "V"},   {&tw::CheckMark, 5, "C"},
                        {&tw::WM, 6, "W"},          {&tw::Rectangle, 7, "R"}, {&tw::Ellipse, 8, "E"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.letter);
        tw::CheckMark = tw::Diamond = tw::Ellipse = tw::FlyingV = tw::Rectangle = tw::RightAngles = tw::Triangle =
            tw::WM = tw::X = vb::False;
        *r.flag = vb::True;
        ZudiduTrail fresh{surface_};
        fresh.InitTrailVars();
        std::array<std::string, 9> expected{};
        expected[r.position] = r.letter;
        EXPECT_EQ(fresh.ShapeList, expected);
        EXPECT_EQ(fresh.CurrentShape, r.letter);
    }
}

// A step that would take an edge out of the window turns its step round,
// with a fresh size of 2 to 10, before the box moves.
TEST_F(Trail, BounceBeforeTheMove) {
    struct Row {
        const char* what;
        vb::Integer x1, stepX1;
        double draw;
        vb::Integer newStep;
    };
    const Row rows[] = {
        {"edge at 5, step -8: back in with 2", 5, -8, 0.0, 2},
        {"edge at 5, step -8: back in with 10", 5, -8, 0.99, 10},
        {"edge at 5, step -5: 0 is still inside", 5, -5, 0.5, -5},
        {"edge at 55, step 5: 60 is the width", 55, 5, 0.5, -6},
        {"edge at 54, step 5: 59 is inside", 54, 5, 0.5, 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        trail_.CurrentSlot = 1;
        trail_.Slot(1) = {r.x1, 20, 30, 20, 0, 0, "R"};
        trail_.StepX1 = r.stepX1;
        trail_.StepY1 = trail_.StepX2 = trail_.StepY2 = 2;
        vb::hooks::ScriptRandom({r.draw});
        trail_.Zudidu();
        vb::hooks::ClearRandomScript();
        EXPECT_EQ(trail_.StepX1, r.newStep);
        EXPECT_EQ(trail_.Slot(2).X1, r.x1 + r.newStep);
        EXPECT_EQ(trail_.Slot(2).Y1, 22);
    }
}

TEST_F(Trail, EdgesStayInsideTheWindow) {
    vb::hooks::SeedRandom(17);
    trail_.InitTrailVars();
    for (int i = 0; i < 3000; ++i) {
        trail_.Zudidu();
        const ZudiduTrail::Box& b = trail_.Slot(trail_.CurrentSlot);
        ASSERT_TRUE(b.X1 >= 0 && b.X1 < 60 && b.X2 >= 0 && b.X2 < 60 && b.Y1 >= 0 && b.Y1 < 40 && b.Y2 >= 0 &&
                    b.Y2 < 40)
            << "step " << i;
    }
}

// Until the ring wraps the trail grows; the wrap erases the never-drawn
// first slot; after it every step draws over the oldest shape in black, the
// shape it was drawn as, even on the step that picks a new shape.
TEST_F(Trail, FullTrailErasesItsOldestShape) {
    struct Row {
        const char* what;
        bool newShape;  // a rectangle trail, and an X is picked on the erasing step
    };
    const Row rows[] = {{"the same shape", false}, {"a new shape picked on the erasing step", true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        surface_.BackColor(vb::vbBlack);
        tw::TrailLength = 4;
        tw::CheckMark = tw::Diamond = tw::Ellipse = tw::FlyingV = tw::RightAngles = tw::Triangle = tw::WM = tw::X =
            r.newShape ? vb::False : vb::True;
        vb::hooks::SeedRandom(5);
        trail_.ShapeList = {};
        trail_.InitTrailVars();
        ZudiduTrail::Box firstDrawn;
        for (int step = 1; step <= 4; ++step) {
            trail_.Zudidu();
            if (step == 1) firstDrawn = trail_.Slot(2);
            EXPECT_EQ(trail_.CurrentSlot, step < 4 ? step + 1 : 1) << step;
            EXPECT_EQ(trail_.FullLength, step < 4 ? vb::False : vb::True) << step;
        }
        const ZudiduTrail::Box& carried = trail_.Slot(0);
        EXPECT_EQ(carried.X1, trail_.Slot(4).X1) << "the newest box's edges are carried over for the wrap";
        if (r.newShape) {
            ASSERT_EQ(firstDrawn.Letter, "R");
            trail_.ShapeList = {"", "X", "", "", "", "", "", "", ""};
            trail_.ShapeChangeDue = vb::True;
        }

        const auto oldPixels = ShapePixels(firstDrawn);
        trail_.Zudidu();  // step 5 erases the shape of step 1
        if (r.newShape) {
            ASSERT_EQ(trail_.Slot(2).Letter, "X");
        }
        const auto newPixels = ShapePixels(trail_.Slot(2));
        int erased = 0;
        for (auto p : oldPixels) {
            if (newPixels.count(p)) continue;
            EXPECT_EQ(surface_.Point(p.first, p.second), vb::vbBlack) << p.first << "," << p.second;
            ++erased;
        }
        EXPECT_GT(erased, 0);
        for (auto p : newPixels) EXPECT_EQ(surface_.Point(p.first, p.second), trail_.TrailColor);
    }
}

// A trail of one: the shape moves, and the screen holds exactly that shape.
TEST_F(Trail, TrailOfOneIsASingleMovingShape) {
    for (vb::Integer length : {1, 0, -3}) {
        SCOPED_TRACE(length);
        tw::TrailLength = length;
        surface_.BackColor(vb::vbBlack);
        vb::hooks::SeedRandom(9);
        trail_.InitTrailVars();
        for (int step = 0; step < 30; ++step) {
            trail_.Zudidu();
            ASSERT_EQ(trail_.CurrentSlot, 1);
            ASSERT_EQ(Lit(surface_), ShapePixels(trail_.Slot(1))) << "step " << step;
        }
    }
}

TEST_F(Trail, TrailBeyondTheRingStopsAtSlot512) {
    tw::TrailLength = 600;
    vb::hooks::SeedRandom(3);
    trail_.InitTrailVars();
    for (int step = 1; step <= 510; ++step) ASSERT_EQ(errorOf([&] { trail_.Zudidu(); }), 0) << step;
    EXPECT_EQ(errorOf([&] { trail_.Zudidu(); }), vb::err::SubscriptOutOfRange);
}

// A new shape is picked at the first step after it is asked for, and the
// step says so (the window restarts its timers then).
TEST_F(Trail, ShapeChangeAtTheNextStep) {
    trail_.InitTrailVars();
    EXPECT_FALSE(trail_.Zudidu());
    trail_.ShapeList = {"", "", "", "", "", "", "", "R", ""};
    trail_.ShapeChangeDue = vb::True;
    EXPECT_TRUE(trail_.Zudidu());
    EXPECT_EQ(trail_.ShapeChangeDue, vb::False);
    EXPECT_EQ(trail_.CurrentShape, "R");
    EXPECT_EQ(trail_.Slot(trail_.CurrentSlot).Letter, "R");
    EXPECT_FALSE(trail_.Zudidu());
}

TEST_F(Trail, Colours) {
    // The colour tick never keeps the current colour.
    trail_.SetColor(10);
    vb::hooks::ScriptRandom({2.5 / 7, 2.5 / 7, 4.5 / 7, 0.123});
    trail_.NewRandomColor();
    EXPECT_EQ(trail_.ColorNumber, 12);
    EXPECT_EQ(trail_.TrailColor, vb::QBColor(12));
    EXPECT_NEAR(vb::Rnd(), 0.123, 1e-6) << "three draws";
    // From white (reachable only by key) any draw will do.
    trail_.SetColor(15);
    vb::hooks::ScriptRandom({6.5 / 7});
    trail_.NewRandomColor();
    EXPECT_EQ(trail_.ColorNumber, 14);
    // The key's cycle: 8 to 15, then 8 again.
    trail_.SetColor(14);
    trail_.NextColor();
    EXPECT_EQ(trail_.ColorNumber, 15);
    trail_.NextColor();
    EXPECT_EQ(trail_.ColorNumber, 8);
    EXPECT_EQ(trail_.TrailColor, vb::QBColor(8));
}
