// Forms among the other windows of a desktop: modal forms and message boxes
// are dialogs of the window that opened them and cannot be minimised away,
// a form's place follows its window, its font reaches its controls, and
// what is see-through in a picture shows what lies below it.
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QImage>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "FormsTest.h"
#include "platform/drawing/Colors.h"
#include "platform/forms/Controls.h"
#include "platform/drawing/SystemIcons.h"
#include "platform/drawing/detail/PictureImage.h"
#include "tests/support/Keyboard.h"

using namespace vb;
using saver_test::SendKey;

namespace {

// Runs the event loop until cond holds, for at most five seconds.
bool Within(const std::function<bool()>& cond) {
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > 5000) return false;
        DoEvents();
    }
    return true;
}

// A form with one default button whose Click runs `press`.
class ButtonForm : public Form {
public:
    explicit ButtonForm(const char* name) : Form(name) {
        BorderStyle(vbFixedDialog);
        MinButton(False);
        MaxButton(False);
        ClientSize(3000, 1500);
        auto& b = aCmdButtons.Add(0);
        b.Move(120, 120, 1215, 375);
        b.Caption("&Go");
        b.Default(True);
        aCmdButtons.Bind(&CommandButton::Click, [this](Integer) {
            if (press) press();
        });
    }
    ControlArray<CommandButton> aCmdButtons{*this};
    std::function<void()> press;
    void Enter() { SendKey(aCmdButtons(0).Widget(), Qt::Key_Return, "\r"); }
};

QWindow* TransientParentOf(QWidget* w) { return w->windowHandle() ? w->windowHandle()->transientParent() : nullptr; }

class Desktop : public FormsTest {};

TEST_F(Desktop, ModalFormsAndMessageBoxesAreDialogsOfTheWindowThatOpenedThem) {
    ButtonForm owner("frmOwner");
    ButtonForm dialog("frmDialog");
    owner.Show();
    struct Seen {
        Qt::WindowType type = Qt::Window;
        QWindow* parent = nullptr;
        bool minButton = true;
    } dialogSeen, boxSeen;
    Integer answer = -1;

    owner.press = [&] { dialog.Show(vbModal); };
    dialog.press = [&] { answer = MsgBox("Sure?", vbOKCancel | vbQuestion, "Check"); };
    // Inside the dialog's loop: look at it, press its button for the box.
    QTimer::singleShot(0, [&] {
        QWidget* w = dialog.Widget();
        dialogSeen = {w->windowType(), TransientParentOf(w), w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint)};
        // Inside the box's loop: look at it and answer it by Esc.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box) {
                boxSeen = {box->windowType(), TransientParentOf(box), false};
                SendKey(box, Qt::Key_Escape);
            }
        });
        dialog.Enter();
        dialog.Unload();
    });
    owner.Enter();

    EXPECT_EQ(dialogSeen.type, Qt::Dialog);
    EXPECT_EQ(dialogSeen.parent, owner.Widget()->windowHandle()) << "tied to the form that opened it";
    EXPECT_FALSE(dialogSeen.minButton);
    EXPECT_EQ(boxSeen.type, Qt::Dialog);
    EXPECT_EQ(boxSeen.parent, dialog.Widget()->windowHandle()) << "tied to the dialog that asked";
    EXPECT_EQ(answer, vbCancel);

    // Shown without a modal loop, the same form is a window of its own.
    dialog.Show();
    EXPECT_EQ(dialog.Widget()->windowType(), Qt::Window);
    dialog.Unload();
    owner.Unload();
}

TEST_F(Desktop, AFormWithoutAMinimiseButtonComesBackWhenMinimisedFromOutside) {
    ButtonForm dialog("frmDialog");
    bool back = false, stillModal = false;
    int pressed = 0;
    dialog.press = [&] { ++pressed; };
    QTimer::singleShot(0, [&] {
        QWidget* w = dialog.Widget();
        // As a window manager's minimise button or a taskbar would.
        w->setWindowState(w->windowState() | Qt::WindowMinimized);
        back = Within([&] { return !w->isMinimized() && w->isVisible(); });
        stillModal = QApplication::activeModalWidget() == w;
        dialog.Enter();  // keys still reach it
        dialog.Unload();
    });
    dialog.Show(vbModal);
    EXPECT_TRUE(back);
    EXPECT_TRUE(stillModal);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(dialog.WindowState(), vbNormal);
}

TEST_F(Desktop, LeftAndTopFollowTheWindowWhenMovedFromOutside) {
    ButtonForm f("frmMoved");
    f.Move(1500, 1200);
    f.Show();
    const QSize size = f.Widget()->size();
    constexpr int frame = Form::FrameTwips, caption = Form::CaptionTwips;
    // The user drags it: its client area lands at (300, 200).
    f.Widget()->setGeometry(QRect(QPoint(300, 200), size));
    EXPECT_TRUE(Within([&] { return f.Left() == 300 * TwipsPerPixel - frame; })) << f.Left();
    EXPECT_EQ(f.Top(), 200 * TwipsPerPixel - frame - caption);
    EXPECT_EQ(f.Width(), 3000 + 2 * frame);

    // Moves from the program still land where asked, and a maximised form
    // keeps the place it goes back to.
    f.Left(4500);
    EXPECT_TRUE(Within([&] { return f.Widget()->geometry().left() == (4500 + frame) / TwipsPerPixel; }));
    EXPECT_EQ(f.Left(), 4500);
    f.WindowState(vbMaximized);
    DoEvents();
    f.WindowState(vbNormal);
    EXPECT_TRUE(Within([&] { return f.Widget()->geometry().topLeft() == QPoint(304, 200); }));
    EXPECT_EQ(f.Left(), 4500);
    EXPECT_EQ(f.Top(), 200 * TwipsPerPixel - frame - caption);
    f.Unload();
}

