// The settings dialog of both builds: its layout, the speed bar's snapping
// and text, Restore, and OK driven by keys.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <functional>

#include "Fixture.h"
#include "trailsworms/frmSetup.h"

namespace tw = trailsworms;
using tw::frmSetup;

namespace {

class Dialog : public twtest::TrailsWorms {
protected:
    Dialog() { vb::SetCommandLine(""); }
    static bool Ends(const std::function<void()>& f) {
        vb::hooks::ResetEnded();
        try {
            f();
        } catch (const vb::ProgramEnded&) {
        }
        return vb::hooks::Ended();
    }
    static void Press(QWidget* w, Qt::Key key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &release);
    }
};

}  // namespace

TEST_F(Dialog, LayoutPerBuild) {
    frmSetup d;
    d.Load();
    EXPECT_EQ(d.Caption(), saver::EffectName + " Setup");
    EXPECT_EQ(d.aCmdButtons(4).Caption(), Zudidu() ? "Sh&apes..." : "DrawMode...");
    EXPECT_EQ(d.aCmdButtons(2).Caption(), "Op&tions...");
    EXPECT_EQ(d.aMnuTop(1).Caption(), "&Help");
    EXPECT_EQ(d.aMnuHelp(0).Caption(), "&Useful Keys...");
    EXPECT_EQ(d.aMnuHelp(0).Visible(), vb::CBool(Zudidu()));
    EXPECT_EQ(d.aMnuHelp(1).Visible(), vb::CBool(Zudidu()));
    EXPECT_EQ(d.aMnuHelp(2).Caption(), "&About " + saver::EffectName + "...");
    EXPECT_EQ(d.aMnuFile(0).Caption(), "&Restore the Default Values");
    EXPECT_EQ(d.aChkBoxes(0).Value(), Zudidu() ? vb::vbChecked : vb::vbUnchecked);
    EXPECT_EQ(d.aHScrollBars(0).Value(), 50);
    EXPECT_EQ(d.aLabels(1).Caption(), "50 milliseconds");
    EXPECT_EQ(d.aFrames(1).Visible(), vb::False) << "the password group stays hidden";
    EXPECT_EQ(d.aCmdButtons(3).Enabled(), vb::False);
    EXPECT_EQ(d.linGray.Visible(), vb::True);
    d.Form_Resize();
    EXPECT_EQ(d.Width(), frmSetup::OuterWidth);
    EXPECT_EQ(d.Height(), frmSetup::OuterHeight);
    EXPECT_TRUE(Ends([&] { d.Unload(); }));
}

TEST_F(Dialog, UsefulKeysHelp) {
    if (!Zudidu()) GTEST_SKIP() << "the Zudidu build's item";
    frmSetup d;
    d.Load();
    d.aMnuHelp(0).Trigger();
    ASSERT_EQ(vb::hooks::MsgBoxCalls().size(), 1u);
    EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].title, "Help - Useful Keys");
    EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].buttons, vb::vbOKOnly);
    EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].prompt,
              "Active keys while the screen saver is running:\r\n\r\nPress S to change the Shape.\r\n"
              "Press C to change the Color.\r\nPress L to Lock in the current shape until\r\n      the S key is pressed.");
    EXPECT_TRUE(Ends([&] { d.Unload(); }));
}

// The steps of 10 and 100 from 1 land on whole tens and hundreds.
TEST_F(Dialog, SpeedSnapsAndSaysWhatItMeans) {
    struct Row {
        vb::Integer set, value;
        const char* text;
    };
    const Row rows[] = {{11, 10, "10 milliseconds"}, {101, 100, "100 milliseconds"}, {1, 1, "1 millisecond"},
                        {21, 21, "21 milliseconds"}, {1000, 1000, "1000 milliseconds"}};
    frmSetup d;
    d.Load();
    for (const Row& r : rows) {
        d.aHScrollBars(0).Value(r.set);
        EXPECT_EQ(d.aHScrollBars(0).Value(), r.value) << r.set;
        EXPECT_EQ(d.aLabels(1).Caption(), r.text) << r.set;
    }
    EXPECT_TRUE(Ends([&] { d.Unload(); }));
}

