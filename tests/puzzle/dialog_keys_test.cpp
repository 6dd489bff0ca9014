// The puzzle's settings dialog as a user drives it, by keys alone.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <functional>

#include "Fixture.h"
#include "puzzle/frmSetup.h"
#include "tests/support/Keyboard.h"

using puzzle::frmSetup;

namespace {

class DialogKeys : public pztest::Puzzle {
protected:
    // An empty command line opens the settings dialog instead of the saver the fixture's /s would
    // start.
    DialogKeys() { vb::SetCommandLine(""); }
    static std::string SpeedText(frmSetup& d) { return d.aLabels(1).Caption(); }
};

}  // namespace

// The dialog as a user drives it by keys: the arrows move the bar, Tab
// reaches the circle options, Space ticks, Enter presses OK.
TEST_F(DialogKeys, ArrowsTabSpaceAndEnter) {
    // Sends the key to whichever widget holds focus, then pumps events so the dialog's handlers
    // have run before the next check.
    auto key = [](int k, const QString& text = {}) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        saver_test::SendKey(w, k, text);
        vb::DoEvents();
    };
    Store({{"Speed", "1"}});
    frmSetup d;
    d.Show();
    // The window must be active for SetFocus to land on the bar; the assertion below stops the
    // test if it did not.
    d.Widget()->activateWindow();
    d.aHScrollBars(0).SetFocus();
    vb::DoEvents();
    ASSERT_TRUE(d.aHScrollBars(0).HasFocus());
    // A small step of 10 from 1 would reach 11, and the bar snaps that to 10.
    key(Qt::Key_Right);

    EXPECT_EQ(d.aHScrollBars(0).Value(), 10) << "one small step from 1";
    EXPECT_EQ(SpeedText(d), "10 milliseconds");
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_Left);
    // Right, right, left: 10 to 20 to 30 and back to 20.
    EXPECT_EQ(d.aHScrollBars(0).Value(), 20);
    key(Qt::Key_PageDown);
    EXPECT_EQ(d.aHScrollBars(0).Value(), 120) << "one large step";
    if (Huetile()) {
        key(Qt::Key_Tab);
        ASSERT_TRUE(d.aOptButtons(0).HasFocus() || d.aOptButtons(1).HasFocus());
        d.aOptButtons(1).SetFocus();
        key(Qt::Key_Space, " ");
        EXPECT_TRUE(d.aOptButtons(1).Value());
        key(Qt::Key_Tab);
        ASSERT_TRUE(d.aChkBoxes(0).HasFocus());
        key(Qt::Key_Space, " ");
        EXPECT_EQ(d.aChkBoxes(0).Value(), vb::vbUnchecked);
    }
    key(Qt::Key_Tab);
    EXPECT_TRUE(d.aCmdButtons(0).HasFocus()) << "OK follows the settings in the tab order";
    // Enter presses the default OK button, which saves and ends the process.
    EXPECT_TRUE(Ends([&] { key(Qt::Key_Return, "\r"); }));
    EXPECT_EQ(Stored("Speed"), "120");
    // Only Huetile writes the grid and fill keys; other effect names leave them out of the file.
    EXPECT_EQ(Stored("NumberOfCircles"), Huetile() ? "6x6" : "<missing>");
    EXPECT_EQ(Stored("DoNotFillIn"), Huetile() ? "0" : "<missing>");
    EXPECT_EQ(Stored("Version"), saver::ProgramVersion);
}
