#pragma once
// The look the family's fixed dialogs share: light grey, MS Sans Serif 8.25
// bold, no resizing, no minimise or maximise button.
#include <functional>

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/drawing/SystemIcons.h"

namespace saver {

void ApplyFixedDialogStyle(vb::Form& form, vb::Long clientWidth, vb::Long clientHeight,
                           vb::Long backColor = 0xC0C0C0);
// The message icon of the password dialogs: borderless, on the dialog's
// grey, at 120, 360 twips.
void PlaceMessageIcon(vb::PictureBox& picture, vb::SystemIcon icon);
// Left and top that put a form in the middle of the screen.
void CentreOnScreen(vb::Form& form);
// A dialog opened from the settings dialog: 750 twips right of and below
// it, pulled back to end 120 twips inside the screen where it would cross
// the right or bottom edge.
void PlaceBesideSetup(vb::Form& dialog);
// Command buttons 0 "&OK" and 1 "&Cancel", 1215 x 375 twips each, at the
// given places; which of them is the default or the cancel button each
// dialog sets itself.
struct OkCancel {
    vb::CommandButton& ok;
    vb::CommandButton& cancel;
};
OkCancel AddOkCancel(vb::ControlArray<vb::CommandButton>& buttons, vb::Long okLeft, vb::Long okTop, vb::Long cancelLeft,
                     vb::Long cancelTop);
// Dragging a bar's thumb shows the value as the click would: each Scroll
// goes to the dialog's Change handler, its errors ignored.
void ForwardScrolls(vb::ControlArray<vb::HScrollBar>& bars, std::function<void(vb::Integer)> change);

}  // namespace saver
