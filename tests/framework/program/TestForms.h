#pragma once
// A small saver window and settings dialog of the tests' own, so that the
// framework runs end to end without any real program.
#include "framework/SaverWindow.h"
#include "framework/SetupDialog.h"

namespace testprogram {

class frmSaver : public saver::SaverWindow {
public:
    frmSaver();
    void Form_Load() override;
    void Form_Resize() override;
    void aTimers_Timer(vb::Integer Index);
    void Form_MouseMove(vb::Integer Button, vb::Integer Shift, vb::Single X, vb::Single Y) override;
    int runs = 0;
    int ticks = 0;
};

class frmSetup : public saver::SetupDialog {
public:
    frmSetup();
    void Form_Load() override;
    void Form_Resize() override;
    void aHScrollBars_Change(vb::Integer Index) override;
    void aCmdButtons_Click(vb::Integer Index);
    void aMnuFile_Click(vb::Integer Index);
    void aTimers_Timer(vb::Integer Index);
    vb::TimerArray aTimers{*this};
    std::vector<vb::Integer> changes;
    bool readSettings = true;
    static constexpr vb::Long OuterWidth = 6375, OuterHeight = 3210;
};

}  // namespace testprogram
