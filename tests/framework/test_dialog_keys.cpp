// The framework's dialogs closed as a user closes them: Enter and Esc as
// real key presses to whatever holds the focus, and the whole text of every
// message box those keys bring up.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "framework/Saver.h"
#include "framework/frmAbout.h"
#include "framework/frmBadPassword.h"
#include "framework/frmGetPassword.h"
#include "framework/frmSetPassword.h"
#include "platform/forms/App.h"
#include "platform/forms/MsgBox.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/SetPasswordTexts.h"
#include "tests/support/Keyboard.h"

using saver::frmAbout;
using saver::frmBadPassword;
using saver::frmGetPassword;
using saver::frmSetPassword;
using vb::DefaultInstance;

namespace {

using settext::kMismatch;
using settext::kWrongOld;

// What a user does: a key, or letters typed (UTF-8), to whatever has the focus, or
// a click on the dialog's bare surface.
struct Act {
    enum Kind { Enter, Esc, Tab, Click, Type } kind;
    const char* text = "";
};
const Act kEnter{Act::Enter}, kEsc{Act::Esc}, kTab{Act::Tab}, kClick{Act::Click};
Act Typed(const char* text) { return {Act::Type, text}; }

// One of the framework's dialogs, shown without blocking.
struct Dialog {
    std::function<vb::Form&()> show;
    std::function<bool()> open;  // still loaded
};

template <class F>
Dialog Of() {
    return {[]() -> vb::Form& {
                auto& f = DefaultInstance<F>::Get();
                f.Show();
                return f;
            },
            [] { return DefaultInstance<F>::Exists() && DefaultInstance<F>::Get().Loaded(); }};
}

class DialogKeys : public FrameworkTest {
protected:
    // The control of the form that holds the focus, once the system has
    // given the form's window the focus.
    static QWidget* FocusIn(vb::Form& f) {
        QElapsedTimer limit;
        limit.start();
        auto inForm = [&] {
            QWidget* w = QApplication::focusWidget();
            return w && w->window() == f.Widget();
        };
        vb::WaitUntil([&] { return inForm() || limit.elapsed() > 5000; });
        return inForm() ? QApplication::focusWidget() : nullptr;
    }

    // A click on the bare surface of a form takes the focus from its
    // controls to the form itself, as it does on a real display. Qt moves
    // the focus only for clicks that come from the window system, so the
    // test moves it as such a click would.
    static void ClickSurface(vb::Form& f) { f.Widget()->setFocus(Qt::MouseFocusReason); }

    // Carries out the acts on a shown dialog while it stays open.
    static void Do(vb::Form& f, const Dialog& d, const std::vector<Act>& acts) {
        for (const Act& a : acts) {
            if (!d.open()) return;
            ASSERT_NE(FocusIn(f), nullptr) << "nothing in " << f.Name() << " has the focus";
            if (a.kind == Act::Click) {
                ClickSurface(f);
                ASSERT_EQ(QApplication::focusWidget(), f.Widget());
                continue;
            }
            QWidget* w = QApplication::focusWidget();
            switch (a.kind) {
                case Act::Enter: saver_test::SendKey(w, Qt::Key_Return, "\r"); break;
                case Act::Esc: saver_test::SendKey(w, Qt::Key_Escape, "\x1b"); break;
                case Act::Tab: saver_test::SendKey(w, Qt::Key_Tab, "\t"); break;
                case Act::Type:
                    // Qt's key code of a letter is its capital's code point.
                    for (QChar c : QString::fromUtf8(a.text))
                        saver_test::SendKey(w, static_cast<int>(c.toUpper().unicode()), QString(c));
                    break;
                case Act::Click: break;
            }
            vb::DoEvents();
        }
    }
};

}  // namespace

