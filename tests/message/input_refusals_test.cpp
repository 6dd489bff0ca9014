// What the message dialog refuses as the user enters it: characters its
// edit boxes cannot hold (typed or pasted), and a font name holding the
// font record's separator.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTimer>

#include "Fixture.h"
#include "message/FontAttributes.h"
#include "tests/support/Keyboard.h"

using namespace mtest;
using message::frmSetup;

namespace {

class InputRefusals : public MessageTest {
protected:
    frmSetup& Open(const std::string& message = "a") {
        Store({{"Version", "2.5"}, {"RandomMessages", "0"}, {"NumberOfMessages", "1"}, {"Vivezov(1)", kSep + message},
               {"NumberOfRandomMessages", "1"}, {"RandomMessage(1)", kSep + "r"}});
        message::IniRead();
        frmSetup& d = Dialog();
        d.Show();
        d.Widget()->activateWindow();
        return d;
    }
    static void Key(QWidget* w, int k, const QString& text = {}, Qt::KeyboardModifiers m = Qt::NoModifier) {
        saver_test::SendKey(w, k, text, m);
    }
};

TEST_F(InputRefusals, EditBoxesRefuseWhatTheCodePageCannotHold) {
    frmSetup& d = Open();
    for (vb::Integer box : {0, 1}) {
        SCOPED_TRACE(box);
        if (box == 1) d.aChkBoxes(2).Value(vb::vbChecked);  // the random list
        vb::TextBox& edit = d.aTxtBoxes(box);
        edit.Text("");
        edit.SetFocus();
        const vb::Integer add = box == 0 ? 3 : 9;
        const int beeps = vb::hooks::BeepCount();

        // Pasted whole: refused whole.
        QGuiApplication::clipboard()->setText(QStringLiteral("CJK \u65E5\u672C\u8A9E end"));
        Key(edit.Widget(), Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        EXPECT_EQ(edit.Text(), "");
        EXPECT_EQ(vb::hooks::BeepCount(), beeps + 1);
        d.SetButtonActive(add, false);  // Ctrl+V is a key press of its own
        for (QChar c : QStringLiteral("\u65E5\u672C\u8A9E")) Key(edit.Widget(), Qt::Key_unknown, QString(c));
        EXPECT_EQ(edit.Text(), "");
        EXPECT_EQ(vb::hooks::BeepCount(), beeps + 4) << "a beep for each refused key";
        EXPECT_FALSE(d.ButtonActive(add)) << "a refused key marks no edit";

        // Typed key by key: what fits goes in, each refused key beeps.
        for (QChar c : QStringLiteral("CJK \u65E5\u672C\u8A9E end")) Key(edit.Widget(), Qt::Key_unknown, QString(c));
        EXPECT_EQ(edit.Text(), "CJK  end");
        EXPECT_EQ(vb::hooks::BeepCount(), beeps + 7);
        EXPECT_TRUE(d.ButtonActive(add));
    }
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
}

// A message written into the file by hand in UTF-8 ("Ádam" is C3 81 ...)
// holds a byte the code page leaves undefined. Its box still takes the keys
// typed after it, refuses what the code page lacks, and Modify and OK store
// the old bytes with the typed ones.
TEST_F(InputRefusals, AMessageHoldingAnUndefinedByteTakesTypedKeys) {
    const std::string adam = "\xC3\x81" "dam";
    frmSetup& d = Open(adam);
    auto key = [](int k, const QString& text = {}) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        Key(w, k, text);
        vb::DoEvents();
    };
    d.aTxtBoxes(0).SetFocus();
    vb::DoEvents();
    ASSERT_TRUE(d.aTxtBoxes(0).HasFocus());
    EXPECT_EQ(d.aTxtBoxes(0).Text(), adam);
    const int beeps = vb::hooks::BeepCount();

    key(Qt::Key_End);
    key(Qt::Key_X, QStringLiteral("X"));
    key(Qt::Key_unknown, QStringLiteral("\u0142"));  // ł: refused
    key(Qt::Key_Y, QStringLiteral("Y"));
    EXPECT_EQ(d.aTxtBoxes(0).Text(), adam + "XY");
    EXPECT_EQ(vb::hooks::BeepCount(), beeps + 1);

    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    ASSERT_TRUE(d.aCmdButtons(4).HasFocus());
    key(Qt::Key_Space, QStringLiteral(" "));  // Modify
    EXPECT_EQ(d.cboMessage.List(0), adam + "XY");
    d.aCmdButtons(0).SetFocus();
    vb::DoEvents();
    EXPECT_TRUE(Ends([&] { key(Qt::Key_Space, QStringLiteral(" ")); }));  // OK
    EXPECT_EQ(Stored("Vivezov(1)"), kSep + adam + "XY");
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
}

// Options, Fonts: a name holding character 170 keeps the font dialog open
// with a message; the name typed next is taken and its record reads back.
TEST_F(InputRefusals, TheFontDialogRefusesANameHoldingTheRecordSeparator) {
    frmSetup& d = Open();
    bool stayedOpen = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto type = [dialog](const QString& s) {
            Key(dialog->focusWidget(), Qt::Key_A, {}, Qt::ControlModifier);
            for (QChar c : s) Key(dialog->focusWidget(), Qt::Key_unknown, QString(c));
        };
        type(QStringLiteral("Ar\u00AAial"));
        Key(dialog->focusWidget(), Qt::Key_Return, "\r");
        QTimer::singleShot(0, [&, dialog, type] {
            stayedOpen = QApplication::activeModalWidget() == dialog;
            type(QStringLiteral("Arial"));
            Key(dialog->focusWidget(), Qt::Key_Return, "\r");
        });
    });
    d.aMnuOptions(0).Trigger();
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(vb::hooks::MsgBoxCalls().size(), 1u);
    EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].prompt, "A font name cannot hold the character \xAA.\r\n\r\nType another name.");
    EXPECT_EQ(message::CurrentFont.Name, "Arial");
    ASSERT_TRUE(d.ButtonActive(4));
    d.aCmdButtons_Click(4);  // Modify takes the font into the entry's record
    message::MessageFont back;
    message::ParseFontAttributes(d.lstFontAttributes.List(0), back);
    EXPECT_EQ(back, message::CurrentFont);
}

}  // namespace
