// What the message saver takes from the lists it has read: the font in
// which each kind of run draws, and the number of message keys the file
// holds, which the next write clears before it writes the lists anew.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "Fixture.h"
#include "Ink.h"
#include "message/FontAttributes.h"
#include "tests/support/Keyboard.h"

using namespace mtest;
using message::frmSaver;
using message::frmSetup;
using message::MessageFont;

namespace {

constexpr vb::Long kYellow = 0x00FFFF, kCyan = 0xFFFF00, kGreen = 0x00FF00, kMagenta = 0xFF00FF;

// Fonts far enough apart that the drawing tells them apart: by colour, and
// a 90-point capital stands more than twice as tall as a 30-point one.
const MessageFont kSmallGreen{"Courier New", 30, vb::False, vb::False, vb::False, vb::False, kGreen};
const MessageFont kLargeYellow{"Arial", 90, vb::True, vb::False, vb::False, vb::False, kYellow};
const MessageFont kSmallCyan{"Times New Roman", 30, vb::False, vb::False, vb::False, vb::False, kCyan};
const MessageFont kSmallMagenta{"Courier New", 30, vb::True, vb::False, vb::False, vb::False, kMagenta};

// The drawing at 90 points and at 30: the capital's ink is at least this
// many pixels high at 90 points, and at 30 points well below it.
constexpr int kTallInk = 70;

class ReadLists : public MessageTest {
protected:
    struct Entry {
        std::string text;
        MessageFont font;
    };
    void StoreLists(const std::vector<Entry>& single, const std::vector<Entry>& random, const char* randomMode) {
        std::vector<std::pair<std::string, std::string>> keys{{"Version", "2.5"},
                                                              {"RandomMessages", randomMode},
                                                              {"DefaultScreenSaverMessage", "1"},
                                                              {"NumberOfMessages", std::to_string(single.size())},
                                                              {"NumberOfRandomMessages", std::to_string(random.size())}};
        auto add = [&](const char* prefix, const std::vector<Entry>& list) {
            for (size_t i = 0; i < list.size(); ++i) {
                const std::string key = prefix + std::to_string(i + 1) + ")";
                keys.push_back({key, kSep + list[i].text});
                keys.push_back({key + " Font", message::FontAttributes(list[i].font)});
            }
        };
        add("Vivezov(", single);
        add("RandomMessage(", random);
        Store(keys);
    }

    // The settings run as Main starts it, with the dialog active and the
    // focus in the single list's edit box.
    static frmSetup& OpenDialog() {
        vb::SetCommandLine("");
        message::Main();
        frmSetup& d = Dialog();
        d.Widget()->activateWindow();
        d.aTxtBoxes(0).SetFocus();
        vb::DoEvents();
        return d;
    }
    // A key to whatever has the focus.
    static void Key(int key, const QString& text = {}) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr) << "nothing has the focus";
        saver_test::SendKey(w, key, text);
        vb::DoEvents();
    }
    // Space on a control, as a user who tabbed to it presses it.
    static void Press(vb::Control& c) {
        c.SetFocus();
        vb::DoEvents();
        ASSERT_TRUE(c.HasFocus());
        Key(Qt::Key_Space, " ");
    }

    // What the saver window shows once it has drawn.
    struct Shown {
        std::string face;
        float size = 0;
        Box ink;
        std::set<vb::Long> colours;
    };
    static Shown WhatIsShown(const frmSaver& w) {
        return {w.Font().Name, w.Font().Size, Inked(w), InkColours(w)};
    }
    static void ExpectDrawnIn(const Shown& s, const MessageFont& font, vb::Long not_colour) {
        EXPECT_EQ(s.face, font.Name);
        EXPECT_FLOAT_EQ(s.size, font.Size);
        EXPECT_TRUE(s.colours.count(font.Color)) << "drawn in the entry's colour";
        EXPECT_FALSE(s.colours.count(not_colour)) << "not in the other list's colour";
        if (font.Size >= 90)
            EXPECT_GE(s.ink.height(), kTallInk) << "drawn at the entry's size";
        else
            EXPECT_LT(s.ink.height(), kTallInk) << "drawn at the entry's size";
    }
};

}  // namespace