// Enter presses the focused button, else the default one; Esc the cancel
// button wherever the focus is. Each row starts from a fresh dialog.
TEST_F(DialogKeys, EnterAndEscCloseEachDialog) {
    struct Row {
        const char* what;
        Dialog dialog;
        const char* stored;  // StoredPassword before, and after unless `result` says otherwise
        std::vector<Act> acts;
        bool closes;
        std::vector<std::string> boxes;  // the whole texts of the message boxes shown
        const char* result = nullptr;    // StoredPassword afterwards, when it changes
        bool verified = false;           // the prompt took the password
    };
    const Row rows[] = {
        {"About: Enter on OK as it opens", Of<frmAbout>(), "", {kEnter}, true, {}},
        {"About: Esc", Of<frmAbout>(), "", {kEsc}, true, {}},
        {"About: Esc with the focus on Clear", Of<frmAbout>(), "", {kTab, kEsc}, true, {}},
        {"About: Enter on Clear clears and stays", Of<frmAbout>(), "", {kTab, kEnter}, false, {}},
        {"About: Enter after a click on the box", Of<frmAbout>(), "", {kTab, kClick, kEnter}, true, {}},
        {"notice: Enter", Of<frmBadPassword>(), "", {kEnter}, true, {}},
        {"notice: Esc", Of<frmBadPassword>(), "", {kEsc}, true, {}},
        {"notice: Enter after a click on the box", Of<frmBadPassword>(), "", {kClick, kEnter}, true, {}},
        {"prompt: Esc after typing", Of<frmGetPassword>(), "secret", {Typed("se\u0436cr"), kEsc}, true, {}},
        {"prompt: Esc after a click on the box", Of<frmGetPassword>(), "secret", {kClick, kEsc}, true, {}},
        {"prompt: Enter with the password", Of<frmGetPassword>(), "secret", {Typed("SECRET"), kEnter}, true, {},
         nullptr, true},
        {"Set Password: Esc with a password set", Of<frmSetPassword>(), "old", {Typed("old"), kEsc}, true, {}},
        {"Set Password: Esc after a new one was typed", Of<frmSetPassword>(), "", {Typed("n\u0436w"), kEsc}, true,
         {}},
        {"Set Password: Enter on Cancel, the default with none set", Of<frmSetPassword>(), "", {kEnter}, true, {}},
        {"Set Password: Enter with a wrong old one", Of<frmSetPassword>(), "old", {Typed("olf"), kEnter, kEsc}, true,
         {kWrongOld}},
        {"Set Password: Enter on a mismatch", Of<frmSetPassword>(), "", {Typed("ab"), kTab, Typed("ac"), kEnter, kEsc},
         true, {kMismatch}},
        {"Set Password: Enter on a match", Of<frmSetPassword>(), "", {Typed("ab"), kTab, Typed("AB"), kEnter}, true,
         {}, "ab"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        saver::StoredPassword = r.stored;
        saver::PasswordEntryKnown = true;
        saver::PasswordVerified = vb::False;
        vb::hooks::MsgBoxCalls().clear();
        vb::Form& f = r.dialog.show();
        Do(f, r.dialog, r.acts);
        Settle();
        EXPECT_EQ(!r.dialog.open(), r.closes);
        std::vector<std::string> boxes;
        for (const auto& call : vb::hooks::MsgBoxCalls()) {
            boxes.push_back(call.prompt);
            EXPECT_EQ(call.title, "Set Password");
            EXPECT_EQ(call.buttons, vb::vbCritical);
        }
        EXPECT_EQ(boxes, r.boxes);
        EXPECT_EQ(saver::StoredPassword, r.result ? r.result : r.stored);
        EXPECT_EQ(saver::PasswordVerified, r.verified ? vb::True : vb::False);
        if (r.dialog.open()) f.Unload();
        Settle();
    }
}

// A wrong password shows the notice modally over the prompt; Esc closes the
// notice and leaves the prompt open with its text, and Esc again closes it.
TEST_F(DialogKeys, TheNoticeOverThePromptClosesByEsc) {
    saver::StoredPassword = "secret";
    saver::PasswordEntryKnown = true;
    saver::PasswordVerified = vb::False;
    const Dialog prompt = Of<frmGetPassword>(), notice = Of<frmBadPassword>();
    vb::Form& p = prompt.show();
    std::string noticeText;
    bool escSent = false, closedByEsc = false;
    // The notice runs its own loop inside the prompt's Enter; the keys for
    // it come from a timer once it holds the focus.
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (escSent || !notice.open()) return;
        auto& n = DefaultInstance<frmBadPassword>::Get();
        QWidget* w = QApplication::focusWidget();
        if (!w || w->window() != n.Widget()) return;
        noticeText = n.aLabels(0).Caption();
        escSent = true;
        saver_test::SendKey(w, Qt::Key_Escape, "\x1b");
        closedByEsc = !notice.open();  // not later, by its own timer
    });
    driver.start(5);
    Do(p, prompt, {Typed("wrong"), kEnter});
    driver.stop();
    Settle();
    EXPECT_TRUE(escSent);
    EXPECT_TRUE(closedByEsc);
    EXPECT_EQ(noticeText, "Incorrect password;\r\n\r\nCheck your screen-saver password and\r\ntry again.");
    EXPECT_FALSE(notice.open());
    ASSERT_TRUE(prompt.open());
    EXPECT_EQ(DefaultInstance<frmGetPassword>::Get().aTxtBoxes(0).Text(), "wrong");
    Do(p, prompt, {kEsc});
    Settle();
    EXPECT_FALSE(prompt.open());
    EXPECT_EQ(saver::PasswordVerified, vb::False);
}
