/*
 * Provides the settings dialog. It builds its controls in code, fills them from the settings on
 * Form_Load, and on OK copies them into the settings variables and stores them with IniWrite. The
 * speed bar runs from 1 to 1000, and its centred label is refreshed by aHScrollBars_Change. The
 * Options and Shapes buttons open modal dialogs that change the settings variables directly, so
 * this dialog's OK stores their choices as well. Under Rovuz, the keys help and its separator are
 * hidden, and the Shapes button is relabelled DrawMode.
 */
#include "trailsworms/frmSetup.h"

#include "framework/CheckBoxes.h"
#include "framework/DialogStyle.h"
#include "framework/ErrorTraps.h"
#include "framework/Saver.h"
#include "framework/frmAbout.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "trailsworms/frmOptions.h"
#include "trailsworms/frmShapes.h"

namespace trailsworms {

using saver::BoxValue;
using saver::Ticked;
using saver::EffectName;
using vb::CBool;

frmSetup::frmSetup() {
    BuildControls();
    // Each control array passes the index of the clicked member to a single handler.
    aChkBoxes.Bind(&vb::CheckBox::Click, [this](Integer i) { aChkBoxes_Click(i); });
    aCmdButtons.Bind(&vb::CommandButton::Click, [this](Integer i) { aCmdButtons_Click(i); });
    aMnuFile.Bind(&vb::Menu::Click, [this](Integer i) { aMnuFile_Click(i); });
    // The Help menu holds more than the About item here.
    aMnuHelp.Bind(&vb::Menu::Click, [this](Integer i) { aMnuHelp_Click(i); });
}

void frmSetup::BuildControls() {
    Move(0, 0, DesignWidth, DesignHeight);

    // The labels and the bar are added with the Speed frame as their parent, so their positions
    // are relative to it.
    auto& speed = aFrames.Add(0);
    speed.Move(240, 360, 4215, 975);
    speed.Caption("Speed");
    auto label = [&](Integer i, const char* caption, Long left, Long width, bool centred) {
        auto& l = aLabels.Add(i, &speed);
        l.Move(left, 360, width, 255);
        // A BackStyle of 0 makes the label transparent over the frame.
        l.BackStyle(0);
        l.Caption(caption);
        if (centred) l.Alignment(vb::vbCenter);
    };
    label(0, "Fast", 120, 375, false);
    // Label 1 starts empty. It shows the current speed, written by aHScrollBars_Change.
    label(1, "", 1320, 1575, true);
    label(2, "Slow", 3720, 495, false);
    auto& bar = aHScrollBars.Add(0, &speed);
    bar.Move(120, 600, 3975, 255);
    bar.Min(1);
    bar.Max(1000);
    bar.SmallChange(10);
    bar.LargeChange(100);
    // The value stays 1 until Form_Load puts the stored Speed into the bar.
    bar.Value(1);

    auto& blank = aChkBoxes.Add(0);
    blank.Move(240, 1680, 1455, 255);
    blank.Caption("&Blank Screen");

    // Only buttons 2 and 4 are made here. The click handler also treats 0 as OK, 1 as Cancel and 3
    // as the password button, which the shared builders below add.
    auto& options = aCmdButtons.Add(2);
    options.Move(1920, 1560, 1095, 375);
    options.Caption("Op&tions...");
    auto& shapes = aCmdButtons.Add(4);
    shapes.Move(3120, 1560, 1335, 375);
    shapes.Caption("Sh&apes...");

    BuildOkCancel(4800, 480, 960);
    BuildPasswordGroup(1, 1, 3, 240, 2280);

    BuildStandardMenus("&Restore the Default Values", 1);
    // Help item 0 becomes the keys help, 1 a separator and 2 the About item, matching the indices
    // that aMnuHelp_Click tests.
    aMnuHelp(0).Caption("&Useful Keys...");
    aMnuHelp.Add(1, &aMnuTop(1)).Caption("-");
    aMnuHelp.Add(2, &aMnuTop(1));
}

void frmSetup::Form_Load() {
    saver::trapAbort("Form_Load", "frmSetup", [&] {
        Caption(EffectName + " Setup");
        IniRead();
        // The keys act only on the trail, since under Rovuz any key quits the saver, so the keys
        // help is hidden.
        if (IsRovuz()) {
            aMnuHelp(0).Visible(vb::False);
            aMnuHelp(1).Visible(vb::False);
            aCmdButtons(4).Caption("DrawMode...");
        }
        aChkBoxes(0).Value(BoxValue(BlankScreen));
        aChkBoxes(1).Value(BoxValue(saver::PasswordProtected));
        // The password button is usable only while protection is on, and aChkBoxes_Click keeps it
        // in step with the box.
        aCmdButtons(3).Enabled(CBool(saver::PasswordProtected != 0));
        // A stored speed outside the bar's range ends the load here.
        aHScrollBars(0).Value(Speed);
        // The handler is called directly because setting an unchanged value, for example a Speed
        // of 1 over the bar's initial 1, raises no Change, which would leave the label empty.
        aHScrollBars_Change(0);
        SetAboutCaption(2);
        saver::CentreOnScreen(*this);
        ShowSeparatorIfLoaded();
    });
}

// Every resize snaps the window back to its fixed outer size.
void frmSetup::Form_Resize() { SnapToSize(OuterWidth, OuterHeight); }

void frmSetup::aHScrollBars_Change(Integer Index) {
    if (Index != 0) return;
    saver::ResumeNext step(saver::indexed("aHScrollBars_Change", Index), "frmSetup");
    auto& bar = aHScrollBars(0);
    SnapSpeedSteps(step, bar);
    // The label is set after SnapSpeedSteps, so it shows the value that ends up in the bar.
    step([&] { aLabels(1).Caption(Milliseconds(bar.Value())); });
}

void frmSetup::aChkBoxes_Click(Integer Index) {
    saver::ResumeNext step(saver::indexed("aChkBoxes_Click", Index), "frmSetup");
    if (Index == 1) step([&] { aCmdButtons(3).Enabled(Ticked(aChkBoxes(1))); });
}

void frmSetup::aCmdButtons_Click(Integer Index) {
    saver::ResumeNext step(saver::indexed("aCmdButtons_Click", Index), "frmSetup");
    switch (Index) {
        case 0:
            // The boxes and the bar are copied into the settings variables before IniWrite stores
            // them.
            step([&] { BlankScreen = Ticked(aChkBoxes(0)); });
            step([&] { saver::PasswordProtected = Ticked(aChkBoxes(1)); });
            step([&] { Speed = aHScrollBars(0).Value(); });
            step([&] { IniWrite(); });
            step([&] { Unload(); });
            break;
        case 1:
            step([&] { Unload(); });
            break;
        case 2:
            // Modal: this dialog waits until Options closes. What Options changes is stored only
            // if this dialog's OK follows.
            step([] { vb::DefaultInstance<frmOptions>::Get().Show(vb::vbModal); });
            break;
        case 3:
            step([&] { ShowSetPassword(); });
            break;
        case 4:
            step([] { vb::DefaultInstance<frmShapes>::Get().Show(vb::vbModal); });
            break;
    }
}

void frmSetup::aMnuFile_Click(Integer Index) {
    saver::ResumeNext step(saver::indexed("aMnuFile_Click", Index), "frmSetup");
    if (Index == 0) {
        // Nothing is written until OK.
        step([] { RestoreDefaults(); });
        // After the defaults are restored, only the blank-screen box and the bar are refreshed,
        // and the password box is left as it is.
        step([&] { aChkBoxes(0).Value(BoxValue(BlankScreen)); });
        step([&] { aHScrollBars(0).Value(Speed); });
        step([&] { aHScrollBars_Change(0); });
    }
    // File item 2 closes without storing anything, like Cancel.
    if (Index == 2) step([&] { Unload(); });
}

void frmSetup::aMnuHelp_Click(Integer Index) {
    saver::ResumeNext step(saver::indexed("aMnuHelp_Click", Index), "frmSetup");
    if (Index == 0) {
        step([] {
            vb::MsgBox(
                "Active keys while the screen saver is running:\r\n"
                "\r\n"
                "Press S to change the Shape.\r\n"
                "Press C to change the Color.\r\n"
                "Press L to Lock in the current shape until\r\n"
                "      the S key is pressed.",
                vb::vbOKOnly, "Help - Useful Keys");
        });
    }
    // Help item 1 is the separator, so only 0 and 2 act.
    if (Index == 2) step([] { vb::DefaultInstance<saver::frmAbout>::Get().Show(vb::vbModal); });
}

}  // namespace trailsworms
