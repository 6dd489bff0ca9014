// The saver window of both builds: the start of a run, its timers, the
// Zudidu keys C, L and S, and the errors that stop the effect.
#include "Fixture.h"
#include "platform/drawing/Colors.h"
#include "platform/forms/Keys.h"
#include "trailsworms/frmSaver.h"

namespace tw = trailsworms;
using tw::frmSaver;

namespace {

// Fixture for the saver window: the helpers reach the step, shape and colour timers by their index
// in aTimers, and Lit measures how much of the window has been drawn on.
class Window : public twtest::TrailsWorms {
protected:
    vb::Timer& StepT(frmSaver& w) { return w.aTimers(frmSaver::StepTimer); }
    vb::Timer& ShapeT(frmSaver& w) { return w.aTimers(frmSaver::ShapeTimer); }
    vb::Timer& ColorT(frmSaver& w) { return w.aTimers(frmSaver::ColorTimer); }
    // Lit counts every pixel of the kScreenW by kScreenH window whose colour differs from
    // background, so 0 means the effect has drawn nothing yet.
    int Lit(frmSaver& w, vb::Long background) {
        int n = 0;
        for (int y = 0; y < twtest::kScreenH; ++y)
            for (int x = 0; x < twtest::kScreenW; ++x) n += w.Point(x, y) != background;
        return n;
    }
};

}  // namespace

