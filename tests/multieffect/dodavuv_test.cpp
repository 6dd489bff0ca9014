// The Dodavuv line: its start, the bounces at the edges, the colour that
// changes every eleventh step, the clearing, and the errors of each part.
#include <stdexcept>
#include <vector>

#include "Fixture.h"
#include "multieffect/effects/Dodavuv.h"
#include "multieffect/frmSaver.h"
#include "platform/drawing/Colors.h"

using multieffect::Dodavuv;
using multieffect::frmSaver;
using vb::Integer;

namespace {

constexpr vb::Long kDesktopRed = 0x0000FF;

class DodavuvRun : public metest::MultiEffect {
protected:
    DodavuvRun() {
        vb::hooks::SetDesktopImage(vb::Picture(metest::kScreenW, metest::kScreenH, vb::RGB(255, 0, 0)));
    }
    static Dodavuv& EffectOf(frmSaver& w) {
        auto* d = dynamic_cast<Dodavuv*>(w.RunningEffect());
        if (!d) throw std::logic_error("not a Dodavuv window");
        return *d;
    }
    // Both ends still and a slow step everywhere, so no end bounces.
    static void Calm(Dodavuv& d) {
        d.LineX1 = 100, d.LineY1 = 50, d.LineX2 = 200, d.LineY2 = 50;
        d.StepX1 = d.StepY1 = d.StepX2 = d.StepY2 = 1;
    }
};

}  // namespace

// The thirteen draws of the start, in their order: four ends, four speeds,
// four directions (0 turns a step back), one colour.
TEST_F(DodavuvRun, StartFromItsDraws) {
    vb::hooks::ScriptRandom({0.1, 0.5, 0.9, 0.25, 0.0, 0.999, 0.5, 0.25, 0.4, 0.6, 0.1, 0.9, 0.3});
    frmSaver w;
    w.ColorIndex = 7;
    w.Show();
    const Dodavuv& d = EffectOf(w);
    EXPECT_EQ((std::vector<Integer>{d.LineX1, d.LineY1, d.LineX2, d.LineY2}), (std::vector<Integer>{32, 100, 288, 50}));
    EXPECT_EQ((std::vector<Integer>{d.StepX1, d.StepY1, d.StepX2, d.StepY2}), (std::vector<Integer>{-20, 100, -60, 40}));
    EXPECT_EQ(d.ReboundColor, 10);
    EXPECT_EQ(w.ColorIndex, 0);
    EXPECT_EQ(w.Point(160, 100), vb::vbBlack) << "the start draws nothing";
}

// An end whose next place would be the edge itself or past it turns back at
// 2 to 6 pixels a step and moves in the same step; x ends bounce at the
// width, y ends at the height.
TEST_F(DodavuvRun, BounceTable) {
    struct Row {
        const char* what;
        Integer Dodavuv::*coordinate;
        Integer Dodavuv::*step;
        Integer from, by;
        double u;  // the bounce's draw, unused when the end goes on
        Integer stepAfter, at;
    };
    const Row rows[] = {
        {"x reaching the width", &Dodavuv::LineX1, &Dodavuv::StepX1, 300, 20, 0.0, -2, 298},
        {"x just short of it", &Dodavuv::LineX1, &Dodavuv::StepX1, 300, 19, 0.5, 19, 319},
        {"x below 0", &Dodavuv::LineX1, &Dodavuv::StepX1, 0, -3, 0.999, 6, 6},
        {"x reaching 0", &Dodavuv::LineX1, &Dodavuv::StepX1, 3, -3, 0.5, -3, 0},
        {"y reaching the height", &Dodavuv::LineY1, &Dodavuv::StepY1, 190, 10, 0.5, -4, 186},
        {"y past the height, short of the width", &Dodavuv::LineY1, &Dodavuv::StepY1, 150, 60, 0.2, -3, 147},
        {"x past the height, short of the width", &Dodavuv::LineX2, &Dodavuv::StepX2, 250, 60, 0.5, 60, 310},
        {"second y below 0", &Dodavuv::LineY2, &Dodavuv::StepY2, 0, -100, 0.6, 5, 5},
        {"second x going back", &Dodavuv::LineX2, &Dodavuv::StepX2, 319, -20, 0.5, -20, 299},
        {"second y reaching the height", &Dodavuv::LineY2, &Dodavuv::StepY2, 199, 1, 0.8, -6, 193},
    };
    frmSaver w;
    w.Show();
    Dodavuv d(w);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Calm(d);
        w.ColorIndex = 0;
        d.*r.coordinate = r.from;
        d.*r.step = r.by;
        vb::hooks::ScriptRandom({r.u, 0.5});
        d.ReboundStep();
        EXPECT_EQ(d.*r.step, r.stepAfter);
        EXPECT_EQ(d.*r.coordinate, r.at);
        // The other ends went on by their step of 1.
        for (Integer Dodavuv::*c : {&Dodavuv::LineX1, &Dodavuv::LineY1, &Dodavuv::LineX2, &Dodavuv::LineY2}) {
            if (c == r.coordinate) continue;
            EXPECT_EQ(d.*c, (c == &Dodavuv::LineX1 ? 100 : c == &Dodavuv::LineX2 ? 200 : 50) + 1);
        }
        EXPECT_EQ(w.Point(d.LineX1, d.LineY1), vb::QBColor(d.ReboundColor)) << "the line starts at the moved end";
    }
}

