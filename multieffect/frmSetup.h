#pragma once
// The multi-effect program's settings dialog: one form for every effect
// name, showing only the chosen effect's controls, a text under each bar
// that says what its value means, the effect's defaults on request, and
// its settings stored on OK.
#include "framework/SetupDialog.h"
#include "multieffect/Settings.h"
#include "platform/forms/Controls.h"

namespace multieffect {

class frmSetup : public saver::SetupDialog, public DialogSettings {
public:
    static constexpr Long OuterWidth = 6375;

    frmSetup();

    vb::ControlArray<vb::OptionButton> aOptButtons{*this};
    vb::Label lblLife{*this, nullptr, 0};

    void aChkBoxes_Click(Integer Index);
    void aCmdButtons_Click(Integer Index);
    void aHScrollBars_Change(Integer Index) override;
    void aMnuFile_Click(Integer Index);
    void Form_Load() override;
    void Form_Resize() override;
    void IniRead();
    void IniWrite();

    // The outer height the effect's layout takes; 0 for a name without one.
    static Long OuterHeight(const String& effectName);

private:
    void BuildControls();
    void ArrangeForEffect();
    void FillControls();
    void TakeControls();
    void RestoreDefaults();
};

}  // namespace multieffect
