// The saver window of every effect name: what its start does, that it
// starts once, and which keys end the run.
#include <algorithm>

#include "DezeScript.h"
#include "Fixture.h"
#include "multieffect/frmSaver.h"
#include "platform/forms/Keys.h"

using multieffect::frmSaver;

namespace {

// The colour the fixture paints over the whole desktop, so a window pixel equal to it shows that
// the start put the snapshot on screen rather than black.
constexpr vb::Long kDesktopRed = 0x0000FF;

// One expected start for an effect name: the keys stored before the window opens, then whether the
// window shows the desktop and the state of its step, clear and pace timers. Rows that leave out
// paceRunning get false from aggregate initialisation, so only the Meandrix row expects the pace
// timer running.
struct StartRow {
    const char* effect;
    const char* what;
    std::vector<std::pair<std::string, std::string>> stored;
    bool snapshot;
    bool stepRunning;
    vb::Long stepInterval;
    bool clearRunning;
    vb::Long clearInterval;
    bool paceRunning;  // the loop effects pace their drawing with it
};

// The empty-section rows give each effect's defaults; the others show stored values used or
// ignored. For example, Dodavuv keeps 20 ms and 60 s whatever Speed and ClearScreenInterval hold,
// and Zazizud keeps its clear timer off even with ClearScreenInterval 1.
const StartRow kStartRows[] = {
    {"Rodove", "empty section: black, 1 ms steps, clearing every 5 s", {}, false, true, 1, true, 5000},
    {"Rodove", "BlankScreen 0 takes the snapshot", {{"BlankScreen", "0"}, {"Speed", "40000"}, {"ClearScreenInterval", "0"}},
     true, true, 40000, true, 0},
    {"Rodove", "BlankScreen stored as -1 is not true", {{"BlankScreen", "-1"}}, true, true, 1, true, 5000},
    {"Whorlfan", "empty section: black, 10 ms steps, clearing every 30 s", {}, false, true, 10, true, 30000},
    {"Whorlfan", "BlankScreen 0 takes the snapshot",
     {{"BlankScreen", "0"}, {"Speed", "1"}, {"ClearScreenInterval", "0"}, {"Version", "2.5"}}, true, true, 1, true, 0},
    {"Deze", "empty section: black, the grid runs in the resize", {}, false, false, 1, false, 60000},
    {"Deze", "BlankScreen 0: the first seeding lands on the snapshot", {{"BlankScreen", "0"}}, true, false, 1, false, 60000},
    {"Dodavuv", "empty section: black, 20 ms steps, clearing every 60 s", {}, false, true, 20, true, 60000},
    {"Dodavuv", "a fixed pace whatever the file holds", {{"BlankScreen", "0"}, {"Speed", "500"}, {"ClearScreenInterval", "0"}},
     true, true, 20, true, 60000},
    {"Invertigo", "always a snapshot; the sweeps run in their own loop", {{"BlankScreen", "1"}}, true, false, 1, false, 60000},
    {"Zazizud", "the snapshot moves into the picture over a black window; never a clearing",
     {{"BlankScreen", "1"}, {"Speed", "30"}, {"ClearScreenInterval", "1"}}, false, true, 30, false, 60000},
    {"Purrloin!", "empty section: the desktop, 250 ms steps, clearing every 30 s", {}, true, true, 250, true, 30000},
    {"Purrloin!", "BlankScreen 1, no clearing", {{"BlankScreen", "1"}, {"Speed", "40"}, {"ClearScreenInterval", "0"}},
     false, true, 40, true, 0},
    {"Meandrix", "never a snapshot; the curves run in their own loop, paced", {{"BlankScreen", "0"}}, false, false, 1, false,
     60000, true},
};

class Window : public metest::MultiEffect {
protected:
    // Every test here starts from a desktop that is red in every pixel and the size of the
    // fixture's screen.
    Window() {
        vb::hooks::SetDesktopImage(vb::Picture(metest::kScreenW, metest::kScreenH, vb::RGB(255, 0, 0)));
    }
};

}  // namespace

