// The settings dialog of both builds: its layout, the texts and snapping of
// its bars, Restore, and what OK, Cancel and the keyboard leave in the file.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>

#include "Fixture.h"
#include "kaleidoscope/frmSetup.h"
#include "tests/support/Keyboard.h"

using kaleidoscope::frmSetup;
using kstest::Keys;

namespace {

class Dialog : public kstest::Kaleidoscope {
protected:
    // The setup dialog runs with an empty command line, replacing the fixture's /s.
    Dialog() { vb::SetCommandLine(""); }
    // Sends the key to whichever widget holds focus, as a user's keystroke would reach it; with no
    // focused widget the assertion fails the test instead of dereferencing null.
    static void Press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        saver_test::SendKey(w, key, text, mods);
    }
    // Focus arrives only after the shown window is processed; this waits at most about 2000 ms and
    // leaves the check to the caller.
    static void WaitForFocus(vb::Control& c) {
        QElapsedTimer limit;
        limit.start();
        vb::WaitUntil([&] { return c.HasFocus() || limit.elapsed() > 2000; });
    }
};

}  // namespace

TEST_F(Dialog, Layout) {
    frmSetup d;
    d.Show();
    EXPECT_EQ(d.Caption(), saver::EffectName + " Setup");
    EXPECT_EQ(d.Width(), 6390);
    EXPECT_EQ(d.Height(), 3315);
    d.Move(0, 0, 9000, 9000);  // a user's resize snaps back
    EXPECT_EQ(d.Width(), 6390);
    EXPECT_EQ(d.Height(), 3315);

    struct BarRow {
        vb::Integer index, min, max, small, large;
        vb::Long top;
    };
    // Bar 0 is the speed, 1 to 1000 with steps 10 and 100, and bar 1 the clear-screen interval, 0
    // to 60 with steps 1 and 5.
    for (BarRow b : {BarRow{0, 1, 1000, 10, 100, 240}, BarRow{1, 0, 60, 1, 5, 1440}}) {
        auto& bar = d.aHScrollBars(b.index);
        EXPECT_EQ(bar.Min(), b.min);
        EXPECT_EQ(bar.Max(), b.max);
        EXPECT_EQ(bar.SmallChange(), b.small);
        EXPECT_EQ(bar.LargeChange(), b.large);
        EXPECT_EQ(d.aFrames(b.index).Top(), b.top);
        EXPECT_TRUE(d.aFrames(b.index).ShownOnScreen());
    }
    // Labels 1 and 4 show the bars' current values and change with them, so they are skipped here.
    const char* captions[] = {"Fast", nullptr, "Slow", "0", nullptr, "60"};
    for (vb::Integer i = 0; i < 6; ++i) {
        if (captions[i]) {
            EXPECT_EQ(d.aLabels(i).Caption(), captions[i]);
        }
    }
    EXPECT_EQ(d.aFrames(0).Caption(), "Speed");
    EXPECT_EQ(d.aFrames(1).Caption(), "Clear Screen Interval");
    EXPECT_EQ(d.aChkBoxes(0).Caption(), "&Blank Screen");
    EXPECT_TRUE(d.aChkBoxes(0).ShownOnScreen());
    EXPECT_FALSE(d.aFrames(2).ShownOnScreen());
    EXPECT_EQ(d.aCmdButtons(0).Caption(), "&OK");
    EXPECT_TRUE(d.aCmdButtons(0).Default());
    EXPECT_EQ(d.aCmdButtons(1).Caption(), "&Cancel");
    EXPECT_EQ(d.aCmdButtons(2).Enabled(), vb::False);
    EXPECT_EQ(d.aMnuFile(0).Caption(), "&Restore the Default Values");
    EXPECT_EQ(d.aMnuFile(2).Caption(), "E&xit");
    EXPECT_EQ(d.aMnuHelp(0).Caption(), "&About " + saver::EffectName + "...");
    EXPECT_TRUE(d.linGray.Visible() && d.linWhite.Visible());
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
    // Unloading ends the program, so it is wrapped in Ends to keep the test running.
    Ends([&] { d.Unload(); });
}

