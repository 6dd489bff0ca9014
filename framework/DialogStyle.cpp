/*
 * Gives the family's fixed dialogs their shared style, icon, buttons and placement, all measured
 * in twips. A dialog styles itself with ApplyFixedDialogStyle, adds its controls with
 * PlaceMessageIcon, AddOkCancel and ForwardScrolls, and is then placed with CentreOnScreen or
 * PlaceBesideSetup.
 */
#include "framework/DialogStyle.h"

#include "framework/ErrorTraps.h"
#include "framework/Program.h"
#include "platform/forms/App.h"

namespace saver {

// The three Font fields are set in place and only then announced with one FontChanged call; the
// client size is set last.
void ApplyFixedDialogStyle(vb::Form& form, vb::Long clientWidth, vb::Long clientHeight, vb::Long backColor) {
    form.BorderStyle(vb::vbFixedDialog);
    form.MinButton(vb::False);
    form.MaxButton(vb::False);
    form.BackColor(backColor);
    form.Font().Name = "MS Sans Serif";
    form.Font().Size = 8.25f;
    form.Font().Bold = vb::True;
    form.FontChanged();
    form.ClientSize(clientWidth, clientHeight);
}

void PlaceMessageIcon(vb::PictureBox& picture, vb::SystemIcon icon) {
    picture.Move(120, 360, 495, 495);
    picture.BorderStyle(0);
    picture.BackColor(vb::vbLightGray);
    picture.Picture(vb::SystemIconImage(icon));
}

void CentreOnScreen(vb::Form& form) {
    // Worked example: on a 15360-twip-wide screen, a 4800-twip-wide form gets a left of (15360 -
    // 4800) / 2 = 5280.
    form.Move((vb::Screen::Width() - form.Width()) / 2, (vb::Screen::Height() - form.Height()) / 2);
}

void PlaceBesideSetup(vb::Form& dialog) {
    vb::Form& setup = program::SetupForm();
    vb::Long left = setup.Left() + 750;
    vb::Long top = setup.Top() + 750;
    // Worked example: setup at left 12000 and a 4000-twip dialog on a 15360-twip screen give 12750
    // + 4000 = 16750, past the edge, so left becomes 15360 - 4000 - 120 = 11240.
    if (left + dialog.Width() > vb::Screen::Width()) left = vb::Screen::Width() - dialog.Width() - 120;
    if (top + dialog.Height() > vb::Screen::Height()) top = vb::Screen::Height() - dialog.Height() - 120;
    dialog.Move(left, top);
}

void ForwardScrolls(vb::ControlArray<vb::HScrollBar>& bars, std::function<void(vb::Integer)> change) {
    // The handler is moved into the lambda, so it stays alive after this call returns.
    bars.Bind(&vb::HScrollBar::Scroll, [change = std::move(change)](vb::Integer i) {
        ignoreErrors([&] { change(i); });
    });
}

OkCancel AddOkCancel(vb::ControlArray<vb::CommandButton>& buttons, vb::Long okLeft, vb::Long okTop, vb::Long cancelLeft,
                     vb::Long cancelTop) {
    // Each button's index, 0 for OK and 1 for Cancel, is the one its handler receives from the
    // array.
    auto& ok = buttons.Add(0);
    ok.Move(okLeft, okTop, 1215, 375);
    ok.Caption("&OK");
    auto& cancel = buttons.Add(1);
    cancel.Move(cancelLeft, cancelTop, 1215, 375);
    cancel.Caption("&Cancel");
    return {ok, cancel};
}

}  // namespace saver
