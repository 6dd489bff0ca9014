/*
 * These tests drive the framework's dialogs by direct calls and by simulated key presses. The
 * change-password dialog is run from a table of old, new and retype inputs, then by typing, then
 * checked for its placement near the screen corner. The About box's moving line is run over two
 * thousand ticks. The test setup form is checked for scroll forwarding, fixed size, separator and
 * title-bar close. Each test fetches a form's default instance, shows it and acts on it, then
 * checks StoredPassword, the recorded message boxes or the recorded system-parameter calls.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <set>

#include "framework/Saver.h"
#include "framework/frmAbout.h"
#include "framework/frmSetPassword.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "platform/win32/Win32.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/SetPasswordTexts.h"
#include "tests/framework/program/TestForms.h"
#include "tests/support/Keyboard.h"

using saver::frmAbout;
using saver::frmSetPassword;
using testprogram::frmSetup;
using vb::DefaultInstance;

using settext::kMismatch;
using settext::kWrongOld;

class Dialogs : public FrameworkTest {
protected:
    void TearDown() override {
        // Releasing the setup form's default instance keeps one test's changes to it, such as
        // readSettings, from reaching the next test.
        if (DefaultInstance<frmSetup>::Exists()) DefaultInstance<frmSetup>::Release();
        vb::hooks::ClearScreenSize();
        FrameworkTest::TearDown();
    }
    // A key press and release on a control, as the keyboard sends them.
    static void Press(vb::Control& c, int key, const QString& text = {}, Qt::KeyboardModifiers mods = {}) {
        saver_test::SendKey(c.Widget(), key, text, mods);
    }
    // Types letters (capitals with Shift) into a control.
    static void Type(vb::Control& c, const std::string& text) {
        for (char ch : text) {
            const bool capital = ch >= 'A' && ch <= 'Z';
            // Key codes run from Qt::Key_A in alphabet order, so 'c' and 'C' both give Key_A + 2;
            // the text must hold only the letters a to z or A to Z.
            const int key = Qt::Key_A + ((capital ? ch - 'A' : ch - 'a'));
            Press(c, key, QString(QChar(ch)), capital ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }
};

TEST_F(Dialogs, SetPasswordScenarios) {
    struct Row {
        const char* name;
        const char* stored;
        const char *oldBox, *newBox, *retype;
        bool cancel;
        const char* result;      // StoredPassword afterwards
        const char* box;         // the whole text of a message box, or null
        bool closes;
    };
    // 49 characters is one more than the 48 that the too-long message allows.
    const std::string tooLong(49, 'x');
    const Row rows[] = {
        {"set", "", "", "abc", "abc", false, "abc", nullptr, true},
        {"mismatch", "", "", "abc", "abd", false, "", kMismatch, false},
        {"wrong old", "old", "wrong", "", "", false, "old", kWrongOld, false},
        {"remove", "old", "old", "", "", false, "", nullptr, true},
        {"capitals", "old", "OLD", "NeW", "new", false, "new", nullptr, true},
        {"cancel", "old", "old", "x", "x", true, "old", nullptr, true},
        {"unstorable", "", "", "a\x01", "a\x01", false, "",
         "The value for New Password holds a character\r\nthat cannot be stored.\r\n\r\n"
         "Use other characters, and then try again.",
         false},
        {"too long", "", "", tooLong.c_str(), tooLong.c_str(), false, "",
         "The value for New Password is too long.\r\n\r\nUse at most 48 characters, and then\r\ntry again.", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        saver::StoredPassword = r.stored;
        vb::hooks::MsgBoxCalls().clear();
        auto& d = DefaultInstance<frmSetPassword>::Get();
        d.Show();
        // With a password stored, the old box and OK are live and OK is the default; with none
        // stored, only the new box is live and Cancel is the default.
        bool has = *r.stored != 0;
        EXPECT_EQ(d.aTxtBoxes(0).Enabled(), vb::CBool(has));
        EXPECT_EQ(d.aTxtBoxes(1).Enabled(), vb::CBool(!has));
        EXPECT_EQ(d.aCmdButtons(0).Enabled(), vb::CBool(has));
        EXPECT_EQ(d.aCmdButtons(0).Default(), vb::CBool(has));
        EXPECT_EQ(d.aCmdButtons(1).Default(), vb::CBool(!has));
        // The old box is filled only when it is enabled, that is when a password is stored.
        if (has) d.aTxtBoxes(0).Text(r.oldBox);
        d.aTxtBoxes(1).Text(r.newBox);
        d.aTxtBoxes(2).Text(r.retype);
        // Index 0 is OK and index 1 is Cancel.
        d.aCmdButtons_Click(r.cancel ? 1 : 0);
        EXPECT_EQ(saver::StoredPassword, r.result);
        if (r.box) {
            ASSERT_EQ(vb::hooks::MsgBoxCalls().size(), 1u);
            EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].prompt, r.box);
            EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].title, "Set Password");
            EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].buttons, vb::vbCritical);
            // A refused entry empties both new-password boxes.
            EXPECT_EQ(d.aTxtBoxes(1).Text(), "");
            EXPECT_EQ(d.aTxtBoxes(2).Text(), "");
        } else {
            EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
        }
        // A dialog counts as closed when it is unloaded or only hidden.
        EXPECT_EQ(!d.Loaded() || !d.Visible(), r.closes);
        // Rows that leave the dialog open unload it, so the next row's Get shows a newly loaded
        // one.
        if (!r.closes) d.Unload();
        Settle();
    }
}

// The change-password dialog as a user drives it: what typing in each box
// unlocks, Enter on the default button, and a mismatch locking OK until the
// new box changes again.
TEST_F(Dialogs, SetPasswordDrivenByTyping) {
    {
        SCOPED_TRACE("no password yet");
        saver::StoredPassword = "";
        auto& d = DefaultInstance<frmSetPassword>::Get();
        d.Show();
        auto& ok = d.aCmdButtons(0);
        auto& cancel = d.aCmdButtons(1);
        EXPECT_FALSE(ok.Enabled());
        EXPECT_TRUE(cancel.Default());
        Type(d.aTxtBoxes(2), "ab");  // the retype box alone unlocks nothing
        EXPECT_FALSE(ok.Enabled());
        Type(d.aTxtBoxes(1), "ab");
        EXPECT_TRUE(ok.Enabled());
        EXPECT_TRUE(ok.Default());
        EXPECT_FALSE(cancel.Default());
        Type(d.aTxtBoxes(2), "c");  // "abc" against "ab"
        // Enter in the retype box presses the default button, OK, which finds "abc" against "ab"
        // and raises the mismatch box.
        Press(d.aTxtBoxes(2), Qt::Key_Return, "\r");
        ASSERT_EQ(vb::hooks::MsgBoxCalls().size(), 1u);
        EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].prompt, kMismatch);
        EXPECT_EQ(d.aTxtBoxes(1).Text(), "");
        EXPECT_EQ(d.aTxtBoxes(2).Text(), "");
        EXPECT_FALSE(ok.Enabled());
        EXPECT_TRUE(cancel.Default());
        Type(d.aTxtBoxes(2), "xy");  // still locked: only the new box unlocks OK
        EXPECT_FALSE(ok.Enabled());
        Type(d.aTxtBoxes(1), "xy");
        EXPECT_TRUE(ok.Enabled());
        EXPECT_TRUE(ok.Default());
        Press(d.aTxtBoxes(1), Qt::Key_Return, "\r");
        EXPECT_EQ(saver::StoredPassword, "xy");
        EXPECT_FALSE(d.Loaded());
        Settle();
    }
    {
        SCOPED_TRACE("changing a password");
        vb::hooks::MsgBoxCalls().clear();
        saver::StoredPassword = "old";
        auto& d = DefaultInstance<frmSetPassword>::Get();
        d.Show();
        auto newBoxesEnabled = [&](bool on) {
            for (vb::Integer i = 1; i <= 2; ++i) {
                EXPECT_EQ(d.aTxtBoxes(i).Enabled(), vb::CBool(on)) << "box " << i;
                EXPECT_EQ(d.aLabels(i).Enabled(), vb::CBool(on)) << "label " << i;
            }
        };
        newBoxesEnabled(false);
        EXPECT_TRUE(d.aCmdButtons(0).Default());
        Type(d.aTxtBoxes(1), "zz");  // locked: the typing goes nowhere
        EXPECT_EQ(d.aTxtBoxes(1).Text(), "");
        // A single letter in the old box is enough to unlock the new boxes and their labels.
        Type(d.aTxtBoxes(0), "O");
        newBoxesEnabled(true);
        Press(d.aTxtBoxes(0), Qt::Key_Backspace, "\b");  // empty again: locked again
        EXPECT_EQ(d.aTxtBoxes(0).Text(), "");
        newBoxesEnabled(false);
        Type(d.aTxtBoxes(0), "OlD");  // capitals are accepted
        Type(d.aTxtBoxes(1), "New");
        Type(d.aTxtBoxes(2), "new");
        Press(d.aTxtBoxes(2), Qt::Key_Return, "\r");
        EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
        EXPECT_EQ(saver::StoredPassword, "new");
        EXPECT_FALSE(d.Loaded());
    }
}

TEST_F(Dialogs, SetPasswordStaysInsideTheScreenNearItsCorner) {
    // 800 by 600 pixels at 15 twips a pixel is 12000 by 9000 twips.
    vb::hooks::SetScreenSizePixels(800, 600);
    auto& setup = DefaultInstance<frmSetup>::Get();
    // This puts the setup form at 11000, 8200, close to the bottom-right corner, so the dialog
    // placed beside it would spill off the screen.
    setup.Move(800 * 15 - 1000, 600 * 15 - 800);
    auto& d = DefaultInstance<frmSetPassword>::Get();
    d.Show();
    // The dialog is pulled back so that it ends 120 twips inside the right and bottom edges.
    EXPECT_EQ(d.Left(), 800 * 15 - d.Width() - 120);
    EXPECT_EQ(d.Top(), 600 * 15 - d.Height() - 120);
    d.Unload();
    Settle();
    // Away from the edges the dialog keeps its offset of 750 twips from the setup form: 1500 + 750
    // = 2250 and 1200 + 750 = 1950.
    setup.Move(1500, 1200);
    auto& again = DefaultInstance<frmSetPassword>::Get();
    again.Show();
    EXPECT_EQ(again.Left(), 2250);
    EXPECT_EQ(again.Top(), 1950);
    again.Unload();
}

TEST_F(Dialogs, AboutLineStaysInBoundsAndChangesColourEveryEleventhTick) {
    auto& a = DefaultInstance<frmAbout>::Get();
    a.Show();
    EXPECT_EQ(a.Caption(), "About TestSaver Screen Saver");
    EXPECT_EQ(a.aTxtBoxes(0).Caption(), "TestSaver Screen Saver");
    EXPECT_EQ(a.aTxtBoxes(2).Caption(), "Version 2.5");
    // The timer is stopped, so only the loop's direct calls advance the animation.
    a.aTimers(0).Enabled(vb::False);
    const int width = static_cast<int>(a.ScaleWidth()), bottom = a.pnlEMail.Top();
    std::vector<int> colourChanges;
    for (int tick = 1; tick <= 2000; ++tick) {
        vb::Integer before = a.N;
        a.aTimers_Timer(0);
        // N counts up to 10 and wraps to 0, so a wrap marks a colour change: the first at tick 11,
        // the next at tick 22.
        if (a.N == 0 && before == 10) colourChanges.push_back(tick);
        for (int v : {a.X1, a.X2}) ASSERT_TRUE(v >= 0 && v < width) << tick;
        for (int v : {a.Y1, a.Y2}) ASSERT_TRUE(v >= 0 && v < bottom) << tick;
        // The colour stays within 8 to 15.
        ASSERT_TRUE(a.C >= 8 && a.C <= 15);
    }
    ASSERT_GE(colourChanges.size(), 2u);
    EXPECT_EQ(colourChanges[0], 11);
    EXPECT_EQ(colourChanges[1], 22);
    a.aCmdButtons_Click(1);  // Clear
    // OK unloads the About box; after Settle its default instance no longer exists.
    a.aCmdButtons_Click(0);  // OK
    Settle();
    EXPECT_FALSE(DefaultInstance<frmAbout>::Exists());
}

TEST_F(Dialogs, FrameForwardsScrollsAndNamesTheAboutItem) {
    auto& s = DefaultInstance<frmSetup>::Get();
    s.Show();
    s.changes.clear();
    // A scroll is passed on as a change for the same bar index, which the test form records in
    // changes.
    s.aHScrollBars_Scroll(0);
    EXPECT_EQ(s.changes, std::vector<vb::Integer>{0});
    EXPECT_EQ(s.aMnuHelp(0).Caption(), "&About TestSaver...");
    EXPECT_EQ(s.Caption(), "TestSaver Setup");
}

TEST_F(Dialogs, FrameKeepsItsSizeAndItsSeparatorFollowsTheWidth) {
    auto& s = DefaultInstance<frmSetup>::Get();
    s.Show();
    // The resize handler snaps the form back to OuterWidth by OuterHeight once DoEvents lets it
    // run.
    s.Width(9000);
    s.Height(7000);
    vb::DoEvents();
    EXPECT_EQ(s.Width(), frmSetup::OuterWidth);
    EXPECT_EQ(s.Height(), frmSetup::OuterHeight);
    // The gray separator spans the inner width, and the white one lies 15 twips down.
    EXPECT_EQ(s.linGray.X2(), static_cast<vb::Long>(s.ScaleWidth()));
    EXPECT_EQ(s.linWhite.Y1(), 15);
    EXPECT_TRUE(s.linGray.Visible());
}

TEST_F(Dialogs, SeparatorHiddenWhenSettingsWereNotRead) {
    auto& s = DefaultInstance<frmSetup>::Get();
    s.readSettings = false;  // as when the reader fails before it sets SettingsLoaded
    s.Show();
    EXPECT_FALSE(s.linGray.Visible());
    EXPECT_FALSE(s.linWhite.Visible());
}

TEST_F(Dialogs, ClosingFromTheTitleBarEndsLikeCancelAndTurnsTheSystemSaverOn) {
    auto& s = DefaultInstance<frmSetup>::Get();
    s.Show();
    vb::hooks::SpiCalls().clear();
    // DispatchUnload(true) acts as a close from the title bar, and it must end the program as
    // Cancel does.
    EXPECT_TRUE(Ends([&] { s.DispatchUnload(true); }));
    ASSERT_EQ(vb::hooks::SpiCalls().size(), 1u);
    // Exactly one system-parameter call is made, and it carries -1 as its parameter.
    EXPECT_EQ(vb::hooks::SpiCalls()[0].param, -1);
}