TEST_F(Dialog, FirstRunShowsTheBuildsDefaults) {
    frmSetup d;
    d.Show();
    // The line build starts at 100 ms and every 5 seconds, the point build at 1 ms and every 60
    // seconds.
    if (LineFigure()) {
        EXPECT_EQ(d.aHScrollBars(0).Value(), 100);
        EXPECT_EQ(d.aLabels(1).Caption(), "100 milliseconds");
        EXPECT_EQ(d.aHScrollBars(1).Value(), 5);
        EXPECT_EQ(d.aLabels(4).Caption(), "Every 5 seconds");
    } else {
        EXPECT_EQ(d.aHScrollBars(0).Value(), 1);
        EXPECT_EQ(d.aLabels(1).Caption(), "1 millisecond");
        EXPECT_EQ(d.aHScrollBars(1).Value(), 60);
        EXPECT_EQ(d.aLabels(4).Caption(), "Every 60 seconds");
    }
    EXPECT_EQ(d.aChkBoxes(0).Value(), vb::vbChecked);
    Ends([&] { d.Unload(); });
}

TEST_F(Dialog, BarTextsAndTheSpeedsSnapping) {
    frmSetup d;
    d.Show();
    auto& speed = d.aHScrollBars(0);
    struct Row {
        vb::Integer set, value;
        const char* text;
    };
    // 11 and 101 are where one step from 1 lands: the speed keeps to 10 and 100.
    for (Row r : {Row{1, 1, "1 millisecond"}, Row{11, 10, "10 milliseconds"}, Row{101, 100, "100 milliseconds"},
                  Row{20, 20, "20 milliseconds"}, Row{1000, 1000, "1000 milliseconds"}}) {
        speed.Value(r.set);
        EXPECT_EQ(speed.Value(), r.value);
        EXPECT_EQ(d.aLabels(1).Caption(), r.text);
    }
    auto& interval = d.aHScrollBars(1);
    // Only 0 reads Never and only 1 takes the singular; every other value reads "Every n seconds".
    for (auto [v, text] : {std::pair<vb::Integer, const char*>{0, "Never"}, {1, "Every second"},
                           {2, "Every 2 seconds"}, {60, "Every 60 seconds"}}) {
        interval.Value(v);
        EXPECT_EQ(d.aLabels(4).Caption(), text);
    }
    Ends([&] { d.Unload(); });
}

TEST_F(Dialog, RestoreThenOkStoresEveryDefaultAndKeepsThePasswordFlag) {
    // A Version of 2.5 keeps the stored values, so the dialog opens on 730 rather than the build's
    // default.
    Store({{"BlankScreen", "0"}, {"Speed", "730"}, {"ClearScreenInterval", "17"}, {"Version", "2.5"}});
    frmSetup d;
    d.Show();
    ASSERT_EQ(d.aHScrollBars(0).Value(), 730);
    d.aChkBoxes(1).Value(vb::vbChecked);  // the hidden group's flag
    // Menu item 0 is Restore: it resets the bars, labels and first check box in the dialog only,
    // and the file keeps 730 until OK.
    d.aMnuFile_Click(0);
    const kaleidoscope::Settings expected = kaleidoscope::EffectDefaults();
    EXPECT_EQ(d.aHScrollBars(0).Value(), expected.Speed);
    EXPECT_EQ(d.aHScrollBars(1).Value(), expected.ClearScreenInterval);
    EXPECT_EQ(d.aChkBoxes(0).Value(), vb::vbChecked);
    // Restore leaves the second check box as set, which is why OK writes PWProtected as 1.
    EXPECT_EQ(d.aChkBoxes(1).Value(), vb::vbChecked);
    EXPECT_EQ(d.aLabels(1).Caption(), LineFigure() ? "100 milliseconds" : "1 millisecond");
    EXPECT_EQ(d.aLabels(4).Caption(), LineFigure() ? "Every 5 seconds" : "Every 60 seconds");
    EXPECT_EQ(Stored("Speed"), "730");  // nothing written yet

    // OK writes the whole section, Version included, and then ends the program.
    EXPECT_TRUE(Ends([&] { d.aCmdButtons_Click(0); }));
    EXPECT_EQ(Stored("BlankScreen"), "1");
    EXPECT_EQ(Stored("PWProtected"), "1");
    EXPECT_EQ(Stored("Speed"), std::to_string(expected.Speed));
    EXPECT_EQ(Stored("ClearScreenInterval"), std::to_string(expected.ClearScreenInterval));
    EXPECT_EQ(Stored("Version"), "2.5");
}

