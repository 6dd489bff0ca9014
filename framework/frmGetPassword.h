#pragma once
// The password prompt that Quit shows when protection is on.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace saver {

class frmGetPassword : public vb::Form {
public:
    frmGetPassword();

    vb::PictureBox picExclamation{*this, nullptr, 0};
    vb::ControlArray<vb::Label> aLabels{*this};
    vb::ControlArray<vb::TextBox> aTxtBoxes{*this};
    vb::ControlArray<vb::CommandButton> aCmdButtons{*this};
    vb::TimerArray aTimers{*this};

    void Form_Load() override;
    void Form_KeyDown(vb::Integer& KeyCode, vb::Integer& Shift) override;
    void Form_Unload(vb::Integer& Cancel) override;
    void aCmdButtons_Click(vb::Integer Index);
    void aTimers_Timer(vb::Integer Index);
    void aTxtBoxes_KeyDown(vb::Integer Index, vb::Integer& KeyCode, vb::Integer& Shift);
    void aTxtBoxes_KeyPress(vb::Integer Index, vb::Integer& KeyAscii);
    void VerifyPassword();

private:
    // An error anywhere in the prompt closes it with the password not verified.
    void trapFailClosed(const vb::String& proc, const std::function<void()>& body);
};

}  // namespace saver
