// A text box holds only what its code page holds: a character from outside
// it, typed, pasted, committed by an input method or set on the widget, is
// refused with a beep and the box keeps its text; Change comes only when the
// text really changed. Only what comes in is checked: the program's own text,
// the bytes the code page leaves undefined included, blocks no edit.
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

// Each typed character is checked, not the text around it: what the code
// page holds goes in at the caret, whatever the box holds; what it lacks
// (letters of Latin Extended-A among them) is refused with a beep. The
// program's text may hold the five bytes the code page leaves undefined; they
// block nothing, in a plain box or a password box alike.
TEST_F(CodePageBox, TypedCharactersAreCheckedNotTheTextAlreadyThere) {
    struct Typed {
        QString character;
        const char* bytes;  // nullptr: refused
    };
    const Typed table[] = {
        {QStringLiteral("\u00E9"), "\xE9"},  // é
        {QStringLiteral("\u20AC"), "\x80"},  // €
        {QStringLiteral("\u0152"), "\x8C"},  // Œ
        {QStringLiteral("\u017E"), "\x9E"},  // ž
        {QStringLiteral("\u0192"), "\x83"},  // ƒ
        {QStringLiteral("\u00FF"), "\xFF"},  // ÿ
        {QStringLiteral("\u0178"), "\x9F"},  // Ÿ
        {QStringLiteral("\u0142"), nullptr},  // ł
        {QStringLiteral("\u0151"), nullptr},  // ő
        {QStringLiteral("\u0100"), nullptr},  // Ā
        {QStringLiteral("\u0101"), nullptr},  // ā
        {QStringLiteral("\u0416"), nullptr},  // Ж
        {QStringLiteral("\u4E2D"), nullptr},  // 中
    };
    TextBox password{form, nullptr, 4};
    password.Move(0, 400, 3000, 300);
    password.PasswordChar("*");
    for (TextBox* b : {&box, &password}) {
        for (const std::string start : {"ab", "a\x81\x8D\x8F\x90\x9D" "b"}) {
            for (const Typed& t : table) {
                SCOPED_TRACE(::testing::Message() << (b == &box ? "plain " : "password ") << start.size() << " "
                                                  << t.character.toStdString());
                b->SetFocus();
                b->Text(start);
                b->SelStart(1);
                const int beeps = hooks::BeepCount();
                saver_test::SendKey(b->Widget(), Qt::Key_unknown, t.character);
                EXPECT_EQ(b->Text(), t.bytes ? "a" + std::string(t.bytes) + start.substr(1) : start);
                EXPECT_EQ(hooks::BeepCount(), beeps + (t.bytes ? 0 : 1));
            }
        }
    }
}