TEST_F(Dialog, RestoreThenCancelLeavesTheFileAlone) {
    Store({{"BlankScreen", "0"}, {"Speed", "730"}, {"ClearScreenInterval", "17"}, {"Version", "2.5"}});
    // The raw bytes are kept to show that Cancel rewrites nothing, not even the key order.
    const std::string before = ReadBytes(ini());
    frmSetup d;
    d.Show();
    d.aMnuFile_Click(0);
    EXPECT_TRUE(Ends([&] { d.aCmdButtons_Click(1); }));
    EXPECT_EQ(ReadBytes(ini()), before);
    EXPECT_EQ(vb::hooks::SpiCalls().back().param, -1);  // closing switches the system's saver back on
}

TEST_F(Dialog, AStoredValueTheBarsRefuseEndsTheLoad) {
    // 61 is one above the interval bar's maximum of 60, so assigning it fails in Form_Load, which
    // shows the report and ends.
    Store({{"ClearScreenInterval", "61"}, {"Version", "2.5"}});
    frmSetup d;
    EXPECT_TRUE(Ends([&] { d.Show(); }));
    ASSERT_EQ(vb::hooks::MsgBoxCalls().size(), 1u);
    const std::string& text = vb::hooks::MsgBoxCalls()[0].prompt;
    EXPECT_NE(text.find("\"Invalid property value\""), std::string::npos) << text;
    EXPECT_NE(text.find("Form_Load"), std::string::npos);
}

TEST_F(Dialog, DrivenByTheKeyboard) {
    frmSetup d;
    d.Show();
    // The dialog opens on the speed bar and Tab walks the design order.
    WaitForFocus(d.aHScrollBars(0));
    ASSERT_TRUE(d.aHScrollBars(0).HasFocus());
    Press(Qt::Key_Right);  // one small step from the first run's value
    // One small step from the first-run value: the line build goes from 100 to 110; the point
    // build's 1 becomes 10, not 11, because the speed snaps there.
    const vb::Integer speed = LineFigure() ? 110 : 10;
    EXPECT_EQ(d.aHScrollBars(0).Value(), speed);
    Press(Qt::Key_Tab);
    ASSERT_TRUE(d.aHScrollBars(1).HasFocus());
    Press(Qt::Key_Left);
    // Left takes one second off the first-run interval: 5 becomes 4 and 60 becomes 59.
    const vb::Integer interval = LineFigure() ? 4 : 59;
    EXPECT_EQ(d.aLabels(4).Caption(), "Every " + std::to_string(interval) + " seconds");
    Press(Qt::Key_Tab);
    ASSERT_TRUE(d.aChkBoxes(0).HasFocus());
    Press(Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_EQ(d.aChkBoxes(0).Value(), vb::vbUnchecked);
    Press(Qt::Key_Tab);
    ASSERT_TRUE(d.aCmdButtons(0).HasFocus());
    Press(Qt::Key_Tab);
    ASSERT_TRUE(d.aCmdButtons(1).HasFocus());
    Press(Qt::Key_Tab);
    // Tab wraps from Cancel back to the speed bar, passing over the disabled third button.
    ASSERT_TRUE(d.aHScrollBars(0).HasFocus());

    // Enter presses the default button, OK, wherever the focus is.
    vb::hooks::ResetEnded();
    Press(Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_TRUE(vb::hooks::Ended());
    EXPECT_EQ(Stored("BlankScreen"), "0");
    // PWProtected is 0 because the second check box was never set here.
    EXPECT_EQ(Stored("PWProtected"), "0");
    EXPECT_EQ(Stored("Speed"), std::to_string(speed));
    EXPECT_EQ(Stored("ClearScreenInterval"), std::to_string(interval));
    EXPECT_EQ(Stored("Version"), "2.5");
}