TEST_F(Window, StartPerEffectName) {
    int rows = 0;
    for (const StartRow& r : kStartRows) {
        // Rows for other effect names are skipped; the count checked after the loop makes sure a
        // build is never left with no rows at all.
        if (Effect() != r.effect) continue;
        ++rows;
        SCOPED_TRACE(r.what);
        // Each row starts from a file holding only its own keys, so nothing stored by an earlier
        // row leaks into this start.
        std::filesystem::remove(ini());
        Store(r.stored);
        // The pointer count starts above zero, so the -1 expected after the start shows it was
        // driven below zero and not just lowered once.
        vb::hooks::ResetCursor(2);
        vb::hooks::ResetSpi();
        saver::MouseOriginPending = vb::False;

        frmSaver w;
        metest::ShowSaver(w);
        ASSERT_TRUE(w.RunStarted());
        if (Effect() == "Deze") {
            EXPECT_FALSE(metest::ShownCells(w).empty()) << "the first seeding pass is drawn";
        }
        EXPECT_EQ(w.WindowState(), vb::vbMaximized);
        EXPECT_EQ(w.Point(5, 5), r.snapshot ? kDesktopRed : vb::vbBlack);
        EXPECT_EQ(w.aTimers(frmSaver::StepTimer).Enabled() != 0, r.stepRunning);
        EXPECT_EQ(w.aTimers(frmSaver::StepTimer).Interval(), r.stepInterval);
        EXPECT_EQ(w.aTimers(frmSaver::ClearTimer).Enabled() != 0, r.clearRunning);
        EXPECT_EQ(w.aTimers(frmSaver::ClearTimer).Interval(), r.clearInterval);
        EXPECT_EQ(w.aTimers(frmSaver::PaceTimer).Enabled() != 0, r.paceRunning);
        EXPECT_EQ(vb::hooks::CursorCount(), -1);
        // Exactly one system parameter call per start: turning the system screen saver off, with 0
        // as its parameter.
        ASSERT_EQ(vb::hooks::SpiCalls().size(), 1u);
        EXPECT_EQ(vb::hooks::SpiCalls()[0].action, vb::SPI_SETSCREENSAVEACTIVE);
        EXPECT_EQ(vb::hooks::SpiCalls()[0].param, 0);
        EXPECT_EQ(saver::MouseOriginPending, vb::True);
        EXPECT_EQ(w.ClearRequested, vb::False);
        EXPECT_EQ(Stored("Error"), "<missing>");
    }
    EXPECT_GT(rows, 0) << "no rows for " << Effect();
}

// A later resize (a display change, or extra events from the window system)
// must not start a second run inside the first.
TEST_F(Window, TheRunStartsOnce) {
    frmSaver w;
    metest::ShowSaver(w);
    ASSERT_TRUE(w.RunStarted());
    const auto spiCalls = vb::hooks::SpiCalls().size();
    const bool stepRunning = w.aTimers(frmSaver::StepTimer).Enabled() != 0;
    // These values are the opposite of what a start leaves, so a second start would show up here
    // by resetting the clear request and setting the pending pointer origin again.
    w.ClearRequested = vb::True;
    saver::MouseOriginPending = vb::False;

    // Leaving and re-entering the maximized state, with a move in between, gives the window the
    // resizes a display change would; the explicit Form_Resize adds one more.
    w.WindowState(vb::vbNormal);
    w.Move(0, 0, 3000, 2000);
    w.WindowState(vb::vbMaximized);
    w.Form_Resize();

    EXPECT_EQ(vb::hooks::SpiCalls().size(), spiCalls);
    EXPECT_EQ(w.ClearRequested, vb::True) << "a second start resets the clear request";
    EXPECT_EQ(saver::MouseOriginPending, vb::False) << "a second start asks for a new pointer origin";
    EXPECT_EQ(w.aTimers(frmSaver::StepTimer).Enabled() != 0, stepRunning);
}

