// The message saver's settings dialog: editing both lists, the default
// message, the pending-edit question, the commands and menus, and the keys
// of the edit boxes.
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include "Fixture.h"
#include "framework/frmAbout.h"
#include "framework/frmSetPassword.h"
#include "message/FontAttributes.h"
#include "platform/forms/Application.h"
#include "platform/forms/SendKeys.h"
#include "platform/forms/detail/FormWidget.h"
#include "platform/forms/detail/HelpViewer.h"
#include "tests/support/Keyboard.h"

using namespace mtest;
using message::frmSetup;

namespace {

// Copies a list control's entries in order, so that a whole list can be compared in one check.
std::vector<std::string> Texts(const vb::ListControl& list) {
    std::vector<std::string> out;
    for (vb::Integer i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
    return out;
}

// Fixture for the setup dialog: it writes a section, loads it the way a run does, and shows the
// dialog.
class SetupDialogTest : public MessageTest {
protected:
    // A section with these lists, read as a run reads it, and the dialog shown.
    frmSetup& Open(const std::vector<std::string>& single, const std::vector<std::string>& random = {"r1", "r2"},
                   int defaultIndex = 0, const char* randomMode = "0") {
        // DefaultScreenSaverMessage is stored one-based, so a default index of 0 is written as
        // "1".
        std::vector<std::pair<std::string, std::string>> keys{
            {"Version", "2.5"},
            {"RandomMessages", randomMode},
            {"DefaultScreenSaverMessage", std::to_string(defaultIndex + 1)},
            {"NumberOfMessages", std::to_string(single.size())},
            {"NumberOfRandomMessages", std::to_string(random.size())}};
        // Each entry is stored as kSep followed by its text, with a Font record whose font name is
        // that same text, so every record can be matched back to its entry after edits.
        for (size_t i = 0; i < single.size(); ++i) {
            const std::string key = "Vivezov(" + std::to_string(i + 1) + ")";
            keys.push_back({key, kSep + single[i]});
            keys.push_back({key + " Font", Record(single[i])});
        }
        for (size_t i = 0; i < random.size(); ++i) {
            const std::string key = "RandomMessage(" + std::to_string(i + 1) + ")";
            keys.push_back({key, kSep + random[i]});
            keys.push_back({key + " Font", Record(random[i])});
        }
        Store(keys);
        // IniRead loads the file into module message's state before the dialog is shown, as a run
        // would.
        message::IniRead();
        frmSetup& d = Dialog();
        d.Show();
        return d;
    }
    // Each message's own record: its text as the font name.
    static std::string Record(const std::string& name) {
        // Size 30 and colour 255 are the same in every record; only the name changes.
        return name + kSep + "30" + kSep + "0" + kSep + "0" + kSep + "0" + kSep + "0" + kSep + "255" + kSep;
    }
    static void Type(frmSetup& d, vb::Integer box, const std::string& text) {
        // Setting Text alone is followed by a key press sent through the handler, so that Add and
        // Modify become active as they would after real typing.
        d.aTxtBoxes(box).Text(text);
        vb::Integer key = 'x';
        d.aTxtBoxes_KeyPress(box, key);  // as a typed key marks the edit
    }
    static std::string Font(const frmSetup& d, vb::Integer i) { return d.lstFontAttributes.List(i); }
};

}  // namespace

// Add, Modify and Delete on the single list, with the default index and
// the records that go with each entry.
TEST_F(SetupDialogTest, EditingKeepsTextsRecordsAndDefaultTogether) {
    // defaultBefore and defaultAfter are zero-based values of DefaultMessageIndex; selected is the
    // list index after the action; beeps is the number of refusals expected.
    struct Case {
        const char* what;
        int defaultBefore;
        std::function<void(frmSetup&)> act;
        std::vector<std::string> texts;
        int selected;
        int defaultAfter;
        int beeps;
    };
    // Worked indexes with a default of 3: deleting entry 1 moves the default to 2, deleting entry
    // 3 itself gives 2, and deleting entry 5 leaves it at 3. A default at 0 stays 0 when entry 0
    // is deleted. Add keeps trailing spaces but refuses an all-blank text with a beep, and Delete
    // with nothing selected beeps.
    const std::vector<Case> cases{
        {"add appends and selects", 1, [](frmSetup& d) { Type(d, 0, "new  "); d.aCmdButtons_Click(3); },
         {"a", "b", "c", "d", "e", "f", "new  "}, 6, 1, 0},
        {"add refuses blanks", 1, [](frmSetup& d) { Type(d, 0, "   "); d.aCmdButtons_Click(3); },
         {"a", "b", "c", "d", "e", "f"}, 0, 1, 1},
        {"modify replaces the selected", 1,
         [](frmSetup& d) { d.cboMessage.ListIndex(2); Type(d, 0, "C"); d.aCmdButtons_Click(4); },
         {"a", "b", "C", "d", "e", "f"}, 2, 1, 0},
        {"delete before the default", 3, [](frmSetup& d) { d.cboMessage.ListIndex(1); d.aCmdButtons_Click(5); },
         {"a", "c", "d", "e", "f"}, 0, 2, 0},
        {"delete the default", 3, [](frmSetup& d) { d.cboMessage.ListIndex(3); d.aCmdButtons_Click(5); },
         {"a", "b", "c", "e", "f"}, 0, 2, 0},
        {"delete after the default", 3, [](frmSetup& d) { d.cboMessage.ListIndex(5); d.aCmdButtons_Click(5); },
         {"a", "b", "c", "d", "e"}, 0, 3, 0},
        {"delete the default at 0", 0, [](frmSetup& d) { d.cboMessage.ListIndex(0); d.aCmdButtons_Click(5); },
         {"b", "c", "d", "e", "f"}, 0, 0, 0},
        {"random delete leaves the default", 3,
         [](frmSetup& d) { d.aChkBoxes(2).Value(vb::vbChecked); d.cboMessageRandom.ListIndex(0); d.aCmdButtons_Click(7); },
         {"a", "b", "c", "d", "e", "f"}, 0, 3, 0},
        {"delete with none selected", 3, [](frmSetup& d) { d.cboMessage.ListIndex(-1); d.aCmdButtons_Click(5); },
         {"a", "b", "c", "d", "e", "f"}, -1, 3, 1},
        {"untick the default box", 3,
         [](frmSetup& d) { d.cboMessage.ListIndex(3); d.cboMessage.ListIndex(4); d.aChkBoxes(0).Value(vb::vbChecked);
                           // Ticking the box while entry 4 is selected makes 4 the default, and
                           // unticking does not move it back.
                           d.aChkBoxes(0).Value(vb::vbUnchecked); },
         {"a", "b", "c", "d", "e", "f"}, 4, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh dialog and a section written into a new file.
        DropForms();
        std::filesystem::remove(ini());
        frmSetup& d = Open({"a", "b", "c", "d", "e", "f"}, {"r1", "r2"}, c.defaultBefore);
        // Any error report is captured, not shown, and the check below expects none.
        vb::hooks::CaptureMsgBoxes();
        c.act(d);
        EXPECT_EQ(Texts(d.cboMessage), c.texts);
        // The font list runs alongside the message list, one record per entry, after every
        // command.
        ASSERT_EQ(d.lstFontAttributes.ListCount(), d.cboMessage.ListCount());
        EXPECT_EQ(d.cboMessage.ListIndex(), c.selected);
        EXPECT_EQ(message::DefaultMessageIndex, c.defaultAfter);
        EXPECT_EQ(vb::hooks::BeepCount(), c.beeps);
        EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty()) << "no error report";
        // Each entry kept its own record; a new or modified one has the
        // current font's.
        for (vb::Integer i = 0; i < d.cboMessage.ListCount(); ++i) {
            const std::string t = d.cboMessage.List(i);
            // Only these two texts come from an Add or a Modify, so only they carry the current
            // font's record.
            if (t == "new  " || t == "C")
                EXPECT_EQ(Font(d, i), message::FontAttributes(message::CurrentFont));
            else
                EXPECT_EQ(Font(d, i), Record(t));
        }
        // After any command, Add and Modify are both inactive again.
        EXPECT_FALSE(d.ButtonActive(3) || d.ButtonActive(4)) << "no edit pending after a command";
    }
}

TEST_F(SetupDialogTest, ListsHoldAHundredEntriesAndTheLastDeleteLeavesAnApostrophe) {
    std::vector<std::string> many;
    // 99 stored entries, so one Add reaches the limit of 100 and the next one is refused.
    for (int i = 0; i < 99; ++i) many.push_back("m" + std::to_string(i));
    frmSetup& d = Open(many);
    Type(d, 0, "hundredth");
    d.aCmdButtons_Click(3);
    EXPECT_EQ(d.cboMessage.ListCount(), 100);
    EXPECT_EQ(d.cboMessage.List(99), "hundredth");
    Type(d, 0, "one more");
    d.aCmdButtons_Click(3);
    EXPECT_EQ(d.cboMessage.ListCount(), 100);
    // The refused 101st entry beeps once.
    EXPECT_EQ(vb::hooks::BeepCount(), 1);

    DropForms();
    std::filesystem::remove(ini());
    frmSetup& e = Open({"only"}, {"r"});
    // Deleting the only entry empties both lists and leaves an apostrophe in the edit box.
    e.aCmdButtons_Click(5);
    EXPECT_EQ(e.cboMessage.ListCount(), 0);
    EXPECT_EQ(e.lstFontAttributes.ListCount(), 0);
    EXPECT_EQ(e.aTxtBoxes(0).Text(), "'");
    // Nothing left to modify or delete: a beep, and the lists stay empty.
    Type(e, 0, "x");
    e.aCmdButtons_Click(4);
    e.aCmdButtons_Click(5);
    EXPECT_EQ(e.cboMessage.ListCount(), 0);
    // Nothing resets the count between the two dialogs: the earlier refused Add plus these two
    // beeps gives 3.
    EXPECT_EQ(vb::hooks::BeepCount(), 3);
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
}

// The random list edits its own set and leaves the single list alone.
TEST_F(SetupDialogTest, RandomListEditsItsOwnSet) {
    frmSetup& d = Open({"a"}, {"r1", "r2", "r3"});
    // Ticking the random box sets RandomMessages and swaps the visible list frame, 0 for 2.
    d.aChkBoxes(2).Value(vb::vbChecked);
    EXPECT_EQ(message::RandomMessages, vb::True);
    EXPECT_FALSE(d.aFrames(0).Visible());
    EXPECT_TRUE(d.aFrames(2).Visible());
    // Selecting a random entry puts its text in box 1 and its record in CurrentFont, whose name
    // here is the text.
    d.cboMessageRandom.ListIndex(1);
    EXPECT_EQ(d.aTxtBoxes(1).Text(), "r2");
    EXPECT_EQ(message::CurrentFont.Name, "r2");
    Type(d, 1, "R2");
    // A random edit activates buttons 8 and 9 (the random list's Modify and Add) and not button 4
    // of the single list.
    EXPECT_TRUE(d.ButtonActive(8) && d.ButtonActive(9));
    EXPECT_FALSE(d.ButtonActive(4));
    d.aCmdButtons_Click(8);
    Type(d, 1, "r4");
    d.aCmdButtons_Click(9);
    // R2 replaced r2 at index 1, and r4 was appended at the end.
    EXPECT_EQ(Texts(d.cboMessageRandom), (std::vector<std::string>{"r1", "R2", "r3", "r4"}));
    // A text-only Modify writes CurrentFont, which still holds the record loaded when r2 was
    // selected.
    EXPECT_EQ(d.lstRandomFontAttributes.List(1), Record("r2"));
    EXPECT_EQ(d.lstRandomFontAttributes.List(3), Record("r2")) << "the font of the last selected entry";
    EXPECT_EQ(Texts(d.cboMessage), (std::vector<std::string>{"a"}));
}

// OK, Cancel and File/Save with and without a pending edit.
TEST_F(SetupDialogTest, PendingEditQuestion) {
    struct Case {
        const char* what;
        vb::Integer command;  // 0 OK, 1 Cancel, -1 File/Save
        bool pending;
        vb::Integer answer;
        // asked: the save question appears; ends: the program ends; writes: settings reach
        // control.ini.
        bool asked, ends, writes;
    };
    // Yes to the question keeps the dialog open with the edit pending; No drops the edit and goes
    // on. Cancel never writes, and File/Save writes but stays open.
    const Case cases[] = {
        {"OK, nothing pending", 0, false, vb::vbNo, false, true, true},
        {"OK, Yes keeps the edit pending", 0, true, vb::vbYes, true, false, false},
        {"OK, No drops the edit", 0, true, vb::vbNo, true, true, true},
        {"Cancel, No", 1, true, vb::vbNo, true, true, false},
        {"Cancel, Yes", 1, true, vb::vbYes, true, false, false},
        {"Save, No writes and stays", -1, true, vb::vbNo, true, false, true},
        {"Save, nothing pending", -1, false, vb::vbYes, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DropForms();
        std::filesystem::remove(ini());
        frmSetup& d = Open({"a", "b"});
        // Every question gets the case's answer.
        vb::hooks::CaptureMsgBoxes([&](const vb::hooks::MsgBoxCall&) { return c.answer; });
        if (c.pending) Type(d, 0, "edited");
        // ended records whether the command ended the program.
        const bool ended = Ends([&] {
            if (c.command >= 0)
                d.aCmdButtons_Click(c.command);
            else
                d.aMnuFile(0).Trigger();
        });
        ASSERT_EQ(vb::hooks::MsgBoxCalls().size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].prompt, "Do you want to save your changes?");
            EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].title, "Warning!");
            EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].buttons, vb::vbExclamation | vb::vbYesNo);
        }
        EXPECT_EQ(ended, c.ends);
        // MessageDuration marks a write: "10" when the settings were written, and Stored's
        // "<missing>" default when they were not.
        EXPECT_EQ(Stored("MessageDuration"), c.writes ? "10" : "<missing>");
        if (c.writes) {
            // Entry 1 is still "a": a No drops the edit before writing.
            EXPECT_EQ(Stored("Vivezov(1)"), kSep + "a") << "without the edit";
        }
        if (!ended) {
            // A dialog left open keeps the pending edit in its box, with Modify still active.
            EXPECT_EQ(d.ButtonActive(4), c.pending) << "the edit stays in its box";
            EXPECT_EQ(d.aTxtBoxes(0).Text(), c.pending ? "edited" : "a");
        }
    }
}

