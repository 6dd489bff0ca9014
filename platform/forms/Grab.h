#pragma once
// What a form's window shows, for tests that look at the screen as a user
// would: the drawing area with the controls on it.
#include "platform/drawing/Picture.h"

namespace vb {

class Form;

namespace hooks {
// The form's drawing area as it is painted now, its visible controls
// included; one pixel a screen pixel.
Picture GrabClient(Form& form);
}  // namespace hooks

}  // namespace vb
