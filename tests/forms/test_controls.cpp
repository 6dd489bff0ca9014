// Controls: scroll bar, check box, option buttons, text box, frames.
#include <QAbstractButton>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QScrollBar>

#include "FormsTest.h"
#include "platform/basic/Errors.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Lists.h"
#include "tests/support/ErrorOf.h"

using namespace vb;

namespace {

// Test form holding one array of each control kind, so tests add controls by index; its two key
// handlers log into events, the same vector the Controls fixture's bound handlers log into, so one
// list shows the order of form and control events.
class ControlsForm : public Form {
public:
    ControlsForm() : Form("frmControls") {}
    ControlArray<Frame> aFrames{*this};
    ControlArray<HScrollBar> aHScrollBars{*this};
    ControlArray<CheckBox> aChkBoxes{*this};
    ControlArray<OptionButton> aOptButtons{*this};
    ControlArray<TextBox> aTxtBoxes{*this};
    ControlArray<CommandButton> aCmdButtons{*this};
    ControlArray<Label> aLabels{*this};
    std::vector<std::string> events;
    void Form_KeyDown(Integer& KeyCode, Integer&) override {
        events.push_back("Form_KeyDown " + std::to_string(KeyCode));
        // KeyCode arrives by reference, so zeroing it cancels the key: with KeyPreview on, Ctrl
        // (17) is logged here but never reaches the text box's KeyDown.
        if (KeyCode == 17) KeyCode = 0;
    }
    void Form_KeyPress(Integer& KeyAscii) override { events.push_back("Form_KeyPress " + std::to_string(KeyAscii)); }
};


// Each test gets a fresh ControlsForm; events is a reference to the form's log, so clearing it
// here clears what the form records.
class Controls : public FormsTest {
protected:
    ControlsForm form;
    std::vector<std::string>& events = form.events;
    void SetUp() override {
        FormsTest::SetUp();
        // log("Change") yields a handler that records the name and the control's index, e.g.
        // "Change 3" for the bar added at index 3.
        auto log = [this](const char* what) {
            return [this, what](Integer i) { events.push_back(std::string(what) + " " + std::to_string(i)); };
        };
        // Bound once per array here, before any test adds a control, so controls added later still
        // raise into the log.
        form.aHScrollBars.Bind(&HScrollBar::Change, log("Change"));
        form.aHScrollBars.Bind(&HScrollBar::Scroll, log("Scroll"));
        form.aChkBoxes.Bind(&CheckBox::Click, log("ChkClick"));
        form.aOptButtons.Bind(&OptionButton::Click, log("OptClick"));
        form.aTxtBoxes.Bind(&TextBox::Change, log("TxtChange"));
        form.aCmdButtons.Bind(&CommandButton::Click, log("CmdClick"));
    }
};

TEST_F(Controls, ScrollBarRefusesValuesOutsideItsRangeAndRaisesChangeOnlyForANewValue) {
    HScrollBar& bar = form.aHScrollBars.Add(3);
    bar.Min(1);
    bar.Max(1000);
    bar.Value(1);
    // Setting Min, Max and Value may already have logged events; the checks below need an empty
    // log.
    events.clear();
    // Values one past either end of 1..1000 raise error 380 and leave Value at 1.
    EXPECT_EQ(errorOf([&] { bar.Value(0); }), 380);
    EXPECT_EQ(errorOf([&] { bar.Value(1001); }), 380);
    EXPECT_EQ(bar.Value(), 1);
    // Assigning the current value again raises no Change.
    bar.Value(1);
    EXPECT_TRUE(events.empty());
    bar.Value(500);
    EXPECT_EQ(events, std::vector<std::string>{"Change 3"});
    EXPECT_EQ(static_cast<QScrollBar*>(bar.Widget())->value(), 500);
}

TEST_F(Controls, ScrollBarChangeHandlerCanSnapTheValue) {
    HScrollBar& bar = form.aHScrollBars.Add(0);
    bar.Min(1);
    bar.Max(1000);
    // The handler sets Value again from inside Change; the second assignment wins, so 11 ends as
    // 10.
    bar.Change = [&](Integer) {
        if (bar.Value() == 11) bar.Value(10);
    };
    bar.Value(11);
    EXPECT_EQ(bar.Value(), 10);
}

TEST_F(Controls, DraggingTheThumbScrollsWithTheValueFollowingAndChangesOnRelease) {
    HScrollBar& bar = form.aHScrollBars.Add(0);
    bar.Max(100);
    events.clear();
    auto* w = static_cast<QScrollBar*>(bar.Widget());
    std::vector<Integer> seen;
    bar.Scroll = [&](Integer) { seen.push_back(bar.Value()); };
    // Holding the slider down stands for the user dragging the thumb: each new position raises
    // Scroll with Value already updated, and Change waits until release.
    w->setSliderDown(true);
    w->setSliderPosition(30);
    w->setSliderPosition(40);
    EXPECT_EQ(seen, (std::vector<Integer>{30, 40}));
    EXPECT_TRUE(events.empty());
    w->setSliderDown(false);
    EXPECT_EQ(events, std::vector<std::string>{"Change 0"});
    EXPECT_EQ(bar.Value(), 40);
    // An arrow click is a Change at once.
    events.clear();
    // An arrow step is one SmallChange, the default one here: 40 becomes 41 with Change at once.
    w->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(events, std::vector<std::string>{"Change 0"});
    EXPECT_EQ(bar.Value(), 41);
}

TEST_F(Controls, ScrollBarKeysMoveTheValueTheWayTheyPoint) {
    HScrollBar& bar = form.aHScrollBars.Add(0);
    bar.Min(10);
    bar.Max(200);
    // Rows run in order, each from the last value: 100 +3 (Right) = 103, +3 (Down) = 106, then
    // back to 100, +50 (PageDown) = 150, -50 = 100, End to Max 200, Home to Min 10.
    bar.SmallChange(3);
    bar.LargeChange(50);
    bar.Value(100);
    struct Row {
        int key;
        Integer value;
    };
    const Row rows[] = {{Qt::Key_Right, 103}, {Qt::Key_Down, 106}, {Qt::Key_Left, 103}, {Qt::Key_Up, 100},
                        {Qt::Key_PageDown, 150}, {Qt::Key_PageUp, 100}, {Qt::Key_End, 200}, {Qt::Key_Home, 10}};
    for (const Row& r : rows) {
        events.clear();
        QKeyEvent press(QEvent::KeyPress, r.key, Qt::NoModifier);
        QApplication::sendEvent(bar.Widget(), &press);
        EXPECT_EQ(bar.Value(), r.value) << "key " << std::hex << r.key;
        // Every key raises exactly one Change, never a Scroll.
        EXPECT_EQ(events, std::vector<std::string>{"Change 0"}) << "key " << std::hex << r.key;
    }
}

// A disabled label draws its caption greyed, whatever its colour, as the
// text of every disabled control is; enabled, in its own colour.
TEST_F(Controls, DisabledLabelDrawsItsCaptionGreyed) {
    Label& label = form.aLabels.Add(0);
    label.Move(120, 120, 2400, 300);
    label.BackStyle(0);
    label.Caption("Old Password:");
    // A white form, so the darkest pixel of the grabbed label is the caption's text.
    form.BackColor(0xFFFFFF);
    form.Show();
    // The darkest pixel of the label as drawn: its text.
    auto darkest = [&] {
        const QImage img = label.Widget()->grab().toImage();
        int least = 255;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) least = std::min(least, qGray(img.pixel(x, y)));
        return least;
    };
    for (Long colour : {0x000000, 0x800000}) {
        SCOPED_TRACE(colour);
        label.ForeColor(colour);
        label.Enabled(True);
        // Enabled, the text is dark (below 60); disabled, it is lighter than 100 yet darker than
        // 160, for both colours.
        EXPECT_LT(darkest(), 60);
        label.Enabled(False);
        EXPECT_GT(darkest(), 100);  // no black left
        EXPECT_LT(darkest(), 160);  // but the text still shows
    }
}