// A key that reaches the dialog while its question is open starts no
// second command.
TEST_F(SetupDialogTest, NoSecondCommandWhileTheQuestionIsOpen) {
    frmSetup& d = Open({"a"});
    Type(d, 0, "edited");
    int asked = 0;
    // The answer callback calls OK and File/Save again while the question is open.
    vb::hooks::CaptureMsgBoxes([&](const vb::hooks::MsgBoxCall&) {
        ++asked;
        d.aCmdButtons_Click(0);
        d.aMnuFile_Click(0);
        return vb::vbYes;
    });
    d.aCmdButtons_Click(0);
    // One question only: neither nested call reached the question again.
    EXPECT_EQ(asked, 1);
    // Yes keeps the edit pending, so the outer OK writes nothing either.
    EXPECT_EQ(Stored("MessageDuration"), "<missing>");
}

// The file's random mode does not open the dialog on the random list; a
// modal window of the dialog closing later leaves the user's choice.
TEST_F(SetupDialogTest, RandomModeIsClearedOnlyWhenTheDialogFirstShows) {
    // Random mode "1" is stored, yet the dialog opens with RandomMessages off and the single
    // list's frame showing.
    frmSetup& d = Open({"a"}, {"r1"}, 0, "1");
    EXPECT_EQ(message::RandomMessages, vb::False);
    EXPECT_EQ(d.aChkBoxes(2).Value(), vb::vbUnchecked);
    EXPECT_TRUE(d.aFrames(0).Visible());
    d.aChkBoxes(2).Value(vb::vbChecked);
    // Another form opening and closing, then an activate event on the dialog, must leave the
    // user's tick in place.
    vb::Form other("other");
    other.Show();
    other.Unload();
    d.DispatchActivate();
    EXPECT_EQ(message::RandomMessages, vb::True);
    EXPECT_EQ(Ends([&] { d.aCmdButtons_Click(0); }), true);
    // OK writes the random mode the user chose.
    EXPECT_EQ(Stored("RandomMessages"), "1");
}

