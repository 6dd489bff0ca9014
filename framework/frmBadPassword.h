/*
 * Declares the wrong-password notice as a form that holds a stop-sign picture and arrays of
 * labels, command buttons and timers. Its Click and Timer handlers receive the index of the
 * control that fired.
 */
#pragma once
// The wrong-password notice; closes itself after three seconds.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace saver {

class frmBadPassword : public vb::Form {
public:
    frmBadPassword();

    vb::PictureBox picStopSign{*this, nullptr, 0};
    vb::ControlArray<vb::Label> aLabels{*this};
    vb::ControlArray<vb::CommandButton> aCmdButtons{*this};
    vb::TimerArray aTimers{*this};

    void Form_Load() override;
    void Form_Unload(vb::Integer& Cancel) override;
    void aCmdButtons_Click(vb::Integer Index);
    void aTimers_Timer(vb::Integer Index);
};

}  // namespace saver
