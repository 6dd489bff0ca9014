// The message saver run as a user whose locale writes numbers with a comma:
// CTest starts this executable under LANG=de_DE.UTF-8, and the toolkit puts
// that locale in force itself when the application is made. The settings
// file keeps the point: sizes chosen in the font dialog and sizes stored
// before come out as they went in, and the saver draws at the stored size.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <clocale>
#include <functional>

#include "Fixture.h"
#include "Ink.h"
#include "tests/support/Keyboard.h"

using namespace mtest;

namespace {

class CommaLocale : public MessageTest {
protected:
    void SetUp() override {
        ASSERT_STREQ(std::localeconv()->decimal_point, ",")
            << "this test runs under LANG=de_DE.UTF-8, which must be generated (scripts/dev.sh test does)";
    }
    // A section with one message stored in a font of this size.
    void StoreMessage(const std::string& size) const {
        Store({{"Version", "2.5"},
               {"RandomMessages", "0"},
               {"DefaultScreenSaverMessage", "1"},
               {"NumberOfMessages", "1"},
               {"Vivezov(1)", kSep + "H"},
               {"Vivezov(1) Font", Record(size)}});
    }
    static std::string Record(const std::string& size) {
        return "Times New Roman" + kSep + size + kSep + "0" + kSep + "0" + kSep + "0" + kSep + "0" + kSep + "65535" + kSep;
    }
    // A key to the focus of the dialog in front (the font dialog while it
    // is open).
    static void Key(int k, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* front = QApplication::activeModalWidget();
        QWidget* w = front ? front->focusWidget() : QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        saver_test::SendKey(w, k, text, mods);
    }
    // Runs `keys` against the font dialog once it is up; a dialog the keys
    // leave open is cancelled, so that a failing case cannot hang the test.
    static void WhenFontDialogShown(std::function<void(QDialog*)> keys) {
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, keys] {
            auto* font = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!font || font->windowTitle() != QStringLiteral("Font")) return;
            poll->deleteLater();
            keys(font);
            if (QApplication::activeModalWidget() == font) {
                ADD_FAILURE() << "the font dialog stayed open";
                font->reject();
            }
        });
        poll->start(1);
    }
    // Presses a command button of the dialog with the space bar.
    static void Press(vb::CommandButton& button) {
        button.SetFocus();
        vb::DoEvents();
        Key(Qt::Key_Space, " ");
        vb::DoEvents();
    }
};

}  // namespace

// Options > Fonts shows a third of the stored size; what the user types
// there (with a point or with the comma of the locale) is stored three
// times over after Modify and OK. Modify without the font dialog keeps the
// stored size as it was.
TEST_F(CommaLocale, FontSizesRoundTripThroughTheDialogWithAPoint) {
    struct Case {
        const char* stored;
        const char* typed;  // nullptr: the text is edited instead of the font
        const char* shown;
        const char* written;
    };
    const Case cases[] = {
        {"60", "12", "20", "36"},      {"36", nullptr, "", "36"},       {"31.5", "", "10.5", "31.5"},
        {"60", "12.5", "20", "37.5"},  {"60", "12,5", "20", "37.5"},    {"31.5", nullptr, "", "31.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("stored ") + c.stored + ", typed " + (c.typed ? c.typed : "(none)"));
        DropForms();
        std::filesystem::remove(ini());
        StoreMessage(c.stored);
        message::IniRead();
        message::frmSetup& d = Dialog();
        d.Show();
        d.Widget()->activateWindow();
        vb::DoEvents();
        ASSERT_EQ(d.lstFontAttributes.List(0), Record(c.stored));
        if (c.typed) {
            QString shown;
            WhenFontDialogShown([&](QDialog* font) {
                for (int i = 0; i < 3; ++i) Key(Qt::Key_Tab);  // the name, its list, the styles, then the size
                auto* size = qobject_cast<QLineEdit*>(font->focusWidget());
                ASSERT_NE(size, nullptr);
                shown = size->text();
                if (*c.typed) {
                    Key(Qt::Key_A, {}, Qt::ControlModifier);  // select what is there
                    for (char ch : std::string(c.typed)) Key(Qt::Key_unknown, QString(QChar(ch)));
                }
                Key(Qt::Key_Return, "\r");
            });
            d.aMnuOptions(0).Trigger();
            EXPECT_EQ(shown.toStdString(), c.shown);
            EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty()) << "the size was taken";
        } else {
            d.aTxtBoxes(0).SetFocus();
            vb::DoEvents();
            d.aTxtBoxes(0).SelStart(1);
            Key('I', "I");
        }
        ASSERT_TRUE(d.ButtonActive(4));
        Press(d.aCmdButtons(4));  // Modify
        EXPECT_EQ(d.lstFontAttributes.List(0), Record(c.written));
        EXPECT_TRUE(Ends([&] { Press(d.aCmdButtons(0)); }));  // OK
        EXPECT_EQ(Stored("Vivezov(1) Font"), Record(c.written));
    }
}

// A saver run draws its message at the stored size, a point in it or not.
TEST_F(CommaLocale, TheSaverDrawsAtTheStoredSize) {
    struct Case {
        const char* stored;
        float size;
    };
    for (const Case c : {Case{"90", 90}, Case{"94.5", 94.5f}}) {
        SCOPED_TRACE(c.stored);
        DropForms();
        ResetSaverProcess();
        ResetMessageModule();
        std::filesystem::remove(ini());
        StoreMessage(c.stored);
        vb::SetCommandLine("/s");
        message::Main();
        EXPECT_EQ(message::CurrentFont.Size, c.size);
        message::frmSaver& w = Saver();
        w.aTimers(0).Tick();  // the first draw
        // A capital letter stands about two thirds of its size high: 60
        // pixels and more at 90 points and up (4/3 pixel a point).
        const Box ink = Inked(w);
        EXPECT_GE(ink.height(), 60);
        EXPECT_LE(ink.height(), 100);
    }
}