TEST_F(SetupDialogTest, MenusAndChecks) {
    frmSetup& d = Open({"a"});
    // Options item 2 toggles PreventMouseBumps and the item's check mark together.
    d.aMnuOptions(2).Trigger();
    EXPECT_EQ(message::PreventMouseBumps, vb::True);
    EXPECT_EQ(d.aMnuOptions(2).Checked(), vb::True);
    // The password box sets saver::PasswordProtected and activates button 6, Set Password;
    // unticking it turns both off.
    d.aChkBoxes(1).Value(vb::vbChecked);
    EXPECT_EQ(saver::PasswordProtected, vb::True);
    EXPECT_TRUE(d.ButtonActive(6));
    d.aChkBoxes(1).Value(vb::vbUnchecked);
    EXPECT_FALSE(d.ButtonActive(6));
    EXPECT_EQ(d.aCmdButtons(4).ForeColor(), vb::vbDarkGray) << "inactive: grey caption";
    Type(d, 0, "x");
    EXPECT_EQ(d.aCmdButtons(4).ForeColor(), static_cast<vb::Long>(0x80000008)) << "active: window text";
    // File/Exit never asks, and the whole program ends.
    EXPECT_TRUE(Ends([&] { d.aMnuFile(2).Trigger(); }));
    // No question, and nothing written, even though Type left an edit pending.
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
    EXPECT_EQ(Stored("MessageDuration"), "<missing>");
}

