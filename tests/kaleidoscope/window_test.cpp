// The saver window: what its start does, the drawing and clearing ticks,
// figures that never nest, errors of the run, and the keys.
#include "Fixture.h"
#include "kaleidoscope/frmSaver.h"
#include "platform/drawing/Colors.h"

using kaleidoscope::frmSaver;
using kstest::Keys;

namespace {

// A pixel of this colour is still the desktop snapshot, so the checks below can tell it apart from
// black and from drawn figures.
constexpr vb::Long kDesktop = 0x00FF00;  // green, as 0x00BBGGRR

// Fixture for the kaleidoscope window tests: every test starts with a uniform desktop image
// covering the whole screen.
class Window : public kstest::Kaleidoscope {
protected:
    Window() {
        // Set before any test makes a frmSaver, so a window that copies the desktop at start
        // copies this single colour.
        vb::hooks::SetDesktopImage(vb::Picture(kstest::kScreenW, kstest::kScreenH, kDesktop));
    }
    // Pixels of the window that are neither black nor the desktop.
    static int Drawn(frmSaver& w) {
        // Reads every screen pixel and counts those that are neither black nor the desktop; 0
        // means no figure is left on the window.
        int n = 0;
        for (int y = 0; y < kstest::kScreenH; ++y)
            for (int x = 0; x < kstest::kScreenW; ++x) {
                // Point works in the window's scale units, so each pixel position is converted
                // with FromPixelX and FromPixelY before the read.
                vb::Long p = w.Point(static_cast<vb::Single>(w.FromPixelX(x)), static_cast<vb::Single>(w.FromPixelY(y)));
                if (p != vb::vbBlack && p != kDesktop) ++n;
            }
        return n;
    }
    static vb::Long PixelAt(frmSaver& w, int x, int y) {
        // Tests read (3,3) to tell whether the window opened on the snapshot or on black.
        return w.Point(static_cast<vb::Single>(w.FromPixelX(x)), static_cast<vb::Single>(w.FromPixelY(y)));
    }
};

}  // namespace

TEST_F(Window, StartSetsTimersGridAndState) {
    // The stored keys for the row, whether the window should open on the snapshot, and the
    // intervals expected on timer 0 (drawing) and timer 1 (clearing).
    struct Row {
        const char* what;
        Keys stored;
        bool snapshot;
        vb::Long draw, clear;
    };
    // With no keys stored, the expected intervals depend on the figure the build draws: 100 and
    // 5000 for lines, 1 and 60000 otherwise. Zero for Speed and ClearScreenInterval is kept as
    // stored, and BlankScreen -1 still opens on the desktop.
    const Row rows[] = {
        {"first run", {}, false, LineFigure() ? 100 : 1, LineFigure() ? 5000 : 60000},
        {"desktop, never cleared", {{"BlankScreen", "0"}, {"Speed", "0"}, {"ClearScreenInterval", "0"}, {"Version", "2.5"}},
         true, 0, 0},
        {"-1 is not a blank screen", {{"BlankScreen", "-1"}, {"Speed", "1000"}, {"Version", "2.5"}}, true, 1000,
         LineFigure() ? 5000 : 60000},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row writes its own section into a file that has just been deleted.
        std::filesystem::remove(ini());
        Store(r.stored);
        // The cursor count, the Spi calls and the mouse flag are reset so that the checks below
        // see only what this window's start did.
        vb::hooks::ResetCursor(0);
        vb::hooks::ResetSpi();
        saver::MouseOriginPending = vb::False;
        vb::hooks::ScriptRandom({0.7});  // the tile factor's draw: 4

        frmSaver w;
        w.Show();
        // Show is what starts the run.
        ASSERT_TRUE(w.RunStarted());
        EXPECT_EQ(w.WindowState(), vb::vbMaximized);
        EXPECT_EQ(PixelAt(w, 3, 3), r.snapshot ? kDesktop : vb::vbBlack);
        EXPECT_EQ(w.aTimers(0).Interval(), r.draw);
        EXPECT_EQ(w.aTimers(1).Interval(), r.clear);
        EXPECT_EQ(w.aTimers(0).Enabled(), vb::True);
        EXPECT_EQ(w.aTimers(1).Enabled(), vb::True);
        // Timer 2 stays off at start; only timers 0 and 1 run.
        EXPECT_EQ(w.aTimers(2).Enabled(), vb::False);
        EXPECT_EQ(w.figures.TileFactor, 4);
        EXPECT_EQ(w.figures.WindowWidth, kstest::kScreenW);
        EXPECT_EQ(w.figures.WindowHeight, kstest::kScreenH);
        // Tile width and height follow from the grid drawn at start; at factor 4 they are 80 by
        // 50.
        EXPECT_EQ(w.figures.TileWidth, 80);
        EXPECT_EQ(w.figures.TileHeight, 50);
        // From a count of 0, -1 means the start hid the cursor exactly once.
        EXPECT_EQ(vb::hooks::CursorCount(), -1);
        // Exactly one Spi call with parameter 0.
        ASSERT_EQ(vb::hooks::SpiCalls().size(), 1u);
        EXPECT_EQ(vb::hooks::SpiCalls()[0].param, 0);
        // Cleared before Show, so True here shows that the start set it.
        EXPECT_EQ(saver::MouseOriginPending, vb::True);
        EXPECT_EQ(w.ClearRequested, vb::False);

        // A second resize (a display change) does not start a second run.
        vb::hooks::ScriptRandom({0.0});
        // Leaving and entering the maximized state resizes the window again; an unchanged tile
        // factor and still one Spi call show that no second start ran.
        w.WindowState(vb::vbNormal);
        w.WindowState(vb::vbMaximized);
        EXPECT_EQ(w.figures.TileFactor, 4);
        EXPECT_EQ(vb::hooks::SpiCalls().size(), 1u);
        w.Unload();
    }
    // No row reported an error in a message box.
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
}