// Editing around the undefined bytes keeps them: typing, deleting, pasting
// and undoing go as in any text, and the bytes read back unchanged. Only
// more of them, pasted, are refused.
TEST_F(CodePageBox, TheUndefinedBytesOfTheProgramsTextStayThroughEdits) {
    const std::string undefined = "\x81\x8D\x8F\x90\x9D";
    const int beeps = hooks::BeepCount();
    box.Text("x" + undefined + "y");
    EXPECT_EQ(box.Text(), "x" + undefined + "y");
    EXPECT_EQ(hooks::BeepCount(), beeps) << "the program's own text is no refused edit";

    key(Qt::Key_End, {});
    key(Qt::Key_Z, QStringLiteral("z"));
    EXPECT_EQ(box.Text(), "x" + undefined + "yz");
    key(Qt::Key_Backspace, QStringLiteral("\b"));
    key(Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(box.Text(), "x" + undefined);
    key(Qt::Key_Home, {});
    key(Qt::Key_Delete, QStringLiteral("\x7F"));
    EXPECT_EQ(box.Text(), undefined);
    edit()->setSelection(2, 1);  // the third undefined byte
    key(Qt::Key_Delete, QStringLiteral("\x7F"));
    EXPECT_EQ(box.Text(), "\x81\x8D\x90\x9D");
    QGuiApplication::clipboard()->setText(QStringLiteral("\u00E9!"));
    key(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(box.Text(), "\x81\x8D\xE9!\x90\x9D");
    key(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    key(Qt::Key_Delete, QStringLiteral("\x7F"));
    EXPECT_EQ(box.Text(), "");
    key(Qt::Key_Z, QStringLiteral("\x1A"), Qt::ControlModifier);
    EXPECT_EQ(box.Text(), "\x81\x8D\xE9!\x90\x9D") << "undo brings the bytes back";
    EXPECT_EQ(hooks::BeepCount(), beeps);

    QGuiApplication::clipboard()->setText(QStringLiteral("\u0081"));
    key(Qt::Key_End, {});
    events.clear();
    key(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(box.Text(), "\x81\x8D\xE9!\x90\x9D");
    EXPECT_EQ(hooks::BeepCount(), beeps + 1);
    EXPECT_EQ(events, std::vector<std::string>{"KeyPress 22"});
}

// The program's undefined bytes may stand in any order; deleting one of
// them is an edit like any other, and the others read back unchanged.
TEST_F(CodePageBox, DeletingOneUndefinedByteKeepsTheOthersInAnyOrder) {
    struct Deletion {
        std::string start;
        int caret;
        int key;
        std::string left;
    };
    const Deletion table[] = {
        {"a\x9D\x81" "b", 1, Qt::Key_Delete, "a\x81" "b"},
        {"a\x9D\x81" "b", 3, Qt::Key_Backspace, "a\x9D" "b"},
        {"\x90\x8D\x81\x9D\x8F", 2, Qt::Key_Delete, "\x90\x8D\x9D\x8F"},
    };
    const int beeps = hooks::BeepCount();
    for (const Deletion& d : table) {
        SCOPED_TRACE(::testing::Message() << d.caret << (d.key == Qt::Key_Delete ? " Delete" : " Backspace"));
        box.Text(d.start);
        box.SelStart(d.caret);
        events.clear();
        key(d.key, d.key == Qt::Key_Delete ? QStringLiteral("\x7F") : QStringLiteral("\b"));
        EXPECT_EQ(box.Text(), d.left);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back(), "Change 3 " + d.left);
    }
    EXPECT_EQ(hooks::BeepCount(), beeps);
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

// A control character of 0x80..0x9F is no byte of the code page: it puts
// letters and signs there (0x9F is Ÿ), so such a character pasted is refused
// like any other from outside.
TEST_F(CodePageBox, PastedTextOutsideTheCodePageIsRefusedWhole) {
    const Refused cases[] = {
        {"CJK among letters", QStringLiteral("CJK \u65E5\u672C\u8A9E end")},
        {"the control character 0x9F", QStringLiteral("\u009F")},
        {"the control character 0x80 after a letter", QStringLiteral("x\u0080")},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        edit()->setSelection(0, 1);
        events.clear();
        const int beeps = hooks::BeepCount();
        QGuiApplication::clipboard()->setText(c.text);
        key(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        EXPECT_EQ(box.Text(), "ab");
        EXPECT_EQ(edit()->selectedText(), "a") << "the selection stays for the next try";
        EXPECT_EQ(hooks::BeepCount(), beeps + 1);
        EXPECT_EQ(events, std::vector<std::string>{"KeyPress 22"}) << "Ctrl+V is a key press, but no change";
    }
    const int beeps = hooks::BeepCount();
    QGuiApplication::clipboard()->setText(QStringLiteral("CJK end \u00E9"));
    key(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(box.Text(), "CJK end \xE9" "b");
    EXPECT_EQ(events, (std::vector<std::string>{"KeyPress 22", "KeyPress 22", "Change 3 CJK end \xE9" "b"}));
    EXPECT_EQ(hooks::BeepCount(), beeps);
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