// A saver run in single mode draws the default message in the single
// list's font: reading the random list, which selects its first entry, must
// not put that entry's font in force.
TEST_F(ReadLists, SingleModeDrawsInTheSingleListsFont) {
    StoreLists({{"H", kLargeYellow}}, {{"H", kSmallCyan}}, "0");
    vb::SetCommandLine("/s");
    message::Main();
    frmSaver& w = Saver();
    ASSERT_TRUE(w.aTimers(frmSaver::DrawTimer).Enabled());
    w.aTimers(frmSaver::DrawTimer).Tick();
    ASSERT_EQ(message::CurrentMessage, "H");
    ExpectDrawnIn(WhatIsShown(w), kLargeYellow, kCyan);
}

// Display of the single list shows the selected entry in that entry's own
// font, even when a pick in the random list put another font in force
// since that entry was selected.
TEST_F(ReadLists, DisplayDrawsTheSelectedEntryInItsOwnFont) {
    StoreLists({{"H", kSmallGreen}, {"H", kLargeYellow}}, {{"r", kSmallMagenta}, {"H", kSmallCyan}}, "0");
    frmSetup& d = OpenDialog();
    ASSERT_TRUE(d.aTxtBoxes(0).HasFocus());
    Key(Qt::Key_Down);  // the second single message
    ASSERT_EQ(d.cboMessage.ListIndex(), 1);
    Press(d.aChkBoxes(2));  // to the random list
    ASSERT_TRUE(d.aTxtBoxes(1).HasFocus());
    Key(Qt::Key_Down);  // the second random message: its font is now the current one
    ASSERT_EQ(d.cboMessageRandom.ListIndex(), 1);
    ASSERT_EQ(message::CurrentFont, kSmallCyan);
    Press(d.aChkBoxes(2));  // back to the single list, its selection as it was
    ASSERT_TRUE(d.aFrames(0).Visible());

    // The saver window runs modally; once it has drawn, a key ends the display.
    Shown shown;
    bool drawn = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (drawn || !vb::DefaultInstance<frmSaver>::Exists() || !Saver().Visible()) return;
        if (Inked(Saver()).isEmpty()) return;
        drawn = true;
        shown = WhatIsShown(Saver());
        saver_test::SendKey(Saver().Widget(), Qt::Key_X, "x");
    });
    watch.start(10);
    Press(d.aCmdButtons(2));
    watch.stop();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(message::CurrentMessage, "H");
    ExpectDrawnIn(shown, kLargeYellow, kCyan);
    EXPECT_TRUE(d.Loaded() && d.Visible()) << "the display returns to the dialog";
}

// The reader records how many message keys the file holds, so that a list
// shrunk straight after the read and saved leaves none of the old keys.
TEST_F(ReadLists, ShrinkingStraightAfterTheReadLeavesNoStaleKeys) {
    StoreLists({{"one", kSmallGreen}, {"two", kSmallGreen}, {"three", kSmallGreen}, {"four", kSmallGreen}},
               {{"r1", kSmallCyan}, {"r2", kSmallCyan}, {"r3", kSmallCyan}}, "0");
    frmSetup& d = OpenDialog();
    Press(d.aCmdButtons(5));  // Delete: the first entry is selected
    Press(d.aCmdButtons(5));
    Press(d.aChkBoxes(2));
    Press(d.aCmdButtons(7));  // Delete on the random list
    Press(d.aChkBoxes(2));
    d.aCmdButtons(0).SetFocus();
    vb::DoEvents();
    EXPECT_TRUE(Ends([&] { Key(Qt::Key_Space, " "); })) << "OK writes and ends";
    EXPECT_EQ(Stored("NumberOfMessages"), "2");
    EXPECT_EQ(Stored("NumberOfRandomMessages"), "2");
    std::vector<std::string> messageKeys;
    for (const std::string& k : Keys())
        if (k.rfind("Vivezov(", 0) == 0 || k.rfind("RandomMessage(", 0) == 0) messageKeys.push_back(k);
    EXPECT_EQ(messageKeys, (std::vector<std::string>{"Vivezov(1)", "Vivezov(1) Font", "Vivezov(2)", "Vivezov(2) Font",
                                                     "RandomMessage(1)", "RandomMessage(1) Font", "RandomMessage(2)",
                                                     "RandomMessage(2) Font"}));
    EXPECT_EQ(Stored("Vivezov(1)"), kSep + "three");
    EXPECT_EQ(Stored("RandomMessage(1)"), kSep + "r2");
}