// Controls made before the form's font is set, as members of the form are.
class FontForm : public Form {
public:
    FontForm() : Form("frmFonts") {
        fraGroup.Caption("Group");
        aChkBoxes.Add(0, &fraGroup).Caption("Inside");
        aLabels.Add(0).Caption("Own");
        aLabels(0).Font().Name = "Times New Roman";
        aLabels(0).Font().Size = 12;
        aLabels(0).FontChanged();
        Font().Size = 8.25f;
        Font().Bold = True;
    }
    Frame fraGroup{*this, nullptr, 0};
    ControlArray<CheckBox> aChkBoxes{*this};
    ControlArray<Label> aLabels{*this};
};

TEST_F(Desktop, AFormsFontReachesEveryControlWithoutAFontOfItsOwn) {
    FontForm f;
    f.Show();
    const auto widgetFont = [](Control& c) { return c.Widget()->font(); };
    EXPECT_TRUE(widgetFont(f.fraGroup).bold()) << "the frame's caption";
    EXPECT_TRUE(f.fraGroup.Font().Bold);
    EXPECT_TRUE(widgetFont(f.aChkBoxes(0)).bold()) << "inside the frame";
    EXPECT_FALSE(widgetFont(f.aLabels(0)).bold()) << "a control's own font stays";
    EXPECT_EQ(f.aLabels(0).Font().Name, "Times New Roman");

    // Set again while shown.
    f.Font().Bold = False;
    f.Font().Italic = True;
    f.FontChanged();
    for (Control* c : {static_cast<Control*>(&f.fraGroup), static_cast<Control*>(&f.aChkBoxes(0))}) {
        EXPECT_FALSE(widgetFont(*c).bold());
        EXPECT_TRUE(widgetFont(*c).italic());
        EXPECT_FALSE(c->HasOwnFont());
    }
    EXPECT_FALSE(widgetFont(f.aLabels(0)).italic());
    EXPECT_TRUE(f.aLabels(0).HasOwnFont());
    EXPECT_TRUE(f.aChkBoxes.Add(1).Font().Italic) << "a control made now starts with it";
    f.Unload();
}

// A picture box's picture with see-through pixels: the box's background
// shows there, as around any icon; opaque pixels are the picture's own.
TEST_F(Desktop, SeeThroughPartsOfAPictureShowTheBackground) {
    Form f("frmIcons");
    ControlArray<PictureBox> boxes{f};
    auto& box = boxes.Add(0);
    box.BorderStyle(0);
    box.Move(0, 0, 600, 600);
    box.ScaleMode(vbPixels);
    box.BackColor(vbLightGray);

    QImage argb(4, 1, QImage::Format_ARGB32);
    argb.setPixel(0, 0, qRgba(0, 0, 0, 0));        // clear
    argb.setPixel(1, 0, qRgba(255, 0, 0, 255));    // opaque red
    argb.setPixel(2, 0, qRgba(255, 255, 255, 0));  // clear, whatever its colour
    argb.setPixel(3, 0, qRgba(0, 0, 255, 128));    // half blue
    box.Picture(detail::PictureOf(argb));
    EXPECT_EQ(box.Point(0, 0), vbLightGray);
    EXPECT_EQ(box.Point(1, 0), RGB(255, 0, 0));
    EXPECT_EQ(box.Point(2, 0), vbLightGray);
    const Long half = box.Point(3, 0);
    EXPECT_NEAR(half & 0xFF, 0xC0 / 2, 2) << std::hex << half;  // red: half the grey
    EXPECT_NEAR((half >> 16) & 0xFF, (0xC0 + 0xFF) / 2, 2) << std::hex << half;  // blue

    // The system's message icons: round or triangular, with the background
    // in their corners, the sign itself not.
    for (SystemIcon icon : {SystemIcon::Exclamation, SystemIcon::Critical}) {
        const Picture p = SystemIconImage(icon);
        ASSERT_FALSE(p.Empty());
        box.BackColor(vbLightGray);  // clears the last one
        box.Picture(p);
        EXPECT_EQ(box.Point(0, 0), vbLightGray) << static_cast<int>(icon);
        EXPECT_EQ(box.Point(p.Width() - 1, p.Height() - 1), vbLightGray) << static_cast<int>(icon);
        EXPECT_NE(box.Point(p.Width() / 2, p.Height() / 2), vbLightGray) << static_cast<int>(icon);
    }
}

}  // namespace
