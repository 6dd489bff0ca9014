/*
 * Drives the password prompt and its "incorrect password" notice through the shared framework
 * fixture, using synthetic key events and direct calls to the forms' handlers. The notice is shown
 * modally, so a test cannot click it after pressing Enter. Instead a 5 ms polling timer runs
 * inside that modal loop, counts each visible notice and clicks its button. The tests cover the
 * prompt's texts and centring, verification on Enter (matching without regard to case), the keys
 * the prompt swallows, an entry that failed to decode, and the notice closing itself on its timer.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include "framework/Saver.h"
#include "framework/frmBadPassword.h"
#include "framework/frmGetPassword.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/Keyboard.h"

using saver::frmBadPassword;
using saver::frmGetPassword;
using vb::DefaultInstance;

class PasswordPrompt : public FrameworkTest {
protected:
    // Wraps the shared key sender so tests can pass the typed text and modifiers only when they
    // matter.
    static void Key(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        saver_test::SendKey(w, key, text, mods);
    }
};

TEST_F(PasswordPrompt, LoadsCentredWithItsTexts) {
    auto& p = DefaultInstance<frmGetPassword>::Get();
    p.Show();
    EXPECT_EQ(p.Caption(), "TestSaver");
    EXPECT_EQ(p.aLabels(0).Caption(),
              "The screen saver you are using is\r\npassword protected.  You must type in the\r\n"
              "screen saver password to turn off the\r\nscreen saver.");
    EXPECT_EQ(p.aTimers(0).Interval(), 60000);
    EXPECT_TRUE(p.aTimers(0).Enabled());
    // Allows one unit of rounding, since the centred position halves an odd width difference.
    EXPECT_NEAR(p.Left(), (vb::Screen::Width() - p.Width()) / 2, 1);
    p.Unload();
    Settle();
    EXPECT_FALSE(DefaultInstance<frmGetPassword>::Exists());
}

TEST_F(PasswordPrompt, EnterVerifiesOnceAndCapitalsAreAccepted) {
    saver::StoredPassword = "secret";
    saver::PasswordEntryKnown = true;
    auto& p = DefaultInstance<frmGetPassword>::Get();
    p.Show();
    QWidget* box = p.aTxtBoxes(0).Widget();
    p.aTxtBoxes(0).SetFocus();

    // A wrong password: exactly one notice per Enter, and the minute is paused meanwhile.
    int notices = 0;
    bool timerPaused = false;
    // Polls every 5 ms. It fires inside the notice's modal loop, records whether the prompt's
    // one-minute timer was off while the notice was up, then dismisses the notice.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (DefaultInstance<frmBadPassword>::Exists() && DefaultInstance<frmBadPassword>::Get().Visible()) {
            ++notices;
            timerPaused = !p.aTimers(0).Enabled();
            DefaultInstance<frmBadPassword>::Get().aCmdButtons_Click(0);
        }
    });
    closer.start(5);
    // The key code is derived from the letter, so only lowercase a to z map correctly: 'w' gives
    // Qt::Key_A + 22, which is Qt::Key_W.
    for (QChar c : QString("wrong")) Key(box, Qt::Key_A + (c.unicode() - 'a'), QString(c));
    EXPECT_EQ(p.aTxtBoxes(0).Text(), "wrong");
    Key(box, Qt::Key_Return, "\r");
    // These DoEvents calls give the polling timer time to close the notice and let the prompt
    // restart its minute.
    for (int i = 0; i < 20; ++i) vb::DoEvents();
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(timerPaused);
    EXPECT_TRUE(p.aTimers(0).Enabled());  // a fresh minute after the notice
    EXPECT_EQ(p.aTxtBoxes(0).Text(), "wrong");  // the typed text stays

    // Sets the text directly rather than typing it. "SeCReT" against the stored "secret" still
    // verifies.
    p.aTxtBoxes(0).Text("SeCReT");
    Key(box, Qt::Key_Return, "\r");
    for (int i = 0; i < 5; ++i) vb::DoEvents();
    EXPECT_EQ(saver::PasswordVerified, vb::True);
    EXPECT_EQ(notices, 1);
    Settle();
    EXPECT_FALSE(DefaultInstance<frmGetPassword>::Exists());
}

TEST_F(PasswordPrompt, CtrlAltAndEditingKeysDoNothing) {
    auto& p = DefaultInstance<frmGetPassword>::Get();
    p.Show();
    // The handler zeroes the codes 17 and 18 it receives by reference and passes 65 through
    // unchanged, as the checks below show.
    vb::Integer ctrl = 17, alt = 18, shift = 0, letter = 65;
    p.Form_KeyDown(ctrl, shift);
    p.Form_KeyDown(alt, shift);
    p.Form_KeyDown(letter, shift);
    EXPECT_EQ(ctrl, 0);
    EXPECT_EQ(alt, 0);
    EXPECT_EQ(letter, 65);

    // Navigation and Delete do nothing; the caret stays after the "a".
    p.aTxtBoxes(0).Text("abc");
    p.aTxtBoxes(0).SetFocus();
    // Puts the caret after the "a", so the Backspace below removes "a" and leaves "bc".
    p.aTxtBoxes(0).SelStart(1);
    QWidget* box = p.aTxtBoxes(0).Widget();
    for (int key : {Qt::Key_Delete, Qt::Key_Right, Qt::Key_End, Qt::Key_Home, Qt::Key_Left, Qt::Key_Insert})
        Key(box, key);
    EXPECT_EQ(p.aTxtBoxes(0).Text(), "abc");
    // Backspace types its character, which deletes the one before the caret.
    Key(box, Qt::Key_Backspace, "\b");
    EXPECT_EQ(p.aTxtBoxes(0).Text(), "bc");
    p.Unload();
}

// An entry that did not decode is reported and unknown: nothing typed
// verifies against it, not even an empty box.
TEST_F(PasswordPrompt, AnUnknownEntryVerifiesNothing) {
    // "12" fails to decode, so ReadPasswordEntry leaves the entry unknown and StoredPassword
    // empty.
    WriteIni("[ScreenSaver]\r\nPassword.QLMSavers=12\r\n");
    saver::ReadPasswordEntry();
    ASSERT_FALSE(saver::PasswordEntryKnown);
    ASSERT_EQ(saver::StoredPassword, "");
    auto& p = DefaultInstance<frmGetPassword>::Get();
    p.Show();
    int notices = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (DefaultInstance<frmBadPassword>::Exists() && DefaultInstance<frmBadPassword>::Get().Visible()) {
            ++notices;
            DefaultInstance<frmBadPassword>::Get().aCmdButtons_Click(0);
        }
    });
    closer.start(5);
    int tries = 0;
    // The empty box matches the empty StoredPassword and "12" matches the raw file value, yet
    // every attempt must still be refused.
    for (const char* typed : {"", "1", "12"}) {
        SCOPED_TRACE(typed);
        p.aTxtBoxes(0).Text(typed);
        p.aCmdButtons_Click(0);
        // Exactly one notice per click: the click shows the notice modally, and the polling timer
        // closes it before aCmdButtons_Click returns.
        EXPECT_EQ(notices, ++tries);
        EXPECT_EQ(saver::PasswordVerified, vb::False);
        EXPECT_TRUE(p.Loaded());
    }
    p.Unload();
}

TEST_F(PasswordPrompt, NoticeClosesItselfAfterThreeSeconds) {
    auto& n = DefaultInstance<frmBadPassword>::Get();
    n.Show();
    EXPECT_EQ(n.aLabels(0).Caption(), "Incorrect password;\r\n\r\nCheck your screen-saver password and\r\ntry again.");
    EXPECT_EQ(n.aTimers(0).Interval(), 3000);
    // Fires the 3000 ms timer at once instead of waiting. Settle then carries out the unload the
    // tick asked for.
    n.aTimers(0).Tick();
    Settle();
    EXPECT_FALSE(DefaultInstance<frmBadPassword>::Exists());
}
