#include "message/frmSaver.h"

#include "framework/ErrorTraps.h"
#include "framework/Saver.h"
#include "platform/basic/Basic.h"
#include "platform/forms/Keys.h"
#include "platform/win32/Win32.h"

namespace message {

frmSaver::frmSaver() {
    ScaleMode(vb::vbPoints);
    ForeColor(vb::vbBlack);
    Font().Name = "Courier New";
    Font().Size = 8.25f;
    Font().Bold = vb::True;
    struct TimerDesign {
        Integer index;
        Long interval;
    };
    for (TimerDesign t : {TimerDesign{DrawTimer, DrawOnly}, TimerDesign{BlankTimer, 3000}, TimerDesign{SwitchTimer, 3000}}) {
        auto& timer = aTimers.Add(t.index);
        timer.Enabled(vb::False);
        timer.Interval(t.interval);
    }
    aTimers.Bind(&vb::Timer::TimerEvent, [this](Integer i) { aTimers_Timer(i); });
    lstRandomMessages.Visible(vb::False);
    lstRandomFontAttributes.Visible(vb::False);
}

void frmSaver::Form_Load() {
    trapToSaverReporter("Form_Load", [&] { WindowState(vb::vbMaximized); });
}

void frmSaver::Form_Resize() {
    // The run starts once per window; later resizes change nothing.
    if (runStarted_) return;
    runStarted_ = true;
    trapToSaverReporter("Form_Resize", [&] {
        BeginRun();
        if (RandomMessages == vb::True) {
            RestartSwitchTimer();
            aTimers_Timer(SwitchTimer);
        } else {
            ApplyFont(CurrentFont, *this);
            aTimers(DrawTimer).Enabled(vb::True);
        }
    });
}

// The next automatic switch comes MessageDuration seconds from now.
void frmSaver::RestartSwitchTimer() {
    vb::Timer& t = aTimers(SwitchTimer);
    t.Interval(0);
    if (lstRandomMessages.ListCount() > 0) t.Interval(vb::LMul(MessageDuration, 1000));
    t.Enabled(vb::True);
}

void frmSaver::aTimers_Timer(Integer Index) {
    trapToSaverReporter(saver::indexed("aTimers_Timer", Index), [&] {
        vb::Timer& draw = aTimers(DrawTimer);
        switch (Index) {
        case DrawTimer:
            if (blanking_) {
                // A switch during the blank: drawn when the blank ends.
                draw.Enabled(vb::False);
                return;
            }
            if (draw.Interval() > ClearAndDraw) {
                // Three seconds of black, as a state: the blank timer's tick
                // draws, so nothing waits inside this handler.
                Cls();
                blanking_ = true;
                draw.Enabled(vb::False);
                aTimers(BlankTimer).Enabled(vb::True);
                return;
            }
            DrawMessage();
            break;
        case BlankTimer:
            aTimers(BlankTimer).Enabled(vb::False);
            if (!blanking_) return;
            blanking_ = false;
            draw.Enabled(vb::True);
            DrawMessage();
            break;
        case SwitchTimer:
            RandomSwitch();
            break;
        }
    });
}

// Steps 2 to 4 of a draw tick: clear when a switch asked for it, then the
// message from the top-left corner.
void frmSaver::DrawMessage() {
    vb::Timer& draw = aTimers(DrawTimer);
    if (draw.Interval() == ClearAndDraw) Cls();
    draw.Interval(BlankThenDraw);
    const String text = vb::RTrim(CurrentMessage);
    for (char c : text) {
        if (c == LineBreakMark)
            Print("");
        else
            Print(String(1, c), vb::PrintEnd::SameLine);
    }
}

void frmSaver::RandomSwitch() {
    aTimers(DrawTimer).Enabled(vb::False);
    const Integer k = vb::CInt(vb::Int(static_cast<Single>(vb::Rnd() * lstRandomMessages.ListCount())));
    lstRandomMessages.ListIndex(k);
    CurrentMessage = lstRandomMessages.Text();
    lstRandomFontAttributes.ListIndex(k);
    ParseFontAttributes(lstRandomFontAttributes.Text());
    ApplyFont(CurrentFont, *this);
    aTimers(DrawTimer).Interval(ClearAndDraw);
    aTimers(DrawTimer).Enabled(vb::True);
}

void frmSaver::Form_KeyDown(Integer& KeyCode, Integer&) {
    saver::ignoreErrors([&] {
        if (RandomMessages == vb::True && (KeyCode == vb::vbKeyN || KeyCode == vb::vbKeyDecimal)) {
            aTimers(SwitchTimer).Enabled(vb::False);
            RestartSwitchTimer();
            aTimers_Timer(SwitchTimer);
            return;
        }
        saver::Quit(vb::True);
    });
}

void frmSaver::Form_MouseMove(Integer Button, Integer Shift, Single X, Single Y) {
    if (PreventMouseBumps == vb::True) return;
    SaverWindow::Form_MouseMove(Button, Shift, X, Y);
}

void frmSaver::Form_Unload(Integer&) {
    trapToSaverReporter("Form_Unload", [&] {
        // A saver run: whatever closed the window (the window manager
        // included) ends the process, or the hidden dialog would keep it
        // alive with nothing on the screen.
        if (ShownFromSetup == vb::False) {
            saver::Quit(vb::False);
            return;
        }
        // A display for the dialog closed in some other way than by Quit
        // ends as Quit would end it.
        if (ShownFromSetup == vb::True && saver::PasswordVerified == vb::False) saver::Quit(vb::True);
    });
}

}  // namespace message
