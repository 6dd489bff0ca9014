// The puzzle's settings dialog for each effect name: its layout, the speed
// bar and its text, Restore, the Help text, and what OK, Cancel, Exit
// and closing leave in the file.
#include <functional>

#include "Fixture.h"
#include "puzzle/frmSaver.h"
#include "puzzle/frmSetup.h"

using puzzle::frmSetup;

namespace {

class Dialog : public pztest::Puzzle {
protected:
    Dialog() { vb::SetCommandLine(""); }

    static std::string SpeedText(frmSetup& d) { return d.aLabels(1).Caption(); }
    // The speed Restore and an empty section give: 1000 ms for Ruvazidud and 500 for every other
    // effect name.
    vb::Integer Default() const { return Effect() == "Ruvazidud" ? 1000 : 500; }
};

}  // namespace

// Huetile's dialog is taller because it shows the Color Options group; the hidden password group
// sits lower in it to match.
TEST_F(Dialog, Layout) {
    frmSetup d;
    d.Show();
    EXPECT_EQ(d.Caption(), Effect() + " Setup");
    EXPECT_EQ(d.Width(), 6390);
    EXPECT_EQ(d.Height(), Huetile() ? 3705 : 2160);
    // A resize snaps back to the fixed width and height.
    d.Move(0, 0, 9000, 9000);  // a user's resize snaps back
    EXPECT_EQ(d.Width(), 6390);
    EXPECT_EQ(d.Height(), Huetile() ? 3705 : 2160);

    EXPECT_EQ(d.aFrames(0).Caption(), "Speed");
    EXPECT_TRUE(d.aFrames(0).ShownOnScreen());
    EXPECT_EQ(d.aFrames(1).Caption(), "Color Options");
    EXPECT_EQ(d.aFrames(1).ShownOnScreen(), Huetile());
    EXPECT_FALSE(d.aFrames(2).ShownOnScreen()) << "the password group stays hidden";
    EXPECT_EQ(d.aFrames(2).Top(), Huetile() ? 3360 : 1440);
    EXPECT_EQ(d.aOptButtons(0).Caption(), "&4x4 Field of Circles");
    EXPECT_EQ(d.aOptButtons(1).Caption(), "&6x6 Field of Circles");
    EXPECT_EQ(d.aChkBoxes(0).Caption(), "&Do Not Fill In the Last Row and Column");
    EXPECT_EQ(d.aLabels(0).Caption(), "Fast");
    EXPECT_EQ(d.aLabels(2).Caption(), "Slow");
    auto& bar = d.aHScrollBars(0);
    EXPECT_EQ(bar.Min(), 1);
    EXPECT_EQ(bar.Max(), 1000);
    EXPECT_EQ(bar.SmallChange(), 10);
    EXPECT_EQ(bar.LargeChange(), 100);
    EXPECT_EQ(d.aCmdButtons(0).Caption(), "&OK");
    EXPECT_TRUE(d.aCmdButtons(0).Default());
    EXPECT_EQ(d.aCmdButtons(1).Caption(), "&Cancel");
    EXPECT_EQ(d.aCmdButtons(2).Enabled(), vb::False);
    EXPECT_EQ(d.aMnuFile(0).Caption(), "&Restore the Default Values");
    EXPECT_EQ(d.aMnuFile(2).Caption(), "E&xit");
    EXPECT_EQ(d.aMnuHelp(0).Caption(), "&Solving the Puzzle...");
    EXPECT_EQ(d.aMnuHelp(1).Caption(), "-");
    EXPECT_EQ(d.aMnuHelp(2).Caption(), "&About " + Effect() + "...");
    EXPECT_TRUE(d.linGray.Visible() && d.linWhite.Visible());
    // The white line spans the full inner width of the dialog.
    EXPECT_EQ(d.linWhite.X2(), static_cast<vb::Long>(d.ScaleWidth()));
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
}

