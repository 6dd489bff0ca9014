#pragma once
// The kaleidoscope's settings dialog: how often a figure is drawn, how often
// the screen is cleared, and whether it starts black.
#include "framework/SetupDialog.h"
#include "kaleidoscope/Settings.h"

namespace kaleidoscope {

class frmSetup : public saver::SetupDialog, public Settings {
public:
    static constexpr Long OuterWidth = 6390;
    static constexpr Long OuterHeight = 3315;

    frmSetup();

    void aChkBoxes_Click(Integer Index);
    void aCmdButtons_Click(Integer Index);
    void aHScrollBars_Change(Integer Index) override;
    void aMnuFile_Click(Integer Index);
    void Form_Load() override;
    void Form_Resize() override;
    void IniRead();
    void IniWrite();

private:
    void BuildControls();
};

}  // namespace kaleidoscope
