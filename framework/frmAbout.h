#pragma once
// The About box: names the saver and its version, and lets a line bounce
// around leaving its trail.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace saver {

class frmAbout : public vb::Form {
public:
    frmAbout();

    vb::ControlArray<vb::Panel3D> aTxtBoxes{*this};
    vb::Panel3D pnlEMail{*this, nullptr, 0};
    vb::ControlArray<vb::PictureBox> aPicBoxes{*this};
    vb::ControlArray<vb::CommandButton> aCmdButtons{*this};
    vb::TimerArray aTimers{*this};

    // The bouncing line, in twips.
    vb::Integer X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    vb::Integer DX1 = 0, DY1 = 0, DX2 = 0, DY2 = 0;
    vb::Integer C = 0, N = 0;

    void Form_Load() override;
    void Form_Unload(vb::Integer& Cancel) override;
    void Initialize();
    void aTimers_Timer(vb::Integer Index);
    void aCmdButtons_Click(vb::Integer Index);

    static const char* const CreditLine;
    static const char* const ContactLines;
};

}  // namespace saver
