#pragma once
// The puzzle's settings dialog: the speed of the slides and, for the circle
// picture, the circle grid and whether its last row and column stay
// unfilled; its Help menu tells how to play the puzzle.
#include "framework/SetupDialog.h"
#include "platform/forms/Controls.h"
#include "puzzle/Settings.h"

namespace puzzle {

class frmSetup : public saver::SetupDialog, public PuzzleSettings {
public:
    static constexpr Long OuterWidth = 6390;
    static constexpr Long SpeedOnlyHeight = 2160;
    static constexpr Long CirclesHeight = 3705;

    frmSetup();

    vb::ControlArray<vb::OptionButton> aOptButtons{*this};

    void Form_Load() override;
    void Form_Resize() override;
    void aHScrollBars_Change(Integer Index) override;
    void aOptButtons_Click(Integer Index);
    void aChkBoxes_Click(Integer Index);
    void aCmdButtons_Click(Integer Index);
    void aMnuFile_Click(Integer Index);
    void aMnuHelp_Click(Integer Index);
    void IniRead();
    void IniWrite();

    // The Help menu's text on how to play.
    static String SolvingHelpText();

private:
    void BuildControls();
    Long OuterHeight() const;
    void RestoreDefaults();
};

}  // namespace puzzle