// Text reaching an edit box: line breaks become the message's mark, at most
// 498 characters.
TEST_F(SetupDialogTest, EditBoxesHoldWhatAMessageCanStore) {
    frmSetup& d = Open({"a"});
    auto* edit = qobject_cast<QWidget*>(d.aTxtBoxes(0).Widget());
    ASSERT_NE(edit, nullptr);
    // Both CRLF and a bare LF become kBreak, and the euro sign comes through as the single byte
    // 0x80.
    edit->setProperty("text", QString("one\r\ntwo\nthree x \u20AC"));
    EXPECT_EQ(d.aTxtBoxes(0).Text(), "one" + kBreak + "two" + kBreak + "three x \x80");
    edit->setProperty("text", QString(600, QChar('w')));
    // 600 characters are cut to 498.
    EXPECT_EQ(d.aTxtBoxes(0).Text().size(), 498u);
}

// The dialog as a user drives it by keys: typing, Enter for a line break,
// Backspace, the arrows through the list, Tab to Add and Space to press it,
// then OK.
TEST_F(SetupDialogTest, DrivenByKeys) {
    auto key = [](int k, const QString& text = {}) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        saver_test::SendKey(w, k, text);
        // Events are processed after each key so the handlers have run before the next check.
        vb::DoEvents();
    };
    auto type = [&](const std::string& s) {
        // Lowercase letters are sent as their Qt letter keys; any other character goes as Space
        // carrying that character as its text.
        for (char c : s) key(c >= 'a' && c <= 'z' ? Qt::Key_A + (c - 'a') : Qt::Key_Space, QString(QChar(c)));
    };
    frmSetup& d = Open({"first", "second", "third"});
    d.Widget()->activateWindow();
    d.aTxtBoxes(0).SetFocus();
    vb::DoEvents();
    ASSERT_TRUE(d.aTxtBoxes(0).HasFocus());

    // Down in the edit box moves the list selection to entry 1 and loads its text.
    key(Qt::Key_Down);
    EXPECT_EQ(d.cboMessage.ListIndex(), 1);
    EXPECT_EQ(d.aTxtBoxes(0).Text(), "second");
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    EXPECT_EQ(d.cboMessage.ListIndex(), 0) << "Up at the first entry stays";
    // Moving through the list does not mark an edit.
    EXPECT_FALSE(d.ButtonActive(3));

    d.aTxtBoxes(0).SelStart(5);
    // With the caret after "first", Backspace removes the t, leaving "firs"; then "hi", a break
    // for Enter, and "yo" give "firshi" + kBreak + "yo".
    key(Qt::Key_Backspace);
    EXPECT_TRUE(d.ButtonActive(3) && d.ButtonActive(4));
    type("hi");
    key(Qt::Key_Return, "\r");
    type("yo");
    EXPECT_EQ(d.aTxtBoxes(0).Text(), "firshi" + kBreak + "yo");
    EXPECT_FALSE(vb::hooks::Ended()) << "Enter in the box types, not OK";

    // One Tab from the edit box lands on Add.
    key(Qt::Key_Tab);
    ASSERT_TRUE(d.aCmdButtons(3).HasFocus());
    key(Qt::Key_Space, " ");
    EXPECT_EQ(Texts(d.cboMessage), (std::vector<std::string>{"first", "second", "third", "firshi" + kBreak + "yo"}));
    // The new entry goes to index 3, the end of the three stored entries, and is selected.
    EXPECT_EQ(d.cboMessage.ListIndex(), 3);
    EXPECT_TRUE(d.aTxtBoxes(0).HasFocus()) << "Add hands the focus back to the box";

    for (int i = 0; i < 4; ++i) key(Qt::Key_Tab);  // Add, Modify, Delete, the default box
    ASSERT_TRUE(d.aChkBoxes(0).HasFocus());
    // Space ticks the default box, making the new entry (index 3) the default.
    key(Qt::Key_Space, " ");
    EXPECT_EQ(message::DefaultMessageIndex, 3);
    d.aCmdButtons(0).SetFocus();
    vb::DoEvents();
    EXPECT_TRUE(Ends([&] { key(Qt::Key_Space, " "); }));
    EXPECT_EQ(Stored("NumberOfMessages"), "4");
    EXPECT_EQ(Stored("Vivezov(4)"), kSep + "firshi" + kBreak + "yo");
    // The default is written one-based: index 3 is stored as "4".
    EXPECT_EQ(Stored("DefaultScreenSaverMessage"), "4");
}

