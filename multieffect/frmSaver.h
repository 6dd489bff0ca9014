#pragma once
// The multi-effect program's full-screen window: reads its settings, takes
// the desktop snapshot, and on its first resize starts the effect that
// EffectName selects, on the step, clear and pace timers.
#include <memory>

#include "framework/SaverWindow.h"
#include "multieffect/Settings.h"
#include "multieffect/effects/Deze.h"
#include "multieffect/effects/Effect.h"
#include "platform/forms/Controls.h"

namespace multieffect {

class frmSaver : public saver::SaverWindow, public SaverSettings {
public:
    static constexpr Integer StepTimer = 0;
    static constexpr Integer ClearTimer = 1;
    static constexpr Integer PaceTimer = 2;

    frmSaver();
    ~frmSaver() override;

    // The Zazizud effect's screen picture.
    vb::Image imgSaver{*this, nullptr, 0};

    // Window state shared by the effects.
    Boolean ClearRequested = vb::False;
    Integer ColorIndex = 0;
    String Direction;
    // The Deze grid; its hidden editor answers the letter keys in every build.
    DezeGrid Life{*this};

    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyDown(Integer& KeyCode, Integer& Shift) override;
    void Form_KeyPress(Integer& KeyAscii) override;
    void aTimers_Timer(Integer Index);
    // The Zazizud picture covers the window, so it ends the run as the
    // window itself does.
    void imgSaver_Click();
    void imgSaver_MouseMove(Integer Button, Integer Shift, vb::Single X, vb::Single Y);
    void IniRead();

    // For the effects: the step timer at stepMs and the clear timer every
    // clearSeconds (0: never), both enabled.
    void StartStepAndClearTimers(Long stepMs, Long clearSeconds);
    // Clears the window when the clear timer asked for it since the last step.
    void ClearIfRequested();

    bool RunStarted() const { return runStarted_; }
    // The effect EffectName chose; none for a name without one.
    Effect* RunningEffect() const { return effect_.get(); }

private:
    std::unique_ptr<Effect> effect_;
    // The run starts once per window: a display change or a window system's
    // extra resize events must not start a second run inside the first.
    bool runStarted_ = false;
};

}  // namespace multieffect