TEST_F(Controls, CheckBoxValueFromCodeClicksAsTheUserDoes) {
    CheckBox& box = form.aChkBoxes.Add(1);
    box.Value(vbChecked);
    // The second assignment of the same value raises nothing: one ChkClick in all.
    box.Value(vbChecked);
    EXPECT_EQ(events, std::vector<std::string>{"ChkClick 1"});
    EXPECT_EQ(errorOf([&] { box.Value(3); }), 380);
    events.clear();
    // A user click on a checked box clears it and raises the same Click as code does.
    static_cast<QAbstractButton*>(box.Widget())->click();  // the user clears it
    EXPECT_EQ(box.Value(), vbUnchecked);
    EXPECT_EQ(events, std::vector<std::string>{"ChkClick 1"});
}

TEST_F(Controls, OptionButtonsAreExclusiveWithinTheirContainer) {
    Frame& frameA = form.aFrames.Add(0);
    Frame& frameB = form.aFrames.Add(1);
    // The second argument is the container; the widget is parented to that frame's widget.
    OptionButton& a0 = form.aOptButtons.Add(0, &frameA);
    OptionButton& a1 = form.aOptButtons.Add(1, &frameA);
    OptionButton& b2 = form.aOptButtons.Add(2, &frameB);
    b2.Value(True);
    a0.Value(True);
    a1.Value(True);
    // Each Value(True) raises its Click; a1 clears a0 in frameA, while b2 in frameB is untouched.
    EXPECT_EQ(events, (std::vector<std::string>{"OptClick 2", "OptClick 0", "OptClick 1"}));
    EXPECT_FALSE(a0.Value());
    EXPECT_TRUE(a1.Value());
    EXPECT_TRUE(b2.Value());  // another container
    EXPECT_EQ(a1.Widget()->parentWidget(), frameA.Widget());
}

