// The saver window: its three timers stepped tick by tick as their
// intervals say (the blank a state, never a wait), drawing, keys and mouse.
#include <algorithm>

#include "Fixture.h"
#include "Ink.h"
#include "message/BuiltInMessages.h"
#include "platform/forms/Keys.h"

using namespace mtest;
using message::frmSaver;

namespace {

// Equal to 65535, the colour field of every built-in record, so a pixel with this value is message
// ink.
constexpr vb::Long kYellow = 0x00FFFF;

// Scans the whole kScreenW by kScreenH screen and returns at the first yellow pixel.
bool AnyYellow(const frmSaver& w) {
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x)
            if (PixelAt(w, x, y) == kYellow) return true;
    return false;
}

class Window : public MessageTest {
protected:
    // Reads the section as Main does and shows the window as a saver run.
    frmSaver& Start(std::vector<std::pair<std::string, std::string>> keys) {
        // With Version first, the reader skips the migration and takes the given keys exactly as
        // they are.
        keys.insert(keys.begin(), {"Version", "2.5"});
        Store(keys);
        vb::SetCommandLine("/s");
        message::Main();
        return Saver();
    }
    // Timer 0 draws and starts the blank, timer 1 ends the blank, and timer 2 switches random
    // messages.
    static vb::Timer& T(frmSaver& w, vb::Integer i) { return w.aTimers(i); }
};

}  // namespace

TEST_F(Window, SingleMessageDrawsThenEveryMinuteBlanksThreeSecondsAndDrawsAgain) {
    // DefaultScreenSaverMessage "3" names index 2, so the built-in third message is the one shown.
    frmSaver& w = Start({{"RandomMessages", "0"}, {"DefaultScreenSaverMessage", "3"}});
    EXPECT_EQ(message::CurrentMessage, message::BuiltInMessages()[2].text);
    EXPECT_EQ(w.WindowState(), vb::vbMaximized);
    EXPECT_EQ(w.ScaleMode(), vb::vbPoints);
    // While the saver runs, the cursor is hidden (count -1) and the system saver is off (0).
    // Ending the run restores them to 0 and -1.
    EXPECT_EQ(vb::hooks::CursorCount(), -1);
    EXPECT_EQ(vb::hooks::ScreenSaveActive(), 0);
    EXPECT_EQ(saver::MouseOriginPending, vb::True);
    EXPECT_TRUE(T(w, 0).Enabled());
    EXPECT_EQ(T(w, 0).Interval(), frmSaver::DrawOnly);
    EXPECT_FALSE(T(w, 1).Enabled());
    EXPECT_FALSE(T(w, 2).Enabled());
    EXPECT_TRUE(Inked(w).isEmpty());

    // Tick fires a timer at once, whatever its interval. The interval only records the wait the
    // window asked for.
    T(w, 0).Tick();  // 1 ms: draw
    EXPECT_TRUE(AnyYellow(w));
    const Box drawn = Inked(w);
    EXPECT_EQ(T(w, 0).Interval(), 60000);

    T(w, 0).Tick();  // 60 s: black, and the blank begins
    EXPECT_TRUE(Inked(w).isEmpty());
    EXPECT_TRUE(w.Blanking());
    EXPECT_TRUE(T(w, 1).Enabled());
    EXPECT_EQ(T(w, 1).Interval(), 3000);

    T(w, 1).Tick();  // 3 s later: drawn again, in the same place
    EXPECT_FALSE(w.Blanking());
    EXPECT_FALSE(T(w, 1).Enabled());
    EXPECT_TRUE(T(w, 0).Enabled());
    EXPECT_EQ(T(w, 0).Interval(), 60000);
    // The redraw after the blank covers exactly the same pixels as before.
    EXPECT_EQ(Inked(w), drawn);
}

