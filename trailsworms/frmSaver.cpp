/*
 * Runs the full-screen effect window. The constructor makes three disabled timers and sends their
 * ticks to aTimers_Timer. Form_Load reads the settings and grabs the desktop unless BlankScreen is
 * set. The first Form_Resize then starts the Zudidu trail or the Rovuz worms. Each tick of the
 * step timer advances the effect, the shape timer only flags a shape change, and the colour timer
 * picks a new random colour. The keys C, L and S steer the trail's timers, and every other key
 * ends the saver.
 */
#include "trailsworms/frmSaver.h"

#include "framework/ErrorTraps.h"
#include "framework/Saver.h"
#include "platform/basic/Basic.h"
#include "platform/forms/Keys.h"
#include "platform/win32/Win32.h"
#include "trailsworms/Settings.h"

namespace trailsworms {

frmSaver::frmSaver() {
    struct TimerDesign {
        Integer index;
        Long interval;
    };
    // All three timers start disabled, so nothing ticks before the run starts. Form_Resize gives
    // StepTimer its real interval, and InitTrailVars does the same for ShapeTimer and ColorTimer.
    for (TimerDesign t : {TimerDesign{StepTimer, 1}, TimerDesign{ShapeTimer, 60000}, TimerDesign{ColorTimer, 0}}) {
        auto& timer = aTimers.Add(t.index);
        timer.Enabled(vb::False);
        timer.Interval(t.interval);
    }
    aTimers.Bind(&vb::Timer::TimerEvent, [this](Integer i) { aTimers_Timer(i); });
    // The trail draws through this callback, so its drawing runs under the DrawShape error trap.
    trail_.DrawShapeCall = [this](Boolean Erase) { DrawShape(Erase); };
}

void frmSaver::IniRead() {
    // The first value that does not fit ends the read: the keys after it
    // stay unread and no version reset takes place.
    trapToSaverReporter("IniRead", [] {
        NumberOfWorms = 25;
        saver::PasswordProtected = vb::False;
        ReadSpeed();
        saver::StoredPassword.clear();
        ReadEffectKeys([](const Step& step) { step(); });
        saver::SettingsLoaded = vb::True;
        // Any stored Version other than ProgramVersion triggers VersionReset, after SettingsLoaded
        // is already set.
        if (GetSetting("Version", "") != saver::ProgramVersion) VersionReset();
    });
}

void frmSaver::Form_Load() {
    IniRead();
    trapToSaverReporter("Form_Load", [&] {
        // The snapshot is taken before the window is maximised, and maximising leads to
        // Form_Resize, which starts the run.
        if (BlankScreen != vb::True) GetBitmapOfScreen();
        WindowState(vb::vbMaximized);
    });
}

void frmSaver::Form_Resize() {
    if (runStarted_) return;
    // The flag is set before the trapped body runs, so a start that fails is not retried on a
    // later resize.
    runStarted_ = true;
    trapToSaverReporter("Form_Resize", [&] {
        BeginRun();
        // Speed is the number of milliseconds per step: a Speed of 50 gives 20 steps a second.
        aTimers(StepTimer).Interval(Speed);
        if (IsRovuz())
            InitWormVars();
        else
            InitTrailVars();
        // The step timer is enabled last, so its first tick finds the effect's variables already
        // set up.
        aTimers(StepTimer).Enabled(vb::True);
    });
}

void frmSaver::InitTrailVars() {
    trapToSaverReporter("InitTrailVars", [&] {
        trail_.InitTrailVars();
        // The durations are in seconds: a ShapeDuration of 30 gives an interval of 30000 ms.
        aTimers(ShapeTimer).Interval(vb::LMul(ShapeDuration, 1000));
        aTimers(ColorTimer).Interval(vb::LMul(ColorDuration, 1000));
        aTimers(ShapeTimer).Enabled(vb::True);
        aTimers(ColorTimer).Enabled(vb::True);
    });
}

void frmSaver::Zudidu() {
    trapToSaverReporter("Zudidu", [&] {
        if (trail_.Zudidu()) {
            // A new shape ends a lock made with L.
            aTimers(ColorTimer).Enabled(vb::True);
            aTimers(ShapeTimer).Enabled(vb::True);
        }
    });
}

void frmSaver::DrawShape(Boolean Erase) {
    trapToSaverReporter("DrawShape", [&] { trail_.DrawShape(Erase); });
}

void frmSaver::InitWormVars() {
    trapToSaverReporter("InitWormVars", [&] { worms_.InitWormVars(); });
}

void frmSaver::Rovuz() {
    trapToSaverReporter("Rovuz", [&] { worms_.Rovuz(); });
}

void frmSaver::aTimers_Timer(Integer Index) {
    trapToSaverReporter(saver::indexed("aTimers_Timer", Index), [&] {
        switch (Index) {
            case StepTimer:
                if (IsZudidu())
                    Zudidu();
                else
                    Rovuz();
                break;
            case ShapeTimer:
                // The shape timer only raises the flag, and the trail acts on it at its next step.
                trail_.ShapeChangeDue = vb::True;
                break;
            case ColorTimer:
                trail_.NewRandomColor();
                break;
        }
    });
}

void frmSaver::Form_KeyDown(Integer& KeyCode, Integer&) {
    trapToSaverReporter("Form_KeyDown", [&] {
        if (!IsRovuz()) {
            switch (KeyCode) {
                // Re-enabling the colour timer restarts its count, so the new colour lasts a full
                // ColorDuration. Enabling the shape timer also ends any lock made with L.
                case vb::vbKeyC:
                    aTimers(ColorTimer).Enabled(vb::False);
                    trail_.NextColor();
                    aTimers(ColorTimer).Enabled(vb::True);
                    aTimers(ShapeTimer).Enabled(vb::True);
                    return;
                case vb::vbKeyL:
                    // Timed shape changes stop until S is pressed and the trail reports a new
                    // shape.
                    aTimers(ShapeTimer).Enabled(vb::False);
                    return;
                case vb::vbKeyS:
                    // S requests a change at once and holds the timer off. Once Zudidu sees the
                    // new shape, it re-enables the timer, so the next timed change is a full
                    // ShapeDuration away.
                    aTimers(ShapeTimer).Enabled(vb::False);
                    trail_.ShapeChangeDue = vb::True;
                    return;
            }
        }
        // Any other key, and under Rovuz every key, ends the saver.
        saver::Quit(vb::True);
    });
}

}  // namespace trailsworms
