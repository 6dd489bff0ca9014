// The settings dialog of both builds: its layout, the speed bar's snapping
// and text, Restore, and OK driven by keys, alone and through the shapes
// and options dialogs.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <functional>

#include "Driving.h"
#include "Fixture.h"
#include "tests/support/Keyboard.h"
#include "trailsworms/frmOptions.h"
#include "trailsworms/frmSetup.h"
#include "trailsworms/frmShapes.h"

namespace tw = trailsworms;
using tw::frmSetup;

namespace {

class Dialog : public twtest::TrailsWorms {
protected:
    Dialog() { vb::SetCommandLine(""); }
    static void Press(QWidget* w, Qt::Key key, const QString& text = {}) {
        saver_test::SendKey(w, key, text);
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

// The speed bar as the mouse moves it: the right arrow from 1 lands on 10,
// the trough right of the thumb on 100, the left arrow from 10 on 1.
TEST_F(Dialog, SpeedSnapsByArrowAndTroughClicks) {
    struct Row {
        vb::Integer start;
        QStyle::SubControl part;
        vb::Integer value;
        const char* text;
    };
    const Row rows[] = {{1, QStyle::SC_ScrollBarAddLine, 10, "10 milliseconds"},
                        {1, QStyle::SC_ScrollBarAddPage, 100, "100 milliseconds"},
                        {10, QStyle::SC_ScrollBarSubLine, 1, "1 millisecond"},
                        {100, QStyle::SC_ScrollBarAddPage, 200, "200 milliseconds"},
                        {300, QStyle::SC_ScrollBarSubPage, 200, "200 milliseconds"}};
    frmSetup d;
    d.Show();
    for (const Row& r : rows) {
        d.aHScrollBars(0).Value(r.start);
        twtest::ClickBar(d.aHScrollBars(0), r.part);
        EXPECT_EQ(d.aHScrollBars(0).Value(), r.value) << r.start;
        EXPECT_EQ(d.aLabels(1).Caption(), r.text) << r.start;
    }
    EXPECT_TRUE(Ends([&] { d.Unload(); }));
}

// A user's whole way by keys: Tab to "Options...", Space opens it; in it
// Page Down, Tab, Right, Tab, Page Down and Enter; Tab to the shapes
// button, Space; in it Space on the first box, Tab twice, Space, Enter;
// Tab to OK and Enter in the settings dialog. The file gets this build's keys in the
// writer's order with the protection flag and the password that were
// read, and the password still decodes to the same text.
TEST_F(Dialog, EveryDialogByKeysThenOkStoresInTheWritersOrder) {
    Store({{"PWProtected", "1"}, {"Speed", "30"}, {"Version", "2.5"}});
    saver::StoredPassword = "hunter2";
    saver::PasswordEncrypt();
    vb::WritePrivateProfileStringA("ScreenSaver", "Password.QLMSavers", saver::StoredPassword, "control.ini");
    saver::StoredPassword.clear();

    auto focusOn = [](vb::Form& f, vb::Control& c) {
        f.Widget()->activateWindow();
        c.SetFocus();
        vb::DoEvents();
    };
    frmSetup& d = vb::DefaultInstance<frmSetup>::Get();
    d.Show();
    focusOn(d, d.aHScrollBars(0));
    twtest::Key(Qt::Key_Tab);
    twtest::Key(Qt::Key_Tab);
    ASSERT_TRUE(d.aCmdButtons(2).HasFocus()) << "Options... follows the bar and Blank Screen";
    std::filesystem::remove(ini());  // the writer's order shows in a fresh file

    twtest::WhileModal<tw::frmOptions>([] { twtest::Key(Qt::Key_Space, " "); }, [&](tw::frmOptions& o) {
        focusOn(o, o.aHScrollBars(0));
        twtest::Key(Qt::Key_PageDown);
        twtest::Key(Qt::Key_Tab);
        ASSERT_TRUE(o.aHScrollBars(1).HasFocus());
        twtest::Key(Qt::Key_Right);
        twtest::Key(Qt::Key_Tab);
        ASSERT_TRUE(o.aHScrollBars(2).HasFocus());
        twtest::Key(Qt::Key_PageDown);
        twtest::Key(Qt::Key_Return, "\r");
    });
    if (Zudidu()) {
        EXPECT_EQ(tw::ShapeDuration, 20);
        EXPECT_EQ(tw::ColorDuration, 2);
        EXPECT_EQ(tw::TrailLength, 85);
    } else {
        EXPECT_EQ(tw::NumberOfWorms, 30);
        EXPECT_EQ(tw::WormWidth, 7);
        EXPECT_EQ(tw::WormLength, 50);
    }

    focusOn(d, d.aCmdButtons(2));
    twtest::Key(Qt::Key_Tab);
    ASSERT_TRUE(d.aCmdButtons(4).HasFocus());
    twtest::WhileModal<tw::frmShapes>([] { twtest::Key(Qt::Key_Space, " "); }, [&](tw::frmShapes& s) {
        focusOn(s, s.aChkBoxes(0));
        twtest::Key(Qt::Key_Space, " ");
        twtest::Key(Qt::Key_Tab);
        twtest::Key(Qt::Key_Tab);
        ASSERT_TRUE(s.aChkBoxes(2).HasFocus());
        twtest::Key(Qt::Key_Space, " ");
        twtest::Key(Qt::Key_Return, "\r");
    });

    focusOn(d, d.aCmdButtons(4));
    twtest::Key(Qt::Key_Tab);
    ASSERT_TRUE(d.aCmdButtons(0).HasFocus()) << "OK follows the shapes button";
    EXPECT_TRUE(Ends([] { twtest::Key(Qt::Key_Return, "\r"); }));
    const std::string entry = Stored("Password.QLMSavers", "ScreenSaver");
    const std::vector<std::string> own =
        Zudidu() ? std::vector<std::string>{"ShapeDuration=20", "ColorDuration=2", "TrailLength=85", "CheckMark=0",
                                            "Diamond=1", "Ellipse=0", "FlyingV=1", "Rectangle=1", "RightAngles=1",
                                            "Triangle=1", "WM=1", "X=1"}
                 : std::vector<std::string>{"NumberOfWorms=30", "WormWidth=7", "WormLength=50", "DrawMode2=1",
                                            "DrawMode3=0", "DrawMode4=1", "DrawMode5=0", "DrawMode6=0",
                                            "DrawMode7=0", "DrawMode8=0", "DrawMode9=0", "DrawMode10=0"};
    std::vector<std::string> expected{"[" + saver::SettingsSection() + "]", Zudidu() ? "BlankScreen=1" : "BlankScreen=0",
                                      "PWProtected=1", "Speed=30"};
    expected.insert(expected.end(), own.begin(), own.end());
    expected.insert(expected.end(), {"Version=2.5", "", "[ScreenSaver]", "Password.QLMSavers=" + entry});
    EXPECT_EQ(twtest::ReadLines(ini()), expected);
    saver::StoredPassword = entry;
    saver::PasswordDecrypt();
    EXPECT_EQ(saver::StoredPassword, "hunter2");
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
    vb::DoEvents();
}
