/*
 * Shows the notice that follows a wrong password. The constructor places the stop icon, a
 * transparent label, OK and a timer. Form_Load centres the box, sets its text and starts a 3000 ms
 * timer. Either the OK click or the first timer tick unloads it, so the notice closes by itself
 * after three seconds at most.
 */
#include "framework/frmBadPassword.h"

#include "framework/BuildConstants.h"
#include "framework/DialogStyle.h"
#include "framework/ErrorTraps.h"
#include "framework/Saver.h"

namespace saver {

frmBadPassword::frmBadPassword() : vb::Form("frmBadPassword") {
    ApplyFixedDialogStyle(*this, 4485, 1935);

    PlaceMessageIcon(picStopSign, vb::SystemIcon::Critical);

    auto& notice = aLabels.Add(0);
    notice.Move(720, 240, 3495, 855);
    notice.BackStyle(0);

    auto& ok = aCmdButtons.Add(0);
    ok.Move(1680, 1320, 1215, 375);
    ok.Caption("&OK");
    ok.Default(vb::True);
    // OK is both the default and the cancel button, so Enter or Esc closes the notice.
    ok.Cancel(vb::True);

    aTimers.Add(0);
    aCmdButtons.Bind(&vb::CommandButton::Click, [this](vb::Integer i) { aCmdButtons_Click(i); });
    aTimers.Bind(&vb::Timer::TimerEvent, [this](vb::Integer i) { aTimers_Timer(i); });
}

void frmBadPassword::Form_Load() {
    trapClose("Form_Load", "frmBadPassword", *this, [&] {
        CentreOnScreen(*this);
        Caption(EffectName);
        aLabels(0).Caption("Incorrect password;\r\n\r\nCheck your screen-saver password and\r\ntry again.");
        aTimers(0).Interval(3000);
        aTimers(0).Enabled(vb::True);
    });
}

void frmBadPassword::Form_Unload(vb::Integer&) {}

void frmBadPassword::aCmdButtons_Click(vb::Integer) {
    ignoreErrors([&] { Unload(); });
}

void frmBadPassword::aTimers_Timer(vb::Integer) {
    // The first tick closes the notice, and any error on unloading is dropped.
    ignoreErrors([&] { Unload(); });
}

}  // namespace saver
