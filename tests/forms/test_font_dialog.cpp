// The font selection dialog: driven by keys, cancelled, and what it hands
// back with and without its effects.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "FormsTest.h"
#include "platform/basic/Errors.h"
#include "platform/drawing/Colors.h"
#include "platform/forms/FontDialog.h"
#include "platform/forms/MsgBox.h"
#include "tests/support/Keyboard.h"

namespace {

class FontDialogTest : public FormsTest {
protected:
    void TearDown() override {
        vb::hooks::RestoreFontDialog();
        vb::hooks::RestoreMsgBoxes();
        FormsTest::TearDown();
    }
    // Runs `keys` against the dialog once its own loop runs.
    static void WhenShown(std::function<void(QWidget*)> keys) {
        QTimer::singleShot(0, [keys] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            keys(dialog);
        });
    }
    static void Key(QWidget* dialog, int k, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& text = {}) {
        QWidget* w = dialog->focusWidget();
        ASSERT_NE(w, nullptr);
        saver_test::SendKey(w, k, text, m);
    }
    static void Type(QWidget* dialog, const QString& s) {
        Key(dialog, Qt::Key_A, Qt::ControlModifier);  // select what is there
        for (QChar c : s) Key(dialog, Qt::Key_unknown, Qt::NoModifier, QString(c));
    }
};

}  // namespace

// A user types a name, picks Italic, types a size, ticks Strikeout, moves
// the colour on by one and presses Enter.
TEST_F(FontDialogTest, DrivenByKeys) {
    vb::Form owner("owner");
    owner.Show();
    vb::CommonDialog dlg(owner);
    dlg.Flags(vb::cdlCFBoth | vb::cdlCFEffects);
    dlg.CancelError(vb::True);
    dlg.FontName("Times New Roman");
    dlg.FontSize(20);
    dlg.FontBold(vb::False);
    dlg.Color(vb::QBColor(12));  // red
    WhenShown([](QWidget* d) {
        Type(d, "Arial");
        Key(d, Qt::Key_Tab);  // the name list
        Key(d, Qt::Key_Tab);  // the style list
        Key(d, Qt::Key_Down);
        Key(d, Qt::Key_Tab);  // the size
        Type(d, "24");
        Key(d, Qt::Key_Tab);  // the size list
        Key(d, Qt::Key_Tab);  // Strikeout
        Key(d, Qt::Key_Space, Qt::NoModifier, " ");
        Key(d, Qt::Key_Tab);  // Underline
        Key(d, Qt::Key_Tab);  // the colour
        Key(d, Qt::Key_Down);
        Key(d, Qt::Key_Return, Qt::NoModifier, "\r");
    });
    dlg.ShowFont();
    EXPECT_EQ(dlg.FontName(), "Arial");
    EXPECT_EQ(dlg.FontSize(), 24.0f);
    EXPECT_EQ(dlg.FontBold(), vb::False);
    EXPECT_EQ(dlg.FontItalic(), vb::True);
    EXPECT_EQ(dlg.FontStrikethru(), vb::True);
    EXPECT_EQ(dlg.FontUnderline(), vb::False);
    EXPECT_EQ(dlg.Color(), vb::QBColor(10)) << "the one after red: lime";
    owner.Unload();
}

// Esc cancels: error 32755 with CancelError, nothing otherwise; the
// properties stay as they were. A size that is no number keeps it open.
TEST_F(FontDialogTest, CancelAndBadSize) {
    vb::Form owner("owner");
    owner.Show();
    vb::CommonDialog dlg(owner);
    dlg.Flags(vb::cdlCFBoth | vb::cdlCFEffects);
    dlg.FontName("Courier New");
    dlg.FontSize(10.5f);
    dlg.Color(0x123456);
    for (bool cancelError : {true, false}) {
        dlg.CancelError(vb::CBool(cancelError));
        WhenShown([](QWidget* d) {
            Type(d, "Arial");
            Key(d, Qt::Key_Escape);
        });
        int error = 0;
        try {
            dlg.ShowFont();
        } catch (const vb::RuntimeError& e) {
            error = e.Number();
        }
        EXPECT_EQ(error, cancelError ? 32755 : 0);
        EXPECT_EQ(dlg.FontName(), "Courier New");
        EXPECT_EQ(dlg.FontSize(), 10.5f);
        EXPECT_EQ(dlg.Color(), 0x123456);
    }
    vb::hooks::CaptureMsgBoxes();
    WhenShown([](QWidget* d) {
        Key(d, Qt::Key_Tab);
        Key(d, Qt::Key_Tab);
        Key(d, Qt::Key_Tab);  // the size
        Type(d, "big");
        Key(d, Qt::Key_Return, Qt::NoModifier, "\r");
        QTimer::singleShot(0, [d] {
            Type(d, "9");
            Key(d, Qt::Key_Return, Qt::NoModifier, "\r");
        });
    });
    dlg.ShowFont();
    EXPECT_EQ(vb::hooks::MsgBoxCalls().size(), 1u);
    EXPECT_EQ(dlg.FontSize(), 9.0f);
    EXPECT_EQ(dlg.Color(), 0x123456) << "a colour of its own stays choosable";
    owner.Unload();
}

