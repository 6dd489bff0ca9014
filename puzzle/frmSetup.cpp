/*
 * Builds the setup dialog's controls in code, loads the stored settings into them, and writes them
 * back on OK. Form_Load reads through ReadSteps into the dialog's own PuzzleSettings copy and then
 * pushes those values into the scroll bar, option buttons and check boxes. The option and fill-in
 * handlers keep NumberOfCircles and DoNotFillIn current as the user clicks. Speed and the password
 * flag are taken from the controls only when OK is pressed. Most handlers run each statement as a
 * ResumeNext step, so a failing statement is reported and the next one still runs.
 */
#include "puzzle/frmSetup.h"

#include "framework/CheckBoxes.h"
#include "framework/DialogStyle.h"
#include "framework/ErrorTraps.h"
#include "framework/Saver.h"
#include "framework/frmAbout.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "platform/forms/MsgBox.h"

namespace puzzle {

using saver::BoxValue;
using saver::Ticked;
using saver::EffectName;
using vb::CBool;

namespace {

// Indexes into the scroll bar, label, check box and command button arrays; the last two are handed
// to BuildPasswordGroup, so they must match the framework's password group.
constexpr Integer SpeedBar = 0;
constexpr Integer SpeedLabel = 1;
constexpr Integer FillInBox = 0;
constexpr Integer PasswordBox = 1;
constexpr Integer SetPasswordButton = 2;

}  // namespace

frmSetup::frmSetup() {
    BuildControls();
    aOptButtons.Bind(&vb::OptionButton::Click, [this](Integer i) { aOptButtons_Click(i); });
    aChkBoxes.Bind(&vb::CheckBox::Click, [this](Integer i) { aChkBoxes_Click(i); });
    aCmdButtons.Bind(&vb::CommandButton::Click, [this](Integer i) { aCmdButtons_Click(i); });
    aMnuFile.Bind(&vb::Menu::Click, [this](Integer i) { aMnuFile_Click(i); });
    // The Help menu holds more than the About item, so this dialog handles it.
    aMnuHelp.Bind(&vb::Menu::Click, [this](Integer i) { aMnuHelp_Click(i); });
}

// ---- Design --------------------------------------------------------------------

void frmSetup::BuildControls() {
    // Starts at the speed-only height; Form_Load sets the final height once it knows the effect.
    Move(0, 0, OuterWidth, SpeedOnlyHeight);

    auto& speed = aFrames.Add(0);
    speed.Move(240, 240, 4215, 975);
    speed.Caption("Speed");
    // Adds a transparent label of height 255 inside the Speed frame; centred is used only for the
    // label that shows the current speed.
    auto label = [&](Integer i, const char* caption, Long left, Long top, Long width, bool centred) {
        auto& l = aLabels.Add(i, &speed);
        l.Move(left, top, width, 255);
        l.BackStyle(0);
        l.Caption(caption);
        if (centred) l.Alignment(vb::vbCenter);
    };
    label(0, "Fast", 120, 360, 375, false);
    label(SpeedLabel, "", 1320, 360, 1575, true);
    label(2, "Slow", 3720, 360, 495, false);
    // After its labels: setting its value already writes its text.
    auto& bar = aHScrollBars.Add(SpeedBar, &speed);
    bar.Move(120, 600, 3975, 255);
    // A stored Speed must lie within 1 to 1000 for the bar to show it; both defaults, 500 and
    // 1000, fit.
    bar.Min(1);
    bar.Max(1000);
    bar.SmallChange(10);
    bar.LargeChange(100);

    auto& colors = aFrames.Add(1);
    colors.Move(240, 1440, 4215, 1335);
    colors.Caption("Color Options");
    auto& four = aOptButtons.Add(0, &colors);
    four.Move(240, 360, 3735, 255);
    four.Caption("&4x4 Field of Circles");
    auto& six = aOptButtons.Add(1, &colors);
    six.Move(240, 600, 3735, 255);
    six.Caption("&6x6 Field of Circles");
    auto& fillIn = aChkBoxes.Add(FillInBox, &colors);
    fillIn.Move(240, 960, 3735, 255);
    fillIn.Caption("&Do Not Fill In the Last Row and Column");

    BuildOkCancel(4800, 360, 840);
    // Form_Load later moves aFrames(2) up to top 1440, the colour frame's place, when the colour
    // options are hidden.
    BuildPasswordGroup(2, PasswordBox, SetPasswordButton, 480, 3360);
    aCmdButtons(SetPasswordButton).Move(2400, 240, 1575, 375);

    auto& file = aMnuTop.Add(0);
    file.Caption("&File");
    aMnuFile.Add(0, &file).Caption("&Restore the Default Values");
    aMnuFile.Add(1, &file).Caption("-");
    aMnuFile.Add(2, &file).Caption("E&xit");
    auto& help = aMnuTop.Add(2);
    help.Caption("&Help");
    aMnuHelp.Add(0, &help).Caption("&Solving the Puzzle...");
    aMnuHelp.Add(1, &help).Caption("-");
    // The last Help item gets no caption here; SetAboutCaption(2) in Form_Load supplies it.
    aMnuHelp.Add(2, &help);
}

// Huetile gives 3705; every other effect gives 2160.
Long frmSetup::OuterHeight() const { return HasCircleSettings() ? CirclesHeight : SpeedOnlyHeight; }

// ---- Settings --------------------------------------------------------------------

void frmSetup::IniRead() {
    // Unlike the saver window's loop, a failing step here does not skip the later steps that clear
    // the password and mark the settings loaded.
    saver::ResumeNext step("IniRead", "frmSetup");
    for (auto& s : ReadSteps(*this)) step(s);
}

void frmSetup::IniWrite() {
    saver::ResumeNext step("IniWrite", "frmSetup");
    // Declared before the loop and kept until the function returns, so every write step, the
    // password entry included, runs while StoredPassword is scrambled.
    saver::ScrambledForWriting scrambled;
    for (auto& s : WriteSteps(*this)) step(s);
}

// ---- Load, resize -------------------------------------------------------------

void frmSetup::Form_Load() {
    // A stored speed the bar cannot show stops the load here: the dialog
    // does not open and the process ends.
    saver::trapAbort("Form_Load", "frmSetup", [&] {
        Caption(EffectName + " Setup");
        IniRead();
        aHScrollBars(SpeedBar).Value(Speed);
        // Any other stored text leaves both option buttons unset, and NumberOfCircles keeps that
        // text until one is clicked.
        if (NumberOfCircles == "4x4") aOptButtons(0).Value(vb::True);
        if (NumberOfCircles == "6x6") aOptButtons(1).Value(vb::True);
        aChkBoxes(FillInBox).Value(BoxValue(DoNotFillIn));
        aChkBoxes(PasswordBox).Value(BoxValue(saver::PasswordProtected));
        aCmdButtons(SetPasswordButton).Enabled(CBool(saver::PasswordProtected != 0));
        aHScrollBars_Change(SpeedBar);
        SetAboutCaption(2);
        // The password frame takes the hidden colour frame's top of 1440, so no gap is left.
        if (!HasCircleSettings()) {
            aFrames(1).Visible(vb::False);
            aFrames(2).Top(1440);
        }
        // Set after the frames are arranged; Form_Resize snaps back to this same height.
        Height(OuterHeight());
        saver::CentreOnScreen(*this);
        ShowSeparatorIfLoaded();
    });
}

// Width and height stay fixed: any resize returns to OuterWidth by OuterHeight().
void frmSetup::Form_Resize() { SnapToSize(OuterWidth, OuterHeight()); }

// ---- Controls -------------------------------------------------------------------

void frmSetup::aHScrollBars_Change(Integer) {
    // The bar has one index; a drag forwards it too.
    saver::ResumeNext step(saver::indexed("aHScrollBars_Change", SpeedBar), "frmSetup");
    // The Index argument is ignored; there is only the one bar.
    auto& bar = aHScrollBars(SpeedBar);
    // Runs through the same step, so if it fails, the label below is still updated.
    SnapSpeedSteps(step, bar);
    step([&] { aLabels(SpeedLabel).Caption(Milliseconds(bar.Value())); });
}

void frmSetup::aOptButtons_Click(Integer Index) {
    // Errors here are dropped without a report; an index other than 0 or 1 changes nothing.
    saver::ignoreErrors([&] {
        if (Index == 0) NumberOfCircles = "4x4";
        if (Index == 1) NumberOfCircles = "6x6";
    });
}

void frmSetup::aChkBoxes_Click(Integer Index) {
    saver::ResumeNext step(saver::indexed("aChkBoxes_Click", Index), "frmSetup");
    // Ticking the password box only enables or disables its button; the flag itself is taken on
    // OK.
    if (Index == FillInBox) step([&] { DoNotFillIn = Ticked(aChkBoxes(FillInBox)); });
    if (Index == PasswordBox) step([&] { aCmdButtons(SetPasswordButton).Enabled(Ticked(aChkBoxes(PasswordBox))); });
}

void frmSetup::aCmdButtons_Click(Integer Index) {
    saver::ResumeNext step(saver::indexed("aCmdButtons_Click", Index), "frmSetup");
    switch (Index) {
        case 0:
            // OK copies the flag and the speed from the controls before IniWrite, so what is
            // written matches what is shown; if IniWrite fails, the failure is reported and the
            // dialog still unloads.
            step([&] { saver::PasswordProtected = Ticked(aChkBoxes(PasswordBox)); });
            step([&] { Speed = aHScrollBars(SpeedBar).Value(); });
            step([&] { IniWrite(); });
            step([&] { Unload(); });
            break;
        case 1:
            // Cancel writes nothing; changes made by clicking stay in this dialog's copy only.
            step([&] { Unload(); });
            break;
        case SetPasswordButton:
            step([&] { ShowSetPassword(); });
            break;
    }
}

void frmSetup::aMnuFile_Click(Integer Index) {
    saver::ResumeNext step(saver::indexed("aMnuFile_Click", Index), "frmSetup");
    // Index 1 is the separator and does nothing.
    if (Index == 0) step([&] { RestoreDefaults(); });
    if (Index == 2) step([&] { Unload(); });
}

void frmSetup::RestoreDefaults() {
    // Nothing is written until OK.
    Speed = DefaultSpeed();
    // These are the same defaults ReadSteps passes to get for the circle keys, and the controls
    // are set to match.
    if (HasCircleSettings()) {
        NumberOfCircles = "4x4";
        DoNotFillIn = vb::True;
        aOptButtons(0).Value(vb::True);
        aOptButtons(1).Value(vb::False);
        aChkBoxes(FillInBox).Value(vb::vbChecked);
    }
    // The change handler is called by hand so the label shows the restored speed, for example 1000
    // for Ruvazidud, the top of the bar.
    aHScrollBars(SpeedBar).Value(Speed);
    aHScrollBars_Change(SpeedBar);
}

void frmSetup::aMnuHelp_Click(Integer Index) {
    saver::ResumeNext step(saver::indexed("aMnuHelp_Click", Index), "frmSetup");
    if (Index == 0) step([] { vb::MsgBox(SolvingHelpText(), vb::vbOKOnly, "Help - Solving the Puzzle"); });
    // Shown modally, so the handler returns only once the About box closes.
    if (Index == 2) step([] { vb::DefaultInstance<saver::frmAbout>::Get().Show(vb::vbModal); });
}

String frmSetup::SolvingHelpText() {
    String text = "To try to Solve the puzzle, press S.\r\n"
                  "\r\n"
                  "Use the arrow keys to slide the blank\r\n"
                  "puzzle piece around.  It will have a\r\n"
                  "red and green border around it.\r\n"
                  "\r\n"
                  "Press any other non-keypad key to\r\n"
                  "return to Saver Mode.  The puzzle\r\n"
                  "will then be solved automatically.";
    // The paragraph about unfilled circles is added only for the circle picture, the one effect
    // whose dialog shows Color Options.
    if (HasCircleSettings())
        text += "\r\n"
                "\r\n"
                "The circles in the bottom row and the\r\n"
                "right column can be left unfilled to\r\n"
                "make it easier to solve the puzzle\r\n"
                "(under 'Color Options').";
    return text;
}

}  // namespace puzzle
