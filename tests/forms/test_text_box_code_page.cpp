// A text box holds only what its code page holds: a character from outside
// it, typed, pasted, committed by an input method or set on the widget, is
// refused with a beep and the box keeps its text; Change comes only when the
// text really changed.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "FormsTest.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MsgBox.h"
#include "tests/support/Keyboard.h"

using namespace vb;

namespace {

class CodePageBox : public FormsTest {
protected:
    Form form{"frmCodePage"};
    TextBox box{form, nullptr, 3};
    std::vector<std::string> events;

    void SetUp() override {
        FormsTest::SetUp();
        hooks::CaptureMsgBoxes();  // counts the beeps, makes no sound
        box.Move(0, 0, 3000, 300);
        box.Change = [this](Integer i) { events.push_back("Change " + std::to_string(i) + " " + box.Text()); };
        box.KeyPress = [this](Integer, Integer& k) { events.push_back("KeyPress " + std::to_string(k)); };
        form.Show();
        box.SetFocus();
        box.Text("ab");
        events.clear();
    }
    void TearDown() override {
        hooks::RestoreMsgBoxes();
        form.Unload();
        FormsTest::TearDown();
    }
    QLineEdit* edit() const { return static_cast<QLineEdit*>(box.Widget()); }
    void key(int k, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        saver_test::SendKey(box.Widget(), k, text, mods);
    }
};

// What the box must look like after an edit it refused: the same text,
// caret and selection, one beep per refused edit, and no event.
struct Refused {
    const char* name;
    QString text;
};

TEST_F(CodePageBox, TypedCharactersOutsideTheCodePageAreRefusedWithABeep) {
    const Refused cases[] = {
        {"Cyrillic letter", QStringLiteral("\u0436")},
        {"three CJK characters in one key", QStringLiteral("\u65E5\u672C\u8A9E")},
        {"a letter and one outside", QStringLiteral("a\u0436")},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        edit()->setSelection(1, 1);  // "b" selected: typing would replace it
        const int beeps = hooks::BeepCount();
        key(Qt::Key_unknown, c.text);
        EXPECT_EQ(box.Text(), "ab");
        EXPECT_EQ(edit()->selectedText(), "b");
        EXPECT_EQ(hooks::BeepCount(), beeps + 1);
        EXPECT_TRUE(events.empty()) << events.front();
    }
    // What the code page holds still types, each with its own Change.
    edit()->setCursorPosition(2);
    key(Qt::Key_E, QString(QChar(0xE9)));  // é
    key(Qt::Key_E, QString(QChar(0x20AC)));  // € is 0x80 in the code page
    EXPECT_EQ(box.Text(), "ab\xE9\x80");
    EXPECT_EQ(events, (std::vector<std::string>{"KeyPress 233", "Change 3 ab\xE9", "KeyPress 128",
                                                "Change 3 ab\xE9\x80"}));
}

// A key-down handler that cancels the key does not let its character past.
TEST_F(CodePageBox, ACancelledKeyDownStillRefusesTheCharacter) {
    box.KeyDown = [](Integer, Integer& KeyCode, Integer&) { KeyCode = 0; };
    const int beeps = hooks::BeepCount();
    key(Qt::Key_unknown, QStringLiteral("\u044B"));
    EXPECT_EQ(box.Text(), "ab");
    EXPECT_EQ(hooks::BeepCount(), beeps + 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(CodePageBox, PastedTextOutsideTheCodePageIsRefusedWhole) {
    edit()->setSelection(0, 1);
    const int beeps = hooks::BeepCount();
    QGuiApplication::clipboard()->setText(QStringLiteral("CJK \u65E5\u672C\u8A9E end"));
    key(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(box.Text(), "ab");
    EXPECT_EQ(edit()->selectedText(), "a") << "the selection stays for the next try";
    EXPECT_EQ(hooks::BeepCount(), beeps + 1);
    EXPECT_EQ(events, std::vector<std::string>{"KeyPress 22"}) << "Ctrl+V is a key press, but no change";
    QGuiApplication::clipboard()->setText(QStringLiteral("CJK end \u00E9"));
    key(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(box.Text(), "CJK end \xE9" "b");
    EXPECT_EQ(events, (std::vector<std::string>{"KeyPress 22", "KeyPress 22", "Change 3 CJK end \xE9" "b"}));
    EXPECT_EQ(hooks::BeepCount(), beeps + 1);
}

TEST_F(CodePageBox, AnInputMethodsTextOutsideTheCodePageIsRefused) {
    edit()->setCursorPosition(1);
    const int beeps = hooks::BeepCount();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("\u65E5\u672C"));
    QApplication::sendEvent(box.Widget(), &commit);
    EXPECT_EQ(box.Text(), "ab");
    EXPECT_EQ(hooks::BeepCount(), beeps + 1);
    QInputMethodEvent fits;
    fits.setCommitString(QStringLiteral("\u00FC"));  // ü
    QApplication::sendEvent(box.Widget(), &fits);
    EXPECT_EQ(box.Text(), "a\xFC" "b");
    EXPECT_EQ(events, (std::vector<std::string>{"Change 3 a\xFC" "b"}));
}

// Text put on the widget past the box (as an accessibility tool may) gets
// the same refusal; text the program sets is the program's.
TEST_F(CodePageBox, TextSetOnTheWidgetIsRefusedAsTyping) {
    edit()->setText(QStringLiteral("x\u0436y"));
    EXPECT_EQ(box.Text(), "ab");
    EXPECT_TRUE(events.empty());
    box.Text("cd");
    edit()->setText(QStringLiteral("\u0436"));
    EXPECT_EQ(box.Text(), "cd");
    EXPECT_EQ(events, (std::vector<std::string>{"Change 3 cd"}));
}

}  // namespace
