/*
 * Runs the password prompt. The constructor lays out the controls and routes each control array's
 * events to the handlers below, and every handler runs inside trapFailClosed. OK, or Enter in the
 * box, calls VerifyPassword, which compares the lowercased entry with StoredPassword. A match sets
 * PasswordVerified and unloads; a miss shows the frmBadPassword notice modally and leaves the
 * prompt open. The timer starts at load and unloads the prompt unverified when its interval ends,
 * while Cancel unloads without changing PasswordVerified.
 */
#include "framework/frmGetPassword.h"

#include "framework/BuildConstants.h"
#include "framework/DialogStyle.h"
#include "framework/ErrorTraps.h"
#include "framework/Saver.h"
#include "framework/frmBadPassword.h"
#include "platform/basic/Basic.h"

namespace saver {

frmGetPassword::frmGetPassword() : vb::Form("frmGetPassword") {
    ApplyFixedDialogStyle(*this, 4620, 2685);
    // KeyPreview lets Form_KeyDown see each key before the text box's own handlers do.
    KeyPreview(vb::True);

    PlaceMessageIcon(picExclamation, vb::SystemIcon::Exclamation);

    auto& message = aLabels.Add(0);
    message.Move(840, 240, 3735, 855);
    message.BackStyle(0);
    auto& prompt = aLabels.Add(1);
    prompt.Move(840, 1320, 975, 255);
    prompt.BackStyle(0);
    prompt.Caption("Password:");

    auto& box = aTxtBoxes.Add(0);
    box.Move(1920, 1320, 2055, 285);
    box.PasswordChar("*");

    const OkCancel buttons = AddOkCancel(aCmdButtons, 840, 1920, 2760, 1920);
    buttons.ok.Default(vb::True);
    buttons.cancel.Cancel(vb::True);

    aTimers.Add(0);

    aCmdButtons.Bind(&vb::CommandButton::Click, [this](vb::Integer i) { aCmdButtons_Click(i); });
    aTimers.Bind(&vb::Timer::TimerEvent, [this](vb::Integer i) { aTimers_Timer(i); });
    aTxtBoxes.Bind(&vb::TextBox::KeyDown,
                   [this](vb::Integer i, vb::Integer& k, vb::Integer& s) { aTxtBoxes_KeyDown(i, k, s); });
    aTxtBoxes.Bind(&vb::TextBox::KeyPress, [this](vb::Integer i, vb::Integer& k) { aTxtBoxes_KeyPress(i, k); });
}

void frmGetPassword::trapFailClosed(const vb::String& proc, const std::function<void()>& body) {
    trap(body, [&](vb::Integer n) {
        ReportError(proc, "frmGetPassword", "", n);
        PasswordVerified = vb::False;
        UnloadOnError(*this);
    });
}

void frmGetPassword::Form_Load() {
    trapFailClosed("Form_Load", [&] {
        CentreOnScreen(*this);
        Caption(EffectName);
        aLabels(0).Caption(
            "The screen saver you are using is\r\npassword protected.  You must type in the\r\n"
            "screen saver password to turn off the\r\nscreen saver.");
        // 60000 ms means a prompt left for one minute without a matching entry closes with
        // PasswordVerified false.
        aTimers(0).Interval(60000);
        aTimers(0).Enabled(vb::True);
    });
}

void frmGetPassword::Form_KeyDown(vb::Integer& KeyCode, vb::Integer&) {
    trapFailClosed("Form_KeyDown", [&] {
        // Key codes 17 and 18 are turned into 0 here, so no later handler receives them.
        if (KeyCode == 17 || KeyCode == 18) KeyCode = 0;
    });
}

void frmGetPassword::Form_Unload(vb::Integer&) {}

void frmGetPassword::aCmdButtons_Click(vb::Integer Index) {
    trapFailClosed(indexed("aCmdButtons_Click", Index), [&] {
        // Index 0 verifies and index 1 only unloads, so Cancel leaves PasswordVerified as it was.
        if (Index == 0)
            VerifyPassword();
        else if (Index == 1)
            Unload();
    });
}

void frmGetPassword::aTimers_Timer(vb::Integer Index) {
    trapFailClosed(indexed("aTimers_Timer", Index), [&] {
        PasswordVerified = vb::False;
        Unload();
    });
}

void frmGetPassword::aTxtBoxes_KeyDown(vb::Integer Index, vb::Integer& KeyCode, vb::Integer& Shift) {
    trapFailClosed(indexed("aTxtBoxes_KeyDown", Index), [&] {
        // Every key-down code and shift state in the box is cleared; Enter is caught in KeyPress
        // instead.
        KeyCode = 0;
        Shift = 0;
    });
}

void frmGetPassword::aTxtBoxes_KeyPress(vb::Integer Index, vb::Integer& KeyAscii) {
    trapFailClosed(indexed("aTxtBoxes_KeyPress", Index), [&] {
        // 13 is the carriage return that Enter produces, and zeroing it keeps the character out of
        // the box.
        if (KeyAscii == 13) {
            KeyAscii = 0;
            VerifyPassword();
        }
    });
}

void frmGetPassword::VerifyPassword() {
    trapFailClosed("VerifyPassword", [&] {
        // An entry that did not decode is unknown, and nothing typed matches
        // it: an empty box would otherwise end a protected saver.
        const bool matches = PasswordEntryKnown && StoredPassword == vb::LCase(aTxtBoxes(0).Text());
        if (!matches) {
            // The timeout is paused while the modal notice is up, and it is restarted only if the
            // prompt is still loaded when Show returns.
            aTimers(0).Enabled(vb::False);
            vb::DefaultInstance<frmBadPassword>::Get().Show(vb::vbModal);
            if (Loaded()) aTimers(0).Enabled(vb::True);
        } else {
            PasswordVerified = vb::True;
            Unload();
        }
    });
}

}  // namespace saver
