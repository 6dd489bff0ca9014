/*
 * Builds the saver window's three timers, all off, wires the picture's events and makes the effect
 * named by EffectName. Form_Load reads the settings, takes the screen snapshot when one is wanted
 * and maximises the window. The resize that follows starts the run once. From then on the step
 * timer calls the effect's Step, the clear timer only raises ClearRequested, and the pace timer
 * turns itself off after one tick.
 */
#include "multieffect/frmSaver.h"

#include "framework/ErrorTraps.h"
#include "framework/Saver.h"
#include "platform/basic/Basic.h"
#include "platform/win32/Win32.h"

namespace multieffect {

frmSaver::frmSaver() {
    struct TimerDesign {
        Integer index;
        Long interval;
    };
    // Design intervals are step 1 ms, clear 60 s and pace 1 s; effects set their own step and
    // clear intervals before enabling them.
    for (TimerDesign t : {TimerDesign{StepTimer, 1}, TimerDesign{ClearTimer, 60000}, TimerDesign{PaceTimer, 1000}}) {
        auto& timer = aTimers.Add(t.index);
        timer.Enabled(vb::False);
        timer.Interval(t.interval);
    }
    aTimers.Bind(&vb::Timer::TimerEvent, [this](Integer i) { aTimers_Timer(i); });
    imgSaver.Visible(vb::False);
    imgSaver.Click = [this](Integer) { imgSaver_Click(); };
    imgSaver.MouseMove = [this](Integer, Integer button, Integer shift, vb::Single x, vb::Single y) {
        imgSaver_MouseMove(button, shift, x, y);
    };
    effect_ = MakeEffect(saver::EffectName, *this);
}

frmSaver::~frmSaver() = default;

void frmSaver::IniRead() {
    trapToSaverReporter("IniRead", [&] {
        SaverSettings& fields = *this;
        ReadEffectKeys(fields);
        // Stretch is set only for Zazizud's True method, so the Simulated method keeps the
        // picture's size.
        if (saver::EffectName == "Zazizud" && SqueezeMethod == "True Zazizud") imgSaver.Stretch(vb::True);
        FinishRead(fields);
    });
}

void frmSaver::Form_Load() {
    IniRead();
    trapToSaverReporter("Form_Load", [&] {
        // Meandrix and a blank-screen setting skip the snapshot.
        if (saver::EffectName != "Meandrix" && BlankScreen != vb::True) GetBitmapOfScreen();
        WindowState(vb::vbMaximized);
    });
}

void frmSaver::Form_Resize() {
    // The flag is set before the start runs, so a start that fails is not tried again on the next
    // resize.
    if (runStarted_) return;
    runStarted_ = true;
    trapToSaverReporter("Form_Resize", [&] {
        BeginRun();
        // The run begins with no clear pending.
        ClearRequested = vb::False;
        if (effect_) effect_->Start();
    });
}

void frmSaver::StartStepAndClearTimers(Long stepMs, Long clearSeconds) {
    aTimers(StepTimer).Interval(stepMs);
    // Converts seconds to milliseconds; LMul raises error 6 rather than wrapping.
    aTimers(ClearTimer).Interval(vb::LMul(clearSeconds, 1000));
    aTimers(StepTimer).Enabled(vb::True);
    aTimers(ClearTimer).Enabled(vb::True);
}

void frmSaver::ClearIfRequested() {
    if (ClearRequested) {
        Cls();
        ClearRequested = vb::False;
    }
}

void frmSaver::aTimers_Timer(Integer Index) {
    trapToSaverReporter(saver::indexed("aTimers_Timer", Index), [&] {
        switch (Index) {
            case StepTimer:
                if (effect_) effect_->Step();
                break;
            case ClearTimer:
                // Only a request: the next step that honours it clears first.
                ClearRequested = vb::True;
                break;
            case PaceTimer:
                // Because it turns itself off on its first tick, the pace timer gives one tick
                // each time it is enabled.
                aTimers(PaceTimer).Enabled(vb::False);
                break;
        }
    });
}

void frmSaver::imgSaver_Click() { Form_Click(); }

void frmSaver::imgSaver_MouseMove(Integer, Integer, vb::Single X, vb::Single Y) {
    // The picture reports from its own corner, which moves as it squeezes;
    // the origin may have come from the window, so the move is measured in
    // the window's pixels.
    const double left = imgSaver.Left() / double(vb::TwipsPerPixel), top = imgSaver.Top() / double(vb::TwipsPerPixel);
    // Example: with the picture's left at 100 pixels, an X of 10 is reported as 110.
    MouseMoved("imgSaver_MouseMove", static_cast<vb::Single>(X + left), static_cast<vb::Single>(Y + top));
}

void frmSaver::Form_KeyDown(Integer& KeyCode, Integer&) {
    // The Deze editor's letters, upper and lower case, as every build has them.
    static constexpr Integer kClaimed[] = {65, 97, 73, 105, 74, 106, 75, 107, 76, 108, 79, 111, 82, 114, 85, 117};
    // A claimed key returns here without quitting, which leaves it to Form_KeyPress and the Deze
    // grid.
    for (Integer code : kClaimed)
        if (KeyCode == code) return;
    // Any other key ends the run; errors raised while quitting are ignored.
    saver::ignoreErrors([] { saver::Quit(vb::True); });
}

void frmSaver::Form_KeyPress(Integer& KeyAscii) { Life.KeyPress(KeyAscii); }

}  // namespace multieffect