// Display: the saver window runs modally over the dialog and hands back.
TEST_F(SetupDialogTest, DisplayShowsTheEditedMessageAndReturns) {
    frmSetup& d = Open({"a", "b"}, {"r1", "r2"});
    d.cboMessage.ListIndex(1);
    Type(d, 0, "b2");
    bool shown = false;
    std::string message;
    // Runs once the saver window's modal loop is going; it records what the window shows, then
    // calls Quit with vb::False, and the checks below show the program did not end.
    QTimer::singleShot(0, [&] {
        shown = vb::DefaultInstance<message::frmSaver>::Exists() && Saver().Visible();
        message = message::CurrentMessage;
        message::Quit(vb::False);
    });
    d.aCmdButtons_Click(2);
    EXPECT_TRUE(shown);
    EXPECT_EQ(message, "b2");
    EXPECT_EQ(Texts(d.cboMessage), (std::vector<std::string>{"a", "b2"})) << "a pending edit is modified first";
    // The flag is cleared again once the dialog has control back.
    EXPECT_EQ(message::ShownFromSetup, vb::False);
    EXPECT_TRUE(d.Loaded() && d.Visible());
    EXPECT_FALSE(vb::hooks::Ended());

    // The random list with a pending edit runs with that one text alone.
    d.aChkBoxes(2).Value(vb::vbChecked);
    Type(d, 1, "trial");
    std::vector<std::string> shownList;
    QTimer::singleShot(0, [&] {
        shownList = Texts(Saver().lstRandomMessages);
        message::Quit(vb::False);
    });
    d.aCmdButtons_Click(2);
    // The saver gets a random list holding only the pending text, while the dialog's own random
    // list keeps r1 and r2.
    EXPECT_EQ(shownList, (std::vector<std::string>{"trial"}));
    EXPECT_EQ(Texts(d.cboMessageRandom), (std::vector<std::string>{"r1", "r2"}));

    // A blank box beeps and shows nothing.
    d.aTxtBoxes(1).Text("   ");
    // A blank random text beeps and no saver window is loaded.
    d.aCmdButtons_Click(2);
    EXPECT_EQ(vb::hooks::BeepCount(), 1);
    EXPECT_FALSE(vb::DefaultInstance<message::frmSaver>::Exists() && Saver().Loaded());
}