// Without the effects flag the dialog hands back no effects or colour.
TEST_F(FontDialogTest, EffectsOnlyWithTheirFlag) {
    vb::Form owner("owner");
    vb::CommonDialog dlg(owner);
    dlg.Color(0xFF);
    vb::Long seenFlags = -1;
    vb::hooks::CaptureFontDialog([&](vb::FontChoice& c, vb::Long flags) {
        seenFlags = flags;
        c.FontUnderline = vb::True;
        c.Color = 0xFF00;
        c.FontName = "Arial";
        return true;
    });
    dlg.Flags(vb::cdlCFBoth);
    dlg.ShowFont();
    EXPECT_EQ(seenFlags, vb::cdlCFBoth);
    EXPECT_EQ(dlg.FontName(), "Arial");
    EXPECT_EQ(dlg.FontUnderline(), vb::False);
    EXPECT_EQ(dlg.Color(), 0xFF);
    dlg.Flags(vb::cdlCFBoth | vb::cdlCFEffects);
    dlg.ShowFont();
    EXPECT_EQ(dlg.FontUnderline(), vb::True);
    EXPECT_EQ(dlg.Color(), 0xFF00);
}

// A name holding a character the program refuses (its record separator)
// keeps the dialog open with a message; a name the code page cannot hold is
// refused as it is typed. The next name goes through.
TEST_F(FontDialogTest, RefusedNamesKeepTheDialogOpen) {
    vb::Form owner("owner");
    owner.Show();
    vb::CommonDialog dlg(owner);
    dlg.Flags(vb::cdlCFBoth | vb::cdlCFEffects);
    dlg.FontName("Courier New");
    dlg.FontSize(10);
    dlg.RefusedInFontName("\xAA");
    vb::hooks::CaptureMsgBoxes();
    QString afterRefusal, afterForeign;
    int beeps = -1;
    WhenShown([&](QWidget* d) {
        Type(d, QStringLiteral("Arial\u00AA"));  // ª: in the code page, but the record's separator
        Key(d, Qt::Key_Return, Qt::NoModifier, "\r");
        QTimer::singleShot(0, [&, d] {
            afterRefusal = QApplication::activeModalWidget() == d ? QStringLiteral("open") : QStringLiteral("closed");
            const int before = vb::hooks::BeepCount();
            Type(d, QStringLiteral("Ari"));
            Key(d, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u0430"));  // Cyrillic a
            beeps = vb::hooks::BeepCount() - before;
            Key(d, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("al"));
            afterForeign = static_cast<QLineEdit*>(d->focusWidget())->text();
            Key(d, Qt::Key_Return, Qt::NoModifier, "\r");
        });
    });
    dlg.ShowFont();
    EXPECT_EQ(afterRefusal, "open");
    ASSERT_EQ(vb::hooks::MsgBoxCalls().size(), 1u);
    EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].prompt, "A font name cannot hold the character \xAA.\r\n\r\nType another name.");
    EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].title, "Font");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(afterForeign, "Arial");
    EXPECT_EQ(dlg.FontName(), "Arial");
    owner.Unload();
}

// A name the program gave, holding a byte the code page leaves undefined
// (as a hand-edited file can), takes typed keys and keeps that byte.
TEST_F(FontDialogTest, AGivenNameWithAnUndefinedByteTakesKeys) {
    vb::Form owner("owner");
    owner.Show();
    vb::CommonDialog dlg(owner);
    dlg.Flags(vb::cdlCFBoth);
    dlg.FontName("Ab\x81" "c");
    dlg.FontSize(10);
    int beeps = -1;
    WhenShown([&](QWidget* d) {
        const int before = vb::hooks::BeepCount();
        Key(d, Qt::Key_End);
        Key(d, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("d"));
        Key(d, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u0142"));  // ł: not in the code page
        beeps = vb::hooks::BeepCount() - before;
        Key(d, Qt::Key_Return, Qt::NoModifier, "\r");
    });
    dlg.ShowFont();
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(dlg.FontName(), "Ab\x81" "cd");
    owner.Unload();
}
