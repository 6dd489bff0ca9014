/*
 * Runs the setup dialog for the kaleidoscope settings, which are kept in the form's Settings base.
 * BuildControls lays out the speed and clear-interval frames, the check boxes, the buttons and the
 * menus, and Form_Load reads the settings and copies them into the controls. OK copies the
 * controls back and calls IniWrite, which writes the section keys, then the password entry, then
 * Version. "Restore the Default Values" resets only the fields and the controls. The control and
 * menu handlers run their work as separate ResumeNext steps.
 */
#include "kaleidoscope/frmSetup.h"

#include "framework/CheckBoxes.h"
#include "framework/DialogStyle.h"
#include "framework/ErrorTraps.h"
#include "framework/Saver.h"
#include "platform/basic/Basic.h"

namespace kaleidoscope {

using saver::BoxValue;
using saver::Ticked;
using vb::CBool;

frmSetup::frmSetup() {
    BuildControls();
    aChkBoxes.Bind(&vb::CheckBox::Click, [this](Integer i) { aChkBoxes_Click(i); });
    aCmdButtons.Bind(&vb::CommandButton::Click, [this](Integer i) { aCmdButtons_Click(i); });
    aMnuFile.Bind(&vb::Menu::Click, [this](Integer i) { aMnuFile_Click(i); });
}

void frmSetup::BuildControls() {
    struct Place {
        Long left, top, width, height;
    };
    auto frame = [&](Integer i, const char* caption, Place p) -> vb::Frame& {
        auto& f = aFrames.Add(i);
        f.Move(p.left, p.top, p.width, p.height);
        f.Caption(caption);
        return f;
    };
    auto label = [&](Integer i, vb::Frame& in, const char* caption, Place p, bool centred) {
        auto& l = aLabels.Add(i, &in);
        l.Move(p.left, p.top, p.width, p.height);
        l.BackStyle(0);
        l.Caption(caption);
        if (centred) l.Alignment(vb::vbCenter);
    };
    auto bar = [&](Integer i, vb::Frame& in, Integer min, Integer max, Integer small, Integer large) {
        auto& b = aHScrollBars.Add(i, &in);
        b.Move(120, 600, 3975, 255);
        b.Min(min);
        b.Max(max);
        b.SmallChange(small);
        b.LargeChange(large);
    };

    Move(0, 0, OuterWidth, OuterHeight);

    // Each bar after its labels: setting its value already writes its text.
    auto& speed = frame(0, "Speed", {240, 240, 4215, 975});
    label(0, speed, "Fast", {120, 360, 375, 255}, false);
    label(1, speed, "1 millisecond", {1320, 360, 1575, 255}, true);
    label(2, speed, "Slow", {3720, 360, 495, 255}, false);
    // The speed bar runs from 1 to 1000 ms; the arrows move it 10 and a page moves it 100.
    bar(0, speed, 1, 1000, 10, 100);

    auto& clear = frame(1, "Clear Screen Interval", {240, 1440, 4215, 975});
    label(3, clear, "0", {120, 360, 135, 255}, false);
    label(4, clear, "Never", {1320, 360, 1575, 255}, true);
    label(5, clear, "60", {3840, 360, 255, 255}, false);
    // The clear bar runs from 0 to 60 s; the arrows move it 1 and a page moves it 5.
    bar(1, clear, 0, 60, 1, 5);

    auto& blank = aChkBoxes.Add(0);
    blank.Move(4680, 2040, 1455, 255);
    blank.Caption("&Blank Screen");

    BuildOkCancel(4800, 360, 840);
    BuildPasswordGroup(2, 1, 2, 240, 2880);
    // aCmdButtons(2), which opens ShowSetPassword below, is widened to 1575.
    aCmdButtons(2).Width(1575);

    BuildStandardMenus("&Restore the Default Values");
}

void frmSetup::Form_Load() {
    saver::trapAbort("Form_Load", "frmSetup", [&] {
        Caption(saver::EffectName + " Setup");
        IniRead();
        aHScrollBars(0).Value(Speed);
        aHScrollBars(1).Value(vb::CInt(ClearScreenInterval));
        aChkBoxes(0).Value(BoxValue(BlankScreen));
        aChkBoxes(1).Value(BoxValue(saver::PasswordProtected));
        // ReadSettings clears saver::PasswordProtected, so once it has run the box loads unticked
        // and the Set Password button disabled.
        aCmdButtons(2).Enabled(CBool(saver::PasswordProtected != 0));
        // Called directly so that both captions show the loaded values whether or not setting
        // Value raised Change.
        aHScrollBars_Change(0);
        aHScrollBars_Change(1);
        SetAboutCaption();
        saver::CentreOnScreen(*this);
        ShowSeparatorIfLoaded();
    });
}

void frmSetup::Form_Resize() { SnapToSize(OuterWidth, OuterHeight); }

void frmSetup::IniRead() {
    // Only the read stops: the load goes on with what was read.
    saver::trap([&] { ReadSettings(*this); },
                [](Integer n) { saver::ReportError("IniRead", "frmSetup", "Aborting...", n); });
}

void frmSetup::IniWrite() {
    const String section = saver::SettingsSection();
    saver::ScrambledForWriting scrambled;
    // scrambled stays alive across every step, including WritePasswordEntry.
    saver::ResumeNext step("IniWrite", "frmSetup");
    for (const KeyValue& kv : SectionKeysBeforePassword(*this))
        step([&] { saver::WriteIniKey(section, kv.key, kv.value); });
    step([] { saver::WritePasswordEntry(); });
    step([&] { saver::WriteIniKey(section, "Version", saver::ProgramVersion); });
}

void frmSetup::aHScrollBars_Change(Integer Index) {
    saver::ResumeNext step(saver::indexed("aHScrollBars_Change", Index), "frmSetup");
    auto& bar = aHScrollBars(Index);
    if (Index == 0) {
        SnapSpeedSteps(step, bar);
        step([&] { aLabels(1).Caption(Milliseconds(bar.Value())); });
    } else if (Index == 1) {
        step([&] {
            const Integer v = bar.Value();
            // 0 reads "Never", 1 reads "Every second", and any other value reads "Every " followed
            // by Str of it and " seconds".
            aLabels(4).Caption(v == 0   ? String("Never")
                               : v == 1 ? String("Every second")
                                        : "Every " + vb::Str(v) + " seconds");
        });
    }
}

void frmSetup::aChkBoxes_Click(Integer Index) {
    saver::ResumeNext step(saver::indexed("aChkBoxes_Click", Index), "frmSetup");
    // The Set Password button is enabled exactly when the password box is ticked.
    if (Index == 1) step([&] { aCmdButtons(2).Enabled(Ticked(aChkBoxes(1))); });
}

void frmSetup::aCmdButtons_Click(Integer Index) {
    saver::ResumeNext step(saver::indexed("aCmdButtons_Click", Index), "frmSetup");
    switch (Index) {
        case 0:
            // The controls go back into the fields before IniWrite, and the form unloads only
            // after the write step.
            step([&] { BlankScreen = Ticked(aChkBoxes(0)); });
            step([&] { saver::PasswordProtected = Ticked(aChkBoxes(1)); });
            step([&] { Speed = aHScrollBars(0).Value(); });
            step([&] { ClearScreenInterval = aHScrollBars(1).Value(); });
            step([&] { IniWrite(); });
            step([&] { Unload(); });
            break;
        case 1:
            step([&] { Unload(); });
            break;
        case 2:
            step([&] { ShowSetPassword(); });
            break;
    }
}

void frmSetup::aMnuFile_Click(Integer Index) {
    saver::ResumeNext step(saver::indexed("aMnuFile_Click", Index), "frmSetup");
    if (Index == 0) {
        // Nothing is written until OK, and the password flag stays.
        step([&] { static_cast<Settings&>(*this) = EffectDefaults(); });
        step([&] { aHScrollBars(0).Value(Speed); });
        step([&] { aHScrollBars(1).Value(vb::CInt(ClearScreenInterval)); });
        step([&] { aChkBoxes(0).Value(BoxValue(BlankScreen)); });
        step([&] { aHScrollBars_Change(0); });
        step([&] { aHScrollBars_Change(1); });
    } else if (Index == 2) {
        step([&] { Unload(); });
    }
}

}  // namespace kaleidoscope
