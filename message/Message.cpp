/*
 * Holds the message saver's process-wide state and its Main, Quit and ReportError. Main reads the
 * settings, then either runs the saver window for "/s", ends for any command containing "/p", or
 * shows the settings dialog. For "/s" in random mode, the random texts and records are copied from
 * the hidden dialog into the saver window. Quit either keeps the saver running after a failed
 * password check, or ends the run. Ending the run restores the pointer and re-activates the system
 * screen saver, then closes only the saver window when it was opened from the dialog, and
 * otherwise ends the process.
 */
#include "message/Message.h"

#include "framework/ErrorTraps.h"
#include "framework/frmGetPassword.h"
#include "message/frmSaver.h"
#include "message/frmSetup.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "platform/win32/Win32.h"

namespace message {

// Filled by IniRead and written back by IniWrite. Quit also reads ShownFromSetup.
MessageFont CurrentFont;
String CurrentMessage;
Integer DefaultMessageIndex = 0;
Boolean PreventMouseBumps = vb::False;
Boolean RandomMessages = vb::False;
Long MessageDuration = 0;
Integer MessageCount = 0;
Integer RandomMessageCount = 0;
Integer SavedMessageCount = 0;
Integer SavedRandomMessageCount = 0;
Boolean ShownFromSetup = vb::False;

using saver::ShowMousePointer;

void Main() {
    saver::trapAbort("Main", "message", [] {
        saver::FillScrambleKeys();
        IniRead();
        if (vb::LCase(vb::Command()) == "/s") {
            frmSetup& setup = vb::DefaultInstance<frmSetup>::Get();
            // Texts and records are added at the same index, so entry i of each list describes one
            // message.
            if (RandomMessages == vb::True && setup.cboMessageRandom.ListCount() > 0) {
                frmSaver& saverWindow = vb::DefaultInstance<frmSaver>::Get();
                for (Integer i = 0; i < setup.cboMessageRandom.ListCount(); ++i) {
                    saverWindow.lstRandomMessages.AddItem(setup.cboMessageRandom.List(i));
                    saverWindow.lstRandomFontAttributes.AddItem(setup.lstRandomFontAttributes.List(i));
                }
            }
            // Cleared so that Quit ends the process, not just the window.
            ShownFromSetup = vb::False;
            vb::DefaultInstance<frmSaver>::Get().Show();
            return;
        }
        if (vb::Contains(vb::LCase(vb::Command()), "/p")) vb::End();
        ShowMousePointer(vb::True);
        vb::DefaultInstance<frmSetup>::Get().Show();
    });
}

namespace {
// Returns null when no default instance exists or when it is not loaded. Callers then skip the
// timer and unload steps.
frmSaver* LoadedSaverWindow() {
    if (!vb::DefaultInstance<frmSaver>::Exists()) return nullptr;
    frmSaver& f = vb::DefaultInstance<frmSaver>::Get();
    return f.Loaded() ? &f : nullptr;
}

void EndRun() {
    ShowMousePointer(vb::True);
    // A nonzero wParam re-activates the system screen saver. A failure here is ignored so that
    // shutdown continues.
    saver::ignoreErrors([] { vb::SystemParametersInfoA(vb::SPI_SETSCREENSAVEACTIVE, -1, nullptr, 0); });
}
}  // namespace

void Quit(Boolean CheckPassword) {
    // A prompt appears only when the caller asks for one and the settings mark the saver as
    // password protected.
    if (CheckPassword == vb::True && saver::PasswordProtected == vb::True) {
        const bool failed = !saver::trap(
            [] { vb::DefaultInstance<saver::frmGetPassword>::Get().Show(vb::vbModal); },
            [](Integer n) { ReportError("Quit", "message", "Aborting...", n); });
        // A prompt that could not be shown keeps the saver running as a
        // wrong password does: ending here would let anyone past it.
        if (failed || saver::PasswordVerified == vb::False) {
            saver::ignoreErrors([] {
                // The message comes back 2 ms later.
                if (frmSaver* w = LoadedSaverWindow()) {
                    vb::Timer& draw = w->aTimers(frmSaver::DrawTimer);
                    // Disabling and then re-enabling restarts the timer, so the 2 ms count starts
                    // now.
                    draw.Interval(2);
                    draw.Enabled(vb::False);
                    draw.Enabled(vb::True);
                }
            });
            saver::MouseOriginPending = vb::True;
            return;
        }
    }
    // Records whether EndRun already ran, so the error handler does not run it a second time.
    bool switched = false;
    saver::trap(
        [&] {
            EndRun();
            switched = true;
            if (ShownFromSetup) {
                // A display for the dialog: only its window closes.
                if (frmSaver* w = LoadedSaverWindow()) {
                    w->aTimers(frmSaver::DrawTimer).Enabled(vb::False);
                    w->Unload();
                }
                ShownFromSetup = vb::False;
                return;
            }
            vb::End(saver::EndStatus());
        },
        [&](Integer n) {
            ReportError("Quit", "message", "Aborting...", n);
            if (!switched) EndRun();
            // Any failure while ending reports the error first and then ends with the error
            // status.
            vb::End(saver::ErrorExitStatus);
        });
}

// Shows the framework's error text, titled with the effect name. A failure of the message box
// itself is swallowed.
void ReportError(const String& ProcName, const String& ModuleName, const String& Action, Integer ErrNumber) {
    saver::ignoreErrors([&] {
        vb::MsgBox(saver::ErrorReportText(ProcName, ModuleName, Action, ErrNumber), vb::vbCritical | vb::vbOKOnly,
                   saver::EffectName + " - Error");
    });
}

}  // namespace message
