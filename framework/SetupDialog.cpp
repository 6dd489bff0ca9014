/*
 * Builds the parts that every settings dialog shares, and each program calls them from its own
 * set-up. The constructor sets the bold font and key preview, hides the two separator lines and
 * routes scroll-bar and Help events. The Build helpers add menus, OK and Cancel, and the hidden
 * password group at indices the program chooses. Resizing goes through SnapToSize, and unloading
 * ends the process through Quit without a password check.
 */
#include "framework/SetupDialog.h"

#include "framework/BuildConstants.h"
#include "framework/DialogStyle.h"
#include "framework/ErrorTraps.h"
#include "framework/Saver.h"
#include "framework/frmAbout.h"
#include "framework/frmSetPassword.h"
#include "platform/basic/Text.h"
#include "platform/forms/App.h"

namespace saver {

SetupDialog::SetupDialog() : vb::Form("frmSetup") {
    BorderStyle(vb::vbSizable);
    MaxButton(vb::False);
    BackColor(vb::vbLightGray);
    Font().Name = "MS Sans Serif";
    Font().Size = 8.25f;
    Font().Bold = vb::True;
    FontChanged();
    KeyPreview(vb::True);

    linGray.BorderColor(vb::vbDarkGray);
    // Both lines stay hidden until ShowSeparatorIfLoaded finds the settings read.
    linGray.Visible(vb::False);
    linWhite.BorderColor(vb::vbWhite);
    linWhite.Visible(vb::False);

    // A drag (Scroll) and a finished change both reach the program's aHScrollBars_Change, so the
    // display follows the thumb while it moves.
    aHScrollBars.Bind(&vb::HScrollBar::Scroll, [this](vb::Integer i) { aHScrollBars_Scroll(i); });
    aHScrollBars.Bind(&vb::HScrollBar::Change, [this](vb::Integer i) { aHScrollBars_Change(i); });
    aMnuHelp.Bind(&vb::Menu::Click, [this](vb::Integer i) { aMnuHelp_Click(i); });
}

void SetupDialog::BuildStandardMenus(const vb::String& firstFileItem, vb::Integer helpTop) {
    auto& file = aMnuTop.Add(0);
    file.Caption("&File");
    aMnuFile.Add(0, &file).Caption(firstFileItem);
    // The caption "-" makes this item the File menu's separator line.
    aMnuFile.Add(1, &file).Caption("-");
    aMnuFile.Add(2, &file).Caption("E&xit");
    // The Help menu is placed at aMnuTop(helpTop), which is 2 unless the program gives another
    // index.
    auto& help = aMnuTop.Add(helpTop);
    help.Caption("&Help");
    // The About item stays without a caption until SetAboutCaption runs.
    aMnuHelp.Add(0, &help);
}

void SetupDialog::SetAboutCaption(vb::Integer helpIndex) {
    aMnuHelp(helpIndex).Caption("&About " + EffectName + "...");
}

void SetupDialog::BuildOkCancel(vb::Long left, vb::Long okTop, vb::Long cancelTop) {
    // OK and Cancel share one left edge. OK is the default button, so Enter presses it.
    AddOkCancel(aCmdButtons, left, okTop, left, cancelTop).ok.Default(vb::True);
}

void SetupDialog::BuildPasswordGroup(vb::Integer frameIndex, vb::Integer checkIndex, vb::Integer buttonIndex,
                                     vb::Long left, vb::Long top) {
    auto& group = aFrames.Add(frameIndex);
    // The frame is 4215 x 735 twips and hidden. The check box and button below are placed in twips
    // inside it.
    group.Move(left, top, 4215, 735);
    group.Caption("Password Options");
    group.Visible(vb::False);
    auto& check = aChkBoxes.Add(checkIndex, &group);
    check.Move(240, 315, 2055, 255);
    check.Caption("&Password Protected");
    auto& button = aCmdButtons.Add(buttonIndex, &group);
    button.Move(2400, 240, 1695, 375);
    button.Caption("&Set Password...");
}

void SetupDialog::ShowSeparatorIfLoaded() {
    if (SettingsLoaded) {
        linGray.Visible(vb::True);
        linWhite.Visible(vb::True);
    }
}

void SetupDialog::SnapToSize(vb::Long outerWidth, vb::Long outerHeight) {
    ignoreErrors([&] {
        Width(outerWidth);
        Height(outerHeight);
        // ScaleWidth is read after the outer size is reset, so the lines span the current client
        // width.
        vb::Long inner = static_cast<vb::Long>(ScaleWidth());
        linGray.X1(0);
        linGray.Y1(0);
        linGray.X2(inner);
        linGray.Y2(0);
        linWhite.X1(0);
        // The white line runs 15 units below the gray one, and together they draw the etched edge.
        linWhite.Y1(15);
        linWhite.X2(inner);
        linWhite.Y2(15);
    });
}

void SetupDialog::ShowSetPassword() {
    vb::DefaultInstance<frmSetPassword>::Get().Show(vb::vbModal);
    // Once the modal dialog closes, focus returns to button 0, the OK button.
    aCmdButtons(0).SetFocus();
}

void SetupDialog::aHScrollBars_Scroll(vb::Integer Index) {
    ignoreErrors([&] { aHScrollBars_Change(Index); });
}

void SetupDialog::aMnuHelp_Click(vb::Integer Index) {
    ignoreErrors([&] {
        // Only item 0, About, does anything.
        if (Index == 0) vb::DefaultInstance<frmAbout>::Get().Show(vb::vbModal);
    });
}

void SetupDialog::Form_Unload(vb::Integer&) {
    // Closing the dialog ends the process without asking for the password. If Quit itself fails,
    // the error is reported and the process ends with ErrorExitStatus.
    trap([] { Quit(vb::False); },
         [](vb::Integer n) {
             ReportError("Form_Unload", "frmSetup", "", n);
             vb::End(ErrorExitStatus);
         });
}

void SetupDialog::SnapSpeedSteps(ResumeNext& step, vb::HScrollBar& bar, bool tens) {
    step([&] {
        // With a minimum of 1 and a small step of 10, the first step lands on 11 and is set to 10,
        // so later steps give 20, 30 and so on. A large step of 100 gives 101, which becomes 100.
        if (tens && bar.Value() == 11) bar.Value(10);
    });
    step([&] {
        if (bar.Value() == 101) bar.Value(100);
    });
}

vb::String SetupDialog::Milliseconds(vb::Integer v) {
    return v == 1 ? vb::String("1 millisecond") : vb::Str(v) + " milliseconds";
}

}  // namespace saver
