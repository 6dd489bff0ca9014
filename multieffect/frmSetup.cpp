/*
 * Builds one dialog holding every effect's controls. On load it shows, moves and retabs the
 * controls the chosen effect uses, fills them from the settings read by IniRead, and writes the
 * text under each bar. A bar change rewrites its text. OK copies the controls back into the
 * settings before IniWrite, and Cancel unloads without writing. The File menu can put the effect's
 * defaults into both the settings and the controls without saving them.
 */
#include "multieffect/frmSetup.h"

#include "framework/CheckBoxes.h"
#include "framework/DialogStyle.h"
#include "framework/ErrorTraps.h"
#include "framework/Saver.h"
#include "platform/basic/Basic.h"

namespace multieffect {

using saver::BoxValue;
using saver::Ticked;
using saver::EffectName;
using vb::CBool;

frmSetup::frmSetup() {
    BuildControls();
    aChkBoxes.Bind(&vb::CheckBox::Click, [this](Integer i) { aChkBoxes_Click(i); });
    aCmdButtons.Bind(&vb::CommandButton::Click, [this](Integer i) { aCmdButtons_Click(i); });
    aMnuFile.Bind(&vb::Menu::Click, [this](Integer i) { aMnuFile_Click(i); });
}

// Example: Zazizud gets 3210 and Rodove 5235 to fit its thickness frame. An unknown name gets 0,
// which Form_Load and Form_Resize take as keeping the current height.
Long frmSetup::OuterHeight(const String& effectName) {
    if (effectName == "Whorlfan" || effectName == "Dodavuv" || effectName == "Zazizud" || effectName == "Purrloin!")
        return 3210;
    if (effectName == "Deze" || effectName == "Meandrix") return 2025;
    if (effectName == "Invertigo") return 2010;
    if (effectName == "Rodove") return 5235;
    return 0;
}

// ---- Design --------------------------------------------------------------------

void frmSetup::BuildControls() {
    struct Place {
        Long left, top, width, height;
    };
    // The three helpers add a control at the given index of their array and place it in twips;
    // labels and bars go inside the frame they are given.
    auto frame = [&](Integer i, const char* caption, Place p, bool visible) -> vb::Frame& {
        auto& f = aFrames.Add(i);
        f.Move(p.left, p.top, p.width, p.height);
        f.Caption(caption);
        f.Visible(CBool(visible));
        return f;
    };
    auto label = [&](Integer i, vb::Frame& in, const char* caption, Place p, bool centred) {
        auto& l = aLabels.Add(i, &in);
        l.Move(p.left, p.top, p.width, p.height);
        // Background style 0 makes the label transparent, so the frame shows through it.
        l.BackStyle(0);
        l.Caption(caption);
        if (centred) l.Alignment(vb::vbCenter);
    };
    auto bar = [&](Integer i, vb::Frame& in, Place p, Integer min, Integer max, Integer small, Integer large,
                   Integer value) {
        auto& b = aHScrollBars.Add(i, &in);
        b.Move(p.left, p.top, p.width, p.height);
        b.Min(min);
        b.Max(max);
        b.SmallChange(small);
        b.LargeChange(large);
        b.Value(value);
    };

    // This is the design height; ArrangeForEffect sets the height each effect needs.
    Move(0, 0, OuterWidth, 3210);

    // Each bar after its labels: setting its value already writes its text.
    auto& speed = frame(0, "Speed", {240, 120, 4215, 975}, true);
    label(0, speed, "Fast", {120, 360, 375, 255}, false);
    label(1, speed, "", {720, 360, 2775, 255}, true);
    label(2, speed, "Slow", {3720, 360, 495, 255}, false);
    // Bar 0 runs from 1 to 1000 ms; only Invertigo resets it to 0 to 60 seconds.
    bar(0, speed, {120, 600, 3975, 255}, 1, 1000, 10, 100, 1);

    auto& clear = frame(1, "Clear Screen Interval", {240, 1320, 4215, 975}, true);
    label(3, clear, "0", {120, 360, 135, 255}, false);
    label(4, clear, "", {720, 360, 2775, 255}, true);
    label(5, clear, "60", {3840, 360, 255, 255}, false);
    // A value of 0 on the clear bar stands for never, as its text shows.
    bar(1, clear, {120, 600, 3975, 255}, 0, 60, 1, 5, 0);

    // The design order, which the tab positions that each effect sets count
    // in: the two common bars, the boxes beside them, then the Zazizud and
    // thickness controls, OK and Cancel, the password group.
    auto& blank = aChkBoxes.Add(0);
    blank.Move(4680, 1440, 1455, 255);
    blank.Caption("&Blank Screen");
    // Index 1 is the password box, which Form_Load, aChkBoxes_Click and OK read.
    auto& paws = aChkBoxes.Add(2);
    paws.Move(4680, 1800, 1455, 255);
    paws.Caption("Colorful Pa&ws");
    paws.Visible(vb::False);

    // Frames 3 to 5 start hidden. Zazizud moves frame 3 up and Rodove shows frame 5; frame 4 stays
    // hidden for every effect.
    auto& factor = frame(3, "Zazizud Factor", {240, 4560, 4215, 975}, false);
    label(6, factor, "1", {120, 360, 135, 255}, false);
    label(7, factor, "", {1560, 360, 1095, 255}, true);
    label(8, factor, "100", {3720, 360, 375, 255}, false);
    bar(2, factor, {120, 600, 3975, 255}, 1, 100, 1, 10, 1);

    auto& method = frame(4, "Zazizud Method", {240, 5760, 4215, 1095}, false);
    auto& trueMethod = aOptButtons.Add(0, &method);
    trueMethod.Move(240, 360, 3855, 255);
    trueMethod.Caption("&True Zazizud (486 and above)");
    auto& simulated = aOptButtons.Add(1, &method);
    simulated.Move(240, 600, 3855, 255);
    simulated.Caption("S&imulated Zazizud (386 and below)");

    auto& thickness = frame(5, "Thickness Range", {240, 2520, 4215, 1815}, false);
    label(9, thickness, "1", {120, 480, 135, 255}, false);
    label(10, thickness, "", {1320, 480, 1575, 255}, true);
    label(11, thickness, "100", {3720, 480, 375, 255}, false);
    bar(3, thickness, {120, 720, 3975, 255}, 1, 100, 1, 10, 1);
    label(12, thickness, "1", {120, 1200, 135, 255}, false);
    label(13, thickness, "", {1440, 1200, 1335, 255}, true);
    label(14, thickness, "100", {3720, 1200, 375, 255}, false);
    // The upper thickness bound starts at 10 and the lower at 1.
    bar(4, thickness, {120, 1440, 3975, 240}, 1, 100, 1, 10, 10);

    BuildOkCancel(4800, 240, 720);

    BuildPasswordGroup(2, 1, 2, 3120, 2280);

    // This label is shown only for Deze and Meandrix, which have no settings on this form.
    lblLife.Caption("There is nothing to configure for this screen saver.");
    lblLife.BackStyle(0);
    lblLife.Move(240, 1080, 4335, 195);
    lblLife.Visible(vb::False);

    BuildStandardMenus("&Restore the Default Values");

    // The label sizes itself to its one line of text.
    lblLife.Move(240, 1080, static_cast<Long>(TextWidth(lblLife.Caption())) + 30,
                 static_cast<Long>(TextHeight(lblLife.Caption())));
}

// ---- Load, resize -------------------------------------------------------------

void frmSetup::Form_Load() {
    // The procedure and form names are passed to trapAbort for its error report.
    saver::trapAbort("Form_Load", "frmSetup", [&] {
        Caption(EffectName + " Setup");
        // Settings are read before any control is filled from them.
        IniRead();
        aChkBoxes(1).Value(BoxValue(saver::PasswordProtected));
        // The set-password button is usable only while the saver is password protected;
        // aChkBoxes_Click keeps this true as the box is ticked or cleared.
        aCmdButtons(2).Enabled(CBool(saver::PasswordProtected != 0));
        // Arranging comes before filling, so Invertigo's 0 to 60 range is already in place when
        // its value is set.
        ArrangeForEffect();
        FillControls();
        SetAboutCaption();
        saver::CentreOnScreen(*this);
        ShowSeparatorIfLoaded();
    });
}

void frmSetup::ArrangeForEffect() {
    // Names with no layout of their own keep the design height.
    if (Long h = OuterHeight(EffectName)) Height(h);
    if (EffectName == "Deze" || EffectName == "Meandrix") {
        lblLife.Top(480);
        lblLife.Visible(vb::True);
        aFrames(0).Visible(vb::False);
        aFrames(1).Visible(vb::False);
        aChkBoxes(0).Visible(vb::False);
        // Menu item 0 runs RestoreDefaults, which has nothing to restore for these two effects;
        // item 1 is hidden along with it.
        aMnuFile(0).Visible(vb::False);
        aMnuFile(1).Visible(vb::False);
    } else if (EffectName == "Invertigo") {
        aFrames(0).Caption("Pause Interval After Invertigo");
        aLabels(0).Caption("0");
        aLabels(2).Caption("60");
        auto& pause = aHScrollBars(0);
        pause.Min(0);
        pause.Max(60);
        pause.SmallChange(1);
        pause.LargeChange(10);
        aFrames(1).Visible(vb::False);
        aChkBoxes(0).Visible(vb::False);
    } else if (EffectName == "Zazizud") {
        // The factor frame takes the clear frame's place at the same top of 1320, since Zazizud
        // has no clear interval. The method frame stays hidden.
        aFrames(3).Top(1320);
        aFrames(3).Visible(vb::True);
        aFrames(1).Visible(vb::False);
        aFrames(4).Visible(vb::False);
        aChkBoxes(0).Visible(vb::False);
        // Tab positions count in the design order, so the factor bar and the method buttons take
        // positions 5 to 7 after the speed controls.
        aHScrollBars(2).TabIndex(5);
        aOptButtons(0).TabIndex(6);
        aOptButtons(1).TabIndex(7);
    } else if (EffectName == "Rodove") {
        aFrames(5).Top(2520);
        aFrames(5).Visible(vb::True);
        aHScrollBars(3).TabIndex(6);
        aHScrollBars(4).TabIndex(7);
    } else if (EffectName == "Purrloin!") {
        aChkBoxes(2).TabIndex(3);
    }
}

void frmSetup::FillControls() {
    // Dodavuv shares Whorlfan's controls and settings here.
    if (EffectName == "Whorlfan" || EffectName == "Dodavuv" || EffectName == "Rodove" || EffectName == "Purrloin!") {
        aHScrollBars(0).Value(Speed);
        // CInt rounds the stored interval to a 16-bit bar value and raises error 6 if it does not
        // fit.
        aHScrollBars(1).Value(vb::CInt(ClearScreenInterval));
        aChkBoxes(0).Value(BoxValue(BlankScreen));
        if (EffectName == "Rodove") {
            aHScrollBars(3).Value(ThicknessMin);
            aHScrollBars(4).Value(ThicknessMax);
        }
        if (EffectName == "Purrloin!") {
            aChkBoxes(2).Visible(vb::True);
            aChkBoxes(2).Value(BoxValue(ColorfulPaws));
        }
        // Each bar in use writes its text again from the value now set.
        aHScrollBars_Change(0);
        aHScrollBars_Change(1);
        if (EffectName == "Rodove") {
            aHScrollBars_Change(3);
            aHScrollBars_Change(4);
        }
    } else if (EffectName == "Invertigo") {
        aHScrollBars(0).Value(Speed);
        aHScrollBars_Change(0);
    } else if (EffectName == "Zazizud") {
        aHScrollBars(0).Value(Speed);
        aHScrollBars(2).Value(SqueezeFactor);
        // Any method other than the exact text True Zazizud selects Simulated.
        aOptButtons(SqueezeMethod == "True Zazizud" ? 0 : 1).Value(vb::True);
        aHScrollBars_Change(0);
        aHScrollBars_Change(2);
    }
}

void frmSetup::Form_Resize() {
    Long h = OuterHeight(EffectName);
    // A known height is kept on every resize; otherwise the current height stays.
    SnapToSize(OuterWidth, h ? h : Height());
}

// ---- Controls -------------------------------------------------------------------

void frmSetup::aHScrollBars_Change(Integer Index) {
    // Each step below runs under this object, which is named with the bar's index for error
    // reports.
    saver::ResumeNext step(saver::indexed("aHScrollBars_Change", Index), "frmSetup");
    auto& bar = aHScrollBars(Index);
    auto plural = [](Integer v, const char* one, const char* many) {
        return v == 1 ? String(one) : vb::Str(v) + many;
    };
    switch (Index) {
        case 0: {
            // Invertigo's bar counts seconds in steps of one.
            SnapSpeedSteps(step, bar, EffectName != "Invertigo");
            step([&] {
                Integer v = bar.Value();
                String text;
                // A value of 0 only occurs on Invertigo's bar, whose minimum is 0; for every other
                // effect the speed bar starts at 1.
                if (v == 0)
                    text = "Don't pause";
                else if (EffectName == "Invertigo")
                    text = v == 1 ? String("Pause for 1 second") : "Pause for " + vb::Str(v) + " seconds";
                else if (v == 1)
                    text = EffectName == "Whorlfan" ? "Turbo" : "1 millisecond";
                else
                    text = Milliseconds(v);
                aLabels(1).Caption(text);
            });
            break;
        }
        case 1:
            step([&] {
                Integer v = bar.Value();
                // Example: 0 reads Never, 1 reads Every second, and 30 reads Every 30 seconds,
                // with the number written by vb::Str.
                aLabels(4).Caption(v == 0 ? String("Never") : v == 1 ? String("Every second")
                                                                       : "Every " + vb::Str(v) + " seconds");
            });
            break;
        case 2:
            // plural gives 1 pixel for a value of 1, and otherwise the number's text followed by
            // pixels; the factor bar and both thickness bars use it.
            step([&] { aLabels(7).Caption(plural(bar.Value(), "1 pixel", " pixels")); });
            break;
        case 3:
            step([&] { aLabels(10).Caption("From:  " + plural(bar.Value(), "1 pixel", " pixels")); });
            break;
        case 4:
            step([&] { aLabels(13).Caption("To:  " + plural(bar.Value(), "1 pixel", " pixels")); });
            break;
    }
}

void frmSetup::aChkBoxes_Click(Integer Index) {
    saver::ResumeNext step(saver::indexed("aChkBoxes_Click", Index), "frmSetup");
    // Only the password box has work to do: its tick enables the set-password button.
    if (Index == 1) step([&] { aCmdButtons(2).Enabled(Ticked(aChkBoxes(1))); });
}

void frmSetup::aCmdButtons_Click(Integer Index) {
    saver::ResumeNext step(saver::indexed("aCmdButtons_Click", Index), "frmSetup");
    switch (Index) {
        case 0:
            // OK copies the controls and the password flag into the settings before IniWrite, so
            // the file gets the values shown on screen. The form is unloaded last.
            step([&] { TakeControls(); });
            step([&] { saver::PasswordProtected = Ticked(aChkBoxes(1)); });
            step([&] { IniWrite(); });
            step([&] { Unload(); });
            break;
        case 1:
            // Cancel writes nothing, so settings changed by RestoreDefaults are never saved.
            step([&] { Unload(); });
            break;
        case 2:
            step([&] { ShowSetPassword(); });
            break;
    }
}

void frmSetup::TakeControls() {
    // Dodavuv's dialog shows the same controls as Whorlfan's, so OK keeps
    // what the user set there too.
    if (EffectName == "Whorlfan" || EffectName == "Dodavuv" || EffectName == "Rodove" || EffectName == "Purrloin!") {
        BlankScreen = Ticked(aChkBoxes(0));
        Speed = aHScrollBars(0).Value();
        // The bar's 0 to 60 value is stored as the interval in seconds.
        ClearScreenInterval = aHScrollBars(1).Value();
        if (EffectName == "Rodove") {
            ThicknessMin = aHScrollBars(3).Value();
            ThicknessMax = aHScrollBars(4).Value();
        }
        if (EffectName == "Purrloin!") ColorfulPaws = Ticked(aChkBoxes(2));
    } else if (EffectName == "Invertigo") {
        Speed = aHScrollBars(0).Value();
    } else if (EffectName == "Zazizud") {
        Speed = aHScrollBars(0).Value();
        SqueezeFactor = aHScrollBars(2).Value();
        // Option 0 is True Zazizud; this stored text is what FillControls and the saver window's
        // IniRead compare against.
        SqueezeMethod = aOptButtons(0).Value() ? "True Zazizud" : "Simulated Zazizud";
    }
}

void frmSetup::aMnuFile_Click(Integer Index) {
    saver::ResumeNext step(saver::indexed("aMnuFile_Click", Index), "frmSetup");
    if (Index == 0) step([&] { RestoreDefaults(); });
    // Item 2 unloads the form just as Cancel does, writing nothing.
    if (Index == 2) step([&] { Unload(); });
}

void frmSetup::RestoreDefaults() {
    // Nothing is written until OK.
    if (EffectName == "Whorlfan" || EffectName == "Dodavuv") {
        // Dodavuv restores what its dialog's reader takes for a missing key.
        const bool whorlfan = EffectName == "Whorlfan";
        BlankScreen = vb::True;
        // Whorlfan's defaults are 10 ms and a clear every 30 seconds; Dodavuv's are 1 ms and every
        // 5 seconds. Both blank the screen.
        Speed = whorlfan ? 10 : 1;
        ClearScreenInterval = whorlfan ? 30 : 5;
        aHScrollBars(0).Value(Speed);
        aHScrollBars(1).Value(vb::CInt(ClearScreenInterval));
        aChkBoxes(0).Value(BoxValue(BlankScreen));
        aHScrollBars_Change(0);
        aHScrollBars_Change(1);
    } else if (EffectName == "Invertigo") {
        Speed = 60;
        aHScrollBars(0).Value(Speed);
        aHScrollBars_Change(0);
    } else if (EffectName == "Zazizud") {
        SqueezeMethod = "True Zazizud";
        // Zazizud's defaults are factor 3, speed 1 ms and the True method. BlankScreen is set off
        // even though its box is hidden for this effect.
        SqueezeFactor = 3;
        Speed = 1;
        BlankScreen = vb::False;
        aHScrollBars(0).Value(Speed);
        aChkBoxes(0).Value(BoxValue(BlankScreen));
        aHScrollBars(2).Value(SqueezeFactor);
        aOptButtons(0).Value(vb::True);
        aHScrollBars_Change(2);
        aHScrollBars_Change(0);
    } else if (EffectName == "Rodove") {
        BlankScreen = vb::True;
        Speed = 1;
        ClearScreenInterval = 5;
        ThicknessMin = 1;
        // Rodove's range starts at 1 to 10 pixels, the same values the thickness bars were built
        // with.
        ThicknessMax = 10;
        aHScrollBars(0).Value(Speed);
        aHScrollBars(1).Value(vb::CInt(ClearScreenInterval));
        aChkBoxes(0).Value(BoxValue(BlankScreen));
        aHScrollBars(3).Value(ThicknessMin);
        aHScrollBars(4).Value(ThicknessMax);
        aHScrollBars_Change(3);
        aHScrollBars_Change(4);
        aHScrollBars_Change(0);
        aHScrollBars_Change(1);
    } else if (EffectName == "Purrloin!") {
        BlankScreen = vb::False;
        // Purrloin! paces at 250 ms and clears every 30 seconds. With BlankScreen off, Form_Load
        // in the saver takes the screen snapshot.
        Speed = 250;
        ClearScreenInterval = 30;
        ColorfulPaws = vb::True;
        aHScrollBars(0).Value(Speed);
        aHScrollBars(1).Value(vb::CInt(ClearScreenInterval));
        aChkBoxes(0).Value(BoxValue(BlankScreen));
        aChkBoxes(2).Value(BoxValue(ColorfulPaws));
        aHScrollBars_Change(0);
        aHScrollBars_Change(1);
    }
}

}  // namespace multieffect