TEST_F(Window, RandomModePicksAtOnceAndEveryDuration) {
    // The scripted values drive each pick in turn, as floor(value * 27). 0.5 gives 13, 0.0 gives 0
    // and 0.99 gives 26.
    vb::hooks::ScriptRandom({0.5, 0.0, 0.99});
    frmSaver& w = Start({{"MessageDuration", "10"}});
    const auto& list = message::BuiltInRandomMessages();
    // floor(0.5 * 27) = 13
    EXPECT_EQ(message::CurrentMessage, list[13].text);
    EXPECT_EQ(message::CurrentFont.Size, 30);
    EXPECT_TRUE(T(w, 2).Enabled());
    EXPECT_EQ(T(w, 2).Interval(), 10000);
    EXPECT_TRUE(T(w, 0).Enabled());
    // Random mode asks timer 0 to clear and then draw, since the new pick replaces another text.
    EXPECT_EQ(T(w, 0).Interval(), frmSaver::ClearAndDraw);
    T(w, 0).Tick();
    EXPECT_TRUE(AnyYellow(w));
    const Box first = Inked(w);

    T(w, 2).Tick();  // 10 s: the next pick, cleared and drawn 2 ms later
    EXPECT_EQ(message::CurrentMessage, list[0].text);
    T(w, 0).Tick();
    EXPECT_NE(Inked(w), first);
    EXPECT_EQ(T(w, 0).Interval(), 60000);

    // N, and the keypad's decimal key, pick at once and restart the period.
    for (vb::Integer key : {vb::vbKeyN, vb::vbKeyDecimal}) {
        vb::hooks::ScriptRandom({0.99});
        vb::Integer k = key, shift = 0;
        w.Form_KeyDown(k, shift);
        EXPECT_FALSE(vb::hooks::Ended());
        EXPECT_EQ(message::CurrentMessage, list[26].text);
        EXPECT_TRUE(T(w, 2).Enabled());
        EXPECT_EQ(T(w, 2).Interval(), 10000);
        // Over 9000 of the 10000 ms remain, so the key restarted the switch period rather than
        // letting the old one run on.
        EXPECT_GT(T(w, 2).RemainingMs(), 9000);
    }
}

// A switch picked during the blank is not drawn while the blank lasts. Timer 0 turns itself off
// until timer 1 ends the blank, then the new pick is drawn once.
TEST_F(Window, ASwitchDuringTheBlankIsDrawnOnceWhenTheBlankEnds) {
    vb::hooks::ScriptRandom({0.0, 0.5});
    frmSaver& w = Start({{"MessageDuration", "60"}});
    T(w, 0).Tick();  // first pick drawn
    T(w, 0).Tick();  // a minute on: the blank
    ASSERT_TRUE(w.Blanking());
    T(w, 2).Tick();  // a switch inside the blank
    EXPECT_EQ(T(w, 0).Interval(), frmSaver::ClearAndDraw);
    T(w, 0).Tick();  // due 2 ms later: held until the blank ends
    EXPECT_TRUE(Inked(w).isEmpty());
    EXPECT_FALSE(T(w, 0).Enabled());
    T(w, 1).Tick();
    EXPECT_FALSE(w.Blanking());
    EXPECT_TRUE(AnyYellow(w));
    EXPECT_EQ(message::CurrentMessage, message::BuiltInRandomMessages()[13].text);
    EXPECT_EQ(T(w, 0).Interval(), 60000);
    EXPECT_TRUE(T(w, 0).Enabled());
    EXPECT_FALSE(T(w, 1).Enabled());
}

