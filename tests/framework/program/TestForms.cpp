#include "tests/framework/program/TestForms.h"

#include <cstdio>

#include "framework/DialogStyle.h"
#include "framework/ErrorTraps.h"
#include "framework/Program.h"
#include "framework/Saver.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "platform/win32/Win32.h"

namespace testprogram {

// The executable form of the test program ends its own runs, standing in
// for the user: the saver is "clicked" after a few ticks, the dialog closed.
static bool SelfEnding() { return vb::Contains(vb::LCase(vb::Command()), "selfend"); }

// With "tracemoves" on the command line, every mouse move over the saver
// window is written to stdout as "origin" (it only recorded the pointer)
// or "move" (it was measured against the origin), so that a real-display
// test can see what a move did without guessing from timing.
static bool TracingMoves() { return vb::Contains(vb::LCase(vb::Command()), "tracemoves"); }

// With "passwordgroup" the dialog shows its password group, hidden in the
// real programs, so that a real-display test reaches Set Password by keys.
static bool ShowingPasswordGroup() { return vb::Contains(vb::LCase(vb::Command()), "passwordgroup"); }

frmSaver::frmSaver() {
    aTimers.Add(0);
    aTimers.Add(1);
    aTimers.Add(2);
    aTimers.Bind(&vb::Timer::TimerEvent, [this](vb::Integer i) { aTimers_Timer(i); });
}

void frmSaver::Form_Load() {
    trapToSaverReporter("Form_Load", [&] {
        // Unlike the real programs, the test saver honours the stored
        // protection, so the prompt can be tried in a real run.
        saver::PasswordProtected =
            vb::FlagValue(saver::sGetIniString(saver::SettingsSection(), "PWProtected", "0", 100, saver::IniFile));
        saver::ReadPasswordEntry();
        saver::SettingsLoaded = vb::True;
        GetBitmapOfScreen();
        WindowState(vb::vbMaximized);
    });
}

void frmSaver::Form_Resize() {
    trapToSaverReporter("Form_Resize", [&] {
        if (runs++ > 0) return;
        saver::ShowMousePointer(vb::False);
        vb::SystemParametersInfoA(vb::SPI_SETSCREENSAVEACTIVE, 0, nullptr, 0);
        vb::Randomize();
        saver::MouseOriginPending = vb::True;
        saver::WriteIniKey(saver::SettingsSection(), "Run", "saver");
        aTimers(0).Interval(50);
        aTimers(0).Enabled(vb::True);
    });
}

void frmSaver::aTimers_Timer(vb::Integer Index) {
    trapToSaverReporter(saver::indexed("aTimers_Timer", Index), [&] {
        if (Index != 0) return;
        ++ticks;
        DrawWidth(3);
        Line(10, 10, 200, 150, vb::QBColor(12));
        if (SelfEnding() && ticks == 3) Form_Click();
    });
}

void frmSaver::Form_MouseMove(vb::Integer Button, vb::Integer Shift, vb::Single X, vb::Single Y) {
    if (TracingMoves()) {
        std::printf("%s\n", saver::MouseOriginPending ? "origin" : "move");
        std::fflush(stdout);
    }
    SaverWindow::Form_MouseMove(Button, Shift, X, Y);
}

frmSetup::frmSetup() {
    BuildStandardMenus("&Restore the Default Values");
    BuildPasswordGroup(2, 1, 2, 3120, 2280);
    auto& bar = aHScrollBars.Add(0);
    bar.Move(240, 600, 3975, 255);
    bar.Min(1);
    bar.Max(1000);
    BuildOkCancel(4800, 240, 720);
    aTimers.Add(0);
    aCmdButtons.Bind(&vb::CommandButton::Click, [this](vb::Integer i) { aCmdButtons_Click(i); });
    aMnuFile.Bind(&vb::Menu::Click, [this](vb::Integer i) { aMnuFile_Click(i); });
    aTimers.Bind(&vb::Timer::TimerEvent, [this](vb::Integer i) { aTimers_Timer(i); });
}

void frmSetup::Form_Load() {
    saver::trapAbort("Form_Load", "frmSetup", [&] {
        Caption(saver::EffectName + " Setup");
        if (readSettings) {
            saver::sGetIniString(saver::SettingsSection(), "Anything", "", 100, saver::IniFile);
            saver::SettingsLoaded = vb::True;
        }
        saver::PasswordProtected = vb::False;
        aChkBoxes(1).Value(saver::PasswordProtected ? 1 : 0);
        aCmdButtons(2).Enabled(saver::PasswordProtected);
        if (ShowingPasswordGroup()) {
            aFrames(2).Visible(vb::True);
            aCmdButtons(2).Enabled(vb::True);
        }
        Height(OuterHeight);
        Width(OuterWidth);
        SetAboutCaption();
        saver::CentreOnScreen(*this);
        ShowSeparatorIfLoaded();
        if (SelfEnding()) {
            saver::WriteIniKey(saver::SettingsSection(), "Run", "setup");
            aTimers(0).Interval(50);
            aTimers(0).Enabled(vb::True);
        }
    });
}

void frmSetup::Form_Resize() { SnapToSize(OuterWidth, OuterHeight); }

void frmSetup::aHScrollBars_Change(vb::Integer Index) { changes.push_back(Index); }

void frmSetup::aCmdButtons_Click(vb::Integer Index) {
    saver::ResumeNext(saver::indexed("aCmdButtons_Click", Index), "frmSetup")([&] {
        if (Index == 0 || Index == 1) Unload();
        if (Index == 2) ShowSetPassword();
    });
}

void frmSetup::aMnuFile_Click(vb::Integer Index) {
    saver::ResumeNext(saver::indexed("aMnuFile_Click", Index), "frmSetup")([&] {
        if (Index == 2) Unload();
    });
}

void frmSetup::aTimers_Timer(vb::Integer) { Unload(); }

}  // namespace testprogram

namespace saver::program {
void ShowSaver() { vb::DefaultInstance<testprogram::frmSaver>::Get().Show(); }
void ShowSetup() { vb::DefaultInstance<testprogram::frmSetup>::Get().Show(); }
vb::Form& SetupForm() { return vb::DefaultInstance<testprogram::frmSetup>::Get(); }
}  // namespace saver::program
