// The settings dialog's status bar: a line on the control under the mouse
// or with the focus.
#include "framework/ErrorTraps.h"
#include "message/frmSetup.h"
#include "platform/basic/Basic.h"

namespace message {

// A namespace-scope const has internal linkage in C++. This extern declaration gives it external
// linkage, so other files can use the same text.
extern const char* const DurationStatusText;
const char* const DurationStatusText = "The scroll bar value determines how often the message will change.";

namespace {

// Shown for text boxes 0 and 1, and for both message combo boxes when they get the focus.
constexpr const char* kEditText = "Enter a message or click the down-arrow to select one from the list.";

// Maps a check-box index to its text. Any other index returns nullptr, which leaves the bar as it
// was.
const char* CheckBoxText(Integer Index) {
    switch (Index) {
    case 0: return "Specifies whether or not this message will be the screen saver default.";
    case 1: return "Specifies whether to prompt for a password when the saver ends.";
    case 2: return "Specifies whether to display a single message (yellow list) or random messages (blue list).";
    default: return nullptr;
    }
}

// Buttons 3 and 9, 4 and 8, and 5 and 7 share a text each. An index not listed returns nullptr,
// and the bar is not changed.
const char* ButtonText(Integer Index) {
    switch (Index) {
    case 0: return "Saves the messages, fonts, etc. to control.ini, then ends.";
    case 1: return "Ends without saving the new messages, fonts, etc. to control.ini.";
    case 2: return "Runs the screen saver to display the selected message.";
    case 3:
    case 9: return "Adds the new message to the list.  Use File/Save to save your changes.";
    case 4:
    case 8: return "Modifies the current message with the new text or new font attributes.";
    case 5:
    case 7: return "Deletes the message from the list.  Use File/Save to save your changes.";
    case 6: return "Allows you to set or change your password.";
    default: return nullptr;
    }
}

// Status handlers never report: a failure only leaves the bar as it was.
void Quietly(const std::function<void()>& f) { saver::ignoreErrors(f); }

}  // namespace

// Connects each control array's events to the handlers below. A GotFocus event forwards to the
// matching MouseMove handler with zero arguments, so moving focus with the keyboard shows the same
// text as hovering. The combo boxes take their handlers by direct assignment.
void frmSetup::BindStatusHandlers() {
    aChkBoxes.Bind(&vb::CheckBox::GotFocus, [this](Integer i) { aChkBoxes_GotFocus(i); });
    aChkBoxes.Bind(&vb::CheckBox::MouseMove,
                   [this](Integer i, Integer b, Integer s, Single x, Single y) { aChkBoxes_MouseMove(i, b, s, x, y); });
    aCmdButtons.Bind(&vb::CommandButton::GotFocus, [this](Integer i) { aCmdButtons_GotFocus(i); });
    aCmdButtons.Bind(&vb::CommandButton::MouseMove, [this](Integer i, Integer b, Integer s, Single x, Single y) {
        aCmdButtons_MouseMove(i, b, s, x, y);
    });
    aFrames.Bind(&vb::Frame::MouseMove,
                 [this](Integer i, Integer b, Integer s, Single x, Single y) { aFrames_MouseMove(i, b, s, x, y); });
    aLabels.Bind(&vb::Label::MouseMove,
                 [this](Integer i, Integer b, Integer s, Single x, Single y) { aLabels_MouseMove(i, b, s, x, y); });
    aTxtBoxes.Bind(&vb::TextBox::GotFocus, [this](Integer i) { aTxtBoxes_GotFocus(i); });
    aTxtBoxes.Bind(&vb::TextBox::MouseMove,
                   [this](Integer i, Integer b, Integer s, Single x, Single y) { aTxtBoxes_MouseMove(i, b, s, x, y); });
    aMnuTop.Bind(&vb::Menu::Click, [this](Integer i) { aMnuTop_Click(i); });
    cboMessage.GotFocus = [this](Integer) { cboMessage_GotFocus(); };
    cboMessageRandom.GotFocus = [this](Integer) { cboMessageRandom_GotFocus(); };
}

// The caption is stored with two leading blanks, which Trim removes before comparing. Example: a
// caption of "  Runs the screen saver..." trims back to its Text, so moving the mouse again over
// the same control does not rewrite the bar. A Text of "" against an empty caption is also
// skipped.
void frmSetup::ShowStatusText(const String& Text) {
    Quietly([&] {
        if (Text == vb::Trim(pnlStatusBar.Caption())) return;
        pnlStatusBar.Caption("  " + Text);
    });
}

void frmSetup::aChkBoxes_MouseMove(Integer Index, Integer, Integer, Single, Single) {
    Quietly([&] {
        if (const char* text = CheckBoxText(Index)) ShowStatusText(text);
    });
}

void frmSetup::aChkBoxes_GotFocus(Integer Index) { aChkBoxes_MouseMove(Index, 0, 0, 0, 0); }

void frmSetup::aCmdButtons_MouseMove(Integer Index, Integer, Integer, Single, Single) {
    Quietly([&] {
        if (const char* text = ButtonText(Index)) ShowStatusText(text);
    });
}

void frmSetup::aCmdButtons_GotFocus(Integer Index) { aCmdButtons_MouseMove(Index, 0, 0, 0, 0); }

void frmSetup::aTxtBoxes_MouseMove(Integer Index, Integer, Integer, Single, Single) {
    Quietly([&] {
        // Only the two message edit boxes, 0 and 1, have a status line.
        if (Index == 0 || Index == 1) ShowStatusText(kEditText);
    });
}

void frmSetup::aTxtBoxes_GotFocus(Integer Index) { aTxtBoxes_MouseMove(Index, 0, 0, 0, 0); }

// The combo boxes share the edit boxes' text: the single list maps to index 0 and the random list
// to index 1.
void frmSetup::cboMessage_GotFocus() { aTxtBoxes_MouseMove(0, 0, 0, 0, 0); }

void frmSetup::cboMessageRandom_GotFocus() { aTxtBoxes_MouseMove(1, 0, 0, 0, 0); }

void frmSetup::aLabels_MouseMove(Integer Index, Integer, Integer, Single, Single) {
    Quietly([&] {
        // Labels 2 to 4 show the duration text. Every other label clears the bar.
        if (Index >= 2 && Index <= 4)
            ShowStatusText(DurationStatusText);
        else
            ShowStatusText("");
    });
}

// Frames, the form itself and the top menus clear the bar. ShowStatusText already swallows its own
// failures.
void frmSetup::aFrames_MouseMove(Integer, Integer, Integer, Single, Single) { ShowStatusText(""); }

void frmSetup::Form_MouseMove(Integer, Integer, Single, Single) { ShowStatusText(""); }

void frmSetup::aMnuTop_Click(Integer) { ShowStatusText(""); }

}  // namespace message