// The window's own line: ten steps in the start colour, a new colour drawn
// on the eleventh, and every line stays until a clearing.
TEST_F(DodavuvRun, ColourChangesOnTheEleventhStep) {
    vb::hooks::ScriptRandom({0.1, 0.5, 0.9, 0.25, 0, 0, 0, 0, 0.9, 0.9, 0.9, 0.9, 0.3});  // colour 10
    frmSaver w;
    w.Show();
    Dodavuv& d = EffectOf(w);
    Calm(d);
    const vb::Long first = vb::QBColor(10), next = vb::QBColor(15);
    for (int tick = 1; tick <= 10; ++tick) {
        w.aTimers(frmSaver::StepTimer).Tick();
        EXPECT_EQ(w.ColorIndex, tick);
        EXPECT_EQ(w.Point(d.LineX1, d.LineY1), first) << tick;
    }
    vb::hooks::ScriptRandom({0.99});
    w.aTimers(frmSaver::StepTimer).Tick();
    EXPECT_EQ(w.ColorIndex, 0);
    EXPECT_EQ(d.ReboundColor, 15);
    EXPECT_EQ(w.Point(d.LineX1, d.LineY1), next);
    EXPECT_EQ(w.Point(101, 51), first) << "earlier lines are never erased";
    EXPECT_EQ(w.Point(150, 120), vb::vbBlack);

    // The same colour may come out again.
    for (int tick = 1; tick <= 10; ++tick) w.aTimers(frmSaver::StepTimer).Tick();
    vb::hooks::ScriptRandom({0.99});
    w.aTimers(frmSaver::StepTimer).Tick();
    EXPECT_EQ(d.ReboundColor, 15);
    EXPECT_EQ(w.ColorIndex, 0);
}

// The clear tick only asks; the next step clears before it draws, bringing
// the desktop picture back.
TEST_F(DodavuvRun, ClearingComesWithTheNextStep) {
    Store({{"BlankScreen", "0"}});
    frmSaver w;
    w.Show();
    Dodavuv& d = EffectOf(w);
    Calm(d);
    w.aTimers(frmSaver::StepTimer).Tick();
    const vb::Long colour = vb::QBColor(d.ReboundColor);
    EXPECT_EQ(w.Point(150, 51), colour);
    w.aTimers(frmSaver::ClearTimer).Tick();
    EXPECT_EQ(w.Point(150, 51), colour) << "the clear tick only asks";
    d.LineY1 = d.LineY2 = 150;
    w.aTimers(frmSaver::StepTimer).Tick();
    EXPECT_EQ(w.ClearRequested, vb::False);
    EXPECT_EQ(w.Point(150, 51), kDesktopRed) << "the old line is gone";
    EXPECT_EQ(w.Point(150, 151), vb::QBColor(d.ReboundColor));
}

// An overflow in a step reaches the window's tick handler, which stops the
// timers and records it; the window turns black.
TEST_F(DodavuvRun, ErrorOfAStepIsTheTickHandlers) {
    frmSaver w;
    w.Show();
    Dodavuv& d = EffectOf(w);
    Calm(d);
    d.StepY2 = 32767;
    w.aTimers(frmSaver::StepTimer).Tick();
    EXPECT_EQ(Stored("Error"), "\"Overflow\" in procedure aTimers_Timer(0) (03-07-2024)");
    for (Integer i = 0; i < 3; ++i) EXPECT_EQ(w.aTimers(i).Enabled(), vb::False);
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
    EXPECT_FALSE(vb::hooks::Ended());
}

// A start that fails shows the common error box and ends the run without a
// password prompt, switching the system's saver back on.
TEST_F(DodavuvRun, ErrorOfTheStartEndsTheRun) {
    vb::hooks::SetScreenSizePixels(40000, 20);  // wider than a 16-bit end can reach
    vb::hooks::ScriptRandom({0.9});
    frmSaver w;
    EXPECT_THROW(w.Show(), vb::ProgramEnded);
    EXPECT_TRUE(vb::hooks::Ended());
    ASSERT_EQ(vb::hooks::MsgBoxCalls().size(), 1u);
    EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].prompt,
              "\"Overflow\"\r\n\r\nModule Name:  \tfrmSaver\r\nProcedure Name:  \tInitialize");
    EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].title, "Dodavuv - Error");
    EXPECT_EQ(vb::hooks::CursorCount(), 0);
    EXPECT_EQ(vb::hooks::ScreenSaveActive(), -1);
    EXPECT_EQ(w.aTimers(frmSaver::StepTimer).Enabled(), vb::False);
    EXPECT_EQ(Stored("Error"), "<missing>");
}