TEST_F(Dialog, LoadShowsTheStoredSettings) {
    struct Row {
        const char* what;
        pztest::Keys stored;
        vb::Integer speed;  // 0: the deliverable's default
        const char* text;   // nullptr: the default's text
        bool four, six, fillIn;
    };
    // The rows cover an empty section giving the default, stored values shown as stored, a grid
    // other than 4x4 or 6x6 leaving both options clear, and a stored 11 snapped to 10 on load as
    // if stepped from 1.
    const Row rows[] = {
        {"empty section", {}, 0, nullptr, true, false, true},
        {"stored values", {{"Speed", "1"}, {"NumberOfCircles", "6x6"}, {"DoNotFillIn", "0"}}, 1, "1 millisecond", false,
         true, false},
        {"an unknown grid selects no option", {{"Speed", "250"}, {"NumberOfCircles", "3x3"}}, 250, "250 milliseconds",
         false, false, true},
        {"a stored 11 shows as 10", {{"Speed", "11"}}, 10, "10 milliseconds", true, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::filesystem::remove(ini());
        Store(r.stored);
        frmSetup d;
        d.Show();
        // A zero row speed stands for the effect's default.
        const vb::Integer speed = r.speed ? r.speed : Default();
        EXPECT_EQ(d.aHScrollBars(0).Value(), speed);
        EXPECT_EQ(SpeedText(d), r.text ? std::string(r.text) : vb::Str(speed) + " milliseconds");
        if (Huetile()) {
            EXPECT_EQ(d.aOptButtons(0).Value() != 0, r.four);
            EXPECT_EQ(d.aOptButtons(1).Value() != 0, r.six);
            EXPECT_EQ(d.aChkBoxes(0).Value(), r.fillIn ? vb::vbChecked : vb::vbUnchecked);
        }
    }
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
}

// One step of 10 or 100 from 1 lands on 10 or 100, by arrow, trough or drag.
TEST_F(Dialog, SpeedSnapsToTensAndHundreds) {
    struct Row {
        const char* how;
        vb::Integer target;
        bool dragging;
        vb::Integer shown;
        const char* text;
    };
    // Only the values one step from 1 reaches, 11 and 101, are pulled down to the round 10 and
    // 100, whether by arrow, trough or drag. A drag onto 12 stays 12.
    const Row rows[] = {
        {"right arrow", 11, false, 10, "10 milliseconds"},
        {"right trough", 101, false, 100, "100 milliseconds"},
        {"dragged onto 11", 11, true, 10, "10 milliseconds"},
        {"dragged onto 12", 12, true, 12, "12 milliseconds"},
        {"back to 1", 1, false, 1, "1 millisecond"},
    };
    frmSetup d;
    d.Show();
    auto& bar = d.aHScrollBars(0);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.how);
        // The bar starts at 1, or at 500 when the target is 1, so every row is a real change of
        // value.
        bar.Value(r.target == 1 ? 500 : 1);
        bar.UserValue(r.target, r.dragging);
        EXPECT_EQ(bar.Value(), r.shown);
        EXPECT_EQ(SpeedText(d), r.text);
    }
}

// Restore changes only the dialog; every way to close it without OK leaves
// the file byte for byte and ends with the pointer shown and the system saver on.
TEST_F(Dialog, RestoreThenCloseWritesNothing) {
    struct Way {
        const char* name;
        std::function<void(frmSetup&)> close;
    };
    // The three ways to leave the dialog without OK: Cancel, the Exit menu item and unloading the
    // form.
    const Way ways[] = {
        {"Cancel", [](frmSetup& d) { d.aCmdButtons(1).Value(vb::True); }},
        {"Exit", [](frmSetup& d) { d.aMnuFile(2).Trigger(); }},
        {"close button", [](frmSetup& d) { d.Unload(); }},
    };
    // A stored Version is part of the bytes compared, so even a rewrite of the version alone would
    // fail the check.
    Store({{"Speed", "40"}, {"NumberOfCircles", "6x6"}, {"DoNotFillIn", "0"}, {"Version", "2.0"}});
    const std::string before = ReadBytes(ini());
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        vb::hooks::ResetSpi();
        // The pointer starts hidden at -1, so the count of 0 after closing shows the dialog showed
        // it again.
        vb::hooks::ResetCursor(-1);
        frmSetup d;
        d.Show();
        // Restore the Default Values resets the controls and the dialog's own fields but writes
        // nothing.
        d.aMnuFile(0).Trigger();
        EXPECT_EQ(d.aHScrollBars(0).Value(), Default());
        EXPECT_EQ(SpeedText(d), vb::Str(Default()) + " milliseconds");
        if (Huetile()) {
            EXPECT_TRUE(d.aOptButtons(0).Value());
            EXPECT_FALSE(d.aOptButtons(1).Value());
            EXPECT_EQ(d.aChkBoxes(0).Value(), vb::vbChecked);
            EXPECT_EQ(d.NumberOfCircles, "4x4");
            EXPECT_EQ(d.DoNotFillIn, vb::True);
        }
        EXPECT_TRUE(Ends([&] { w.close(d); }));
        EXPECT_EQ(ReadBytes(ini()), before);
        EXPECT_EQ(vb::hooks::ScreenSaveActive(), -1);
        EXPECT_EQ(vb::hooks::CursorCount(), 0);
    }
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
}