TEST_F(Window, StartOfARun) {
    struct Row {
        const char* what;
        twtest::Keys stored;
        bool snapshot;
        vb::Long step, shape, colour;
    };
    // Each build has its own table. In the Zudidu build an empty section gives step 50, shape
    // 15000 and colour 1000 ms, and stored durations in seconds become milliseconds: ShapeDuration
    // 65 gives 65000, ColorDuration 3 gives 3000. In the other build the shape and colour timers
    // stay disabled.
    const std::vector<Row> rows =
        Zudidu() ? std::vector<Row>{{"empty section: black", {}, false, 50, 15000, 1000},
                                    {"stored values", {{"BlankScreen", "0"}, {"Speed", "20"}, {"ShapeDuration", "65"},
                                                       {"ColorDuration", "3"}, {"Version", "2.5"}},
                                     true, 20, 65000, 3000},
                                    {"BlankScreen stored as -1 is not true", {{"BlankScreen", "-1"}}, true, 50, 15000, 1000}}
                 : std::vector<Row>{{"empty section: over the desktop", {}, true, 50, 60000, 0},
                                    {"blank", {{"BlankScreen", "1"}, {"Speed", "0"}}, false, 0, 60000, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The ini file is removed so that each row starts from only its own stored keys.
        std::filesystem::remove(ini());
        Store(r.stored);
        // The cursor and SPI hooks are reset, and MouseOriginPending is cleared, so the checks
        // below can only pass if Show itself makes the cursor count, the single SPI call and the
        // pending flag.
        vb::hooks::ResetCursor(2);
        vb::hooks::ResetSpi();
        saver::MouseOriginPending = vb::False;

        frmSaver w;
        w.Show();
        ASSERT_TRUE(w.RunStarted());
        EXPECT_EQ(w.WindowState(), vb::vbMaximized);
        // Pixel (5, 5) shows the desktop's red when the run starts over a snapshot, and black when
        // the screen is blanked.
        EXPECT_EQ(w.Point(5, 5), r.snapshot ? twtest::kDesktopRed : vb::vbBlack);
        EXPECT_EQ(StepT(w).Enabled(), vb::True);
        EXPECT_EQ(StepT(w).Interval(), r.step);
        // The shape and colour timers run only in the Zudidu build, whatever their intervals.
        EXPECT_EQ(ShapeT(w).Enabled(), vb::CBool(Zudidu()));
        EXPECT_EQ(ShapeT(w).Interval(), r.shape);
        EXPECT_EQ(ColorT(w).Enabled(), vb::CBool(Zudidu()));
        EXPECT_EQ(ColorT(w).Interval(), r.colour);
        EXPECT_EQ(vb::hooks::CursorCount(), -1);
        ASSERT_EQ(vb::hooks::SpiCalls().size(), 1u);
        EXPECT_EQ(vb::hooks::SpiCalls()[0].param, 0);
        EXPECT_EQ(saver::MouseOriginPending, vb::True);
        EXPECT_EQ(Stored("Error"), "<missing>");
        // At the start the Zudidu trail sits at slot 1 with a shape chosen. The other build's grid
        // is one cell wider than the screen width divided by 6.
        if (Zudidu()) {
            EXPECT_EQ(w.Trail().CurrentSlot, 1);
            EXPECT_FALSE(w.Trail().CurrentShape.empty());
        } else {
            EXPECT_EQ(w.Worms().GridWidth, twtest::kScreenW / 6 + 1);
        }
    }
}

// Ticks of the step timer draw the build's effect; the shape tick only asks
// for a new shape, the colour tick changes the colour.
TEST_F(Window, TimerTicks) {
    frmSaver w;
    w.Show();
    // In the Zudidu build the background is black. In the other build it is the desktop snapshot's
    // red.
    const vb::Long background = Zudidu() ? vb::vbBlack : twtest::kDesktopRed;
    EXPECT_EQ(Lit(w, background), 0);
    // Five step ticks move the trail from slot 1 to slot 6, or a worm's head to 5.
    for (int i = 0; i < 5; ++i) StepT(w).Tick();
    EXPECT_GT(Lit(w, background), 0);
    if (Zudidu()) {
        EXPECT_EQ(w.Trail().CurrentSlot, 6);
        // The shape tick only sets ShapeChangeDue and leaves its timer running.
        ShapeT(w).Tick();
        EXPECT_EQ(w.Trail().ShapeChangeDue, vb::True);
        EXPECT_EQ(ShapeT(w).Enabled(), vb::True);
        const vb::Integer before = w.Trail().ColorNumber;
        ColorT(w).Tick();
        EXPECT_NE(w.Trail().ColorNumber, before);
        EXPECT_EQ(ColorT(w).Enabled(), vb::True);
    } else {
        EXPECT_EQ(w.Worms().WormAt(0).Head, 5);
    }
    EXPECT_EQ(Stored("Error"), "<missing>");
}

TEST_F(Window, KeysOfTheZudiduBuild) {
    struct Row {
        const char* what;
        std::vector<vb::Integer> keys;
        bool ends;
        bool shapeTimer, colourTimer, changeDue;
        // For example, from colour 15 a step of 1 gives (15 - 8 + 1) % 8 + 8 = 8.
        int colourStep;  // how far the colour moved in the 8..15 cycle
    };
    const Row rows[] = {
        {"C: next colour, both timers run", {vb::vbKeyC}, false, true, true, false, 1},
        {"L: the shape is locked", {vb::vbKeyL}, false, false, true, false, 0},
        {"S: a new shape at the next step", {vb::vbKeyS}, false, false, true, true, 0},
        {"L then C: the lock ends at once", {vb::vbKeyL, vb::vbKeyC}, false, true, true, false, 1},
        {"C twice", {vb::vbKeyC, vb::vbKeyC}, false, true, true, false, 2},
        {"Shift alone ends", {vb::vbKeyShift}, true},
        {"Escape ends", {vb::vbKeyEscape}, true},
        {"A ends", {vb::vbKeyA}, true},
        {"lower-case s has no code of its own: 115 is F4 and ends", {115}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        vb::hooks::ResetEnded();
        frmSaver w;
        w.Show();
        const vb::Integer colour = w.Trail().ColorNumber;
        bool ended = false;
        for (vb::Integer key : r.keys) {
            // Every key is sent with the Shift mask, and this includes the Shift key itself.
            vb::Integer code = key, shift = vb::vbShiftMask;
            try {
                w.Form_KeyDown(code, shift);
            } catch (const vb::ProgramEnded&) {
                ended = true;
            }
        }
        // A key is handled by the window only in the Zudidu build and only for rows not marked as
        // ending. Every other key ends the run, which is seen both as a thrown ProgramEnded and
        // through the Ended hook.
        const bool claimed = Zudidu() && !r.ends;
        EXPECT_EQ(ended, !claimed);
        EXPECT_EQ(vb::hooks::Ended(), !claimed);
        if (!claimed) {
            // Ending the run leaves the cursor count at 0 and ScreenSaveActive at -1.
            EXPECT_EQ(vb::hooks::CursorCount(), 0);
            EXPECT_EQ(vb::hooks::ScreenSaveActive(), -1);
            continue;
        }
        EXPECT_EQ(ShapeT(w).Enabled(), vb::CBool(r.shapeTimer));
        EXPECT_EQ(ColorT(w).Enabled(), vb::CBool(r.colourTimer));
        EXPECT_EQ(w.Trail().ShapeChangeDue, vb::CBool(r.changeDue));
        // Example: from colour 10 with two C presses, (10 - 8 + 2) % 8 + 8 = 12.
        EXPECT_EQ(w.Trail().ColorNumber, (colour - 8 + r.colourStep) % 8 + 8);
        EXPECT_EQ(w.Trail().TrailColor, vb::QBColor(w.Trail().ColorNumber));
    }
}

// C from white goes round to 8; C restarts the colour period.
TEST_F(Window, ColourKeyCyclesAndRestartsItsTimer) {
    if (!Zudidu()) GTEST_SKIP() << "the Zudidu build's key";
    // ColorDuration 60 gives a 60000 ms period, so a remaining time above 59000 shows the timer
    // was restarted by the key.
    Store({{"ColorDuration", "60"}, {"Version", "2.5"}});
    frmSaver w;
    w.Show();
    // White is 15, the top of the 8 to 15 cycle, so C wraps it round to 8.
    w.Trail().SetColor(15);
    vb::Integer code = vb::vbKeyC, shift = 0;
    w.Form_KeyDown(code, shift);
    EXPECT_EQ(w.Trail().ColorNumber, 8);
    EXPECT_GT(ColorT(w).RemainingMs(), 59000) << "a full period begins anew";
}

// L, then S: the shape changes once at the next step and both timers run again.
TEST_F(Window, LockThenNewShape) {
    if (!Zudidu()) GTEST_SKIP() << "the Zudidu build's keys";
    frmSaver w;
    w.Show();
    vb::Integer l = vb::vbKeyL, s = vb::vbKeyS, shift = 0;
    w.Form_KeyDown(l, shift);
    // ShapeChangeDue is cleared by hand after this tick so that the next step does not change the
    // shape. The step then leaves the shape timer disabled.
    ShapeT(w).Tick();  // a tick that was already due still asks
    w.Trail().ShapeChangeDue = vb::False;
    StepT(w).Tick();
    EXPECT_EQ(ShapeT(w).Enabled(), vb::False);
    w.Form_KeyDown(s, shift);
    // Only position 7 holds a letter, so any pick the next step makes must return "R".
    w.Trail().ShapeList = {"", "", "", "", "", "", "", "R", ""};
    StepT(w).Tick();
    EXPECT_EQ(w.Trail().CurrentShape, "R");
    EXPECT_EQ(w.Trail().ShapeChangeDue, vb::False);
    EXPECT_EQ(ShapeT(w).Enabled(), vb::True);
    EXPECT_EQ(ColorT(w).Enabled(), vb::True);
}

// Errors go to the window's reporter under the procedure's own name: the
// timers stop, the window turns black, the error is recorded; the mouse
// still ends the run.
TEST_F(Window, ErrorsStopTheEffect) {
    struct Row {
        const char* build;
        const char* what;
        twtest::Keys stored;
        int steps;  // step ticks before the check
        const char* error;
        bool stepRunning;  // right after the start
    };
    // With steps 0 the error happens during Show. Otherwise it comes at that step tick, for
    // example tick 511 when TrailLength is 512, or tick 102 when WormLength is 102.
    const Row rows[] = {
        {"Zudidu", "a negative speed is refused before the effect starts", {{"Speed", "-5"}}, 0,
         "\"Invalid property value\" in procedure Form_Resize", false},
        {"Zudidu", "a duration over 65 seconds: the trail still runs",
         {{"ShapeDuration", "66"}, {"Version", "2.5"}}, 0, "\"Invalid property value\" in procedure InitTrailVars", true},
        {"Zudidu", "a duration beyond 32 bits", {{"ColorDuration", "3000000"}, {"Version", "2.5"}}, 0,
         "\"Overflow\" in procedure InitTrailVars", true},
        {"Zudidu", "a trail longer than the ring", {{"TrailLength", "512"}, {"Version", "2.5"}}, 511,
         "\"Subscript out of range\" in procedure Zudidu", true},
        {"Rovuz!", "more worms than the table", {{"NumberOfWorms", "103"}, {"Version", "2.5"}}, 0,
         "\"Subscript out of range\" in procedure InitWormVars", true},
        {"Rovuz!", "cells of width 0", {{"WormWidth", "0"}, {"Version", "2.5"}}, 0,
         "\"Division by zero\" in procedure InitWormVars", true},
        {"Rovuz!", "worms longer than their cells", {{"WormLength", "102"}, {"Version", "2.5"}}, 102,
         "\"Subscript out of range\" in procedure Rovuz", true},
    };
    int n = 0;
    for (const Row& r : rows) {
        // Rows of the other build are skipped. n counts the rows that ran, and the final check
        // makes sure at least one did.
        if (saver::EffectName != r.build) continue;
        ++n;
        SCOPED_TRACE(r.what);
        std::filesystem::remove(ini());
        Store(r.stored);
        vb::hooks::ResetEnded();
        frmSaver w;
        w.Show();
        // When the error is reported during Show, the checks on the timers and the black window
        // are skipped.
        const bool reportedAtStart = r.steps == 0;
        EXPECT_EQ(StepT(w).Enabled(), vb::CBool(r.stepRunning));
        for (int i = 0; i < r.steps; ++i) StepT(w).Tick();
        EXPECT_EQ(Stored("Error"), std::string(r.error) + " (03-07-2024)");
        if (!reportedAtStart) {
            // All three timers at indices 0 to 2 are stopped, and no pixel differs from black.
            for (vb::Integer i = 0; i < 3; ++i) EXPECT_EQ(w.aTimers(i).Enabled(), vb::False) << i;
            EXPECT_EQ(Lit(w, vb::vbBlack), 0);
        }
        // Without the debug switch the error only goes to the Error key, and no message box is
        // shown.
        EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
        // The first move does not end the run. A second move 3 pixels further along x does end it,
        // which shows the mouse still works after an error.
        w.Form_MouseMove(0, 0, 50, 50);
        EXPECT_FALSE(vb::hooks::Ended());
        EXPECT_THROW(w.Form_MouseMove(0, 0, 53, 50), vb::ProgramEnded);
    }
    EXPECT_GT(n, 0);
}

// With "debug" on the command line an error shows the box and ends the run.
TEST_F(Window, DebugShowsTheErrorAndEnds) {
    // The debug switch turns the refused Speed of -5 into a box, and the run ends inside Show.
    vb::SetCommandLine("/s DEBUG");
    Store({{"Speed", "-5"}});
    frmSaver w;
    EXPECT_THROW(w.Show(), vb::ProgramEnded);
    ASSERT_EQ(vb::hooks::MsgBoxCalls().size(), 1u);
    // The prompt holds the error text, then the module and procedure names separated by tabs, then
    // "Aborting...".
    EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].prompt,
              "\"Invalid property value\"\r\n\r\nModule Name:  \tfrmSaver\r\nProcedure Name:  \tForm_Resize\r\n\r\nAborting...");
    EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].title, saver::EffectName + " - Error");
}
