#pragma once
// The trails-and-worms program's full-screen window: reads the settings,
// takes the desktop snapshot unless the screen is to be blank, and on its
// first resize starts the Zudidu trail or the Rovuz worms on the step timer
// (the trail also on its shape and colour timers).
#include "framework/SaverWindow.h"
#include "trailsworms/effects/RovuzWorms.h"
#include "trailsworms/effects/ZudiduTrail.h"

namespace trailsworms {

class frmSaver : public saver::SaverWindow {
public:
    static constexpr Integer StepTimer = 0;
    static constexpr Integer ShapeTimer = 1;
    static constexpr Integer ColorTimer = 2;

    frmSaver();

    void aTimers_Timer(Integer Index);
    void DrawShape(Boolean Erase);
    void Rovuz();
    void Form_KeyDown(Integer& KeyCode, Integer& Shift) override;
    void Form_Load() override;
    void Form_Resize() override;
    void IniRead();
    void InitTrailVars();
    void InitWormVars();
    void Zudidu();

    ZudiduTrail& Trail() { return trail_; }
    RovuzWorms& Worms() { return worms_; }
    bool RunStarted() const { return runStarted_; }

private:
    ZudiduTrail trail_{*this};
    RovuzWorms worms_{*this};
    // The run starts once per window: a display change or the window
    // system's extra resize events must not start a second run.
    bool runStarted_ = false;
};

}  // namespace trailsworms