// OK stores what the saver window then reads.
TEST_F(Dialog, OkWritesWhatTheSaverReads) {
    frmSetup d;
    d.Show();
    d.aHScrollBars(0).Value(730);
    if (Huetile()) {
        d.aOptButtons(1).Value(vb::True);
        d.aChkBoxes(0).Value(vb::vbUnchecked);
    }
    EXPECT_TRUE(Ends([&] { d.aCmdButtons(0).Value(vb::True); }));
    EXPECT_EQ(vb::hooks::ScreenSaveActive(), -1);
    const std::string section = "[" + saver::SettingsSection() + "]\n";
    // The whole file in order: Speed, the Huetile keys when present, PWProtected=0, then the
    // program's Version.
    EXPECT_EQ(FileText(), section + "Speed=730\n" + (Huetile() ? "NumberOfCircles=6x6\nDoNotFillIn=0\n" : "") +
                              "PWProtected=0\nVersion=" + saver::ProgramVersion + "\n");

    // Set back to false so that IniRead below reads the file just written, the way the saver
    // window would.
    saver::SettingsLoaded = vb::False;
    puzzle::frmSaver w;
    w.IniRead();
    EXPECT_EQ(w.Speed, 730);
    // Outside Huetile nothing sets the grid, so it stays empty; DoNotFillIn reads false in both
    // cases.
    EXPECT_EQ(w.NumberOfCircles, Huetile() ? "6x6" : "");
    EXPECT_EQ(w.DoNotFillIn, vb::False);
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
}

TEST_F(Dialog, SolvingThePuzzleHelp) {
    frmSetup d;
    d.Show();
    d.aMnuHelp(0).Trigger();
    auto& calls = vb::hooks::MsgBoxCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].title, "Help - Solving the Puzzle");
    EXPECT_EQ(calls[0].buttons, vb::vbOKOnly) << "no icon, one OK button";
    std::string expected =
        "To try to Solve the puzzle, press S.\r\n\r\nUse the arrow keys to slide the blank\r\n"
        "puzzle piece around.  It will have a\r\nred and green border around it.\r\n\r\n"
        "Press any other non-keypad key to\r\nreturn to Saver Mode.  The puzzle\r\n"
        "will then be solved automatically.";
    // Huetile adds a paragraph on leaving the last row and column unfilled.
    if (Huetile())
        expected +=
            "\r\n\r\nThe circles in the bottom row and the\r\nright column can be left unfilled to\r\n"
            "make it easier to solve the puzzle\r\n(under 'Color Options').";
    EXPECT_EQ(calls[0].prompt, expected);
}

// A stored speed the bar cannot show stops the load with the report, and
// the process ends; one beyond 16 bits is first reported by the reader,
// which goes on.
TEST_F(Dialog, SpeedTheBarRefusesEndsTheLoad) {
    struct Row {
        const char* stored;
        std::vector<std::string> reports;  // description|procedure|action
    };
    // Stored 5000 and 0 lie outside the bar's 1 to 1000 range, so Form_Load aborts. Stored 40000
    // passes the 16-bit limit, so IniRead first reports Overflow and resumes, and then the load
    // aborts as well.
    const Row rows[] = {
        {"5000", {"\"Invalid property value\"|Form_Load|Aborting..."}},
        {"0", {"\"Invalid property value\"|Form_Load|Aborting..."}},
        {"40000",
         {"\"Overflow\"|IniRead|Attempting to resume...", "\"Invalid property value\"|Form_Load|Aborting..."}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stored);
        std::filesystem::remove(ini());
        Store({{"Speed", r.stored}});
        vb::hooks::MsgBoxCalls().clear();
        vb::hooks::ResetSpi();
        frmSetup d;
        EXPECT_TRUE(Ends([&] { d.Show(); }));
        EXPECT_EQ(vb::hooks::ScreenSaveActive(), -1);
        const auto& calls = vb::hooks::MsgBoxCalls();
        ASSERT_EQ(calls.size(), r.reports.size());
        for (size_t i = 0; i < calls.size(); ++i) {
            const std::string& e = r.reports[i];
            // Each expected report is written as description|procedure|action and split at the two
            // bars.
            const auto a = e.find('|'), b = e.find('|', a + 1);
            // The prompt puts the description first, then the module and procedure names on
            // tab-separated lines, then the action.
            EXPECT_EQ(calls[i].prompt, e.substr(0, a) + "\r\n\r\nModule Name:  \tfrmSetup\r\nProcedure Name:  \t" +
                                           e.substr(a + 1, b - a - 1) + "\r\n\r\n" + e.substr(b + 1));
            EXPECT_EQ(calls[i].title, Effect() + " - Error");
        }
    }
}
