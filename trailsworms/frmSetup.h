#pragma once
// The trails-and-worms program's settings dialog: the speed, the blank
// screen, the ways to the options and shapes dialogs, the keys' help, the
// defaults on request, and every setting stored on OK.
#include "framework/SetupDialog.h"
#include "platform/forms/Controls.h"
#include "trailsworms/Settings.h"

namespace trailsworms {

class frmSetup : public saver::SetupDialog {
public:
    static constexpr Long DesignWidth = 6315, DesignHeight = 2190;
    static constexpr Long OuterWidth = 6435, OuterHeight = 2880;

    frmSetup();

    void aChkBoxes_Click(Integer Index);
    void aCmdButtons_Click(Integer Index);
    void aHScrollBars_Change(Integer Index) override;
    void aMnuFile_Click(Integer Index);
    void aMnuHelp_Click(Integer Index);
    void Form_Load() override;
    void Form_Resize() override;
    void IniRead();
    void IniWrite();

private:
    void BuildControls();
};

}  // namespace trailsworms