TEST_F(Controls, HiddenFrameHidesItsChildren) {
    form.Show();
    Frame& frame = form.aFrames.Add(0);
    // A control added after the form is shown is visible at once.
    CheckBox& box = form.aChkBoxes.Add(0, &frame);
    EXPECT_TRUE(box.Widget()->isVisible());
    frame.Visible(False);
    // Hiding the frame hides the box too, though the box's own Visible was never changed.
    EXPECT_FALSE(box.ShownOnScreen());
    EXPECT_FALSE(box.Widget()->isVisible());
    frame.Move(1500, 300, 3000, 1500);
    box.Move(150, 300, 1500, 255);
    // Twips relative to the frame become pixels at 15 twips each: 150, 300, 1500, 255 give 10, 20,
    // 100, 17.
    EXPECT_EQ(box.Widget()->geometry(), QRect(10, 20, 100, 17));
}

TEST_F(Controls, TextBoxRaisesChangeWhenCodeSetsADifferentText) {
    TextBox& box = form.aTxtBoxes.Add(2);
    box.Text("abc");
    box.Text("abc");
    EXPECT_EQ(events, std::vector<std::string>{"TxtChange 2"});
    EXPECT_EQ(box.Text(), "abc");
    // The mask changes only what is displayed: three characters show as "***", Text stays "abc".
    box.PasswordChar("*");
    auto* edit = static_cast<QLineEdit*>(box.Widget());
    EXPECT_EQ(edit->displayText(), "***");
    box.SelStart(1);
    box.SelLength(2);
    EXPECT_EQ(box.SelStart(), 1);
    EXPECT_EQ(box.SelLength(), 2);
}

// Sends key presses straight to the box's widget, with the text the key would type.
struct Keyed {
    Controls* t;
    TextBox* box;
    void press(int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(box->Widget(), &e);
    }
};

TEST_F(Controls, TextBoxKeyEventsTakeTheirArgumentsByReference) {
    form.Show();
    TextBox& box = form.aTxtBoxes.Add(0);
    box.SetFocus();
    Keyed k{this, &box};
    // Every key-down cancelled: editing keys do nothing, characters still type.
    box.KeyDown = [](Integer, Integer& KeyCode, Integer& Shift) { KeyCode = 0, Shift = 0; };
    box.KeyPress = [](Integer, Integer& KeyAscii) {
        if (KeyAscii == 'x') KeyAscii = 0;          // swallowed
        if (KeyAscii == 'q') KeyAscii = 'Q';        // changed
    };
    k.press(Qt::Key_A, "a");
    k.press(Qt::Key_X, "x");
    k.press(Qt::Key_Q, "q");
    EXPECT_EQ(box.Text(), "aQ");
    k.press(Qt::Key_Home, "");
    k.press(Qt::Key_Backspace, "\b");  // its character still reaches the box
    EXPECT_EQ(box.Text(), "a");
    k.press(Qt::Key_Left, "");
    k.press(Qt::Key_Delete, "\x7f");
    EXPECT_EQ(box.Text(), "a");
}

TEST_F(Controls, KeyPreviewLetsTheFormSeeAndCancelKeysFirst) {
    form.Show();
    TextBox& box = form.aTxtBoxes.Add(0);
    box.SetFocus();
    std::vector<Integer> boxDown;
    box.KeyDown = [&](Integer, Integer& KeyCode, Integer&) { boxDown.push_back(KeyCode); };
    Keyed k{this, &box};
    k.press(Qt::Key_Control, "");
    EXPECT_TRUE(events.empty());  // no preview: the form sees nothing
    // Without KeyPreview the Ctrl key-down reaches only the box.
    EXPECT_EQ(boxDown, std::vector<Integer>{17});
    form.KeyPreview(True);
    boxDown.clear();
    k.press(Qt::Key_Control, "");
    k.press(Qt::Key_B, "b");
    // With preview the form sees both key-downs first; it zeroes 17, so the box gets only 66, and
    // the typed b then raises TxtChange.
    EXPECT_EQ(events, (std::vector<std::string>{"Form_KeyDown 17", "Form_KeyDown 66", "Form_KeyPress 98", "TxtChange 0"}));
    EXPECT_EQ(boxDown, std::vector<Integer>{66});
}