// The font dialog shows a third of the stored size and stores three times
// what the user picks; the choice marks the visible list's Modify only.
TEST_F(SetupDialogTest, FontsShowAThirdAndStoreThreeTimes) {
    struct Case {
        const char* what;
        bool random, choose;
        float pick;
    };
    // The picks are 24, 10.5, and a cancelled dialog.
    const Case cases[] = {
        {"single list, 24 chosen", false, true, 24},
        {"random list, 10.5 chosen", true, true, 10.5f},
        {"cancelled", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DropForms();
        std::filesystem::remove(ini());
        frmSetup& d = Open({"a"}, {"r1"});
        if (c.random) d.aChkBoxes(2).Value(vb::vbChecked);
        // Size 60 here, so the dialog should show a third of it: 20.
        message::CurrentFont = {"Times New Roman", 60, vb::True, vb::False, vb::True, vb::False, 0x00FFFF};
        const message::MessageFont before = message::CurrentFont;
        vb::FontChoice shown;
        vb::Long flags = 0;
        vb::hooks::CaptureFontDialog([&](vb::FontChoice& f, vb::Long fl) {
            shown = f;
            flags = fl;
            // The callback overwrites the dialog's choice and returns c.choose; false acts as
            // Cancel.
            f = {"Courier New", c.pick, vb::False, vb::True, vb::False, vb::True, 0xFF0000};
            return c.choose;
        });
        d.aMnuOptions(0).Trigger();
        vb::hooks::RestoreFontDialog();
        // The font dialog is always opened with flags 259.
        EXPECT_EQ(flags, 259);
        EXPECT_EQ(shown.FontName, "Times New Roman");
        EXPECT_EQ(shown.FontSize, 20.0f);
        EXPECT_EQ(shown.FontBold, vb::True);
        EXPECT_EQ(shown.FontUnderline, vb::True);
        EXPECT_EQ(shown.Color, 0x00FFFF);
        if (c.choose) {
            // The chosen size is stored three times over: 24 becomes 72 and 10.5 becomes 31.5; the
            // other attributes go in as chosen.
            EXPECT_EQ(message::CurrentFont,
                      (message::MessageFont{"Courier New", 3 * c.pick, vb::False, vb::True, vb::False, vb::True, 0xFF0000}));
        } else {
            EXPECT_EQ(message::CurrentFont, before);
        }
        // A chosen font activates only the visible list's Modify: 4 for the single list, 8 for the
        // random one.
        EXPECT_EQ(d.ButtonActive(4), c.choose && !c.random);
        EXPECT_EQ(d.ButtonActive(8), c.choose && c.random);
        EXPECT_FALSE(d.ButtonActive(3) || d.ButtonActive(9)) << "Add keeps its state";
        EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
        // Add, still inactive, ignores a click; Modify takes the font in.
        const vb::Integer count = d.cboMessage.ListCount();
        // Add (3 or 9) is still inactive, so the click adds nothing and the count stays the same.
        d.aCmdButtons_Click(c.random ? 9 : 3);
        EXPECT_EQ(d.cboMessage.ListCount(), count);
        if (c.choose && !c.random) {
            // Modify writes the chosen font's record for entry 0; 3 × 24 gives 72.
            d.aCmdButtons_Click(4);
            EXPECT_EQ(d.lstFontAttributes.List(0), message::FontAttributes(message::CurrentFont));
            EXPECT_EQ(message::CurrentFont.Size, 72.0f);
        }
    }
}

// The status bar follows the mouse over each control and the focus; the
// dialog's own surface, the frames, the list titles and an opening menu
// clear it.
TEST_F(SetupDialogTest, StatusTextsFollowMouseAndFocus) {
    frmSetup& d = Open({"a"});
    d.Widget()->activateWindow();
    vb::DoEvents();
    // Sends a synthetic mouse move at (3,3) to the widget, as the pointer passing over the control
    // would.
    auto moveOver = [](QWidget* w) {
        ASSERT_NE(w, nullptr);
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    };
    const std::string edit = "Enter a message or click the down-arrow to select one from the list.";
    const std::string duration = "The scroll bar value determines how often the message will change.";
    struct Case {
        const char* what;
        std::function<QWidget*()> widget;
        std::string text;
    };
    const std::vector<Case> cases{
        {"default box", [&] { return d.aChkBoxes(0).Widget(); },
         "Specifies whether or not this message will be the screen saver default."},
        {"random box", [&] { return d.aChkBoxes(2).Widget(); },
         "Specifies whether to display a single message (yellow list) or random messages (blue list)."},
        {"OK", [&] { return d.aCmdButtons(0).Widget(); }, "Saves the messages, fonts, etc. to control.ini, then ends."},
        {"Cancel", [&] { return d.aCmdButtons(1).Widget(); },
         "Ends without saving the new messages, fonts, etc. to control.ini."},
        {"Display", [&] { return d.aCmdButtons(2).Widget(); }, "Runs the screen saver to display the selected message."},
        {"Add", [&] { return d.aCmdButtons(3).Widget(); },
         "Adds the new message to the list.  Use File/Save to save your changes."},
        {"Modify", [&] { return d.aCmdButtons(4).Widget(); },
         "Modifies the current message with the new text or new font attributes."},
        {"Delete", [&] { return d.aCmdButtons(5).Widget(); },
         "Deletes the message from the list.  Use File/Save to save your changes."},
        {"edit box", [&] { return d.aTxtBoxes(0).Widget(); }, edit},
        {"list title", [&] { return d.aLabels(0).Widget(); }, ""},
        {"frame", [&] { return d.aFrames(0).Widget(); }, ""},
        {"dialog surface", [&] { return d.Window()->Client(); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Any other text first, so each case shows that the move wrote its own text or cleared the
        // bar.
        d.pnlStatusBar.Caption("  something else");
        moveOver(c.widget());
        // The bar always shows two leading spaces; an empty text leaves just those two.
        EXPECT_EQ(d.pnlStatusBar.Caption(), c.text.empty() ? "  " : "  " + c.text);
    }

    // The focus gives the same texts; the combo box gives its edit box's.
    d.pnlStatusBar.Caption("");
    d.aCmdButtons(2).SetFocus();
    vb::DoEvents();
    // The focus gives the same text that hovering over Display gives.
    EXPECT_EQ(d.pnlStatusBar.Caption(), "  Runs the screen saver to display the selected message.");
    d.cboMessage.SetFocus();
    vb::DoEvents();
    // The combo box shows the edit box's text.
    EXPECT_EQ(d.pnlStatusBar.Caption(), "  " + edit);

    // The random list: its duration labels and bar.
    d.aChkBoxes(2).Value(vb::vbChecked);
    d.pnlStatusBar.Caption("");
    moveOver(d.aLabels(3).Widget());
    EXPECT_EQ(d.pnlStatusBar.Caption(), "  " + duration);
    d.pnlStatusBar.Caption("");
    // Setting the bar to 30 updates the status text, the duration label and MessageDuration all at
    // once.
    d.aHScrollBars(0).Value(30);
    EXPECT_EQ(d.pnlStatusBar.Caption(), "  " + duration);
    EXPECT_EQ(d.aLabels(4).Caption(), "Change the message every 30 seconds");
    EXPECT_EQ(message::MessageDuration, 30);

    // A menu opening clears the bar; the same text again leaves it alone.
    emit d.aMnuTop(1).SubMenu()->aboutToShow();
    // A menu opening clears the bar down to its two spaces.
    EXPECT_EQ(d.pnlStatusBar.Caption(), "  ");
    d.pnlStatusBar.Caption(" " + duration + " ");
    d.ShowStatusText(duration);
    // The caption has one space on each side, unlike the two leading spaces the dialog writes, so
    // seeing it unchanged shows that ShowStatusText skipped setting a text it already had.
    EXPECT_EQ(d.pnlStatusBar.Caption(), " " + duration + " ") << "the same text is not set again";
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
}

// Help: Contents and F1 open the shipped help file; the viewer follows the
// dialog when it is minimised, restored and closed.
TEST_F(SetupDialogTest, HelpViewerFollowsTheDialog) {
    frmSetup& d = Open({"a"});
    // By default the help file sits beside the application; the test then points it at
    // MESSAGE_HLP.
    EXPECT_EQ(vb::Application::HelpFile(), vb::Application::Path() + "/message.hlp");
    vb::Application::HelpFile(MESSAGE_HLP);
    // Without a viewer, minimising and restoring send nothing and report nothing.
    d.DispatchMinimized(true);
    d.DispatchMinimized(false);
    EXPECT_EQ(vb::help::Viewer(), nullptr);

    d.Widget()->activateWindow();
    d.aTxtBoxes(0).SetFocus();
    vb::DoEvents();
    d.aMnuHelp(0).Trigger();
    QWidget* viewer = vb::help::Viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), "Help for Vivezov Screen Saver Setup");
    // Contents opens context 0, not the focused box's context.
    EXPECT_EQ(vb::help::ShownContext(), 0) << "Contents";
    EXPECT_NE(d.aTxtBoxes(0).HelpContextID(), 0) << "the control keeps its own context";

    vb::AppActivate("Vivezov Setup");
    vb::SendKeys("{F1}", vb::True);
    // F1 sent to the dialog opens the help context of the focused box.
    EXPECT_EQ(vb::help::ShownContext(), d.aTxtBoxes(0).HelpContextID());

    d.DispatchMinimized(true);
    EXPECT_TRUE(viewer->isMinimized());
    d.DispatchMinimized(false);
    EXPECT_FALSE(viewer->isMinimized());
    EXPECT_TRUE(viewer->isVisible());
    // File/Exit ends the program and closes the viewer with the dialog.
    EXPECT_TRUE(Ends([&] { d.aMnuFile(2).Trigger(); }));
    vb::DoEvents();
    EXPECT_EQ(vb::help::Viewer(), nullptr) << "closed with the dialog";
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
}

// Set Password stores the entry at once, also after Cancel: the same
// password scrambled anew, or an empty value when there is none. A dialog
// that never read or set the password leaves the family's entry alone.
TEST_F(SetupDialogTest, SetPasswordStoresTheEntryEvenAfterCancel) {
    // The scramble keys are filled before any password is encrypted or decrypted.
    saver::FillScrambleKeys();
    frmSetup& d = Open({"a"});
    EXPECT_TRUE(Ends([&] { d.aCmdButtons_Click(0); }));
    // OK without the password dialog ever having been used writes no family entry.
    EXPECT_EQ(Stored("Password.QLMSavers", "ScreenSaver"), "<missing>");

    DropForms();
    frmSetup& e = Open({"a"});
    // Queues a Cancel click that runs once the password dialog's modal loop has started.
    auto cancelWhenShown = [] {
        QTimer::singleShot(0, [] { vb::DefaultInstance<saver::frmSetPassword>::Get().aCmdButtons_Click(1); });
    };
    e.aCmdButtons_Click(6);
    // Button 6 is inactive until the password box is ticked.
    EXPECT_FALSE(vb::DefaultInstance<saver::frmSetPassword>::Exists()) << "inactive: nothing opens";
    e.aChkBoxes(1).Value(vb::vbChecked);
    cancelWhenShown();
    e.aCmdButtons_Click(6);
    EXPECT_EQ(Stored("Password.QLMSavers", "ScreenSaver"), "") << "no password: the key with an empty value";

    saver::StoredPassword = "secret";
    // The stored password is encrypted and written straight to the file, then cleared from memory.
    saver::PasswordEncrypt();
    vb::WritePrivateProfileStringA("ScreenSaver", "Password.QLMSavers", saver::StoredPassword, "control.ini");
    saver::StoredPassword.clear();
    cancelWhenShown();
    e.aCmdButtons_Click(6);
    // Opening the dialog reads and decrypts the entry, and Cancel still writes it back scrambled
    // anew.
    EXPECT_EQ(saver::StoredPassword, "secret") << "plain again in memory";
    saver::StoredPassword = Stored("Password.QLMSavers", "ScreenSaver");
    EXPECT_NE(saver::StoredPassword, "");
    // The value read back from the file decrypts to the same password.
    saver::PasswordDecrypt();
    EXPECT_EQ(saver::StoredPassword, "secret");
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
}
