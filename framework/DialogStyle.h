#pragma once
// The look the family's fixed dialogs share: light grey, MS Sans Serif 8.25
// bold, no resizing, no minimise or maximise button.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/SystemIcons.h"

namespace saver {

void ApplyFixedDialogStyle(vb::Form& form, vb::Long clientWidth, vb::Long clientHeight,
                           vb::Long backColor = 0xC0C0C0);
// The message icon of the password dialogs: borderless, on the dialog's
// grey, at 120, 360 twips.
void PlaceMessageIcon(vb::PictureBox& picture, vb::SystemIcon icon);
// Left and top that put a form in the middle of the screen.
void CentreOnScreen(vb::Form& form);

}  // namespace saver