// In single mode any key ends the run; in random mode only N and the keypad's decimal key switch.
// The first mouse move only records the origin. A move of one point on each axis is ignored, while
// two points on one axis ends the run. Preventing bumps ignores moves, but clicks and keys still
// end the run.
TEST_F(Window, KeysAndMouseEndTheRunAsTheSettingsSay) {
    struct Row {
        const char* what;
        const char* randomMessages;
        const char* preventBumps;
        std::function<void(frmSaver&)> input;
        bool ends;
    };
    auto key = [](vb::Integer code) {
        return [code](frmSaver& w) {
            vb::Integer k = code, s = 0;
            w.Form_KeyDown(k, s);
        };
    };
    auto moves = [](std::vector<std::pair<float, float>> to) {
        return [to](frmSaver& w) {
            for (auto [x, y] : to) w.Form_MouseMove(0, 0, x, y);
        };
    };
    const Row rows[] = {
        {"N in single mode", "0", "0", key(vb::vbKeyN), true},
        {"another key in random mode", "1", "0", key(vb::vbKeyA), true},
        {"first move only records", "0", "0", moves({{100, 100}}), false},
        {"a move of 1 point", "0", "0", moves({{100, 100}, {101, 99}}), false},
        {"a move of 2 points", "0", "0", moves({{100, 100}, {102, 100}}), true},
        {"bumps prevented", "0", "1", moves({{100, 100}, {300, 300}, {0, 0}}), false},
        {"a click while bumps are prevented", "0", "1", [](frmSaver& w) { w.Form_Click(); }, true},
        {"a key while bumps are prevented", "1", "1", key(vb::vbKeySpace), true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row starts from no file, no forms and a process that has not ended.
        std::filesystem::remove(ini());
        DropForms();
        vb::DoEvents();
        vb::hooks::ResetEnded();
        frmSaver& w = Start({{"RandomMessages", r.randomMessages}, {"PreventMouseBumps", r.preventBumps}});
        bool ended = false;
        try {
            r.input(w);
        } catch (const vb::ProgramEnded&) {
            ended = true;
        }
        EXPECT_EQ(ended, r.ends);
        if (r.ends) {
            EXPECT_EQ(vb::hooks::ScreenSaveActive(), -1);
        }
    }
}

TEST_F(Window, LeadingBreaksAndBlanksPlaceTheMessageAndTrailingBlanksDrawNothing) {
    frmSaver& w = Start({{"RandomMessages", "0"}});
    // Timer 0 is turned off so that only the draw helper's direct handler calls draw. DrawOnly
    // sends the handler down its draw path after the helper's own Cls.
    w.aTimers(0).Enabled(vb::False);
    auto draw = [&](const std::string& text) {
        w.Cls();
        message::CurrentMessage = text;
        w.aTimers(0).Interval(frmSaver::DrawOnly);
        w.aTimers_Timer(0);
        return Inked(w);
    };
    const Box plain = draw("Hi");
    ASSERT_FALSE(plain.isEmpty());
    // One text line's height and the width of eight blanks, converted to pixels with the window's
    // own text measures.
    const double linePx = w.ToPixelY(w.TextHeight("H"));
    const double blanksPx = w.ToPixelX(w.TextWidth("        "));
    const Box down = draw(kBreak + kBreak + "Hi");
    // Two leading breaks move the message down by two line heights.
    EXPECT_NEAR(down.top - plain.top, 2 * linePx, 1);
    const Box indented = draw("        Hi" + kBreak + "        Hi");
    EXPECT_NEAR(indented.left - plain.left, blanksPx, 1);
    EXPECT_EQ(indented.width(), plain.width());  // both lines indented alike
    EXPECT_NEAR(indented.height(), plain.height() + linePx, 1);
    // Trailing blanks ink nothing more, but the pen still ends just past "Hi", within 0.75 point.
    EXPECT_EQ(draw("Hi      "), plain);
    EXPECT_NEAR(w.CurrentX(), w.TextWidth("Hi"), 0.75);
    EXPECT_TRUE(draw("      ").isEmpty());
}

TEST_F(Window, ErrorsLeaveABlackWindowAndARecord) {
    struct Row { const char* what; std::vector<std::pair<std::string, std::string>> keys; const char* proc; };
    // A size of 0 fails when the window is resized. A random count of -1 leaves an empty list, so
    // the switch timer's handler fails.
    const Row rows[] = {
        {"a size no font takes", {{"RandomMessages", "0"}, {"NumberOfMessages", "1"}, {"Vivezov(1)", "x"},
          {"DefaultScreenSaverMessage", "1"}, {"Vivezov(1) Font", "Arial" + kSep + "0" + kSep}}, "Form_Resize"},
        {"an empty random list", {{"NumberOfRandomMessages", "-1"}}, "aTimers_Timer(2)"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::filesystem::remove(ini());
        DropForms();
        vb::DoEvents();
        frmSaver& w = Start(r.keys);
        // After either error, every timer is off and the window stays black. The run does not end.
        for (vb::Integer i = 0; i < 3; ++i) EXPECT_FALSE(T(w, i).Enabled());
        EXPECT_TRUE(Inked(w).isEmpty());
        // The section's Error key holds the quoted error text and the procedure that failed.
        EXPECT_EQ(Stored("Error"), "\"Invalid property value\" in procedure " + std::string(r.proc) + " (03-07-2024)");
        EXPECT_FALSE(vb::hooks::Ended());
    }
}

TEST_F(Window, ASaverRunClosedFromOutsideEndsTheProcess) {
    frmSaver& w = Start({{"RandomMessages", "0"}});
    // A saver run started from the command line ends the process when its window is closed, after
    // restoring the cursor and the system saver.
    EXPECT_THROW(w.Unload(), vb::ProgramEnded);
    EXPECT_EQ(vb::hooks::CursorCount(), 0);
    EXPECT_EQ(vb::hooks::ScreenSaveActive(), -1);
}

// Quit in a display started from setup, during the blank, drops the window. With timer 1 off, the
// blank's end never reaches it.
TEST_F(Window, ADisplayEndedDuringTheBlankTouchesTheWindowNoMore) {
    frmSaver& w = Start({{"RandomMessages", "0"}});
    message::ShownFromSetup = vb::True;
    T(w, 0).Tick();
    T(w, 0).Tick();
    ASSERT_TRUE(w.Blanking());
    message::Quit(vb::True);
    EXPECT_FALSE(vb::hooks::Ended());
    EXPECT_FALSE(vb::DefaultInstance<frmSaver>::Exists());
    EXPECT_FALSE(T(w, 1).Enabled());  // the blank's end never comes
    EXPECT_FALSE(T(w, 0).Enabled());
}
