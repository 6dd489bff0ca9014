#include "platform/forms/detail/KeyRouting.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "platform/basic/Text.h"
#include "platform/basic/detail/QtText.h"
#include "platform/forms/Application.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/detail/HelpViewer.h"
#include "platform/forms/detail/QtInput.h"

namespace vb {

namespace {

bool canPress(Control* c) { return c && c->Enabled() && c->ShownOnScreen(); }

// Puts a character into a text box by hand, for a key whose own handling
// was cancelled or whose character a handler changed.
void typeInto(TextBox& box, Integer ascii) {
    auto* edit = qobject_cast<QLineEdit*>(box.Widget());
    if (!edit) return;
    if (ascii == vbKeyBack) {
        edit->backspace();
    } else if (ascii >= 32) {
        edit->insert(ToQString(String(1, static_cast<char>(ascii))));
    }
}

}  // namespace

bool RouteKey(Form& form, Control* target, QKeyEvent& e) {
    // Tab moves the focus among the controls; only a form without a control
    // that takes the focus sees it as a key.
    if (target && (e.key() == Qt::Key_Tab || e.key() == Qt::Key_Backtab)) return false;
    auto* box = dynamic_cast<TextBox*>(target);
    const bool preview = form.KeyPreview() != 0;

    // Every key press reaches the key-down events, with a code (never 0).
    Integer code = WindowsKeyCode(e);
    Integer shift = ShiftState(e);
    if (preview || !target) form.Form_KeyDown(code, shift);
    if (code != 0 && box && box->KeyDown) box->KeyDown(box->Index(), code, shift);
    const bool downCancelled = code == 0;
    // F1 opens the program's help at the topic of the control with the focus.
    if (code == vbKeyF1 && shift == 0 && !Application::HelpFile().empty()) {
        help::Show(Application::HelpFile(), target ? target->HelpContextID() : 0);
        return true;
    }

    // A character the box cannot hold raises no KeyPress: it reaches the box
    // only to be refused there, with a beep.
    if (box && !InCodePage(e.text())) {
        if (!downCancelled) return false;
        if (auto* edit = qobject_cast<QLineEdit*>(box->Widget())) edit->insert(e.text());
        return true;
    }

    const Integer typed = KeyAscii(e);
    Integer ascii = typed;
    if (ascii == 0) return downCancelled;
    if (preview || !target) form.Form_KeyPress(ascii);
    if (ascii != 0 && box && box->KeyPress) box->KeyPress(box->Index(), ascii);
    if (ascii == 0) return true;

    if (ascii == vbKeyReturn) {
        Control* button = dynamic_cast<CommandButton*>(target) ? target : form.DefaultButton();
        if (auto* b = dynamic_cast<CommandButton*>(button); b && canPress(b)) {
            b->Value(True);
            return true;
        }
    }
    if (ascii == vbKeyEscape) {
        if (auto* b = dynamic_cast<CommandButton*>(form.CancelButton()); b && canPress(b)) {
            b->Value(True);
            return true;
        }
    }
    if (box && (downCancelled || ascii != typed)) {
        typeInto(*box, ascii);
        return true;
    }
    return downCancelled;
}

}  // namespace vb