// Restore sets every value of its column, both builds' ones; it keeps the
// shape choices and the protection flag, and writes nothing.
TEST_F(Dialog, RestoreSetsEveryDefaultAndWritesNothing) {
    Store({{"BlankScreen", Zudidu() ? "0" : "1"}, {"PWProtected", "1"}, {"Speed", "300"}, {"Version", "2.5"}});
    const std::string before = ReadBytes(ini());
    frmSetup d;
    d.Load();
    tw::ShapeDuration = 40;
    tw::ColorDuration = 30;
    tw::TrailLength = 200;
    tw::NumberOfWorms = 90;
    tw::WormWidth = 15;
    tw::WormLength = 80;
    tw::DrawModeFlags.fill(vb::True);
    tw::Ellipse = vb::False;
    tw::X = vb::True;
    d.aMnuFile(0).Trigger();
    EXPECT_EQ(tw::Speed, 50);
    EXPECT_EQ(tw::BlankScreen, vb::CBool(Zudidu()));
    EXPECT_EQ(tw::ShapeDuration, 15);
    EXPECT_EQ(tw::ColorDuration, 1);
    EXPECT_EQ(tw::TrailLength, 35);
    EXPECT_EQ(tw::NumberOfWorms, 25);
    EXPECT_EQ(tw::WormWidth, 6);
    EXPECT_EQ(tw::WormLength, 40);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(tw::DrawModeFlags[static_cast<size_t>(i)], vb::False) << i;
    EXPECT_EQ(tw::Ellipse, vb::False) << "shape choices stay";
    EXPECT_EQ(tw::X, vb::True);
    EXPECT_EQ(saver::PasswordProtected, vb::True);
    EXPECT_EQ(d.aHScrollBars(0).Value(), 50);
    EXPECT_EQ(d.aLabels(1).Caption(), "50 milliseconds");
    EXPECT_EQ(d.aChkBoxes(0).Value(), Zudidu() ? vb::vbChecked : vb::vbUnchecked);
    EXPECT_EQ(d.aChkBoxes(1).Value(), vb::vbChecked);
    EXPECT_EQ(ReadBytes(ini()), before);
    EXPECT_TRUE(Ends([&] { d.aMnuFile(2).Trigger(); })) << "Exit";
    EXPECT_EQ(ReadBytes(ini()), before);
}

// A user's way through: Space toggles Blank Screen, End takes the bar to
// its slow end, Enter is OK, which stores the section and ends.
TEST_F(Dialog, KeysThenOkStoreTheSection) {
    frmSetup d;
    d.Show();
    Press(d.aChkBoxes(0).Widget(), Qt::Key_Space, " ");
    EXPECT_EQ(d.aChkBoxes(0).Value(), Zudidu() ? vb::vbUnchecked : vb::vbChecked);
    Press(d.aHScrollBars(0).Widget(), Qt::Key_End);
    EXPECT_EQ(d.aHScrollBars(0).Value(), 1000);
    EXPECT_EQ(d.aLabels(1).Caption(), "1000 milliseconds");
    Press(d.aHScrollBars(0).Widget(), Qt::Key_Return, "\r");
    EXPECT_TRUE(vb::hooks::Ended());
    EXPECT_EQ(Stored("BlankScreen"), Zudidu() ? "0" : "1");
    EXPECT_EQ(Stored("Speed"), "1000");
    EXPECT_EQ(Stored("Version"), "2.5");
    EXPECT_EQ(Stored("Password.QLMSavers", "ScreenSaver"), "");
}

// A stored speed the bar refuses ends the program at the dialog's load.
TEST_F(Dialog, SpeedOutsideTheBarEndsTheLoad) {
    Store({{"Speed", "0"}});
    frmSetup d;
    EXPECT_TRUE(Ends([&] { d.Load(); }));
    ASSERT_EQ(vb::hooks::MsgBoxCalls().size(), 1u);
    EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].prompt,
              "\"Invalid property value\"\r\n\r\nModule Name:  \tfrmSetup\r\nProcedure Name:  \tForm_Load\r\n\r\nAborting...");
}
