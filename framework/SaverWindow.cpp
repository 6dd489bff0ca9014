/*
 * Gives every program's full-screen window its shared behaviour. The constructor makes a black,
 * borderless form measured in pixels. Clicks and mouse moves end the run through Quit with the
 * password check. GetBitmapOfScreen copies the desktop into the form's image. Window procedures
 * run through trapToSaverReporter, whose errors reach ReportSaverError: it stops the timers, then
 * either shows a message and quits, or blanks the screen and logs the error to control.ini.
 * BeginRun sets MouseOriginPending so that the first move only records the origin.
 */
#include "framework/SaverWindow.h"

#include <cmath>

#include "framework/ErrorTraps.h"
#include "framework/Saver.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "platform/win32/Gdi.h"
#include "platform/win32/Win32.h"

namespace saver {

SaverWindow::SaverWindow() : vb::Form("frmSaver") {
    BorderStyle(vb::vbBSNone);
    ControlBox(vb::False);
    MinButton(vb::False);
    MaxButton(vb::False);
    BackColor(vb::vbBlack);
    ScaleMode(vb::vbPixels);
    // The desktop snapshot lands before the window is maximised.
    ReserveSizePixels(vb::Screen::Width() / vb::Screen::TwipsPerPixelX(),
                      vb::Screen::Height() / vb::Screen::TwipsPerPixelY());
}

void SaverWindow::Form_Click() {
    // Quit asks for the password itself when the saver is protected; any error it raises here is
    // dropped inside the click handler.
    ignoreErrors([] { Quit(vb::True); });
}

void SaverWindow::Form_MouseMove(vb::Integer, vb::Integer, vb::Single X, vb::Single Y) {
    MouseMoved("Form_MouseMove", X, Y);
}

void SaverWindow::MouseMoved(const vb::String& proc, vb::Single X, vb::Single Y) {
    trapToSaverReporter(proc, [&] {
        // MouseOriginPending is set by BeginRun and by Quit around its prompt, so the move that
        // follows only records the new origin.
        if (MouseOriginPending) {
            LastMouseX = X;
            LastMouseY = Y;
            MouseOriginPending = vb::False;
            return;
        }
        // A move of at most 1 in both directions is ignored: with the origin at 100,100, a move to
        // 101,100 keeps running, while a move to 102,100 calls Quit.
        if (std::fabs(LastMouseX - X) > 1 || std::fabs(LastMouseY - Y) > 1) Quit(vb::True);
    });
}

void SaverWindow::GetBitmapOfScreen() {
    trapToSaverReporter("GetBitmapOfScreen", [&] {
        vb::Long desktop = vb::GetDesktopWindow();
        vb::Long dc = vb::GetDC(desktop);
        // The drawing goes into the persistent image only while AutoRedraw is on, and hDC then
        // refers to that image.
        AutoRedraw(vb::True);
        // Before settings are loaded, the copy is placed 1 pixel right and 1 pixel down.
        vb::Long at = SettingsLoaded ? 0 : 1;
        vb::BitBlt(hDC(), at, at, vb::Screen::Width(), vb::Screen::Height(), dc, 0, 0, vb::SRCCOPY);
        vb::ReleaseDC(desktop, dc);
        AutoRedraw(vb::False);
    });
}

void SaverWindow::ReportSaverError(const vb::String& ProcName, vb::Integer ErrNumber) {
    IgnoreEach step;
    // Stops timers 0 to TimersStoppedOnError() - 1 (0, 1 and 2 by default), each through its own
    // step, before anything is reported.
    for (int i = 0; i < TimersStoppedOnError(); ++i) step([&] { aTimers(static_cast<vb::Integer>(i)).Enabled(vb::False); });
    // The switch "debug" may appear anywhere on the command line and in any case, for example "/s
    // DEBUG".
    if (vb::Contains(vb::LCase(vb::Command()), "debug")) {
        step([&] {
            vb::MsgBox(ErrorReportText(ProcName, "frmSaver", "Aborting...", ErrNumber), vb::vbCritical | vb::vbOKOnly,
                       EffectName + " - Error");
        });
        QuitOnError();
        return;
    }
    // Outside debug, nothing is shown: the background turns black and the error is written as the
    // Error key of the program's own section.
    step([&] { BackColor(vb::QBColor(0)); });
    step([&] {
        vb::String value = "\"" + vb::ErrorDescription(ErrNumber) + "\" in procedure " + ProcName + " (" +
                           vb::DateText() + ")";
        vb::WritePrivateProfileStringA(SettingsSection(), "Error", value, IniFile);
    });
}

void SaverWindow::trapToSaverReporter(const vb::String& proc, const std::function<void()>& body) {
    // Runs body, and on a run-time error n passes proc and n to ReportSaverError.
    trap(body, [&](vb::Integer n) { ReportSaverError(proc, n); });
}

void SaverWindow::BeginRun() {
    ShowMousePointer(vb::False);
    // Turns the system's saver off for the run; Quit sets the flag to -1 again before ending.
    vb::SystemParametersInfoA(vb::SPI_SETSCREENSAVEACTIVE, 0, nullptr, 0);
    vb::Randomize();
    MouseOriginPending = vb::True;
}

}  // namespace saver