TEST_F(Controls, EnterPressesTheDefaultButtonUnlessSwallowedAndEscTheCancelButton) {
    form.Show();
    CommandButton& ok = form.aCmdButtons.Add(0);
    CommandButton& cancel = form.aCmdButtons.Add(1);
    ok.Default(True);
    cancel.Cancel(True);
    TextBox& box = form.aTxtBoxes.Add(0);
    box.SetFocus();
    Keyed k{this, &box};
    // Return clicks the Default button and Escape the Cancel button, though the focus is in the
    // text box.
    k.press(Qt::Key_Return, "\r");
    k.press(Qt::Key_Escape, "\x1b");
    EXPECT_EQ(events, (std::vector<std::string>{"CmdClick 0", "CmdClick 1"}));
    events.clear();
    // Zeroing KeyAscii 13 in KeyPress swallows Return, so the default button is not pressed.
    box.KeyPress = [](Integer, Integer& KeyAscii) {
        if (KeyAscii == 13) KeyAscii = 0;
    };
    k.press(Qt::Key_Return, "\r");
    EXPECT_TRUE(events.empty());
    // A disabled default button is not clicked by Return even with no KeyPress handler.
    ok.Enabled(False);
    box.KeyPress = nullptr;
    k.press(Qt::Key_Return, "\r");
    EXPECT_TRUE(events.empty());
}

}  // namespace

// Fore and back colours: system colours are resolved; a caption colour
// holds while the control is enabled. ZOrder brings a control to the front
// or sends it to the back of its container.
TEST_F(Controls, ColoursResolveSystemColoursAndZOrderRestacks) {
    auto& button = form.aCmdButtons.Add(0);
    auto& box = form.aTxtBoxes.Add(0);
    // Made directly rather than through an array, so it is bound to no handler and logs nothing.
    ComboBox combo(form, nullptr, 0);
    // Colours with the high bit set are system colours; the widget palette receives the resolved
    // colour, checked below.
    button.ForeColor(0x80000008);  // window text
    button.BackColor(0x8000000F);  // button face
    box.ForeColor(0x0000FF);
    box.BackColor(0x00FFFF);
    combo.BackColor(0xFFFF00);
    auto colour = [](Control& c, QPalette::ColorRole role, QPalette::ColorGroup g = QPalette::Active) {
        return c.Widget()->palette().color(g, role).rgb() & 0xFFFFFFu;
    };
    EXPECT_EQ(colour(button, QPalette::ButtonText), 0x000000u);
    EXPECT_EQ(colour(button, QPalette::Button), 0xC0C0C0u);
    // Control colours are 0x00BBGGRR, so 0x0000FF reaches Qt as 0xFF0000 and 0x00FFFF as 0xFFFF00.
    EXPECT_EQ(colour(box, QPalette::Text), 0xFF0000u) << "0x00BBGGRR red";
    EXPECT_EQ(colour(box, QPalette::Base), 0xFFFF00u) << "yellow";
    EXPECT_EQ(colour(combo, QPalette::Base), 0x00FFFFu) << "cyan";
    // A plain colour reads back exactly as set and shows while the button is enabled.
    button.ForeColor(0x808080);
    EXPECT_EQ(button.ForeColor(), 0x808080);
    EXPECT_EQ(colour(button, QPalette::ButtonText), 0x808080u);

    // Two controls on one place: the later one lies in front until ZOrder.
    box.Move(0, 0, 1500, 300);
    combo.Move(0, 0, 1500, 300);
    QWidget* parent = box.Widget()->parentWidget();
    // Later children of a parent stack above earlier ones, so walking the children from the end
    // finds the frontmost of the two.
    auto frontmost = [&] {
        const QObjectList& kids = parent->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (*it == box.Widget() || *it == combo.Widget()) return *it;
        return static_cast<QObject*>(nullptr);
    };
    EXPECT_EQ(frontmost(), combo.Widget());
    // ZOrder(0) brings the box to the front, ZOrder(1) sends it to the back; any other position
    // raises error 380.
    box.ZOrder(0);
    EXPECT_EQ(frontmost(), box.Widget());
    box.ZOrder(1);
    EXPECT_EQ(frontmost(), combo.Widget());
    EXPECT_EQ(errorOf([&] { box.ZOrder(2); }), 380);
}

// A control being destroyed raises no more events: its widget loses the
// focus on the way out, and the handler would reach a control that is gone.
TEST_F(Controls, NoEventWhileAControlIsDestroyed) {
    int lost = 0;
    // Held by a unique_ptr so the test decides when the control is destroyed.
    auto box = std::make_unique<TextBox>(form, nullptr, 9);
    box->LostFocus = [&](Integer) { ++lost; };
    form.Show();
    form.Widget()->activateWindow();
    box->SetFocus();
    DoEvents();
    // The box must hold the focus, so its destruction would make the widget lose it.
    ASSERT_TRUE(box->HasFocus());
    box.reset();
    DoEvents();
    // LostFocus was not raised while the box was destroyed.
    EXPECT_EQ(lost, 0);
    form.Unload();
}
