#pragma once
// The road of a key through a form: key preview, the control's key events
// with their by-reference arguments, the form's own events when no control
// takes keys, and Enter and Esc pressing the default and cancel buttons.
class QKeyEvent;

namespace vb {

class Form;
class Control;

// Called for a key press reaching `target` (null: the form itself). Returns
// true when the key is used up and the widget must not see it.
bool RouteKey(Form& form, Control* target, QKeyEvent& e);

}  // namespace vb
