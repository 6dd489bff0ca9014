#pragma once
// The kaleidoscope's full-screen window: a grid of tiles, one mirrored
// figure on every tick of the drawing timer, the screen cleared (and a new
// grid drawn) at the set interval.
#include "framework/SaverWindow.h"
#include "kaleidoscope/Figures.h"
#include "kaleidoscope/Settings.h"

namespace kaleidoscope {

class frmSaver : public saver::SaverWindow, public Settings {
public:
    static constexpr Integer DrawTimer = 0;
    static constexpr Integer ClearTimer = 1;

    frmSaver();

    Boolean ClearRequested = vb::False;
    Figures figures;

    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyDown(Integer& KeyCode, Integer& Shift) override;
    void aTimers_Timer(Integer Index);
    void IniRead();
    void Duvovazededu();
    void Vitralux();

    bool RunStarted() const { return runStarted_; }
    // Tests replace the yield of the line figure.
    std::function<void()> yield;

private:
    bool runStarted_ = false;
};

}  // namespace kaleidoscope