// The Deze editor answers in every build: R runs generations from the
// grid until A, spaced on the pace timer in the Deze build only.
TEST_F(Window, EditorGenerationsArePacedOnlyInTheDezeBuild) {
    // The window is not shown, so no run starts; the grid's geometry and client size are set by
    // hand to what a full-screen start would compute.
    frmSaver w;
    const multieffect::DezeGrid::Geometry g = multieffect::DezeGrid::GridGeometry(metest::kScreenW, metest::kScreenH);
    w.Life.GridCols = g.cols, w.Life.GridRows = g.rows, w.Life.GridLeft = g.left, w.Life.GridTop = g.top;
    w.SetClientSizePixels(metest::kScreenW, metest::kScreenH);
    // Seeds three live cells in a row at (10, 10); last holds the same picture, so the first
    // change recorded is the first generation, not the seeding.
    metest::SetCells(w.Life.Grid, metest::Picture("OOO", 10, 10));

    metest::VirtualQueue queue(w);
    std::vector<long> shownAt;
    metest::CellSet last = metest::Picture("OOO", 10, 10);
    // Runs on each yield of the virtual queue. It records the virtual time of each change in the
    // shown cells, and after the fifth change it presses A, whose double step gives the sixth.
    queue.script = [&](metest::VirtualQueue& q) {
        const metest::CellSet shown = metest::ShownCells(w);
        if (shown != last) shownAt.push_back(q.now);
        last = shown;
        if (shownAt.size() == 5) q.Press('a');
    };
    vb::Integer r = 'r';
    w.Form_KeyPress(r);

    ASSERT_EQ(shownAt.size(), 6u) << "A ends the run after its double step";
    // Only the Deze build waits on the pace timer between generations: at least 200 virtual ms
    // apart there, and exactly one queue step apart elsewhere.
    const bool paced = Effect() == "Deze";
    for (size_t i = 1; i < shownAt.size(); ++i) {
        SCOPED_TRACE(i);
        if (paced)
            EXPECT_GE(shownAt[i] - shownAt[i - 1], 200);
        else
            EXPECT_EQ(shownAt[i] - shownAt[i - 1], 1) << "one yield per generation, no wait";
    }
    EXPECT_EQ(w.aTimers(frmSaver::PaceTimer).Interval(), paced ? 200 : 1000);
}

TEST_F(Window, ClearAndPaceTimerTicks) {
    frmSaver w;
    metest::ShowSaver(w);
    w.aTimers(frmSaver::ClearTimer).Tick();
    EXPECT_EQ(w.ClearRequested, vb::True) << "the clear tick only asks";
    w.aTimers(frmSaver::PaceTimer).Enabled(vb::True);
    // One tick disables the pace timer again, so each enable gives a single delay.
    w.aTimers(frmSaver::PaceTimer).Tick();
    EXPECT_EQ(w.aTimers(frmSaver::PaceTimer).Enabled(), vb::False) << "the pace timer is a one-shot delay";
}

TEST_F(Window, KeysThatDoNotEndTheRun) {
    struct KeyRow {
        const char* name;
        vb::Integer code;
        bool ends;
    };
    // Every key is pressed with Shift held. Editor keys, keypad 1 and 9, the keypad operators, F3
    // and F6 leave the run going. Every other key in the table ends it, even Shift or Ctrl pressed
    // alone.
    const KeyRow keys[] = {
        {"A", vb::vbKeyA, false},           {"I", vb::vbKeyI, false},          {"J", vb::vbKeyJ, false},
        {"K", vb::vbKeyK, false},           {"L", vb::vbKeyL, false},          {"O", vb::vbKeyO, false},
        {"R", vb::vbKeyR, false},           {"U", vb::vbKeyU, false},          {"keypad 1", 97, false},
        {"keypad 9", 105, false},           {"multiply", vb::vbKeyMultiply, false},
        {"add", vb::vbKeyAdd, false},       {"separator", vb::vbKeySeparator, false},
        {"divide", vb::vbKeyDivide, false}, {"F3", 114, false},                {"F6", 117, false},
        {"B", vb::vbKeyB, true},            {"F2", 113, true},                 {"keypad 2", 98, true},
        {"space", vb::vbKeySpace, true},    {"Escape", vb::vbKeyEscape, true}, {"Shift alone", vb::vbKeyShift, true},
        {"Ctrl alone", vb::vbKeyControl, true},
    };
    frmSaver w;
    metest::ShowSaver(w);
    for (const KeyRow& k : keys) {
        SCOPED_TRACE(k.name);
        // The ended flag is cleared so each key's result stands on its own; a key that does not
        // end the run keeps the same window for the next row.
        vb::hooks::ResetEnded();
        vb::Integer code = k.code, shift = vb::vbShiftMask;
        if (k.ends) {
            // An ending key throws ProgramEnded out of the handler, after showing the pointer
            // again (count 0) and turning the system saver back on (-1).
            EXPECT_THROW(w.Form_KeyDown(code, shift), vb::ProgramEnded);
            EXPECT_TRUE(vb::hooks::Ended());
            EXPECT_EQ(vb::hooks::CursorCount(), 0);
            EXPECT_EQ(vb::hooks::ScreenSaveActive(), -1);
        } else {
            EXPECT_NO_THROW(w.Form_KeyDown(code, shift));
            EXPECT_FALSE(vb::hooks::Ended());
        }
    }
}
