/*
 * Runs the kaleidoscope window. Form_Load reads the settings, the first Form_Resize sets up the
 * grid and starts the draw and clear timers, and each draw tick draws one figure, chosen by
 * EffectName. The clear timer only raises ClearRequested, and the next draw tick then re-tiles and
 * clears. Errors go to the saver reporter, and any key quits.
 */
#include "kaleidoscope/frmSaver.h"

#include "framework/ErrorTraps.h"
#include "framework/Saver.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"
#include "platform/win32/Win32.h"

namespace kaleidoscope {

frmSaver::frmSaver() : yield([] { vb::DoEvents(); }) {
    for (Integer i = 0; i < 3; ++i) {
        auto& timer = aTimers.Add(i);
        timer.Enabled(vb::False);
    }
    aTimers.Bind(&vb::Timer::TimerEvent, [this](Integer i) { aTimers_Timer(i); });
}

void frmSaver::IniRead() {
    figures.BaseTileFactor = 3;
    trapToSaverReporter("IniRead", [&] { ReadSettings(*this); });
}

void frmSaver::Form_Load() {
    IniRead();
    trapToSaverReporter("Form_Load", [&] {
        if (BlankScreen != vb::True) GetBitmapOfScreen();
        WindowState(vb::vbMaximized);
    });
}

void frmSaver::Form_Resize() {
    // The run starts once: a later resize (a display change) keeps the grid.
    if (runStarted_) return;
    runStarted_ = true;
    trapToSaverReporter("Form_Resize", [&] {
        BeginRun();
        ClearRequested = vb::False;
        aTimers(DrawTimer).Interval(Speed);
        // Converts seconds to milliseconds: an interval of 5 becomes 5000.
        aTimers(ClearTimer).Interval(vb::LMul(ClearScreenInterval, 1000));
        figures.NewTileFactor();
        // The window size must be stored before Tile, which divides it by TileFactor.
        figures.WindowWidth = ClientWidthPixels();
        figures.WindowHeight = ClientHeightPixels();
        figures.Tile(*this);
        aTimers(DrawTimer).Enabled(vb::True);
        aTimers(ClearTimer).Enabled(vb::True);
    });
}

void frmSaver::aTimers_Timer(Integer Index) {
    trapToSaverReporter(saver::indexed("aTimers_Timer", Index), [&] {
        if (Index == DrawTimer) {
            // Clearing waits for the next draw tick, so the new grid and Cls always come just
            // before a figure is drawn.
            if (ClearRequested) {
                figures.NewTileFactor();
                figures.Tile(*this);
                Cls();
                ClearRequested = vb::False;
            }
            if (saver::EffectName == "Duvovazededu")
                Duvovazededu();
            else
                Vitralux();
        } else if (Index == ClearTimer) {
            ClearRequested = vb::True;
        }
    });
}

void frmSaver::Duvovazededu() {
    trapToSaverReporter("Duvovazededu", [&] { figures.Duvovazededu(*this, yield); });
}

void frmSaver::Vitralux() {
    trapToSaverReporter("Vitralux", [&] { figures.Vitralux(*this); });
}

void frmSaver::Form_KeyDown(Integer&, Integer&) {
    saver::ignoreErrors([] { saver::Quit(vb::True); });
}

}  // namespace kaleidoscope