TEST_F(Window, DrawTicksPileUpFiguresAndAClearBringsTheSnapshotBack) {
    Store({{"BlankScreen", "0"}, {"Version", "2.5"}});
    frmSaver w;
    // A no-op yield, so the drawing ticks do not hand control out while they draw.
    w.yield = [] {};
    vb::hooks::ScriptRandom({0.1});  // the first grid: three tiles a side
    w.Show();
    ASSERT_EQ(w.figures.TileFactor, 3);
    ASSERT_EQ(w.figures.TileWidth, 107);
    // Twenty drawing ticks add figures on top of the snapshot.
    for (int i = 0; i < 20; ++i) w.aTimers(0).Tick();
    // Counted now, so that a count that has not changed after the clear tick shows that the tick
    // erased nothing.
    const int drawn = Drawn(w);
    EXPECT_GT(drawn, 0);

    // The clear tick only asks; the next drawing tick clears, draws a new
    // grid and one new figure.
    w.aTimers(1).Tick();
    EXPECT_EQ(w.ClearRequested, vb::True);
    EXPECT_EQ(Drawn(w), drawn);
    // A new tile factor 4, then a figure in colour 0: black on the snapshot.
    if (LineFigure())
        vb::hooks::ScriptRandom({0.9, 0.1, 0.1, 0.1, 0.1, 0.0, 0.0, 0.0, 0.0});
    else
        vb::hooks::ScriptRandom({0.9, 0.0, 0.1, 0.1});
    // This tick takes the scripted values: 0.9 gives the new tile factor 4, and the rest pick the
    // new figure.
    w.aTimers(0).Tick();
    EXPECT_EQ(w.ClearRequested, vb::False);
    EXPECT_EQ(w.figures.TileFactor, 4);
    EXPECT_EQ(w.figures.TileWidth, 80);
    vb::hooks::ClearRandomScript();
    // Counts pixels that still show the snapshot after the clear.
    int desktop = 0;
    for (int y = 0; y < kstest::kScreenH; ++y)
        for (int x = 0; x < kstest::kScreenW; ++x)
            if (PixelAt(w, x, y) == kDesktop) ++desktop;
    // Only the new figure's black lines or points cover the snapshot.
    EXPECT_EQ(Drawn(w), 0);
    // At least nine tenths of the screen must be desktop again: a clear that left the old figures
    // would fail here.
    EXPECT_GT(desktop, kstest::kScreenW * kstest::kScreenH * 9 / 10);
    w.Unload();
}

TEST_F(Window, ALineFigureDueWhileOneIsDrawnIsHeldBack) {
    if (!LineFigure()) GTEST_SKIP() << "the point figure does not yield";
    frmSaver w;
    // depth counts nested yields, deepest keeps the highest depth reached, and figures allows only
    // three nested ticks.
    int depth = 0, deepest = 0, figures = 0;
    w.yield = [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        // Firing timer 0 from inside yield acts as the timer coming due while a figure is still
        // being drawn.
        if (depth == 1 && figures++ < 3) w.aTimers(0).Tick();  // due again while yielding
        --depth;
    };
    w.Show();
    w.aTimers(0).Tick();
    // A depth of 1 means none of the nested ticks started a figure of its own that yielded again.
    EXPECT_EQ(deepest, 1);
    w.Unload();
}

TEST_F(Window, ErrorsOfTheRunBlackenTheWindowAndAreRecorded) {
    struct Row {
        const char* what;
        Keys stored;
        const char* error;
    };
    // Each stored ClearScreenInterval makes Form_Resize fail; error is the start of the text that
    // is expected under the Error key.
    const Row rows[] = {
        {"interval the timer refuses", {{"ClearScreenInterval", "66"}, {"Version", "2.5"}},
         "\"Invalid property value\" in procedure Form_Resize ("},
        {"interval beyond 32 bits", {{"ClearScreenInterval", "3000000"}, {"Version", "2.5"}},
         "\"Overflow\" in procedure Form_Resize ("},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::filesystem::remove(ini());
        Store(r.stored);
        frmSaver w;
        w.Show();
        // rfind at position 0 checks for a prefix, because the recorded text goes on after the
        // opening parenthesis.
        EXPECT_EQ(Stored("Error").rfind(r.error, 0), 0u) << Stored("Error");
        // After the error both timers are off and the window is black, so nothing is drawn.
        EXPECT_EQ(w.aTimers(0).Enabled(), vb::False);
        EXPECT_EQ(w.aTimers(1).Enabled(), vb::False);
        EXPECT_EQ(PixelAt(w, 3, 3), vb::vbBlack);
        // The error is recorded but does not end the program.
        EXPECT_FALSE(vb::hooks::Ended());
        w.Unload();
    }
}

TEST_F(Window, EveryKeyEndsTheRun) {
    // Several different key codes, each expected to end the run.
    for (vb::Integer key : {65, 37, 112, 27, 32}) {
        SCOPED_TRACE(key);
        // Reset for each key, so that Ended reflects only this key.
        vb::hooks::ResetEnded();
        frmSaver w;
        w.Show();
        vb::Integer code = key, shift = 0;
        // The end can arrive as vb::ProgramEnded thrown out of the handler; catching it lets the
        // loop go on to the next key.
        try {
            w.Form_KeyDown(code, shift);
        } catch (const vb::ProgramEnded&) {
        }
        EXPECT_TRUE(vb::hooks::Ended());
        // A count back at 0: the cursor hidden at start is shown again.
        EXPECT_EQ(vb::hooks::CursorCount(), 0);
    }
}
