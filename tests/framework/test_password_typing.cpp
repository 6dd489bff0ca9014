// The change-password dialog typed into with characters its boxes cannot
// hold: each is refused with a beep, nothing reaches the dialog's change
// rules, and so no password is set or replaced by an empty one.
#include <QApplication>
#include <QKeyEvent>

#include "framework/Saver.h"
#include "framework/frmSetPassword.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/Keyboard.h"

using saver::frmSetPassword;
using vb::DefaultInstance;

namespace {

class PasswordTyping : public FrameworkTest {
protected:
    static void Press(vb::Control& c, int key, const QString& text = {}) { saver_test::SendKey(c.Widget(), key, text); }
    // One key a character, as a keyboard of that script sends them.
    static void Type(vb::Control& c, const QString& text) {
        for (QChar ch : text) Press(c, Qt::Key_unknown, QString(ch));
    }
};

TEST_F(PasswordTyping, NoPasswordYetCharactersOutsideTheCodePageUnlockNothing) {
    saver::StoredPassword = "";
    auto& d = DefaultInstance<frmSetPassword>::Get();
    d.Show();
    auto& ok = d.aCmdButtons(0);
    const int beeps = vb::hooks::BeepCount();
    Type(d.aTxtBoxes(1), QStringLiteral("\u0436\u0436"));  // жж
    Type(d.aTxtBoxes(2), QStringLiteral("\u044B\u044B"));  // ыы
    EXPECT_EQ(vb::hooks::BeepCount(), beeps + 4);
    EXPECT_EQ(d.aTxtBoxes(1).Text(), "");
    EXPECT_EQ(d.aTxtBoxes(2).Text(), "");
    EXPECT_FALSE(ok.Enabled()) << "the new box never changed";
    EXPECT_TRUE(d.aCmdButtons(1).Default());
    Press(d.aTxtBoxes(2), Qt::Key_Return, "\r");  // Cancel, the default
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(saver::StoredPassword, "");
    EXPECT_FALSE(saver::PasswordEntryKnown) << "no entry to write: the dialog set nothing";
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
    Settle();
}

// With "hunter2x" set and the old password typed, the refused characters
// leave the new boxes as the user found them, and the dialog's own rules
// decide what OK does with them.
TEST_F(PasswordTyping, RefusedCharactersLeaveTheNewBoxesAsTheyWere) {
    saver::StoredPassword = "hunter2x";
    auto& d = DefaultInstance<frmSetPassword>::Get();
    d.Show();
    for (char ch : std::string("hunter2x")) Press(d.aTxtBoxes(0), Qt::Key_unknown, QString(QChar(ch)));
    EXPECT_TRUE(d.aTxtBoxes(1).Enabled());
    const int beeps = vb::hooks::BeepCount();
    Type(d.aTxtBoxes(1), QStringLiteral("\u0436\u0436\u0436"));
    Type(d.aTxtBoxes(2), QStringLiteral("\u0436\u0436\u0436"));
    EXPECT_EQ(vb::hooks::BeepCount(), beeps + 6);
    EXPECT_EQ(d.aTxtBoxes(1).Text(), "");
    EXPECT_EQ(d.aTxtBoxes(2).Text(), "");
    // Mixed typing keeps what the code page holds, each refused key beeping.
    Type(d.aTxtBoxes(1), QStringLiteral("n\u0436w"));
    Type(d.aTxtBoxes(2), QStringLiteral("nw"));
    EXPECT_EQ(vb::hooks::BeepCount(), beeps + 7);
    Press(d.aTxtBoxes(2), Qt::Key_Return, "\r");
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
    EXPECT_EQ(saver::StoredPassword, "nw") << "never the empty password the refused characters would have left";
    EXPECT_FALSE(d.Loaded());
    Settle();
}

}  // namespace
